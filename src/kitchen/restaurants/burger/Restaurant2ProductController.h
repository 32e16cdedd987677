#pragma once
#include "kitchen/ProductController.h"

// The burger shop's list of sources.
class Restaurant2ProductController : public ProductController {
    ENGINE_COMPONENT(Restaurant2ProductController)
};
