#pragma once
#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace engine {

class Image;
class Text;
class Slider;

// Tweens of widget values; each is bound to its widget and dies with it.
struct UiTweens {
    static Tween Fill(Image* image, float target, float duration);
    static Tween ColorTo(Image* image, Color target, float duration);
    static Tween Fade(Image* image, float alpha, float duration);
    static Tween ColorTo(Text* text, Color target, float duration);
    static Tween Fade(Text* text, float alpha, float duration);
    static Tween Value(Slider* slider, float target, float duration);
};

}  // namespace engine
