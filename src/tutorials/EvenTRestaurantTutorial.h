#pragma once
#include "kitchen/RestaurantTutorials.h"

// The event table's guidance: it never guides. Every operation is the
// hook's empty one, so isGuidnessLevel stays false and nothing is held back.
class EvenTRestaurantTutorial : public RestaurantTutorials {
    ENGINE_COMPONENT(EvenTRestaurantTutorial)
public:
    void RunTutToGuideUser(const ServeItem* /*serveItem*/) override {}
    void StopGuidness() override {}
};
