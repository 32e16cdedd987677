#include "engine/sdl/StartupClock.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#ifdef __linux__
#include <time.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

const auto kInitialised = std::chrono::steady_clock::now();

#ifdef __linux__
// Milliseconds since the process was created, from /proc/self/stat (field 22,
// in clock ticks since boot); negative when it cannot be read.
double FromKernel() {
    std::ifstream file("/proc/self/stat");
    std::string stat;
    if (!std::getline(file, stat)) return -1.0;
    // The command name (field 2) is in parentheses and may hold spaces.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // Fields 3 to 21, then the start time.
    for (int i = 3; i <= 21; ++i)
        if (!(fields >> field)) return -1.0;
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return -1.0;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1.0;
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    const double startMs = static_cast<double>(startTicks) * 1000.0 / static_cast<double>(ticksPerSecond);
    return nowMs - startMs;
}
#endif

}  // namespace

double StartupClock::MillisecondsSinceStart() {
    const double sinceInit =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kInitialised).count();
#ifdef __linux__
    // The kernel's figure is coarser; never report less than is known for sure.
    const double sinceCreated = FromKernel();
    if (sinceCreated >= 0.0) return sinceCreated > sinceInit ? sinceCreated : sinceInit;
#endif
    return sinceInit;
}

}  // namespace engine
