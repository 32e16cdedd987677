#pragma once
#include "kitchen/ReadyToServeItem.h"

// A portion of fries from the fryer, waiting in the first free basket.
// Refresh: price PRICE_OF_REST2_ALOGANOCHIPS, level from
// Rest2_AloganoChipsUpgrade, then the generic item refresh.
class Restaurant2_Alogan : public ReadyToServeItem {
    ENGINE_COMPONENT(Restaurant2_Alogan)
public:
    void RefreshItemCondition() override;
};
