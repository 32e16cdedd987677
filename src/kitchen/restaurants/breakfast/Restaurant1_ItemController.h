#pragma once
#include "kitchen/ProductController.h"

// The breakfast house's list of sources.
class Restaurant1_ItemController : public ProductController {
    ENGINE_COMPONENT(Restaurant1_ItemController)
};
