#pragma once
#include "kitchen/Stove.h"

// One lobster pot. Refresh: level from Rest4_LoobsterStoveUpgrade,
// cooking COOKING_TIME_OF_LOOBSTER and burning BURNING_TIME_OF_LOOBSTER from the seafood economy.
class Restaurant4_LoobsterStove : public Stove {
    ENGINE_COMPONENT(Restaurant4_LoobsterStove)
public:
    void RefreshOvenOrStoveCondition() override;
};
