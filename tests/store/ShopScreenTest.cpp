// The shop screen over another scene: its pages, the cards popping in with
// the tabs held until the last, closing once, boosters for gems and the
// booster locks by first-map progress.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ads/AdNetwork.h"
#include "ads/AdsManager.h"
#include "boosters/GameBoosterController.h"
#include "engine/platform/Reachability.h"
#include "economy/GameConstentController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "feedback/PoolManager.h"
#include "engine/ui/Text.h"
#include "model/GameKeys.h"
#include "events/GameEventController.h"
#include "scenes/GameShopScene.h"
#include "store/GameShopBoosterUI.h"
#include "store/ShopUIManager.h"
#include "store/StoreFixture.h"
#include "support/CaseName.h"

namespace storetest {
namespace {

using GCC = GameConstentController;

class ShopScreenTest : public StoreTest {
protected:
    // The base class goes first because it creates the world in which the scene is registered;
    // LoadShop in the tests relies on that registration.
    void SetUp() override {
        StoreTest::SetUp();
        RegisterGameShopScene(*world);
    }

    // The flag chooses the first page: true for boosters, false for the recommended page. The two
    // frames let the scene load and start. ASSERT needs a void function, and when it fails it
    // leaves this helper, not the test that called it.
    void OpenShop(bool boosters) {
        ASSERT_TRUE(GCC::LoadShop(boosters));
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0f / 60.0f);
    }
    // Turns seconds into whole frames of 1/60 s. The added half rounds to the nearest frame before
    // the cast cuts the fraction off: 0.7 s gives 42.5 and so 42 frames, even if the product falls
    // slightly below 42.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    engine::SceneObject* At(const std::string& path) const { return world->Find("Canvas/Shop/" + path); }
    // Gives null both for a missing object and for an object without a button, so a test can
    // assert on the one result.
    engine::Button* ButtonAt(const std::string& path) const {
        engine::SceneObject* object = At(path);
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }
    // Looked up anew at each call. Closing unloads the scene and opening builds another, so a
    // pointer kept across the two would dangle.
    ShopUIManager* Shop() const {
        engine::SceneObject* object = world->Find("Canvas/Shop");
        return object ? object->GetComponent<ShopUIManager>() : nullptr;
    }
};

struct CloseCounter : GameEventOwner {
    int closes = 0;
    void Count() { ++closes; }
};

TEST_F(ShopScreenTest, PressingCloseTwiceClosesOnce0_3SecondsAfterTheFirstPress) {
    OpenShop(false);
    Seconds(1.5f);  // every card in
    CloseCounter counter;
    GameEventController::shopCloseEvent.Subscribe(&counter, &CloseCounter::Count);
    engine::Button* close = ButtonAt("CloseButton");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->interactable);
    // Both calls fall in the same frame, before the delayed close has run, so the second one must
    // be ignored and not start a second close.
    Shop()->CloseShop();
    Shop()->CloseShop();
    // The checks stand on both sides of the 0.3 s delay: 12 frames (0.2 s) after the press the
    // shop is still open, and 24 frames (0.4 s) after it the shop is gone.
    Seconds(0.2f);
    EXPECT_EQ(counter.closes, 0);
    EXPECT_TRUE(GCC::isShopOpened);
    Seconds(0.2f);
    EXPECT_EQ(counter.closes, 1);
    EXPECT_FALSE(GCC::isShopOpened);
    EXPECT_EQ(world->Find("Canvas/Shop"), nullptr) << "the shop scene is still loaded";
    // A close queued by the second call would arrive within this extra second and raise the count
    // to 2.
    Seconds(1.0f);
    EXPECT_EQ(counter.closes, 1);
    // And it opens again.
    OpenShop(false);
    EXPECT_NE(Shop(), nullptr);
}

TEST_F(ShopScreenTest, TabsAndCloseWaitForTheLastCardOfThePage) {
    OpenShop(false);
    engine::Button* boosters = ButtonAt("Tabs/Boosters");
    engine::Button* close = ButtonAt("CloseButton");
    ASSERT_NE(boosters, nullptr);
    // With the two frames of OpenShop this is five frames in, while the cards are still popping
    // in.
    Frames(3);
    EXPECT_FALSE(boosters->interactable);
    EXPECT_FALSE(close->interactable);
    Seconds(1.0f);
    EXPECT_TRUE(boosters->interactable);
    EXPECT_TRUE(close->interactable);
    EXPECT_FALSE(ButtonAt("Tabs/Recommended")->interactable) << "the page shown has its own tab off";

    Shop()->SelectBooster();
    Frames(3);
    // Changing the page starts the wait again, so a close button that was already free is held
    // once more.
    EXPECT_FALSE(close->interactable);
    EXPECT_TRUE(At("Pages/Boosters")->ActiveSelf());
    // The old page is checked for being off only after this wait; at three frames the test asks
    // just that the new page is on.
    Seconds(1.5f);
    EXPECT_FALSE(At("Pages/Recommended")->ActiveSelf());
    EXPECT_TRUE(close->interactable);
    EXPECT_TRUE(ButtonAt("Tabs/Recommended")->interactable);
    EXPECT_FALSE(ButtonAt("Tabs/Boosters")->interactable);
}

TEST_F(ShopScreenTest, TheBoosterFlagOpensTheBoosterPage) {
    OpenShop(true);
    Seconds(1.5f);
    EXPECT_TRUE(At("Pages/Boosters")->ActiveSelf());
    EXPECT_FALSE(At("Pages/Recommended")->ActiveSelf());
}

TEST_F(ShopScreenTest, BoostersForGemsThreeAtATimeOrTheGemPageWhenShort) {
    OpenShop(true);
    Seconds(1.5f);
    ShopUIManager* shop = Shop();
    const int price = shop->boostPriceList[8];
    // The one-argument form adds to the balance, so this sets it to exactly the price. With 10
    // gems and a price of 30 it would add 20.
    GameBusinessModel::HardCurrencyGems(price - GameBusinessModel::HardCurrencyGems());
    const int candies = GameBoosterController::AmountOfCandiesGolyAvilable();
    const int instantCooks = GameBoosterController::AmountOfRepidCOok();
    shop->BuyBoost(8);
    EXPECT_EQ(GameBoosterController::AmountOfCandiesGolyAvilable(), candies + 3);
    EXPECT_EQ(GameBusinessModel::HardCurrencyGems(), 0);
    // The label on the card must follow the purchase without the shop being reopened.
    EXPECT_EQ(shop->boostValues[8]->text, std::to_string(candies + 3));

    // The balance is 0 now, so this purchase must leave the count alone and change the page
    // instead.
    shop->BuyBoost(2);
    EXPECT_EQ(GameBoosterController::AmountOfRepidCOok(), instantCooks);
    Seconds(1.5f);
    EXPECT_TRUE(At("Pages/Recommended")->ActiveSelf()) << "short of gems: the page that sells them";
}

TEST_F(ShopScreenTest, WithAdsRemovedTheAdRemovalCardIsGone) {
    GameBusinessModel::RemoveAds(true);
    OpenShop(false);
    Shop()->MorePanel();
    Seconds(2.0f);
    EXPECT_FALSE(At("Pages/More/Content/RemoveAds")->ActiveSelf());
    // The control: another card on the same page is on, so the missing one was switched off by
    // itself and not along with the whole page.
    EXPECT_TRUE(At("Pages/More/Content/OfferOne")->ActiveSelf());
}

// A rewarded ad always loaded; the test pays as a player who watched it.
class ReadyRewardedNetwork : public AdNetwork {
public:
    // Counts the calls of ShowRewarded. Showing an ad reports no reward here; the test posts it
    // with AdsManager::PostRewardEarned.
    int shown = 0;
    void Initialize(const AdUnitIds&, AdsType) override {}
    bool IsRewardedReady(AdsType) const override { return true; }
    void LoadRewarded(AdsType) override {}
    // Counts the call and returns true in one step, since the count is at least 1 after the
    // increment.
    bool ShowRewarded(AdsType) override { return ++shown > 0; }
    bool IsInterstitialLoaded(AdsType) const override { return false; }
    void LoadInterstitial(AdsType) override {}
    bool ShowInterstitial(AdsType) override { return false; }
};

TEST_F(ShopScreenTest, WithoutARewardedAdTheFreeGemsCardIsHidden) {
    OpenShop(false);
    Shop()->MorePanel();
    Seconds(2.0f);
    EXPECT_FALSE(At("Pages/More/Content/FreeGemsHolder")->ActiveSelf());
}

// The more page fills its two rows from the left with the cards offered:
// a card that is not (the ad-removal card once ads are removed, the
// free-gems card without a rewarded ad) leaves no hole, and the list ends
// with its last column.
struct MorePageCase {
    // One row sets the two conditions that decide which cards are offered, and gives the names and
    // the number of cards expected to be visible.
    const char* name;
    bool adsRemoved;
    bool adReady;
    std::vector<std::string> firstColumn;  // top, bottom
    std::string last;
    int offered;
};
void PrintTo(const MorePageCase& c, std::ostream* os) { *os << c.name; }

class ShopMorePageTest : public ShopScreenTest, public ::testing::WithParamInterface<MorePageCase> {};

TEST_P(ShopMorePageTest, OfferedCardsFillTheColumnsFromTheLeft) {
    const MorePageCase& c = GetParam();
    // Ads, network and manager are all set before the shop opens, so that the page is built with
    // the conditions of the row.
    GameBusinessModel::RemoveAds(c.adsRemoved);
    if (c.adReady) {
        engine::Reachability::Set(engine::Reachability::ViaLocalArea);
        AdsManager::UseNetwork(std::make_unique<ReadyRewardedNetwork>());
        AdsManager::Instance();
    }
    OpenShop(false);
    Shop()->MorePanel();
    Seconds(2.0f);
    engine::SceneObject* content = At("Pages/More/Content");
    ASSERT_NE(content, nullptr);
    // Collected in child order, which is also the order in which the places are filled; cards
    // switched off are passed over.
    std::vector<engine::SceneObject*> shown;
    for (const auto& place : content->Children())
        if (place->ActiveSelf()) shown.push_back(place.get());
    // Must stop the test on a mismatch, because the lines below index the first two entries and
    // take the last one.
    ASSERT_EQ(static_cast<int>(shown.size()), c.offered);
    EXPECT_EQ(shown[0]->name, c.firstColumn[0]);
    EXPECT_EQ(shown[1]->name, c.firstColumn[1]);
    EXPECT_EQ(shown.back()->name, c.last);
    // Card positions are measured from the middle of the content, so its left edge lies at minus
    // half its width.
    const float left = -content->size.x / 2.0f;
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i]->name);
        // Integer division pairs the cards: indexes 4 and 5 both give column 2, whose left edge is
        // 40 + 2 * 400 = 840 from the left of the content.
        const float column = static_cast<float>(i / 2);
        EXPECT_FLOAT_EQ(shown[i]->localPosition.x - shown[i]->size.x / 2.0f, left + 40.0f + 400.0f * column)
            << "its column's left edge";
        // Odd indexes are the bottom row, and y grows upwards, so the lower card has the smaller
        // value.
        if (i % 2 == 1) {
            EXPECT_LT(shown[i]->localPosition.y, shown[i - 1]->localPosition.y) << "under the card before it";
        }
    }
    // The content width has to follow the number of cards. Twelve or eleven cards need six
    // columns, ten need five, and the margin of 40 after the last one must stay the same.
    const float lastRight = shown.back()->localPosition.x + shown.back()->size.x / 2.0f;
    EXPECT_FLOAT_EQ(content->size.x / 2.0f - lastRight, 40.0f) << "the list ends with its last column";
    AdsManager::UseNetwork(nullptr);
}

// Without an ad just the free-gems card goes, 12 to 11. With ads removed both optional cards go,
// 12 to 10, even though an ad is ready, which is why that row also ends with Gems15000.
const MorePageCase kMorePageCases[] = {
    {"EveryCardWithAnAdReady", false, true, {"RemoveAds", "NoAdsPlusOffer"}, "FreeGemsHolder", 12},
    {"NoAdReady", false, false, {"RemoveAds", "NoAdsPlusOffer"}, "Gems15000", 11},
    {"AdsRemoved", true, true, {"NoAdsPlusOffer", "OfferOne"}, "Gems15000", 10},
};
INSTANTIATE_TEST_SUITE_P(Offers, ShopMorePageTest, ::testing::ValuesIn(kMorePageCases),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

TEST_F(ShopScreenTest, FreeGemsAreSubscribedOncePerShopAndPaidOnce) {
    engine::Reachability::Set(engine::Reachability::ViaLocalArea);
    auto network = std::make_unique<ReadyRewardedNetwork>();
    // AdsManager takes the ownership in the next line; this plain pointer still reads the counter
    // and is valid until UseNetwork(nullptr) at the end.
    ReadyRewardedNetwork* ads = network.get();
    AdsManager::UseNetwork(std::move(network));
    AdsManager::Instance();
    OpenShop(false);
    Shop()->MorePanel();
    Seconds(2.0f);
    ASSERT_TRUE(At("Pages/More/Content/FreeGemsHolder")->ActiveSelf());
    // Taken as a baseline, since other objects may listen to the same event.
    const std::size_t before = GameEventController::giveRewrd.SubscriberCount();
    // Every press shows an ad, but they share one subscription. One subscription per press would
    // pay a single reward three times.
    for (int press = 0; press < 3; ++press) Shop()->CallForFreeGemsReward();
    EXPECT_EQ(ads->shown, 3);
    EXPECT_EQ(GameEventController::giveRewrd.SubscriberCount(), before + 1);

    const int gems = GameBusinessModel::HardCurrencyGems();
    AdsManager::PostRewardEarned();
    // A posted reward is handled in a later frame and not inside the call.
    Frames(2);
    const int paid = GameBusinessModel::HardCurrencyGems() - gems;
    // The payout lies between 5 and 10 gems, so three payouts would give at least 15 and break the
    // upper bound.
    EXPECT_GE(paid, 5);
    EXPECT_LE(paid, 10);
    EXPECT_EQ(GameEventController::giveRewrd.SubscriberCount(), before);

    // A new press after the payout subscribes again, and the shop takes it away with it.
    Shop()->CallForFreeGemsReward();
    EXPECT_EQ(GameEventController::giveRewrd.SubscriberCount(), before + 1);
    // Closed with the reward still outstanding: the shop must take its subscription along, or the
    // event would later call into an object that is gone. The second that follows covers the 0.3 s
    // delay of the close.
    Shop()->CloseShop();
    Seconds(1.0f);
    EXPECT_EQ(GameEventController::giveRewrd.SubscriberCount(), before);
    AdsManager::UseNetwork(nullptr);
}

// One row of the lock test. The slots follow the shop's card order, which is not the order of the
// booster counts in the purchase tests: no burn is 3 here and 4 there.
struct LockCase {
    const char* name;
    int progress;
    std::array<bool, 7> unlocked;  // auto serve, combo, instant cook, no burn, double coins, candies, cake
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class ShopLockTest : public ShopScreenTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ShopLockTest, CardsUnlockByFirstMapProgress) {
    const LockCase& c = GetParam();
    // Written before the shop opens, so that the locks are worked out from this progress.
    GameBusinessModel::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), c.progress);
    OpenShop(true);
    auto* locks = world->Find("Canvas/Shop")->GetComponent<GameShopBoosterUI>();
    ASSERT_NE(locks, nullptr);
    for (int card = 0; card < GameShopBoosterUI::kCards; ++card) {
        EXPECT_EQ(locks->IsUnlocked(card), c.unlocked[card]) << "card " << card;
        // A card may have no lock object or no button assigned; those parts are skipped, while
        // IsUnlocked is checked for every card.
        if (locks->lockDataOfBooster[card]) {
            EXPECT_EQ(locks->lockDataOfBooster[card]->ActiveSelf(), !c.unlocked[card]) << "card " << card;
        }
        if (locks->boosterButton[card]) {
            EXPECT_EQ(locks->boosterButton[card]->interactable, c.unlocked[card]) << "card " << card;
            EXPECT_EQ(locks->boosterButton[card]->Owner()->ActiveSelf(), c.unlocked[card])
                << "card " << card << ": a locked card's buy button is switched off beneath the lock";
        }
    }
}

// The rows build on each other. Level 13 opens no burn and the cake, level 27 adds instant cook
// and the candies, and level 41 adds auto serve, the combo and double coins.
const LockCase kLockCases[] = {
    {"NewPlayer", 1, {false, false, false, false, false, false, false}},
    {"Level13OpensTheCakeNotTheCandies", 13, {false, false, false, true, false, false, true}},
    {"Level27", 27, {false, false, true, true, false, true, true}},
    {"Level41OpensAll", 41, {true, true, true, true, true, true, true}},
};
INSTANTIATE_TEST_SUITE_P(Progress, ShopLockTest, ::testing::ValuesIn(kLockCases),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

// The name is plain words with spaces, which GoogleTest does not accept in a test name, so it goes
// through CaseName below. The card is the name of an object under Pages/Boosters.
struct LockNoteCase {
    const char* name;
    const char* card;  // on the booster page
};
void PrintTo(const LockNoteCase& c, std::ostream* os) { *os << c.name; }

class ShopLockNoteTest : public ShopScreenTest, public ::testing::WithParamInterface<LockNoteCase> {};

// The lock note shows over the card that was tapped, in either row, and stays
// inside the shop at the edges.
TEST_P(ShopLockNoteTest, TheNoteShowsByTheTappedCard) {
    const LockNoteCase& c = GetParam();
    // At progress 1 all seven cards are locked, as in the NewPlayer row, so each card under test
    // has its lock to tap.
    GameBusinessModel::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), 1);
    OpenShop(true);
    Seconds(1.0f);
    engine::SceneObject* card = At(std::string("Pages/Boosters/") + c.card);
    ASSERT_NE(card, nullptr);
    // Taps the object through the world instead of calling the handler, so the button must really
    // be reachable there.
    ASSERT_TRUE(world->TapObject(card->Find("Locked/WhyButton")));
    Frames(2);
    engine::SceneObject* shop = world->Find("Canvas/Shop");
    engine::SceneObject* toast = shop->Find("Toast");
    ASSERT_NE(toast, nullptr);
    // World positions, because the note hangs directly under the shop and the card deeper inside a
    // page; their local positions have different origins.
    const engine::Vec2 at = toast->WorldPosition();
    const engine::Vec2 cardAt = card->WorldPosition();
    EXPECT_NEAR(at.y, cardAt.y, 1.0f) << "the note is at the tapped card's height";
    // The note need not be centred on its card: it may move sideways by up to half its width,
    // which leaves room to keep it inside at the edges.
    EXPECT_LE(std::abs(at.x - cardAt.x), toast->size.x / 2.0f) << "the note lies over the tapped card";
    // Measured from the middle of the shop. In a shop 1600 wide, a note 400 wide could sit at most
    // 600 to either side, plus half a unit for rounding.
    EXPECT_LE(std::abs(toast->localPosition.x) + toast->size.x / 2.0f, shop->size.x / 2.0f + 0.5f)
        << "the note stays inside the shop";
}

INSTANTIATE_TEST_SUITE_P(Cards, ShopLockNoteTest,
                         ::testing::Values(LockNoteCase{"top row middle", "InstantCook"},
                                           LockNoteCase{"top row right edge", "ComboExtender"},
                                           LockNoteCase{"bottom row left", "AutoServe"},
                                           LockNoteCase{"bottom row right edge", "Cake"}),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

TEST(ShopLockTextTest, TheCakeAndCandyCardsNameTheirOwnUnlockLevels) {
    const auto& levels = GameShopBoosterUI::UnlockLevels();
    const auto& texts = GameShopBoosterUI::LockMessages();
    for (int card = 0; card < GameShopBoosterUI::kCards; ++card) {
        if (card == 5 || card == 6) {
            // The space after the number matters: without it, a text naming level 130 would also
            // pass for level 13.
            EXPECT_NE(texts[card].find("level " + std::to_string(levels[card]) + " "), std::string::npos) << texts[card];
        }
    }
    EXPECT_EQ(levels[5], GameKeys::levelToUnlockCandiSweet);
    EXPECT_EQ(levels[6], GameKeys::levelToUnlockCake);
}

}  // namespace
}  // namespace storetest

namespace storetest {
namespace {

// The test store's own panel in the app's persistent managers: it names the
// product in the player's language, and Buy takes the purchase.
TEST_F(ShopScreenTest, TheTestStorePanelAsksAndItsButtonsAnswer) {
    // The fixture's own run is ended, so that the shop creates the managers and the real panel
    // answers instead of the fake one. The scene is registered again because the registration of
    // SetUp belonged to the earlier world.
    Stop();
    OpenFolderAndEngine();  // the shop makes the managers, as a first scene does
    RegisterGameShopScene(*world);
    ASSERT_TRUE(GCC::LoadShop(false));
    Seconds(1.5f);
    ASSERT_TRUE(GamePurchaser::IsInitialized());
    // Later checks are relative to this balance and do not assume that it is 0.
    const int gems = GameBusinessModel::HardCurrencyGems();

    ASSERT_TRUE(world->TapObject(At("Pages/Recommended/Gems650/BuyButton")));
    Seconds(0.7f);
    // The panel belongs to the purchaser and not to the shop, so it is looked up from the root of
    // the world instead of through At.
    engine::SceneObject* panel = world->Find("GamePurchaser/TestStore/Backdrop/Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->ActiveInHierarchy());
    EXPECT_EQ(panel->Find("Product")->GetComponent<engine::Text>()->text, "650 gems");
    EXPECT_EQ(panel->Find("Price")->GetComponent<engine::Text>()->text, "\u20AC4.99");
    ASSERT_TRUE(world->TapObject(panel->Find("CancelButton")));
    Seconds(0.7f);
    EXPECT_FALSE(panel->ActiveInHierarchy());
    EXPECT_EQ(GameBusinessModel::HardCurrencyGems(), gems);

    // The same panel object is used for the second purchase: cancelling hides it and does not
    // destroy it, so the pointer stays good.
    ASSERT_TRUE(world->TapObject(At("Pages/Recommended/Gems650/BuyButton")));
    Seconds(0.7f);
    ASSERT_TRUE(world->TapObject(panel->Find("BuyButton")));
    Seconds(0.7f);
    EXPECT_EQ(GameBusinessModel::HardCurrencyGems(), gems + 650);
    Seconds(1.5f);  // the gem icons land on the total
    EXPECT_EQ(At("Gems/Value")->GetComponent<engine::Text>()->text, std::to_string(gems + 650));
}

}  // namespace
}  // namespace storetest

namespace storetest {
namespace {

// The icons of the pool flying now, and where they are headed.
int IconsFlying() {
    // An icon counts as flying while it is out of the pool: the pool size less the free icons.
    // Without a pool the result is 0, so a caller waiting for 0 ends at once.
    PoolManager* pool = PoolManager::instance;
    return pool ? PoolManager::kPoolSize - pool->FreeIcons() : 0;
}

class ShopFlightTest : public ShopScreenTest {
protected:
    // The shop as the first scene (it makes the persistent managers, the
    // pool among them), stepped until the pool is filled.
    void OpenAsFirstScene() {
        Stop();
        OpenFolderAndEngine();
        RegisterGameShopScene(*world);
        ASSERT_TRUE(GCC::LoadShop(false));
        // Longer than the wait in the other tests, because the pool must be filled as well as the
        // cards shown; the checks below confirm both the pool and the store.
        Seconds(2.5f);
        ASSERT_TRUE(GamePurchaser::IsInitialized());
        ASSERT_NE(PoolManager::instance, nullptr);
        ASSERT_TRUE(PoolManager::instance->IsFilled());
    }
    std::string GemText() const { return At("Gems/Value")->GetComponent<engine::Text>()->text; }
};

// A purchase made in the shop flies 4 to 7 icons of the pool to the gem
// total, which shows the old total until the first lands and the new one
// once the last has.
TEST_F(ShopFlightTest, BoughtGemsFlyThroughThePoolAndTheGemTotalTicksUp) {
    OpenAsFirstScene();
    const int gems = GameBusinessModel::HardCurrencyGems();
    ASSERT_TRUE(world->TapObject(At("Pages/Recommended/Gems650/BuyButton")));
    Seconds(0.7f);
    engine::SceneObject* panel = world->Find("GamePurchaser/TestStore/Backdrop/Panel");
    ASSERT_TRUE(panel && panel->ActiveInHierarchy());
    ASSERT_TRUE(world->TapObject(panel->Find("BuyButton")));
    // A single frame: the icons have started but none has landed, so the balance is already new
    // while the label still shows the old total.
    Frames(1);
    EXPECT_EQ(GameBusinessModel::HardCurrencyGems(), gems + 650);
    const int flying = IconsFlying();
    EXPECT_GE(flying, PoolManager::kFewestIcons);
    EXPECT_LE(flying, PoolManager::kMostIcons);
    EXPECT_EQ(GemText(), std::to_string(gems));
    // The icons fly over the shop, in its flight layer.
    engine::SceneObject* layer = At("Flights");
    ASSERT_NE(layer, nullptr);
    int inLayer = 0;
    // Inactive children are not counted, so icons lying unused in the layer do not disturb the
    // comparison.
    for (const auto& child : layer->Children()) inLayer += child->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(inLayer, flying);

    // Half way the total has counted part of the gems, at the end all of them.
    bool between = false;
    // Stops when the last icon is back in the pool. The limit of 120 frames, 2 s, turns a flight
    // that never ends into a failed check below instead of an endless loop.
    for (int frame = 0; frame < 120 && IconsFlying() > 0; ++frame) {
        Frames(1);
        const int shown = std::stoi(GemText());
        EXPECT_GE(shown, gems);
        EXPECT_LE(shown, gems + 650);
        // Strictly between the two totals, so neither the old nor the final value counts as
        // ticking.
        between = between || (shown > gems && shown < gems + 650);
    }
    EXPECT_EQ(IconsFlying(), 0);
    EXPECT_TRUE(between) << "the total jumped instead of ticking up";
    Frames(2);
    EXPECT_EQ(GemText(), std::to_string(gems + 650));
}

// A pack bought in the shop brings boosters with its gems: the booster
// page shows the counts with them, not the counts of when the shop opened.
TEST_F(ShopFlightTest, APackBoughtShowsItsBoostersOnTheBoosterPage) {
    OpenAsFirstScene();
    // Taken before the purchase so that the ASSERT_GT below can prove a change; without one, a
    // label that was never refreshed would still match.
    const int noBurn = GameBoosterController::AmountOfFireProof();
    ASSERT_TRUE(world->TapObject(At("Pages/Recommended/StarterPack/BuyButton")));
    Seconds(0.7f);
    engine::SceneObject* panel = world->Find("GamePurchaser/TestStore/Backdrop/Panel");
    ASSERT_TRUE(panel && panel->ActiveInHierarchy());
    ASSERT_TRUE(world->TapObject(panel->Find("BuyButton")));
    Seconds(2.5f);
    ASSERT_GT(GameBoosterController::AmountOfFireProof(), noBurn) << "the pack brings no-burn boosters";
    Shop()->SelectBooster();
    Seconds(1.5f);
    // The labels follow the shop's own order: 3 is no burn and 5 is the second chance, which are
    // slots 4 and 7 in the purchase tests.
    EXPECT_EQ(Shop()->boostValues[3]->text, std::to_string(GameBoosterController::AmountOfFireProof()));
    EXPECT_EQ(Shop()->boostValues[5]->text, std::to_string(GameBoosterController::AmountOf2ndWar()));
}

// Three boosters bought for gems fly from the buy button to their card; the
// gems paid leave the total at once.
TEST_F(ShopFlightTest, BoostersBoughtForGemsFlyToTheirCard) {
    OpenAsFirstScene();
    // Adds 500 to the balance to pay for the boosters; the baseline for the check is read
    // afterwards.
    GameBusinessModel::HardCurrencyGems(500);
    Shop()->SelectBooster();
    Seconds(1.5f);
    const int gems = GameBusinessModel::HardCurrencyGems();
    const int price = Shop()->boostPriceList[5];
    ASSERT_TRUE(world->TapObject(At("Pages/Boosters/SecondChance/BuyButton")));
    Frames(1);
    // Unlike bought gems, a payment does not wait for the icons: one frame later the label already
    // shows the lower total.
    EXPECT_EQ(GemText(), std::to_string(gems - price));
    const int flying = IconsFlying();
    EXPECT_GE(flying, PoolManager::kFewestIcons);
    EXPECT_LE(flying, PoolManager::kMostIcons);
    engine::SceneObject* icon = At("Pages/Boosters/SecondChance/Unlocked/Icon");
    ASSERT_NE(icon, nullptr);
    // The check that enough icons are flying makes this loop meaningful, since with no active
    // child it would compare nothing. All the active icons must carry the picture of the booster,
    // not the gem.
    for (const auto& child : At("Flights")->Children()) {
        if (!child->ActiveSelf()) continue;
        EXPECT_EQ(child->GetComponent<engine::Image>()->sprite, "boosters/second_chance");
    }
    Seconds(1.7f);
    EXPECT_EQ(IconsFlying(), 0);
}

}  // namespace
}  // namespace storetest
