/*
 * Builds a toast from a background image and a text child, fits it to its message and runs it
 * through two chained tweens that end in its destruction. The object called "Toast" under `at`
 * marks the current one, which is how a new toast finds the one to replace.
 * OpenShopOrSayComingSoon falls back on this toast when the shop does not load.
 */
#include "boosters/BoosterToast.h"

#include <algorithm>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/FitToText.h"
#include "engine/ui/Image.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Text.h"

float ToastMaxWidth(float panelWidth) {
    // A panel 800 wide gives 740, one 1200 wide gives 1140 and is cut to 1000, and a button 200
    // wide gives 140, below the minimum of 300, so it gets the full 1000.
    const float insidePanel = panelWidth - 2.0f * kToastPanelMargin;
    if (insidePanel < kToastMinWidth) return kToastMaxWidth;  // a small spot, not a panel
    return std::min(kToastMaxWidth, insidePanel);
}

engine::SceneObject* ShowBoosterToast(engine::SceneObject& at, const std::string& message) {
    engine::Engine& world = engine::Engine::Current();
    if (engine::SceneObject* old = at.Find("Toast")) {
        // Renaming frees the name at once, so a search for "Toast" cannot return the toast being
        // removed.
        old->name = "OldToast";
        world.Destroy(old);
    }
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
    // The pill grows to the message (wrapping past 1000 px, or before the
    // edges of the panel it is shown over) and stays on screen.
    auto* fit = toast->AddComponent<engine::FitToText>();
    fit->text = text;
    fit->padding = engine::Vec2{70.0f, 36.0f};
    fit->minSize = engine::Vec2{kToastMinWidth, 110.0f};
    fit->maxWidth = ToastMaxWidth(at.size.x);
    // Called after the text, font size and limits are set, since the fit depends on them.
    fit->Fit();

    toast->localScale = engine::Vec2{0.0f, 0.0f};
    // A newer toast or a scene change may destroy this one before a tween ends, so the callbacks
    // hold a Ref and test it first.
    engine::Ref<engine::SceneObject> ref(toast);
    engine::Tweens::Scale(toast, 1.0f, 0.25f).SetEase(engine::Ease::OutBack).SetRealtime().OnComplete([ref] {
        if (!ref) return;
        engine::Tweens::Scale(ref.Get(), 0.0f, 0.25f)
            .SetDelay(kBoosterToastSeconds)
            .SetEase(engine::Ease::InBack)
            .SetRealtime()
            .OnComplete([ref] {
                if (ref) engine::Engine::Current().Destroy(ref.Get());
            });
    });
    return toast;
}

bool OpenShopOrSayComingSoon(engine::SceneObject& at, bool boosterPage, engine::Vec2 offset) {
    if (GameConstentController::LoadShop(boosterPage)) return true;
    ShowBoosterToast(at, engine::Localisation::Translate(kShopComingSoonPhrase))->localPosition = offset;
    return false;
}
