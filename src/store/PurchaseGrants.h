#pragma once
#include "events/PurchaseGrantEvent.h"
#include "store/IAP_Purchase.h"

// The goods of each purchase, added to the progress store through the
// economy and booster accessors. Returns what was given; nothing is saved
// here (GamePurchaser saves once the grant is recorded).
//
// Deviation kept on purpose: the piggy bank purchase grants the gems it holds
// and then empties it, so the same gems are never sold twice.
PurchaseGrant GrantPurchase(IAP_Purchase purchase);
