#include "FuzzCheck.h"

#include "engine/platform/Log.h"

namespace fuzz {
void QuietLog() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Log::SetEcho(false);
}
}  // namespace fuzz
