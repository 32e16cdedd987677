#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class SceneObject;

// A JSON snapshot of the running game, for scenarios and for looking at a
// run from the outside (the format is described in docs/automation.md):
//   frameCount, time, unscaledTime, timeScale, hasFocus, scenes,
//   objects      every object of every loaded scene and the persistent root,
//                in draw order, with its path, activity, rectangle, sprite,
//                colour, fill, text, tap target and component names
//   preferences  the device preferences, as saved
//   log          the debug log lines
//   sections     what the game registered with AddSection (play state,
//                progress store, ...), each under its name
class Dump {
public:
    static nlohmann::json Build(const Engine& world);
    static nlohmann::json DescribeObject(const SceneObject& object);

    // Adds (or replaces) a section; `build` runs each time a dump is made.
    // A section that throws shows {"error": "..."} instead.
    static void AddSection(const std::string& name, std::function<nlohmann::json()> build);
    static void RemoveSection(const std::string& name);
    static void ClearSections();

    // Writes the dump as indented JSON, crash-safely; false with `error` set.
    static bool Write(const nlohmann::json& dump, const std::string& path, std::string& error);

    // "#RRGGBBAA"
    static std::string ColorText(const Color& color);
};

}  // namespace engine
