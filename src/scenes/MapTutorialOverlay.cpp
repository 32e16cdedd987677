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
    engine::Image* ring = Picture("Ring", overlay, Vec2{}, Vec2{220.0f, 220.0f}, "tutorial/ring");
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

    // The breakfast house, then the newest open level of its list. The
    // upgrade and booster sequences go on into the level list's upgrade
    // tabs and the pre-level booster panel; until those have buttons on the
    // map, their later steps have no target and end the highlight.
    const std::string house = "Canvas/Town/Streets/Table1";
    GameConstentController::liveRestaurantName = 1;
    const int reached = std::max(1, GameBusinessModel::LevelNumberTable());
    const std::string level = "Canvas/LevelList/Levels/Content/Level" + std::to_string(reached) + "-1";
    tutorial->playLevelTutTargets = {house, level};
    tutorial->itemUpgradeTutTargets = {house, "", "", "", "", "", ""};
    for (auto* targets : {&tutorial->fireProodBoostTutorialRef, &tutorial->moreCoinsChanceBoostTutorialRef,
                          &tutorial->repidCookBoostTutorialRef, &tutorial->selfServeBoostTutorialRef,
                          &tutorial->twiceCoinBoostTutorialRef})
        *targets = {house, level, ""};
    tutorial->isTestingLevels = false;
    return tutorial;
}

}  // namespace mapparts
