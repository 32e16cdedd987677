/*
 * Builds the map's start-up popup queue and the parts that reward flights need.
 * AttachMapPopUpQueue fills a queue component with its entries and returns it, so the caller can
 * set the remaining options. BuildCurrencyCounters makes coin and gem counters and describes them
 * in records that fit BuildRewardFlights; a screen with counters of its own, like the map, can
 * pass its own records instead.
 */
#include "scenes/MapPopUpQueue.h"

#include <utility>

#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/PopUpShowingManager.h"
#include "scenes/MenuWidgets.h"

using engine::SceneObject;
using engine::Vec2;

PopUpShowingManager* AttachMapPopUpQueue(SceneObject& canvas, engine::Ref<MapPopUpHost> host,
                                         engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> levelList,
                                         const MapPopUps& popUps) {
    SceneObject* object = engine::Engine::Current().CreateObject("PopUpShowingManager", &canvas);
    auto* queue = object->AddComponent<PopUpShowingManager>();
    queue->mapHost = std::move(host);
    queue->levelList = std::move(levelList);
    // The order here is the order of opening. The level list has an empty handle on purpose, as it
    // is opened through levelList and not as a panel.
    queue->aListOfPopUpToShow = {
        PopUpData{popUps.dailyBonus, DialogueNames::DailyIncentive},
        PopUpData{popUps.chefOffer, DialogueNames::ChefOffer},
        PopUpData{popUps.noAdsOffer, DialogueNames::NoAdsPopUp},
        PopUpData{popUps.piggyBank, DialogueNames::PannySavor},
        PopUpData{{}, DialogueNames::LevelPopUp},
    };
    return queue;
}

RewardFlights* BuildRewardFlights(SceneObject& canvas, std::vector<RewardFlights::Counter> counters) {
    engine::Engine& world = engine::Engine::Current();
    auto* flights = world.CreateObject("RewardFlights", &canvas)->AddComponent<RewardFlights>();
    flights->counters = std::move(counters);
    // A child of the canvas beside "RewardFlights", created after what the canvas already holds.
    SceneObject* layer = world.CreateObject("Flights", &canvas);
    flights->flightLayer = engine::Ref<SceneObject>(layer);
    return flights;
}

std::vector<RewardFlights::Counter> BuildCurrencyCounters(SceneObject& canvas, Vec2 coins, Vec2 gems) {
    struct Spec {
        const char* name;
        Vec2 at;
        RewardKind kind;
        const char* sprite;
        // A plain function pointer is enough because the lambdas below capture nothing. It is
        // called for the total when needed, so no amount is stored here.
        int (*total)();
    };
    const Spec specs[] = {
        {"CoinTotal", coins, RewardKind::Coins, "hud/icon_coins", [] { return GameBusinessModel::SoftCurrencyCoins(); }},
        {"GemTotal", gems, RewardKind::Gems, "hud/icon_gem", [] { return GameBusinessModel::HardCurrencyGems(); }},
    };
    std::vector<RewardFlights::Counter> counters;
    for (const Spec& spec : specs) {
        engine::Image* pill = menuwidgets::Picture(spec.name, &canvas, spec.at, Vec2{230.0f, 96.0f}, "hud/panel_small");
        engine::Image* icon =
            menuwidgets::Picture("Icon", &pill->Object(), Vec2{-80.0f, 0.0f}, Vec2{80.0f, 80.0f}, spec.sprite);
        engine::Text* number =
            menuwidgets::PlainLabel("Text", &pill->Object(), Vec2{35.0f, 0.0f}, Vec2{140.0f, 80.0f}, "0", 48.0f, true);
        number->color = engine::Color::White();
        number->outline = true;
        RewardFlights::Counter counter;
        counter.kind = spec.kind;
        // The target is the icon and not the pill, so rewards land on the coin or gem picture. The
        // flying sprite is the same as the icon's.
        counter.target = engine::Ref<SceneObject>(&icon->Object());
        counter.label = engine::Ref<engine::Text>(number);
        counter.sprite = spec.sprite;
        counter.total = spec.total;
        counters.push_back(std::move(counter));
    }
    return counters;
}
