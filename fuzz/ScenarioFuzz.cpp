// The scenario parser. Any text is parsed or refused with a line number and
// a reason, never a crash; a scenario that is accepted reads back the same
// from the lines it keeps (each command's trimmed source line).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "engine/automation/Scenario.h"

namespace {

// Bitwise equality keeps 0.0 and -0.0 apart, which == would not. The second half accepts any two
// NaNs, because a NaN is never equal to itself and its bits may differ.
bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); }

// Compares field by field, the source line included. The seconds are compared by their bits alone,
// so there even two NaNs must have the same bits.
bool SameCommand(const engine::ScenarioCommand& a, const engine::ScenarioCommand& b) {
    return a.kind == b.kind && a.source == b.source && a.name == b.name && SameFloat(a.point.x, b.point.x) &&
           SameFloat(a.point.y, b.point.y) && a.frames == b.frames && a.valueType == b.valueType &&
           a.intValue == b.intValue && SameFloat(a.floatValue, b.floatValue) && a.value == b.value &&
           a.focus == b.focus && a.query.kind == b.query.kind && a.query.target == b.query.target &&
           a.query.objectPath == b.query.objectPath && std::memcmp(&a.seconds, &b.seconds, sizeof a.seconds) == 0 &&
           a.moment == b.moment;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Scenario scenario;
    std::string error;
    if (!engine::Scenario::Parse(text, scenario, error)) {
        // rfind with position 0 can only match at the very start, so this is a prefix test.
        FUZZ_CHECK(error.rfind("line ", 0) == 0, "a refused scenario names the line: " + error);
        // The scenario was empty before the parse, so any command found here would be left over
        // from a half-finished one.
        FUZZ_CHECK(scenario.Commands().empty(), "a refused scenario leaves the result as it was");
        return 0;
    }
    std::string kept;
    for (const engine::ScenarioCommand& command : scenario.Commands()) kept += command.source + "\n";
    engine::Scenario again;
    FUZZ_CHECK(engine::Scenario::Parse(kept, again, error), "the kept lines parse again: " + error);
    // Must come before the loop, which uses one index for both lists; a mismatch aborts here.
    FUZZ_CHECK(again.Commands().size() == scenario.Commands().size(), "the kept lines give as many commands");
    for (size_t i = 0; i < again.Commands().size(); ++i)
        FUZZ_CHECK(SameCommand(scenario.Commands()[i], again.Commands()[i]),
                   "command " + std::to_string(i) + " reads back the same: " + scenario.Commands()[i].source);
    return 0;
}
