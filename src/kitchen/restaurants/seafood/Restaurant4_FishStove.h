#pragma once
#include "kitchen/Stove.h"

// One slot of the fish grill. Refresh: level from Rest4_FishStoveUpgrade,
// cooking COOKING_TIME_OF_FISH and burning BURNING_TIME_OF_FISH from the seafood economy.
class Restaurant4_FishStove : public Stove {
    ENGINE_COMPONENT(Restaurant4_FishStove)
public:
    void RefreshOvenOrStoveCondition() override;
};
