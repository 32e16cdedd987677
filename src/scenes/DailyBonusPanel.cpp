/*
 * Builds the seven-day bonus panel and hands its cards, check marks, buttons and sprites to a
 * DailyBonusManager, whose methods the buttons call. The manager's claim callback receives a day
 * and turns it into a flight: DailyBonusFlightOf maps the reward to a counter, an amount and a
 * sprite, and FlyDailyBonusDay passes these on. An empty sprite makes the counter's own icons fly
 * for the amount, while a filled one sends that picture instead.
 */
#include "scenes/DailyBonusPanel.h"

#include <string>

#include "daily/DailyBonusManager.h"
#include "daily/DailyBonusReward.h"
#include "daily/DailyRewardD.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/DailyRewardFlights.h"
#include "scenes/MenuWidgets.h"
#include "ui/PhraseText.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace {

const Color kDarkText = Color::FromHex("#3A2A20");
constexpr float kCardWidth = 180.0f;
constexpr float kCardGap = 16.0f;

}  // namespace

DailyBonusFlight DailyBonusFlightOf(int day) {
    // Days count from 0. One outside the table gives the default flight, amount 0 and no sprite,
    // which FlyDailyBonusDay takes as nothing to fly.
    if (day < 0 || day >= static_cast<int>(kDailyBonusRewards.size())) return {};
    const DailyBonusReward& reward = kDailyBonusRewards[static_cast<size_t>(day)];
    switch (reward.kind) {
        case DailyBonusReward::Kind::Coins: return {RewardKind::Coins, reward.amount, ""};
        case DailyBonusReward::Kind::Gems: return {RewardKind::Gems, reward.amount, ""};
        // The amount is 0 because minutes are not a number of lives; the sprite alone makes this a
        // flight.
        case DailyBonusReward::Kind::UnlimitedEnergyMinutes: return {RewardKind::Lives, 0, reward.sprite};
        // The amount is filled in for the caller's use, but dailyflights::Fly ignores it when a
        // sprite is given.
        case DailyBonusReward::Kind::SecondChance: return {RewardKind::Boosters, reward.amount, reward.sprite};
    }
    return {};
}

float FlyDailyBonusDay(SceneObject* canvas, int day, SceneObject* from) {
    const DailyBonusFlight flight = DailyBonusFlightOf(day);
    // Both must be missing: testing the amount alone would drop the unlimited energy.
    if (flight.amount == 0 && flight.sprite.empty()) return 0.0f;
    return dailyflights::Fly(canvas, flight.kind, flight.amount, flight.sprite, from);
}

engine::Ref<DailyBonusManager> BuildDailyBonusPanel(SceneObject& canvas, engine::Button* mapButton) {
    // The manager gets its own object beside the popup, so it does not depend on the popup being
    // shown.
    SceneObject* managerObject = engine::Engine::Current().CreateObject("DailyBonusManager", &canvas);
    auto* manager = managerObject->AddComponent<DailyBonusManager>();
    // Set before the cards are built, since the loop below gives each card the locked sprite from
    // the manager.
    manager->cardClaimedSprite = "daily/day_card_claimed";
    manager->cardTodaySprite = "daily/day_card_today";
    manager->cardLockedSprite = "daily/day_card_locked";

    SceneObject* popUp = PopupBackdrop("DailyBonusPopUp", canvas);
    SceneObject* panel = &Picture("Panel", popUp, Vec2{0.0f, 0.0f}, Vec2{1500.0f, 760.0f}, "daily/panel_bonus")->Object();
    engine::Text* title = PhraseLabel("Title", panel, Vec2{0.0f, 310.0f}, Vec2{1000.0f, 90.0f}, "Daily bonus", 64.0f, true);
    title->color = kDarkText;
    engine::Text* hint =
        PhraseLabel("Hint", panel, Vec2{0.0f, 215.0f}, Vec2{1300.0f, 60.0f}, "Come back every day for a bigger reward", 36.0f, false);
    hint->color = kDarkText;

    // Centres seven cards: the step is 180 + 16 = 196, so they run from -588 to 588, and the outer
    // edges at 678 stay inside the panel's 750.
    const float firstX = -3.0f * (kCardWidth + kCardGap);
    // The index also reads kDailyBonusRewards without a check, so that table needs at least kDays
    // entries.
    for (int day = 0; day < DailyBonusManager::kDays; ++day) {
        const Vec2 at{firstX + static_cast<float>(day) * (kCardWidth + kCardGap), 20.0f};
        engine::Image* card = Picture("Day" + std::to_string(day), panel, at, Vec2{kCardWidth, 250.0f},
                                      manager->cardLockedSprite);
        engine::Text* label = PhraseLabel("Day", &card->Object(), Vec2{0.0f, 90.0f}, Vec2{160.0f, 50.0f}, "Day", 34.0f, true);
        label->color = kDarkText;
        // The number is a suffix, apart from the phrase "Day", and counts from 1: index 0 shows "
        // 1". This relies on PhraseLabel having put a PhraseText on the label.
        label->Object().GetComponent<PhraseText>()->suffix = " " + std::to_string(day + 1);
        Picture("Icon", &card->Object(), Vec2{0.0f, 5.0f}, Vec2{96.0f, 96.0f},
                kDailyBonusRewards[static_cast<size_t>(day)].sprite);
        engine::Text* amount = PlainLabel("Amount", &card->Object(), Vec2{0.0f, -80.0f}, Vec2{160.0f, 56.0f},
                                          DailyBonusRewardCaption(day), 40.0f, true);
        amount->color = kDarkText;
        SceneObject* check =
            &Picture("Check", &card->Object(), Vec2{56.0f, 36.0f}, Vec2{64.0f, 64.0f}, "menu/check_mark")->Object();
        check->SetActive(false);
        // Both lists are filled in day order, so position n in either belongs to day n.
        manager->dayCards.emplace_back(card);
        manager->rewardClaimChecks.emplace_back(check);
    }

    engine::Button* claim =
        SpriteButton("Claim", panel, Vec2{0.0f, -250.0f}, Vec2{380.0f, 126.0f}, "popup/button_green", "Claim");
    claim->AddPersistentListener(manager, &DailyBonusManager::DoGetDailyBonus);
    KeyShortcut(*claim, engine::InputAction::Submit);
    manager->claimButton = claim;
    // The claim button's object fills this field as well; the popup as a whole goes into
    // `rewardPenel` further down.
    manager->rewardPanel = &claim->Object();

    engine::Button* close = SpriteButton("Close", panel, Vec2{700.0f, 330.0f}, Vec2{96.0f, 96.0f}, "popup/button_close");
    close->AddPersistentListener(manager, &DailyBonusManager::Close);
    KeyShortcut(*close, engine::InputAction::Back);
    close->Object().SetActive(false);
    manager->closeButton = close;

    // The day's reward flies from the claim button to the map's counters
    // (a start-up popup queue, when one is attached, shows it in its reward
    // popup instead).
    manager->onClaimed = [canvasRef = engine::Ref<SceneObject>(&canvas), from = engine::Ref<SceneObject>(&claim->Object())](int day) {
        // Either handle may be empty by the time of the claim; Fly answers a null canvas or source
        // with 0 and starts nothing.
        FlyDailyBonusDay(canvasRef.Get(), day, from.Get());
    };
    popUp->AddComponent<DailyRewardD>()->dailyBonusManager = manager;
    // The backdrop and not the inner panel, so the dimming goes with it.
    manager->rewardPenel = popUp;

    // Without a map button no badge is made, and the manager's two fields for them keep their
    // defaults.
    if (mapButton) {
        SceneObject* badge =
            &Picture("Badge", &mapButton->Object(), Vec2{48.0f, 48.0f}, Vec2{48.0f, 48.0f}, "daily/badge")->Object();
        badge->SetActive(false);
        manager->notificationIcon = badge;
        manager->mapBtnToOpenDailyBonusPenel = mapButton;
    }
    return engine::Ref<DailyBonusManager>(manager);
}
