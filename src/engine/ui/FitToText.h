#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Text;

// Grows its object (a toast's pill, a speech bubble) around a Text: the
// text's rectangle becomes the size of its lines, wrapped at maxWidth less
// the padding, and the object that size plus `padding` (at least minSize);
// the text is drawn at its full fontSize (its shrinkToFit is turned off).
// With keepOnScreen the object is moved back inside the screen, `margin`
// from its edges, as it would stand at its own scale 1, so a pop-in from
// scale 0 ends where it started. Fits at once when enabled and again each
// frame, so a new text resizes it.
class FitToText : public Component {
    ENGINE_COMPONENT(FitToText)
public:
    Ref<Text> text;
    Vec2 padding{60.0f, 30.0f};  // width and height added around the lines
    Vec2 minSize;
    float maxWidth = 1000.0f;
    bool keepOnScreen = true;
    float margin = 20.0f;

    void Fit();
    void OnEnabled() override { Fit(); }
    void OnUpdate() override { Fit(); }
};

}  // namespace engine
