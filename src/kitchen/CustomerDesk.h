#pragma once
#include "engine/core/Component.h"
#include "model/InsideGameRewardOnCompletingGoals.h"

namespace engine {
class SceneObject;
}

// What the kitchen needs of the customers: someone to hand a finished dish
// to. The customer controller of the level implements it; the kitchen never
// includes the customers' code, so it can be built and tested alone.
class CustomerDesk : public engine::Component {
public:
    // Offers the dish object (it carries a ClickServeItem) to the seated
    // customers; true when one took it.
    virtual bool DeliverItemToCustomer(engine::SceneObject* serveItem,
                                       InsideGameRewardOnCompletingGoals insideGameRewardOnCompletingGoals) = 0;
};
