// The shortorder executable. The window and automation front end replace this
// first version, which only runs the engine headless for a number of seconds.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    float seconds = 1.0f;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--seconds") seconds = std::strtof(argv[i + 1], nullptr);
    engine::Engine world;
    world.RunFor(seconds);
    std::printf("ran %llu frames\n", static_cast<unsigned long long>(world.GetTime().frameCount));
    return 0;
}
