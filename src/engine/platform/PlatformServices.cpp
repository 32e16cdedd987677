/*
 * Resets the global services one after another.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Reachability.h"

namespace engine {

void ResetPlatformServices() {
    // Emptied first, so lines logged by the later steps stay in the fresh log.
    Log::Clear();
    Random::Seed(0);
    Clock::Reset();
    Reachability::Set(Reachability::NotReachable);
    DataFolder::Reset();
    Localisation::Reset();
    Audio::Reset();
}

}  // namespace engine
