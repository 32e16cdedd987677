#pragma once
// The parts the two map scenes are made of (MapScenes.cpp puts them together).

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
class MapUserInterfaceHandler;
class CupCakesMaker;
class DailyBonusManager;
class GameMapTutorialController;

namespace mapparts {

// What differs between the maps.
struct TownLook {
    std::string townSprite;                  // the whole illustrated town
    std::vector<std::string> buildingOpen;   // per table
    std::vector<std::string> buildingLocked; // per table
    std::vector<std::string> tableNames;     // phrases, per table
    std::vector<engine::Vec2> places;        // the buildings' centres on the town
    float townWidth = 2600.0f;
};
// The town picture's scenery beyond `townWidth` on each side (its viewBox
// starts that far left of the town); the scroll view takes it in.
constexpr float kTownEdgeRoom = 300.0f;

// The town: a sideways scroll view with the streets and the table buildings.
void BuildTown(engine::SceneObject& canvas, MapUserInterfaceHandler& map, const TownLook& look);
// Totals, piggy bank and the map's buttons.
void BuildMapHud(engine::SceneObject& canvas, MapUserInterfaceHandler& map);
// The dim backdrop and the map's dialogues under it.
void BuildMapDialogues(engine::SceneObject& canvas, MapUserInterfaceHandler& map);
// The bakery at `place` on the town, its claim dialogue over the canvas.
CupCakesMaker* BuildBakery(engine::SceneObject& canvas, MapUserInterfaceHandler& map, engine::Vec2 place);
// The map tutorial's highlight and its sequences' targets (build it last).
GameMapTutorialController* BuildMapTutorial(engine::SceneObject& canvas, MapUserInterfaceHandler& map);
// The balloons and the input blocker, over everything.
void BuildCelebration(engine::SceneObject& canvas, MapUserInterfaceHandler& map);

// The counters' flights (coins, gems, keys, lives, boosters) and the reward
// popup ("RewardPopUp", its collect button "RewardPopUp/CollectButton").
void BuildMapRewards(engine::SceneObject& canvas, MapUserInterfaceHandler& map);
// A hidden dialogue of the map on `backdrop` ("MapBackdrop"): the title on
// its band, a line of text, a close button; counted among the map's own.
engine::SceneObject* MapDialogue(const std::string& name, engine::SceneObject* backdrop, MapUserInterfaceHandler& map,
                                 const std::string& title, const std::string& body);
// The piggy bank's purchase through the store, with its failure dialogue
// ("MapBackdrop/PurchaseFailed").
void BuildPiggyPurchase(engine::SceneObject& canvas, MapUserInterfaceHandler& map);
// The start-up popup queue: the daily bonus, the chef and no-ads offers
// (MapOffers.h), the piggy bank offer and the level list.
void AttachMapStartUpPopUps(engine::SceneObject& canvas, MapUserInterfaceHandler& map,
                            engine::Ref<DailyBonusManager> dailyBonus);

}  // namespace mapparts
