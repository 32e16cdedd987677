#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The breakfast house level scene, "BreakFastRes": for now the restaurant's
// background, the head-up display and popups, and the level controller. Its
// default level (used when the scene is started without a chosen level) is
// the first sub-level of assets/levels/BreakFastRes.json.
void BuildBreakFastResScene(engine::Scene& scene);

// Registers "BreakFastRes" with its builder.
void RegisterBreakFastResScene(engine::Engine& world);
