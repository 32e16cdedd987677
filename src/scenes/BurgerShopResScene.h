#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The burger shop level scene, "BurgerShopRes": the restaurant scene (room,
// level controller, HUD and popups, customers) with the burger shop's
// kitchen on its counter. Its default level is the first sub-level of
// assets/levels/BurgerShopRes.json.
void BuildBurgerShopResScene(engine::Scene& scene);

// Registers "BurgerShopRes" with its builder.
void RegisterBurgerShopResScene(engine::Engine& world);
