// Toasts: each lasts 0.8 s on its own timer, in real time, with the scene's
// template or the game's pill.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "feedback/ToastManager.h"
#include "world/GameTestWorld.h"

namespace {

// The panel is the parent the toasts are shown on; a toast is looked up there by the name "Toast",
// and not finding it means it has been removed.
class ToastManagerTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        world = std::make_unique<engine::Engine>();
        panel = world->CreateObject("Panel");
        panel->size = {800.0f, 600.0f};
    }
    void TearDown() override { world.reset(); }
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) world->Step(0.01f);
    }
    std::unique_ptr<engine::Engine> world;
    engine::SceneObject* panel = nullptr;
};

// A timeScale of 0 is stopped play: a timer fed with scaled time would not end, so that case shows
// that real time is used.
struct DurationCase {
    const char* name;
    bool withManager;
    float timeScale;
};
void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }

class ToastDurationTest : public ToastManagerTest, public ::testing::WithParamInterface<DurationCase> {};

// Show has to work with and without a ToastManager in the scene. The checks fall at 0.4, 0.77 and
// 0.83 s, which holds the 0.8 s end between two narrow bounds.
TEST_P(ToastDurationTest, AToastLastsPointEightSeconds) {
    if (GetParam().withManager) world->CreateObject("Toasts")->AddComponent<ToastManager>();
    world->SetTimeScale(GetParam().timeScale);
    engine::SceneObject* toast = ToastManager::Show(*panel, "Locked");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->Parent(), panel);
    EXPECT_EQ(toast->Find("Text")->GetComponent<engine::Text>()->text, "Locked");
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(toast->localScale.x, 1.0f) << "fully shown in the middle";
    Seconds(0.37f);
    EXPECT_NE(panel->Find("Toast"), nullptr) << "still there at 0.77 s";
    Seconds(0.06f);
    EXPECT_EQ(panel->Find("Toast"), nullptr) << "gone after 0.8 s";
}

INSTANTIATE_TEST_SUITE_P(Toasts, ToastDurationTest,
                         ::testing::Values(DurationCase{"DefaultLook", false, 1.0f},
                                           DurationCase{"ThroughTheScenesManager", true, 1.0f},
                                           DurationCase{"WhilePlayIsStopped", false, 0.0f}),
                         [](const ::testing::TestParamInfo<DurationCase>& info) { return std::string(info.param.name); });

// The first starts at 0 and the second at 0.5 s. At 0.85 s the first is past its 0.8 s and the
// second is 0.35 s old; at 1.35 s the second is past its own.
TEST_F(ToastManagerTest, SeveralToastsShowAtOnceEachOnItsOwnTimer) {
    ToastManager::Show(*panel, "first");
    Seconds(0.5f);
    ToastManager::Show(*panel, "second");
    EXPECT_EQ(panel->ChildCount(), 2u);
    Seconds(0.35f);
    ASSERT_EQ(panel->ChildCount(), 1u) << "the first has gone";
    EXPECT_EQ(panel->Child(0)->Find("Text")->GetComponent<engine::Text>()->text, "second");
    Seconds(0.5f);
    EXPECT_EQ(panel->ChildCount(), 0u);
}

// The template is an inactive object with a child called Text; the toast is an active copy under
// the panel, named Toast. With 2 s set, it must be there at 1.9 s and gone by 2.05 s, well beyond
// the usual 0.8 s.
TEST_F(ToastManagerTest, TheScenesTemplateAndDurationAreUsed) {
    auto* manager = world->CreateObject("Toasts")->AddComponent<ToastManager>();
    engine::SceneObject* look = world->CreateObject("ToastLook");
    world->CreateObject("Text", look)->AddComponent<engine::Text>();
    look->SetActive(false);
    manager->toastTemplate = engine::Ref<engine::SceneObject>(look);
    manager->toastDuration = 2.0f;
    engine::SceneObject* toast = manager->ShowToast("Hello", panel);
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->ActiveSelf());
    EXPECT_EQ(toast->name, "Toast");
    EXPECT_EQ(toast->Find("Text")->GetComponent<engine::Text>()->text, "Hello");
    EXPECT_FALSE(look->ActiveSelf()) << "the template stays as it was";
    Seconds(1.9f);
    EXPECT_NE(panel->Find("Toast"), nullptr);
    Seconds(0.15f);
    EXPECT_EQ(panel->Find("Toast"), nullptr);
}

// Instance stays with the manager that came first, and the newcomer's whole object is removed, not
// just its component; the check comes after one step.
TEST_F(ToastManagerTest, ASecondManagerInTheSceneGivesWay) {
    auto* first = world->CreateObject("Toasts")->AddComponent<ToastManager>();
    world->CreateObject("MoreToasts")->AddComponent<ToastManager>();
    world->Step(0.01f);
    EXPECT_EQ(ToastManager::Instance, first);
    EXPECT_EQ(world->Find("MoreToasts"), nullptr);
}

}  // namespace
