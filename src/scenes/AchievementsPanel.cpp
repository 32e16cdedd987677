/*
 * Builds the achievements popup and the key chest with its own popup, object by object, in code.
 * Each builder creates a component (ProgressManager or PrizeChestBox), stores the labels, pictures
 * and buttons it makes in that component's fields, and returns a handle to it. After that the
 * components run the screens; the code here only sets positions, first texts and what starts
 * hidden. Positions are relative to the parent object, so moving a panel moves all that was built
 * under it.
 */
#include "scenes/AchievementsPanel.h"

#include <string>

#include "achievements/AchievementCard.h"
#include "achievements/GameGoals.h"
#include "achievements/PrizeChestBox.h"
#include "achievements/ProgressManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "feedback/RewardFlights.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "scenes/MenuWidgets.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace {

const Color kDarkText = Color::FromHex("#3A2A20");
const Vec2 kListSize{1340.0f, 680.0f};
// Cards are 180 high, so a step of 200 leaves a gap of 20 between them.
constexpr float kCardStep = 200.0f;

// Hands the same label back, so a call can wrap the label's creation inside an assignment.
engine::Text* Dark(engine::Text* text) {
    text->color = kDarkText;
    return text;
}

// Lays the fill exactly over its background and returns only the fill, as that is the part that
// changes. It starts at 0, so the bar reads empty until its owner sets fillAmount.
engine::Image* Bar(SceneObject* parent, Vec2 position, Vec2 size) {
    Picture("Back", parent, position, size, "ui/bar_back");
    engine::Image* fill = Picture("Fill", parent, position, size, "ui/bar_fill");
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    return fill;
}

// The hidden card every goal's card is copied from.
AchievementCard* BuildTemplate(SceneObject* content) {
    SceneObject* card = &Picture("CardTemplate", content, Vec2{0.0f, 0.0f}, Vec2{1300.0f, 180.0f}, "achievements/card")->Object();
    auto* view = card->AddComponent<AchievementCard>();
    // Set before the pictures are made: the medal takes its first sprite from medalSps[0] and each
    // star from starOffSprite.
    view->medalSps = {"achievements/medal_bronze", "achievements/medal_silver", "achievements/medal_gold"};
    view->starOnSprite = "popup/star_lit";
    view->starOffSprite = "popup/star_empty";
    view->medalImg = Picture("Medal", card, Vec2{-570.0f, 0.0f}, Vec2{110.0f, 128.0f}, view->medalSps[0]);
    view->titleTxt = Dark(PlainLabel("Title", card, Vec2{-240.0f, 45.0f}, Vec2{500.0f, 56.0f}, "", 40.0f, true));
    view->descTxt = Dark(PlainLabel("Description", card, Vec2{-240.0f, -10.0f}, Vec2{500.0f, 50.0f}, "", 30.0f, false));
    // The stars stand 60 apart and are 52 wide, which leaves 8 between them: x is -420, -360 and
    // -300.
    for (int s = 0; s < AchievementCard::kTiers; ++s)
        view->stars.emplace_back(Picture("Star" + std::to_string(s), card,
                                         Vec2{-420.0f + 60.0f * static_cast<float>(s), -58.0f}, Vec2{52.0f, 52.0f},
                                         view->starOffSprite));
    SceneObject* bar = Node("Bar", card, Vec2{200.0f, 0.0f}, Vec2{300.0f, 120.0f});
    view->fillBr = Bar(bar, Vec2{0.0f, -20.0f}, Vec2{300.0f, 30.0f});
    // The slash belongs to the value label, so whoever writes the count has to keep it ("3/"),
    // while the total is the bare number. In the key chest below it is the other way round.
    view->achValueTxt = Dark(PlainLabel("Value", bar, Vec2{-45.0f, 30.0f}, Vec2{110.0f, 50.0f}, "0/", 36.0f, true));
    view->totalValueTxt = Dark(PlainLabel("Total", bar, Vec2{45.0f, 30.0f}, Vec2{100.0f, 50.0f}, "", 36.0f, true));
    // The parent of the bar and both numbers, so one reference reaches the whole group.
    view->fillBrCon = bar;
    SceneObject* gems = Node("Gems", card, Vec2{420.0f, 0.0f}, Vec2{120.0f, 120.0f});
    Picture("Icon", gems, Vec2{0.0f, 18.0f}, Vec2{64.0f, 64.0f}, "hud/icon_gem");
    view->rewardGemsTxt = Dark(PlainLabel("Amount", gems, Vec2{0.0f, -38.0f}, Vec2{110.0f, 44.0f}, "", 34.0f, true));
    view->gemData = gems;
    engine::Button* claim = SpriteButton("Claim", card, Vec2{530.0f, 0.0f}, Vec2{200.0f, 90.0f}, "popup/button_green", "Claim");
    claim->Object().SetActive(false);
    view->claimBtn = claim;
    // Spans x from 360 to 640, over the gems (360 to 480) and the claim button (430 to 630), so it
    // has a clear place only while those are hidden.
    engine::Text* done = Dark(PhraseLabel("Completed", card, Vec2{500.0f, 0.0f}, Vec2{280.0f, 60.0f}, "Completed", 36.0f, true));
    done->Object().SetActive(false);
    view->completedTxt = &done->Object();
    card->SetActive(false);
    return view;
}

}  // namespace

engine::Ref<ProgressManager> BuildAchievementsPanel(SceneObject& canvas, engine::Button* mapButton) {
    engine::Engine& world = engine::Engine::Current();
    // The manager sits on an object of its own beside the popup, not inside it, so hiding the
    // popup does not switch the manager off with it.
    auto* manager = world.CreateObject("ProgressManager", &canvas)->AddComponent<ProgressManager>();
    manager->aListOFGoals = DefaultGameGoals();
    manager->cardStep = kCardStep;

    SceneObject* popUp = PopupBackdrop("GoalsPopUp", canvas);
    SceneObject* panel = &Picture("Panel", popUp, Vec2{0.0f, 0.0f}, Vec2{1500.0f, 900.0f}, "achievements/panel")->Object();
    Dark(PhraseLabel("Title", panel, Vec2{0.0f, 385.0f}, Vec2{1000.0f, 90.0f}, "Achievements", 60.0f, true));

    SceneObject* view = world.CreateObject("Goals", panel);
    // With y pointing up, the window runs from 290 down to -390: under the title, whose box ends
    // at 340, and above the panel's lower edge at -450.
    view->localPosition = Vec2{0.0f, -50.0f};
    view->size = kListSize;
    auto* scroll = view->AddComponent<engine::ScrollView>();
    SceneObject* content = world.CreateObject("Content", view);
    // Starts as large as the window, 680 high, which is room for three whole cards at a step of
    // 200. A longer list needs a taller content to scroll.
    content->size = Vec2{kListSize.x, kListSize.y};
    scroll->content = engine::Ref<SceneObject>(content);
    manager->goalsScrollContent = content;
    manager->goalsScroll = scroll;
    // The template stays outside the list, so it is never counted among the cards.
    manager->goalsAchAArea = BuildTemplate(panel);

    engine::Button* close = SpriteButton("Close", panel, Vec2{700.0f, 400.0f}, Vec2{96.0f, 96.0f}, "popup/button_close");
    close->AddPersistentListener(manager, &ProgressManager::CloseGoalsPopUp);
    // The Back key is tied to this button, so both ways of closing go through CloseGoalsPopUp.
    KeyShortcut(*close, engine::InputAction::Back);
    manager->goalsPopUp = popUp;

    // Without a map button the panel is still built, but the manager's warningSign and mapButton
    // stay unset.
    if (mapButton) {
        SceneObject* badge =
            &Picture("Badge", &mapButton->Object(), Vec2{48.0f, 48.0f}, Vec2{48.0f, 48.0f}, "daily/badge")->Object();
        badge->SetActive(false);
        manager->warningSign = badge;
        manager->mapButton = mapButton;
    }
    return engine::Ref<ProgressManager>(manager);
}

// The chest is built inside the level list, but its popup goes on the canvas, so that it lies over
// the whole screen and not just over the list. The popup reads the chest's sprites, so the chest
// comes first.
engine::Ref<PrizeChestBox> BuildPrizeChest(SceneObject& canvas, SceneObject& levelList,
                                           RestLevelsAndKitchenUtensilUpgradeController& list) {
    // In the list's header, between the table's name and the close button:
    // the chest, the table's keys and their bar; the collect button is wide
    // enough for its caption in every language.
    SceneObject* root = Node("PrizeChest", &levelList, Vec2{-160.0f, 318.0f}, Vec2{230.0f, 100.0f});
    auto* chest = root->AddComponent<PrizeChestBox>();
    // This order is the chest's own: entry 0 is no burn, while sprite 0 of the surprise reward is
    // auto serve. An index for one must not be used with the other.
    chest->gameBoosterSprite = {"boosters/no_burn", "boosters/combo_extender", "boosters/instant_cook",
                                "boosters/double_coins", "boosters/auto_serve"};
    chest->getBtnDiaInfomation = SpriteButton("Chest", root, Vec2{-60.0f, 4.0f}, Vec2{100.0f, 88.0f}, "achievements/chest_closed");
    // Has the same place and size as the closed chest, so it covers that picture exactly when
    // shown.
    SceneObject* opened = &Picture("Opened", root, Vec2{-60.0f, 4.0f}, Vec2{100.0f, 88.0f}, "achievements/chest_open")->Object();
    opened->SetActive(false);
    chest->claimedMark = opened;
    // The keys and "/" + the total are two labels that read as one count
    // ("15/15"): they meet at the middle of the bar below them.
    constexpr float kCountMiddle = 52.0f;
    // The box runs from -18 to 52 and the total's from 52 to 132, so they share the edge at
    // kCountMiddle. Right alignment here and left alignment there keep the digits against that
    // edge whatever their number.
    chest->txtToShowAchivedTxt =
        Dark(PlainLabel("Keys", root, Vec2{kCountMiddle - 35.0f, 14.0f}, Vec2{70.0f, 44.0f}, "0", 34.0f, true));
    chest->txtToShowAchivedTxt.Get()->align = engine::TextAlign::Right;
    chest->txtToShowTotalKeys =
        Dark(PlainLabel("Total", root, Vec2{kCountMiddle + 40.0f, 14.0f}, Vec2{80.0f, 44.0f}, "/0", 34.0f, true));
    chest->txtToShowTotalKeys.Get()->align = engine::TextAlign::Left;
    chest->keyRewardProgressBar = Bar(Node("Bar", root, Vec2{52.0f, -24.0f}, Vec2{120.0f, 16.0f}), Vec2{0.0f, 0.0f}, Vec2{120.0f, 16.0f});
    // Covers x from -44 to 156 and y from -39 to 31, which is over the bar and most of the count,
    // so it starts hidden.
    engine::Button* collect =
        SpriteButton("Collect", root, Vec2{56.0f, -4.0f}, Vec2{200.0f, 70.0f}, "popup/button_green", "Collect");
    collect->Object().SetActive(false);
    chest->getRewardBtn = collect;
    chest->levelSelection = &levelList;
    // The function keeps a handle and looks the flights up on each call. Flights given to the list
    // after this point are therefore found, and a list that is gone yields null instead of a stale
    // pointer.
    engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> owner(&list);
    chest->rewardFlights = [owner]() -> RewardFlights* {
        auto* controller = owner.Get();
        return controller ? controller->rewardFlights.Get() : nullptr;
    };
    // A booster's picture lands on the map's shop, as the list's own boosters are hidden with it.
    if (SceneObject* shop = canvas.Find("ShopButton")) chest->boosterLanding = shop;

    SceneObject* popUp = PopupBackdrop("PrizeChestPopUp", canvas);
    SceneObject* panel = &Picture("Panel", popUp, Vec2{0.0f, 0.0f}, Vec2{800.0f, 520.0f}, "popup/panel")->Object();
    Dark(PhraseLabel("Title", panel, Vec2{0.0f, 190.0f}, Vec2{700.0f, 70.0f}, "Key chest", 52.0f, true));
    Dark(PhraseLabel("Hint", panel, Vec2{0.0f, 105.0f}, Vec2{720.0f, 90.0f}, "Collect every key of this table to open it", 32.0f, false));
    // Shows the first booster only as a start; gameBoosterSprite must already be filled here.
    chest->boosterPng = Picture("Booster", panel, Vec2{-240.0f, -20.0f}, Vec2{110.0f, 110.0f}, chest->gameBoosterSprite[0]);
    Picture("CoinIcon", panel, Vec2{-60.0f, -20.0f}, Vec2{70.0f, 70.0f}, "hud/icon_coins");
    chest->softCurrencyCoinsTxt = Dark(PlainLabel("Coins", panel, Vec2{40.0f, -20.0f}, Vec2{130.0f, 56.0f}, "", 38.0f, true));
    Picture("GemIcon", panel, Vec2{150.0f, -20.0f}, Vec2{70.0f, 70.0f}, "hud/icon_gem");
    chest->hardCurrencyGemsTxt = Dark(PlainLabel("Gems", panel, Vec2{245.0f, -20.0f}, Vec2{110.0f, 56.0f}, "", 38.0f, true));
    // The 15 minutes are fixed text, unlike the coins and gems above, whose labels start blank for
    // the chest to fill.
    Dark(PhraseLabel("Energy", panel, Vec2{0.0f, -110.0f}, Vec2{700.0f, 50.0f}, "and 15 minutes of unlimited energy", 30.0f, false));
    engine::Button* close = SpriteButton("Close", panel, Vec2{360.0f, 220.0f}, Vec2{90.0f, 90.0f}, "popup/button_close");
    close->AddPersistentListener(chest, &PrizeChestBox::DismisspPrizeBoxPOpUp);
    KeyShortcut(*close, engine::InputAction::Back);
    chest->prizeBoxLockPopUp = popUp;

    // The list gets the chest as a PrizeChestHost, while the caller gets the same component under
    // its full type.
    list.prizeChest = engine::Ref<PrizeChestHost>(chest);
    return engine::Ref<PrizeChestBox>(chest);
}
