#pragma once
#include <memory>

#include "engine/platform/AudioDevice.h"

namespace engine {

class SilentAudio;

// The one audio device of the app. Starts silent; the SDL backend installs
// its mixer device when the sound card opens, and stays silent when it does
// not, so the game carries on either way.
class Audio {
public:
    static AudioDevice& Device();
    // A null device puts a fresh silent one in place.
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    // The current device when it is the silent one (for tests), else null.
    static SilentAudio* Silent();
    // A fresh silent device.
    static void Reset();
};

}  // namespace engine
