// The level list popup and its upgrade tabs, played through the stand-in
// map by taps: the breakfast house's table button, its five first levels and
// gift box, the claim, locked levels, the key and energy popups, upgrades
// paid with coins and gems, the crepe's price and a trial that ends when the
// map starts again.
#include "StartupWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "feedback/PoolManager.h"
#include "events/GameEventController.h"
#include "level/LevelLibrary.h"
#include "progression/LevelScript.h"
#include "progression/MapUserInterfaceHandler.h"
#include "progression/PopUpShowingManager.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "support/CaseName.h"
#include "tutorials/MapTutorialController.h"

namespace startuptest {
namespace {

using GCC = GameConstentController;
using GBM = GameBusinessModel;
using C = RestLevelsAndKitchenUtensilUpgradeController;

const std::string kList = "Canvas/LevelList/Panel/Levels/Content/";
const std::string kUpgrade = "Canvas/LevelList/UpgradeDetails/Unlocked/";
const std::string kCrepe = "Canvas/LevelList/Panel/Items1/Content/Restaurant1CrapeModification";

class LevelListMap : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ReachMainMenu();
        GCC::liveMapName = GCC::mapOneName;
        GCC::liveRestaurantName = 1;
        breakfast = LevelLibrary::Instance().Levels("BreakFastRes");
        ASSERT_NE(breakfast, nullptr);
    }
    void OpenMap() {
        // This player has been through the map's upgrade lesson, so its
        // highlight does not hold the taps these tests make.
        GameMapTutorialController::UpgradektchenItemTutComplete(true);
        ASSERT_TRUE(world->LoadSceneNow(GCC::mapOneName));
        Frames(2);
        // The day's popups first, as the player meets them.
        CloseStartUpPopUps();
    }
    void OpenBreakfast() {
        OpenMap();
        Tap("Canvas/Town/Streets/Table1");
        Seconds(0.6f);
    }
    engine::SceneObject* At(const std::string& path) const { return world->Find(path); }
    bool Shown(const std::string& path) const {
        const engine::SceneObject* o = At(path);
        return o && o->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        const engine::SceneObject* o = At(path);
        const engine::Text* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }
    LevelScript* Button(int level) const {
        const engine::SceneObject* o = At(kList + "Level" + std::to_string(level));
        return o ? o->GetComponent<LevelScript>() : nullptr;
    }
    C* List() const { return At("Canvas/LevelListController")->GetComponent<C>(); }
    // Every sub-level of levels 1..count won, with their keys.
    void WinLevels(int count) {
        for (int l = 0; l < count; ++l)
            for (const SubLevels& sub : breakfast->levels[static_cast<size_t>(l)].subLevels) GBM::SetLevelCompleteState(sub);
        GBM::TableKey(count);
        GBM::TotalKeys(count);
    }
    static void SetPurse(int coins, int gems) {
        GBM::SoftCurrencyCoins(coins - GBM::SoftCurrencyCoins());
        GBM::HardCurrencyGems(gems - GBM::HardCurrencyGems());
    }
    static int Boosters() {
        int stock = 0;
        for (int b = 0; b < GameBoosterController::kBoosterCount; ++b) stock += GameBoosterController::Stock(b);
        return stock;
    }

    const RestLevels* breakfast = nullptr;
};

TEST_F(LevelListMap, ANewTableShowsFiveLevelButtonsTheLaterOnesLockedAndTheBoxForFiveKeys) {
    OpenBreakfast();
    ASSERT_TRUE(List()->IsOpen());
    for (int level = 1; level <= 15; ++level) EXPECT_EQ(Shown(kList + "Level" + std::to_string(level)), level <= 5) << level;
    EXPECT_TRUE(Shown(kList + "GiftBox"));
    EXPECT_EQ(TextOf(kList + "GiftBox/Step"), "/5");
    EXPECT_EQ(TextOf(kList + "GiftBox/Keys"), "0");
    EXPECT_FALSE(Shown(kList + "GiftBox/ClaimButton"));
    // The box takes the slot of the first hidden button.
    EXPECT_EQ(At(kList + "GiftBox")->localPosition, At(kList + "Level6")->localPosition);
    EXPECT_FALSE(Shown(kList + "Level1/Lock"));
    for (int level = 2; level <= 5; ++level) {
        EXPECT_TRUE(Shown(kList + "Level" + std::to_string(level) + "/Lock")) << level;
        EXPECT_TRUE(Button(level)->levelLocked) << level;
    }
    EXPECT_EQ(TextOf("Canvas/LevelList/Details/Playable/Title"), "Level 1-1");
    EXPECT_EQ(TextOf("Canvas/LevelList/Panel/Title"), "Breakfast House");

    // A press on the box before its keys are in explains it and pays nothing.
    const int coins = GBM::SoftCurrencyCoins();
    Tap(kList + "GiftBox/Box");
    Seconds(0.6f);
    EXPECT_TRUE(Shown("Canvas/GiftInfo/Panel"));
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
}

TEST_F(LevelListMap, ClaimingAtFiveKeysPaysCoinsGemsAndABoosterAndRevealsFiveMoreLevels) {
    WinLevels(5);
    SetPurse(0, 0);
    const int boosters = Boosters();
    OpenBreakfast();
    EXPECT_FALSE(Shown(kList + "Level6")) << "the next five wait for the claim";
    ASSERT_TRUE(Shown(kList + "GiftBox/ClaimButton"));
    Tap(kList + "GiftBox/ClaimButton");
    Seconds(4.0f);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 100);
    EXPECT_EQ(GBM::HardCurrencyGems(), 5);
    EXPECT_EQ(Boosters(), boosters + 1);
    for (int level = 6; level <= 10; ++level) {
        EXPECT_TRUE(Shown(kList + "Level" + std::to_string(level))) << level;
        EXPECT_EQ(At(kList + "Level" + std::to_string(level))->localScale.x, 1.0f) << "grown in: " << level;
    }
    EXPECT_FALSE(Shown(kList + "Level11"));
    EXPECT_EQ(TextOf(kList + "GiftBox/Step"), "/10");
    EXPECT_EQ(At(kList + "GiftBox")->localPosition, At(kList + "Level11")->localPosition);
    EXPECT_EQ(TextOf("Canvas/LevelList/Details/Playable/Title"), "Level 6-1");

    // A second press pays nothing more.
    List()->ClaimLevelSelectionGiftBoxReward();
    Seconds(3.0f);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 100);
}

// After a claim the next five buttons grow in one by one and then the box;
// the list's blocker holds taps from the first button's growing until the
// box grows, and lets them through again after.
TEST_F(LevelListMap, TheRevealOfFiveMoreLevelsHoldsTapsUntilTheBoxGrowsBack) {
    using R = C::RevealTimes;
    WinLevels(5);
    OpenBreakfast();
    ASSERT_TRUE(Shown(kList + "GiftBox/ClaimButton"));
    Tap(kList + "GiftBox/ClaimButton");
    // The list is built again once the reward has shown: level 6 is there, not yet grown.
    engine::SceneObject* six = At(kList + "Level6");
    engine::SceneObject* ten = At(kList + "Level10");
    engine::SceneObject* box = At(kList + "GiftBox");
    ASSERT_NE(six, nullptr);
    ASSERT_NE(ten, nullptr);
    for (int frame = 0; frame < 5 * 60 && !six->ActiveInHierarchy(); ++frame) Frames(1);
    ASSERT_TRUE(six->ActiveInHierarchy()) << "no reveal after the claim";
    EXPECT_EQ(six->localScale.x, 0.0f);
    EXPECT_EQ(box->localScale.x, 0.0f);
    EXPECT_FALSE(Shown("Canvas/LevelList/TapBlocker")) << "taps are held only once the buttons grow";

    float held = -1.0f, freed = -1.0f, tenGrown = -1.0f, boxGrown = -1.0f;
    float tenMost = 0.0f, boxMost = 0.0f;  // OutBack: past 1 on the way, then at rest on 1
    bool tappedMidway = false;
    for (int frame = 1; frame <= 4 * 60; ++frame) {
        Frames(1);
        const float t = static_cast<float>(frame) * kFrame;
        const bool blocked = Shown("Canvas/LevelList/TapBlocker");
        if (held < 0.0f && blocked) held = t;
        if (held >= 0.0f && freed < 0.0f && !blocked) freed = t;
        tenMost = std::max(tenMost, ten->localScale.x);
        boxMost = std::max(boxMost, box->localScale.x);
        if (tenGrown < 0.0f && tenMost > 1.001f && std::abs(ten->localScale.x - 1.0f) < 1e-4f) tenGrown = t;
        if (boxGrown < 0.0f && boxMost > 1.001f && std::abs(box->localScale.x - 1.0f) < 1e-4f) boxGrown = t;
        if (!tappedMidway && t >= R::kPause + 2.0f * R::kStep) {
            tappedMidway = true;
            world->TapObject(At("Canvas/LevelList/Panel/CloseButton"));
            world->TapObject(At(kList + "Level1"));
            EXPECT_TRUE(List()->IsOpen()) << "the close button heard a tap mid-reveal";
            EXPECT_TRUE(Shown("Canvas/LevelList/Details/Playable")) << "the won level 1 heard a tap mid-reveal";
        }
    }
    constexpr float kTolerance = 2.5f * kFrame;
    EXPECT_NEAR(held, R::kPause, kTolerance) << "taps held as the first button grows";
    EXPECT_NEAR(tenGrown, R::kPause + 5.0f * R::kStep, kTolerance) << "the fifth button has grown";
    EXPECT_NEAR(freed, R::kPause + 5.0f * R::kStep, kTolerance) << "taps free as the box grows";
    EXPECT_NEAR(boxGrown, R::kPause + 6.0f * R::kStep, kTolerance) << "the box grows last";
    EXPECT_TRUE(Shown(kList + "GiftBox"));
    EXPECT_FALSE(Shown("Canvas/LevelList/TapBlocker"));
    // And taps are the player's again.
    Tap("Canvas/LevelList/Panel/CloseButton");
    EXPECT_FALSE(List()->IsOpen());
}

// A reveal cut short by closing the list leaves nothing shrunk and nothing
// blocked when the list opens again.
TEST_F(LevelListMap, AListClosedBeforeItsRevealEndsOpensAgainGrownAndFree) {
    WinLevels(5);
    OpenBreakfast();
    Tap(kList + "GiftBox/ClaimButton");
    engine::SceneObject* six = At(kList + "Level6");
    ASSERT_NE(six, nullptr);
    for (int frame = 0; frame < 5 * 60 && !six->ActiveInHierarchy(); ++frame) Frames(1);
    ASSERT_TRUE(six->ActiveInHierarchy());
    // Before the buttons grow (once the reward has gone) the close button still hears the player.
    float waited = 0.0f;
    for (; waited < C::RevealTimes::kPause && Shown("Canvas/GiftReward"); waited += kFrame) Frames(1);
    ASSERT_LT(waited, C::RevealTimes::kPause - 2.0f * kFrame) << "the reward is still up when the buttons grow";
    Tap("Canvas/LevelList/Panel/CloseButton");
    ASSERT_FALSE(List()->IsOpen());
    Seconds(0.2f);
    List()->OpenTable(1);
    Seconds(0.1f);
    ASSERT_TRUE(List()->IsOpen());
    EXPECT_FALSE(Shown("Canvas/LevelList/TapBlocker"));
    for (int level = 6; level <= 10; ++level)
        EXPECT_EQ(At(kList + "Level" + std::to_string(level))->localScale.x, 1.0f) << level;
    EXPECT_EQ(At(kList + "GiftBox")->localScale.x, 1.0f);
    Seconds(3.0f);
    EXPECT_FALSE(Shown("Canvas/LevelList/TapBlocker")) << "the cut reveal let go of taps";
    EXPECT_TRUE(List()->IsOpen());
}

// The payout's last steps belong to the list it began on: a list the player
// closed while the reward showed and then opened again stays open when the
// payout ends, for a gift with five more levels as for the house's last gift
// (whose new-restaurant popup would otherwise close it).
struct PayoutCase {
    const char* name;
    int keys;
};
void PrintTo(const PayoutCase& c, std::ostream* out) { *out << c.name; }

class LevelListPayout : public LevelListMap, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(LevelListPayout, AListReopenedWhileTheRewardShowsStaysOpenWhenThePayoutEnds) {
    const PayoutCase& c = GetParam();
    WinLevels(c.keys);
    // A key won elsewhere on the map: the map's start does not pay the
    // house's last gift by itself (it does when the keys are just enough for
    // the next restaurant), the player taps it.
    GBM::TotalKeys(c.keys + 1);
    OpenBreakfast();
    ASSERT_TRUE(Shown(kList + "GiftBox/ClaimButton"));
    Tap(kList + "GiftBox/ClaimButton");
    Seconds(0.5f);
    ASSERT_TRUE(GBM::IsGiftRewardClaimed(c.keys));
    // The list goes away behind the reward, and the player opens the house again.
    List()->Close();
    ASSERT_FALSE(List()->IsOpen());
    Seconds(0.2f);
    List()->OpenTable(1);
    Seconds(0.2f);
    ASSERT_TRUE(List()->IsOpen());
    Seconds(C::kRewardShown + 1.0f);
    EXPECT_TRUE(List()->IsOpen()) << "the payout closed the list opened since";
    EXPECT_FALSE(Shown("Canvas/TablePopUp/Panel")) << "the new-restaurant popup covers the list opened since";
    EXPECT_EQ(List()->OpenedTable(), 1);
    EXPECT_FALSE(Shown("Canvas/LevelList/TapBlocker"));
}

TEST_P(LevelListPayout, AListLeftOpenIsBuiltAgainOrMakesWayForTheNewRestaurant) {
    const PayoutCase& c = GetParam();
    WinLevels(c.keys);
    // A key won elsewhere on the map: the map's start does not pay the
    // house's last gift by itself (it does when the keys are just enough for
    // the next restaurant), the player taps it.
    GBM::TotalKeys(c.keys + 1);
    OpenBreakfast();
    Tap(kList + "GiftBox/ClaimButton");
    Seconds(C::kRewardShown + 1.0f);
    const bool last = c.keys == static_cast<int>(breakfast->levels.size());
    EXPECT_EQ(List()->IsOpen(), !last);
    EXPECT_EQ(Shown("Canvas/TablePopUp/Panel/OpenButton"), last);
    if (!last) {
        EXPECT_TRUE(Shown(kList + "Level" + std::to_string(c.keys + 1))) << "built again with five more levels";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelListPayout,
                         ::testing::Values(PayoutCase{"five more levels", 5}, PayoutCase{"the house's last gift", 15}),
                         [](const ::testing::TestParamInfo<PayoutCase>& info) {
                             return testsupport::CaseName(info.param.name);
                         });

TEST_F(LevelListMap, AClaimedGiftsBoosterLandsOnTheBoostersBesideTheOpenList) {
    WinLevels(5);
    OpenBreakfast();
    Seconds(2.5f);  // the icon pool is filled 2 s after the map starts
    ASSERT_NE(PoolManager::instance, nullptr);
    ASSERT_TRUE(PoolManager::instance->IsFilled());
    const engine::SceneObject* boosters = At("Canvas/LevelList/BoosterPanel");
    ASSERT_NE(boosters, nullptr);
    ASSERT_TRUE(boosters->ActiveInHierarchy());
    Tap(kList + "GiftBox/ClaimButton");
    Frames(1);
    // Every booster icon on its way, and where it was last seen before it landed.
    std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Vec2>> flying;
    for (const auto& ref : PoolManager::instance->claimObjectList) {
        engine::SceneObject* icon = ref.Get();
        const engine::Image* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        if (icon && icon->ActiveInHierarchy() && image && image->sprite.rfind("boosters/", 0) == 0)
            flying.emplace_back(ref, icon->WorldPosition());
    }
    ASSERT_FALSE(flying.empty()) << "no booster icon flies";
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        for (auto& [ref, last] : flying)
            if (engine::SceneObject* icon = ref.Get(); icon && icon->ActiveInHierarchy()) last = icon->WorldPosition();
    }
    for (const auto& [ref, last] : flying) {
        EXPECT_FALSE(ref.Get()->ActiveInHierarchy()) << "an icon is still flying";
        EXPECT_LT((last - boosters->WorldPosition()).Length(), 40.0f) << "a booster icon went elsewhere";
    }
    EXPECT_TRUE(boosters->ActiveInHierarchy()) << "it landed on something shown";
}

// Back from winning level 5 with its key: the key flies on a curve from
// the level's button into the gift box, which counts it only when it lands;
// the fifth key's gift can be claimed from then on, and the key pops and is
// gone.
TEST_F(LevelListMap, BackFromAWonLevelTheQueuesListTakesTheKeyIntoTheBoxBeatByBeat) {
    using T = C::KeyFlightTimes;
    // Level 5 (its key the fifth of the house) was just won and paid; the
    // player is back through the loading screen, the day's popups were had
    // on an earlier visit, so the queue opens the level list alone.
    WinLevels(5);
    GCC::isAnimateKeyInLevelPanel = true;
    GCC::animateKeyLevelNo = 5;
    GCC::isLvlEnd = true;
    GCC::isLoadingSceneOpenFromGamePlay = true;
    engine::DevicePreferences::SetString(PopUpShowingManager::CountDownStartForDialogueFlowKey,
                                         engine::Clock::Now().ToRoundTrip());
    GameMapTutorialController::UpgradektchenItemTutComplete(true);
    ASSERT_TRUE(world->LoadSceneNow(GCC::mapOneName));
    const int keySounds = Played("keycollect");
    for (int frame = 0; frame < 600 && !List()->IsOpen(); ++frame) Frames(1);
    ASSERT_TRUE(List()->IsOpen()) << "the queue opened no level list";
    EXPECT_EQ(List()->OpenedTable(), 1);

    engine::SceneObject* key = At(kList + "KeyFlight");
    engine::SceneObject* box = At(kList + "GiftBox");
    engine::SceneObject* effect = At(kList + "KeyEffect");
    engine::SceneObject* image = At(kList + "KeyFlight/Image");
    ASSERT_NE(key, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(image, nullptr);
    // The list shows the won key at once: its sound, a count of one less, taps held.
    EXPECT_EQ(Played("keycollect"), keySounds + 1);
    EXPECT_EQ(TextOf(kList + "GiftBox/Keys"), "4");
    EXPECT_TRUE(Shown("Canvas/LevelList/TapBlocker"));
    EXPECT_FALSE(key->ActiveSelf());
    EXPECT_FALSE(Shown(kList + "GiftBox/ClaimButton"));
    EXPECT_FALSE(GCC::isAnimateKeyInLevelPanel) << "the flight is no longer pending";

    // Each beat: when it was first seen, seconds after the list showed.
    float keyShown = -1, underBox = -1, grown = -1, inBox = -1, tapsBack = -1, imageGone = -1, counted = -1,
          sparks = -1, effectGone = -1, claimShown = -1;
    // The list has grown by the time the key shows: it shows where level 5's key sat.
    const engine::SceneObject* levelKey = At(kList + "Level5/Key");
    ASSERT_NE(levelKey, nullptr);
    bool heldTap = false;
    float mostScale = 0.0f;
    auto seen = [](float& when, bool now, float t) {
        if (when < 0.0f && now) when = t;
    };
    for (int frame = 1; frame <= 5 * 60; ++frame) {
        Frames(1);
        const float t = static_cast<float>(frame) * kFrame;
        if (keyShown < 0.0f && key->ActiveInHierarchy()) {
            keyShown = t;
            EXPECT_LT((key->WorldPosition() - levelKey->WorldPosition()).Length(), 1.0f) << "the key shows where the level's key was";
            EXPECT_EQ(effect->Parent(), key) << "its glow goes with it";
            EXPECT_TRUE(effect->ActiveInHierarchy());
            EXPECT_TRUE(image->ActiveInHierarchy());
        }
        seen(underBox, key->Parent() == box, t);
        // OutBack: past 1.1 on the way, then resting at 1.1 before the drop.
        const float scale = key->localScale.x;
        if (underBox >= 0.0f) mostScale = std::max(mostScale, scale);
        seen(grown, underBox >= 0.0f && std::abs(scale - T::kRiseScale) < 1e-4f && key->localPosition.Length() > 50.0f, t);
        seen(inBox, underBox >= 0.0f && key->localPosition.Length() < 0.5f, t);
        seen(tapsBack, !Shown("Canvas/LevelList/TapBlocker"), t);
        seen(imageGone, keyShown >= 0.0f && !image->ActiveInHierarchy(), t);
        seen(counted, TextOf(kList + "GiftBox/Keys") == "5", t);
        seen(sparks, Shown(kList + "GiftBox/KeyParticles"), t);
        seen(effectGone, keyShown >= 0.0f && !effect->ActiveInHierarchy(), t);
        seen(claimShown, Shown(kList + "GiftBox/ClaimButton"), t);
        if (!heldTap && t >= 1.5f) {
            // Mid-flight, the close button hears nothing.
            heldTap = true;
            world->TapObject(At("Canvas/LevelList/Panel/CloseButton"));
            EXPECT_TRUE(List()->IsOpen()) << "a tap got through while the key flew";
        }
    }
    constexpr float kTolerance = 2.5f * kFrame;
    const float shownAt = T::kWait;
    const float riseAt = shownAt + T::kEffectWait;
    const float arriveAt = riseAt + T::kRise + T::kIntoBox;
    const float countAt = arriveAt + T::kSettle;
    const float doneAt = countAt + T::kSparks;
    struct Beat {
        const char* name;
        float seenAt, expected;
    };
    const Beat beats[] = {
        {"the key shows", keyShown, shownAt},
        {"it goes under the box", underBox, riseAt},
        {"it has grown to 1.1", grown, riseAt + T::kRise},
        {"it is in the box", inBox, arriveAt},
        {"taps come back", tapsBack, arriveAt},
        {"the key's picture goes", imageGone, countAt},
        {"the box counts it", counted, countAt},
        {"the sparks play", sparks, countAt},
        {"the glow goes", effectGone, doneAt},
        {"the claim button shows", claimShown, doneAt},
    };
    for (const Beat& beat : beats) {
        SCOPED_TRACE(beat.name);
        EXPECT_NEAR(beat.seenAt, beat.expected, kTolerance);
    }
    EXPECT_GT(mostScale, T::kRiseScale + 0.005f) << "it grows with a spring (OutBack)";
    EXPECT_EQ(TextOf(kList + "GiftBox/Keys") + TextOf(kList + "GiftBox/Step"), "5/5");
    EXPECT_FALSE(key->ActiveSelf());
    EXPECT_FALSE(GBM::IsGiftRewardClaimed(5));

    // The claim button pays the gift.
    ASSERT_TRUE(world->TapObject(At(kList + "GiftBox/ClaimButton")));
    EXPECT_TRUE(GBM::IsGiftRewardClaimed(5));
}

TEST_F(LevelListMap, EveryLevelAfterTheFirstNeverStartedOneIsLockedUnlessAllItsSubLevelsAreWon) {
    WinLevels(1);
    GBM::SetLevelCompleteState(breakfast->levels[1].subLevels[0]);  // level 2 under way
    GBM::SetLevelCompleteState(breakfast->levels[3].subLevels[0]);  // level 4 past the never-started level 3
    GBM::SetLevelCompleteState(breakfast->levels[3].subLevels[1]);
    OpenBreakfast();
    struct Case {
        int level;
        bool locked;
        int stars;
    };
    const Case cases[] = {{1, false, 3}, {2, false, 1}, {3, false, 0}, {4, true, 0}, {5, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        LevelScript* button = Button(c.level);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->levelLocked, c.locked);
        EXPECT_EQ(Shown(kList + "Level" + std::to_string(c.level) + "/Lock"), c.locked);
        int stars = 0;
        for (int s = 1; s <= 3; ++s) stars += Shown(kList + "Level" + std::to_string(c.level) + "/Star" + std::to_string(s));
        EXPECT_EQ(stars, c.stars);
    }
    // A locked level's press leaves the panel on the level it showed.
    const std::string title = TextOf("Canvas/LevelList/Details/Playable/Title");
    Tap(kList + "Level4");
    EXPECT_EQ(TextOf("Canvas/LevelList/Details/Playable/Title"), title);
}

TEST_F(LevelListMap, PlayWithTooFewTableKeysOpensTheKeyPopupAndLoadsNothing) {
    // Level 2 is open (level 1 under way) but needs a key the table lacks.
    GBM::SetLevelCompleteState(breakfast->levels[0].subLevels[0]);
    OpenBreakfast();
    Tap(kList + "Level2");
    ASSERT_EQ(TextOf("Canvas/LevelList/Details/Playable/Title"), "Level 2-1");
    GCC::sceneToLoad = "";
    Tap("Canvas/LevelList/Details/Playable/PlayButton");
    Seconds(0.6f);
    EXPECT_TRUE(Shown("Canvas/KeyPopUp/Panel"));
    EXPECT_EQ(TextOf("Canvas/KeyPopUp/Panel/Held"), "0");
    EXPECT_EQ(TextOf("Canvas/KeyPopUp/Panel/Needed"), "/1");
    EXPECT_EQ(GCC::sceneToLoad, "");

    // Level 1's next sub-level needs no key and plays.
    Tap("Canvas/KeyPopUp/Panel/OkButton");
    Seconds(0.6f);
    Tap(kList + "Level1");
    Tap("Canvas/LevelList/Details/Playable/PlayButton");
    EXPECT_EQ(GCC::sceneToLoad, GCC::Table_1);
    ASSERT_NE(GCC::CurrentLevel, nullptr);
    EXPECT_EQ(GCC::CurrentLevel->subLevelNo, 2);
}

TEST_F(LevelListMap, PlayWithNoLifeOpensTheEnergyPopupAndSpendsNoLife) {
    GBM::Set_Int_PreferenceValue(GBM::LivesKey, 0);
    // A player back the same day: the day's bonus (unlimited energy on the
    // first day) was taken with the first visit; only the level list opens.
    engine::DevicePreferences::SetString(PopUpShowingManager::CountDownStartForDialogueFlowKey,
                                         engine::Clock::Now().ToRoundTrip());
    OpenBreakfast();
    GCC::sceneToLoad = "";
    Tap("Canvas/LevelList/Details/Playable/PlayButton");
    Seconds(1.2f);
    EXPECT_TRUE(Shown("Canvas/LivesPopUp"));
    EXPECT_FALSE(List()->IsOpen()) << "the list makes way for the popup";
    EXPECT_EQ(GBM::Lives(), 0);
    EXPECT_EQ(GCC::sceneToLoad, "");
}

// ---- the upgrade tabs ----

struct PurchaseCase {
    const char* name;
    int coins;
    int gems;
    int crepeLevel;  // bought first, with coins given for it
    bool offer;      // the pay-the-rest-in-gems offer (else the gem shop)
    const char* gemsNeeded;
    int coinsAfter;
    int gemsAfter;
    int levelAfter;
};
void PrintTo(const PurchaseCase& c, std::ostream* out) { *out << c.name; }

class LevelListPurchase : public LevelListMap, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(LevelListPurchase, MissingCoinsArePaidInGemsOrTheGemShopOpens) {
    const PurchaseCase& c = GetParam();
    OpenBreakfast();
    Tap("Canvas/LevelList/Panel/Tabs/IngredientsTab");
    for (int bought = 0; bought < c.crepeLevel; ++bought) {
        SetPurse(1000, 0);
        Tap(kCrepe);
        Tap(kUpgrade + "UpgradeButton");
    }
    SetPurse(c.coins, c.gems);
    Tap(kCrepe);
    Tap(kUpgrade + "UpgradeButton");
    Seconds(0.6f);
    EXPECT_EQ(Shown("Canvas/CoinsOffer/Panel"), c.offer);
    EXPECT_EQ(Shown("Canvas/UpgradeGemOffer/Panel"), !c.offer);
    if (c.offer) {
        EXPECT_EQ(TextOf("Canvas/CoinsOffer/Panel/GemsText"), c.gemsNeeded);
        Tap("Canvas/CoinsOffer/Panel/PayButton");
        Seconds(0.6f);
    }
    EXPECT_EQ(GBM::SoftCurrencyCoins(), c.coinsAfter);
    EXPECT_EQ(GBM::HardCurrencyGems(), c.gemsAfter);
    auto* crepe = At(kCrepe)->GetComponent<ItemModification>();
    crepe->RefreshItemCondition();
    EXPECT_EQ(crepe->itemRefineNumber, c.levelAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelListPurchase,
    ::testing::Values(PurchaseCase{"NinetyCoinsForAHundredSpendNoGem", 90, 3, 0, true, "0", 0, 3, 1},
                      PurchaseCase{"ThirtyMissingCostOneGem", 70, 3, 0, true, "1", 0, 2, 1},
                      PurchaseCase{"AHundredTwentyMissingWithFiveGemsOpensTheShop", 130, 5, 1, false, "", 130, 5, 1}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

TEST_F(LevelListMap, TheCrepePriceGoesThreeFourFiveThroughTheScreenAndAThirdUpgradeDoesNothing) {
    SetPurse(1000, 0);
    OpenBreakfast();
    Tap("Canvas/LevelList/Panel/Tabs/IngredientsTab");
    Tap(kCrepe);
    EXPECT_EQ(TextOf("Canvas/LevelList/UpgradeDetails/Name"), "Crepe");
    EXPECT_EQ(TextOf(kUpgrade + "Label"), "Price");
    EXPECT_EQ(TextOf(kUpgrade + "Change/From"), "3");
    EXPECT_EQ(TextOf(kUpgrade + "Change/To"), "4");
    EXPECT_EQ(TextOf(kUpgrade + "Cost/Text"), "100");
    Tap(kUpgrade + "UpgradeButton");
    EXPECT_EQ(GBM::Rest1_Economy::PRICE_OF_REST1_CRAPE(), 4);
    Tap(kCrepe);
    EXPECT_EQ(TextOf(kUpgrade + "Change/From"), "4");
    EXPECT_EQ(TextOf(kUpgrade + "Change/To"), "5");
    EXPECT_TRUE(Shown(kCrepe + "/Dot2"));
    Tap(kUpgrade + "UpgradeButton");
    EXPECT_EQ(GBM::Rest1_Economy::PRICE_OF_REST1_CRAPE(), 5);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 1000 - 100 - 250);
    Tap(kCrepe);
    EXPECT_FALSE(Shown(kUpgrade + "Change"));
    EXPECT_EQ(TextOf(kUpgrade + "Final"), "5");
    EXPECT_FALSE(Shown(kUpgrade + "UpgradeButton")) << "nothing left to buy";
    List()->DoUpgradeKitchenUtensil();
    EXPECT_EQ(GBM::Rest1_Economy::PRICE_OF_REST1_CRAPE(), 5);
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 650);
}

TEST_F(LevelListMap, ALockedItemSaysAtWhichLevelItUnlocks) {
    OpenBreakfast();
    Tap("Canvas/LevelList/Panel/Tabs/IngredientsTab");
    Tap("Canvas/LevelList/Panel/Items1/Content/Restaurant1WhiteCreamModification");
    EXPECT_TRUE(Shown("Canvas/LevelList/UpgradeDetails/Locked"));
    EXPECT_FALSE(Shown("Canvas/LevelList/UpgradeDetails/Unlocked"));
    EXPECT_EQ(TextOf("Canvas/LevelList/UpgradeDetails/Locked/Text"), "Unlock at level. 4");
}

TEST_F(LevelListMap, ATrialUpgradeShowsTrailAndReadsZeroAfterTheNextMapStart) {
    OpenBreakfast();
    Tap("Canvas/LevelList/Panel/Tabs/IngredientsTab");
    Tap(kCrepe);
    // No ad network is connected: the ad's reward is handed over as the ad
    // service would hand it.
    ASSERT_TRUE(List()->Shop().UpgradeTrailVersionOfKitchenUtensil());
    GCC::currentActiveReward = RewardType::TrailItemUpgrade;
    GCC::rewardSet = false;
    GameEventController::InvokeGiveReward();
    EXPECT_EQ(GBM::Rest1_Economy::PRICE_OF_REST1_CRAPE(), 4);
    EXPECT_EQ(TextOf(kUpgrade + "UpgradeButton/Label"), "TRIAL");
    EXPECT_FALSE(At(kUpgrade + "UpgradeButton")->GetComponent<engine::Button>()->interactable);

    OpenMap();
    auto* crepe = At(kCrepe)->GetComponent<ItemModification>();
    crepe->RefreshItemCondition();
    EXPECT_EQ(crepe->itemRefineNumber, 0);
    EXPECT_EQ(GBM::Rest1_Economy::PRICE_OF_REST1_CRAPE(), 3);
}

TEST_F(LevelListMap, ATableStillLockedOpensNoListAndTheCloseButtonAndBackHideTheList) {
    OpenMap();
    // The town's closed-table dialogue answers a locked table; its list stays shut.
    Tap("Canvas/Town/Streets/Table2");
    Seconds(0.6f);
    EXPECT_TRUE(Shown("Canvas/MapBackdrop/TableLocked"));
    EXPECT_FALSE(List()->IsOpen());
    world->KeyDown(engine::Key::Escape);
    Seconds(0.6f);

    Tap("Canvas/Town/Streets/Table1");
    Seconds(0.6f);
    Tap("Canvas/LevelList/Panel/CloseButton");
    EXPECT_FALSE(List()->IsOpen());
    Seconds(0.6f);
    Tap("Canvas/Town/Streets/Table1");
    Seconds(0.6f);
    GCC::sceneToLoad = "";
    world->KeyDown(engine::Key::Escape);
    EXPECT_FALSE(List()->IsOpen());
    EXPECT_EQ(GCC::sceneToLoad, "") << "Back closed the list, not the map";
}

TEST_F(LevelListMap, PressingABuildingBlocksTheMapWhileItBouncesThenOpensItsListAndFreesTheMap) {
    OpenMap();
    MapUserInterfaceHandler* map = MapUserInterfaceHandler::instance;
    ASSERT_NE(map, nullptr);
    engine::SceneObject* blocker = map->stopClickerPanel.Get();
    ASSERT_NE(blocker, nullptr);
    map->DisableStopClicker();
    engine::SceneObject* building = At("Canvas/Town/Streets/Table1");
    Tap("Canvas/Town/Streets/Table1");
    EXPECT_TRUE(blocker->ActiveSelf()) << "the press blocks the map at once";
    EXPECT_FALSE(List()->IsOpen());
    float largest = 0.0f;
    int frames = 0;
    for (; frames < 60 && !List()->IsOpen(); ++frames) {
        EXPECT_TRUE(blocker->ActiveSelf());
        largest = std::max(largest, building->localScale.x);
        Frames(1);
    }
    ASSERT_TRUE(List()->IsOpen()) << "the press opened no list";
    EXPECT_GE(frames, 10) << "the list waited for the bounce";
    EXPECT_GT(largest, 1.05f);
    EXPECT_FALSE(blocker->ActiveSelf()) << "the map is free once the list is asked for";
    EXPECT_NEAR(building->localScale.x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace startuptest
