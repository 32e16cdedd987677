#pragma once
#include "kitchen/Stove.h"

// A seafood-restaurant stove with the generic behaviour.
class Restaurant4_Stove : public Stove {
    ENGINE_COMPONENT(Restaurant4_Stove)
};
