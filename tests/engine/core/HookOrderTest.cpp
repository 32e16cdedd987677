/*
 * Steps small trees through frames and compares the journal of hook names with the exact order
 * expected, from creation to destruction. The components append to one list shared by the file,
 * which the fixture empties before each test. A test builds objects, advances frames and compares;
 * clearing the journal midway limits the next comparison to what happened since. The last test
 * makes its own engine and checks references instead of hooks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace engine;

namespace {
std::vector<std::string> journal;

// Writes every hook it receives into the journal, tagged with its name.
class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    std::string tag;
    void OnCreated() override { journal.push_back(tag + ":created"); }
    void OnEnabled() override { journal.push_back(tag + ":enabled"); }
    void OnFirstRun() override { journal.push_back(tag + ":first"); }
    void OnUpdate() override { journal.push_back(tag + ":update"); }
    void OnDisabled() override { journal.push_back(tag + ":disabled"); }
    void OnDestroyed() override { journal.push_back(tag + ":destroyed"); }
};

// Creates a new recorder on its first update, to show when such late comers run.
class Spawner : public Component {
    ENGINE_COMPONENT(Spawner)
public:
    bool spawned = false;
    void OnUpdate() override {
        if (spawned) return;
        // Set before anything is created, so later updates return early and a single late object
        // exists.
        spawned = true;
        auto* o = Engine::Current().CreateObject("late");
        o->AddComponent<Recorder>("late");
        // Written after AddComponent returns, so its place in the journal shows that the created
        // and enabled hooks ran inside that call.
        journal.push_back("spawned");
    }
};

class HookOrderTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
    Recorder* Add(SceneObject* o, const std::string& tag) {
        return o->AddComponent<Recorder>(tag);
    }
};
}  // namespace

TEST_F(HookOrderTest, RuntimeComponentRunsCreatedEnabledThenFirstRunBeforeUpdate) {
    auto* o = world->CreateObject("a");
    o->AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:created", "r:enabled"}));
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:created", "r:enabled", "r:first", "r:update", "r:update"}));
}

TEST_F(HookOrderTest, BatchedTreeGetsCreatedHooksAfterWiringInTreeOrder) {
    {
        // Holds back the hooks until it goes out of scope at the closing brace, which is why the
        // comparison stands outside the block.
        HookBatch batch;
        auto* parent = world->CreateObject("p");
        auto* child = world->CreateObject("c", parent);
        auto* pr = parent->AddComponent<Recorder>();
        auto* cr = child->AddComponent<Recorder>();
        EXPECT_TRUE(journal.empty()) << "no hook may run while the batch is open";
        pr->tag = "p";  // set after AddComponent: the hook must see it
        cr->tag = "c";
    }
    // Both created hooks come before either enabled hook, so a component being enabled can count
    // on the whole batch having been created.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:created", "c:created", "p:enabled", "c:enabled"}));
}

TEST_F(HookOrderTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    world->CreateObject("spawner")->AddComponent<Spawner>();
    Frame();
    // Neither "late:first" nor "late:update" is here: the new component is enabled at once but
    // waits a frame to start.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:created", "late:enabled", "spawned"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late:first", "late:update"}));
}

TEST_F(HookOrderTest, InactiveParentDisablesChildrenAndReactivationEnablesThem) {
    auto* parent = world->CreateObject("p");
    auto* child = world->CreateObject("c", parent);
    Add(child, "c");
    Frame();
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag stays set. Its activity in the hierarchy is lost through the parent
    // alone, so reactivating the parent is enough to bring it back.
    EXPECT_TRUE(child->ActiveSelf());
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disabled"})) << "no update while the parent is inactive";
    journal.clear();
    parent->SetActive(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c:enabled", "c:update"})) << "first run happens only once";
}

TEST_F(HookOrderTest, ComponentOnInactiveObjectIsCreatedButNeverStartedUntilActive) {
    auto* o = world->CreateObject("o");
    o->SetActive(false);
    Add(o, "x");
    Frames(3);
    // Created does not depend on activity, while enabled does. Three idle frames must not use up
    // the first run.
    EXPECT_EQ(journal, (std::vector<std::string>{"x:created"}));
    o->SetActive(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"x:created", "x:enabled", "x:first", "x:update"}));
}

TEST_F(HookOrderTest, DestroyIsDeferredToEndOfFrameAndNoHookRunsAfterIt) {
    auto* o = world->CreateObject("o");
    auto* r = Add(o, "x");
    Frame();
    // The references are tested after the frame, when the raw pointers r and o may no longer be
    // used.
    Ref<Recorder> handle(r);
    Ref<SceneObject> objectHandle(o);
    journal.clear();
    world->Destroy(o);
    EXPECT_TRUE(handle) << "destroy waits for the end of the frame";
    EXPECT_TRUE(o->IsDestroyed());
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"x:disabled", "x:destroyed"})) << "no update once destroy was asked";
    EXPECT_FALSE(handle);
    EXPECT_FALSE(objectHandle);
    journal.clear();
    Frames(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(HookOrderTest, DestroyingAComponentAloneKeepsItsObject) {
    auto* o = world->CreateObject("o");
    auto* r = Add(o, "x");
    Add(o, "y");
    Frame();
    journal.clear();
    world->Destroy(r);
    // The component is still in the object's list at this point, but lookups already pass over it.
    EXPECT_EQ(o->GetComponents<Recorder>().size(), 1u) << "a destroyed component is no longer found";
    Frame();
    // "y:update" comes first because x's hooks wait for the end of the frame, after the updates.
    EXPECT_EQ(journal, (std::vector<std::string>{"y:update", "x:disabled", "x:destroyed"}));
    EXPECT_EQ(o->Components().size(), 1u);
}

TEST_F(HookOrderTest, DisablingAComponentRunsDisabledAndStopsUpdates) {
    auto* r = Add(world->CreateObject("o"), "x");
    Frame();
    journal.clear();
    r->SetEnabled(false);
    // This frame leaves no entry between "x:disabled" and "x:enabled". After re-enabling, x
    // updates without a second first run.
    Frame();
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"x:disabled", "x:enabled", "x:update"}));
}

TEST(HandleTest, HandleOfADeadObjectStaysEmptyWhenTheSlotIsReused) {
    Engine world;
    auto* a = world.CreateObject("a");
    Ref<SceneObject> old(a);
    world.Destroy(a);
    // Destruction takes effect at the end of this step, which frees the slot for b.
    world.Step(0.016f);
    auto* b = world.CreateObject("b");  // likely reuses a's slot
    EXPECT_FALSE(old);
    // Even if b sits in the same slot, the old reference must not resolve to it.
    EXPECT_NE(old.Get(), b);
    EXPECT_EQ(Ref<SceneObject>(b).Get(), b);
}
