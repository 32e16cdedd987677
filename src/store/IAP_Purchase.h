#pragma once
#include <array>
#include <optional>
#include <string>

// What a buy button sells; its value is what the button carries in
// `purchaseID`.
enum class IAP_Purchase {
    BuyStarterPack = 0,
    BuyApprenticePack = 1,
    BuySpicyPack = 2,
    BuySavoryPack = 3,
    BuyHeadChefPack = 4,
    BuyJumboPack = 5,
    Buy100Gems = 6,
    Buy650Gems = 7,
    Buy1300Gems = 8,
    Buy3400Gems = 9,
    Buy7000Gems = 10,
    Buy15000Gems = 11,
    Buy60MinEnergy = 12,
    BuySpecial320Gems = 13,
    BuySpecial680Gems = 14,
    BuyRemoveAds = 15,
    BuySpecialOfferOne = 16,
    BuySpecialOfferTwo = 17,
    BuyNoAdsPlusOffer = 18,
    BuyPiggyBank = 19,
};

// One product of the catalogue: the purchase, its store identifier and
// whether it can be bought again.
struct CatalogProduct {
    IAP_Purchase purchase;
    const std::string* productId;
    bool consumable;
};

class ProductCatalog {
public:
    static constexpr int kCount = 20;
    // Every product in the order the purchase service registers them:
    // the nineteen consumables, then ad removal.
    static const std::array<CatalogProduct, kCount>& RegistrationOrder();
    // The store identifier of a purchase; empty for a value outside the catalogue.
    static std::string ProductId(IAP_Purchase purchase);
    static std::optional<IAP_Purchase> PurchaseOf(const std::string& productId);
    static bool IsConsumable(const std::string& productId);
    // "BuyStarterPack" and so on (log lines, the journal).
    static const char* Name(IAP_Purchase purchase);
    // The phrase that names the product to the player ("650 gems", "Starter pack").
    static const char* DisplayPhrase(IAP_Purchase purchase);
};
