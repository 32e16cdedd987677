#pragma once
#include "kitchen/RestaurantController.h"

// The Christmas table's controller; the generic hub as it is.
class EventTable_Manager : public RestaurantController {
    ENGINE_COMPONENT(EventTable_Manager)
};
