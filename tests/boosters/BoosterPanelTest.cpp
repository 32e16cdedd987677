// The booster panel before a level: locks, stock counts and ticks, switching
// on for the next level without taking stock, lock toasts, and buying three
// for gems (or the shop's gem page when gems are short).
#include <ostream>
#include <string>

#include "boosters/BoosterFixture.h"
#include "boosters/BoosterToast.h"
#include "feedback/ToastManager.h"
#include "boosters/GameBoostUserInterfaceController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/BoosterBar.h"

namespace boostertest {
namespace {

// Indexed by the GBC booster constants: Button(GBC::kNoBurn) picks an entry here and makes it part
// of a scene path. The order must therefore match the constants, and each name must match its
// button's object in the panel's row.
const char* const kNames[] = {"AutoServe", "InstantCook", "DoubleCoins", "ComboExtender", "NoBurn"};

class BoosterPanelTest : public BoosterTest {
protected:
    // The base SetUp has to run first because it creates the engine that the scenes are registered
    // with.
    void SetUp() override {
        BoosterTest::SetUp();
        world->RegisterScene("Panel", [](engine::Scene& scene) {
            engine::HookBatch batch;
            engine::SceneObject* canvas = engine::Engine::Current().CreateObject("Canvas", &scene.Root());
            canvas->size = {1920.0f, 1080.0f};
            BuildBoosterSelectionPanel(*canvas, engine::Vec2{0.0f, 100.0f});
        });
        // An empty shop that just counts its loads, so a test can tell that buying led to the shop
        // without building one.
        world->RegisterScene(GCC::gameShopSceneName, [this](engine::Scene&) { ++shopsOpened; });
    }
    // Tests set the map level, stock, gems and switches before calling this, so that the refresh
    // at its end shows them.
    void Open() {
        ASSERT_TRUE(world->LoadSceneNow("Panel"));
        panel = world->Find("Canvas/BoosterPanel")->GetComponent<GameBoostUserInterfaceController>();
        ASSERT_NE(panel, nullptr);
        panel->UpdateBoostStatusAndBoostInteractability();  // as the level list does when it opens the panel
    }
    static std::string Button(int index) { return std::string("Canvas/BoosterPanel/Boosters/Row/") + kNames[index]; }
    // A missing object counts as not shown, and so does an active one under an inactive parent.
    bool Shown(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        return object && object->ActiveInHierarchy();
    }
    // The placeholder turns a wrong path or a missing text component into a readable mismatch
    // instead of a crash.
    std::string TextOf(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    // Runs no time afterwards, so a test calls Seconds when the result needs it, as the popup's
    // opening does. A failed assertion here leaves this helper but does not stop the calling test.
    void Tap(const std::string& path) {
        engine::SceneObject* object = world->Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(world->TapObject(object)) << path;
    }
    void Seconds(float s) { world->RunFor(s); }
    // A plain pointer, so tests wrap it in std::string before appending a child's path.
    static constexpr const char* kPopUp = "Canvas/BoosterPanel/Boosters/PurchaseLayer/PurchasePopUp";

    // Null until Open finds it. The loaded scene owns the component, so the pointer is good only
    // while that scene lives.
    GameBoostUserInterfaceController* panel = nullptr;
    int shopsOpened = 0;
};

TEST_F(BoosterPanelTest, LocksCountsAndTicksFollowTheFirstMapLevelTheStockAndTheSwitches) {
    SetMapLevel(37);
    GBC::AmountOfRepidCOok(4);
    // Belongs to index 3, whose badge must read 0 rather than -2. The last check reads the store
    // with a default of -100, so it passes only if a 0 is really stored there.
    GBC::AmountErnMoreCoinsCombo(-2);  // a stock gone below zero
    GBC::SetActive(GBC::kNoBurn, true);
    Open();
    // Both arrays follow the order of kNames. At level 37 AutoServe and DoubleCoins are still
    // locked while the other three are open.
    const bool locked[] = {true, false, true, false, false};
    const char* counts[] = {"0", "4", "0", "0", "0"};
    for (int index = 0; index < GBC::kBoosterCount; ++index) {
        SCOPED_TRACE(kNames[index]);
        EXPECT_EQ(Shown(Button(index) + "/Lock"), locked[index]);
        EXPECT_EQ(Shown(Button(index) + "/Icon"), !locked[index]);
        EXPECT_EQ(TextOf(Button(index) + "/Badge/Count"), counts[index]);
        // NoBurn has a stock of 0 here and still shows its tick: the tick follows the switch, not
        // the stock.
        EXPECT_EQ(Shown(Button(index) + "/Tick"), index == GBC::kNoBurn);
    }
    EXPECT_TRUE(panel->user_Sara_KhplaServing_Boost_Lock_dy);
    EXPECT_TRUE(panel->user_Sara_TwiceCoins_Boost_Lock_dy);
    EXPECT_FALSE(panel->user_Sara_Zar_Pekhydo_Boost_Lock_dy);
    // The negative stock is repaired in the store too.
    EXPECT_EQ(GBM::Get_Int_PreferenceValue(GCC::TotalNoOfComboExtender, -100), 0);
}

TEST_F(BoosterPanelTest, SwitchingABoosterOnForTheNextLevelTakesNoStock) {
    SetMapLevel(20);
    GBC::AmountOfFireProof(1);
    Open();
    Tap(Button(GBC::kNoBurn));
    EXPECT_TRUE(GBC::user_Sara_FireProof_Booster_Active_Dy);
    EXPECT_TRUE(Shown(Button(GBC::kNoBurn) + "/Tick"));
    EXPECT_EQ(TextOf(Button(GBC::kNoBurn) + "/Badge/Count"), "1");
    // Read from the store as well as from the badge, since a badge that was not redrawn would
    // still say 1.
    EXPECT_EQ(GBC::AmountOfFireProof(), 1);
    Tap(Button(GBC::kNoBurn));
    EXPECT_FALSE(GBC::user_Sara_FireProof_Booster_Active_Dy);
    EXPECT_FALSE(Shown(Button(GBC::kNoBurn) + "/Tick"));
    EXPECT_EQ(GBC::AmountOfFireProof(), 1);
}

// With no stock, a tap on a booster that is off offers a purchase. This one is already on, so the
// tap must switch it off without getting as far as that offer.
TEST_F(BoosterPanelTest, ABoosterSwitchedOnByAReplayGrantSwitchesOffWithoutAPurchase) {
    SetMapLevel(45);
    GBC::SetActive(GBC::kAutoServe, true);  // none owned
    Open();
    Tap(Button(GBC::kAutoServe));
    EXPECT_FALSE(GBC::user_Sara_Khapla_Serving_Boost_Active_Dy);
    EXPECT_FALSE(Shown(kPopUp));
}

TEST_F(BoosterPanelTest, ALockedBoosterOnlyExplainsItsLockEvenWithStock) {
    SetMapLevel(30);
    GBC::AmountOfTwiceCoins(2);
    Open();
    Tap(Button(GBC::kDoubleCoins));
    EXPECT_FALSE(GBC::user_Sara_TwiceCoins_Booster_Active_Dy);
    EXPECT_FALSE(Shown(kPopUp));
    EXPECT_EQ(GBC::AmountOfTwiceCoins(), 2);
    // The toast hangs under the row's toast point, not under the popup, which stays closed for a
    // locked booster.
    const std::string toast = "Canvas/BoosterPanel/Boosters/ToastPoint/Toast";
    ASSERT_TRUE(Shown(toast));
    EXPECT_EQ(TextOf(toast + "/Text"), "You're required to finish level 23 in Burger Shop");
    // A second press shows a second toast; each goes away by itself.
    Tap(Button(GBC::kDoubleCoins));
    // Short enough that the first toast is still there, so both are counted. A second later both
    // must be gone from the scene, not merely hidden.
    Seconds(0.05f);
    EXPECT_EQ(world->Find("Canvas/BoosterPanel/Boosters/ToastPoint")->ChildCount(), 2u);
    Seconds(1.0f);
    EXPECT_EQ(world->Find(toast), nullptr);
    EXPECT_EQ(world->Find("Canvas/BoosterPanel/Boosters/ToastPoint")->ChildCount(), 0u);
}

// A toast over a popup stays inside its panel, wrapping its message rather
// than running past the panel's edges; over a spot (the booster row's toast
// point) only the screen bounds it.
struct ToastCase {
    const char* name;
    // A width of 0 stands for a bare toast point, which puts no limit of its own on the toast.
    float panelWidth;
    const char* message;
    float widest;    // the toast's width is at most this
    float narrowest; // and at least this
};
// GoogleTest finds this through the argument's type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const ToastCase& c, std::ostream* out) { *out << c.name; }

class BoosterToastTest : public BoosterTest, public ::testing::WithParamInterface<ToastCase> {};

TEST_P(BoosterToastTest, GrowsToItsMessageWithinThePanelItIsShownOver) {
    const ToastCase& c = GetParam();
    engine::SceneObject* panel = world->CreateObject("Panel");
    panel->size = {c.panelWidth, 600.0f};
    engine::SceneObject* toast = ToastManager::Show(*panel, c.message);
    EXPECT_LE(toast->size.x, c.widest);
    EXPECT_GE(toast->size.x, c.narrowest);
    // The toast's own width says nothing about its message, so the text box is checked against it
    // separately.
    const engine::SceneObject* text = toast->Find("Text");
    ASSERT_NE(text, nullptr);
    EXPECT_LE(text->size.x, toast->size.x);
}

// On the wide panel this takes at least 900 units, more than the 760 that an 820 panel leaves, so
// the narrow case has to wrap it.
const char* const kLongMessage = "Vous devez terminer le niveau 23 du Burger Shop pour utiliser ce bonus";

// Equal bounds pin the short message to exactly 300, the width a toast keeps however little it
// says. The long one stops at 820 - 60 = 760 on the narrow panel, and at 1000 on the 1400 one
// although there is room for more.
INSTANTIATE_TEST_SUITE_P(
    Toasts, BoosterToastTest,
    ::testing::Values(ToastCase{"ShortMessageOverTheGemOffer", 820.0f, "OK", 300.0f, 300.0f},
                      ToastCase{"LongMessageOverTheGemOffer", 820.0f, kLongMessage, 820.0f - 60.0f, 600.0f},
                      ToastCase{"LongMessageOverAWidePanel", 1400.0f, kLongMessage, 1000.0f, 900.0f},
                      ToastCase{"LongMessageAtAToastPoint", 0.0f, kLongMessage, 1000.0f, 900.0f}),
    [](const ::testing::TestParamInfo<ToastCase>& info) { return std::string(info.param.name); });

TEST_F(BoosterPanelTest, NoStockOpensThePurchasePopupAndBuyingAddsThree) {
    SetMapLevel(30);
    SetGems(100);
    Open();
    Tap(Button(GBC::kInstantCook));
    // The popup takes time to open, and the gem total checked below appears only after that.
    Seconds(0.6f);
    ASSERT_TRUE(Shown(kPopUp));
    EXPECT_EQ(TextOf(std::string(kPopUp) + "/Title"), "Instant Cook");
    EXPECT_EQ(TextOf(std::string(kPopUp) + "/Description"), "Instantly Cook food");
    EXPECT_EQ(TextOf(std::string(kPopUp) + "/Price/Text"), "50");
    EXPECT_EQ(TextOf(std::string(kPopUp) + "/PictureBack/Stock"), "0");
    EXPECT_EQ(world->Find(std::string(kPopUp) + "/PictureBack/Picture")->GetComponent<engine::Image>()->sprite,
              "boosters/instant_cook");
    EXPECT_TRUE(Shown("Canvas/BoosterPanel/Boosters/PurchaseLayer/GemTotal"));  // once the popup has opened
    EXPECT_FALSE(GBC::user_Sara_RepidCook_Booster_Active_Dy);

    // One purchase takes the stock from 0 to 3 and the gems from 100 to 50. The popup, the gem
    // total and the badge in the row must all show it without the test running any more time.
    Tap(std::string(kPopUp) + "/BuyButton");
    EXPECT_EQ(GBC::AmountOfRepidCOok(), 3);
    EXPECT_EQ(GBM::HardCurrencyGems(), 50);
    EXPECT_EQ(TextOf(std::string(kPopUp) + "/PictureBack/Stock"), "3");
    EXPECT_EQ(TextOf("Canvas/BoosterPanel/Boosters/PurchaseLayer/GemTotal/Text"), "50");
    EXPECT_EQ(TextOf(Button(GBC::kInstantCook) + "/Badge/Count"), "3");
    EXPECT_TRUE(Shown(kPopUp));  // this panel keeps the popup open

    Tap(std::string(kPopUp) + "/CloseButton");
    // Closing takes time as well. The whole layer has to go, and the gem total with it.
    Seconds(0.6f);
    EXPECT_FALSE(Shown("Canvas/BoosterPanel/Boosters/PurchaseLayer"));
}

TEST_F(BoosterPanelTest, TooFewGemsOpenTheShopsGemPageAndBuyNothing) {
    SetMapLevel(30);
    // One gem short of the price of 40, so the test sits right at the edge of what the player can
    // afford.
    SetGems(39);
    Open();
    Tap(Button(GBC::kNoBurn));  // 40 gems for three
    Seconds(0.6f);
    Tap(std::string(kPopUp) + "/BuyButton");
    // One frame for the shop scene to load, which is what raises the counter.
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(shopsOpened, 1);
    EXPECT_FALSE(GCC::ShowBoostDialogue);
    EXPECT_EQ(GBC::AmountOfFireProof(), 0);
    EXPECT_EQ(GBM::HardCurrencyGems(), 39);
}

TEST_F(BoosterPanelTest, APriceOutOfReachIsRedAndWithoutAShopBuyingSaysTheShopIsComingSoon) {
    // Takes down what the fixture has already set up, then calls the base SetUp by name. StartOver
    // would not do, because its virtual call would register the shop scene again.
    TearDown();
    BoosterTest::SetUp();  // this time no shop scene
    world->RegisterScene("Panel", [](engine::Scene& scene) {
        engine::HookBatch batch;
        engine::SceneObject* canvas = engine::Engine::Current().CreateObject("Canvas", &scene.Root());
        canvas->size = {1920.0f, 1080.0f};
        BuildBoosterSelectionPanel(*canvas, engine::Vec2{0.0f, 100.0f});
    });
    SetMapLevel(30);
    SetGems(39);
    Open();
    Tap(Button(GBC::kNoBurn));  // 40 gems for three
    Seconds(0.6f);
    engine::SceneObject* cost = world->Find(std::string(kPopUp) + "/Price/Text");
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->GetComponent<engine::Text>()->color, engine::Color::FromHex("#E84855"));
    Tap(std::string(kPopUp) + "/BuyButton");
    EXPECT_FALSE(GCC::isShopOpened);
    engine::SceneObject* popUp = world->Find(kPopUp);
    ASSERT_NE(popUp, nullptr);
    // Looked up directly under the popup, since that is the panel this toast is shown over.
    engine::SceneObject* toast = popUp->Find("Toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(popUp->Child(popUp->ChildCount() - 1), toast);  // over everything of the popup
    EXPECT_EQ(TextOf(std::string(kPopUp) + "/Toast/Text"), "The shop is coming soon");
    EXPECT_EQ(GBM::HardCurrencyGems(), 39);
}

// No map level is set, yet each of the five must turn up: the draw does not leave out boosters the
// player has still to unlock.
TEST_F(BoosterPanelTest, TheGiftBoxAddsOneRandomBoosterAndShowsItsPicture) {
    Open();
    // In the order of the booster constants, so a picture's position here is also the index of its
    // stock.
    const char* pictures[] = {"boosters/auto_serve", "boosters/instant_cook", "boosters/double_coins",
                              "boosters/combo_extender", "boosters/no_burn"};
    int drawn[GBC::kBoosterCount] = {};
    for (int gift = 1; gift <= 100; ++gift) {
        const std::string picture = panel->User_La_Random_Booster_Wraka();
        int index = -1;
        for (int i = 0; i < GBC::kBoosterCount; ++i)
            if (picture == pictures[i]) index = i;
        ASSERT_GE(index, 0) << picture;
        ++drawn[index];
        // Comparing every stock after each gift catches a picture that names one booster while
        // another is added, at the very gift where it happens.
        int total = 0;
        for (int i = 0; i < GBC::kBoosterCount; ++i) {
            EXPECT_EQ(GBC::Stock(i), drawn[i]) << i;
            total += GBC::Stock(i);
        }
        ASSERT_EQ(total, gift);
    }
    // Even odds would give about 20 each in 100 gifts. The bound of 5 is loose enough for chance
    // but still catches a booster that is hardly ever drawn.
    for (int n : drawn) EXPECT_GT(n, 5);
}

}  // namespace
}  // namespace boostertest
