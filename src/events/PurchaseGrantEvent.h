#pragma once
#include <array>
#include <string>

#include "events/GameEvent.h"

// What one purchase has just granted, for whoever shows it (the map's and the
// shop's reward flights to the counters). Booster units follow the booster
// catalogue's indices 0..4 (auto serve, instant cook, double coins, combo
// extender, no burn), then more customers, extra time and second chance.
struct PurchaseGrant {
    std::string productId;
    std::string transactionId;
    int gems = 0;
    std::array<int, 8> boosters{};
    int energyMinutes = 0;
    bool adsRemoved = false;
};

using PurchaseGranted = GameEvent<struct PurchaseGrantedTag>;

// Raised once per granted transaction, after the goods are stored and before
// the purchase is completed; `lastGrant` holds what it gave while the
// handlers run.
struct PurchaseGrantEvent {
    static inline PurchaseGranted purchaseGranted;
    static inline PurchaseGrant lastGrant;
    static void Reset() {
        purchaseGranted.Clear();
        lastGrant = PurchaseGrant{};
    }
};
