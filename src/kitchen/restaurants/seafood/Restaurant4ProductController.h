#pragma once
#include "kitchen/ProductController.h"

// The seafood restaurant's list of sources.
class Restaurant4ProductController : public ProductController {
    ENGINE_COMPONENT(Restaurant4ProductController)
};
