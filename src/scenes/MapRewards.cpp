// The map's reward feedback and its start-up popups: the counters' flights,
// the reward popup with its collect button, and the popup queue with the
// daily bonus, the two offers, the piggy bank offer and the level list.
#include <string>
#include <utility>
#include <vector>

#include "daily/DailyBonusManager.h"
#include "daily/DailyBonusReward.h"
#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "feedback/RewardeObjectAnimationHandler.h"
#include "feedback/RewardFlights.h"
#include "progression/MapUserInterfaceHandler.h"
#include "progression/PopUpShowingManager.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "scenes/DailyBonusPanel.h"
#include "scenes/MapOffers.h"
#include "scenes/MapPopUpQueue.h"
#include "scenes/MapSceneParts.h"
#include "scenes/MenuWidgets.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace mapparts {
namespace {

// The reward popup's panel: wide enough for three slots at twice their size.
const Vec2 kRewardPanelAt{0.0f, 0.0f};
const Vec2 kRewardPanelSize{1120.0f, 720.0f};

const char* const kSprites[] = {"hud/icon_coins", "hud/icon_gem", "popup/key", "lives/heart", "boosters/second_chance"};

RewardFlights::Counter CounterOf(RewardKind kind, SceneObject* target, engine::Text* label, int (*total)()) {
    RewardFlights::Counter counter;
    counter.kind = kind;
    counter.target = engine::Ref<SceneObject>(target);
    counter.label = engine::Ref<engine::Text>(label);
    counter.sprite = kSprites[static_cast<int>(kind)];
    if (total) counter.total = total;
    return counter;
}

SceneObject* IconOf(SceneObject* counter) {
    if (!counter) return nullptr;
    SceneObject* icon = counter->Find("Icon");
    return icon ? icon : counter;
}

// The reward popup: a shade, its own panel with the line "Your reward" on
// a ribbon, three slots and the collect button, drawn over the map and its
// dialogues (the daily bonus panel it opens over stays hidden behind it).
RewardeObjectAnimationHandler* BuildRewardPopUp(SceneObject& canvas, MapUserInterfaceHandler& map, RewardFlights* flights) {
    SceneObject* shade = PopupBackdrop("RewardPopUp", canvas);
    auto* handler = shade->AddComponent<RewardeObjectAnimationHandler>();
    handler->popUp = engine::Ref<SceneObject>(shade);
    // Drawn first, so the title, the slots (grown to twice their size) and
    // the button lie on it.
    Picture("Panel", shade, kRewardPanelAt, kRewardPanelSize, "popup/panel");
    Picture("Ribbon", shade, Vec2{0.0f, 300.0f}, Vec2{820.0f, 170.0f}, "popup/ribbon");
    engine::Text* text = PhraseLabel("BonusText", shade, Vec2{0.0f, 312.0f}, Vec2{620.0f, 90.0f}, "Your reward", 60.0f, true);
    text->color = Color::White();
    text->outline = true;
    handler->bonusText = engine::Ref<SceneObject>(&text->Object());
    // The slots stand 360 apart on a row at y 40; the used ones are centred on it.
    handler->slotRowCentre = Vec2{0.0f, 40.0f};
    handler->slotSpacing = 360.0f;
    for (int i = 0; i < 3; ++i) {
        engine::Image* slot = Picture("Slot" + std::to_string(i), shade,
                                      handler->slotRowCentre + Vec2{handler->slotSpacing * static_cast<float>(i - 1), 0.0f},
                                      Vec2{110.0f, 110.0f}, kSprites[0]);
        engine::Text* label = PlainLabel("Amount", &slot->Object(), Vec2{0.0f, -70.0f}, Vec2{160.0f, 50.0f}, "", 34.0f, true);
        label->color = Color::White();
        label->outline = true;
        label->Object().SetActive(false);
        slot->Object().SetActive(false);
        handler->rewardSlots.emplace_back(slot);
    }
    for (const char* sprite : kSprites) handler->rewardAnimationPngList.emplace_back(sprite);
    engine::Button* collect =
        SpriteButton("CollectButton", shade, Vec2{0.0f, -260.0f}, Vec2{380.0f, 126.0f}, "popup/button_green", "Collect");
    collect->AddPersistentListener(handler, &RewardeObjectAnimationHandler::ClickToAnimates);
    KeyShortcut(*collect, engine::InputAction::Submit);
    handler->collectButton = engine::Ref<SceneObject>(&collect->Object());
    handler->flights = engine::Ref<RewardFlights>(flights);
    engine::Ref<MapUserInterfaceHandler> mapRef(&map);
    handler->blockInput = [mapRef](bool on) {
        if (MapUserInterfaceHandler* m = mapRef.Get()) {
            if (on) {
                m->EnableStopClicker();
            } else {
                m->DisableStopClicker();
            }
        }
    };
    shade->SetActive(false);
    return handler;
}

}  // namespace

void BuildMapRewards(SceneObject& canvas, MapUserInterfaceHandler& map) {
    SceneObject* start = Node("RewardStart", &canvas, Vec2{}, Vec2{10.0f, 10.0f});
    map.rewardStart = engine::Ref<SceneObject>(start);
    std::vector<RewardFlights::Counter> counters;
    counters.push_back(CounterOf(RewardKind::Coins, IconOf(map.coinCounter.Get()), map.coinDisplay.Get(),
                                 [] { return GameBusinessModel::SoftCurrencyCoins(); }));
    counters.push_back(CounterOf(RewardKind::Gems, IconOf(map.gemCounter.Get()), map.gemDisplay.Get(),
                                 [] { return GameBusinessModel::HardCurrencyGems(); }));
    // Keys and lives have labels of their own ("12/65", the lives counter).
    counters.push_back(CounterOf(RewardKind::Keys, IconOf(canvas.Find("KeysButton")), nullptr, nullptr));
    counters.push_back(CounterOf(RewardKind::Lives, IconOf(canvas.Find("Lives")), nullptr, nullptr));
    // Boosters land on the map's shop button, shown whatever popup is up
    // (the boosters beside the level list hide with the list).
    SceneObject* shop = canvas.Find("ShopButton");
    counters.push_back(CounterOf(RewardKind::Boosters, shop, nullptr, nullptr));
    RewardFlights* flights = BuildRewardFlights(canvas, std::move(counters));
    map.rewardFlights = engine::Ref<RewardFlights>(flights);
    if (auto* list = map.levelList.Get()) {
        list->rewardFlights = map.rewardFlights;
        // A gift claimed in the open list: its booster lands beside the list.
        list->boosterLandings = {engine::Ref<SceneObject>(canvas.Find("LevelList/BoosterPanel")), engine::Ref<SceneObject>(shop)};
    }
    BuildRewardPopUp(canvas, map, flights);
}

void AttachMapStartUpPopUps(SceneObject& canvas, MapUserInterfaceHandler& map, engine::Ref<DailyBonusManager> dailyBonus) {
    MapPopUps popUps;
    if (DailyBonusManager* db = dailyBonus.Get()) popUps.dailyBonus = db->rewardPenel;
    popUps.chefOffer = engine::Ref<SceneObject>(canvas.Find(kChefOfferPath));
    popUps.noAdsOffer = engine::Ref<SceneObject>(canvas.Find(kNoAdsOfferPath));
    popUps.piggyBank = map.piggyBankPopUp;
    PopUpShowingManager* queue = AttachMapPopUpQueue(canvas, engine::Ref<MapPopUpHost>(&map), map.levelList, popUps);
    queue->restUnlockReqKey = map.restUnlockReqKey;
    // The queue plays the won-level savings itself.
    map.animateWonLevelOnStart = false;
    DailyBonusManager* db = dailyBonus.Get();
    if (!db) return;
    queue->openDailyBonus = [dailyBonus](SceneObject* popUp) {
        if (DailyBonusManager* manager = dailyBonus.Get()) manager->OpenRewardPanel(popUp, false);
    };
    engine::Ref<PopUpShowingManager> queueRef(queue);
    engine::Ref<MapUserInterfaceHandler> mapRef(&map);
    if (engine::Button* close = db->closeButton.Get()) {
        engine::Ref<SceneObject> panel = db->rewardPenel;
        close->AddListener([queueRef, panel] {
            if (PopUpShowingManager* q = queueRef.Get()) q->PopUpClosed(panel.Get());
        });
    }
    db->onClaimed = [queueRef, mapRef, dailyBonus](int day) {
        DailyBonusManager* manager = dailyBonus.Get();
        PopUpShowingManager* q = queueRef.Get();
        if (manager && q && !manager->calledFromMapButton) {
            if (!q->isPopUpShowingEnd) {
                if (MapUserInterfaceHandler* m = mapRef.Get()) m->EnableStopClicker();
            }
            q->WaitForRewardAnimation();
        }
        RewardeObjectAnimationHandler* popUp = RewardeObjectAnimationHandler::instance;
        if (!popUp) return;
        const DailyBonusFlight flight = DailyBonusFlightOf(day);
        popUp->DisplayBonusImages(0, flight.kind, flight.sprite, flight.amount);
        if (engine::Image* slot = popUp->rewardSlots.front().Get()) {
            if (SceneObject* amount = slot->Object().Find("Amount")) {
                if (auto* text = amount->GetComponent<engine::Text>()) text->text = DailyBonusRewardCaption(day);
            }
        }
    };
}

}  // namespace mapparts
