// The bakery on the first map as a player meets it: the app from its
// loading screen, then "Hometown_Map" with progress set in the store and
// the device clock held still; taps go through the normal input path.
#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/TaskType.h"
#include "progression/CupCakesMaker.h"
#include "scenarios/StartupWorld.h"
#include "support/CaseName.h"

namespace bakerytest {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::DevicePreferences;
using GBM = GameBusinessModel;
using GCC = GameConstentController;

constexpr double kHour = 3600.0;
const std::string kBakery = "Canvas/Town/Streets/Bakery";
const std::string kDialogue = "Canvas/BakeryBackdrop/BakeryDialogue";

// Runs the bakery on stored progress and two separate times. A test writes its preferences, stock
// or gems first and then calls Open, so that the map loads with those values. The device clock
// moves only when a test advances it, while frames run the world's real time; the bakery takes in
// a moved clock at its next check, either after its minute of frames or at a direct call to
// ToCheckRemainTime.
class BakeryTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The clock is fixed before the app goes on to the main menu, so the map's first batch
        // starts at ten and not at the machine's own time.
        Clock::UseFixed(kTen);
        ReachMainMenu();
    }
    // Loads the first map at the given level, which is stored before the load so that the bakery
    // comes up with it. The default 13 is the lowest level that opens the bakery. The start-up
    // popups are closed so that later taps reach the map.
    CupCakesMaker& Open(int mapLevel = 13) {
        GBM::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), mapLevel);
        EXPECT_TRUE(world->LoadSceneNow(GCC::mapOneName));
        Frames(1);
        CloseStartUpPopUps();
        engine::SceneObject* object = world->Find("CupCakesMaker");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<CupCakesMaker>();
    }
    std::string Timer() const { return TextOf(kBakery + "/TimerPanel/Timer"); }
    // The look the building shows: exactly one of the three.
    std::string Look() const {
        std::string look;
        // Names are joined with a plus, so two looks at once read as Baking+Ready and fail a
        // comparison with a single name.
        for (const char* name : {"Baking", "Ready", "Locked"})
            if (Shown(kBakery + "/" + name)) look += look.empty() ? name : std::string("+") + name;
        return look.empty() ? "none" : look;
    }
    // Gives nothing both when no start is stored and when the stored text can't be read as a
    // moment.
    static std::optional<DateTime> StoredStart() {
        std::optional<std::string> text = CupCakesMaker::TimeToStartCupCakeMaking();
        DateTime moment;
        if (!text || !DateTime::TryParseRoundTrip(*text, moment)) return std::nullopt;
        return moment;
    }
    static void SetStock(int cupcakes) { GBM::Set_Int_PreferenceValue(GCC::TotalNoOfCupCakes, cupcakes); }
    // With an argument HardCurrencyGems adds to the total, so the difference is passed: with 40
    // gems and a goal of 100 it adds 60.
    static void SetGems(int gems) { GBM::HardCurrencyGems(gems - GBM::HardCurrencyGems()); }
    void OpenDialogue() {
        Tap(kBakery);
        Seconds(0.7f);
        ASSERT_TRUE(Shown(kDialogue));
    }

    const DateTime kTen{2027, 1, 4, 10, 0, 0};
};

// ---- the clock ----

TEST_F(BakeryTest, ABatchStartedAtTenReadsOneMinuteLeftAt1359AndIsReadyAtTwo) {
    CupCakesMaker& maker = Open();
    EXPECT_EQ(Timer(), "4h:0m");
    EXPECT_EQ(Look(), "Baking");
    ASSERT_TRUE(StoredStart().has_value());
    EXPECT_EQ(*StoredStart(), kTen);

    // The timer looks again every minute of real time.
    Clock::Advance(3 * kHour + 59 * 60.0);
    // Advancing the clock changes nothing on screen by itself; the next check, a minute of frames
    // later, works out the time left.
    Seconds(CupCakesMaker::kCheckEverySeconds + 0.1f);
    EXPECT_EQ(Timer(), "0h:1m");
    EXPECT_FALSE(CupCakesMaker::IsClaimAvailable());
    EXPECT_FALSE(Shown(kBakery + "/Alert"));

    // 14:00 is four hours after the start to the second, and that already counts as ready.
    Clock::Advance(60.0);
    Seconds(CupCakesMaker::kCheckEverySeconds + 0.1f);
    EXPECT_EQ(Timer(), "Claim");
    EXPECT_TRUE(CupCakesMaker::IsClaimAvailable());
    EXPECT_TRUE(Shown(kBakery + "/Alert"));
    EXPECT_EQ(Look(), "Ready");
    EXPECT_FALSE(CupCakesMaker::TimeToStartCupCakeMaking().has_value()) << "the start moment is deleted";
    EXPECT_FLOAT_EQ(maker.remainhHours, 0.0f);
    EXPECT_FLOAT_EQ(maker.remainMin, 0.0f);
}

// While a batch bakes the oven's flame flickers: the glow over the building
// shows the baking frames in turn, every 0.2 s, round and round; once the
// batch is ready the glow is hidden with the baking look and stands still.
TEST_F(BakeryTest, WhileBakingTheOvenFlickersThroughItsFramesAndStopsWhenReady) {
    Open();
    ASSERT_EQ(Look(), "Baking");
    engine::SceneObject* glow = world->Find(kBakery + "/Baking/Glow");
    ASSERT_NE(glow, nullptr);
    ASSERT_TRUE(glow->ActiveInHierarchy());
    auto* image = glow->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // Counted from a change of frame, so the count does not hang on the
    // moment the day's popups were done.
    const std::string before = image->sprite;
    for (int frame = 0; frame < 30 && image->sprite == before; ++frame) Frames(1);
    ASSERT_NE(image->sprite, before) << "the glow did not change within half a second";
    std::vector<std::string> seen{image->sprite};
    // 57 frames are 0.95 s at 60 a second. Counted from a change, the next ones fall at 0.2, 0.4,
    // 0.6 and 0.8 s and the one at 1.0 s stays outside, so with the first sprite five are seen.
    for (int frame = 0; frame < 57; ++frame) {
        Frames(1);
        if (image->sprite != seen.back()) seen.push_back(image->sprite);
    }
    // Nearly a second after a change: four more, each to the next of the
    // three frames, round and round.
    const std::vector<std::string> frames{"map/bakery_glow_0", "map/bakery_glow_1", "map/bakery_glow_2"};
    ASSERT_EQ(seen.size(), 5u);
    for (size_t i = 1; i < seen.size(); ++i) {
        const auto at = std::find(frames.begin(), frames.end(), seen[i - 1]);
        ASSERT_NE(at, frames.end()) << seen[i - 1];
        // The remainder wraps the last frame to the first: after index 2 comes 3 % 3 = 0.
        EXPECT_EQ(seen[i], frames[static_cast<size_t>(at - frames.begin() + 1) % frames.size()]);
    }

    Clock::Advance(4 * kHour);
    Seconds(CupCakesMaker::kCheckEverySeconds + 0.1f);
    ASSERT_EQ(Look(), "Ready");
    EXPECT_FALSE(glow->ActiveInHierarchy());
    // The sprite is compared although the glow is hidden, since a flicker could run on unseen; one
    // second has room for several changes.
    const std::string still = image->sprite;
    Seconds(1.0f);
    EXPECT_EQ(image->sprite, still) << "the oven flickers while nothing bakes";
}

TEST_F(BakeryTest, AClockSetBackBeforeTheClaimGivesTheNextBatchNoHeadStart) {
    DevicePreferences::SetInt(CupCakesMaker::CupCakeAvailableToClaimKey, 1);
    CupCakesMaker& maker = Open();
    EXPECT_EQ(Timer(), "Claim");
    // The player puts the clock back four hours, claims, and sets it right.
    Clock::Advance(-4 * kHour);
    OpenDialogue();
    Tap(kDialogue + "/ClaimButton");
    Frames(1);
    ASSERT_TRUE(StoredStart().has_value());
    EXPECT_GE(*StoredStart(), kTen) << "the new batch starts at the time the bakery has seen, not at 06:00";
    // Back at 10:00. Had the batch started at 06:00, it would be four hours old by now and ready
    // at once.
    Clock::Advance(4 * kHour);
    maker.ToCheckRemainTime();
    EXPECT_FALSE(CupCakesMaker::IsClaimAvailable());
    // The start is only known to be ten or later, so the batch is tested a minute to each side of
    // 14:00 rather than on it.
    Clock::Advance(3 * kHour + 59 * 60.0);
    maker.ToCheckRemainTime();
    EXPECT_FALSE(CupCakesMaker::IsClaimAvailable()) << "at 13:59";
    Clock::Advance(2 * 60.0);
    maker.ToCheckRemainTime();
    EXPECT_TRUE(CupCakesMaker::IsClaimAvailable()) << "at 14:01";
}

TEST_F(BakeryTest, AClockSetBackWhileBakingMakesNothingReady) {
    CupCakesMaker& maker = Open();
    Clock::Advance(3 * kHour);
    maker.ToCheckRemainTime();
    EXPECT_EQ(Timer(), "1h:0m");
    // From 13:00 these lead to 11:00, still after the start, to 05:00, before it, and to 07:00 the
    // day before.
    for (double back : {-2.0, -8.0, -30.0}) {
        SCOPED_TRACE(back);
        Clock::Advance(back * kHour);
        maker.ToCheckRemainTime();
        EXPECT_FALSE(CupCakesMaker::IsClaimAvailable());
        EXPECT_EQ(*StoredStart(), kTen) << "the start moment stays";
        Clock::Advance(-back * kHour);
    }
    Clock::Advance(kHour);
    maker.ToCheckRemainTime();
    EXPECT_TRUE(CupCakesMaker::IsClaimAvailable()) << "ready at 14:00 as if the clock had never moved";
}

TEST_F(BakeryTest, AStartLaterThanNowStartsTheBatchAgainFromNow) {
    // Stored under a clock set forward to 18:00, read with the clock set right.
    DevicePreferences::SetString(CupCakesMaker::TimeToStartCupCakeMakingKey, DateTime(2027, 1, 4, 18, 0, 0).ToRoundTrip());
    // Kept as stored, this start would hold the batch until 22:00; opening the map moves it to
    // ten, so the batch is ready at 14:00.
    CupCakesMaker& maker = Open();
    EXPECT_EQ(Timer(), "4h:0m");
    EXPECT_EQ(*StoredStart(), kTen);
    Clock::Advance(3 * kHour + 59 * 60.0);
    maker.ToCheckRemainTime();
    EXPECT_EQ(Timer(), "0h:1m");
    Clock::Advance(60.0);
    maker.ToCheckRemainTime();
    EXPECT_TRUE(CupCakesMaker::IsClaimAvailable());
}

struct UnreadableCase {
    const char* name;
    const char* stored;
};
// gtest prints a parameter through PrintTo, which it looks up in the namespace of the type;
// without it the struct would show as raw bytes.
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class BakeryUnreadableStartTest : public BakeryTest, public ::testing::WithParamInterface<UnreadableCase> {};

// An unreadable start is treated as a batch that begins now: the text is logged, replaced in the
// store by ten o'clock, and the batch is ready four hours later.
TEST_P(BakeryUnreadableStartTest, ReadsAsNowAndIsWrittenAgain) {
    DevicePreferences::SetString(CupCakesMaker::TimeToStartCupCakeMakingKey, GetParam().stored);
    CupCakesMaker& maker = Open();
    EXPECT_EQ(Timer(), "4h:0m");
    EXPECT_TRUE(engine::Log::Contains("is not a date-time"));
    ASSERT_TRUE(StoredStart().has_value());
    EXPECT_EQ(*StoredStart(), kTen);
    Clock::Advance(4 * kHour);
    maker.ToCheckRemainTime();
    EXPECT_TRUE(CupCakesMaker::IsClaimAvailable());
}

// The texts fail in different ways: the third has the right shape but an impossible month, and the
// last breaks off inside the hour.
INSTANTIATE_TEST_SUITE_P(Moments, BakeryUnreadableStartTest,
                         ::testing::Values(UnreadableCase{"words", "tomorrow morning"}, UnreadableCase{"empty", ""},
                                           UnreadableCase{"month 13", "2027-13-04T10:00:00.0000000"},
                                           UnreadableCase{"cut short", "2027-01-04T1"}),
                         [](const ::testing::TestParamInfo<UnreadableCase>& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the spaced case name goes through CaseName.
                             return testsupport::CaseName(info.param.name);
                         });

// ---- the lock ----

struct LockCase {
    const char* name;
    int mapLevel;
    bool locked;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class BakeryLockTest : public BakeryTest, public ::testing::WithParamInterface<LockCase> {};

// Every case has a finished batch and five cupcakes in stock, so the level alone decides the
// outcome. The claim is called directly, past the dialogue, to show that the method itself
// refuses: locked leaves 5, open adds the batch of 5 and makes 10.
TEST_P(BakeryLockTest, BelowLevel13TheBakeryIsLockedAndGivesNothing) {
    const LockCase& c = GetParam();
    DevicePreferences::SetInt(CupCakesMaker::CupCakeAvailableToClaimKey, 1);
    SetStock(5);
    CupCakesMaker& maker = Open(c.mapLevel);
    EXPECT_EQ(Timer(), c.locked ? "Locked" : "Claim");
    EXPECT_EQ(Look(), c.locked ? "Locked" : "Ready");
    EXPECT_EQ(Shown(kBakery + "/Alert"), !c.locked);
    EXPECT_EQ(Shown(kBakery + "/Count"), !c.locked) << "no empty count on a locked bakery";
    maker.ClaimCupCakes();
    EXPECT_EQ(GameBoosterController::numberOfAvialableCakes(), c.locked ? 5 : 10);
}

INSTANTIATE_TEST_SUITE_P(Levels, BakeryLockTest,
                         ::testing::Values(LockCase{"level 1 locked", 1, true}, LockCase{"level 12 locked", 12, true},
                                           LockCase{"level 13 open", 13, false}),
                         [](const ::testing::TestParamInfo<LockCase>& info) {
                             return testsupport::CaseName(info.param.name);
                         });

// ---- the claim ----

struct ClaimCase {
    const char* name;
    // The last number is stock plus batch held at 25, except that a stock already above 25 is left
    // as it is: 23 and 5 make 28 and give 25, while 30 stays 30.
    int stock, batch, after;
};
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

class BakeryClaimTest : public BakeryTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(BakeryClaimTest, TheClaimAddsTheBatchCapsTheStockCountsBakingMasterAndStartsTheNextBatch) {
    const ClaimCase& c = GetParam();
    DevicePreferences::SetInt(CupCakesMaker::CupCakeAvailableToClaimKey, 1);
    DevicePreferences::SetInt(TaskTypeName(TaskType::BakingMaster), 1);  // one of today's tasks
    SetStock(c.stock);
    GBM::CupcakeShopStorNo(c.batch);
    Open();
    OpenDialogue();
    EXPECT_EQ(TextOf(kDialogue + "/ClaimButton/Label"), "Collect " + std::to_string(c.batch));
    EXPECT_EQ(TextOf(kDialogue + "/Owned/Count"), std::to_string(c.stock));

    Tap(kDialogue + "/ClaimButton");
    Frames(1);
    EXPECT_EQ(GameBoosterController::numberOfAvialableCakes(), c.after);
    EXPECT_EQ(TextOf(kDialogue + "/Owned/Count"), std::to_string(c.after));
    EXPECT_EQ(TextOf(kBakery + "/Count/Owned"), std::to_string(c.after));
    EXPECT_EQ(TextOf(kBakery + "/Count/Limit"), "/25");
    // A claim counts five for the task whatever the batch: the case with a batch of 10 ends at 5
    // as well.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(GCC::DailyAgendaKey(TaskType::BakingMaster), 0), 5);
    EXPECT_FALSE(CupCakesMaker::IsClaimAvailable());
    ASSERT_TRUE(StoredStart().has_value());
    EXPECT_EQ(*StoredStart(), kTen);
    EXPECT_EQ(Timer(), "4h:0m");
    EXPECT_EQ(Look(), "Baking");
    EXPECT_FALSE(Shown(kBakery + "/Alert"));
    EXPECT_FALSE(Shown(kDialogue + "/ClaimButton"));
    EXPECT_FALSE(Shown(kDialogue + "/CloseButton")) << "hidden while the cupcakes fly";

    // The dialogue closes 1.5 s later and its close button is back.
    Seconds(CupCakesMaker::kCloseAfterClaimSeconds + 0.7f);
    EXPECT_FALSE(Shown(kDialogue));
    EXPECT_FALSE(Shown("Canvas/BakeryBackdrop"));
    engine::SceneObject* close = world->Find(kDialogue + "/CloseButton");
    ASSERT_NE(close, nullptr);
    // ActiveSelf, because the closed dialogue above the button hides it in any case.
    EXPECT_TRUE(close->ActiveSelf());

    // A second claim before the next batch is ready gives nothing.
    CupCakesMaker* maker = world->Find("CupCakesMaker")->GetComponent<CupCakesMaker>();
    // Called directly, since the claim button is gone; stock and task count must both stay.
    maker->ClaimCupCakes();
    EXPECT_EQ(GameBoosterController::numberOfAvialableCakes(), c.after);
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(GCC::DailyAgendaKey(TaskType::BakingMaster), 0), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Stock, BakeryClaimTest,
    ::testing::Values(ClaimCase{"23 owned and a batch of 5 leave 25", 23, 5, 25},
                      ClaimCase{"24 owned and a batch of 5 leave 25", 24, 5, 25},
                      ClaimCase{"5 owned and a batch of 10 make 15", 5, 10, 15},
                      ClaimCase{"30 owned stay 30", 30, 5, 30}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return testsupport::CaseName(info.param.name); });

TEST_F(BakeryTest, WhileBakingTheDialogueOffersOnlyTheUpgrade) {
    Open();
    OpenDialogue();
    EXPECT_FALSE(Shown(kDialogue + "/ClaimButton"));
    EXPECT_TRUE(Shown(kDialogue + "/UpgradeButton"));
    EXPECT_FLOAT_EQ(world->Find(kDialogue + "/UpgradeButton")->localPosition.x, 0.0f) << "centred";
    world->KeyDown(engine::Key::Escape);
    Seconds(0.7f);
    EXPECT_FALSE(Shown(kDialogue));
}

// ---- the upgrade ----

struct UpgradeCase {
    const char* name;
    int gems, batch;
    int batchAfter, gemsAfter;
    // The offer depends on what is left as well as on a failed purchase: 100 gems pay the 70 and
    // the remaining 30 still bring the shop, while 130 left do not.
    bool shopOffered;
};
void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.name; }

class BakeryUpgradeTest : public BakeryTest, public ::testing::WithParamInterface<UpgradeCase> {};

// One upgrade is tried from the stored gems and batch. A batch that grows costs 70 gems; one that
// can't grow or can't be paid for leaves both numbers alone.
TEST_P(BakeryUpgradeTest, RaisesTheBatchBy5For70GemsAndOffersTheShopWhenGemsRunShort) {
    const UpgradeCase& c = GetParam();
    SetGems(c.gems);
    GBM::CupcakeShopStorNo(c.batch);
    CupCakesMaker& maker = Open();
    OpenDialogue();
    EXPECT_EQ(Shown(kDialogue + "/UpgradeButton"), c.batch < 25);
    // At 25 the button is hidden, so the method is called directly to show that it refuses by
    // itself.
    if (c.batch < 25) {
        Tap(kDialogue + "/UpgradeButton");
    } else {
        maker.UpgradeCupCakeStoreAmount();
    }
    Frames(1);
    EXPECT_EQ(GBM::CupcakeShopStorNo(), c.batchAfter);
    EXPECT_EQ(GBM::HardCurrencyGems(), c.gemsAfter);
    EXPECT_EQ(TextOf("Canvas/TopBar/Gems/Value"), std::to_string(c.gemsAfter)) << "the map's total follows";
    // To shows the present batch and From the next one up: after a step from 5 to 10, To reads 10
    // and From reads 15.
    EXPECT_EQ(TextOf(kDialogue + "/Batch/To"), std::to_string(c.batchAfter));
    // The level is the batch divided by 5, and each level fills a fifth of the bar: 10 gives Lvl-2
    // and 0.4, 25 gives Lvl-5 and a full bar.
    EXPECT_EQ(TextOf(kDialogue + "/Level/Marker/Text"), "Lvl-" + std::to_string(c.batchAfter / 5));
    EXPECT_FLOAT_EQ(world->Find(kDialogue + "/Level/Bar")->GetComponent<engine::Image>()->fillAmount,
                    0.2f * static_cast<float>(c.batchAfter / 5));
    const bool largest = c.batchAfter >= 25;
    EXPECT_EQ(Shown(kDialogue + "/UpgradeButton"), !largest) << "hidden at 25";
    EXPECT_EQ(Shown(kDialogue + "/Batch/From"), !largest);
    EXPECT_EQ(Shown(kDialogue + "/Batch/Arrow"), !largest);
    EXPECT_EQ(Shown(kDialogue + "/Info"), !largest);
    if (!largest) {
        EXPECT_EQ(TextOf(kDialogue + "/Batch/From"), std::to_string(c.batchAfter + 5));
    }

    Seconds(1.0f);
    if (c.shopOffered) {
        EXPECT_FALSE(Shown(kDialogue)) << "the dialogue closes for the shop";
        EXPECT_EQ(TextOf("Canvas/Toast/Text"), "The shop is coming soon");
    } else {
        EXPECT_TRUE(Shown(kDialogue));
        EXPECT_FALSE(Shown("Canvas/Toast"));
    }
}

// 69 falls one gem short of the price. 140 pays for the last step and still brings the shop with
// 70 left.
INSTANTIATE_TEST_SUITE_P(
    Gems, BakeryUpgradeTest,
    ::testing::Values(UpgradeCase{"100 gems take 5 to 10 and offer the shop", 100, 5, 10, 30, true},
                      UpgradeCase{"200 gems take 5 to 10 and offer nothing", 200, 5, 10, 130, false},
                      UpgradeCase{"69 gems change nothing and offer the shop", 69, 5, 5, 69, true},
                      UpgradeCase{"140 gems take 20 to 25 and offer the shop", 140, 20, 25, 70, true},
                      UpgradeCase{"the largest batch takes no gems", 500, 25, 25, 500, false}),
    [](const ::testing::TestParamInfo<UpgradeCase>& info) { return testsupport::CaseName(info.param.name); });

}  // namespace
}  // namespace bakerytest
