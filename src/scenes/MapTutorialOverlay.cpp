// The map tutorial on the first map: the highlight (shade with a hole, ring,
// hand, text) over everything, the input blocker it holds while a step waits,
// and the targets of each sequence by object path.
#include <string>
#include <vector>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Text.h"
#include "progression/MapUserInterfaceHandler.h"
#include "scenes/MapSceneParts.h"
#include "scenes/MenuWidgets.h"
#include "tutorials/MapTutorialController.h"
#include "tutorials/MapTutorialHand.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace mapparts {
namespace {

SceneObject* ShadePiece(const std::string& name, SceneObject* parent) {
    SceneObject* piece = Node(name, parent, Vec2{}, Vec2{});
    auto* image = piece->AddComponent<engine::Image>();
    image->color = Color{0.0f, 0.0f, 0.0f, 0.55f};
    piece->AddComponent<engine::InputBlocker>()->keys = engine::InputBlocker::Keys::Never;
    return piece;
}

MapTutorialHand* BuildHand(SceneObject& canvas) {
    SceneObject* overlay = Node("MapTutorial", &canvas, Vec2{}, Vec2{1920.0f, 1080.0f});
    auto* hand = overlay->AddComponent<MapTutorialHand>();
    hand->shadeTop = engine::Ref<SceneObject>(ShadePiece("ShadeTop", overlay));
    hand->shadeBottom = engine::Ref<SceneObject>(ShadePiece("ShadeBottom", overlay));
    hand->shadeLeft = engine::Ref<SceneObject>(ShadePiece("ShadeLeft", overlay));
    hand->shadeRight = engine::Ref<SceneObject>(ShadePiece("ShadeRight", overlay));
    // The shade inside the ring's rectangle, cut round in the ring's own
    // frame (tutorial/frame_hole.svg over tutorial/frame.svg), so the lit
    // area ends under the ring's line.
    hand->holeEdge = engine::Ref<SceneObject>(&Picture("HoleEdge", overlay, Vec2{}, Vec2{}, "tutorial/frame_hole")->Object());
    engine::Image* ring = Picture("Ring", overlay, Vec2{}, Vec2{220.0f, 220.0f}, "tutorial/frame");
    ring->fillMethod = engine::FillMethod::Radial360;
    hand->ring = engine::Ref<engine::Image>(ring);
    hand->hand = engine::Ref<SceneObject>(&Picture("Hand", overlay, Vec2{}, Vec2{160.0f, 160.0f}, "tutorial/hand_point")->Object());
    SceneObject* speech = &Picture("Speech", overlay, Vec2{}, Vec2{600.0f, 220.0f}, "tutorial/speech_panel")->Object();
    engine::Text* text = PlainLabel("Text", speech, Vec2{10.0f, 4.0f}, Vec2{520.0f, 170.0f}, "", 36.0f, true);
    text->color = Color::FromHex("#3A2A20");
    hand->speech = engine::Ref<SceneObject>(speech);
    hand->speechText = engine::Ref<engine::Text>(text);
    overlay->SetActive(false);
    return hand;
}

}  // namespace

GameMapTutorialController* BuildMapTutorial(SceneObject& canvas, MapUserInterfaceHandler& map) {
    MapTutorialHand* hand = BuildHand(canvas);
    SceneObject* holder = Node("MapTutorialHold", &canvas, Vec2{}, Vec2{1920.0f, 1080.0f});
    holder->AddComponent<engine::InputBlocker>();
    holder->SetActive(false);

    auto* tutorial = engine::Engine::Current().CreateObject("MapTutorialController")->AddComponent<GameMapTutorialController>();
    tutorial->tutPOPuP = engine::Ref<MapTutorialHand>(hand);
    tutorial->eventSystem = engine::Ref<SceneObject>(holder);
    tutorial->mapBusy = {map.keyDialogue, map.stopClickerPanel, engine::Ref<SceneObject>(canvas.Find("BakeryBackdrop"))};
    tutorial->totalMapKey = map.totalMapKey;
    tutorial->nextMapTarget = "Canvas/NextMapButton";

    // The breakfast house, then its level list: the play button of the level
    // it opens on; the stations tab, the toaster and the crepe plates with
    // their upgrade button, and the list's close button; the booster's
    // button under the level's details and the play button.
    const std::string house = "Canvas/Town/Streets/Table1";
    const std::string play = "Canvas/LevelList/Details/Playable/PlayButton";
    const std::string stations = "Canvas/LevelList/Panel/Stations1/Content/";
    const std::string upgrade = "Canvas/LevelList/UpgradeDetails/Unlocked/UpgradeButton";
    tutorial->playLevelTutTargets = {house, play};
    tutorial->itemUpgradeTutTargets = {house,
                                       "Canvas/LevelList/Panel/Tabs/StationsTab",
                                       stations + "Restaurant1CrapeMachineModification",
                                       upgrade,
                                       stations + "Restaurant1CrapePlateModification",
                                       upgrade,
                                       "Canvas/LevelList/Panel/CloseButton"};
    // In the order no burn, combo extender, instant cook, auto serve, double coins.
    const char* const boosters[] = {"NoBurn", "ComboExtender", "InstantCook", "AutoServe", "DoubleCoins"};
    std::vector<std::string>* lists[] = {&tutorial->fireProodBoostTutorialRef, &tutorial->moreCoinsChanceBoostTutorialRef,
                                         &tutorial->repidCookBoostTutorialRef, &tutorial->selfServeBoostTutorialRef,
                                         &tutorial->twiceCoinBoostTutorialRef};
    for (int b = 0; b < 5; ++b) {
        const std::string button = std::string("Canvas/LevelList/BoosterPanel/Boosters/Row/") + boosters[b];
        *lists[b] = {house, button, play};
        tutorial->boosterButtons.emplace_back(canvas.Find(button.substr(std::string("Canvas/").size())));
    }
    // The speech bubble covers neither the piggy bank nor the details of
    // the level the play button starts (its target and time).
    for (const char* path : {"PiggyBank", "LevelList/Details"})
        if (SceneObject* clear = canvas.Find(path)) hand->keepClear.emplace_back(clear);
    tutorial->isTestingLevels = false;
    return tutorial;
}

}  // namespace mapparts
