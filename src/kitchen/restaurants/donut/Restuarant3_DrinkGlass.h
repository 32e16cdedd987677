#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "kitchen/ReadyToServeItem.h"

namespace engine {
class Image;
}

// A milkshake from the milkshake machine, bound to that machine's holder; its
// glass front is drawn over the rising shake while the machine works. A tap
// serves a cold drink (ServeColdDrink).
// Refresh: price PRICE_OF_REST3_MAILKSHAKE, level from Rest3_milkshakeUpgrade,
// the glass front of that level, then the generic item refresh.
class Restuarant3_DrinkGlass : public ReadyToServeItem {
    ENGINE_COMPONENT(Restuarant3_DrinkGlass)
public:
    std::vector<std::string> glassFrontSideUpgarde;
    engine::Ref<engine::Image> frontSideGlassImage;

    void OnTap() override;
    void RefreshItemCondition() override;
};
