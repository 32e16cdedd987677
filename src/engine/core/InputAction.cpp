/*
 * Translates keys into game actions, and converts keys and actions to names and key names back to
 * keys.
 */
#include "engine/core/InputAction.h"

namespace engine {

InputAction ActionForKey(Key key) {
    switch (key) {
        case Key::Return:
        case Key::Space: return InputAction::Submit;
        // These keys leave the switch for the shared return below, which also gives a value
        // outside the enum a defined result.
        case Key::Escape:
        case Key::Back: break;
    }
    return InputAction::Back;
}

const char* KeyName(Key key) {
    switch (key) {
        case Key::Return: return "Return";
        case Key::Space: return "Space";
        case Key::Back: return "Back";
        case Key::Escape: break;
    }
    return "Escape";
}

const char* ActionName(InputAction action) { return action == InputAction::Submit ? "Submit" : "Back"; }

bool KeyFromName(std::string_view name, Key& key) {
    // Matching is case-sensitive, and `key` keeps its old value when the name is unknown.
    if (name == "Escape") key = Key::Escape;
    else if (name == "Return" || name == "Enter") key = Key::Return;
    else if (name == "Space") key = Key::Space;
    else if (name == "Back") key = Key::Back;
    else return false;
    return true;
}

}  // namespace engine
