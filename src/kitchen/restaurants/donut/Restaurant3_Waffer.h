#pragma once
#include "kitchen/ReadyToServeItem.h"

// A wafer from the waffle iron, waiting on the first free wafer spot.
// Serving it frees its spot and stops the guidance; it plays no sound and
// does not restart the iron.
// Refresh: price PRICE_OF_REST3_WAFER, level from Rest3_waffersSpritesUpgrade,
// then the generic item refresh.
class Restaurant3_Waffer : public ReadyToServeItem {
    ENGINE_COMPONENT(Restaurant3_Waffer)
public:
    void RefreshItemCondition() override;
    void ItemServeActions() override;
};
