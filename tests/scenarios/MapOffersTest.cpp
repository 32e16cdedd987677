// The map's two offers as a player meets them among the day's popups: the
// head chef's pack and the no-ads offer show what they hold and the store's
// price; buying one through the test store's question grants exactly what
// it shows, once, flies it to the map's counters and lets the queue go on;
// cancelling buys nothing; Back closes an offer like its close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/InputAction.h"
#include "engine/platform/Clock.h"
#include "events/PurchaseGrantEvent.h"
#include "feedback/PoolManager.h"
#include "progression/MapUserInterfaceHandler.h"
#include "scenarios/StartupWorld.h"
#include "store/GamePurchaser.h"
#include "store/IAP_Purchase.h"
#include "support/CaseName.h"

namespace mapoffers {
namespace {

using GBM = GameBusinessModel;
using GBC = GameBoosterController;
using GCC = GameConstentController;
const char* const kDaily = "Canvas/DailyBonusPopUp/Panel";
const char* const kChef = "Canvas/MapBackdrop/ChefOffer";
const char* const kNoAds = "Canvas/MapBackdrop/NoAdsOffer";
const char* const kPiggy = "Canvas/MapBackdrop/PiggyBankOffer";
const char* const kStorePanel = "GamePurchaser/TestStore/Backdrop/Panel";

// The booster totals, in the order of PurchaseGrant::boosters.
std::vector<int> Boosters() {
    return {GBC::AmountOfKhplaServing(), GBC::AmountOfRepidCOok(),    GBC::AmountOfTwiceCoins(),
            GBC::AmountErnMoreCoinsCombo(), GBC::AmountOfFireProof(), GBC::AmountOfNorUserBooster(),
            GBC::AmoutOfNorTime(),        GBC::AmountOf2ndWar()};
}

// The goods an offer may show, by the name of their cell, and the slot of
// PurchaseGrant::boosters they stand for (-1: not a booster).
struct GoodSlot {
    const char* name;
    int booster;
};
const GoodSlot kGoods[] = {{"Gems", -1},        {"Energy", -1},      {"NoAds", -1},        {"AutoServe", 0},
                           {"InstantCook", 1},  {"DoubleCoins", 2},  {"ComboExtender", 3}, {"NoBurn", 4},
                           {"MoreCustomers", 5}, {"ExtraTime", 6},   {"SecondChance", 7}};

// The number written under a cell ("3000", "x9", "60 min"), 0 without one.
int AmountIn(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? 0 : std::stoi(digits);
}

class MapOffersTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::Clock::UseFixed(engine::DateTime(2026, 12, 24, 9, 0, 0));
        ReachMainMenu();
        GBM::Set_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 61);
        ASSERT_TRUE(world->LoadSceneNow(GCC::mapOneName));
    }
    void WaitForInput() { startuptest::StartUpPopUps::WaitForInput(*world); }
    // Plays the day's popups as a player until `path` is up and takes taps:
    // the daily bonus claimed and its reward collected, the popups before
    // it closed, the daily panel too. False when it did not come within 15 s.
    bool ReachPopUp(const std::string& path) {
        const std::string earlier[] = {kChef, kNoAds, kPiggy};
        for (float waited = 0.0f; waited < 15.0f; waited += kFrame) {
            Frames(1);
            if (Shown(path)) {
                Seconds(0.6f);
                WaitForInput();
                return true;
            }
            if (Shown(std::string(kDaily) + "/Claim")) {
                Seconds(0.6f);
                WaitForInput();
                Tap(std::string(kDaily) + "/Claim");
                Seconds(0.5f);
                Tap("Canvas/RewardPopUp/CollectButton");
                continue;
            }
            // The day claimed, its panel shows only its close button.
            if (Shown(std::string(kDaily) + "/Close")) {
                WaitForInput();
                Tap(std::string(kDaily) + "/Close");
                continue;
            }
            for (const std::string& other : earlier) {
                if (!Shown(other)) continue;
                Seconds(0.6f);
                WaitForInput();
                Tap(other + "/CloseButton");
                Seconds(0.6f);  // it shrinks away
            }
        }
        return false;
    }
    static int IconsFlying() {
        PoolManager* pool = PoolManager::instance;
        return pool ? PoolManager::kPoolSize - pool->FreeIcons() : 0;
    }
    bool LevelListOpen() const {
        auto* map = MapUserInterfaceHandler::instance;
        auto* list = map ? map->levelList.Get() : nullptr;
        return list && list->IsOpen();
    }
};

struct OfferCase {
    const char* name;
    const char* path;
    IAP_Purchase purchase;
};

class MapOfferPurchaseTest : public MapOffersTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(MapOfferPurchaseTest, BuyingTheOfferGrantsWhatItShowsOnceAndTheQueueGoesOn) {
    const OfferCase& offer = GetParam();
    ASSERT_TRUE(ReachPopUp(offer.path)) << "the offer did not open";
    ASSERT_TRUE(GamePurchaser::IsInitialized());
    const std::string productId = ProductCatalog::ProductId(offer.purchase);
    const std::string price = TextOf(std::string(offer.path) + "/BuyButton/Price");
    EXPECT_EQ(price, GamePurchaser::GetProductPriceFromStore(productId)) << "the store's price on the button";
    EXPECT_NE(price, "Buy");

    int grants = 0;
    struct Listener : GameEventOwner {
        int* grants;
        void Granted() { ++*grants; }
    } listener;
    listener.grants = &grants;
    PurchaseGrantEvent::purchaseGranted.Subscribe(&listener, &Listener::Granted);
    const int gems = GBM::HardCurrencyGems();
    const std::vector<int> boosters = Boosters();

    // The test store asks first; cancelling buys nothing and the offer stays.
    Tap(std::string(offer.path) + "/BuyButton");
    Seconds(0.7f);
    ASSERT_TRUE(Shown(kStorePanel)) << "the test store's question";
    Tap(std::string(kStorePanel) + "/CancelButton");
    Seconds(0.7f);
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(GBM::HardCurrencyGems(), gems);
    EXPECT_TRUE(Shown(offer.path)) << "a cancelled purchase closed the offer";

    Tap(std::string(offer.path) + "/BuyButton");
    Seconds(0.7f);
    ASSERT_TRUE(Shown(kStorePanel));
    Tap(std::string(kStorePanel) + "/BuyButton");
    Frames(1);
    ASSERT_EQ(grants, 1);
    const PurchaseGrant grant = PurchaseGrantEvent::lastGrant;
    EXPECT_EQ(grant.productId, productId);

    // What the offer shows is what was granted, and nothing else was.
    PurchaseGrant shown;
    for (const GoodSlot& good : kGoods) {
        const std::string cell = std::string(offer.path) + "/Goods/" + good.name;
        if (!world->Find(cell)) continue;
        const int amount = AmountIn(TextOf(cell + "/Amount"));
        const std::string name = good.name;
        if (good.booster >= 0) shown.boosters[static_cast<size_t>(good.booster)] = amount;
        if (name == "Gems") shown.gems = amount;
        if (name == "Energy") shown.energyMinutes = amount;
        if (name == "NoAds") shown.adsRemoved = true;
    }
    EXPECT_EQ(grant.gems, shown.gems);
    EXPECT_EQ(grant.boosters, shown.boosters);
    EXPECT_EQ(grant.energyMinutes, shown.energyMinutes);
    EXPECT_EQ(grant.adsRemoved, shown.adsRemoved);
    EXPECT_EQ(GBM::HardCurrencyGems(), gems + grant.gems);
    const std::vector<int> after = Boosters();
    for (size_t slot = 0; slot < after.size(); ++slot)
        EXPECT_EQ(after[slot], boosters[slot] + grant.boosters[slot]) << "booster slot " << slot;
    EXPECT_TRUE(GBM::RemoveAds());

    // One flight per kind of good to the map's counters: gems, boosters, and
    // lives for the hour of energy.
    int kinds = 2;
    if (grant.energyMinutes > 0) ++kinds;
    const int flying = IconsFlying();
    EXPECT_GE(flying, kinds * PoolManager::kFewestIcons);
    EXPECT_LE(flying, kinds * PoolManager::kMostIcons) << "the goods flew more than once";

    // The offer closes, and the queue goes on: with ads removed now, past
    // the no-ads offer to the piggy bank.
    Seconds(1.5f);
    EXPECT_FALSE(Shown(offer.path));
    EXPECT_FALSE(Shown(kNoAds)) << "the no-ads offer for a player without ads";
    ASSERT_TRUE(ReachPopUp(kPiggy)) << "the queue stopped after the purchase";
    Tap(std::string(kPiggy) + "/CloseButton");
    for (float waited = 0.0f; waited < 3.0f && !LevelListOpen(); waited += kFrame) Frames(1);
    EXPECT_TRUE(LevelListOpen()) << "the day's last popup";
    EXPECT_EQ(TextOf("Canvas/TopBar/Gems/Value"), std::to_string(gems + grant.gems)) << "the counter after the icons landed";
    EXPECT_EQ(grants, 1) << "granted again later";
}

INSTANTIATE_TEST_SUITE_P(Offers, MapOfferPurchaseTest,
                         ::testing::Values(OfferCase{"HeadChefPack", kChef, IAP_Purchase::BuyHeadChefPack},
                                           OfferCase{"NoAdsPlusOffer", kNoAds, IAP_Purchase::BuyNoAdsPlusOffer}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) {
                             return testsupport::CaseName(info.param.name);
                         });

// Back (Escape, the phone's back button) closes the offer on top, as its
// close button does, and the next popup of the day follows.
TEST_F(MapOffersTest, BackClosesTheOfferAndTheNextPopUpFollows) {
    ASSERT_TRUE(ReachPopUp(kChef));
    ASSERT_TRUE(world->SendAction(engine::InputAction::Back));
    Seconds(0.7f);
    EXPECT_FALSE(Shown(kChef));
    ASSERT_TRUE(ReachPopUp(kNoAds)) << "the no-ads offer follows the chef's";
    ASSERT_TRUE(world->SendAction(engine::InputAction::Back));
    Seconds(0.7f);
    EXPECT_FALSE(Shown(kNoAds));
    ASSERT_TRUE(ReachPopUp(kPiggy)) << "the piggy bank follows the offers";
    EXPECT_FALSE(GBM::RemoveAds()) << "closing an offer bought something";
}

}  // namespace
}  // namespace mapoffers
