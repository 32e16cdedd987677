/*
 * Keeps the single device in a function-local static that starts silent on first use and is
 * refilled whenever null is passed in, so Device() can dereference it unchecked.
 */
#include "engine/platform/Audio.h"

#include "engine/platform/SilentAudio.h"

namespace engine {
namespace {
std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudio>();
    return device;
}
}  // namespace

AudioDevice& Audio::Device() { return *Slot(); }

// Replacing destroys the previous device, so references from Device() must not be kept across this
// call.
void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    Slot() = device ? std::move(device) : std::make_unique<SilentAudio>();
}

SilentAudio* Audio::Silent() { return dynamic_cast<SilentAudio*>(Slot().get()); }

void Audio::Reset() { SetDevice(nullptr); }

}  // namespace engine
