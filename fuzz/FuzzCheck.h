#pragma once
// What a fuzz target asserts: a broken promise prints what was expected and
// aborts, so libFuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(condition, what)                                                      \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", std::string(what).c_str(), \
                         __FILE__, __LINE__);                                            \
            std::abort();                                                                \
        }                                                                                \
    } while (0)

#include <filesystem>

namespace fuzz {
// Keeps the game's log lines off the fuzzer's output.
void QuietLog();
// A folder of this process's own under the temp folder, emptied on each call.
const std::filesystem::path& EmptyScratchFolder(const std::string& tag);
}  // namespace fuzz
