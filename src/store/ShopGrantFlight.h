#pragma once
#include <string>

struct PurchaseGrant;
class RewardFlights;
namespace engine {
class SceneObject;
}  // namespace engine

// Shows what a purchase just granted on the screen it was bought on: gem
// icons from the pool fly from `from` to the gem counter, which ticks up as
// they land, and booster icons to the boosters' counter (the shop's
// boosters tab). A grant of neither (an hour of energy, ad removal alone)
// flies `sprite` from `from` to `fallbackTarget` when both are given.
// Returns how many icons fly (0 before the pool is filled).
int FlyPurchaseGrant(RewardFlights& flights, engine::SceneObject* from, const PurchaseGrant& grant,
                     engine::SceneObject* fallbackTarget = nullptr, const std::string& sprite = "");
