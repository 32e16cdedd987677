#pragma once
#include <string>
#include <vector>

// What the platform's purchase service reports about one delivered purchase.
struct PurchaseEventArgs {
    std::string productId;
    // The service's own id of this transaction; the same transaction keeps
    // it when it is delivered again after a restart.
    std::string transactionId;
};

// What a purchase service tells the game; every call comes on the main thread.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    // A purchase was paid for (now, or in an earlier run and never completed).
    // The listener completes it with CompletePurchase once its goods are granted
    // and saved; until then the service delivers it again at every start.
    virtual void ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

// The platform's purchase service, behind which a store app or the desktop
// build's local test store sits.
class PurchaseService {
public:
    struct Product {
        std::string productId;
        bool consumable = true;
    };
    virtual ~PurchaseService() = default;
    // Starts initialisation with `products`; the answer comes through the listener
    // (perhaps at once). Purchases left uncompleted are delivered after it succeeds.
    virtual void Initialize(const std::vector<Product>& products, PurchaseListener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    // Known and on sale.
    virtual bool IsAvailable(const std::string& productId) const = 0;
    // The localised price text from the store; empty when unknown.
    virtual std::string LocalizedPrice(const std::string& productId) const = 0;
    // Starts a purchase; the answer comes through the listener.
    virtual void Purchase(const std::string& productId) = 0;
    // The goods of this transaction are granted and saved: the store forgets it.
    virtual void CompletePurchase(const std::string& transactionId) = 0;
    // Delivers again every non-consumable the player owns.
    virtual void RestorePurchases() = 0;
    // Whether the store can be reached: the device's network for a platform
    // store; the desktop's test store answers by its own offline switch.
    virtual bool IsReachable() const = 0;
};
