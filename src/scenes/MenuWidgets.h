#pragma once
// Small builders shared by the loading screen, the main menu, the stand-in
// map and the settings panels: plain objects, pictures, phrase labels and
// sprite buttons laid out on the 1920x1080 canvas (y up, origin in the centre).
#include <string>

#include "engine/core/InputAction.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace menuwidgets {

engine::SceneObject* Node(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                          engine::Vec2 size);
engine::Image* Picture(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                       engine::Vec2 size, const std::string& sprite);
// A text that shows a phrase of the current language and follows language changes.
engine::Text* PhraseLabel(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                          engine::Vec2 size, const std::string& phraseKey, float fontSize, bool bold);
// A text that is not a phrase (numbers, language names).
engine::Text* PlainLabel(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                         engine::Vec2 size, const std::string& text, float fontSize, bool bold);
// The rectangle of a caption on a button of `buttonSize`: a margin inside
// the button's edges, so a long caption shrinks or wraps before it touches them.
engine::Vec2 CaptionSize(engine::Vec2 buttonSize);
// Where that caption sits: a little above the centre, on the button's face
// over its darker bottom edge.
inline constexpr float kCaptionRise = 4.0f;
// A tappable sprite; `captionKey` (a phrase) is drawn on it in white when given.
engine::Button* SpriteButton(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                             engine::Vec2 size, const std::string& sprite, const std::string& captionKey = "");
// A hidden full-canvas dark shade that swallows taps, the parent of a popup
// dialogue; the last child of `canvas`, so it draws over the screen.
engine::SceneObject* PopupBackdrop(const std::string& name, engine::SceneObject& canvas);
// Lets a key press `button`: Back (Escape, Android's back button) or Submit
// (Return, Space). Add both to a popup's only way out.
void KeyShortcut(engine::Button& button, engine::InputAction action);
// The full-canvas root every screen hangs from.
engine::SceneObject* Canvas();

}  // namespace menuwidgets
