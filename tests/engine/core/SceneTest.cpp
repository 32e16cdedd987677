/*
 * Loads, swaps, stacks and unloads named scenes and checks what exists after each step. Three
 * scenes are registered as builder functions, and each places a Marker that writes its creation
 * and destruction into the shared events list, so the order of a swap can be read back.
 * LoadSceneNow takes effect at once, while the other loads and the unload need Frame before their
 * result shows. One scene also builds a Manager, which must outlive its scene and stay the only
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace engine;

namespace {
// Shared by every Marker in the file, so SetUp empties it to keep one test's events out of the
// next.
std::vector<std::string> events;

class Marker : public Component {
    ENGINE_COMPONENT(Marker)
public:
    std::string tag;
    void OnCreated() override { events.push_back(tag + ":created"); }
    void OnDestroyed() override { events.push_back(tag + ":destroyed"); }
};

// The game's convention for managers: one instance, kept across scenes.
class Manager : public Component {
    ENGINE_COMPONENT(Manager)
public:
    // Static, so it outlives the world of a test. SetUp sets it back to null, or the next test
    // would begin with a pointer to a destroyed manager.
    static inline Manager* instance = nullptr;
    void OnCreated() override { ClaimPersistentSingleton(instance, this); }
    // Passes this along with the slot because a surplus copy is destroyed as well, and that must
    // leave the pointer to the first manager in place.
    void OnDestroyed() override { ReleaseSingleton(instance, this); }
};

void BuildWithMarker(Scene&, const std::string& tag) {
    auto* o = Engine::Current().CreateObject(tag);
    // The tag is set after AddComponent returns, yet the tests expect it in the created event.
    // OnCreated therefore has to run later than this line during a scene load.
    o->AddComponent<Marker>()->tag = tag;
}

class SceneTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        Manager::instance = nullptr;
        world->RegisterScene("MainMenu", [](Scene& s) { BuildWithMarker(s, "menu"); });
        world->RegisterScene("BreakFastRes", [](Scene& s) {
            BuildWithMarker(s, "kitchen");
            Engine::Current().CreateObject("manager")->AddComponent<Manager>();
        });
        world->RegisterScene("Game Shop", [](Scene& s) { BuildWithMarker(s, "shop"); });
    }
};
}  // namespace

TEST_F(SceneTest, LoadSceneReplacesTheSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(world->LoadSceneNow("MainMenu"));
    // Drops the menu's own created event, so the list holds only what the swap causes.
    events.clear();
    ASSERT_TRUE(world->LoadScene("BreakFastRes"));
    EXPECT_TRUE(world->IsSceneLoaded("MainMenu")) << "nothing changes before the frame ends";
    Frame();
    EXPECT_FALSE(world->IsSceneLoaded("MainMenu"));
    EXPECT_TRUE(world->IsSceneLoaded("BreakFastRes"));
    // The old scene is torn down before the new one comes to life. The manager leaves no entry, as
    // only markers write here.
    EXPECT_EQ(events, (std::vector<std::string>{"menu:destroyed", "kitchen:created"}));
    EXPECT_NE(world->Find("kitchen"), nullptr);
    EXPECT_EQ(world->Find("menu"), nullptr);
}

TEST_F(SceneTest, UnknownSceneLogsOneLineAndChangesNothing) {
    world->LoadSceneNow("MainMenu");
    // Starts after the valid load, so it counts just the two failing calls, one line each. The
    // frame below would bring out any change that had been queued by mistake.
    Log::Capture log;
    EXPECT_FALSE(world->LoadScene("NoSuchScene"));
    EXPECT_EQ(world->LoadSceneAsync("NoSuchScene"), nullptr);
    Frame();
    EXPECT_EQ(log.Count(), 2u);
    EXPECT_TRUE(log.Contains("NoSuchScene"));
    EXPECT_TRUE(world->IsSceneLoaded("MainMenu"));
}

TEST_F(SceneTest, BackgroundLoadReportsProgressThenCompletes) {
    world->LoadSceneNow("MainMenu");
    auto load = world->LoadSceneAsync("BreakFastRes");
    ASSERT_NE(load, nullptr);
    bool completed = false;
    load->onCompleted = [&] { completed = true; };
    std::vector<float> seen;
    // The limit of 10 frames makes a load that never finishes fail the test instead of hanging it.
    for (int i = 0; i < 10 && !load->isDone; ++i) {
        Frame();
        seen.push_back(load->progress);
    }
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_GT(seen.size(), 2u) << "the load takes a few frames";
    // Equal neighbours pass, so progress may pause for a frame but must never go back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(world->IsSceneLoaded("BreakFastRes"));
    EXPECT_FALSE(world->IsSceneLoaded("MainMenu"));
}

TEST_F(SceneTest, BackgroundLoadWaitsForActivation) {
    world->LoadSceneNow("MainMenu");
    auto load = world->LoadSceneAsync("BreakFastRes");
    load->allowSceneActivation = false;
    Frames(10);
    // Ten frames are more than a free load needs in the test above, so progress stopping at 0.9
    // comes from the withheld permission and not from lack of time.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    load->allowSceneActivation = true;
    // One frame is enough, because only the activation is left to do.
    Frame();
    EXPECT_TRUE(load->isDone);
}

TEST_F(SceneTest, AdditiveSceneOpensOnTopAndUnloadsAlone) {
    world->LoadSceneNow("MainMenu");
    world->LoadSceneAdditive("Game Shop");
    Frame();
    EXPECT_TRUE(world->IsSceneLoaded("MainMenu"));
    EXPECT_TRUE(world->IsSceneLoaded("Game Shop"));
    // The list is kept in loading order, with the newest scene at the back.
    EXPECT_EQ(world->LoadedScenes().back()->Name(), "Game Shop") << "drawn on top";
    world->UnloadScene("Game Shop");
    Frame();
    EXPECT_FALSE(world->IsSceneLoaded("Game Shop"));
    EXPECT_TRUE(world->IsSceneLoaded("MainMenu"));
}

TEST_F(SceneTest, PersistentSingletonSurvivesAndASecondCopyDestroysItself) {
    world->LoadSceneNow("BreakFastRes");
    Manager* first = Manager::instance;
    // Stops the test here if no manager was built, since the next line follows the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Owner()->IsPersistent());
    world->LoadScene("BreakFastRes");  // builds a second manager
    Frame();
    // The first frame swaps the scenes and builds the second manager. The next one leaves time for
    // that copy to be removed.
    Frame();
    EXPECT_EQ(Manager::instance, first);
    size_t managers = 0;
    // Counts under the persistent root, where a second manager would show up if it had also
    // claimed a place there.
    world->PersistentRoot().Walk([&](SceneObject& o) {
        if (o.GetComponent<Manager>()) ++managers;
    });
    EXPECT_EQ(managers, 1u);
    EXPECT_EQ(world->Find("manager"), first->Owner());
}

TEST_F(SceneTest, FindWalksPathsInEveryLoadedScene) {
    world->LoadSceneNow("MainMenu");
    auto* canvas = world->CreateObject("Canvas");
    auto* hud = world->CreateObject("HUD", canvas);
    auto* timer = world->CreateObject("Timer", hud);
    EXPECT_EQ(world->Find("Canvas/HUD/Timer"), timer);
    EXPECT_EQ(timer->Path(), "Canvas/HUD/Timer");
    // The first part of the path exists, but a partial match must not be returned.
    EXPECT_EQ(world->Find("Canvas/Nope"), nullptr);
    EXPECT_EQ(world->Find(""), nullptr);
}
