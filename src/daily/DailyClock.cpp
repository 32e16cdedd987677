/*
 * Connects the general clock to the game's preferences and frame time through callbacks that read
 * the mark, write it and supply real time.
 */
#include "daily/DailyClock.h"

#include <optional>

#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"

using GBM = GameBusinessModel;

namespace {

// Without a running engine there is no frame time, and an empty result says so where 0 would look
// like a reading.
std::optional<double> RealTime() {
    if (!engine::Engine::HasCurrent()) return std::nullopt;
    return engine::Engine::Current().GetTime().unscaledTime;
}

}  // namespace

engine::MonotonicClock MakeDailyClock(const std::string& owner, const std::string& markKey) {
    return engine::MonotonicClock(
        owner,
        [markKey]() -> std::optional<std::string> {
            std::string text = GBM::Get_String_PreferenceValue(markKey, "");
            // Empty text is the default for an unset key, so it is reported as no mark.
            if (text.empty()) return std::nullopt;
            return text;
        },
        [markKey](const std::string& text) { GBM::Set_String_PreferenceValue(markKey, text); }, RealTime);
}
