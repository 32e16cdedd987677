#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The seafood restaurant level scene, "SeaFoodRes": the restaurant scene
// (room, level controller, HUD and popups, customers) with the seafood
// kitchen on its counter. Its default level is the first sub-level of
// assets/levels/SeaFoodRes.json.
void BuildSeaFoodResScene(engine::Scene& scene);

// Registers "SeaFoodRes" with its builder.
void RegisterSeaFoodResScene(engine::Engine& world);
