#pragma once

namespace engine {

// Time since the process started, for start-up figures in the log. On Linux
// it counts from the moment the process was created (the kernel's start
// time, in steps of its clock tick, usually 10 ms), so loading the shared
// libraries is included; elsewhere it counts from when the engine's code
// was first initialised.
class StartupClock {
public:
    static double MillisecondsSinceStart();
};

}  // namespace engine
