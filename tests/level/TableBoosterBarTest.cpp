// The level's booster bar: paying for the boosters switched on before the
// level, the icon slots, switching on and off while paused, presses while
// play runs, free replay boosters, and buying three for gems.
#include <string>
#include <vector>

#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Button.h"
#include "level/OutcomeFixture.h"
#include "level/TableGameBoosterUserInterFaceController.h"

namespace outcometest {
namespace {

using leveltest::TimedLevel;

// Both arrays are indexed by the booster constants, so their order must follow those constants.
// The names are also the names of the buttons in the pause popup's row.
const char* const kNames[] = {"AutoServe", "InstantCook", "DoubleCoins", "ComboExtender", "NoBurn"};
const char* const kPictures[] = {"boosters/auto_serve", "boosters/instant_cook", "boosters/double_coins",
                                 "boosters/combo_extender", "boosters/no_burn"};

// Every test starts far enough on the map for all boosters, and with the booster task among
// today's, so that switching boosters on can be counted.
class BoosterBarTest : public OutcomeTest {
protected:
    void SetUp() override {
        OutcomeTest::SetUp();
        GBM::Set_Int_PreferenceValue(GCC::MapLevelKey("Hometown_Map"), 45);  // every booster unlocked
        engine::DevicePreferences::SetInt(TaskTypeName(TaskType::BoostLover), 1);
    }
    TableGameBoosterUserInterFaceController* Bar() const {
        return Object("HUD/ActiveBoosters")->GetComponent<TableGameBoosterUserInterFaceController>();
    }
    static std::string Button(int index) { return std::string("PausePopUp/Boosters/Row/") + kNames[index]; }
    // The pictures in the icon slots that are shown, left to right.
    std::vector<std::string> Slots() const {
        // Hidden slots are skipped, so the result gives the order of the icons but not which slot
        // each one sits in.
        std::vector<std::string> shown;
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string path = "HUD/ActiveBoosters/Slot" + std::to_string(slot);
            if (Shown(path)) shown.push_back(SpriteOf(path));
        }
        return shown;
    }
    void Pause() {
        Tap("HUD/PauseButton");
        Seconds(0.6f);
        // A failed assertion here leaves only this helper; the calling test carries on and reports
        // its own failures.
        ASSERT_TRUE(GCC::gamePaused);
    }
    int BoostLover() const { return GBM::Get_Int_PreferenceValue(GCC::DailyAgendaKey(TaskType::BoostLover), 0); }
};

// Double coins is selected first but no-burn is shown first, so the order comes from the level
// start and not from the selection. One of each is taken, 2 to 1 and 3 to 2, and the task counts
// both.
TEST_F(BoosterBarTest, PreSelectedNoBurnAndDoubleCoinsAreTakenAtTheStartAndShownInThatOrder) {
    GBC::AmountOfFireProof(2);
    GBC::AmountOfTwiceCoins(3);
    GBC::SetActive(GBC::kDoubleCoins, true);
    GBC::SetActive(GBC::kNoBurn, true);
    Start(TimedLevel(30.0f, 10));
    Frame();
    EXPECT_EQ(GBC::AmountOfFireProof(), 1);
    EXPECT_EQ(GBC::AmountOfTwiceCoins(), 2);
    EXPECT_EQ(BoostLover(), 2);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"boosters/no_burn", "boosters/double_coins"}));
}

// The boosters are switched on in index order, but the slots follow the order in which the level
// start pays for them. With one of each in stock, every count must end at 0.
TEST_F(BoosterBarTest, TheLevelStartPaysInItsOwnOrder) {
    for (int index = 0; index < GBC::kBoosterCount; ++index) {
        GBC::AddStock(index, 1);
        GBC::SetActive(index, true);
    }
    StartPlaying(TimedLevel(30.0f, 10));
    EXPECT_EQ(Slots(), (std::vector<std::string>{kPictures[GBC::kComboExtender], kPictures[GBC::kNoBurn],
                                                 kPictures[GBC::kAutoServe], kPictures[GBC::kDoubleCoins],
                                                 kPictures[GBC::kInstantCook]}));
    for (int index = 0; index < GBC::kBoosterCount; ++index) EXPECT_EQ(GBC::Stock(index), 0) << index;
}

TEST_F(BoosterBarTest, WhilePausedABoosterSwitchesOnForOneAndOffForItBack) {
    GBC::AmountOfFireProof(1);
    GBC::AmountOfTwiceCoins(1);
    GBC::SetActive(GBC::kNoBurn, true);
    StartPlaying(TimedLevel(60.0f, 10));
    Pause();
    // The only no-burn was paid for at the level start, so its badge shows 0 although the booster
    // is on.
    EXPECT_EQ(TextOf(Button(GBC::kNoBurn) + "/Badge/Count"), "0");
    EXPECT_TRUE(Shown(Button(GBC::kNoBurn) + "/Tick"));

    Tap(Button(GBC::kDoubleCoins));
    EXPECT_TRUE(GBC::user_Sara_TwiceCoins_Booster_Active_Dy);
    EXPECT_EQ(GBC::AmountOfTwiceCoins(), 0);
    // A booster switched on during a pause goes behind those already shown.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"boosters/no_burn", "boosters/double_coins"}));

    // Off again: its stock comes back and its own icon goes, whichever slot it is in.
    Tap(Button(GBC::kNoBurn));
    EXPECT_FALSE(GBC::user_Sara_FireProof_Booster_Active_Dy);
    EXPECT_EQ(GBC::AmountOfFireProof(), 1);
    EXPECT_EQ(TextOf(Button(GBC::kNoBurn) + "/Badge/Count"), "1");
    EXPECT_FALSE(Shown(Button(GBC::kNoBurn) + "/Tick"));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"boosters/double_coins"}));
    // The task follows the switching: 1 from the level start, 2 with double coins, and back to 1
    // when no-burn is returned.
    EXPECT_EQ(BoostLover(), 1);
}

// The same call switches a booster off with a refund while paused, so during play it has to be
// ignored altogether. It is made on the bar directly because the booster buttons are in the pause
// popup.
TEST_F(BoosterBarTest, PressingABoosterThatIsOnWhilePlayRunsChangesNothing) {
    GBC::AmountOfRepidCOok(1);
    GBC::SetActive(GBC::kInstantCook, true);
    StartPlaying(TimedLevel(60.0f, 10));
    ASSERT_FALSE(GCC::gamePaused);
    ASSERT_EQ(GBC::AmountOfRepidCOok(), 0);
    Bar()->InitiatetheBooster(GBC::kInstantCook);
    EXPECT_EQ(GBC::AmountOfRepidCOok(), 0);  // never below zero, nothing charged twice
    EXPECT_TRUE(GBC::user_Sara_RepidCook_Booster_Active_Dy);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"boosters/instant_cook"}));
    EXPECT_EQ(BoostLover(), 1);
}

// The flag marks the active booster as a gift, so the level start shows it without needing any
// stock.
TEST_F(BoosterBarTest, ABoosterGrantedForARewardedReplayComesFreeAndGoesWithoutARefund) {
    GBC::SetActive(GBC::kAutoServe, true);
    GBC::aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di = true;
    StartPlaying(TimedLevel(60.0f, 10));
    EXPECT_EQ(GBC::AmountOfKhplaServing(), 0);
    // The level start uses the flag up, so the gift can't carry over to another level.
    EXPECT_FALSE(GBC::aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"boosters/auto_serve"}));
    Pause();
    Tap(Button(GBC::kAutoServe));
    EXPECT_FALSE(GBC::user_Sara_Khapla_Serving_Boost_Active_Dy);
    // A refund here would turn a free booster into owned stock, 0 to 1.
    EXPECT_EQ(GBC::AmountOfKhplaServing(), 0);
    EXPECT_EQ(BoostLover(), 0);
    EXPECT_TRUE(Slots().empty());
}

TEST_F(BoosterBarTest, BuyingThreeForGemsOrTheGemOfferWhenShort) {
    struct Case {
        int gems;
        bool bought;
    };
    // The price is 50, so the two rows sit on either side of the limit: 50 gems just pay and leave
    // 0, while 49 buy nothing and stay whole.
    for (const Case& c : {Case{50, true}, Case{49, false}}) {
        SCOPED_TRACE(c.gems);
        TearDown();
        // SetUp is virtual, so this also unlocks the boosters again for the new row.
        SetUp();
        SetGems(c.gems);
        StartPlaying(TimedLevel(60.0f, 10));
        Pause();
        Tap(Button(GBC::kInstantCook));  // none owned: the purchase popup
        Seconds(0.6f);
        ASSERT_TRUE(Shown("PausePopUp/Boosters/PurchaseLayer/PurchasePopUp"));
        EXPECT_EQ(TextOf("PausePopUp/Boosters/PurchaseLayer/PurchasePopUp/Price/Text"), "50");
        EXPECT_TRUE(Shown("GemTotal"));
        Tap("PausePopUp/Boosters/PurchaseLayer/PurchasePopUp/BuyButton");
        Seconds(0.6f);
        EXPECT_EQ(GBC::AmountOfRepidCOok(), c.bought ? 3 : 0);
        EXPECT_EQ(GBM::HardCurrencyGems(), c.bought ? 0 : 49);
        EXPECT_FALSE(GBC::user_Sara_RepidCook_Booster_Active_Dy);  // bought, not switched on
        // When gems are short, the purchase popup stays open under the gem offer, so the player
        // can return to it.
        EXPECT_EQ(Shown("PausePopUp/Boosters/PurchaseLayer/PurchasePopUp"), !c.bought);
        EXPECT_EQ(Shown("GemOffer/Panel"), !c.bought);
        if (c.bought) {
            EXPECT_EQ(TextOf(Button(GBC::kInstantCook) + "/Badge/Count"), "3");
            EXPECT_EQ(TextOf("HUD/Gems/Text"), "0");
        } else {
            // Closing the gem offer keeps the gem total for the purchase popup still open.
            Tap("GemOffer/Panel/CloseButton");
            Seconds(0.6f);
            EXPECT_FALSE(Shown("GemOffer/Panel"));
            EXPECT_TRUE(Shown("GemTotal"));
            Tap("PausePopUp/Boosters/PurchaseLayer/PurchasePopUp/CloseButton");
            Seconds(0.6f);
            // The gem total goes only when the last popup that needs it has closed.
            EXPECT_FALSE(Shown("GemTotal"));
        }
    }
}

TEST_F(BoosterBarTest, ALockedBoosterOnlyShowsItsLockMessage) {
    // This overrides the 45 from SetUp and is too low for auto-serve.
    GBM::Set_Int_PreferenceValue(GCC::MapLevelKey("Hometown_Map"), 30);
    // With two in stock, the lock is the only thing that can stop the booster, and both must still
    // be there after the press.
    GBC::AmountOfKhplaServing(2);
    StartPlaying(TimedLevel(60.0f, 10));
    Pause();
    Tap(Button(GBC::kAutoServe));
    EXPECT_FALSE(GBC::user_Sara_Khapla_Serving_Boost_Active_Dy);
    EXPECT_EQ(GBC::AmountOfKhplaServing(), 2);
    EXPECT_TRUE(Shown("PausePopUp/Boosters/ToastPoint/Toast"));
    EXPECT_EQ(TextOf("PausePopUp/Boosters/ToastPoint/Toast/Text"), "You're required to finish level 26 in Burger Shop.");
}

TEST_F(BoosterBarTest, TheInteractabilityRefreshDisablesTheBoostersThatAreOn) {
    GBC::AmountOfFireProof(1);
    GBC::SetActive(GBC::kNoBurn, true);
    StartPlaying(TimedLevel(60.0f, 10));
    Bar()->UpdateBoostStatusAndBoostInteractability();
    // The other boosters stay pressable even with none in stock, because pressing one of those is
    // how the purchase popup is opened.
    for (int index = 0; index < GBC::kBoosterCount; ++index)
        EXPECT_EQ(Bar()->ButtonOf(index)->interactable, index != GBC::kNoBurn) << kNames[index];
}

}  // namespace
}  // namespace outcometest
