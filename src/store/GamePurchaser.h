#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "store/IAP_Purchase.h"
#include "store/PurchaseJournal.h"
#include "store/PurchaseService.h"

// The one purchase manager (persistent): registers the catalogue with the
// purchase service, starts a purchase for a product and grants the goods of
// every purchase the service delivers, exactly once.
//
// A delivered transaction goes through the journal (PurchaseJournal):
//  1. delivered: written to the journal;
//  2. unless the progress store already holds its id (granted in a run that
//     was killed before completing it), the goods of the delivered product are
//     granted by the product's own id, the id is added to the progress store
//     beside them, the store is saved and the save waited for;
//  3. granted: journal; then the service is told it is complete; completed: journal.
// A transaction whose save failed is not completed: the service delivers it
// again at the next start and step 2 finds whether its goods reached the disk.
// A non-consumable (ad removal) delivered again, as a restore does, is
// granted again: setting RemoveAds twice gives nothing twice.
//
// Hooks:
//  OnCreated    the first instance claims `Instance` and survives scene changes.
//  OnFirstRun   once the progress store has read its files (purchases left
//               over from the last run are granted into the loaded progress),
//               InitializePurchasing unless the service is set up already.
//  OnDestroyed  gives up `Instance` and the two service statics.
class GamePurchaser : public engine::Component, public PurchaseListener {
    ENGINE_COMPONENT(GamePurchaser)
public:
    static inline GamePurchaser* Instance = nullptr;
    // Set once the service's initialisation succeeded (both point at it).
    static inline PurchaseService* m_StoreController = nullptr;
    static inline PurchaseService* m_StoreExtensionProvider = nullptr;

    // Progress key: ids of transactions whose goods are in the progress store.
    static inline const std::string GrantedTransactionsKey = "PurchaseTransactionsGranted";
    static constexpr std::size_t kGrantedIdsKept = 64;

    // The product of the purchase in progress (the last one started).
    std::string currentSelectedID;
    IAP_Purchase currentSelectedPurchase = IAP_Purchase::BuyStarterPack;

    GamePurchaser() = default;
    // A copy has no service of its own.
    GamePurchaser(const GamePurchaser& other);

    // The service this manager talks to (the scene builder gives it the test store).
    void UseService(std::unique_ptr<PurchaseService> service);
    PurchaseService* Service() const { return service_.get(); }

    void InitializePurchasing();
    static bool IsInitialized();
    void BuyProductID(const std::string& productId, IAP_Purchase purchase);
    // The localised price, "Buy" while the service is not initialised.
    static std::string GetProductPriceFromStore(const std::string& productID);
    // Whether the purchase service can be reached (the buy buttons ask first).
    static bool StoreReachable();
    // Asks the service to deliver again what the player owns (ad removal).
    void RestorePurchases();

    // PurchaseListener
    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    void ProcessPurchase(const PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

    // Grants `purchase`, raises updateGameEconomyUIState and the grant event;
    // the caller records and saves.
    void SuccessFullPurchase(IAP_Purchase purchase, const std::string& transactionId);

    PurchaseJournal& Journal() { return journal_; }
    // Runs between a grant's save and its completion (tests kill the process here).
    static inline void (*afterGrantSavedForTests)() = nullptr;

    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<PurchaseService> service_;
    PurchaseJournal journal_;
    bool journalLoaded_ = false;
    bool initialising_ = false;

    engine::Routine StartWhenProgressIsLoaded();
    void EnsureJournal();
    // Stores the goods' mark and saves; true once the save is on the disk.
    bool RecordGrantAndSave(const std::string& transactionId);
};
