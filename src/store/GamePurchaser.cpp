/*
 * Carries a purchase from the buy request to granted and saved goods. Start-up waits for loaded
 * progress, then gives the service the catalogue and this object as its listener. OnInitialized
 * sets the static pointers that buying, pricing and restoring depend on. Deliveries arrive in
 * ProcessPurchase, which grants, saves and only then completes. Two records guard against granting
 * a consumable twice: the journal and the id list in the progress preferences.
 */
#include "store/GamePurchaser.h"

#include <sstream>
#include <vector>

#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "events/GameEventController.h"
#include "events/PurchaseGrantEvent.h"
#include "persistence/GameProgressSavor.h"
#include "store/PurchaseGrants.h"

namespace {
// Extraction skips runs of whitespace, so an empty text gives an empty list and never an empty id.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::istringstream in(text);
    for (std::string id; in >> id;) ids.push_back(id);
    return ids;
}

std::string JoinIds(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : " ") + id;
    return text;
}

bool HoldsGrantedId(const std::string& transactionId) {
    for (const std::string& id :
         SplitIds(GameBusinessModel::Get_String_PreferenceValue(GamePurchaser::GrantedTransactionsKey, "")))
        if (id == transactionId) return true;
    return false;
}

// Transaction ids are written into a space-separated list.
bool UsableId(const std::string& id) {
    // SplitIds would turn an id "a b" into "a" and "b", and an empty one would vanish, so neither
    // could be recognised later.
    if (id.empty()) return false;
    for (char c : id)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return false;
    return true;
}
}  // namespace

// Only the selection is copied: the service is uniquely owned, and journalLoaded_ starts false, so
// a copy loads the journal for itself.
GamePurchaser::GamePurchaser(const GamePurchaser& other)
    : engine::Component(other),
      currentSelectedID(other.currentSelectedID),
      currentSelectedPurchase(other.currentSelectedPurchase) {}

void GamePurchaser::UseService(std::unique_ptr<PurchaseService> service) {
    // Cleared before the old service is destroyed, or the statics would dangle. IsInitialized is
    // then false until the new service has been initialised.
    if (m_StoreController == service_.get()) m_StoreController = m_StoreExtensionProvider = nullptr;
    service_ = std::move(service);
    initialising_ = false;
}

void GamePurchaser::OnCreated() { engine::ClaimPersistentSingleton(Instance, this); }

void GamePurchaser::OnFirstRun() {
    // A duplicate that did not get Instance never starts the store.
    if (Instance != this) return;
    StartRoutine(StartWhenProgressIsLoaded());
}

engine::Routine GamePurchaser::StartWhenProgressIsLoaded() {
    while (GameProgressSavor::instance == nullptr || !GameProgressSavor::instance->Loaded()) co_await engine::NextFrame();
    if (m_StoreController == nullptr) InitializePurchasing();
}

void GamePurchaser::OnDestroyed() {
    // Only the holder of Instance clears the shared pointers, so removing a duplicate leaves the
    // running store usable. The test has to come before Instance is released.
    if (Instance == this) m_StoreController = m_StoreExtensionProvider = nullptr;
    engine::ReleaseSingleton(Instance, this);
}

void GamePurchaser::EnsureJournal() {
    if (journalLoaded_) return;
    journalLoaded_ = true;
    journal_ = PurchaseJournal();
    journal_.Load();
}

void GamePurchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    if (!service_) {
        engine::Log::Write("GamePurchaser: no purchase service");
        return;
    }
    // Loaded before the service gets its listener, so a delivery finds earlier transactions
    // already known.
    EnsureJournal();
    std::vector<PurchaseService::Product> products;
    for (const CatalogProduct& product : ProductCatalog::RegistrationOrder())
        products.push_back({*product.productId, product.consumable});
    initialising_ = true;
    service_->Initialize(products, *this);
}

bool GamePurchaser::IsInitialized() { return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr; }

bool GamePurchaser::StoreReachable() {
    return Instance != nullptr && Instance->service_ != nullptr && Instance->service_->IsReachable();
}

void GamePurchaser::BuyProductID(const std::string& productId, IAP_Purchase purchase) {
    if (!IsInitialized()) return;
    // The selection stays set even if the product turns out to be unavailable. ProcessPurchase
    // uses it only to decide on a log line; the goods follow the delivered product id.
    currentSelectedID = productId;
    currentSelectedPurchase = purchase;
    if (!m_StoreController->IsAvailable(productId)) {
        engine::Log::Write(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    engine::Log::Write("Purchasing product asychronously: '" + productId + "'");
    m_StoreController->Purchase(productId);
}

std::string GamePurchaser::GetProductPriceFromStore(const std::string& productID) {
    if (!IsInitialized()) return "Buy";
    const std::string price = m_StoreController->LocalizedPrice(productID);
    // An initialised service that has no price for the product also gives "Buy".
    return price.empty() ? "Buy" : price;
}

void GamePurchaser::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Log::Write("GamePurchaser: purchases cannot be restored before the store is initialised");
        return;
    }
    m_StoreExtensionProvider->RestorePurchases();
}

void GamePurchaser::OnInitialized() {
    initialising_ = false;
    m_StoreController = m_StoreExtensionProvider = service_.get();
    engine::Log::Write("GamePurchaser: purchase service initialised");
}

void GamePurchaser::OnInitializeFailed(const std::string& reason) {
    initialising_ = false;
    engine::Log::Write("OnInitializeFailed InitializationFailureReason:" + reason);
}

void GamePurchaser::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    engine::Log::Write("OnPurchaseFailed: FAIL. Product: '" + productId + "', PurchaseFailureReason: " + reason);
}

void GamePurchaser::ProcessPurchase(const PurchaseEventArgs& args) {
    EnsureJournal();
    const std::optional<IAP_Purchase> purchase = ProductCatalog::PurchaseOf(args.productId);
    if (!purchase || !UsableId(args.transactionId)) {
        // Nothing to grant and no way to record it: left with the store, never completed.
        engine::Log::Write("ProcessPurchase: FAIL. Unrecognized product or transaction: '" + args.productId + "' '" +
                           args.transactionId + "'");
        return;
    }
    const bool consumable = ProductCatalog::IsConsumable(args.productId);
    const PurchaseJournal::Entry* known = journal_.Find(args.transactionId);
    // Either record is enough. A journal entry counts only once Completed, because a Delivered one
    // may come from a run that stopped before its goods were saved.
    const bool granted = HoldsGrantedId(args.transactionId) ||
                         (known != nullptr && known->state == PurchaseJournal::State::Completed);
    // An entry already present keeps its state, so a Completed one is not set back to Delivered.
    if (!known) journal_.Mark(args.transactionId, args.productId, PurchaseJournal::State::Delivered);

    // A new consumable is granted, and one granted before goes straight to completion. A
    // non-consumable takes this branch on each delivery, even when its id is already listed.
    if (!granted || !consumable) {
        if (args.productId != currentSelectedID)
            engine::Log::Write("ProcessPurchase: '" + args.productId + "' (transaction " + args.transactionId +
                               ") was not the purchase started in this run; granted by its own product");
        SuccessFullPurchase(*purchase, args.transactionId);
        // Returning here skips both later marks and CompletePurchase, so the service is not told
        // that the transaction is finished.
        if (!RecordGrantAndSave(args.transactionId)) {
            engine::Log::Write("ProcessPurchase: the grant of transaction " + args.transactionId +
                               " is not saved yet; the purchase stays open until it is");
            return;
        }
    } else {
        engine::Log::Write("ProcessPurchase: transaction " + args.transactionId + " was granted before; completing it");
    }
    // The goods are on the disk before the service is told. If the run stops in between, a
    // consumable delivered again is found in the id list and only completed.
    journal_.Mark(args.transactionId, args.productId, PurchaseJournal::State::Granted);
    if (afterGrantSavedForTests) afterGrantSavedForTests();
    if (service_) service_->CompletePurchase(args.transactionId);
    journal_.Mark(args.transactionId, args.productId, PurchaseJournal::State::Completed);
}

void GamePurchaser::SuccessFullPurchase(IAP_Purchase purchase, const std::string& transactionId) {
    PurchaseGrant grant = GrantPurchase(purchase);
    grant.transactionId = transactionId;
    engine::Log::Write(std::string("GamePurchaser: granted ") + ProductCatalog::Name(purchase) + " (transaction " +
                       transactionId + ")");
    // The buy buttons fly what was granted on updateGameEconomyUIState: the
    // grant is known before it is raised.
    PurchaseGrantEvent::lastGrant = grant;
    GameEventController::InvokeUpdateGameEconomyUIState();
    PurchaseGrantEvent::purchaseGranted.Raise();
}

bool GamePurchaser::RecordGrantAndSave(const std::string& transactionId) {
    std::vector<std::string> ids =
        SplitIds(GameBusinessModel::Get_String_PreferenceValue(GrantedTransactionsKey, ""));
    bool present = false;
    for (const std::string& id : ids) present = present || id == transactionId;
    // An id granted again is not listed twice. New ids go to the end and the oldest leave from the
    // front: with 64 kept, adding a 65th drops the first.
    if (!present) ids.push_back(transactionId);
    while (ids.size() > kGrantedIdsKept) ids.erase(ids.begin());
    GameBusinessModel::Set_String_PreferenceValue(GrantedTransactionsKey, JoinIds(ids));
    GameProgressSavor* savor = GameProgressSavor::instance;
    // Starting a save is not enough: the result comes from WaitForSaves, because the caller
    // completes the purchase on true.
    if (savor == nullptr || !savor->Loaded() || !savor->store.SaveLocally()) return false;
    return savor->store.WaitForSaves();
}
