/*
 * Drives the game: it owns the scenes, advances time, calls the component hooks in a fixed order
 * and routes pointer input. Step is the heart of it; it runs first runs, fixed steps, updates,
 * routines and tweens, and only then frees destroyed objects and changes scenes, so pointers taken
 * during the frame's updates stay valid. Creation and activation meet in RefreshEnabledState,
 * which keeps the update list and the OnEnabled and OnDisabled calls in line with the tree. Lists
 * that outlive a hook call hold Refs, because a hook may destroy what comes later.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <typeinfo>

#include "engine/platform/Log.h"

namespace engine {

namespace {
// The newest engine becomes current when constructed; the destructor hands the role on.
Engine* currentEngine = nullptr;
// Every engine alive, oldest first.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
// World units a held pointer must exceed before the press turns into a drag. A move of (12, 0) is
// still a press, while (9, 9), about 12.7 long, starts a drag.
constexpr float kDragThreshold = 12.0f;
}  // namespace

Engine::Engine() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    persistent_->engine_ = this;
    LiveEngines().push_back(this);
    currentEngine = this;
}

Engine::~Engine() {
    // Destroy everything with its hooks while this engine is current.
    Engine* const before = currentEngine;
    // The hooks run below may call Engine::Current(), and must reach the engine whose objects they
    // belong to.
    currentEngine = this;
    UnloadAllScenes();
    // The persistent root itself cannot be passed to Destroy, which refuses roots, so its children
    // are destroyed one by one.
    for (size_t i = 0; i < persistent_->Root().ChildCount(); ++i) Destroy(persistent_->Root().Child(i));
    ProcessDestroyQueue();
    // Routines and tweens are cleared after the destroy hooks have run, which catches whatever
    // those hooks started, and before the scenes are freed.
    routines_.StopAll();
    routines_.Sweep();
    tweens_.KillAll();
    scenes_.clear();
    persistent_.reset();
    // The engine that was current stays current when it is still alive;
    // otherwise the youngest engine left is.
    auto& live = LiveEngines();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (before != this && std::find(live.begin(), live.end(), before) != live.end()) {
        currentEngine = before;
    } else {
        currentEngine = live.empty() ? nullptr : live.back();
    }
}

// Needs a live engine; where there may be none, ask HasCurrent first.
Engine& Engine::Current() { return *currentEngine; }
bool Engine::HasCurrent() { return currentEngine != nullptr; }

// A negative scale becomes 0. At 0 the scaled clock and the fixed steps stand still, while
// OnUpdate and unscaled time go on.
void Engine::SetTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

// ---------------------------------------------------------------------------
// Frame loop

void Engine::Step(float realDeltaSeconds) {
    realDeltaSeconds = std::max(0.0f, realDeltaSeconds);
    time_.frameCount++;
    time_.unscaledDeltaTime = realDeltaSeconds;
    time_.deltaTime = realDeltaSeconds * time_.timeScale;
    time_.unscaledTime += realDeltaSeconds;
    const double previousTime = time_.time;
    time_.time += time_.deltaTime;

    RunFirstRuns();

    // Scaled time is paid out in whole fixed steps and the rest is kept for the next frame: a
    // frame of two and a half steps runs two and carries half a step over. The small tolerance
    // keeps rounding from pushing a step that is just due into the next frame.
    fixedAccumulator_ += time_.time - previousTime;
    while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        time_.fixedTime += Time::fixedDeltaTime;
        routines_.RunFixedStep(time_.time, time_.unscaledTime);
    }

    RunUpdates();
    routines_.RunTimed(time_.time, time_.unscaledTime);
    tweens_.Advance(time_.deltaTime, time_.unscaledDeltaTime);
    routines_.RunEndOfFrame(time_.time, time_.unscaledTime);
    // Objects destroyed during the frame get their last hooks and are freed before any scene is
    // replaced, so a new scene starts without them.
    ProcessDestroyQueue();
    ProcessSceneRequests();
    routines_.Sweep();
    for (size_t i = 0; i < frameEndCallbacks_.size(); ++i) frameEndCallbacks_[i]();
}

void Engine::RunFor(float seconds, float frameSeconds) {
    // Rounded to the nearest whole frame, so a quotient of 5.9999 still gives 6 frames. A time
    // shorter than half a frame runs none. frameSeconds must be above zero.
    const int frames = static_cast<int>(seconds / frameSeconds + 0.5f);
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(frameSeconds);
}

void Engine::RunFirstRuns() {
    // Components created by a first run get theirs in the same frame.
    for (int pass = 0; pass < 16 && !firstRunQueue_.empty(); ++pass) {
        firstRunScratch_.clear();
        // The queue is emptied before any hook runs, so components that become active during this
        // pass collect in the fresh queue and are taken by the next one. After 16 passes the rest
        // waits for the next frame.
        firstRunScratch_.swap(firstRunQueue_);
        std::vector<Component*> due;
        for (const auto& ref : firstRunScratch_) {
            Component* c = ref.Get();
            if (c == nullptr) continue;
            if (!c->started_ && c->created_ && c->IsActiveAndEnabled() && HostOf(c->owner_) == this) {
                c->queuedFirstRun_ = false;
                due.push_back(c);
            } else if (!c->started_ && c->created_ && !c->enabled && !c->destroyRequested_ && c->owner_ &&
                       c->owner_->activeInHierarchy_) {
                // Disabled on an active object: it runs first once enabled,
                // however its flag is set again.
                firstRunQueue_.push_back(ref);
            } else {
                c->queuedFirstRun_ = false;  // it queues again when it becomes active
            }
        }
        // Disabled components put back above keep the queue from being empty; without this exit
        // they would be gone through again in every remaining pass.
        if (due.empty()) break;
        std::sort(due.begin(), due.end(), [this](const Component* a, const Component* b) { return UpdatesBefore(a, b); });
        std::vector<Ref<Component>> pending(due.begin(), due.end());
        bool any = false;
        for (auto& ref : pending) {
            Component* c = ref.Get();
            // Checked again because an earlier OnFirstRun in this pass may have disabled or
            // destroyed this one. Its queued flag is already cleared, so Track can queue it again.
            if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
            // Set before the hook, so the first run cannot happen twice even if the hook leads
            // back here.
            c->started_ = true;
            any = true;
            c->OnFirstRun();
        }
        if (!any) break;
    }
}

void Engine::RunUpdates() {
    SettleUpdaters();
    // Destruction is deferred to the end of the frame, so the pointers stay valid.
    frameUpdaters_.clear();
    for (Component* c : updaters_)
        if (c != nullptr) frameUpdaters_.push_back(c);
    // The loop runs over its own copy: a component that joins during an OnUpdate waits for the
    // next frame, and a slot cleared by ForgetUpdater does not disturb the walk. The buffer is
    // handed back afterwards so that its memory is reused.
    std::vector<Component*> list;
    list.swap(frameUpdaters_);
    for (Component* c : list) {
        // A component enabled after this frame's first runs, for instance by a fixed-step routine,
        // is listed but not started; it is passed over until its OnFirstRun in the next frame.
        if (!c->started_ || !c->IsActiveAndEnabled()) continue;
        c->OnUpdate();
    }
    list.swap(frameUpdaters_);
}

// ---------------------------------------------------------------------------
// The frame lists

size_t Engine::UpdatingCount() const {
    // Cleared slots do not count in either list: 10 slots with 2 gaps, plus 3 joining of which one
    // is cleared, give 10.
    return updaters_.size() - updaterGaps_ +
           static_cast<size_t>(std::count_if(joining_.begin(), joining_.end(), [](const Component* c) { return c; }));
}

// Climbs to the top of the tree and answers with the engine of the scene whose root that is. Null
// when the tree hangs on no scene, or when the object or anything above it is marked for
// destruction, so such components are never listed.
Engine* Engine::HostOf(const SceneObject* object) {
    const SceneObject* top = nullptr;
    for (const SceneObject* o = object; o; o = o->parent_) {
        if (o->destroyRequested_) return nullptr;
        top = o;
    }
    return top && top->sceneOfRoot_ ? top->sceneOfRoot_->engine_ : nullptr;
}

// Brings the lists in line with the component's present state, and can be called at any time
// without listing it twice. It works on the host's lists, which need not be those of the current
// engine.
void Engine::Track(Component& c) {
    Engine* host = c.created_ && !c.destroyRequested_ && c.owner_ ? HostOf(c.owner_) : nullptr;
    const bool inActiveTree = host != nullptr && c.owner_->activeInHierarchy_;
    const bool updates = inActiveTree && c.enabled;
    if (c.listedIn_ && (!updates || c.listedIn_ != host)) c.listedIn_->ForgetUpdater(c);
    if (updates && c.listedIn_ == nullptr && c.HasUpdateHook()) host->JoinUpdaters(c);
    // The enabled flag is left out of this test on purpose: a disabled component on an active
    // object waits in the queue, where a direct write to the flag is noticed without a call to
    // SetEnabled.
    if (inActiveTree && !c.started_ && !c.queuedFirstRun_) {
        c.queuedFirstRun_ = true;
        host->firstRunQueue_.emplace_back(&c);
    }
}

void Engine::TrackSubtree(SceneObject& subtreeRoot) {
    subtreeRoot.Walk([](SceneObject& o) {
        for (const auto& c : o.components_) Track(*c);
    });
}

// The update list is sorted by place in the tree, and a move makes that place wrong. Listed
// components are taken out and sent through joining_ to be sorted in again; those still joining
// have not been placed yet and need nothing.
void Engine::OnSubtreeMoved(SceneObject& subtreeRoot) {
    subtreeRoot.Walk([](SceneObject& o) {
        for (const auto& c : o.components_) {
            Engine* engine = c->listedIn_;
            if (engine == nullptr || c->joining_) continue;
            engine->ForgetUpdater(*c);
            engine->JoinUpdaters(*c);
        }
    });
}

// Newcomers are kept apart, unsorted, until SettleUpdaters merges them. The slot number lets
// ForgetUpdater find the entry without a search.
void Engine::JoinUpdaters(Component& c) {
    c.listedIn_ = this;
    c.joining_ = true;
    c.listSlot_ = joining_.size();
    joining_.push_back(&c);
}

void Engine::ForgetUpdater(Component& c) {
    if (c.listedIn_ != this) return;
    auto& list = c.joining_ ? joining_ : updaters_;
    if (c.listSlot_ < list.size() && list[c.listSlot_] == &c) {
        // Cleared rather than erased, because erasing would shift the later entries and make their
        // slot numbers wrong. Only gaps in updaters_ are counted; joining_ is emptied at the next
        // settling anyway.
        list[c.listSlot_] = nullptr;
        if (!c.joining_) ++updaterGaps_;
    }
    c.listedIn_ = nullptr;
    c.joining_ = false;
}

void Engine::SettleUpdaters() {
    joiningSorted_.clear();
    for (Component* c : joining_)
        if (c != nullptr) joiningSorted_.push_back(c);
    joining_.clear();
    // With no newcomers the list is rebuilt only once more than half of it is gaps: 50 of 100 are
    // left alone, 51 are squeezed out.
    if (joiningSorted_.empty() && updaterGaps_ * 2 <= updaters_.size()) return;
    auto before = [this](const Component* a, const Component* b) { return UpdatesBefore(a, b); };
    std::sort(joiningSorted_.begin(), joiningSorted_.end(), before);
    updaters_.erase(std::remove(updaters_.begin(), updaters_.end(), nullptr), updaters_.end());
    updaterGaps_ = 0;
    // Each newcomer goes after everything that comes before it: a binary search
    // each, so the cost follows the newcomers, not the list.
    std::vector<Component*> merged;
    merged.reserve(updaters_.size() + joiningSorted_.size());
    auto from = updaters_.begin();
    for (Component* c : joiningSorted_) {
        // The newcomers are sorted too, so each search can start where the last one ended. With A,
        // C, E listed and B, D joining, B is placed after A, D after C, and the loop leaves E for
        // the final insert.
        auto at = std::upper_bound(from, updaters_.end(), c, before);
        merged.insert(merged.end(), from, at);
        merged.push_back(c);
        from = at;
    }
    merged.insert(merged.end(), from, updaters_.end());
    updaters_.swap(merged);
    // Squeezing and merging have moved entries, so every slot number is written anew;
    // ForgetUpdater relies on them.
    for (size_t i = 0; i < updaters_.size(); ++i) {
        updaters_[i]->listSlot_ = i;
        updaters_[i]->joining_ = false;
    }
}

// Scenes rank in the order they are held, persistent objects after them and trees of no known
// scene last. With two scenes loaded these ranks are 0, 1, 2 and 3.
size_t Engine::SceneRank(const SceneObject& root) const {
    if (persistent_ && root.sceneOfRoot_ == persistent_.get()) return scenes_.size();
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].get() == root.sceneOfRoot_) return i;
    return scenes_.size() + 1;
}

// Orders objects as a walk of the tree meets them: parents before children, siblings by index,
// separate trees by scene. The deeper object is first raised to the other's level, then both climb
// together until they are siblings or roots.
bool Engine::ObjectBefore(const SceneObject* a, const SceneObject* b) const {
    if (a == b) return false;
    size_t depthA = 0, depthB = 0;
    for (const SceneObject* o = a->parent_; o; o = o->parent_) ++depthA;
    for (const SceneObject* o = b->parent_; o; o = o->parent_) ++depthB;
    const SceneObject* x = a;
    const SceneObject* y = b;
    for (; depthA > depthB; --depthA) x = x->parent_;
    for (; depthB > depthA; --depthB) y = y->parent_;
    // Meeting here means that one object lies below the other. If x is still a, then a did not
    // climb and is the ancestor.
    if (x == y) return x == a;  // an ancestor comes before its descendants
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    if (x->parent_ == nullptr) return SceneRank(*x) < SceneRank(*y);
    return x->siblingIndex_ < y->siblingIndex_;
}

// On one object the order of its component list decides. A component never comes before itself,
// which std::sort and std::upper_bound require.
bool Engine::UpdatesBefore(const Component* a, const Component* b) const {
    if (a->owner_ != b->owner_) return ObjectBefore(a->owner_, b->owner_);
    for (const auto& c : a->owner_->components_) {
        if (c.get() == a) return a != b;
        if (c.get() == b) return false;
    }
    return false;
}

void Engine::AddFrameEndCallback(std::function<void()> callback) { frameEndCallbacks_.push_back(std::move(callback)); }

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    return routines_.Start(owner, std::move(routine), time_.time, time_.unscaledTime);
}

// ---------------------------------------------------------------------------
// Hooks

void Engine::BeginHookBatch() { ++hookBatchDepth_; }

void Engine::EndHookBatch() {
    // An end without a begin does nothing. Batches may nest, as when a builder builds another
    // scene, and only the outermost end runs the hooks.
    if (hookBatchDepth_ == 0) return;
    if (--hookBatchDepth_ > 0) return;
    std::vector<Ref<Component>> created;
    // Taken out first because the hooks may attach more components. The depth is 0 by now, so
    // those get their own hooks at once.
    created.swap(batchedComponents_);
    RunCreatedHooks(created);
}

// Works in two passes, so a component enabled by the second pass can count on OnCreated having run
// for the others in the batch that still exist. Both passes tolerate an entry that was destroyed
// or already handled.
void Engine::RunCreatedHooks(const std::vector<Ref<Component>>& created) {
    for (const auto& ref : created) {
        Component* c = ref.Get();
        if (!c || c->created_) continue;
        c->created_ = true;
        c->OnCreated();
    }
    for (const auto& ref : created) {
        if (Component* c = ref.Get()) RefreshEnabledState(*c);
    }
}

void Engine::OnComponentAttached(Component* component) {
    if (hookBatchDepth_ > 0) {
        batchedComponents_.emplace_back(component);
        return;
    }
    RunCreatedHooks({Ref<Component>(component)});
}

void Engine::RefreshEnabledState(Component& c) {
    // Done even before OnCreated: Track keeps a component that is not yet created off the lists.
    Track(c);
    if (!c.created_) return;
    const bool shouldBeEnabled = c.IsActiveAndEnabled();
    if (shouldBeEnabled == c.hookEnabled_) return;
    // Recorded before the hook is called. If OnEnabled disables its own component, the nested call
    // sees true against false and runs OnDisabled once, and the hooks stay paired.
    c.hookEnabled_ = shouldBeEnabled;
    if (shouldBeEnabled) {
        c.OnEnabled();
    } else {
        routines_.StopAllOf(&c);
        c.OnDisabled();
    }
}

void Engine::RefreshEnabledState(SceneObject& subtreeRoot) {
    // Collect first: hooks may change the tree.
    std::vector<Ref<Component>> all;
    subtreeRoot.Walk([&all](SceneObject& o) {
        for (const auto& c : o.components_) all.emplace_back(c.get());
    });
    for (auto& ref : all)
        if (Component* c = ref.Get()) RefreshEnabledState(*c);
}

// ---------------------------------------------------------------------------
// Objects

SceneObject* Engine::CreateObject(const std::string& name, SceneObject* parent) {
    if (parent == nullptr) {
        // The scene being built wins over the active one, so a builder's objects land in its own
        // scene even when that scene is added beside others.
        Scene* scene = building_ ? building_ : ActiveScene();
        if (scene == nullptr) {
            scenes_.push_back(std::make_unique<Scene>("Untitled"));
            scene = scenes_.back().get();
            scene->engine_ = this;
        }
        parent = &scene->Root();
    }
    auto object = std::make_unique<SceneObject>(name);
    SceneObject* raw = object.get();
    // Ownership passes to the parent, but the object stays at the same address, so the pointer
    // returned remains good.
    parent->AdoptChild(std::move(object));
    return raw;
}

namespace {
// Reserves a handle for every part before anything is copied and maps the original's index to it.
// A reference copied early can then already name a part that is copied later in the walk.
void ReserveCopies(const SceneObject& original, HandleRemap::Map& map, std::vector<HandleId>& reserved) {
    auto reserve = [&](const EngineObject& o) {
        const HandleId id = HandleTable::Reserve();
        map[o.Handle().index] = id;
        reserved.push_back(id);
    };
    reserve(original);
    for (const auto& c : original.Components()) reserve(*c);
    for (const auto& child : original.Children())
        if (!child->IsDestroyed()) ReserveCopies(*child, map, reserved);
}
}  // namespace

SceneObject* Engine::Instantiate(const SceneObject* original, SceneObject* parent) {
    if (original == nullptr) return nullptr;
    // Without a parent given, the copy goes beside the original.
    if (parent == nullptr) parent = original->Parent();
    if (parent == nullptr) {
        Log::Write("A scene root cannot be copied");
        return nullptr;
    }
    HandleRemap::Map map;
    std::vector<HandleId> reserved;
    ReserveCopies(*original, map, reserved);

    std::vector<Ref<Component>> created;
    std::function<std::unique_ptr<SceneObject>(const SceneObject&)> copyTree =
        [&](const SceneObject& source) -> std::unique_ptr<SceneObject> {
        auto copy = std::make_unique<SceneObject>(source);
        for (const auto& c : source.components_) {
            std::unique_ptr<Component> cc = c->Clone();
            // A class without its own Clone inherits the one of its base and loses its own fields
            // and behaviour. The copy still goes ahead; the log names the class.
            if (typeid(*cc) != typeid(*c)) {
                Log::Write(std::string("Component ") + typeid(*c).name() +
                           " copies as its base class; it needs ENGINE_COMPONENT");
            }
            cc->owner_ = copy.get();
            cc->enabled = c->enabled;
            created.emplace_back(cc.get());
            // Put straight into the list instead of being announced through OnComponentAttached.
            // Its hooks wait in created until the whole copy exists and hangs on its parent.
            copy->components_.push_back(std::move(cc));
        }
        for (const auto& child : source.children_) {
            if (child->destroyRequested_) continue;
            copy->AdoptChild(copyTree(*child));
        }
        return copy;
    };

    std::unique_ptr<SceneObject> root;
    {
        // The remap is in force only for this block, so references copied later are not redirected
        // to this copy.
        HandleRemap remap(&map);
        root = copyTree(*original);
    }
    // Slots reserved for anything that was not copied go back.
    for (const HandleId id : reserved)
        if (HandleTable::Resolve(id) == nullptr) HandleTable::Release(id);

    SceneObject* raw = root.get();
    const Vec2 world = original->WorldPosition();
    // Attached only when the copy is complete, so copying an object under itself does not copy the
    // copy.
    parent->AdoptChild(std::move(root));
    if (parent != original->Parent()) {
        // A copy placed under another parent keeps the original's world position.
        raw->SetWorldPosition(world);
    }
    // Inside a batch, such as a scene being built, the copy's hooks wait and run together with
    // those of the rest.
    if (hookBatchDepth_ > 0) {
        for (auto& c : created) batchedComponents_.push_back(c);
    } else {
        RunCreatedHooks(created);
    }
    return raw;
}

void Engine::Destroy(SceneObject* object) {
    // A second call for the same object does nothing, so it is queued and destroyed once.
    if (object == nullptr || object->destroyRequested_) return;
    if (object->parent_ == nullptr) {
        Log::Write("A scene root cannot be destroyed");
        return;
    }
    // The whole subtree is marked and taken off the update lists right away, yet it stays in
    // memory until ProcessDestroyQueue. Hit tests and updates pass over it from this moment.
    object->Walk([](SceneObject& o) {
        o.destroyRequested_ = true;
        for (auto& c : o.components_) {
            c->destroyRequested_ = true;
            if (c->listedIn_) c->listedIn_->ForgetUpdater(*c);
        }
    });
    destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (component == nullptr || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    if (component->listedIn_) component->listedIn_->ForgetUpdater(*component);
    componentDestroyQueue_.emplace_back(component);
}

// Runs OnDisabled for the whole subtree before the first OnDestroyed. Only components whose last
// hook was OnEnabled get OnDisabled, and those that were never created get no OnDestroyed.
void Engine::RunDestroyHooks(SceneObject& object) {
    std::vector<Ref<Component>> all;
    object.Walk([&all](SceneObject& o) {
        for (const auto& c : o.components_) all.emplace_back(c.get());
    });
    for (auto& ref : all) {
        Component* c = ref.Get();
        if (c && c->hookEnabled_) {
            c->hookEnabled_ = false;
            routines_.StopAllOf(c);
            c->OnDisabled();
        }
    }
    for (auto& ref : all) {
        Component* c = ref.Get();
        if (!c) continue;
        routines_.StopAllOf(c);
        if (c->created_) c->OnDestroyed();
    }
}

void Engine::DestroyNow(SceneObject* object) {
    if (object == nullptr || object->parent_ == nullptr) return;
    // The hooks run while the object is still in its tree, so they can still reach its owner,
    // parents and siblings.
    RunDestroyHooks(*object);
    // Hooks may have moved it; detach from wherever it is now.
    if (object->parent_) {
        std::unique_ptr<SceneObject> owned = object->parent_->DetachChild(object);
        owned.reset();
    }
}

void Engine::ProcessDestroyQueue() {
    // Destroy hooks may destroy more; keep going until the queues are empty.
    for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
        std::vector<Ref<Component>> components;
        // What the hooks destroy lands in the emptied queues and is handled in the next round.
        // After 64 rounds the rest stays queued for the next call.
        components.swap(componentDestroyQueue_);
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            if (c->hookEnabled_) {
                c->hookEnabled_ = false;
                routines_.StopAllOf(c);
                c->OnDisabled();
            }
            routines_.StopAllOf(c);
            if (c->created_) c->OnDestroyed();
            // Erasing the entry frees the component, so c must not be used after this. Single
            // components go before whole objects: one that was queued by itself on an object also
            // being destroyed is gone by then and does not get its hooks twice.
            if (SceneObject* owner = c->owner_) {
                auto& list = owner->components_;
                auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
                if (it != list.end()) list.erase(it);
            }
        }
        std::vector<Ref<SceneObject>> objects;
        objects.swap(destroyQueue_);
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get()) DestroyNow(o);
    }
}

void Engine::MakePersistent(SceneObject* object) {
    if (object == nullptr || object->parent_ == nullptr) return;
    if (object->OwningScene() == persistent_.get()) return;
    // Only whole root objects survive scene changes; a child takes its root along.
    SceneObject* top = object;
    while (top->parent_ && top->parent_->parent_) top = top->parent_;
    // top is now the object directly below the scene root: asking for C in root/A/B/C moves A with
    // all it holds.
    std::unique_ptr<SceneObject> owned = top->parent_->DetachChild(top);
    if (!owned) return;
    persistent_->Root().AdoptChild(std::move(owned));
    // Persistent objects rank after all loaded scenes, so components already listed have to be
    // sorted in again; TrackSubtree then settles those whose place on the lists has changed.
    OnSubtreeMoved(*top);
    TrackSubtree(*top);
}

// Slashes at the front are dropped, so /Canvas/Play and Canvas/Play name the same object. Scenes
// are searched in the order they are held and persistent objects last; the first match wins.
SceneObject* Engine::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    SceneObject* found = nullptr;
    ForEachRoot([&](SceneObject& root) {
        if (!found) found = root.Find(path);
    });
    if (found && found->parent_ == nullptr) return nullptr;  // an empty path names no object
    return found;
}

void Engine::ForEachRoot(const std::function<void(SceneObject&)>& visit) const {
    for (size_t i = 0; i < scenes_.size(); ++i) visit(scenes_[i]->Root());
    if (persistent_) visit(persistent_->Root());
}

// ---------------------------------------------------------------------------
// Scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { registry_[name] = std::move(builder); }
bool Engine::HasScene(const std::string& name) const { return registry_.count(name) > 0; }

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : registry_) names.push_back(name);
    return names;
}

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Write("Scene '" + name + "' is not known; nothing was loaded");
        return false;
    }
    // Only noted here and carried out at the end of the frame, so the caller's own scene stays
    // alive until then. A later request in the same frame replaces this one.
    pendingScene_ = name;
    return true;
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(const std::string& name, bool additive) {
    if (!HasScene(name)) {
        Log::Write("Scene '" + name + "' is not known; nothing was loaded");
        return nullptr;
    }
    // Shared with the caller, who can watch progress, hold back activation or set onCompleted
    // while ProcessSceneRequests moves the load along.
    auto load = std::make_shared<AsyncLoad>();
    load->sceneName = name;
    load->additive = additive;
    asyncLoads_.push_back(load);
    return load;
}

bool Engine::LoadSceneAdditive(const std::string& name) {
    if (!HasScene(name)) {
        Log::Write("Scene '" + name + "' is not known; nothing was loaded");
        return false;
    }
    // The same name may be queued more than once; each entry builds its own scene.
    pendingAdditive_.push_back(name);
    return true;
}

bool Engine::UnloadScene(const std::string& name) {
    if (!IsSceneLoaded(name)) {
        Log::Write("Scene '" + name + "' is not loaded; nothing was unloaded");
        return false;
    }
    pendingUnload_.push_back(name);
    return true;
}

// The scene at the front of the list, the oldest one loaded; null when none is.
Scene* Engine::ActiveScene() const { return scenes_.empty() ? nullptr : scenes_.front().get(); }

bool Engine::IsSceneLoaded(const std::string& name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->Name() == name; });
}

void Engine::UnloadAllScenes() {
    for (auto& scene : scenes_) {
        SceneObject& root = scene->Root();
        for (size_t i = 0; i < root.ChildCount(); ++i) Destroy(root.Child(i));
    }
    // Run at once, while the scenes still exist, so the hooks find their tree. Anything else
    // waiting to be destroyed goes too.
    ProcessDestroyQueue();
    scenes_.clear();
}

Scene* Engine::BuildScene(const std::string& name) {
    auto it = registry_.find(name);
    if (it == registry_.end()) return nullptr;
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene* scene = scenes_.back().get();
    // Set before the builder runs, because HostOf finds the engine through the scene and would
    // otherwise keep the new components off the lists.
    scene->engine_ = this;
    Scene* previousBuild = building_;
    building_ = scene;
    BeginHookBatch();
    SceneBuilder builder = it->second;  // the builder may register scenes
    builder(*scene);
    // Restored before the hooks run: an object that a hook creates without a parent goes to the
    // active scene or to an outer scene still being built, not necessarily to this one.
    building_ = previousBuild;
    EndHookBatch();
    return scene;
}

// Unlike LoadScene, this frees the loaded objects before it returns. An unknown name is refused
// before anything is unloaded.
bool Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Write("Scene '" + name + "' is not known; nothing was loaded");
        return false;
    }
    UnloadAllScenes();
    BuildScene(name);
    return true;
}

void Engine::ProcessSceneRequests() {
    for (auto& load : asyncLoads_) {
        if (load->isDone) continue;
        // Progress grows by 0.3 a frame and stops at 0.9. Starting from 0 it reads 0.3, 0.6 and
        // 0.9, and the scene is built in the fourth frame if activation is allowed; otherwise it
        // stays at 0.9 until it is.
        if (load->progress < 0.9f) {
            load->progress = std::min(0.9f, load->progress + 0.3f);
            continue;
        }
        if (!load->allowSceneActivation) continue;
        if (load->additive) {
            BuildScene(load->sceneName);
        } else {
            UnloadAllScenes();
            BuildScene(load->sceneName);
        }
        load->progress = 1.0f;
        load->isDone = true;
        if (load->onCompleted) {
            // Called through a copy, so the function stays alive if it replaces or clears
            // onCompleted.
            auto done = load->onCompleted;
            done();
        }
    }
    asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](const auto& l) { return l->isDone; }),
                      asyncLoads_.end());

    if (!pendingScene_.empty()) {
        // The request is cleared before any hook or builder runs, so a LoadScene made by one of
        // them is kept for the next frame.
        const std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        // Additive loads asked for before the switch are dropped. Those asked for by hooks or the
        // builder during the switch are still built below.
        pendingAdditive_.clear();
        UnloadAllScenes();
        BuildScene(name);
    }
    std::vector<std::string> unload;
    unload.swap(pendingUnload_);
    for (const auto& name : unload) {
        auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->Name() == name; });
        if (it == scenes_.end()) continue;
        SceneObject& root = (*it)->Root();
        for (size_t i = 0; i < root.ChildCount(); ++i) Destroy(root.Child(i));
        ProcessDestroyQueue();
        // Looked up again because the destroy hooks may have changed the list of scenes, which
        // would make the old iterator invalid.
        it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->Name() == name; });
        if (it != scenes_.end()) scenes_.erase(it);
    }
    // Built after the unloads, so unloading a scene and adding it again in the same frame gives a
    // fresh one.
    std::vector<std::string> additive;
    additive.swap(pendingAdditive_);
    for (const auto& name : additive) BuildScene(name);
}

// ---------------------------------------------------------------------------
// Input

Vec2 Engine::CanvasToWorld(Vec2 c) { return {c.x - kCanvasWidth / 2.0f, kCanvasHeight / 2.0f - c.y}; }
Vec2 Engine::WorldToCanvas(Vec2 w) { return {w.x + kCanvasWidth / 2.0f, kCanvasHeight / 2.0f - w.y}; }

namespace {
// A component that blocks input counts as a target as well; it has to be hit before HandlerFor can
// swallow the tap.
bool IsTapTargetAt(const SceneObject& o, Vec2 world) {
    bool target = false;
    for (const auto& c : o.Components())
        if (c->enabled && !c->IsDestroyed() && (c->IsTapTarget() || c->BlocksInput())) target = true;
    return target && o.ContainsWorldPoint(world);
}

bool ClipsOut(const SceneObject& o, Vec2 world) {
    for (const auto& c : o.Components())
        if (c->enabled && !c->IsDestroyed() && c->ClipsChildren()) return !o.ContainsWorldPoint(world);
    return false;
}

// Searches from the top of the drawing down: later siblings first, and children before their
// parent. An inactive object hides its whole subtree, while clipping hides only the children.
SceneObject* HitInTree(SceneObject& o, Vec2 world) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return nullptr;
    if (!ClipsOut(o, world)) {
        const auto& children = o.Children();
        for (size_t i = children.size(); i-- > 0;)
            if (SceneObject* hit = HitInTree(*children[i], world)) return hit;
    }
    return IsTapTargetAt(o, world) ? &o : nullptr;
}
}  // namespace

// Roots are tried in reverse, so persistent objects catch a tap before any scene, and later scenes
// before earlier ones.
SceneObject* Engine::HitTest(Vec2 world) const {
    std::vector<SceneObject*> roots;
    ForEachRoot([&roots](SceneObject& r) { roots.push_back(&r); });
    for (size_t i = roots.size(); i-- > 0;)
        if (SceneObject* hit = HitInTree(*roots[i], world)) return hit;
    return nullptr;
}

// Climbs from the object hit to the nearest one that handles taps, so a label inside a button taps
// the button. Blocking is asked only of the object hit itself, and the climb stops short of the
// scene root.
SceneObject* Engine::HandlerFor(SceneObject* hit) const {
    if (hit == nullptr) return nullptr;
    for (const auto& c : hit->Components())
        if (c->enabled && c->BlocksInput()) return nullptr;  // swallowed
    for (SceneObject* o = hit; o && o->Parent(); o = o->Parent())
        for (const auto& c : o->Components())
            if (c->enabled && !c->IsDestroyed() && c->HandlesTaps()) return o;
    return nullptr;
}

void Engine::PointerDown(Vec2 world) {
    NotifyInput(InputEvent::Of(InputEvent::Kind::Down, world));
    pointerDown_ = true;
    pointerPresent_ = true;
    hoverKnown_ = false;
    pressPoint_ = world;
    lastPointer_ = world;
    dragTarget_ = nullptr;
    SceneObject* hit = HitTest(world);
    // Remembered until the release, where the same handler must be found again for the press to
    // count as a tap.
    pressHandler_ = HandlerFor(hit);
    // Remember what could be dragged from here.
    pressDragCandidate_ = nullptr;
    // A blocker stops drags as well as taps; without this test a drag on it would move a scroll
    // view above it in the tree.
    bool swallowed = false;
    if (hit)
        for (const auto& c : hit->Components())
            if (c->enabled && c->BlocksInput()) swallowed = true;
    if (!swallowed)
        for (SceneObject* o = hit; o && o->Parent() && !pressDragCandidate_; o = o->Parent())
            for (const auto& c : o->Components())
                if (c->enabled && !c->IsDestroyed() && c->HandlesDrags()) {
                    pressDragCandidate_ = c.get();
                    break;
                }
}

void Engine::PointerMove(Vec2 world) {
    NotifyInput(InputEvent::Of(InputEvent::Kind::Move, world));
    pointerPresent_ = true;
    hoverKnown_ = false;
    const Vec2 delta = world - lastPointer_;
    lastPointer_ = world;
    if (!pointerDown_) return;  // a mouse passing over: hover only
    if (dragTarget_.IsEmpty()) {
        if (Component* candidate = pressDragCandidate_.Get();
            candidate && (world - pressPoint_).Length() > kDragThreshold) {
            dragTarget_ = candidate;
            pressHandler_ = nullptr;  // a drag is no tap
            candidate->OnDragBegin(pressPoint_);
            // The first drag step covers the whole way from the press, including the part below
            // the threshold, so the deltas add up to the full movement. Later steps cover only the
            // way since the last move.
            candidate->OnDrag(world, world - pressPoint_);
        }
        return;
    }
    if (Component* target = dragTarget_.Get()) target->OnDrag(world, delta);
}

void Engine::PointerUp(Vec2 world) {
    // A release without a press is ignored and not reported to listeners.
    if (!pointerDown_) return;
    NotifyInput(InputEvent::Of(InputEvent::Kind::Up, world));
    pointerDown_ = false;
    lastPointer_ = world;
    hoverKnown_ = false;
    if (Component* target = dragTarget_.Get()) {
        // Cleared before the hook, so the drag is already over when OnDragEnd runs. The return
        // keeps a finished drag from also counting as a tap.
        dragTarget_ = nullptr;
        target->OnDragEnd(world);
        return;
    }
    SceneObject* pressed = pressHandler_.Get();
    pressHandler_ = nullptr;
    if (pressed == nullptr || !pressed->ActiveInHierarchy() || pressed->IsDestroyed()) return;
    // Pressing one button and releasing over another taps neither. Pressing and releasing over
    // different children of the same handler still counts.
    if (HandlerFor(HitTest(world)) != pressed) return;
    // Gathered before the first OnTapped, which may add or remove components; each one is checked
    // again just before its turn.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : pressed->Components())
        if (c->enabled && !c->IsDestroyed() && c->HandlesTaps()) handlers.emplace_back(c.get());
    for (auto& ref : handlers)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) c->OnTapped();
}

void Engine::TapAt(Vec2 world) {
    PointerDown(world);
    PointerUp(world);
    PointerLeave();  // a tap is a touch: it leaves nothing hovered
}

bool Engine::TapObject(const SceneObject* object) {
    if (object == nullptr || !object->ActiveInHierarchy()) return false;
    Vec2 bl, sz;
    object->WorldRect(bl, sz);
    // The tap takes the normal route through the centre: a corner at (100, 50) with size (40, 20)
    // gives (120, 60). Anything drawn on top there receives it instead.
    TapAt(bl + sz * 0.5f);
    return true;
}

// ---------------------------------------------------------------------------
// Focus

void Engine::SetFocus(bool hasFocus) {
    // While quitting, listeners have already been told of the quit, so the loss of focus that goes
    // with it is not reported as an event of its own. The components still hear it.
    if (!quitting_) {
        InputEvent event = InputEvent::Of(InputEvent::Kind::Focus);
        event.focus = hasFocus;
        NotifyInput(event);
    }
    hasFocus_ = hasFocus;
    // Gathered first because OnFocusChanged may change the tree. Components that are inactive when
    // their turn comes are passed over.
    std::vector<Ref<Component>> all;
    ForEachRoot([&all](SceneObject& root) {
        root.Walk([&all](SceneObject& o) {
            for (const auto& c : o.Components()) all.emplace_back(c.get());
        });
    });
    for (auto& ref : all)
        if (Component* c = ref.Get(); c && c->created_ && c->IsActiveAndEnabled()) c->OnFocusChanged(hasFocus);
}

void Engine::Quit() {
    if (quitRequested_) return;
    NotifyInput(InputEvent::Of(InputEvent::Kind::Quit));
    quitting_ = true;
    SetFocus(false);
    quitting_ = false;
    // Set last, after the components have heard of the lost focus and had a chance to save.
    // Nothing is destroyed here; RunFor stops once it sees the flag.
    quitRequested_ = true;
}

}  // namespace engine
