#include "tutorials/MapTutorialHand.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr float kCanvasW = 1920.0f;
constexpr float kCanvasH = 1080.0f;

void Place(const engine::Ref<SceneObject>& piece, float left, float right, float bottom, float top) {
    SceneObject* o = piece.Get();
    if (!o) return;
    const float w = std::max(0.0f, right - left);
    const float h = std::max(0.0f, top - bottom);
    o->SetActive(w > 0.0f && h > 0.0f);
    o->size = Vec2{w, h};
    o->SetWorldPosition(Vec2{(left + right) / 2.0f, (bottom + top) / 2.0f});
}

}  // namespace

void MapTutorialHand::Point(SceneObject* target, const std::string& phrase) {
    target_ = engine::Ref<SceneObject>(target);
    Object().SetActive(true);
    Object().SetAsLastSibling();
    if (engine::Text* text = speechText.Get()) text->text = phrase;
    if (engine::Image* circle = ring.Get()) {
        circle->fillAmount = 0.0f;
        engine::UiTweens::Fill(circle, 1.0f, kRingSeconds).SetRealtime();
    }
    Follow();
}

void MapTutorialHand::Hide() {
    target_ = engine::Ref<SceneObject>();
    Object().SetActive(false);
}

void MapTutorialHand::OnUpdate() {
    if (!target_) return;
    Follow();
}

void MapTutorialHand::Follow() {
    SceneObject* target = target_.Get();
    if (!target || !target->ActiveInHierarchy()) {
        Hide();
        return;
    }
    const Vec2 centre = target->WorldPosition();
    const Vec2 scale = target->WorldScale();
    const float halfW = std::abs(target->size.x * scale.x) / 2.0f + kHoleMargin;
    const float halfH = std::abs(target->size.y * scale.y) / 2.0f + kHoleMargin;
    const float left = centre.x - halfW, right = centre.x + halfW;
    const float bottom = centre.y - halfH, top = centre.y + halfH;
    const float edgeL = -kCanvasW / 2.0f, edgeR = kCanvasW / 2.0f;
    const float edgeB = -kCanvasH / 2.0f, edgeT = kCanvasH / 2.0f;
    Place(shadeTop, edgeL, edgeR, top, edgeT);
    Place(shadeBottom, edgeL, edgeR, edgeB, bottom);
    Place(shadeLeft, edgeL, left, bottom, top);
    Place(shadeRight, right, edgeR, bottom, top);
    if (engine::Image* circle = ring.Get()) {
        circle->Object().size = Vec2{2.0f * halfW + 20.0f, 2.0f * halfH + 20.0f};
        circle->Object().SetWorldPosition(centre);
    }
    // The hand points up at the target from below-right; the text sits on
    // the side of the screen with more room.
    if (SceneObject* h = hand.Get()) h->SetWorldPosition(Vec2{centre.x + halfW * 0.5f + 40.0f, bottom - 70.0f});
    if (SceneObject* s = speech.Get()) {
        const float y = centre.y > 0.0f ? std::max(bottom - 250.0f, edgeB + 130.0f) : std::min(top + 150.0f, edgeT - 130.0f);
        const float x = std::clamp(centre.x, edgeL + s->size.x / 2.0f + 20.0f, edgeR - s->size.x / 2.0f - 20.0f);
        s->SetWorldPosition(Vec2{x, y});
    }
}
