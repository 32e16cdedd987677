/*
 * Builds the tutorial layer of a level and fills a GuidanceMachine with pointers to its parts. The
 * layer has two siblings under the given root: the overlay, with mask, hand and text panels, and a
 * tap gate above it. Everything the player could see starts hidden, and the machine takes over
 * from there. The restaurant entry point collects buttons and guided levels into a setup, builds
 * the layer, then places it below the level's popups.
 */
#include "scenes/GuidanceOverlay.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Text.h"
#include "level/GamingInterfaceController.h"
#include "level/LevelLibrary.h"
#include "model/RestLevels.h"
#include "scenes/MenuWidgets.h"
#include "tutorials/GuidanceMachine.h"
#include "tutorials/GuidanceMask.h"

using engine::SceneObject;
using engine::Vec2;
using menuwidgets::Node;
using menuwidgets::Picture;

namespace {

// The mask's shade; tutorial/mask_hole.svg is drawn in the same.
const engine::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};

// A tap catcher that lets keys through (Back still pauses the level).
void CatchTaps(SceneObject* object) {
    object->AddComponent<engine::InputBlocker>()->keys = engine::InputBlocker::Keys::Never;
}

}  // namespace

// Only builds and connects; it shows nothing. The buttons in the setup may be null, but the root
// and the machine must exist.
void BuildGuidanceOverlay(SceneObject& root, GuidanceMachine& machine, const GuidanceOverlaySetup& setup) {
    const Vec2 screen{engine::Engine::kCanvasWidth, engine::Engine::kCanvasHeight};
    root.size = screen;

    SceneObject* overlay = Node("Overlay", &root, Vec2{0.0f, 0.0f}, screen);
    SceneObject* maskObject = Node("Mask", overlay, Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f});
    auto* mask = maskObject->AddComponent<GuidanceMask>();
    const char* sides[] = {"Top", "Bottom", "Left", "Right"};
    // The bound comes from the mask while the names come from sides, so the mask may have at most
    // four panels.
    for (size_t i = 0; i < mask->panels.size(); ++i) {
        SceneObject* panel = Node(sides[i], maskObject, Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f});
        panel->AddComponent<engine::Image>()->color = kShade;
        // The shaded panels catch taps but the hole gets no catcher, which leaves the framed spot
        // open to the player.
        CatchTaps(panel);
        mask->panels[i] = panel;
    }
    mask->hole = &Picture("Hole", maskObject, Vec2{0.0f, 0.0f}, Vec2{150.0f, 150.0f}, "tutorial/mask_hole")->Object();
    engine::Image* ring = Picture("Ring", maskObject, Vec2{0.0f, 0.0f}, Vec2{180.0f, 180.0f}, "tutorial/ring");
    // A radial fill lets the ring be drawn as a partial arc; the machine receives the Image itself
    // for that reason, while the mask keeps the object.
    ring->fillMethod = engine::FillMethod::Radial360;
    mask->ring = &ring->Object();
    // The panels were created with no size, so the mask is framed once here, after panels, hole
    // and ring are all assigned.
    mask->Frame(Vec2{0.0f, 0.0f}, Vec2{150.0f, 150.0f});

    SceneObject* hand = &Picture("Hand", overlay, Vec2{0.0f, 0.0f}, Vec2{150.0f, 120.0f}, "tutorial/hand")->Object();
    hand->SetActive(false);

    // The intro popup stands over the counter, clear of the orders, the patience bars and the kitchen.
    SceneObject* intro = &Picture("IntroPopUp", overlay, Vec2{-80.0f, -10.0f}, Vec2{820.0f, 260.0f},
                                  "tutorial/info_panel")->Object();
    Picture("Icon", intro, Vec2{-320.0f, 20.0f}, Vec2{120.0f, 120.0f}, "tutorial/info_icon");
    engine::Text* title =
        menuwidgets::PhraseLabel("Title", intro, Vec2{70.0f, 75.0f}, Vec2{600.0f, 60.0f}, "TutorialIntroTitle", 40.0f, true);
    (void)title;
    engine::Text* info = menuwidgets::PlainLabel("Info", intro, Vec2{70.0f, -35.0f}, Vec2{600.0f, 150.0f}, "", 32.0f, false);
    info->minFontSize = 30.0f;
    intro->SetActive(false);

    // The step's phrase, in a strip over the counter between the orders and the kitchen.
    SceneObject* stepPanel = &Picture("StepPanel", overlay, Vec2{-80.0f, -60.0f}, Vec2{900.0f, 110.0f},
                                      "tutorial/info_panel")->Object();
    engine::Text* stepInfo =
        menuwidgets::PlainLabel("Info", stepPanel, Vec2{0.0f, 0.0f}, Vec2{840.0f, 90.0f}, "", 34.0f, true);
    stepInfo->minFontSize = 30.0f;
    stepPanel->SetActive(false);
    // The mask has no switch of its own here, so it appears with the overlay, while hand, intro
    // and step panel each need turning on as well.
    overlay->SetActive(false);

    // Over the overlay: while it is shown every tap of the level is held.
    SceneObject* gate = Node("TapGate", &root, Vec2{0.0f, 0.0f}, screen);
    // A child of the root and not of the overlay, so it can hold taps while the overlay is hidden.
    CatchTaps(gate);
    gate->SetActive(false);

    machine.eventSystem = gate;
    machine.guidnessBg = mask;
    machine.guidenessCircle = ring;
    machine.tutOverlayObject = overlay;
    machine.hand = hand;
    machine.introPopUp = intro;
    machine.candiesInfo = info;
    machine.stepPanel = stepPanel;
    machine.stepInfo = stepInfo;
    machine.informationTxt = {"TutorialCandyInfo", "TutorialCupcakeInfo"};
    machine.aListOfTutGameLevel = setup.guidedLevels;
    machine.sweetCakeButtom = setup.cakeButton;
    // Slot 0 is the cake button and slot 1 the candy button, the reverse of informationTxt. A
    // missing button leaves a null in its slot, so the other keeps its index.
    machine.CakeAndCandyBtnPosition = {setup.cakeButton ? &setup.cakeButton->Object() : nullptr,
                                       setup.candyButton ? &setup.candyButton->Object() : nullptr};
    // Appends where the other fields are assigned, so building twice on one machine would list
    // these images twice.
    for (engine::Image* image : setup.tutorialObjects) machine.tutorialObjects.emplace_back(image);
}

void WireRestaurantGuidance(SceneObject& canvas, GamingInterfaceController& controller, const std::string& sceneName,
                            SceneObject& root, GuidanceMachine& machine, std::vector<engine::Image*> tutorialObjects) {
    GuidanceOverlaySetup setup;
    setup.tutorialObjects = std::move(tutorialObjects);
    setup.cakeButton = controller.cakeButton.Get();
    setup.candyButton = controller.sweetBtn.Get();
    // A scene without level data keeps the default guidedLevels, and the overlay is still built.
    if (const RestLevels* levels = LevelLibrary::Instance().Levels(sceneName)) setup.guidedLevels = levels->aListOfTutGameLevel;
    BuildGuidanceOverlay(root, machine, setup);
    // Taking the popups' index pushes them one up, so they draw over the guidance: with popups at
    // 5 and the root at 9, the root becomes 5 and the popups 6. This relies on both having the
    // same parent and the root standing later. Without popups the root stays put.
    if (SceneObject* popups = canvas.Find("PopUpBackdrop")) root.SetSiblingIndex(popups->SiblingIndex());
}
