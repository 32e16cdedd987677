#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// A handle to a running tween with chained settings:
//   Tweens::Scale(popup, 1.0f, 0.5f).SetEase(Ease::OutBack).SetRealtime().OnComplete([] { ... });
// The start value is taken when the tween starts moving (after its delay).
// A tween is bound to its target: when the target is destroyed the tween
// silently dies. Kill never runs the completion. The default ease is Linear.
class Tween {
public:
    Tween() = default;
    explicit Tween(uint64_t id) : id_(id) {}
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetRealtime(bool realtime = true);  // runs on while the time scale is 0
    Tween& OnComplete(std::function<void()> done);
    void Kill();
    bool IsActive() const;
    uint64_t Id() const { return id_; }

private:
    uint64_t id_ = 0;
};

// Advances every tween once per frame, after routines.
class TweenManager {
public:
    using Apply = std::function<void(float eased)>;
    // Called when the tween starts moving; returns the function applying the
    // eased progress (so start values are read at that moment).
    using Begin = std::function<Apply()>;

    uint64_t Add(HandleId target, float duration, Begin begin);
    void Advance(float scaledDelta, float realDelta);
    void Kill(uint64_t id);
    void KillTarget(HandleId target);
    void KillAll();
    bool IsActive(uint64_t id) const;
    size_t ActiveCount() const;

    struct Entry {
        uint64_t id = 0;
        HandleId target;
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        Ease ease = Ease::Linear;
        bool realtime = false;
        bool started = false;
        bool dead = false;
        Begin begin;
        Apply apply;
        std::function<void()> onComplete;
    };
    Entry* Find(uint64_t id);

private:
    std::vector<std::unique_ptr<Entry>> entries_;  // stable while a completion adds tweens
    uint64_t nextId_ = 1;
};

// Tween factories for scene objects. Component tweens (image fill, colours,
// slider values) live with their widgets in engine/ui/UiTweens.h.
struct Tweens {
    static Tween Move(SceneObject* object, Vec2 worldTarget, float duration);
    static Tween MoveLocal(SceneObject* object, Vec2 localTarget, float duration);
    static Tween Scale(SceneObject* object, Vec2 target, float duration);
    static Tween Scale(SceneObject* object, float target, float duration) { return Scale(object, Vec2{target, target}, duration); }
    static Tween Rotate(SceneObject* object, float degrees, float duration);
    // A plain float from `from` to `to`, bound to `owner` (dies with it).
    static Tween Float(const EngineObject* owner, float from, float to, float duration, std::function<void(float)> setter);
    // A wait with a completion, bound to `owner`.
    static Tween Delay(const EngineObject* owner, float seconds, std::function<void()> done);
    static Tween Custom(const EngineObject* target, float duration, TweenManager::Begin begin);
    static void Kill(const EngineObject* target);
    static void KillAll();
    static size_t ActiveCount();
};

}  // namespace engine
