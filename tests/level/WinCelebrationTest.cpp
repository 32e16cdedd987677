// The win popup's show, in real time while play is stopped: the coins count
// up, confetti falls and clears, coins fly to the purse, whose total becomes
// what continue will pay, and the stars earned by the margin light up.
#include <ostream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "level/OutcomeFixture.h"
#include "level/WinCelebration.h"

namespace outcometest {
namespace {

using W = WinCelebration;

TEST_F(OutcomeTest, TheWinsCoinsCountUpAndFlyToThePurseWhichEndsAtWhatContinuePays) {
    SetCoins(130);
    Win(120);  // opened one second ago
    WinCelebration* show = controller->winCelebration.Get();
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->Playing());
    ASSERT_TRUE(Shown("Purse"));
    EXPECT_EQ(world->TimeScale(), 0.0f);
    // Counting: never down, never past the level's coins.
    int last = -1;
    bool between = false;
    while (show->Elapsed() < W::kCountFrom + W::kCountSeconds + 0.05f) {
        const int shown = std::stoi(TextOf("WinPopUp/Coins/Text"));
        EXPECT_GE(shown, last);
        EXPECT_LE(shown, 120);
        between = between || (shown > 0 && shown < 120);
        last = shown;
        Frame();
    }
    EXPECT_TRUE(between) << "it counted rather than jumped";
    EXPECT_EQ(TextOf("WinPopUp/Coins/Text"), "120");
    EXPECT_EQ(TextOf("Purse/Text"), "130");  // nothing landed yet

    // The coins fly over every popup, towards the purse.
    Seconds(W::kFlightFrom + 2 * W::kCoinStagger - show->Elapsed());
    ASSERT_NE(world->Find("Canvas/CoinFlight/FlyingCoin"), nullptr);
    Seconds(W::kFlightSeconds + W::kFlyingCoins * W::kCoinStagger);
    EXPECT_EQ(world->Find("Canvas/CoinFlight/FlyingCoin"), nullptr);
    EXPECT_EQ(TextOf("Purse/Text"), "250");
    // The purse promised what continue pays.
    Tap("WinPopUp/Button");
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 250);
}

TEST_F(OutcomeTest, TheWinsConfettiFallsAndIsGoneWhilePlayStaysStopped) {
    Win(120);
    WinCelebration* show = controller->winCelebration.Get();
    ASSERT_NE(show, nullptr);
    Seconds(0.3f);
    ASSERT_EQ(show->ConfettiLeft(), W::kConfettiPieces);
    engine::SceneObject* layer = Object("WinPopUp/Confetti");
    ASSERT_NE(layer, nullptr);
    auto meanHeight = [layer] {
        float sum = 0.0f;
        for (size_t i = 0; i < layer->ChildCount(); ++i) sum += layer->Child(i)->localPosition.y;
        return layer->ChildCount() ? sum / static_cast<float>(layer->ChildCount()) : 0.0f;
    };
    Seconds(0.8f);  // thrown up, now coming down
    const float high = meanHeight();
    Seconds(0.8f);
    EXPECT_LT(meanHeight(), high - 50.0f) << "the confetti falls";
    Seconds(W::kConfettiSeconds);
    EXPECT_EQ(show->ConfettiLeft(), 0);
    EXPECT_EQ(world->TimeScale(), 0.0f);
    EXPECT_TRUE(Shown("WinPopUp"));
}

struct StarsCase {
    const char* name;
    int achieved, target, stars;
};
void PrintTo(const StarsCase& c, std::ostream* os) { *os << c.name; }

class WinStarsTest : public OutcomeTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(WinStarsTest, StarsSayByHowMuchTheTargetWasBeaten) {
    const StarsCase& c = GetParam();
    EXPECT_EQ(GamingInterfaceController::WinStars(c.achieved, c.target), c.stars);
}

INSTANTIATE_TEST_SUITE_P(Outcome, WinStarsTest,
                         ::testing::Values(StarsCase{"JustTheTarget", 40, 40, 1}, StarsCase{"BelowAQuarterOver", 49, 40, 1},
                                           StarsCase{"AQuarterOver", 50, 40, 2}, StarsCase{"BelowHalfOver", 59, 40, 2},
                                           StarsCase{"HalfOver", 60, 40, 3}, StarsCase{"FarOver", 400, 40, 3},
                                           StarsCase{"Short", 39, 40, 0}),
                         [](const ::testing::TestParamInfo<StarsCase>& info) { return std::string(info.param.name); });

TEST_F(OutcomeTest, TheStarsEarnedLightUpOneByOneAndTheOthersStayEmpty) {
    // A target of 10: 13 coins is a quarter over, two stars.
    Win(13);
    Seconds(W::kStarsFrom + 3 * W::kStarStep + 0.5f);
    EXPECT_EQ(SpriteOf("WinPopUp/Ribbon/Stars/Star1"), "popup/star_lit");
    EXPECT_EQ(SpriteOf("WinPopUp/Ribbon/Stars/Star2"), "popup/star_lit");
    EXPECT_EQ(SpriteOf("WinPopUp/Ribbon/Stars/Star3"), "popup/star_empty");
}

}  // namespace
}  // namespace outcometest
