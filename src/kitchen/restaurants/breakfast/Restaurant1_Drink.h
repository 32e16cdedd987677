#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/ReadyToServeItem.h"

// A cup of coffee. The machine's template cup is bound to the machine's own
// holder. A tap serves a coffee (the ServeCoffee achievement).
//
// Refresh (its own, not the generic one): level from the coffee upgrade,
// price from the breakfast economy, the cup's front and back by level.
class Restaurant1_Drink : public ReadyToServeItem {
    ENGINE_COMPONENT(Restaurant1_Drink)
public:
    std::vector<std::string> drinkGlassFrontSide;
    std::vector<std::string> drinkGlassBackSide;
    engine::Ref<engine::Image> cofeeGlassFrontSideImage;
    engine::Ref<engine::Image> cofeeGlassBackSideImage;

    void OnTap() override;
    void RefreshItemCondition() override;
};
