/*
 * Moves clouds and steam by unscaled frame time and wraps them round instead of ending. A puff's
 * place, size and opacity are worked out afresh from progress_ and the values stored in
 * OnFirstRun, so no error builds up over the frames.
 */
#include "ui/MenuAmbience.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace {
float RealFrameTime() { return engine::Engine::Current().GetTime().unscaledDeltaTime; }
}  // namespace

void CloudDrift::OnUpdate() {
    engine::SceneObject& cloud = Object();
    cloud.localPosition.x += speed * RealFrameTime();
    const float width = rightEdge - leftEdge;
    // With no width, a cloud outside the edges would keep the loops below running for ever.
    if (width <= 0.0f) return;
    while (cloud.localPosition.x > rightEdge) cloud.localPosition.x -= width;
    while (cloud.localPosition.x < leftEdge) cloud.localPosition.x += width;
}

void SteamPuff::OnFirstRun() {
    start_ = Object().localPosition;
    baseScale_ = Object().localScale;
    // Keeps the fraction only: a phase of 1.25 starts at 0.25, and -0.25 at 0.75.
    progress_ = phase - std::floor(phase);
    Place();
}

void SteamPuff::OnUpdate() {
    if (duration <= 0.0f) return;
    progress_ += RealFrameTime() / duration;
    progress_ -= std::floor(progress_);
    Place();
}

void SteamPuff::Place() {
    engine::SceneObject& puff = Object();
    const float t = progress_;
    // A slight sway as it rises.
    puff.localPosition = engine::Vec2{start_.x + 8.0f * std::sin(t * 6.2832f), start_.y + height * t};
    const float swell = 1.0f + (grow - 1.0f) * t;
    puff.localScale = engine::Vec2{baseScale_.x * swell, baseScale_.y * swell};
    // In quickly, out slowly.
    const float shown = t < 0.15f ? t / 0.15f : (1.0f - t) / 0.85f;
    if (auto* image = puff.GetComponent<engine::Image>()) image->SetAlpha(alpha * shown);
}
