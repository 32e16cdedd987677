// The press of a table's building: the blocker is up while the building
// bounces, then level selection is asked for the table and the blocker drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "motion/ButtonClick.h"
#include "motion/MotionTestWorld.h"

namespace {

// Drives one building's press from click to request, in frames of 0.01 s. SetUp wires the building
// to a blocker that starts hidden and to a callback that logs the table asked for. The callback
// also notes whether the blocker was up at that moment, which its state after the press could no
// longer show.
class ButtonClickTest : public testsupport::MotionTestWorld {
protected:
    void SetUp() override {
        MotionTestWorld::SetUp();
        blocker = Make("StopClicker");
        blocker->SetActive(false);
        building = Make("Table3");
        click = building->AddComponent<ButtonClick>();
        click->inputBlocker = engine::Ref<engine::SceneObject>(blocker);
        click->displayLevelInfoFromMapButtonUI = [this](int table) {
            asked.push_back(table);
            blockerWhenAsked = blocker->ActiveSelf();
        };
        click->OpenTableNumber(2);
    }
    engine::SceneObject* blocker = nullptr;
    engine::SceneObject* building = nullptr;
    ButtonClick* click = nullptr;
    std::vector<int> asked;
    bool blockerWhenAsked = false;
};

TEST_F(ButtonClickTest, BlockerUpDuringTheBounceThenTheTableIsAskedForAndTheBlockerDrops) {
    click->ClickOn(building);
    EXPECT_TRUE(blocker->ActiveSelf());
    float largest = 0.0f;
    // Fourteen frames reach 0.14 s with the bounce still running; the 0.13 s stepped after the
    // loop bring it to 0.27 s, by when the request has gone out.
    for (int i = 0; i < 14; ++i) {
        world->Step(0.01f);
        largest = std::max(largest, building->localScale.x);
        EXPECT_TRUE(blocker->ActiveSelf());
    }
    EXPECT_GT(largest, 1.08f);
    EXPECT_LE(largest, ButtonClick::kPressedScale + 1e-4f);
    EXPECT_TRUE(asked.empty());
    Seconds(0.13f);
    ASSERT_EQ(asked, std::vector<int>{2});
    EXPECT_TRUE(blockerWhenAsked);  // it drops only after the list was asked for
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_NEAR(building->localScale.x, 1.0f, 1e-4f);
}

TEST_F(ButtonClickTest, ASecondPressDuringTheBounceAsksOnlyOnce) {
    click->ClickOn(building);
    Seconds(0.05f);
    // This press falls inside the bounce and is dropped, while the later one is accepted, so the
    // list goes from {2} to {2, 2}.
    click->ClickOn(building);
    Seconds(0.5f);
    EXPECT_EQ(asked, std::vector<int>{2});
    click->ClickOn(building);
    Seconds(0.5f);
    EXPECT_EQ(asked, (std::vector<int>{2, 2}));
}

TEST_F(ButtonClickTest, AMapHiddenMidPressNeverStaysBlocked) {
    click->ClickOn(building);
    Seconds(0.05f);
    // Hiding ends the press at once: the blocker and scale are checked before another frame runs.
    building->SetActive(false);
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_FLOAT_EQ(building->localScale.x, 1.0f);
    Seconds(0.5f);
    EXPECT_TRUE(asked.empty());
}

}  // namespace
