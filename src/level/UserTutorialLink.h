#pragma once

#include "kitchen/RestaurantTutorials.h"

class ServeItem;

// What the customers need from the restaurant guidance and the cupcake and
// candy tutorials, in one place. The cupcake and candy tutorial flags live
// here until the guidance component carries them (isSweetCakeTut,
// isSwwetCandyTut); the tutorial sets them when it starts.
struct UserTutorialLink {
    static inline bool sweetCakeTutRunning = false;
    static inline bool sweetCandyTutRunning = false;

    // Only one customer comes until the guidance or the tutorial lets the queue go on.
    static bool IsGuidnessLevel() { return RestaurantTutorials::IsGuidnessLevel(); }
    static bool IsSweetCakeTut() { return sweetCakeTutRunning; }
    static bool IsSwwetCandyTut() { return sweetCandyTutRunning; }
    static void EndSweetCakeTut() { sweetCakeTutRunning = false; }
    static void EndSwwetCandyTut() { sweetCandyTutRunning = false; }
    // Tells the guidance which dish the customer ordered first.
    static void RunTutToGuideUser(const ServeItem* firstDish) {
        if (RestaurantTutorials::instance) RestaurantTutorials::instance->RunTutToGuideUser(firstDish);
    }
    static void ResetForTests() {
        sweetCakeTutRunning = false;
        sweetCandyTutRunning = false;
    }
};
