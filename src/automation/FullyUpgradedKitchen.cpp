/*
 * Builds an item model for each ingredient and station name of a table, pays for and applies its
 * upgrade steps, and returns the names whose model ends up marked as completed.
 */
#include "automation/FullyUpgradedKitchen.h"

#include <memory>

#include "economy/GameBusinessModel.h"
#include "economy/ItemModification.h"
#include "economy/KitchenUpgradeCatalog.h"

std::vector<std::string> UpgradeKitchenFully(int tableNo) {
    std::vector<std::string> names = KitchenUpgradeCatalog::IngredientNames(tableNo);
    for (const std::string& station : KitchenUpgradeCatalog::StationNames(tableNo)) names.push_back(station);
    std::vector<std::string> upgraded;
    for (const std::string& name : names) {
        std::unique_ptr<ItemModification> item = KitchenUpgradeCatalog::Make(name);
        if (item == nullptr) continue;
        item->RefreshItemCondition();
        // Two steps at most (the crepe station has one); a step that leaves
        // the level where it was ends the loop.
        for (int step = 0; step < 2 && !item->itemEnrichmentCompleted; ++step) {
            const int before = item->itemRefineNumber;
            // itemEnrichCost is read again before each RefineProduct, so the coins handed over
            // follow the price of the step about to be taken.
            GameBusinessModel::SoftCurrencyCoins(item->itemEnrichCost);
            item->RefineProduct();
            if (item->itemRefineNumber == before) break;
        }
        if (item->itemEnrichmentCompleted) upgraded.push_back(name);
    }
    return upgraded;
}
