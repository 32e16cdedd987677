#pragma once
#include "kitchen/Stove.h"

// A breakfast-house stove with the generic behaviour.
class Restaurant1_Stove : public Stove {
    ENGINE_COMPONENT(Restaurant1_Stove)
};
