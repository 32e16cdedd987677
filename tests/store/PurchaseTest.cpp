// Purchases through the local test store: every product's grant, the buy
// button's two failure messages, prices, and exactly one grant per
// transaction across restarts, pending deliveries and failed saves.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boosters/GameBoosterController.h"
#include "energy/GameLivesController.h"
#include "economy/GameBusinessModel.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Text.h"
#include "events/PurchaseGrantEvent.h"
#include "model/GameKeys.h"
#include "store/InAPP_Manager.h"
#include "store/PurchaseGrants.h"
#include "store/PurchaseJournal.h"
#include "store/StoreFixture.h"
#include "support/CaseName.h"

namespace storetest {
namespace {

using GBC = GameBoosterController;
using P = IAP_Purchase;

// Booster counts in PurchaseGrant's slot order.
std::array<int, 8> Boosters() {
    // The slot order is a contract: GrantCase::boosters and the arrays of the energy test are
    // compared with this result by index. Slot 4, for example, is the no-burn count from
    // AmountOfFireProof; swapping two getters here would check the wrong goods.
    return {GBC::AmountOfKhplaServing(), GBC::AmountOfRepidCOok(),     GBC::AmountOfTwiceCoins(),
            GBC::AmountErnMoreCoinsCombo(), GBC::AmountOfFireProof(), GBC::AmountOfNorUserBooster(),
            GBC::AmoutOfNorTime(),        GBC::AmountOf2ndWar()};
}

// One row of the catalogue test. Gems and boosters are totals after a single purchase, not
// differences, so a row holds only for a progress that starts with none of either.
struct GrantCase {
    const char* name;
    P purchase;
    int gems;
    // auto serve, instant cook, double coins, combo, no burn, more customers, extra time, second chance
    std::array<int, 8> boosters;
    bool removesAds;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GrantCase; a failure then prints the case name instead of the raw bytes of the struct.
void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.name; }

// The names become part of the test names and so must differ. Special320KeepsAds is the one row
// that leaves ads on, and RemoveAdsOnly the one row without gems or boosters, so its effect shows
// in the flag and the event alone.
const GrantCase kGrantCases[] = {
    {"Gems650AlsoRemovesAds", P::Buy650Gems, 650, {0, 0, 0, 0, 0, 0, 0, 0}, true},
    {"StarterPackHasNoCustomerOrTimeBooster", P::BuyStarterPack, 100, {0, 1, 1, 0, 1, 0, 0, 1}, true},
    {"ApprenticePackOneOfEachPackBooster", P::BuyApprenticePack, 300, {0, 1, 1, 0, 1, 1, 1, 1}, true},
    {"JumboPackTwelveEach", P::BuyJumboPack, 7000, {0, 12, 12, 0, 12, 12, 12, 12}, true},
    {"Gems3400", P::Buy3400Gems, 3400, {0, 0, 0, 0, 0, 0, 0, 0}, true},
    {"Special320KeepsAds", P::BuySpecial320Gems, 320, {0, 0, 0, 0, 0, 0, 0, 0}, false},
    {"RemoveAdsOnly", P::BuyRemoveAds, 0, {0, 0, 0, 0, 0, 0, 0, 0}, true},
    {"NoAdsPlusOfferFourEach", P::BuyNoAdsPlusOffer, 100, {0, 0, 0, 0, 0, 4, 4, 4}, true},
};

class PurchaseGrantTest : public StoreTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(PurchaseGrantTest, TheBoughtProductGrantsItsGoodsOnceAndSavesThem) {
    const GrantCase& c = GetParam();
    int adRemovals = 0;
    // A local class cannot use the automatic variables of its function, hence the pointer to
    // adRemovals.
    struct Counter : GameEventOwner {
        int* count;
        void Count() { ++*count; }
    } counter;
    counter.count = &adRemovals;
    // Subscribed before the purchase, since a later subscriber would miss an event raised during
    // Buy.
    GameEventController::removeAdPurchase.Subscribe(&counter, &Counter::Count);

    Buy(c.purchase);
    EXPECT_EQ(panel.asked, 1);
    EXPECT_EQ(Gems(), c.gems);
    EXPECT_EQ(Boosters(), c.boosters);
    EXPECT_EQ(GameBusinessModel::RemoveAds(), c.removesAds);
    // A product that removes ads must announce it exactly once. Announcing it twice would count 2
    // here, while the flag checked above would look the same.
    EXPECT_EQ(adRemovals, c.removesAds ? 1 : 0);
    EXPECT_EQ(PurchaseGrantEvent::lastGrant.gems, c.gems);
    EXPECT_TRUE(testStore->Unfinished().empty()) << "the purchase was not completed";

    // The grant is on the disk: a new start finds it, and nothing is granted again.
    Restart();
    // A second grant at the restart would double the totals, for example 1300 gems instead of 650
    // in the first row.
    EXPECT_EQ(Gems(), c.gems);
    EXPECT_EQ(Boosters(), c.boosters);
    EXPECT_EQ(GameBusinessModel::RemoveAds(), c.removesAds);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PurchaseGrantTest, ::testing::ValuesIn(kGrantCases),
                         [](const auto& info) { return testsupport::CaseName(info.param.name); });

TEST(ProductCatalogTest, IdsAreThoseOfTheStoreAndOnlyAdRemovalIsNonConsumable) {
    // An ASSERT, not an EXPECT, because front() and back() below are undefined on an empty list.
    ASSERT_EQ(ProductCatalog::RegistrationOrder().size(), 20u);
    EXPECT_EQ(ProductCatalog::ProductId(P::Buy3400Gems), "gems_34000_tangoMerle");
    EXPECT_EQ(ProductCatalog::ProductId(P::BuyRemoveAds), "dont_run_ad_tangoWillow");
    EXPECT_EQ(*ProductCatalog::RegistrationOrder().front().productId, GameKeys::SpicyID);
    EXPECT_EQ(*ProductCatalog::RegistrationOrder().back().productId, GameKeys::DontRunAds);
    // Each product must survive the round trip from purchase to id and back. Two products sharing
    // one id would fail here, because PurchaseOf can return just one purchase for it.
    for (const CatalogProduct& product : ProductCatalog::RegistrationOrder()) {
        EXPECT_EQ(product.consumable, product.purchase != P::BuyRemoveAds) << *product.productId;
        EXPECT_EQ(ProductCatalog::PurchaseOf(*product.productId), product.purchase);
    }
}

// ---- the buy button ----

class BuyButtonTest : public StoreTest {
protected:
    // These point into objects held by the world and are null until MakeButton runs. The tests
    // that restart with other store settings do so first and build the button afterwards.
    InAPP_Manager* button = nullptr;
    engine::Text* reason = nullptr;
    engine::Text* price = nullptr;
    engine::SceneObject* dialogue = nullptr;

    // Builds the button's scene by hand: the price under the button, the reason inside the failure
    // dialogue, and the dialogue inside a holder of its own.
    void MakeButton(P purchase) {
        engine::SceneObject* object = world->CreateObject("BuyButton");
        button = object->AddComponent<InAPP_Manager>();
        button->purchaseID = purchase;
        price = world->CreateObject("Price", object)->AddComponent<engine::Text>();
        engine::SceneObject* holder = world->CreateObject("FailedHolder");
        dialogue = world->CreateObject("Failed", holder);
        reason = world->CreateObject("Reason", dialogue)->AddComponent<engine::Text>();
        dialogue->SetActive(false);
        // Dialogue and holder both start switched off, so the later ActiveInHierarchy checks hold
        // only if a failed press turns on the holder as well as the dialogue.
        holder->SetActive(false);
        button->itemPriceTxt = price;
        button->purchaseFailedReason = reason;
        button->purchaseFailedDialogue = dialogue;
        // A frame of zero length, run after the fields are assigned, lets the component work with
        // its references without any time passing. The tests read the price text right after this.
        world->Step(0.0f);
    }
};

TEST_F(BuyButtonTest, OfflineSaysSoAndStartsNothing) {
    Restart(TestStoreSettings{.offline = true});
    MakeButton(P::Buy100Gems);
    button->BuyIAP_Purchase();
    EXPECT_EQ(reason->text, "Please connect to network for any purchase.");
    EXPECT_TRUE(dialogue->ActiveInHierarchy());
    // The store was never asked, so the press ended at the network check and not at a refusal by
    // the player.
    EXPECT_EQ(panel.asked, 0);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(button->selectedInAppp);
}

TEST_F(BuyButtonTest, UninitialisedSaysSoShowsBuyAndRetriesInitialisation) {
    Restart(TestStoreSettings{.notInitialised = true});
    MakeButton(P::Buy100Gems);
    EXPECT_FALSE(GamePurchaser::IsInitialized());
    EXPECT_EQ(price->text, "Buy");
    button->BuyIAP_Purchase();
    EXPECT_EQ(reason->text, "Purchase system not initialized try later.");
    EXPECT_TRUE(dialogue->ActiveInHierarchy());
    EXPECT_EQ(panel.asked, 0);

    // The store comes up at the retry of the next press, and the price shows.
    testStore->Settings().notInitialised = false;
    // The setting is changed on the running store, so no restart is involved. This press must
    // bring the store up without buying: the next one ends at 100 gems, and a purchase here as
    // well would make it 200.
    button->BuyIAP_Purchase();
    EXPECT_TRUE(GamePurchaser::IsInitialized());
    // The label is refreshed by a frame, not by the press itself.
    world->Step(0.0f);
    EXPECT_EQ(price->text, "\u20AC0.99");
    button->BuyIAP_Purchase();
    EXPECT_EQ(Gems(), 100);
}

TEST_F(BuyButtonTest, ThePriceIsTheStoresInTheCurrentLanguage) {
    MakeButton(P::Buy650Gems);
    EXPECT_EQ(price->text, "\u20AC4.99");
    engine::Localisation::SetLanguage("French");
    world->Step(0.0f);
    // The French price has a decimal comma and a no-break space (U+00A0) before the euro sign. The
    // comparison is exact, so an ordinary space would fail.
    EXPECT_EQ(price->text, "4,99\u00A0\u20AC");
}

TEST_F(BuyButtonTest, ACancelledOrDeclinedPurchaseGrantsNothing) {
    MakeButton(P::Buy1300Gems);
    panel.answer = FakePanel::Answer::Cancel;
    button->BuyIAP_Purchase();
    EXPECT_EQ(panel.asked, 1);
    // The panel is set to answer Buy from here on, so the decline is the only thing left that can
    // stop the purchase. The count staying at 1 shows that the panel was not reached.
    testStore->Settings().declined = true;
    panel.answer = FakePanel::Answer::Buy;
    button->BuyIAP_Purchase();
    EXPECT_EQ(panel.asked, 1) << "a declined purchase is not asked about";
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(testStore->Unfinished().empty());
}

// ---- exactly once ----

void WriteTestStoreFile(const std::string& path, const nlohmann::json& unfinished) {
    // Replaces the whole store file, so call it between Stop and Start. The temporary stream
    // closes at the end of the statement, which puts the text on the disk before the next start
    // reads it. The empty lists are spelled json::array() so that they are written as [] and not
    // as null.
    std::ofstream(path) << nlohmann::json{{"next", 10}, {"unfinished", unfinished}, {"pending", nlohmann::json::array()},
                                          {"owned", nlohmann::json::array()}}
                               .dump();
}

TEST_F(StoreTest, APurchaseOfAnotherProductLeftFromAnEarlierRunIsGrantedByItsOwnProduct) {
    Stop();
    // The explicit json::array keeps this a list holding one object; the inner braces of name and
    // value pairs become that object.
    WriteTestStoreFile(folder.File(LocalTestStore::kFileName),
                       nlohmann::json::array({{{"id", "old-7"}, {"product", GameKeys::Diamond650ID}}}));
    Start();
    // No buy button was pressed in this run, so the 650 gems can come only from the product id
    // stored with the transaction.
    EXPECT_EQ(Gems(), 650);
    EXPECT_TRUE(GameBusinessModel::RemoveAds());
    EXPECT_TRUE(testStore->Unfinished().empty());
    const PurchaseJournal::Entry* entry = Purchaser().Journal().Find("old-7");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->state, PurchaseJournal::State::Completed);

    // Buying something else now grants just that.
    Buy(P::Buy100Gems);
    // 650 from the old transaction plus 100 from this one. Granting the earlier product again
    // would give 1400.
    EXPECT_EQ(Gems(), 750);
}

TEST_F(StoreTest, ATransactionDeliveredAgainAfterItsGrantWasSavedIsNotGrantedTwice) {
    Buy(P::Buy100Gems);
    ASSERT_EQ(Gems(), 100);
    // Held by value, because the id is still needed after Stop.
    const auto entries = Purchaser().Journal().Entries();
    ASSERT_EQ(entries.size(), 1u);
    // As if the run had been killed after the save, before the completion.
    Stop();
    WriteTestStoreFile(folder.File(LocalTestStore::kFileName),
                       nlohmann::json::array({{{"id", entries[0].transactionId}, {"product", GameKeys::Diamond100ID}}}));
    // With the journal gone as well, the saved progress is what is left to tell that this
    // transaction was already granted.
    std::remove(folder.File(PurchaseJournal::kFileName).c_str());
    Start();
    EXPECT_EQ(Gems(), 100);
    // Recognising the repeat is not enough: the transaction must also be completed, or it would
    // stay in the store's list.
    EXPECT_TRUE(testStore->Unfinished().empty());
}

TEST_F(StoreTest, APurchaseWhoseSaveFailedIsNotCompletedAndIsGrantedOnceAtTheNextStart) {
    // Stands in for the function that writes the save files and returns an error text without
    // writing anything.
    GameProgressSavor::instance->store.UseSetWriterForTests(
        [](const SaveSnapshot&, const SaveSet::Paths&) { return std::string("disk full"); });
    Buy(P::Buy100Gems);
    // The order under test is grant, save, complete. A failed save must leave the transaction
    // unfinished so that the store can deliver it again.
    EXPECT_EQ(testStore->Unfinished().size(), 1u) << "completed without its grant on the disk";
    GameProgressSavor::instance->store.UseSetWriterForTests({});
    // Killed: nothing of that run's memory survives.
    world.reset();
    // Stop is left out on purpose: the world and the save singleton are dropped directly, so the
    // gems held in memory cannot reach the next run and must come from a new delivery.
    GameProgressSavor::DestroyForTests();
    Start();
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(testStore->Unfinished().empty());
    // A further start shows that the late grant was itself saved and completed; otherwise the
    // total would be 0 or 200.
    Restart();
    EXPECT_EQ(Gems(), 100);
}

TEST_F(StoreTest, APendingPurchaseIsDeliveredAndGrantedAtTheNextStart) {
    Restart(TestStoreSettings{.pending = true});
    Buy(P::Buy650Gems);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(testStore->Pending().size(), 1u);
    Restart();
    EXPECT_EQ(Gems(), 650);
    EXPECT_TRUE(testStore->Pending().empty());
    EXPECT_TRUE(testStore->Unfinished().empty());
    Restart();
    EXPECT_EQ(Gems(), 650);
}

TEST_F(StoreTest, RestoringPurchasesBringsBackAdRemoval) {
    Buy(P::BuyRemoveAds);
    ASSERT_TRUE(GameBusinessModel::RemoveAds());
    // A progress without it (a fresh install that kept the store's account).
    GameBusinessModel::RemoveAds(false);
    // No purchase is made here; the store's record of the owned product alone must bring the
    // removal back.
    Purchaser().RestorePurchases();
    EXPECT_TRUE(GameBusinessModel::RemoveAds());
    // The stored preference is checked beside the accessor, and its default of 0 makes a missing
    // key fail.
    EXPECT_EQ(GameBusinessModel::Get_Int_PreferenceValue(GameBusinessModel::RemoveAdsKey, 0), 1);
}

TEST_F(StoreTest, ThePiggyBankIsEmptiedByItsPurchase) {
    GameBusinessModel::Set_Int_PreferenceValue(GameKeys::GemsInPiggyBankCons, 75);
    Buy(P::BuyPiggyBank);
    EXPECT_EQ(Gems(), 75);
    // The default of -1 tells a bank that was written back as 0 from a key that is missing.
    EXPECT_EQ(GameBusinessModel::Get_Int_PreferenceValue(GameKeys::GemsInPiggyBankCons, -1), 0);
    // Buying the emptied bank again grants nothing, so the total stays at 75 and not 150.
    Buy(P::BuyPiggyBank);
    EXPECT_EQ(Gems(), 75);
}

TEST_F(StoreTest, ADamagedJournalIsKeptAsideAndTheProgressStillPreventsASecondGrant) {
    Buy(P::Buy100Gems);
    // Copied before Stop, since the same id goes into the store file below.
    const std::string id = Purchaser().Journal().Entries().at(0).transactionId;
    Stop();
    std::ofstream(folder.File(PurchaseJournal::kFileName)) << "{ not json";
    WriteTestStoreFile(folder.File(LocalTestStore::kFileName),
                       nlohmann::json::array({{{"id", id}, {"product", GameKeys::Diamond100ID}}}));
    Start();
    EXPECT_EQ(Gems(), 100);
    bool keptAside = false;
    // Only the start of the name is compared, so whatever follows it does not matter. The flag
    // keeps its value once set, because a directory is listed in no fixed order.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        keptAside = keptAside || file.path().filename().string().starts_with("purchase-journal.json.damaged");
    EXPECT_TRUE(keptAside);
}

}  // namespace
}  // namespace storetest

namespace storetest {
namespace {

TEST_F(StoreTest, AnHourOfEnergyTurnsUnlimitedEnergyOnAndTheOfferAddsItsBoosters) {
    world->CreateObject("GameLivesController")->AddComponent<GameLivesController>();
    world->Step(0.0f);
    world->Step(0.0f);
    ASSERT_FALSE(GameBusinessModel::InfiniteEnergyActivated());
    Buy(P::Buy60MinEnergy);
    EXPECT_TRUE(GameBusinessModel::InfiniteEnergyActivated());
    EXPECT_EQ(PurchaseGrantEvent::lastGrant.energyMinutes, 60);

    // Counted as a difference, so that boosters held before the offer do not matter.
    const std::array<int, 8> before = Boosters();
    Buy(P::BuySpecialOfferOne);
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(PurchaseGrantEvent::lastGrant.energyMinutes, 60);
    const std::array<int, 8> after = Boosters();
    // auto serve, instant cook, double coins, combo, no burn, more customers, extra time, second chance
    const std::array<int, 8> added{1, 0, 1, 0, 1, 1, 1, 0};
    for (std::size_t slot = 0; slot < added.size(); ++slot) EXPECT_EQ(after[slot] - before[slot], added[slot]) << slot;
}

TEST_F(StoreTest, TheGrantEventSaysWhatOneTransactionGaveOnce) {
    // Copies the grant at every event, because lastGrant is a single shared value that the next
    // purchase overwrites.
    struct Listener : GameEventOwner {
        std::vector<PurchaseGrant> grants;
        void Heard() { grants.push_back(PurchaseGrantEvent::lastGrant); }
    } listener;
    PurchaseGrantEvent::purchaseGranted.Subscribe(&listener, &Listener::Heard);
    Buy(P::BuyStarterPack);
    ASSERT_EQ(listener.grants.size(), 1u);
    EXPECT_EQ(listener.grants[0].productId, GameKeys::GameBeaginerPckId);
    EXPECT_EQ(listener.grants[0].gems, 100);
    EXPECT_TRUE(listener.grants[0].adsRemoved);
    EXPECT_FALSE(listener.grants[0].transactionId.empty());
    Restart();
    // Still one entry: a completed transaction announced again after the restart would make it 2.
    EXPECT_EQ(listener.grants.size(), 1u);
}

}  // namespace
}  // namespace storetest
