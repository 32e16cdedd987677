#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

// The sideways list of offers on the shop's "more" page: its places (a
// card, or the holder of one) fill the columns of two rows from the left,
// top row first, and the list (the object this sits on, the content of a
// scroll view) is as wide as the columns it uses. A place that is not
// offered (the ad-removal card once ads are removed, the free-gems card
// without a rewarded ad) leaves no gap behind it.
class ShopOfferGrid : public engine::Component {
    ENGINE_COMPONENT(ShopOfferGrid)
public:
    std::vector<engine::Ref<engine::SceneObject>> places;
    float columnWidth = 400.0f;
    float topRow = 185.0f;
    float bottomRow = -165.0f;
    float edge = 20.0f;  // free room at each end of the list

    // Moves every offered place into the next slot and sizes the list.
    void Pack(const std::function<bool(const engine::SceneObject&)>& offered);
    // The list's width for `count` places.
    float WidthFor(int count) const;
};
