#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The Christmas table's level scene, "ChristmasTableRes": the restaurant
// scene (room, level controller, HUD and popups, customers) with the
// Christmas kitchen on its counter and the event's guidance, which never
// guides. The event map's play button loads it; its default level is the
// first sub-level of assets/levels/ChristmasTableRes.json.
void BuildChristmasTableResScene(engine::Scene& scene);

// Registers "ChristmasTableRes" with its builder.
void RegisterChristmasTableResScene(engine::Engine& world);
