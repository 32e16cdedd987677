/*
 * Ties together the purchase value a button carries, the store identifier and the texts that name
 * a product. Lookups between purchase and identifier walk the registration table from the front,
 * while the two text tables are indexed directly by the enum's value. A new purchase therefore
 * needs an entry in all three tables and a higher kCount.
 */
#include "store/IAP_Purchase.h"

#include "model/GameKeys.h"

namespace {
using K = GameKeys;
using P = IAP_Purchase;

// Holds pointers to the GameKeys strings, so an identifier is read at each lookup rather than
// copied here. The order is not the enum's (BuySpicyPack, value 2, comes first), so a purchase
// value must not be used as an index into it.
const std::array<CatalogProduct, ProductCatalog::kCount> kOrder{{
    {P::BuySpicyPack, &K::SpicyID, true},
    {P::BuyApprenticePack, &K::ApprenticeID, true},
    {P::BuyStarterPack, &K::GameBeaginerPckId, true},
    {P::BuySavoryPack, &K::SavoryID, true},
    {P::BuyHeadChefPack, &K::HeadChefID, true},
    {P::BuyJumboPack, &K::LargePckID, true},
    {P::Buy100Gems, &K::Diamond100ID, true},
    {P::Buy650Gems, &K::Diamond650ID, true},
    {P::Buy1300Gems, &K::Diamond1300ID, true},
    {P::Buy3400Gems, &K::Diamond3400ID, true},
    {P::Buy7000Gems, &K::Diaond7000ID, true},
    {P::Buy15000Gems, &K::Diamond15000ID, true},
    {P::Buy60MinEnergy, &K::GameLives60Min, true},
    {P::BuySpecial320Gems, &K::khas320Gems, true},
    {P::BuySpecial680Gems, &K::Khas680Gems, true},
    {P::BuySpecialOfferOne, &K::LimitedOfferFirst, true},
    {P::BuySpecialOfferTwo, &K::LimitedOfferSecond, true},
    {P::BuyNoAdsPlusOffer, &K::NoAdsAndOfferToo, true},
    {P::BuyPiggyBank, &K::PurchasePannyGemsBank, true},
    {P::BuyRemoveAds, &K::DontRunAds, false},
}};

const char* const kNames[ProductCatalog::kCount] = {
    "BuyStarterPack",    "BuyApprenticePack", "BuySpicyPack",       "BuySavoryPack",      "BuyHeadChefPack",
    "BuyJumboPack",      "Buy100Gems",        "Buy650Gems",         "Buy1300Gems",        "Buy3400Gems",
    "Buy7000Gems",       "Buy15000Gems",      "Buy60MinEnergy",     "BuySpecial320Gems",  "BuySpecial680Gems",
    "BuyRemoveAds",      "BuySpecialOfferOne", "BuySpecialOfferTwo", "BuyNoAdsPlusOffer", "BuyPiggyBank",
};
// The position must equal the enum value: BuyRemoveAds is 15 and finds "No ads" at index 15,
// although its product stands last in kOrder.
const char* const kPhrases[ProductCatalog::kCount] = {
    "Starter pack", "Apprentice pack", "Spicy pack",    "Savory pack",     "Head chef pack",  "Jumbo pack",
    "100 gems",     "650 gems",        "1300 gems",     "3400 gems",       "7000 gems",       "15000 gems",
    "60 min of energy", "320 gems",    "680 gems",      "No ads",          "Special offer",   "Big offer",
    "No ads and more",  "Piggy bank",
};
}  // namespace

const char* ProductCatalog::DisplayPhrase(IAP_Purchase purchase) {
    const int value = static_cast<int>(purchase);
    return value >= 0 && value < kCount ? kPhrases[value] : "";
}

const std::array<CatalogProduct, ProductCatalog::kCount>& ProductCatalog::RegistrationOrder() { return kOrder; }

std::string ProductCatalog::ProductId(IAP_Purchase purchase) {
    for (const CatalogProduct& product : kOrder)
        if (product.purchase == purchase) return *product.productId;
    return {};
}

// Compares whole identifiers; an unknown one gives nullopt, which callers must check before using
// the purchase.
std::optional<IAP_Purchase> ProductCatalog::PurchaseOf(const std::string& productId) {
    for (const CatalogProduct& product : kOrder)
        if (*product.productId == productId) return product.purchase;
    return std::nullopt;
}

bool ProductCatalog::IsConsumable(const std::string& productId) {
    for (const CatalogProduct& product : kOrder)
        if (*product.productId == productId) return product.consumable;
    // An unknown identifier counts as consumable; ad removal is the one entry that answers false.
    return true;
}

const char* ProductCatalog::Name(IAP_Purchase purchase) {
    const int value = static_cast<int>(purchase);
    return value >= 0 && value < kCount ? kNames[value] : "unknown purchase";
}
