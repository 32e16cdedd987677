#pragma once

namespace engine {

// Puts every global platform service back to its start-up state, for test
// fixtures and headless runs: the log emptied (echo left as it is), random
// numbers seeded with 0, the OS clock, no network, English, a fresh silent
// audio device, the default data folder.
void ResetPlatformServices();

}  // namespace engine
