#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class GamingInterfaceController;
class GuidanceMachine;

// What a restaurant scene hands its guidance: the kitchen items it can point
// at, by the indices of the restaurant's guidance table, the cupcake and candy
// buttons and the guided levels from the table's level file.
struct GuidanceOverlaySetup {
    std::vector<engine::Image*> tutorialObjects;
    engine::Button* cakeButton = nullptr;
    engine::Button* candyButton = nullptr;
    std::vector<int> guidedLevels;
};

// Builds the guidance's overlay under `root` (the object that carries
// `machine`, a child of the scene's canvas) and wires the machine: the tap
// gate that holds every tap, the dark mask with its hole and ring, the
// pointing hand and the intro popup with its information text. The caller
// places `root` in draw order: over the kitchen and the head-up display,
// under the popups (which must still answer while the guidance holds taps).
void BuildGuidanceOverlay(engine::SceneObject& root, GuidanceMachine& machine, const GuidanceOverlaySetup& setup);

// Wires a restaurant scene's guidance, built last by the scene builder:
// `machine` sits on `root` (a child of `canvas`); its overlay goes over the
// kitchen and the head-up display and under the popups, with the level's
// cupcake and candy buttons and the guided levels of `sceneName`'s level
// file. `tutorialObjects` are the kitchen items, by the indices of the
// table's guidance.
void WireRestaurantGuidance(engine::SceneObject& canvas, GamingInterfaceController& controller,
                            const std::string& sceneName, engine::SceneObject& root, GuidanceMachine& machine,
                            std::vector<engine::Image*> tutorialObjects);

// A "Guidance" object on `canvas` carrying a `Machine`, wired as above.
template <class Machine>
Machine& BuildRestaurantGuidance(engine::SceneObject& canvas, GamingInterfaceController& controller,
                                 const std::string& sceneName, std::vector<engine::Image*> tutorialObjects) {
    engine::SceneObject* root = engine::Engine::Current().CreateObject("Guidance", &canvas);
    auto* machine = root->AddComponent<Machine>();
    WireRestaurantGuidance(canvas, controller, sceneName, *root, *machine, std::move(tutorialObjects));
    return *machine;
}
