#pragma once
#include "kitchen/RestaurantController.h"

// The seafood restaurant's controller; the generic hub as it is.
class Restaurant4_Controller : public RestaurantController {
    ENGINE_COMPONENT(Restaurant4_Controller)
};
