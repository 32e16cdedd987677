#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "feedback/RewardFlights.h"

namespace engine {
class SceneObject;
}
class MapPopUpHost;
class PopUpShowingManager;
class RestLevelsAndKitchenUtensilUpgradeController;

// The popups of the first map's start-up queue, in the order they open; an
// empty entry (a panel not built yet) is skipped with one log line.
struct MapPopUps {
    engine::Ref<engine::SceneObject> dailyBonus;
    engine::Ref<engine::SceneObject> chefOffer;
    engine::Ref<engine::SceneObject> noAdsOffer;
    engine::Ref<engine::SceneObject> piggyBank;
};

// Attaches the map's popup queue ("PopUpShowingManager" under `canvas`): the
// daily bonus, chef offer, no-ads offer, piggy bank and level list, opened
// through `host` and `levelList`.
PopUpShowingManager* AttachMapPopUpQueue(engine::SceneObject& canvas, engine::Ref<MapPopUpHost> host,
                                         engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> levelList,
                                         const MapPopUps& popUps = {});

// The screen's reward counters and their flights ("RewardFlights" under
// `canvas`, its icons flying in the child "Flights", drawn over the screen).
RewardFlights* BuildRewardFlights(engine::SceneObject& canvas, std::vector<RewardFlights::Counter> counters);

// A coin and a gem counter ("CoinTotal", "GemTotal": a pill, an icon and the
// number) at `coins` and `gems`, counting the player's stored totals.
std::vector<RewardFlights::Counter> BuildCurrencyCounters(engine::SceneObject& canvas, engine::Vec2 coins,
                                                          engine::Vec2 gems);
