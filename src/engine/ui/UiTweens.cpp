/*
 * Builds tweens that move a widget's fill, colour or value from where it stands to a target. Each
 * holds its widget through a Ref and tests it at every step, so a widget that has gone is skipped.
 * The Fade functions go through ColorTo.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

Tween UiTweens::Fill(Image* image, float target, float duration) {
    Ref<Image> ref(image);
    // The outer function reads the start value when it is run and returns the inner one, which
    // applies a step: from 0.2 to 1.0, t = 0.5 sets 0.6.
    return Tweens::Custom(image, duration, [ref, target]() -> TweenManager::Apply {
        const float from = ref ? ref->fillAmount : 0.0f;
        return [ref, from, target](float t) {
            if (auto* i = ref.Get()) i->fillAmount = from + (target - from) * t;
        };
    });
}

Tween UiTweens::ColorTo(Image* image, Color target, float duration) {
    Ref<Image> ref(image);
    return Tweens::Custom(image, duration, [ref, target]() -> TweenManager::Apply {
        const Color from = ref ? ref->color : Color{};
        return [ref, from, target](float t) {
            if (auto* i = ref.Get()) i->color = Color::Lerp(from, target, t);
        };
    });
}

Tween UiTweens::Fade(Image* image, float alpha, float duration) {
    // Red, green and blue are taken at the time of this call, so the tween also leads back to them
    // if the colour changes before it starts.
    Color target = image ? image->color : Color{};
    target.a = alpha;
    return ColorTo(image, target, duration);
}

Tween UiTweens::ColorTo(Text* text, Color target, float duration) {
    Ref<Text> ref(text);
    return Tweens::Custom(text, duration, [ref, target]() -> TweenManager::Apply {
        const Color from = ref ? ref->color : Color{};
        return [ref, from, target](float t) {
            if (auto* x = ref.Get()) x->color = Color::Lerp(from, target, t);
        };
    });
}

Tween UiTweens::Fade(Text* text, float alpha, float duration) {
    Color target = text ? text->color : Color{};
    target.a = alpha;
    return ColorTo(text, target, duration);
}

Tween UiTweens::Value(Slider* slider, float target, float duration) {
    Ref<Slider> ref(slider);
    return Tweens::Custom(slider, duration, [ref, target]() -> TweenManager::Apply {
        const float from = ref ? ref->Value() : 0.0f;
        return [ref, from, target](float t) {
            // Goes through SetValue, so each step is handled as the slider handles any set value.
            if (auto* s = ref.Get()) s->SetValue(from + (target - from) * t);
        };
    });
}

}  // namespace engine
