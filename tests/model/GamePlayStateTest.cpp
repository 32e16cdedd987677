/*
 * Gives the static fields of GamePlayState values other than their defaults, calls ResetForTests
 * once and checks that each field set is back at its start value. The state is static, so whatever
 * one test leaves behind would be seen by the next one in the same process. A field newly covered
 * here needs both an assignment before the reset and an expectation after it.
 */
#include <gtest/gtest.h>

#include "model/GamePlayState.h"
#include "model/SubLevels.h"

namespace {

TEST(GamePlayStateTest, ResetRestoresEveryStartValue) {
    // Only its address matters here. Static storage keeps that address valid after the test body
    // ends, so CurrentLevel could not dangle even if the reset failed to clear it.
    static const SubLevels someLevel;
    GamePlayState::CurrentLevel = &someLevel;
    // From here on, each value must differ from the one expected after the reset, or its check
    // would pass even if the reset skipped that field.
    GamePlayState::aciveLevelNumber = 7;
    GamePlayState::currentSubLevelNo = 2;
    GamePlayState::liveRestaurantName = 3;
    GamePlayState::liveMapName = "Italy_Map";
    GamePlayState::isEventMapPlayed = true;
    GamePlayState::CurrentActiveEventName = "Elsewhere";
    GamePlayState::levlEventPass = true;
    GamePlayState::animateKeyLevelNo = 7;
    GamePlayState::isAnimateKeyInLevelPanel = true;
    GamePlayState::gamePaused = true;
    GamePlayState::isLvlEnd = true;
    GamePlayState::fireProofSideTargetActive = true;
    GamePlayState::ChanceoErnMoreCoinsBosterSideTargetActive = true;
    GamePlayState::dontTreshItemIfSideIsActive = true;
    GamePlayState::currentActiveReward = RewardType::TrailItemUpgrade;
    GamePlayState::rewardSet = true;
    GamePlayState::doubleRewardClaim = true;
    GamePlayState::isLoadingSceneOpenFromGamePlay = true;
    GamePlayState::sceneToLoad = "BreakFastRes";
    GamePlayState::restGuidnessCompleted = true;
    GamePlayState::cupCakeCustomerBarPos_x = 1.5f;
    GamePlayState::cupCakeCustomerBarPos_y = -2.0f;
    GamePlayState::cupCakeCustomerBarPos_z = 3.0f;

    GamePlayState::ResetForTests();

    // EXPECT rather than ASSERT, so a single run lists every field that was not restored.
    EXPECT_EQ(GamePlayState::CurrentLevel, nullptr);
    EXPECT_EQ(GamePlayState::aciveLevelNumber, 0);
    EXPECT_EQ(GamePlayState::currentSubLevelNo, 0);
    EXPECT_EQ(GamePlayState::liveRestaurantName, 0);
    // Some start values are not empty: this name, the event name and the scene to load return to
    // fixed strings, so merely clearing them would fail.
    EXPECT_EQ(GamePlayState::liveMapName, "Hometown_Map");
    EXPECT_FALSE(GamePlayState::isEventMapPlayed);
    EXPECT_EQ(GamePlayState::CurrentActiveEventName, "EventMap");
    EXPECT_FALSE(GamePlayState::levlEventPass);
    EXPECT_EQ(GamePlayState::animateKeyLevelNo, 0);
    EXPECT_FALSE(GamePlayState::isAnimateKeyInLevelPanel);
    EXPECT_FALSE(GamePlayState::gamePaused);
    EXPECT_FALSE(GamePlayState::isLvlEnd);
    EXPECT_FALSE(GamePlayState::fireProofSideTargetActive);
    EXPECT_FALSE(GamePlayState::ChanceoErnMoreCoinsBosterSideTargetActive);
    EXPECT_FALSE(GamePlayState::dontTreshItemIfSideIsActive);
    EXPECT_EQ(GamePlayState::currentActiveReward, RewardType::GiveFreeEnergy);
    EXPECT_FALSE(GamePlayState::rewardSet);
    EXPECT_FALSE(GamePlayState::doubleRewardClaim);
    EXPECT_FALSE(GamePlayState::isLoadingSceneOpenFromGamePlay);
    EXPECT_EQ(GamePlayState::sceneToLoad, "MainMenu");
    EXPECT_FALSE(GamePlayState::restGuidnessCompleted);
    EXPECT_EQ(GamePlayState::cupCakeCustomerBarPos_x, 0.0f);
    EXPECT_EQ(GamePlayState::cupCakeCustomerBarPos_y, 0.0f);
    EXPECT_EQ(GamePlayState::cupCakeCustomerBarPos_z, 0.0f);
}

}  // namespace
