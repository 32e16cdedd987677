// The frame keeps its lists of components to start and to update as the tree
// changes; these cases check that what it visits, and in which order, is what
// a walk of the tree would give.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace engine;

namespace {

// Recorder and Actor append here as their hooks run, in the form "tag:hook". The list outlives a
// test, so the fixtures that compare it clear it in SetUp.
std::vector<std::string> journal;
// Holds addresses to compare, in the order the updates ran. They are not dereferenced, so a
// component freed at the end of the frame may still stand in the list.
std::vector<const Component*> updated;
std::vector<const Component*> firstRuns;

// Reports the hooks from OnEnabled on. OnCreated is not overridden, so a component added in these
// tests shows up first as "enabled".
class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    std::string tag;
    void OnEnabled() override { journal.push_back(tag + ":enabled"); }
    void OnFirstRun() override {
        journal.push_back(tag + ":first");
        firstRuns.push_back(this);
    }
    void OnUpdate() override {
        journal.push_back(tag + ":update");
        updated.push_back(this);
    }
    void OnDisabled() override { journal.push_back(tag + ":disabled"); }
    void OnDestroyed() override { journal.push_back(tag + ":destroyed"); }
};

// Starts like any component but has nothing to do per frame.
class Starter : public Component {
    ENGINE_COMPONENT(Starter)
public:
    void OnFirstRun() override { firstRuns.push_back(this); }
};

// Journals its updates and, once armed, does something to the world in one of them.
class Actor : public Component {
    ENGINE_COMPONENT(Actor)
public:
    std::function<void()> action;
    void OnUpdate() override {
        journal.push_back("a:update");
        if (action) {
            // The action is moved out and the member cleared before the call, so it runs in one
            // update and not in the next. A moved-from std::function has no specified content,
            // hence the explicit null.
            auto act = std::move(action);
            action = nullptr;
            act();
        }
    }
};

// ---------------------------------------------------------------------------
// Changes made during the updates, by an earlier component to a later one.

struct World {
    Engine& engine;
    SceneObject* a;
    SceneObject* b;
    // Null while the struct is being built, because the component is added to b afterwards.
    Recorder* recorder;
    SceneObject* shelf;  // inactive
};

struct DuringUpdateCase {
    // Also the suffix of the generated test name, so it must be unique and hold just letters,
    // digits or underscores, as googletest demands.
    const char* name;
    // May be null when the case needs no preparation.
    std::function<void(World&)> before;  // between frames, before the acting frame
    std::function<void(World&)> act;     // inside a's update
    // Covers the whole frame, so hooks run by a destruction at the end of that frame belong here
    // and not in nextFrame.
    std::vector<std::string> actingFrame;
    std::vector<std::string> nextFrame;
};
// Lets googletest print the case by name in a failure instead of dumping its bytes.
void PrintTo(const DuringUpdateCase& c, std::ostream* os) { *os << c.name; }

class ChangeDuringUpdateTest : public enginetest::EngineTest,
                               public ::testing::WithParamInterface<DuringUpdateCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

TEST_P(ChangeDuringUpdateTest, CountsFromTheNextFrameExceptWhatStops) {
    const DuringUpdateCase& c = GetParam();
    // A braced list is evaluated from left to right, so a, b and shelf become siblings in that
    // order. That puts a's update ahead of b's, and the cases depend on it.
    World w{*world, world->CreateObject("a"), world->CreateObject("b"), nullptr, world->CreateObject("shelf")};
    w.shelf->SetActive(false);
    auto* actor = w.a->AddComponent<Actor>();
    w.recorder = w.b->AddComponent<Recorder>("b");
    // Gets b's first run out of the way, so the expected lists need no "b:first".
    Frame();
    if (c.before) c.before(w);
    // Lets the preparation settle in a frame of its own, so its hooks are cleared from the journal
    // before the acting frame.
    Frame();
    journal.clear();
    // Armed last, so the change falls in the very next frame. Capturing w and c by reference is
    // fine because both outlive that frame.
    actor->action = [&w, &c] { c.act(w); };
    Frame();
    EXPECT_EQ(journal, c.actingFrame);
    journal.clear();
    Frame();
    EXPECT_EQ(journal, c.nextFrame);
}

// A component that becomes active during the updates waits for the next frame, while one that is
// disabled or destroyed loses its update at once. A new sibling order also waits: b still runs
// second in the acting frame and first in the next. In the copying case the enabled hook says "b"
// because the tag changes only after Instantiate returns, and "copy:first" precedes "a:update"
// because first runs come before the updates.
INSTANTIATE_TEST_SUITE_P(
    Frame, ChangeDuringUpdateTest,
    ::testing::Values(
        DuringUpdateCase{"ActivatingALaterObject", [](World& w) { w.b->SetActive(false); },
                         [](World& w) { w.b->SetActive(true); }, {"a:update", "b:enabled"},
                         {"a:update", "b:update"}},
        DuringUpdateCase{"DeactivatingALaterObject", nullptr, [](World& w) { w.b->SetActive(false); },
                         {"a:update", "b:disabled"}, {"a:update"}},
        DuringUpdateCase{"HidingAndShowingALaterObject", nullptr,
                         [](World& w) {
                             // Here b was active when the frame began and is active again when its
                             // turn comes, so it still updates. In ActivatingALaterObject b began
                             // the frame inactive, and the same SetActive(true) brings no update
                             // until the next one.
                             w.b->SetActive(false);
                             w.b->SetActive(true);
                         },
                         {"a:update", "b:disabled", "b:enabled", "b:update"}, {"a:update", "b:update"}},
        DuringUpdateCase{"EnablingALaterComponent", [](World& w) { w.recorder->SetEnabled(false); },
                         [](World& w) { w.recorder->SetEnabled(true); }, {"a:update", "b:enabled"},
                         {"a:update", "b:update"}},
        DuringUpdateCase{"DestroyingALaterObject", nullptr, [](World& w) { w.engine.Destroy(w.b); },
                         {"a:update", "b:disabled", "b:destroyed"}, {"a:update"}},
        DuringUpdateCase{"DestroyingALaterComponent", nullptr, [](World& w) { w.engine.Destroy(w.recorder); },
                         {"a:update", "b:disabled", "b:destroyed"}, {"a:update"}},
        DuringUpdateCase{"MovingALaterObjectFirst", nullptr, [](World& w) { w.b->SetAsFirstSibling(); },
                         {"a:update", "b:update"}, {"b:update", "a:update"}},
        DuringUpdateCase{"ReparentingALaterObjectUnderAnInactiveParent", nullptr,
                         [](World& w) { w.b->SetParent(w.shelf); }, {"a:update", "b:disabled"}, {"a:update"}},
        DuringUpdateCase{"CopyingALaterObject", nullptr,
                         [](World& w) { w.engine.Instantiate(w.recorder)->tag = "copy"; },
                         {"a:update", "b:enabled", "b:update"}, {"copy:first", "a:update", "b:update", "copy:update"}}),
    [](const ::testing::TestParamInfo<DuringUpdateCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Any sequence of changes between frames: the frame starts and updates
// exactly what a walk of the tree finds, in the walk's order.

class FrameFollowsTheTreeTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        updated.clear();
        firstRuns.clear();
    }

    // Collects the objects the random changes may act on. Roots are left out because they have no
    // parent, which the sibling steps and CheckCaches dereference; objects already marked for
    // destruction are left out too.
    std::vector<SceneObject*> Objects() {
        std::vector<SceneObject*> all;
        world->ForEachRoot([&all](SceneObject& root) {
            root.Walk([&all](SceneObject& o) {
                if (o.Parent() != nullptr && !o.IsDestroyed()) all.push_back(&o);
            });
        });
        return all;
    }

    // What a walk of the tree says the next frame starts and updates.
    void Expected(std::vector<const Component*>& starts, std::vector<const Component*>& updates) {
        // Must run before the frame, since the frame itself changes HasStarted. An active new
        // Recorder lands in both lists, an active new Starter in starts alone, and a disabled one
        // in neither.
        world->ForEachRoot([&](SceneObject& root) {
            root.Walk([&](SceneObject& o) {
                for (const auto& c : o.Components()) {
                    if (!c->IsActiveAndEnabled()) continue;
                    if (!c->HasStarted()) starts.push_back(c.get());
                    // Recorder is the one class with an OnUpdate that this fixture's random test
                    // adds, so the cast stands for "has something to update" without asking the
                    // engine's own HasUpdateHook.
                    if (dynamic_cast<const Recorder*>(c.get())) updates.push_back(c.get());
                }
            });
        });
    }

    // The cached activity and sibling positions agree with the tree.
    void CheckCaches(const std::string& step) {
        for (SceneObject* o : Objects()) {
            // Activity is worked out afresh by combining the own flags of o and its ancestors.
            // With an active object under an inactive parent the result is false, and the cached
            // value has to agree.
            bool active = true;
            for (const SceneObject* p = o; p; p = p->Parent()) active = active && p->ActiveSelf();
            ASSERT_EQ(o->ActiveInHierarchy(), active) << o->Path() << " after " << step;
            // Looks the object up by its own index in the parent, so an index left stale by a
            // move, insertion or removal finds a different sibling.
            ASSERT_EQ(o->Parent()->Child(static_cast<size_t>(o->SiblingIndex())), o) << o->Path() << " after " << step;
        }
    }
};

TEST_F(FrameFollowsTheTreeTest, AfterEveryKindOfChange) {
    // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
    std::mt19937 random(20261224u);
    // n must not be zero, as the modulo would divide by it; callers therefore check for empty
    // lists first. Plain modulo is used on mt19937, whose output the standard fixes, unlike that
    // of the library distributions.
    auto pick = [&random](size_t n) { return static_cast<size_t>(random() % n); };
    auto addComponent = [&](SceneObject* o) {
        switch (pick(3)) {
            case 0: o->AddComponent<Recorder>(); break;
            case 1: o->AddComponent<Starter>(); break;
            // A component that is disabled before its first frame must appear in neither list
            // until a later step enables it.
            default: o->AddComponent<Recorder>()->SetEnabled(false); break;
        }
    };
    world->CreateObject("seed");
    // Indexed by step for failure messages, so the order must match the cases of the switch, with
    // the last name for its default.
    const char* steps[] = {"create", "activity", "enable", "reparent", "sibling", "destroy",
                           "copy",   "persist",  "unparent", "destroy component"};
    for (int round = 0; round < 400; ++round) {
        // Three changes pile up before one frame, so the lists must also survive combinations,
        // such as an object created, moved and hidden before it ever started.
        for (int change = 0; change < 3; ++change) {
            // Gathered again for each change, because the one before may have added objects or
            // marked some as destroyed.
            std::vector<SceneObject*> all = Objects();
            if (all.empty()) all.push_back(world->CreateObject("again"));
            SceneObject* o = all[pick(all.size())];
            SceneObject* other = all[pick(all.size())];
            const size_t step = pick(10);
            switch (step) {
                case 0:
                    // The limit keeps the tree small over 400 rounds. One new object in four gets
                    // no parent, the others go under o.
                    if (all.size() < 60) addComponent(world->CreateObject("n", pick(4) == 0 ? nullptr : o));
                    break;
                case 1: o->SetActive(!o->ActiveSelf()); break;
                case 2:
                    if (!o->Components().empty()) {
                        Component* c = o->Components()[pick(o->Components().size())].get();
                        c->SetEnabled(!c->enabled);
                    }
                    break;
                case 3:
                    // Moving o below one of its own descendants would close a loop in the tree.
                    if (!other->IsDescendantOf(o)) o->SetParent(other);
                    break;
                // The count is at least one, since o is itself a child of that parent, so pick
                // gets a valid range and the index stays below the count.
                case 4: o->SetSiblingIndex(static_cast<int>(pick(o->Parent()->ChildCount()))); break;
                case 5:
                    // Acts one time in three, as each destruction may take a whole subtree with
                    // it.
                    if (pick(3) == 0) world->Destroy(o);
                    break;
                case 6:
                    // The limit is tested before copying, so a copied subtree can carry the total
                    // past 60.
                    if (all.size() < 60) world->Instantiate(o, pick(2) == 0 ? nullptr : other);
                    break;
                case 7:
                    if (pick(4) == 0) world->MakePersistent(o);
                    break;
                case 8: o->SetParent(nullptr); break;
                default:
                    if (!o->Components().empty()) world->Destroy(o->Components()[pick(o->Components().size())].get());
                    break;
            }
            CheckCaches(steps[step]);
            // An ASSERT inside CheckCaches returns from that helper alone, so the test has to stop
            // itself here.
            if (HasFatalFailure()) return;
        }
        std::vector<const Component*> starts, updates;
        Expected(starts, updates);
        firstRuns.clear();
        updated.clear();
        Frame();
        // Comparing whole vectors catches a missing, doubled or misplaced component alike.
        ASSERT_EQ(firstRuns, starts) << "first runs in round " << round;
        ASSERT_EQ(updated, updates) << "updates in round " << round;
    }
}

TEST_F(FrameFollowsTheTreeTest, ScenesUpdateInLoadOrderThenThePersistentRoot) {
    world->RegisterScene("first", [](Scene& s) { Engine::Current().CreateObject("x", &s.Root())->AddComponent<Recorder>("first"); });
    world->RegisterScene("second", [](Scene& s) { Engine::Current().CreateObject("y", &s.Root())->AddComponent<Recorder>("second"); });
    world->LoadSceneNow("first");
    SceneObject* kept = world->CreateObject("kept");
    kept->AddComponent<Recorder>("kept");
    world->MakePersistent(kept);
    // Queued after kept became persistent, yet "second" must update before it: the persistent root
    // comes last whatever the order of the calls.
    world->LoadSceneAdditive("second");
    Frame();  // the additive load happens at the end of this frame
    journal.clear();
    Frame();
    // By this frame "first" and "kept" have already started, so a single first run remains, and it
    // comes ahead of all three updates.
    EXPECT_EQ(journal, (std::vector<std::string>{"second:first", "first:update", "second:update", "kept:update"}));
}

TEST_F(FrameFollowsTheTreeTest, AComponentWhoseFlagIsClearedBeforeItsFirstFrameStartsOnceTheFlagIsSetAgain) {
    auto* r = world->CreateObject("o")->AddComponent<Recorder>("x");
    r->enabled = false;  // a direct write, without the hooks
    Frames(2);
    // No "x:disabled" appears because SetEnabled was bypassed. The frame has to read the flag
    // itself, and must keep the pending first run for later instead of dropping it.
    EXPECT_EQ(journal, (std::vector<std::string>{"x:enabled"}));
    r->enabled = true;
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"x:enabled", "x:first", "x:update"}));
}

// ---------------------------------------------------------------------------
// Whether a class updates: its own OnUpdate, an inherited one, or one added by
// a subclass that lacks ENGINE_COMPONENT.

class Ticker : public Component {
    ENGINE_COMPONENT(Ticker)
public:
    int ticks = 0;
    void OnUpdate() override { ++ticks; }
};
class InheritedTicker : public Ticker {
    ENGINE_COMPONENT(InheritedTicker)
};
class Quiet : public Component {
    ENGINE_COMPONENT(Quiet)
public:
    // Declared here though Quiet does not count, so that the table can read the counter of
    // LoudWithoutMacro through a Quiet pointer.
    int ticks = 0;
};
// Adds an OnUpdate below the class that carries the macro. The engine must still see that it
// updates, although Quiet alone does not.
class LoudWithoutMacro : public Quiet {
public:
    void OnUpdate() override { ++ticks; }
};

struct UpdateHookCase {
    const char* name;
    std::function<Component*(SceneObject*)> add;
    // Component has no counter, so each case casts to the class that declares ticks. For
    // InheritedTicker that is its base Ticker.
    std::function<int(Component*)> ticks;
    bool updates;
};
void PrintTo(const UpdateHookCase& c, std::ostream* os) { *os << c.name; }

class UpdateHookTest : public enginetest::EngineTest, public ::testing::WithParamInterface<UpdateHookCase> {};

TEST_P(UpdateHookTest, OnlyClassesWithAnOnUpdateAreUpdated) {
    const UpdateHookCase& c = GetParam();
    Component* component = c.add(world->CreateObject("o"));
    EXPECT_EQ(component->HasUpdateHook(), c.updates);
    Frames(3);
    // The first run and the first update share a frame, so three frames give three ticks, not two.
    EXPECT_EQ(c.ticks(component), c.updates ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Frame, UpdateHookTest,
    ::testing::Values(
        UpdateHookCase{"OwnOnUpdate", [](SceneObject* o) -> Component* { return o->AddComponent<Ticker>(); },
                       [](Component* c) { return static_cast<Ticker*>(c)->ticks; }, true},
        UpdateHookCase{"InheritedOnUpdate",
                       [](SceneObject* o) -> Component* { return o->AddComponent<InheritedTicker>(); },
                       [](Component* c) { return static_cast<Ticker*>(c)->ticks; }, true},
        UpdateHookCase{"NoOnUpdate", [](SceneObject* o) -> Component* { return o->AddComponent<Quiet>(); },
                       [](Component* c) { return static_cast<Quiet*>(c)->ticks; }, false},
        UpdateHookCase{"OnUpdateInASubclassWithoutTheMacro",
                       [](SceneObject* o) -> Component* { return o->AddComponent<LoudWithoutMacro>(); },
                       [](Component* c) { return static_cast<Quiet*>(c)->ticks; }, true}),
    [](const ::testing::TestParamInfo<UpdateHookCase>& info) { return std::string(info.param.name); });

}  // namespace
