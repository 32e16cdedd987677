#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

// One pooled reward icon. MoveAndSpreadObject counts one more icon in flight
// (GameConstentController::cliamCloneNo), jumps to a random offset of up to
// objectDisperse in x and y over kSpreadSeconds, then follows a curve from
// where it is to `targetPos` (world) over `moveTime`; kSettleSeconds after
// that it is given back to its pool (parented to `pool`), counted out and
// hidden, and `landed` runs. Everything runs in real time, so a flight goes
// on while play is stopped.
//
// Hooks: OnDisabled (or destroyed) mid-flight counts the icon out, so the
// count of icons in flight never stays up.
class GetClaimObjectAndMove : public engine::Component {
    ENGINE_COMPONENT(GetClaimObjectAndMove)
public:
    static constexpr float kSpreadSeconds = 0.3f;
    static constexpr float kSettleSeconds = 0.1f;

    float objectDisperse = 60.0f;
    // Where a landed icon goes back to (the pool).
    engine::Ref<engine::SceneObject> pool;
    // How far the curve bows sideways, times the distance flown.
    float bend = 0.25f;

    void MoveAndSpreadObject(float moveTime, engine::Vec2 targetPos, std::function<void()> landed = {});
    bool InFlight() const { return inFlight_; }

    void OnDisabled() override;

private:
    void Land();
    bool inFlight_ = false;
    std::function<void()> landed_;
};
