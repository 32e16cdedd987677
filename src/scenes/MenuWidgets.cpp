/*
 * Small builders from which the menu scenes and popups are put together. They stack up: Node makes
 * a placed object, Picture and PlainLabel add a component to one, PhraseLabel adds translation to
 * a label, and SpriteButton joins a picture, an optional caption and a button. Most return the
 * component rather than the object, which callers reach through Object() to attach children or
 * further components.
 */
#include "scenes/MenuWidgets.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonShortcut.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Text.h"
#include "ui/PhraseText.h"

using engine::SceneObject;
using engine::Vec2;

namespace menuwidgets {

// The position is relative to the parent; a null parent puts the object at the root of the scene,
// as Canvas does.
SceneObject* Node(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size) {
    SceneObject* object = engine::Engine::Current().CreateObject(name, parent);
    object->localPosition = position;
    object->size = size;
    return object;
}

engine::Image* Picture(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size,
                       const std::string& sprite) {
    auto* image = Node(name, parent, position, size)->AddComponent<engine::Image>();
    image->sprite = sprite;
    return image;
}

engine::Text* PlainLabel(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size,
                         const std::string& text, float fontSize, bool bold) {
    auto* label = Node(name, parent, position, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    return label;
}

engine::Text* PhraseLabel(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size,
                          const std::string& phraseKey, float fontSize, bool bold) {
    // The key doubles as the first text, so the label reads as the key itself, such as
    // "Loading...", until PhraseText replaces it.
    engine::Text* label = PlainLabel(name, parent, position, size, phraseKey, fontSize, bold);
    label->Object().AddComponent<PhraseText>()->key = phraseKey;
    return label;
}

// Keeps the caption off the button's border, 24 units at each side and 12 at top and bottom: a
// 460x150 button gives 412x126.
Vec2 CaptionSize(Vec2 buttonSize) { return buttonSize - Vec2{48.0f, 24.0f}; }

engine::Button* SpriteButton(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size,
                             const std::string& sprite, const std::string& captionKey) {
    engine::Image* image = Picture(name, parent, position, size, sprite);
    image->raycastTarget = true;
    // Without a key no "Label" child is made, which leaves that name free for callers that place
    // their own caption. With one, the font follows the height: 150 gives 56, while exactly 120
    // still gives 40.
    if (!captionKey.empty()) {
        engine::Text* caption = PhraseLabel("Label", &image->Object(), Vec2{0.0f, kCaptionRise}, CaptionSize(size),
                                            captionKey, size.y > 120.0f ? 56.0f : 40.0f, true);
        caption->color = engine::Color::White();
        caption->outline = true;
    }
    return image->Object().AddComponent<engine::Button>();
}

SceneObject* PopupBackdrop(const std::string& name, SceneObject& canvas) {
    SceneObject* backdrop = Node(name, &canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f});
    auto* shade = backdrop->AddComponent<engine::Image>();
    shade->color = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
    backdrop->AddComponent<engine::InputBlocker>();
    // Returned hidden, so the caller can fill it first and must activate it to show the popup.
    backdrop->SetActive(false);
    return backdrop;
}

void KeyShortcut(engine::Button& button, engine::InputAction action) {
    // Adds a new component per call, so one button can answer to several actions.
    button.Object().AddComponent<engine::ButtonShortcut>()->action = action;
}

SceneObject* Canvas() { return Node("Canvas", nullptr, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f}); }

}  // namespace menuwidgets
