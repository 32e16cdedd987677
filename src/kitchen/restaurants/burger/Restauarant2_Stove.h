#pragma once
#include "kitchen/Stove.h"

// A burger-shop stove with the generic behaviour.
class Restauarant2_Stove : public Stove {
    ENGINE_COMPONENT(Restauarant2_Stove)
};
