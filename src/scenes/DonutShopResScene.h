#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The donut shop level scene, "DonutShopRes": the restaurant scene (room,
// level controller, HUD and popups, customers) with the donut shop's
// kitchen on its counter. Its default level is the first sub-level of
// assets/levels/DonutShopRes.json.
void BuildDonutShopResScene(engine::Scene& scene);

// Registers "DonutShopRes" with its builder.
void RegisterDonutShopResScene(engine::Engine& world);
