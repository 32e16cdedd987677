/*
 * Runs timed animations held as entries in the current engine's TweenManager. A factory in Tweens
 * adds an entry with a Begin function; Advance ages it, calls Begin once after the delay to read
 * the start value, then feeds eased progress to the returned Apply and at the end runs the
 * completion. A Tween holds just an id, looked up on each call. Killing only marks entries dead;
 * Advance erases them after its pass, which keeps indices valid during callbacks.
 */
#include "engine/core/Tween.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
TweenManager& Manager() { return Engine::Current().TweenEngine(); }
}  // namespace

// Settings on a dead or empty tween do nothing: Find skips dead entries, and id 0 is not handed
// out.
Tween& Tween::SetEase(Ease ease) {
    if (auto* e = Manager().Find(id_)) e->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (auto* e = Manager().Find(id_)) e->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetRealtime(bool realtime) {
    if (auto* e = Manager().Find(id_)) e->realtime = realtime;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> done) {
    if (auto* e = Manager().Find(id_)) e->onComplete = std::move(done);
    return *this;
}
void Tween::Kill() { Manager().Kill(id_); }
bool Tween::IsActive() const { return Manager().IsActive(id_); }

uint64_t TweenManager::Add(HandleId target, float duration, Begin begin) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->target = target;
    e->duration = std::max(0.0f, duration);
    e->begin = std::move(begin);
    entries_.push_back(std::move(e));
    return entries_.back()->id;
}

TweenManager::Entry* TweenManager::Find(uint64_t id) {
    for (auto& e : entries_)
        if (e->id == id && !e->dead) return e.get();
    return nullptr;
}

void TweenManager::Advance(float scaledDelta, float realDelta) {
    // Tweens added by a completion during this pass start next frame.
    const size_t count = entries_.size();
    // Indexing survives a vector that grows in a callback, and e stays valid because entries live
    // on the heap.
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.dead) continue;
        if (HandleTable::Resolve(e.target) == nullptr) {
            e.dead = true;
            continue;
        }
        e.elapsed += e.realtime ? realDelta : scaledDelta;
        if (e.elapsed < e.delay) continue;
        if (!e.started) {
            e.started = true;
            if (e.begin) e.apply = e.begin();
        }
        // Time past the delay counts towards the tween.
        const float run = e.elapsed - e.delay;
        // With delay 0.25, duration 0.5 and elapsed 0.35, run is 0.1 and t is 0.2. A zero duration
        // finishes in its first step past the delay.
        const float t = e.duration <= 0.0f ? 1.0f : std::min(1.0f, run / e.duration);
        if (e.apply) e.apply(Evaluate(e.ease, t));
        // apply may have killed this tween, and then the completion must not run.
        if (t >= 1.0f && !e.dead) {
            // Marked before the completion runs, so the callback already sees the tween as
            // inactive.
            e.dead = true;
            std::function<void()> done = std::move(e.onComplete);
            if (done) done();
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->dead; }),
                   entries_.end());
}

void TweenManager::Kill(uint64_t id) {
    for (auto& e : entries_)
        if (e->id == id) e->dead = true;
}

void TweenManager::KillTarget(HandleId target) {
    for (auto& e : entries_)
        if (e->target == target) e->dead = true;
}

void TweenManager::KillAll() {
    for (auto& e : entries_) e->dead = true;
}

// A tween still in its delay is active; a destroyed target makes it inactive at once, before
// Advance marks the entry.
bool TweenManager::IsActive(uint64_t id) const {
    for (const auto& e : entries_)
        if (e->id == id) return !e->dead && HandleTable::Resolve(e->target) != nullptr;
    return false;
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->dead && HandleTable::Resolve(e->target) != nullptr;
    }));
}

// A null target adds nothing and returns an empty tween, so a completion chained to it does not
// run.
Tween Tweens::Custom(const EngineObject* target, float duration, TweenManager::Begin begin) {
    if (target == nullptr) return Tween{};
    return Tween(Manager().Add(target->Handle(), duration, std::move(begin)));
}

// The position is written in world space at each step, so the object still heads for the same
// point if its parent moves meanwhile.
Tween Tweens::Move(SceneObject* object, Vec2 worldTarget, float duration) {
    Ref<SceneObject> ref(object);
    return Custom(object, duration, [ref, worldTarget]() -> TweenManager::Apply {
        const Vec2 from = ref ? ref->WorldPosition() : Vec2{};
        return [ref, from, worldTarget](float t) {
            if (auto* o = ref.Get()) o->SetWorldPosition(Vec2::Lerp(from, worldTarget, t));
        };
    });
}

Tween Tweens::MoveLocal(SceneObject* object, Vec2 localTarget, float duration) {
    Ref<SceneObject> ref(object);
    return Custom(object, duration, [ref, localTarget]() -> TweenManager::Apply {
        const Vec2 from = ref ? ref->localPosition : Vec2{};
        return [ref, from, localTarget](float t) {
            if (auto* o = ref.Get()) o->localPosition = Vec2::Lerp(from, localTarget, t);
        };
    });
}

Tween Tweens::Scale(SceneObject* object, Vec2 target, float duration) {
    Ref<SceneObject> ref(object);
    return Custom(object, duration, [ref, target]() -> TweenManager::Apply {
        const Vec2 from = ref ? ref->localScale : Vec2{1, 1};
        return [ref, from, target](float t) {
            if (auto* o = ref.Get()) o->localScale = Vec2::Lerp(from, target, t);
        };
    });
}

// Plain interpolation, not the shorter way round: from 350 to 10 it turns back through 340
// degrees.
Tween Tweens::Rotate(SceneObject* object, float degrees, float duration) {
    Ref<SceneObject> ref(object);
    return Custom(object, duration, [ref, degrees]() -> TweenManager::Apply {
        const float from = ref ? ref->rotation : 0.0f;
        return [ref, from, degrees](float t) {
            if (auto* o = ref.Get()) o->rotation = from + (degrees - from) * t;
        };
    });
}

Tween Tweens::Float(const EngineObject* owner, float from, float to, float duration, std::function<void(float)> setter) {
    return Custom(owner, duration, [from, to, setter = std::move(setter)]() -> TweenManager::Apply {
        return [from, to, setter](float t) {
            if (setter) setter(from + (to - from) * t);
        };
    });
}

// The wait is the tween's duration and Advance skips the empty Apply, so only the completion has
// an effect.
Tween Tweens::Delay(const EngineObject* owner, float seconds, std::function<void()> done) {
    return Custom(owner, seconds, [] { return TweenManager::Apply{}; }).OnComplete(std::move(done));
}

// Matches the exact handle, so tweens bound to the target's children run on.
void Tweens::Kill(const EngineObject* target) {
    if (target) Manager().KillTarget(target->Handle());
}
void Tweens::KillAll() { Manager().KillAll(); }
size_t Tweens::ActiveCount() { return Manager().ActiveCount(); }

}  // namespace engine
