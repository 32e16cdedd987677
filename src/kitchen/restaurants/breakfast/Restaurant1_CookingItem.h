#pragma once
#include "kitchen/CookingItem.h"

// A breakfast-house cooking item with the generic behaviour.
class Restaurant1_CookingItem : public CookingItem {
    ENGINE_COMPONENT(Restaurant1_CookingItem)
};
