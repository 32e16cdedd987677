#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ClickItem;

// The restaurant's list of sources, refreshed once when the restaurant starts.
class ProductController : public engine::Component {
    ENGINE_COMPONENT(ProductController)
public:
    std::vector<engine::Ref<ClickItem>> clickItems;

    // RefreshItemCondition on every source, in list order.
    void ChangeItemCondition();
};
