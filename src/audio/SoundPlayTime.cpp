/*
 * Plays a single sound through the engine's audio device after a real-time wait, leaving
 * audioSource untouched when sound is off or the clip cannot be loaded.
 */
#include "audio/SoundPlayTime.h"

#include "audio/MusicAndSoundsController.h"
#include "audio/SoundCatalog.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Log.h"

void SoundPlayTime::OnFirstRun() { StartRoutine(PlayAfterWait()); }

engine::Routine SoundPlayTime::PlayAfterWait() {
    co_await engine::WaitRealtime(waitTime);
    // Read after the wait, so a setting changed meanwhile counts.
    if (!MusicAndSoundsController::IsSoundOn()) co_return;
    engine::AudioDevice& device = engine::Audio::Device();
    if (!SoundCatalog::EnsureLoaded(device, sound01, sound01)) {
        engine::Log::Write("Sound: " + sound01 + " not found");
        co_return;
    }
    audioSource = device.Play(sound01, volume);
}
