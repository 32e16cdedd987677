#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "store/PurchaseService.h"
#include "store/TestStoreConfirmation.h"
#include "store/TestStoreSettings.h"

// The desktop build's purchase service: no money is taken. It sells what its
// price list (assets/store/test-store-prices.json, prices in cents) lists,
// asks the player on its confirmation panel, and keeps in "test-store.json"
// of the data folder (written crash-safely before it answers) every
// transaction it has taken and the game has not completed, the purchases
// left pending and the non-consumables owned. At initialisation a pending
// purchase becomes paid, and every paid, uncompleted transaction is
// delivered again, as a platform store does after a crash.
class LocalTestStore : public PurchaseService {
public:
    static inline const char* const kFileName = "test-store.json";
    static inline const char* const kPriceList = "store/test-store-prices.json";

    // Empty paths: the data folder's file and the shipped price list.
    LocalTestStore(TestStoreSettings settings, std::string statePath = {}, std::string priceListPath = {});

    // Who asks the player; without one every purchase is declined (logged).
    void UseConfirmation(engine::Ref<engine::Component> owner, TestStoreConfirmation* confirmation);
    void UseConfirmation(TestStoreConfirmation* confirmation) { confirmation_ = confirmation; }
    TestStoreSettings& Settings() { return settings_; }

    void Initialize(const std::vector<Product>& products, PurchaseListener& listener) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsAvailable(const std::string& productId) const override;
    std::string LocalizedPrice(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void CompletePurchase(const std::string& transactionId) override;
    void RestorePurchases() override;
    bool IsReachable() const override { return !settings_.offline; }

    // A price in cents as the current language writes it: "€1.99", "1,99 €".
    static std::string FormatPrice(int cents, const std::string& language);

    struct Transaction {
        std::string id;
        std::string productId;
    };
    const std::vector<Transaction>& Unfinished() const { return unfinished_; }
    const std::vector<Transaction>& Pending() const { return pending_; }

private:
    TestStoreSettings settings_;
    std::string statePath_;
    std::string priceListPath_;
    TestStoreConfirmation* confirmation_ = nullptr;
    engine::Ref<engine::Component> confirmationOwner_;
    bool hasConfirmationOwner_ = false;
    PurchaseListener* listener_ = nullptr;
    bool initialized_ = false;
    bool asking_ = false;
    std::map<std::string, int> prices_;
    std::map<std::string, bool> registered_;  // product id -> consumable
    long long nextNumber_ = 1;
    std::string runTag_;
    std::vector<Transaction> unfinished_;
    std::vector<Transaction> pending_;
    std::vector<Transaction> owned_;

    bool LoadPrices(std::string& problem);
    void LoadState();
    bool WriteState();
    TestStoreConfirmation* Confirmation() const;
    void Take(const std::string& productId);
};
