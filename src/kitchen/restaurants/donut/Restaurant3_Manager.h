#pragma once
#include "kitchen/RestaurantController.h"

// The donut shop's restaurant controller; the generic hub as it is.
class Restaurant3_Manager : public RestaurantController {
    ENGINE_COMPONENT(Restaurant3_Manager)
};
