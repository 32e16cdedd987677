#pragma once
#include "kitchen/ProductController.h"

// The donut shop's list of sources.
class Restaurant3ProductController : public ProductController {
    ENGINE_COMPONENT(Restaurant3ProductController)
};
