#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Image;
}  // namespace engine
class UserController;

// What a level scene passes to the customer counter.
struct CustomerCounterSetup {
    // The head-up display's target icon: flying coin, like and dish icons
    // take its sprite and land on it (may be null).
    engine::Image* hudTargetIcon = nullptr;
    // Full patience of a customer in seconds.
    float patienceSeconds = 40.0f;
    // Which characters of the pool to place (names of CustomerCharacterNames());
    // empty places them all. Fewer than five leaves the counter without customers.
    std::vector<std::string> characters;
};

// The pool of customer characters drawn for the game.
const std::vector<std::string>& CustomerCharacterNames();

// Builds what a level designer would author for the customers of a level
// scene, under `parent` (an object at the canvas centre): the four counter
// seats, the entry and exit points left and right, the pool of customer
// characters (each with its six animation states, patience bar, order box with
// slot, check-mark and picture templates, like icon, combo badges, payment
// effects and cupcake), the combo clock and fill bar, and the parent of served
// dishes in flight; and a UserController wired to all of it.
//
// Object names under `parent`, for automation:
//   Customers, Customers/Seat0..Seat3, Customers/EntryLeft, Customers/EntryRight,
//   Customers/Pool/<name> (e.g. Customers/Pool/ana), .../Body/<state>,
//   .../PatienceBar/Fill, .../OrderBox, .../LikeIcon,
//   Customers/ComboClock/Face, Customers/ComboFill/Fill, Customers/ServedDishes.
//
// Call inside a scene builder or a HookBatch so the controller's creation hook
// sees the wired references.
UserController* BuildCustomerCounter(engine::SceneObject& parent, const CustomerCounterSetup& setup = {});
