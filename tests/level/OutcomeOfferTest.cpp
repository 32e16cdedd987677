// The offers that keep a level alive: more time, more customers and the
// second chance, paid with an owned booster, gems or a rewarded ad; the gem
// offer when gems are short.
#include <string>

#include "level/MoreTimeAndMoreUserInterfaceController.h"
#include "level/OutcomeFixture.h"

namespace outcometest {
namespace {

using leveltest::CustomerLevel;
using leveltest::TimedLevel;

// The "not enough" red of a price the player cannot pay.
const engine::Color kNotEnough = engine::Color::FromHex("#E84855");

// Reads the stored progress of an achievement; one that was never advanced counts as 0.
int Achievement(InsideGameRewardOnCompletingGoals kind) {
    return GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::AchievementKey(kind), 0);
}

TEST_F(OutcomeTest, TimeUpOfferForGemsGivesThirtySecondsOrOpensTheGemOffer) {
    struct Case {
        int gems;
        bool granted;
    };
    // Both sides of the price of 50: exactly enough, and one gem short.
    for (const Case& c : {Case{50, true}, Case{49, false}}) {
        SCOPED_TRACE(c.gems);
        TearDown();
        SetUp();
        SetGems(c.gems);
        ReachTimeUp();
        EXPECT_EQ(TextOf("OfferPopUp/Title"), "Time is up!");
        EXPECT_EQ(TextOf("OfferPopUp/PaidOption/Price/Text"), "50");
        EXPECT_TRUE(Shown("OfferPopUp/PaidOption/Price/Icon"));
        // A price out of reach says so: red, and no tick that promises it.
        const engine::Color price = Object("OfferPopUp/PaidOption/Price/Text")->GetComponent<engine::Text>()->color;
        // Checked in both directions, so a red price on an affordable offer fails as well as a
        // plain one on an offer out of reach.
        EXPECT_EQ(price == kNotEnough, !c.granted);
        EXPECT_EQ(Shown("OfferPopUp/PaidOption/Tick"), c.granted);
        Tap("OfferPopUp/OkButton");
        Seconds(1.0f);
        if (c.granted) {
            EXPECT_EQ(GBM::HardCurrencyGems(), 0);
            EXPECT_FALSE(Shown("OfferPopUp"));
            EXPECT_FALSE(Shown("GemOffer"));
            EXPECT_EQ(world->TimeScale(), 1.0f);
            EXPECT_EQ(Achievement(InsideGameRewardOnCompletingGoals::UseExtraTimeBoost), 1);
            EXPECT_EQ(controller->stageCounterIndication, 30);
            // Time runs again, and two whole seconds go off the granted 30, which leaves 28. The
            // extra 0.05 s keeps the reading clear of the moment the counter changes.
            Seconds(2.05f);
            EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), "28");
        } else {
            // Being one gem short costs nothing: no charge, no extra time, no achievement
            // progress, and the game stays stopped behind the gem offer.
            EXPECT_EQ(GBM::HardCurrencyGems(), 49);
            EXPECT_TRUE(Shown("GemOffer/Panel"));
            EXPECT_TRUE(Shown("GemTotal"));
            EXPECT_EQ(TextOf("GemTotal/Text"), "49");
            EXPECT_TRUE(Shown("OfferPopUp"));  // still open behind the gem offer
            EXPECT_EQ(controller->stageCounterIndication, 0);
            EXPECT_EQ(Achievement(InsideGameRewardOnCompletingGoals::UseExtraTimeBoost), 0);
            EXPECT_EQ(world->TimeScale(), 0.0f);
        }
    }
}

TEST_F(OutcomeTest, AnOwnedExtraTimeBoosterPaysInsteadOfGems) {
    GBC::AmoutOfNorTime(1);
    SetGems(80);
    ReachTimeUp();
    // With a booster in stock the price becomes the number owned, without the gem icon.
    EXPECT_EQ(TextOf("OfferPopUp/PaidOption/Price/Text"), "x1");
    EXPECT_FALSE(Shown("OfferPopUp/PaidOption/Price/Icon"));
    EXPECT_NE(Object("OfferPopUp/PaidOption/Price/Text")->GetComponent<engine::Text>()->color, kNotEnough);
    EXPECT_TRUE(Shown("OfferPopUp/PaidOption/Tick"));
    Tap("OfferPopUp/OkButton");
    EXPECT_EQ(GBC::AmoutOfNorTime(), 0);
    // The 80 gems would have covered the price of 50, so the untouched balance shows that the
    // booster goes first.
    EXPECT_EQ(GBM::HardCurrencyGems(), 80);
    EXPECT_EQ(controller->stageCounterIndication, 30);
}

TEST_F(OutcomeTest, EachOfferChargesThePriceItShows) {
    struct Case {
        const char* name;
        int sideTarget;  // for the second chance
        bool customers;
        std::string title;
        int price;
    };
    // Two prices are in play, 35 and 50, so a title paired with the wrong price, or a charge that
    // differs from the label, shows up.
    const Case cases[] = {
        {"more customers", 0, true, "Out of customers!", 35},
        {"more time", 0, false, "Time is up!", 50},
        {"second chance", 2, false, "A customer left angry!", 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SetGems(100);
        // Three ways to an offer: the customers run out, a side target is breached, or the clock
        // of a 5 s level is left to run past its end.
        if (c.customers) {
            StartPlaying(CustomerLevel(4, 3));
            GameEventController::InvokeOutOfCustomer();
        } else if (c.sideTarget) {
            StartPlaying(TimedLevel(60.0f, 10, c.sideTarget));
            GameEventController::InvokeAngryCustomer();
        } else {
            StartPlaying(TimedLevel(5.0f, 10));
            Seconds(5.5f);
        }
        Seconds(0.6f);
        ASSERT_TRUE(Shown("OfferPopUp"));
        EXPECT_EQ(TextOf("OfferPopUp/Title"), c.title);
        const std::string shown = TextOf("OfferPopUp/PaidOption/Price/Text");
        EXPECT_EQ(shown, std::to_string(c.price));
        Tap("OfferPopUp/OkButton");
        // The amount actually paid must equal the label: for a price of 35 the balance goes from
        // 100 to 65.
        EXPECT_EQ(100 - GBM::HardCurrencyGems(), c.price);
    }
}

TEST_F(OutcomeTest, OutOfCustomersOfferBringsThreeMoreCustomers) {
    SetGems(35);
    StartPlaying(CustomerLevel(4, 3));
    // Serves the counter down from 4 to 0 first, so the 3 read after the grant comes from the
    // offer alone. A grant that merely reset the counter to the level's own number would show 4.
    for (int i = 0; i < 4; ++i) controller->MinimizeCustomerCount();
    GameEventController::InvokeOutOfCustomer();
    Seconds(0.6f);
    Tap("OfferPopUp/OkButton");
    EXPECT_EQ(TextOf("HUD/LimitCounter/Text"), "3");
    EXPECT_EQ(Achievement(InsideGameRewardOnCompletingGoals::UseMoreCustomerBoost), 1);
    Seconds(0.6f);
    EXPECT_EQ(world->TimeScale(), 1.0f);
    EXPECT_TRUE(Shown("HUD/PauseButton"));
    // When the extra customers are gone too, the level ends without a second offer.
    GameEventController::InvokeOutOfCustomer();
    EXPECT_TRUE(Shown("LosePopUp"));
}

// Each case pairs a side target code with the flag that arms its watch and the event that reports
// its breach. The flags are static, so plain pointers to them can sit in the table.
TEST_F(OutcomeTest, SecondChanceRearmsTheSideTargetAndASecondBreachLoses) {
    struct Case {
        int code;
        bool* watch;
        void (*breach)();
    };
    const Case cases[] = {
        {1, &GameConstentController::fireProofSideTargetActive, &GameEventController::InvokeItemBurn},
        {2, &GameConstentController::ChanceoErnMoreCoinsBosterSideTargetActive, &GameEventController::InvokeAngryCustomer},
        {3, &GameConstentController::dontTreshItemIfSideIsActive, &GameEventController::Invoketrashitem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TearDown();
        SetUp();
        // Exactly the price of one second chance.
        SetGems(35);
        StartPlaying(TimedLevel(60.0f, 10, c.code));
        *c.watch = false;  // the station that saw the breach disarms it before telling
        c.breach();
        Seconds(0.6f);
        ASSERT_TRUE(Shown("OfferPopUp"));
        Tap("OfferPopUp/OkButton");
        EXPECT_TRUE(controller->secondChanceUsed);
        // The grant must set the flag again, or the station would no longer notice a second
        // breach.
        EXPECT_TRUE(*c.watch);
        EXPECT_EQ(GBM::HardCurrencyGems(), 0);
        Seconds(0.6f);
        EXPECT_EQ(world->TimeScale(), 1.0f);
        // Raised after play has resumed. With the second chance used up, the lose popup comes at
        // once and no offer is made.
        c.breach();
        EXPECT_TRUE(Shown("LosePopUp"));
    }
}

TEST_F(OutcomeTest, OkPressedAgainWhileTheOfferClosesGrantsAndChargesOnce) {
    // Enough for three charges of 50, so a repeated one would really go through and show: one
    // leaves 150, three would leave 50.
    SetGems(200);
    ReachTimeUp();
    Tap("OfferPopUp/OkButton");
    Tap("OfferPopUp/OkButton");
    // Time for the offer to be partly closed: the button must stay dead during the closing as well
    // as right after the first tap.
    Seconds(0.2f);
    Tap("OfferPopUp/OkButton");
    EXPECT_EQ(GBM::HardCurrencyGems(), 150);
    EXPECT_EQ(Achievement(InsideGameRewardOnCompletingGoals::UseExtraTimeBoost), 1);
}

TEST_F(OutcomeTest, AnOfferTakenCannotBeDeclinedAndADeclinedOneCannotBeTaken) {
    struct Case {
        const char* first;
        const char* second;
        bool lost;
    };
    const Case cases[] = {
        {"OfferPopUp/OkButton", "OfferPopUp/Button", false},
        {"OfferPopUp/Button", "OfferPopUp/OkButton", true},
    };
    // The first answer settles it. Taken: 50 gems become 0, the 5 lives stay and the game runs.
    // Declined: the gems stay, one life goes and the game remains stopped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        TearDown();
        SetUp();
        SetGems(50);
        GBM::Lives(5);
        ReachTimeUp();
        Tap(c.first);
        Seconds(0.2f);  // the offer is still on its way out
        Tap(c.second);
        Seconds(1.2f);
        EXPECT_EQ(Shown("LosePopUp"), c.lost);
        EXPECT_EQ(GBM::Lives(), c.lost ? 4 : 5);
        EXPECT_EQ(GBM::HardCurrencyGems(), c.lost ? 50 : 0);
        EXPECT_EQ(world->TimeScale(), c.lost ? 0.0f : 1.0f);
    }
}

TEST_F(OutcomeTest, TheFreeOptionIsOfferedOnlyOnlineWithAReadyAd) {
    struct Case {
        const char* name;
        bool ready, online;
        bool offered;
    };
    const Case cases[] = {
        {"online with an ad", true, true, true},
        {"offline", true, false, false},
        {"no ad", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.ready) RewardedAdsReady();
        // Must come after RewardedAdsReady, which itself sets the device online; in the other
        // order the offline case would run online.
        engine::Reachability::Set(c.online ? engine::Reachability::ViaLocalArea : engine::Reachability::NotReachable);
        SetGems(50);  // the paid option within reach, so its tick shows when chosen
        ReachTimeUp();
        auto* offer = MoreTimeAndMoreUserInterfaceController::instance;
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(Shown("OfferPopUp/FreeOption"), c.offered);
        // Pre-selected: the free option when it is offered.
        EXPECT_EQ(offer->slectdBooster, c.offered ? 4 : 1);
        EXPECT_EQ(Shown("OfferPopUp/FreeOption/Tick"), c.offered);
        EXPECT_EQ(Shown("OfferPopUp/PaidOption/Tick"), !c.offered);
        EXPECT_EQ(TextOf("OfferPopUp/Name"), c.offered ? "Fifteen more seconds for an ad" : "Thirty more seconds");
        // Alone, the paid option stands in the middle.
        const float x = Object("OfferPopUp/PaidOption")->WorldPosition().x;
        const float middle = Object("OfferPopUp/Center")->WorldPosition().x;
        // The reverse matters too: with the free option present, the paid one must have moved off
        // the middle.
        EXPECT_EQ(std::abs(x - middle) < 0.01f, !c.offered);
    }
}

TEST_F(OutcomeTest, TheFreeOptionGrantsWhenItsAdPays) {
    RewardedAdsReady();
    // Without gems the paid option is out of reach, so the time can only come from the ad.
    SetGems(0);
    ReachTimeUp();
    // No option is tapped first: the free one is already selected when the offer opens.
    Tap("OfferPopUp/OkButton");
    EXPECT_EQ(adsShown, 1);
    EXPECT_EQ(GCC::currentActiveReward, RewardType::More15Sec);
    EXPECT_TRUE(Shown("OfferPopUp"));  // nothing before the ad pays
    WatchTheAd();
    // The ad is worth 15 s, half of what the paid option gives, and it does not advance the
    // achievement, which the paid option does.
    EXPECT_EQ(controller->stageCounterIndication, 15);
    EXPECT_EQ(Achievement(InsideGameRewardOnCompletingGoals::UseExtraTimeBoost), 0);
    Seconds(0.6f);
    EXPECT_FALSE(Shown("OfferPopUp"));
    EXPECT_EQ(world->TimeScale(), 1.0f);
}

TEST_F(OutcomeTest, SwitchingBackToThePaidOptionPaysWithGems) {
    RewardedAdsReady();
    SetGems(60);
    ReachTimeUp();
    // The free option was pre-selected, so this tap has to move the choice before OK; then 60 - 50
    // leaves 10 gems and no ad is shown.
    Tap("OfferPopUp/PaidOption");
    EXPECT_EQ(MoreTimeAndMoreUserInterfaceController::instance->slectdBooster, 1);
    Tap("OfferPopUp/OkButton");
    EXPECT_EQ(adsShown, 0);
    EXPECT_EQ(GBM::HardCurrencyGems(), 10);
    EXPECT_EQ(controller->stageCounterIndication, 30);
}

TEST_F(OutcomeTest, TheGemOfferClosesBackToTheOfferAndItsShopButtonOpensTheGemPage) {
    bool shopBuilt = false;
    // Registering a scene under the shop's name is what makes the shop exist for the button. The
    // builder only notes that it was called.
    world->RegisterScene(GCC::gameShopSceneName, [&shopBuilt](engine::Scene&) { shopBuilt = true; });
    SetGems(10);
    ReachTimeUp();
    Tap("OfferPopUp/OkButton");
    Seconds(0.6f);
    ASSERT_TRUE(Shown("GemOffer/Panel"));
    Tap("GemOffer/Panel/ShopButton");
    // The scene is built in the frame after the request, not inside the tap.
    Frame();
    EXPECT_TRUE(shopBuilt);
    EXPECT_TRUE(GCC::isShopOpened);
    EXPECT_FALSE(GCC::ShowBoostDialogue);  // the gem page
    Tap("GemOffer/Panel/CloseButton");
    Seconds(0.6f);
    EXPECT_FALSE(Shown("GemOffer"));
    EXPECT_FALSE(Shown("GemTotal"));
    EXPECT_TRUE(Shown("OfferPopUp"));
    // Gems bought meanwhile pay for the offer now.
    SetGems(50);
    // The offer looks at the balance again when OK is pressed, so the earlier refusal at 10 gems
    // does not stick.
    Tap("OfferPopUp/OkButton");
    EXPECT_EQ(GBM::HardCurrencyGems(), 0);
    EXPECT_EQ(controller->stageCounterIndication, 30);
}

TEST_F(OutcomeTest, WithoutAShopTheGemOffersShopButtonSaysTheShopIsComingSoon) {
    // The point of the test: it would prove nothing if a shop scene were registered in this world.
    ASSERT_FALSE(world->HasScene(GCC::gameShopSceneName));
    SetGems(10);
    ReachTimeUp();
    Tap("OfferPopUp/OkButton");
    Seconds(0.6f);
    Tap("GemOffer/Panel/ShopButton");
    // The flag must stay down, since no shop was opened that could ever clear it.
    EXPECT_FALSE(GCC::isShopOpened);
    ASSERT_TRUE(Shown("GemOffer/Panel/Toast"));
    EXPECT_EQ(TextOf("GemOffer/Panel/Toast/Text"), "The shop is coming soon");
    // Over everything of the popup.
    engine::SceneObject* panel = Object("GemOffer/Panel");
    // Later children are drawn over earlier ones, so the toast has to be the last child of the
    // panel.
    EXPECT_EQ(panel->Child(panel->ChildCount() - 1)->name, "Toast");
    // It goes by itself; the gem offer stays until closed.
    Seconds(2.5f);
    // The toast must be gone from the scene, not just hidden.
    EXPECT_EQ(world->Find("Canvas/GemOffer/Panel/Toast"), nullptr);
    EXPECT_TRUE(Shown("GemOffer/Panel"));
}

}  // namespace
}  // namespace outcometest
