#pragma once
#include "kitchen/Stove.h"

// A donut-shop stove with the generic behaviour.
class Restuarant3_Stove : public Stove {
    ENGINE_COMPONENT(Restuarant3_Stove)
};
