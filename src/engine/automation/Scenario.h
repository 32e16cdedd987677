#pragma once
#include <string>
#include <vector>

#include "engine/automation/DumpQuery.h"
#include "engine/core/InputAction.h"
#include "engine/core/Math.h"
#include "engine/platform/DateTime.h"

namespace engine {

// One line of a scenario file.
struct ScenarioCommand {
    enum class Kind {
        Load,        // load SCENE
        Wait,        // wait SECONDS
        TapObject,   // tap PATH
        TapPoint,    // tap X Y
        Press,       // press X Y
        Move,        // move X Y
        Release,     // release X Y
        Pref,        // pref int|float|string KEY VALUE
        Progress,    // progress int|float|string KEY VALUE
        Check,       // check TARGET VALUE
        Dump,        // dump FILE
        Screenshot,  // screenshot FILE
        Focus,       // focus lost|gained
        Quit,        // quit
        KeyPress,    // key Escape|Return|Enter|Space|Back
        WheelObject, // wheel PATH NOTCHES
        WheelPoint,  // wheel X Y NOTCHES
        ClockAdvance,// clock advance SECONDS
        ClockSet,    // clock set "MM/dd/yyyy HH:mm"
    };
    enum class ValueType { Int, Float, String };

    Kind kind = Kind::Quit;
    int line = 0;          // 1-based line in the file
    std::string source;    // the line as written, trimmed
    std::string name;      // scene, object path, key or file
    Vec2 point;            // canvas pixels, top-left origin
    int frames = 0;        // wait: 60 per second
    ValueType valueType = ValueType::String;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string value;     // string value, or the expected value of a check
    bool focus = true;     // focus gained (true) or lost
    Key key = Key::Escape; // key
    float notches = 0.0f;  // wheel: > 0 turns it away from the player (scrolls up)
    double seconds = 0.0;  // clock advance: seconds, negative goes back
    DateTime moment;       // clock set: the local time the clock then reads
    DumpQuery query;       // check target
};

// A scenario: commands one per line; blank lines and lines whose first
// visible character is '#' are skipped. Words are separated by spaces; a
// word with spaces goes in double quotes ("Canvas/Big Button"), with \" and
// \\ inside. The value at the end of pref, progress and check is the rest of
// the line. All the commands are described in docs/automation.md.
class Scenario {
public:
    // False with `error` = "line N: what is wrong" at the first bad line;
    // `out` is then left as it was.
    static bool Parse(const std::string& text, Scenario& out, std::string& error);
    // Reads and parses a file; a file that cannot be read is an error too.
    static bool Load(const std::string& path, Scenario& out, std::string& error);

    const std::vector<ScenarioCommand>& Commands() const { return commands_; }

private:
    std::vector<ScenarioCommand> commands_;
};

}  // namespace engine
