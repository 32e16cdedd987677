/*
 * Sends a reward icon out to a random spot, along a curve to its target and back to its pool, as a
 * chain of tweens in which each completion starts the next. The in-flight flag pairs each count up
 * of the shared counter with one count down, whether the icon lands or is disabled on the way.
 * Callbacks hold a Ref to the component and check it, since it may be gone when they run.
 */
#include "motion/GetClaimObjectAndMove.h"

#include <memory>
#include <utility>

#include "engine/core/Tween.h"
#include "engine/platform/BezierSpline.h"
#include "engine/platform/Random.h"
#include "model/GameFlags.h"

void GetClaimObjectAndMove::MoveAndSpreadObject(float moveTime, engine::Vec2 targetPos, std::function<void()> landed) {
    engine::SceneObject& icon = Object();
    engine::Tweens::Kill(&icon);
    // A restart in mid-flight is still one icon, so it isn't counted again; its new callback
    // replaces the old one.
    if (!inFlight_) ++GameFlags::cliamCloneNo;
    inFlight_ = true;
    landed_ = std::move(landed);
    const engine::Vec2 start = icon.WorldPosition();
    const engine::Vec2 spread{start.x + engine::Random::Range(-objectDisperse, objectDisperse),
                              start.y + engine::Random::Range(-objectDisperse, objectDisperse)};
    const engine::Ref<GetClaimObjectAndMove> self = SelfRef<GetClaimObjectAndMove>();
    const float curveBend = bend;
    engine::Tweens::Move(&icon, spread, kSpreadSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetRealtime()
        .OnComplete([self, moveTime, targetPos, curveBend] {
            GetClaimObjectAndMove* me = self.Get();
            if (!me) return;
            engine::SceneObject* object = &me->Object();
            // The curve is built only now, because it must start where the spread ended.
            auto curve = std::make_shared<engine::BezierSpline>(
                engine::BezierSpline::Arc(object->WorldPosition(), targetPos, curveBend));
            const engine::Ref<engine::SceneObject> target(object);
            engine::Tweens::Float(object, 0.0f, 1.0f, moveTime, [target, curve](float t) {
                if (engine::SceneObject* o = target.Get()) o->SetWorldPosition(curve->Point(t));
            })
                .SetRealtime()
                .OnComplete([self] {
                    if (GetClaimObjectAndMove* again = self.Get())
                        engine::Tweens::Delay(&again->Object(), kSettleSeconds, [self] {
                            if (GetClaimObjectAndMove* last = self.Get()) last->Land();
                        }).SetRealtime();
                });
        });
}

void GetClaimObjectAndMove::Land() {
    if (!inFlight_) return;
    // Cleared before the icon is hidden below, so OnDisabled finds no flight and doesn't count it
    // out a second time.
    inFlight_ = false;
    --GameFlags::cliamCloneNo;
    // Taken out of the member first and run last, so the callback can start a new flight with its
    // own callback.
    std::function<void()> landed = std::move(landed_);
    landed_ = {};
    engine::SceneObject& icon = Object();
    if (engine::SceneObject* home = pool.Get()) icon.SetParent(home);
    icon.SetActive(false);
    if (landed) landed();
}

void GetClaimObjectAndMove::OnDisabled() {
    if (!inFlight_) return;
    inFlight_ = false;
    --GameFlags::cliamCloneNo;
    landed_ = {};
}
