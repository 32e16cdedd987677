/*
 * Builds short messages on screen and lets a pair of tweens end their life. ShowToast copies the
 * template if there is one and otherwise builds the default pill; the static Show goes through
 * Instance when it exists and builds the pill itself when it does not. Both paths finish in
 * RunToast, which owns the timing and the destruction, so callers need not clean up. The returned
 * pointer is good only until then.
 */
#include "feedback/ToastManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/ui/FitToText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The game's own toast: a dark pill around white text, as wide as the
// message (wrapping past the widest) and kept on screen.
engine::SceneObject* DefaultToast(engine::SceneObject& at, const std::string& message) {
    engine::Engine& world = engine::Engine::Current();
    engine::SceneObject* toast = world.CreateObject("Toast", &at);
    toast->size = engine::Vec2{1000.0f, 110.0f};
    toast->AddComponent<engine::Image>()->sprite = "popup/toast";
    engine::SceneObject* textObject = world.CreateObject("Text", toast);
    textObject->size = engine::Vec2{940.0f, 90.0f};
    auto* text = textObject->AddComponent<engine::Text>();
    text->text = message;
    text->fontSize = 34.0f;
    text->bold = true;
    text->color = engine::Color::White();
    auto* fit = toast->AddComponent<engine::FitToText>();
    fit->text = text;
    fit->padding = engine::Vec2{70.0f, 36.0f};
    fit->minSize = engine::Vec2{kToastMinWidth, 110.0f};
    fit->maxWidth = ToastMaxWidth(at.size.x);
    fit->Fit();
    return toast;
}

// Pops in, stays, shrinks and is destroyed `duration` after now, in real time.
void RunToast(engine::SceneObject* toast, float duration) {
    // Half the duration is the limit, so the two motions never overlap. At 0.8 s each takes 0.15 s
    // and the shrink starts at 0.65 s; at 0.2 s each takes 0.1 s and the shrink starts as the pop
    // ends.
    const float motion = std::min(ToastManager::kMotionSeconds, duration / 2.0f);
    toast->localScale = engine::Vec2{0.0f, 0.0f};
    engine::Tweens::Scale(toast, 1.0f, motion).SetEase(engine::Ease::OutBack).SetRealtime();
    engine::Tweens::Scale(toast, 0.0f, motion)
        .SetDelay(duration - motion)
        .SetEase(engine::Ease::InBack)
        .SetRealtime()
        .OnComplete([ref = engine::Ref<engine::SceneObject>(toast)] {
            // The toast may already be gone, for example along with its parent, so the Ref is
            // tested first.
            if (ref) engine::Engine::Current().Destroy(ref.Get());
        });
}

}  // namespace

// A panel 800 wide gives 740, and one 1080 wide gives 1020, cut to 1000. A button 200 wide leaves
// 140, below the minimum of 300, so the full 1000 applies.
float ToastMaxWidth(float panelWidth) {
    const float insidePanel = panelWidth - 2.0f * kToastPanelMargin;
    if (insidePanel < kToastMinWidth) return kToastMaxWidth;  // a small spot, not a panel
    return std::min(kToastMaxWidth, insidePanel);
}

void ToastManager::OnCreated() {
    if (Instance && Instance != this) {
        // The duplicate leaves Instance untouched, and the test in OnDestroyed keeps its removal
        // from clearing the first manager's claim.
        engine::Engine::Current().Destroy(Owner());
        return;
    }
    Instance = this;
}

void ToastManager::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

engine::SceneObject* ToastManager::ShowToast(const std::string& message, engine::SceneObject* obj) {
    // The parent is remembered: a later call with a null obj shows its toast at the last one, or
    // returns null if that object is gone.
    if (obj) toastParent = engine::Ref<engine::SceneObject>(obj);
    engine::SceneObject* parent = toastParent.Get();
    if (!parent) return nullptr;
    engine::SceneObject* toast = nullptr;
    if (const engine::SceneObject* original = toastTemplate.Get()) {
        toast = engine::Engine::Current().Instantiate(original, parent);
        toast->name = "Toast";
        toast->localPosition = engine::Vec2{};
        toast->SetActive(true);
        if (engine::SceneObject* label = toast->Find("Text")) {
            if (auto* text = label->GetComponent<engine::Text>()) text->text = message;
        }
        // The fit comes after the new text is in place, since the width depends on it.
        if (auto* fit = toast->GetComponent<engine::FitToText>()) fit->Fit();
    } else {
        toast = DefaultToast(*parent, message);
    }
    RunToast(toast, toastDuration);
    return toast;
}

engine::SceneObject* ToastManager::Show(engine::SceneObject& at, const std::string& message) {
    if (Instance) return Instance->ShowToast(message, &at);
    engine::SceneObject* toast = DefaultToast(at, message);
    RunToast(toast, kDefaultDuration);
    return toast;
}
