#pragma once
#include "kitchen/Stove.h"

// The toaster. Refresh: level from the toaster upgrade, cooking and burning
// times from the breakfast economy. A crepe put on it starts the toaster sound.
class Restuarant1_CrapeStove : public Stove {
    ENGINE_COMPONENT(Restuarant1_CrapeStove)
public:
    void RefreshOvenOrStoveCondition() override;
    void KeepItemOnStove(CookingItem* item) override;
};
