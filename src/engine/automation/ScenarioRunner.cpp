/*
 * Carries out parsed scenario commands on the engine of a ScenarioHost. Run takes them in order
 * and hands each to Execute, whose switch turns the kind into a call on the engine, the host, the
 * device preferences, the clock or the game's hooks. A default Result means success and lets Run
 * go on; another outcome ends the run. Failures are worded and logged in Fail. RunFrames is called
 * just for `wait`, so the input commands between two waits reach the engine with no frames
 * requested in between.
 */
#include "engine/automation/ScenarioRunner.h"

#include "engine/automation/AutomationHooks.h"
#include "engine/automation/Dump.h"
#include "engine/automation/ScenarioHost.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"

namespace engine {

int ScenarioRunner::Result::ExitCode() const {
    switch (outcome) {
        case Outcome::Finished:
        case Outcome::Quit: return 0;
        case Outcome::Failed: return 1;
        case Outcome::BadInput: return 2;
    }
    // Reached only if `outcome` holds a value outside the enum; it then counts as a failure.
    return 1;
}

// Builds and logs the result but stops nothing itself: the caller must return it, and Run ends on
// any outcome other than Finished.
ScenarioRunner::Result ScenarioRunner::Fail(const ScenarioCommand& command, const std::string& why,
                                            Outcome outcome) const {
    Result result;
    result.outcome = outcome;
    result.line = command.line;
    result.message = "line " + std::to_string(command.line) + ": " + why + " (in: " + command.source + ")";
    Log::Write("Scenario failed at " + result.message);
    return result;
}

ScenarioRunner::Result ScenarioRunner::Run(const Scenario& scenario) {
    for (const ScenarioCommand& command : scenario.Commands()) {
        // Tested before each command, so a game that quits during a `wait` ends the run here, with
        // the line of the command that was not run. After a quit during the last command the loop
        // simply ends and the outcome is Finished; the exit code is 0 either way.
        if (host_.World().QuitRequested()) return {Outcome::Quit, "the game quit", command.line};
        Result result = Execute(command);
        if (result.outcome != Outcome::Finished) return result;
    }
    return {};
}

ScenarioRunner::Result ScenarioRunner::Execute(const ScenarioCommand& command) {
    using Kind = ScenarioCommand::Kind;
    using Type = ScenarioCommand::ValueType;
    Engine& world = host_.World();
    switch (command.kind) {
        case Kind::Load:
            // An unknown scene is the one failure reported as BadInput, giving exit code 2 instead
            // of 1.
            if (!world.HasScene(command.name))
                return Fail(command, "there is no scene '" + command.name + "'", Outcome::BadInput);
            world.LoadSceneNow(command.name);
            return {};
        // May return early if the game quits; Run notices that before the next command.
        case Kind::Wait: host_.RunFrames(command.frames); return {};
        case Kind::TapObject: {
            const SceneObject* object = world.Find(command.name);
            if (!object) return Fail(command, "there is no object \"" + command.name + "\" to tap");
            if (!world.TapObject(object))
                return Fail(command, "the object \"" + command.name + "\" is inactive and cannot be tapped");
            return {};
        }
        // Scenario points are canvas pixels from the top left, while the engine's pointer calls
        // take world coordinates, so each point is converted first.
        case Kind::TapPoint: world.TapAt(Engine::CanvasToWorld(command.point)); return {};
        case Kind::Press: world.PointerDown(Engine::CanvasToWorld(command.point)); return {};
        case Kind::Move: world.PointerMove(Engine::CanvasToWorld(command.point)); return {};
        case Kind::Release: world.PointerUp(Engine::CanvasToWorld(command.point)); return {};
        case Kind::Pref:
            // The parser fills just the value field that `valueType` names; the others keep their
            // defaults and must not be read.
            switch (command.valueType) {
                case Type::Int: DevicePreferences::SetInt(command.name, command.intValue); break;
                case Type::Float: DevicePreferences::SetFloat(command.name, command.floatValue); break;
                case Type::String: DevicePreferences::SetString(command.name, command.value); break;
            }
            return {};
        case Kind::Progress:
            switch (command.valueType) {
                case Type::Int:
                    // Each value type has a hook of its own, so one may be connected while another
                    // is not; an unset hook fails the command and is not called.
                    if (!AutomationHooks::setProgressInt)
                        return Fail(command, "the game has not connected its progress store (no hook for int values)");
                    AutomationHooks::setProgressInt(command.name, command.intValue);
                    break;
                case Type::Float:
                    if (!AutomationHooks::setProgressFloat)
                        return Fail(command,
                                    "the game has not connected its progress store (no hook for float values)");
                    AutomationHooks::setProgressFloat(command.name, command.floatValue);
                    break;
                case Type::String:
                    if (!AutomationHooks::setProgressString)
                        return Fail(command,
                                    "the game has not connected its progress store (no hook for string values)");
                    AutomationHooks::setProgressString(command.name, command.value);
                    break;
            }
            return {};
        case Kind::Check: {
            // Built anew for each check, so it shows the effects of the commands before it.
            const nlohmann::json dump = Dump::Build(world);
            std::string why;
            const nlohmann::json* actual = command.query.Resolve(dump, why);
            if (!actual)
                return Fail(command, "check " + command.query.Describe() + ": expected " + command.value + ", but " + why);
            // The `replace` handler keeps the message from failing: by default the JSON library
            // throws when it dumps a string that is not valid UTF-8.
            if (!DumpQuery::Matches(command.value, *actual))
                return Fail(command, "check " + command.query.Describe() + ": expected " + command.value + ", got " +
                                         actual->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            return {};
        }
        case Kind::Dump: {
            std::string error;
            if (!Dump::Write(Dump::Build(world), command.name, error)) return Fail(command, error);
            return {};
        }
        case Kind::Screenshot: {
            std::string error;
            if (!host_.Screenshot(command.name, error)) return Fail(command, "no screenshot: " + error);
            return {};
        }
        case Kind::Focus: world.SetFocus(command.focus); return {};
        case Kind::KeyPress: world.KeyDown(command.key); return {};
        case Kind::WheelPoint: world.Wheel(Engine::CanvasToWorld(command.point), {0.0f, command.notches}); return {};
        case Kind::WheelObject: {
            const SceneObject* object = world.Find(command.name);
            if (!object) return Fail(command, "there is no object \"" + command.name + "\" to scroll");
            // The wheel call below gets a point, not the object, so an inactive object has to be
            // refused here.
            if (!object->ActiveInHierarchy())
                return Fail(command, "the object \"" + command.name + "\" is inactive and cannot be scrolled");
            Vec2 bottomLeft, size;
            object->WorldRect(bottomLeft, size);
            // The turn is made at the middle of the object's rectangle: a bottom left of (100,
            // 200) and a size of (50, 20) give (125, 210).
            world.Wheel(bottomLeft + size * 0.5f, {0.0f, command.notches});
            return {};
        }
        case Kind::ClockAdvance: Clock::Advance(command.seconds); return {};
        case Kind::ClockSet: Clock::SetTo(command.moment); return {};
        case Kind::Quit:
            world.Quit();
            // Returning Quit here ends the run at once, also when this is the last command.
            return {Outcome::Quit, "quit", command.line};
    }
    // Every listed kind returns inside the switch, so this is reached only with a value outside
    // the enum.
    return Fail(command, "unknown command");
}

}  // namespace engine
