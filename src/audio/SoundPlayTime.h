#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Plays one clip once, `waitTime` seconds of real time after it first runs
// (a jingle that follows a screen's opening, for instance). `sound01` names
// the sound; `audioSource` is the channel it played on, -1 before.
//
// Hooks: OnFirstRun starts the wait; the routine stops with the component.
// A switched-off sound setting is respected like every other effect.
class SoundPlayTime : public engine::Component {
    ENGINE_COMPONENT(SoundPlayTime)
public:
    float waitTime = 1.0f;
    std::string sound01;
    float volume = 1.0f;
    int audioSource = -1;

    void OnFirstRun() override;

private:
    engine::Routine PlayAfterWait();
};
