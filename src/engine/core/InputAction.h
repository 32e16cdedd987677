#pragma once
#include <string_view>

namespace engine {

// The keys the game listens to. Android's back button arrives as Back.
enum class Key { Escape, Return, Space, Back };

// What a key means to the game: Back (Escape, the back button) closes the top
// popup or leaves a screen; Submit (Return, Space) presses the default button.
enum class InputAction { Back, Submit };

InputAction ActionForKey(Key key);
const char* KeyName(Key key);
const char* ActionName(InputAction action);
// "Escape", "Return" (or "Enter"), "Space", "Back"; false for anything else.
bool KeyFromName(std::string_view name, Key& key);

}  // namespace engine
