#pragma once
#include "kitchen/RestaurantController.h"

// The burger shop's restaurant controller; the generic hub as it is.
class Restaurant2_Manager : public RestaurantController {
    ENGINE_COMPONENT(Restaurant2_Manager)
};
