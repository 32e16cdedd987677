#pragma once

#include "kitchen/RestaurantTutorials.h"

class ServeItem;

// What the customers need from the restaurant guidance and the cupcake and
// candy tutorials, in one place. The flags live on the guidance component;
// a scene without one runs no tutorial.
struct UserTutorialLink {
    // Only one customer comes until the guidance or the tutorial lets the queue go on.
    static bool IsGuidnessLevel() { return RestaurantTutorials::IsGuidnessLevel(); }
    static bool IsSweetCakeTut() { return RestaurantTutorials::IsSweetCakeTut(); }
    static bool IsSwwetCandyTut() { return RestaurantTutorials::IsSwwetCandyTut(); }
    static void EndSweetCakeTut() {
        if (RestaurantTutorials::instance) RestaurantTutorials::instance->isSweetCakeTut = false;
    }
    static void EndSwwetCandyTut() {
        if (RestaurantTutorials::instance) RestaurantTutorials::instance->isSwwetCandyTut = false;
    }
    // Tells the guidance which dish the customer ordered first.
    static void RunTutToGuideUser(const ServeItem* firstDish) {
        if (RestaurantTutorials::instance) RestaurantTutorials::instance->RunTutToGuideUser(firstDish);
    }
};
