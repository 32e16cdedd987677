// The map tutorial on "Hometown_Map" as a new player meets it: the app from
// its loading screen, then the map with progress set in the store; taps go
// through the normal input path, so the shade round the highlight swallows
// every tap but the one through its hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/MapUserInterfaceHandler.h"
#include "scenarios/StartupWorld.h"
#include "support/CaseName.h"
#include "tutorials/MapTutorialController.h"
#include "tutorials/MapTutorialHand.h"

namespace maptutorialtest {
namespace {

using engine::DevicePreferences;
using GBM = GameBusinessModel;
using GCC = GameConstentController;
using Controller = GameMapTutorialController;

const std::string kHouse = "Canvas/Town/Streets/Table1";
// The level list opens on the level to play: the play sequence's second step
// is its play button.
const std::string kFirstLevel = "Canvas/LevelList/Details/Playable/PlayButton";
const std::string kNoBurnButton = "Canvas/LevelList/BoosterPanel/Boosters/Row/NoBurn";

class MapTutorialTest : public startuptest::StartupTest {
protected:
    // The constructor runs before SetUp, so the flag is already down when the base class prepares
    // the world. Setting it in SetUp after the base call could come too late.
    MapTutorialTest() { mapTutorialSeen = false; }
    void SetUp() override {
        StartupTest::SetUp();
        ReachMainMenu();
    }
    // One call stands for one visit to the map. The level is stored before the scene loads because
    // the tutorial picks its sequence as the scene starts; stored progress carries over from one
    // Open to the next.
    void Open(int mapLevel) {
        GBM::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), mapLevel);
        ASSERT_TRUE(world->LoadSceneNow(GCC::mapOneName));
        // These frames give the new scene's components time to start and the highlight time to
        // appear.
        Frames(2);
    }
    MapTutorialHand* Hand() const {
        // The overlay may be absent, which gives null here. Highlighted copes with that; tests
        // that use Hand directly first check that a highlight is up.
        engine::SceneObject* overlay = world->Find("Canvas/MapTutorial");
        return overlay ? overlay->GetComponent<MapTutorialHand>() : nullptr;
    }
    // The path of what the highlight frames; "" when it is hidden.
    std::string Highlighted() const {
        MapTutorialHand* hand = Hand();
        // No hand, an inactive overlay and a hand without a target all count as hidden, so a test
        // can compare one string for every state.
        if (!hand || !hand->Object().ActiveInHierarchy() || !hand->Target()) return "";
        return hand->Target()->Path();
    }
    // A tap that may be swallowed: nothing is asserted about the tap itself.
    void TapAnyway(const std::string& path) {
        engine::SceneObject* object = world->Find(path);
        ASSERT_NE(object, nullptr) << path;
        world->TapObject(object);
    }
    // The setter adds its argument to the balance, so the difference is passed: with 500 held, a
    // wish for 300 adds -200.
    static void SetCoins(int coins) { GBM::SoftCurrencyCoins(coins - GBM::SoftCurrencyCoins()); }
};

// ---- the play sequence ----

struct PlayCase {
    const char* name;
    int mapLevel;
    bool guided;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlayCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class MapPlaySequenceTest : public MapTutorialTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(MapPlaySequenceTest, LeadsFromTheBreakfastHouseToALevelWhileTheMapLevelIsTwoOrLower) {
    const PlayCase& c = GetParam();
    Open(c.mapLevel);
    EXPECT_EQ(GCC::IsMapTutPlay, c.guided);
    if (!c.guided) {
        // Above map level 2 there is no sequence to follow, so the case ends once nothing is
        // highlighted.
        EXPECT_EQ(Highlighted(), "");
        return;
    }
    EXPECT_EQ(Highlighted(), kHouse);
    EXPECT_EQ(Hand()->speechText.Get()->text, "Tap the Breakfast House to see its levels.");

    // Taps beside the highlight do nothing.
    TapAnyway("Canvas/ShopButton");
    TapAnyway("Canvas/NextMapButton");
    // The wait gives a panel opened by a stray tap time to show; checking at once could pass
    // before it had appeared.
    Seconds(0.7f);
    EXPECT_FALSE(Shown("Canvas/Toast")) << "the shop button was not pressed";
    EXPECT_FALSE(Shown("Canvas/MapBackdrop/FindKeys")) << "the next-map button was not pressed";
    EXPECT_EQ(Highlighted(), kHouse);

    // The breakfast house opens its list, and the highlight moves to its level.
    Tap(kHouse);
    Seconds(0.7f);
    EXPECT_TRUE(Shown("Canvas/LevelList"));
    EXPECT_EQ(Highlighted(), kFirstLevel);
    EXPECT_EQ(Hand()->speechText.Get()->text, "Tap Play to start this level!");
    // The list's own close button lies outside the hole, so the player cannot leave the second
    // step by closing the list.
    TapAnyway("Canvas/LevelList/Panel/CloseButton");
    Seconds(0.7f);
    EXPECT_TRUE(Shown("Canvas/LevelList")) << "the list's close button is under the shade";

    Tap(kFirstLevel);
    Frames(1);
    EXPECT_EQ(Highlighted(), "") << "the last step's tap ends the highlight";
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(GCC::CurrentLevel, nullptr) << "the level starts";
    // Both guided cases expect level 1, so a stored map level of 2 does not change which level the
    // play button starts.
    EXPECT_EQ(GCC::CurrentLevel->levelNo, 1);

    // Both steps were shown: the next visit is not guided.
    Open(c.mapLevel);
    // The map level is still low enough for guidance, so it is the record of the finished steps
    // that keeps the highlight away.
    EXPECT_EQ(Highlighted(), "");
    EXPECT_FALSE(GCC::IsMapTutPlay);
}

// Levels 2 and 3 sit on either side of the limit; 2 is the last guided one.
INSTANTIATE_TEST_SUITE_P(MapLevels, MapPlaySequenceTest,
                         ::testing::Values(PlayCase{"level 1 guided", 1, true}, PlayCase{"level 2 guided", 2, true},
                                           PlayCase{"level 3 not guided", 3, false}),
                         [](const ::testing::TestParamInfo<PlayCase>& info) {
                             return testsupport::CaseName(info.param.name);
                         });

TEST_F(MapTutorialTest, LeavingAfterTheFirstStepStartsThePlaySequenceAgainNextVisit) {
    Open(1);
    EXPECT_EQ(Highlighted(), kHouse);
    // Nothing was tapped on the first visit, so showing the first step alone must not count as
    // finishing the sequence. It starts from the house again, not from the play button.
    Open(1);
    EXPECT_EQ(Highlighted(), kHouse);
    EXPECT_TRUE(GCC::IsMapTutPlay);
}

// ---- where the highlight's parts stand ----

struct LayoutCase {
    const char* name;
    bool openTheList;  // the second step: the level list is open
    // The path the highlight must frame, compared in full with the path of the hand's target.
    std::string target;
    // Must be lit, inside the hole, and not under the hand.
    std::vector<std::string> lit;
    // Must not be under the speech bubble.
    std::vector<std::string> clear;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class MapTutorialLayoutTest : public MapTutorialTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    static MapTutorialHand::Box Box(const engine::SceneObject* object) { return MapTutorialHand::BoxOf(*object); }
    static bool Inside(const MapTutorialHand::Box& inner, const MapTutorialHand::Box& outer) {
        // Half a unit of slack on each side absorbs rounding in the layout.
        return inner.low.x >= outer.low.x - 0.5f && inner.low.y >= outer.low.y - 0.5f &&
               inner.high.x <= outer.high.x + 0.5f && inner.high.y <= outer.high.y + 0.5f;
    }
    // Whether `point` is lit: under none of the shade's pieces, and inside
    // the rounded cut of the hole's edge piece. The cut is the ring's line
    // (tutorial/frame.svg and tutorial/frame_hole.svg, a 220 square: the
    // rectangle 10 to 210, corners of radius 36), stretched over the piece.
    bool Lit(engine::Vec2 point) const {
        const MapTutorialHand* h = Hand();
        // A shade piece that is missing or inactive darkens nothing, so it is skipped and does not
        // fail the check.
        for (const auto* piece : {&h->shadeTop, &h->shadeBottom, &h->shadeLeft, &h->shadeRight}) {
            const engine::SceneObject* o = piece->Get();
            if (o && o->ActiveInHierarchy() && o->ContainsWorldPoint(point)) return false;
        }
        const engine::SceneObject* edge = h->holeEdge.Get();
        // Past the four shade pieces, a point outside the edge piece has nothing over it and is
        // lit. The rest of the method deals with points under the edge piece, which is lit only in
        // its cut.
        if (!edge || !edge->ActiveInHierarchy() || !edge->ContainsWorldPoint(point)) return true;
        const MapTutorialHand::Box box = Box(edge);
        // The point is scaled into the drawing's 220 square, whatever size the piece has on
        // screen: halfway across the piece is u = 110.
        const float u = (point.x - box.low.x) / box.Width() * 220.0f, v = (point.y - box.low.y) / box.Height() * 220.0f;
        if (u < 10.0f || u > 210.0f || v < 10.0f || v > 210.0f) return false;
        // 46 is 10 + 36 and 174 is 210 - 36, the centres of the corner arcs. Between them the
        // clamp gives a distance of 0, so straight edges pass. At u = v = 20 both distances are
        // -26, and 676 + 676 = 1352 exceeds 36 squared, 1296: shaded. At 22 the sum is 1152: lit.
        const float du = u - std::clamp(u, 46.0f, 174.0f), dv = v - std::clamp(v, 46.0f, 174.0f);
        return du * du + dv * dv <= 36.0f * 36.0f;
    }
};

TEST_P(MapTutorialLayoutTest, TheHoleLightsTheTargetAndItsLabelAndTheBubbleCoversNothingItMustShow) {
    const LayoutCase& c = GetParam();
    // Map level 1 brings up the play sequence, whose two steps are the two layouts measured here.
    Open(1);
    if (c.openTheList) {
        Tap(kHouse);
        Seconds(0.7f);
    }
    // Fatal, since measuring the overlay makes no sense when it frames something else, and it also
    // ensures that Hand is not null below.
    ASSERT_EQ(Highlighted(), c.target);
    const MapTutorialHand* h = Hand();
    const MapTutorialHand::Box hole = h->Hole();
    const MapTutorialHand::Box ring = Box(&h->ring.Get()->Object());
    const MapTutorialHand::Box hand = Box(h->hand.Get());
    const MapTutorialHand::Box speech = Box(h->speech.Get());

    for (const std::string& path : c.lit) {
        const engine::SceneObject* object = world->Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->ActiveInHierarchy()) << path;
        const MapTutorialHand::Box box = Box(object);
        // The four corners, one unit in, and the centre are sampled. The corners are the hard
        // part: the hole's rounded cut takes light from them first.
        for (const engine::Vec2 p : {box.low + engine::Vec2{1.0f, 1.0f}, box.high - engine::Vec2{1.0f, 1.0f},
                                     engine::Vec2{box.low.x + 1.0f, box.high.y - 1.0f},
                                     engine::Vec2{box.high.x - 1.0f, box.low.y + 1.0f}, (box.low + box.high) * 0.5f}) {
            EXPECT_TRUE(Lit(p)) << path << " is lit at " << p.x << ", " << p.y;
        }
        // Lit is not enough, as the pointing hand is drawn separately from the shade and could
        // still hide the object.
        EXPECT_EQ(box.Overlap(hand), 0.0f) << path << " is not under the hand";
    }
    EXPECT_EQ(hand.Overlap(hole), 0.0f) << "the hand points at the hole from outside it";

    // The light ends under the ring: in the ring's square corners, outside
    // its rounded line, and beyond its rectangle everything is shaded.
    for (int k = 0; k < 4; ++k) {
        // Bit 0 of k picks the right side and bit 1 the high y, while sx and sy point inwards from
        // that corner. For k = 3 the corner is (high.x, high.y) and both signs are -1.
        const float sx = k % 2 ? -1.0f : 1.0f, sy = k / 2 ? -1.0f : 1.0f;
        const engine::Vec2 corner{k % 2 ? ring.high.x : ring.low.x, k / 2 ? ring.high.y : ring.low.y};
        // This is the point (12, 12) of the 220 square: inside the rectangle that starts at 10 but
        // outside the arc, since 34 squared twice is 2312, more than 1296. A square hole would
        // wrongly light it.
        const engine::Vec2 inCorner{corner.x + sx * ring.Width() * 12.0f / 220.0f, corner.y + sy * ring.Height() * 12.0f / 220.0f};
        EXPECT_FALSE(Lit(inCorner)) << "the ring's corner " << k << " is shaded";
        // Three units outwards on both axes, beyond the edge piece, the surrounding shade has to
        // take over without a gap.
        EXPECT_FALSE(Lit(corner - engine::Vec2{sx * 3.0f, sy * 3.0f})) << "beyond the ring's corner " << k;
    }
    // Box dereferences its argument, so the piece has to exist before it is measured.
    ASSERT_NE(h->holeEdge.Get(), nullptr);
    const MapTutorialHand::Box edge = Box(h->holeEdge.Get());
    // Each box inside the other means that they agree to half a unit on every side. The corner
    // points above are computed from the ring and tested against the edge, which relies on this.
    EXPECT_TRUE(Inside(edge, ring) && Inside(ring, edge)) << "the rounded edge is drawn in the ring's own frame";

    // The screen is 1920 by 1080 units with the origin at its centre, hence -960 to 960 and -540
    // to 540.
    EXPECT_TRUE(Inside(speech, MapTutorialHand::Box{engine::Vec2{-960.0f, -540.0f}, engine::Vec2{960.0f, 540.0f}}))
        << "the bubble is on the screen";
    EXPECT_EQ(speech.Overlap(ring), 0.0f) << "the bubble leaves the target free";
    EXPECT_EQ(speech.Overlap(hand), 0.0f) << "the bubble leaves the hand free";
    for (const std::string& path : c.clear) {
        const engine::SceneObject* object = world->Find(path);
        ASSERT_NE(object, nullptr) << path;
        EXPECT_EQ(speech.Overlap(Box(object)), 0.0f) << "the bubble leaves " << path << " free";
    }
}

// The house's name label is listed beside the house because the hole has to light both. The second
// case keeps the bubble off the level's target and limit, which the player should read before
// pressing Play.
INSTANTIATE_TEST_SUITE_P(
    Steps, MapTutorialLayoutTest,
    ::testing::Values(LayoutCase{"the breakfast house", false, kHouse, {kHouse, kHouse + "/Name"}, {"Canvas/PiggyBank"}},
                      LayoutCase{"the play button",
                                 true,
                                 kFirstLevel,
                                 {kFirstLevel},
                                 {"Canvas/LevelList/Details/Playable/TargetIcon",
                                  "Canvas/LevelList/Details/Playable/TargetValue", "Canvas/LevelList/Details/Playable/Limit",
                                  "Canvas/LevelList/Details/Playable/LimitValue", "Canvas/LevelList/Details"}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return testsupport::CaseName(info.param.name); });

// ---- the upgrade sequence ----

struct UpgradeCase {
    const char* name;
    // The coins, and the stored upgrade levels of the toaster and the plates, where 1 is not yet
    // upgraded.
    int coins, toaster, plate;
    bool guided;
};
void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.name; }

class MapUpgradeSequenceTest : public MapTutorialTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(MapUpgradeSequenceTest, StartsWith300CoinsAndTheToasterAndPlatesAtLevelOne) {
    const UpgradeCase& c = GetParam();
    SetCoins(c.coins);
    GBM::Set_Int_PreferenceValue(GCC::Rest1_ToastMachineUpgrade, c.toaster);
    GBM::Set_Int_PreferenceValue(GCC::Rest1_ToastPlateUpgrade, c.plate);
    // Map level 5 is above the play sequence's limit of 2 and below the first booster unlock at
    // 10, so neither of those sequences can take the highlight.
    Open(5);
    EXPECT_EQ(Highlighted(), c.guided ? kHouse : "");
    EXPECT_EQ(GCC::IsMapTutPlay, c.guided);
    if (!c.guided) return;
    EXPECT_EQ(Hand()->speechText.Get()->text, "You have coins to spare: make your kitchen better!");

    // The lesson leads through the level list's stations: the toaster and
    // the crepe plates, each bought with its upgrade button, then the
    // list's close button; each tap on the highlighted button moves it on.
    SetCoins(100000);
    // The toaster and the plates open on the breakfast house's levels 3 and 5.
    GCC::liveRestaurantName = 1;
    GCC::liveMapName = GCC::mapOneName;
    GBM::LevelNumberTable(5);
    const std::string stations = "Canvas/LevelList/Panel/Stations1/Content/";
    const std::string upgrade = "Canvas/LevelList/UpgradeDetails/Unlocked/UpgradeButton";
    // The same upgrade button appears twice because it serves whichever station was tapped before
    // it. The order matters: tapping it without the plates selected would not follow the lesson.
    const std::string steps[] = {kHouse,
                                 "Canvas/LevelList/Panel/Tabs/StationsTab",
                                 stations + "Restaurant1CrapeMachineModification",
                                 upgrade,
                                 stations + "Restaurant1CrapePlateModification",
                                 upgrade,
                                 "Canvas/LevelList/Panel/CloseButton"};
    // The highlight is checked before each tap, so the first mismatch shows where the lesson left
    // its path. The pause lets panels open and the highlight move.
    for (const std::string& step : steps) {
        EXPECT_EQ(Highlighted(), step);
        Tap(step);
        Seconds(0.7f);
    }
    EXPECT_EQ(Highlighted(), "");
    EXPECT_FALSE(Shown("Canvas/LevelList"));
    EXPECT_TRUE(Controller::UpgradektchenItemTutComplete());
    // One purchase takes the toaster from its starting level 1 to 2.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(GCC::Rest1_ToastMachineUpgrade, 0), 2) << "the toaster was bought";
}

// 299 is one coin below the limit. The two upgraded kitchens have enough coins, so their lack of
// guidance can come only from the upgrade; either station being upgraded is enough to stop it.
INSTANTIATE_TEST_SUITE_P(
    Kitchens, MapUpgradeSequenceTest,
    ::testing::Values(UpgradeCase{"300 coins and a level 1 kitchen", 300, 1, 1, true},
                      UpgradeCase{"299 coins", 299, 1, 1, false},
                      UpgradeCase{"the toaster upgraded", 300, 2, 1, false},
                      UpgradeCase{"the plates upgraded", 900, 1, 2, false}),
    [](const ::testing::TestParamInfo<UpgradeCase>& info) { return testsupport::CaseName(info.param.name); });

// ---- the booster sequences ----

struct BoosterCase {
    const char* name;
    int unlockLevel;
    // A function and not a number, so that the stock is read afresh at each stage of the test.
    int (*stock)();
    // Stored when the boosters are handed over, apart from the progress of the sequence itself, so
    // that an unfinished sequence can start again without paying out again.
    const char* grantMarker;
};
void PrintTo(const BoosterCase& c, std::ostream* os) { *os << c.name; }

class MapBoosterSequenceTest : public MapTutorialTest, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(MapBoosterSequenceTest, GivesFourOfItsBoosterOnceEvenWhenTheSequenceStartsAgain) {
    const BoosterCase& c = GetParam();
    // The stock is compared with this starting amount, so the test does not depend on what a new
    // player already owns.
    const int before = c.stock();
    // One level below the unlock: 9 for no burn, 26 for instant cook. Checking it first shows that
    // the grant comes with the unlock level.
    Open(c.unlockLevel - 1);
    EXPECT_EQ(c.stock(), before) << "nothing below its unlock level";
    EXPECT_FALSE(DevicePreferences::HasKey(c.grantMarker));

    Open(c.unlockLevel);
    EXPECT_EQ(c.stock(), before + Controller::kBoosterGrant);
    EXPECT_TRUE(DevicePreferences::HasKey(c.grantMarker));
    EXPECT_EQ(Highlighted(), kHouse);
    EXPECT_TRUE(GCC::IsMapTutPlay);

    // Left unfinished, the sequence starts again on the next visit, but
    // gives nothing more.
    Open(c.unlockLevel);
    EXPECT_EQ(Highlighted(), kHouse);
    // Still a single grant above the start; a second one would make it before + 2 * kBoosterGrant.
    EXPECT_EQ(c.stock(), before + Controller::kBoosterGrant);
}

// The marker text does not always resemble the booster: the combo extender's is
// "NoAngryBoostAssigned". The pairs have to stay as listed, because the marker decides whether the
// grant is given again.
INSTANTIATE_TEST_SUITE_P(
    Boosters, MapBoosterSequenceTest,
    ::testing::Values(BoosterCase{"no burn at 10", 10, &GameBoosterController::AmountOfFireProof, "FireProofBoostAssigned"},
                      BoosterCase{"instant cook at 27", 27, &GameBoosterController::AmountOfRepidCOok, "RepidCookBoostAssigned"},
                      BoosterCase{"combo extender at 33", 33, &GameBoosterController::AmountErnMoreCoinsCombo,
                                  "NoAngryBoostAssigned"},
                      BoosterCase{"double coins at 38", 38, &GameBoosterController::AmountOfTwiceCoins, "TwiceCoinBoostAssigned"},
                      BoosterCase{"auto serve at 41", 41, &GameBoosterController::AmountOfKhplaServing,
                                  "SelfServeBoostAssigned"}),
    [](const ::testing::TestParamInfo<BoosterCase>& info) { return testsupport::CaseName(info.param.name); });

TEST_F(MapTutorialTest, ABoosterSequenceFollowedToItsEndIsCompleteAndNeverShowsAgain) {
    const int before = GameBoosterController::AmountOfFireProof();
    Open(GCC::noBurnBoostUnlockLevel);
    EXPECT_EQ(Highlighted(), kHouse);
    Tap(kHouse);
    Seconds(0.7f);
    EXPECT_EQ(Highlighted(), kNoBurnButton);
    // Opening the list and seeing the booster does not complete the sequence; the key still reads
    // 0 until the booster is tapped.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(GCC::NoBurnBoostTutPlayed, 0), 0);
    Tap(kNoBurnButton);
    Seconds(0.3f);
    EXPECT_EQ(Highlighted(), kFirstLevel) << "then the level is played with it";
    // The booster's tap sets the key, although the play step is still to come.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(GCC::NoBurnBoostTutPlayed, 0), 1);
    Tap(kFirstLevel);
    Frames(1);
    EXPECT_EQ(Highlighted(), "");

    Open(GCC::noBurnBoostUnlockLevel);
    EXPECT_EQ(Highlighted(), "");
    EXPECT_FALSE(GCC::IsMapTutPlay);
    // One grant in total over both visits, and picking the booster for the level has not taken any
    // from the stock.
    EXPECT_EQ(GameBoosterController::AmountOfFireProof(), before + Controller::kBoosterGrant);
}

// ---- the next map and the testing switch ----

TEST_F(MapTutorialTest, ACompletedMapIsGuidedToTheNextTownOnceItsCelebrationIsOver) {
    // The key total is written to the store before the scene opens, so the map counts as completed
    // without playing its levels.
    GBM::Set_Int_PreferenceValue(GCC::TotalKeysConst + GCC::mapOneName, 65);
    Open(5);
    EXPECT_EQ(Highlighted(), "");
    // The day's popups come first; the player closes them.
    CloseStartUpPopUps();
    EXPECT_EQ(Highlighted(), "");
    // The celebration is started directly here, once the day's popups are out of the way.
    MapUserInterfaceHandler::instance->MapVictoryCheck();
    Seconds(1.0f);
    EXPECT_EQ(Highlighted(), "") << "not while the balloons fly";
    // With the second before it, 3.3 seconds have passed, by which time the balloons have given
    // way to the dialogue.
    Seconds(2.3f);
    ASSERT_TRUE(Shown("Canvas/MapBackdrop/MapCompleted"));
    EXPECT_EQ(Highlighted(), "") << "not over the map-completed dialogue";
    // Closing the dialogue is what frees the next-map step; the highlight would otherwise frame a
    // button behind it.
    Tap("Canvas/MapBackdrop/MapCompleted/CloseButton");
    Seconds(1.0f);
    EXPECT_EQ(Highlighted(), "Canvas/NextMapButton");
    EXPECT_EQ(Hand()->speechText.Get()->text, "Town completed! Tap here to travel to the next town.");
    Tap("Canvas/NextMapButton");
    Frames(1);
    // The tap went through the hole to the real button, so the travel itself has begun and the
    // tutorial flag is down.
    EXPECT_EQ(GCC::sceneToLoad, "Italy_Map");
    EXPECT_FALSE(GCC::IsMapTutPlay);
}

TEST_F(MapTutorialTest, AControllerLeftInTestingModeRunsNothingAndLeavesTheFlagAsItWas) {
    Open(5);
    EXPECT_FALSE(GCC::IsMapTutPlay);
    // Both values are tried because a controller that wrote to the flag would go unnoticed
    // whenever it wrote the value already there.
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        GCC::IsMapTutPlay = flag;
        DevicePreferences::DeleteKey("tutPlayButton0");
        // With the step's marker deleted and the map level at 1, a working controller would start
        // the play sequence, so silence here comes from the testing mode.
        GBM::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), 1);
        // No switch is set on the new component, so the test relies on testing mode being its
        // default.
        auto* testing = world->CreateObject("TestingTutorial")->AddComponent<Controller>();
        testing->playLevelTutTargets = {kHouse, kFirstLevel};
        Frames(2);
        EXPECT_EQ(GCC::IsMapTutPlay, flag);
        // Calling the sequence directly checks that the mode also blocks this way in, not just the
        // start of the component.
        testing->RunTutToPlayGamePlay();
        EXPECT_FALSE(DevicePreferences::HasKey("tutPlayButton0")) << "no step was marked";
        // Removed before the next round, so that one controller at a time is present for each flag
        // value.
        world->Destroy(&testing->Object());
        Frames(1);
    }
}

TEST_F(MapTutorialTest, OnlyTheTaughtBoosterButtonAnswersAndItTakesTheFirstPlaceOnce) {
    Open(5);
    auto* tutorial = world->CreateObject("BoosterTutorial")->AddComponent<Controller>();
    std::vector<engine::Button*> buttons;
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject* object = world->CreateObject("Booster" + std::to_string(i), &tutorial->Object());
        // The buttons stand at x = 0, 100, 200, 300 and 400, so each position tells which place a
        // button has taken.
        object->localPosition = engine::Vec2{100.0f * static_cast<float>(i), 0.0f};
        buttons.push_back(object->AddComponent<engine::Button>());
        tutorial->boosterButtons.push_back(engine::Ref<engine::SceneObject>(object));
    }
    // Button 2 trades places with button 0: it moves from 200 to 0 and button 0 goes to 200. The
    // other buttons become inactive but stay where they are.
    tutorial->DoInterectableOlyBoosterButtons(2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(buttons[static_cast<size_t>(i)]->interactable, i == 2) << i;
    EXPECT_FLOAT_EQ(buttons[0]->Object().localPosition.x, 200.0f);
    EXPECT_FLOAT_EQ(buttons[2]->Object().localPosition.x, 0.0f);

    // On a second call the answering button changes from 2 to 4, but no places are traded, so
    // button 4 stays at 400 and button 0 at 200.
    tutorial->DoInterectableOlyBoosterButtons(4);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(buttons[static_cast<size_t>(i)]->interactable, i == 4) << i;
    EXPECT_FLOAT_EQ(buttons[4]->Object().localPosition.x, 400.0f) << "the places change the first time only";
    EXPECT_FLOAT_EQ(buttons[0]->Object().localPosition.x, 200.0f);

    // The list has indexes 0 to 4, so 7 must be turned away before any button is switched off;
    // button 4 still answers afterwards.
    tutorial->DoInterectableOlyBoosterButtons(7);  // no such button: nothing changes
    EXPECT_TRUE(buttons[4]->interactable);
}

}  // namespace
}  // namespace maptutorialtest
