#pragma once
#include "kitchen/RestaurantController.h"

// The breakfast house's restaurant controller; the generic hub as it is.
class Restaurant1Controller : public RestaurantController {
    ENGINE_COMPONENT(Restaurant1Controller)
};
