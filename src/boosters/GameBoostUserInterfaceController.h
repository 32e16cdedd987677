#pragma once
#include <array>
#include <string>
#include <vector>

#include "boosters/GameBoosterUserInterFaceController.h"

// The booster panel's variant with a description in its purchase popup and
// the shop (gem page) when the gems are short. Buying adds three to the
// stock and leaves the popup open, showing the new stock.
//
// Hooks: OnCreated does the panel's creation and builds the description
// list in booster-index order.
class GameBoostUserInterfaceController : public GameBoosterUserInterFaceController {
    ENGINE_COMPONENT(GameBoostUserInterfaceController)
public:
    std::array<std::string, GameBoosterController::kBoosterCount> boosterDescriptions;
    // Built at creation, in booster-index order.
    std::vector<std::string> purchaseBoostInfo;
    engine::Ref<engine::Text> purchaseBoostInfoTxt;
    // The stock shown after a purchase.
    engine::Ref<engine::Text> amountOfBoosterToUse;

    GameBoostUserInterfaceController();

    void OnCreated() override;
    void DisplayNoBoosterAvailablPpUp() override;
    void BoosterPurchaseKa() override;
};
