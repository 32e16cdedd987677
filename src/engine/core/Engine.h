#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InputAction.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace engine {

// The world: scenes and their objects, the frame loop, time, routines,
// tweens and the pointer input path. One engine is current at a time
// (tests make a fresh one per case); game code reaches it through Current():
// the most recently made engine that is still alive (engines may die in any
// order), or, while an engine is being destroyed, that engine.
//
// The frame visits only the active work: the engine keeps, as objects are
// activated, deactivated, created, destroyed and moved and components enabled
// and disabled, the components waiting for their first run and the list of
// active-and-enabled components that have an OnUpdate, in tree order. Nothing
// walks the tree per frame; inactive subtrees and components without an
// OnUpdate cost nothing.
//
// One frame (Step):
//   1. time advances (scaled by timeScale)
//   2. OnFirstRun for components that have not run yet
//   3. fixed steps (every 0.02 s of game time) wake FixedStep waits
//   4. OnUpdate for every active-and-enabled component, in tree order
//   5. routines whose waits are over resume (next frame, scaled, real time)
//   6. tweens advance; finished ones run their completion
//   7. EndOfFrame waits resume
//   8. destroyed objects and components get OnDisabled/OnDestroyed and are freed
//   9. a requested scene change happens
//  10. end-of-frame callbacks run (saving preferences, for instance)
// Pointer, wheel and key input is handled between frames, when it arrives
// (keys: KeyDown / SendAction below; hover and the wheel: EngineActions.cpp).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // --- time ------------------------------------------------------------
    const Time& GetTime() const { return time_; }
    void SetTimeScale(float scale);
    float TimeScale() const { return time_.timeScale; }
    void Step(float realDeltaSeconds);
    // Steps at 60 Hz until `seconds` of real time have passed.
    void RunFor(float seconds, float frameSeconds = 1.0f / 60.0f);

    // --- objects ---------------------------------------------------------
    // A new object under `parent`, or at the root of the scene being built
    // (or the active scene) when parent is null.
    SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
    // Deep copy of `original` and everything below it, placed under `parent`
    // (or beside the original when parent is null). Handles that pointed into
    // the copied tree point at the copies; handles to anything else stay.
    SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
    template <class T>
    T* Instantiate(const T* originalComponent, SceneObject* parent = nullptr) {
        if (!originalComponent) return nullptr;
        const SceneObject* source = originalComponent->Owner();
        SceneObject* copy = Instantiate(source, parent);
        if (!copy) return nullptr;
        const auto& comps = source->Components();
        for (size_t i = 0; i < comps.size(); ++i)
            if (comps[i].get() == originalComponent) return static_cast<T*>(copy->Components()[i].get());
        return nullptr;
    }
    // Deferred to the end of the frame; the object stops updating at once.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Moves a root object to the persistent root, which survives scene changes.
    void MakePersistent(SceneObject* object);
    // Finds an object by path ("Canvas/HUD/Timer") in every loaded scene and
    // the persistent root, active or not.
    SceneObject* Find(std::string_view path) const;
    SceneObject& PersistentRoot() const { return persistent_->Root(); }

    // --- scenes ----------------------------------------------------------
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;
    // Replaces every loaded scene at the end of the frame. An unknown name
    // logs one line and changes nothing (returns false).
    bool LoadScene(const std::string& name);
    // Loads in the background over a few frames with progress; replaces the
    // loaded scenes (or adds on top when additive) when done.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name, bool additive = false);
    bool LoadSceneAdditive(const std::string& name);
    bool UnloadScene(const std::string& name);
    Scene* ActiveScene() const;
    bool IsSceneLoaded(const std::string& name) const;
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes_; }
    // Loads a scene right now, outside the frame loop (start-up, tests).
    bool LoadSceneNow(const std::string& name);
    // Root objects in draw order: every loaded scene in load order, then the persistent root.
    void ForEachRoot(const std::function<void(SceneObject&)>& visit) const;

    // --- hook batching ---------------------------------------------------
    // While a batch is open, OnCreated/OnEnabled of new components wait until
    // the outermost batch closes, so builders can wire references first.
    void BeginHookBatch();
    void EndHookBatch();

    // --- pointer input (world coordinates) --------------------------------
    void PointerDown(Vec2 world);
    void PointerMove(Vec2 world);
    void PointerUp(Vec2 world);
    // A full tap at a point / on the centre of an object, through the same path.
    void TapAt(Vec2 world);
    bool TapObject(const SceneObject* object);
    // The topmost tap target under a point (null when none).
    SceneObject* HitTest(Vec2 world) const;
    // The pointer has left the window, or a finger has lifted: nothing is hovered.
    void PointerLeave();
    // The handler object (a button, say) under a pointer that hovers or
    // holds; null when none or when the pointer is away. Worked out at each
    // call, so a popup opening under a still mouse takes the hover at once;
    // HoveredThisFrame works it out once per frame (for widgets' updates).
    SceneObject* HoveredObject();
    SceneObject* HoveredThisFrame();
    // The handler object a press started on, while the pointer is held (a
    // press that became a drag has none).
    SceneObject* PressedObject() const { return pressHandler_.Get(); }
    bool PointerIsDown() const { return pointerDown_; }
    // The mouse wheel at a point: the nearest component from the topmost
    // target upwards whose OnScroll takes it. False when none took it.
    bool Wheel(Vec2 world, Vec2 notches);
    static Vec2 CanvasToWorld(Vec2 canvasTopLeft);
    static Vec2 WorldToCanvas(Vec2 world);
    static constexpr float kCanvasWidth = 1920.0f;
    static constexpr float kCanvasHeight = 1080.0f;

    // --- keys and actions --------------------------------------------------
    // A key press (no repeats): sends the action the key means.
    bool KeyDown(Key key);
    // Asks active components topmost first (reverse draw order: the
    // persistent root, then scenes from the last loaded; children from the
    // last, each before its parent) until one's OnAction returns true. An
    // object with a component that BlocksActions (an InputBlocker covering
    // the screen) ends the question once its own subtree and components
    // have been asked, so whatever a popup covers never hears it. True when
    // a component claimed it.
    bool SendAction(InputAction action);

    // --- watching the input (recordings for replays) ----------------------
    // Every input that reaches the engine, as it arrives: a press, a move, a
    // release while pressed, the pointer leaving, a wheel turn, a key, a
    // change of focus, quitting. A tap is a press and a release. The focus
    // loss that quitting gives is part of the quit.
    struct InputEvent {
        enum class Kind { Down, Move, Up, Leave, Wheel, KeyDown, Focus, Quit };
        Kind kind = Kind::Down;
        Vec2 point;         // Down, Move, Up, Wheel: world coordinates
        Vec2 notches;       // Wheel
        Key key = Key::Escape;  // KeyDown
        bool focus = true;  // Focus

        static InputEvent Of(Kind kind, Vec2 point = {}) {
            InputEvent event;
            event.kind = kind;
            event.point = point;
            return event;
        }
    };
    // One observer at a time; an empty function removes it.
    void SetInputObserver(std::function<void(const InputEvent&)> observer) { inputObserver_ = std::move(observer); }

    // --- focus and quitting ----------------------------------------------
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return hasFocus_; }
    // Gives every component its focus-lost hook, then asks the loop to stop.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    // --- services ----------------------------------------------------------
    RoutineScheduler& Routines() { return routines_; }
    TweenManager& TweenEngine() { return tweens_; }
    void AddFrameEndCallback(std::function<void()> callback);
    // How many components the frame updates (active, enabled, with an OnUpdate).
    size_t UpdatingCount() const;
    RoutineHandle StartRoutine(Component* owner, Routine routine);

    // Engine internals used by SceneObject and Component.
    void OnComponentAttached(Component* component);
    void RefreshEnabledState(SceneObject& subtreeRoot);
    void RefreshEnabledState(Component& component);
    // Puts the component on (or takes it off) the frame lists of the engine
    // whose scene holds its object, after any change of its state.
    static void Track(Component& component);
    // The subtree changed place in the tree: its listed components are sorted in again.
    static void OnSubtreeMoved(SceneObject& subtreeRoot);
    void ForgetUpdater(Component& component);

private:
    void RunFirstRuns();
    void RunUpdates();
    // The engine whose scene holds `object`, or null (a tree made by hand, or
    // one inside a destroyed object).
    static Engine* HostOf(const SceneObject* object);
    void JoinUpdaters(Component& component);
    // Sorts the components that joined into the update list; drops the gaps.
    void SettleUpdaters();
    // Tree order: scenes in load order, then the persistent root; parents
    // before children, siblings in order, components in order of addition.
    bool UpdatesBefore(const Component* a, const Component* b) const;
    bool ObjectBefore(const SceneObject* a, const SceneObject* b) const;
    size_t SceneRank(const SceneObject& root) const;
    void TrackSubtree(SceneObject& subtreeRoot);
    void ProcessDestroyQueue();
    void ProcessSceneRequests();
    void DestroyNow(SceneObject* object);
    void RunDestroyHooks(SceneObject& object);
    void RunCreatedHooks(const std::vector<Ref<Component>>& created);
    Scene* BuildScene(const std::string& name);
    void UnloadAllScenes();
    SceneObject* HandlerFor(SceneObject* hit) const;

    Time time_;
    double fixedAccumulator_ = 0.0;
    RoutineScheduler routines_;
    TweenManager tweens_;
    std::map<std::string, SceneBuilder> registry_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
    std::string pendingScene_;
    std::vector<std::string> pendingAdditive_;
    std::vector<std::string> pendingUnload_;
    int hookBatchDepth_ = 0;
    std::vector<Ref<Component>> batchedComponents_;
    std::vector<std::function<void()>> frameEndCallbacks_;
    // The frame lists. updaters_ is in tree order with null gaps left by
    // components that stopped; joining_ holds the ones that started since it
    // was last settled; frameUpdaters_ is the copy a frame walks (what joins or
    // moves during the updates counts from the next frame).
    std::vector<Component*> updaters_;
    std::vector<Component*> joining_;
    std::vector<Component*> frameUpdaters_;
    std::vector<Component*> joiningSorted_;
    size_t updaterGaps_ = 0;
    std::vector<Ref<Component>> firstRunQueue_;
    std::vector<Ref<Component>> firstRunScratch_;
    // pointer state
    Ref<SceneObject> pressHandler_;
    Ref<Component> dragTarget_;
    Ref<Component> pressDragCandidate_;
    Vec2 pressPoint_;
    Vec2 lastPointer_;
    bool pointerDown_ = false;
    bool pointerPresent_ = false;  // over the window (a mouse) or held (a finger)
    Ref<SceneObject> hovered_;
    uint64_t hoverFrame_ = 0;
    bool hoverKnown_ = false;
    bool hasFocus_ = true;
    bool quitRequested_ = false;
    bool quitting_ = false;
    std::function<void(const InputEvent&)> inputObserver_;
    void NotifyInput(const InputEvent& event) {
        if (inputObserver_) inputObserver_(event);
    }
};

// Lets builders wire a tree before any of its hooks run.
class HookBatch {
public:
    HookBatch() { Engine::Current().BeginHookBatch(); }
    ~HookBatch() { Engine::Current().EndHookBatch(); }
    HookBatch(const HookBatch&) = delete;
    HookBatch& operator=(const HookBatch&) = delete;
};

// The singleton convention of persistent managers: the first instance claims
// the slot and survives scene changes; a later one destroys its own object.
// Returns true when `self` became the instance.
template <class T>
bool ClaimPersistentSingleton(T*& slot, T* self) {
    if (slot != nullptr && slot != self) {
        Engine::Current().Destroy(self->Owner());
        return false;
    }
    slot = self;
    Engine::Current().MakePersistent(self->Owner());
    return true;
}
// Clears the slot when `self` holds it (call from OnDestroyed).
template <class T>
void ReleaseSingleton(T*& slot, const T* self) {
    if (slot == self) slot = nullptr;
}

}  // namespace engine
