#pragma once
#include <vector>

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine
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
