/*
 * Builds the daily positivity panel, its timer popup and the badge on the map button, and hands
 * their parts to a DailyPositivityManager created here. Rows and gifts reach the manager as
 * parallel lists, appended in loop order, so one index means the same row or gift in each list.
 * The panel is built before the timer, which therefore draws over it. The captions, texts and
 * amounts left empty here are for the manager to fill.
 */
#include "scenes/PositivityPanel.h"

#include <string>

#include "daily/DailyPositivityManager.h"
#include "daily/JoyAgendaDetail.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/MenuWidgets.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace {

const Color kDarkText = Color::FromHex("#3A2A20");

// Returns its argument, so a label can be coloured while it is being passed on to one of the
// manager's lists.
engine::Text* Dark(engine::Text* text) {
    text->color = kDarkText;
    return text;
}

// A button whose caption the manager rewrites ("Begin" / "Claimed", "Gift" /
// "Claim Reward"): a plain text, so no phrase writes the old caption back
// when the panel opens again.
engine::Button* CaptionButton(const std::string& name, SceneObject* parent, Vec2 at, Vec2 size, const std::string& sprite,
                              engine::Text** caption) {
    // No caption key is passed, so the label made next is the only text on the button. The caption
    // pointer must not be null: it is written before the function returns.
    engine::Button* button = SpriteButton(name, parent, at, size, sprite);
    *caption = PlainLabel("Label", &button->Object(), Vec2{0.0f, kCaptionRise}, CaptionSize(size), "", 40.0f, true);
    (*caption)->color = Color::White();
    (*caption)->outline = true;
    return button;
}

void BuildRows(SceneObject* panel, DailyPositivityManager& manager) {
    for (int row = 0; row < DailyPositivityManager::kActivitiesPerDay; ++row) {
        // Rows go down in steps of 135: row 0 is at y 200, row 1 at 65. Cards 120 high leave a gap
        // of 15.
        const Vec2 at{-250.0f, 200.0f - 135.0f * static_cast<float>(row)};
        SceneObject* card = &Picture("Row" + std::to_string(row), panel, at, Vec2{900.0f, 120.0f}, "positivity/row")->Object();
        // The four lists filled in this loop grow together, one entry per row. Skipping an entry
        // in one of them would shift its later rows against the others.
        manager.joyAgendaDetail.emplace_back(
            Dark(PlainLabel("Text", card, Vec2{-190.0f, 0.0f}, Vec2{470.0f, 96.0f}, "", 36.0f, false)));
        Picture("CoinIcon", card, Vec2{95.0f, 0.0f}, Vec2{56.0f, 56.0f}, "hud/icon_coins");
        manager.rewardOnjoyComplted.emplace_back(
            Dark(PlainLabel("Coins", card, Vec2{160.0f, 0.0f}, Vec2{80.0f, 56.0f}, "", 36.0f, true)));
        engine::Text* caption = nullptr;
        engine::Button* begin =
            CaptionButton("Begin", card, Vec2{325.0f, 0.0f}, Vec2{240.0f, 90.0f}, "popup/button_green", &caption);
        manager.begainButtons.emplace_back(begin);
        manager.begainBtnTxt.emplace_back(caption);
    }
}

void BuildGifts(SceneObject* panel, DailyPositivityManager& manager) {
    Dark(PhraseLabel("GiftsTitle", panel, Vec2{500.0f, 250.0f}, Vec2{420.0f, 60.0f}, "Streak gifts", 40.0f, true));
    for (int gift = 0; gift < DailyPositivityManager::kDays; ++gift) {
        // The same scheme as the rows with a step of 165: gift 0 at y 130, gift 1 at -35, with 15
        // units between slots 150 high.
        const Vec2 at{500.0f, 130.0f - 165.0f * static_cast<float>(gift)};
        SceneObject* slot = Node("Gift" + std::to_string(gift), panel, at, Vec2{420.0f, 150.0f});
        Dark(PhraseLabel("Day", slot, Vec2{-150.0f, 30.0f}, Vec2{120.0f, 50.0f}, "Day", 32.0f, true));
        // The player sees days counted from 1, while the manager's lists count from 0: the slot
        // labelled 1 has index 0.
        Dark(PlainLabel("Number", slot, Vec2{-150.0f, -20.0f}, Vec2{120.0f, 50.0f}, std::to_string(gift + 1), 40.0f, true));
        Picture("Box", slot, Vec2{-40.0f, 0.0f}, Vec2{110.0f, 104.0f}, "positivity/gift");
        engine::Text* caption = nullptr;
        engine::Button* claim =
            CaptionButton("Claim", slot, Vec2{110.0f, 0.0f}, Vec2{200.0f, 90.0f}, "popup/button_orange", &caption);
        manager.IncentiveButtons.emplace_back(claim);
        manager.IncentiveBtnText.emplace_back(caption);
    }
    // What a locked gift holds, shown on its button for a while.
    SceneObject* info = &Picture("GiftInfo", panel, Vec2{0.0f, 0.0f}, Vec2{170.0f, 80.0f}, "popup/toast")->Object();
    // The bubble is one shared object, created after the slots so that it draws over them, and it
    // starts in the panel's centre until it is moved to a gift.
    Picture("Gem", info, Vec2{-45.0f, 0.0f}, Vec2{56.0f, 56.0f}, "hud/icon_gem");
    manager.IncentiveInfoRewardTxt = Dark(PlainLabel("Amount", info, Vec2{30.0f, 0.0f}, Vec2{90.0f, 56.0f}, "", 36.0f, true));
    info->SetActive(false);
    manager.IncentiveInfoPopUp = info;
    // Half the claim button's height of 90 plus half the bubble's 80: a bubble raised by 85 from a
    // button's centre rests exactly on its top edge.
    manager.rewardGiftLocalPos_y = 85.0f;
}

void BuildTimer(SceneObject& canvas, DailyPositivityManager& manager) {
    // The backdrop and the card are hidden separately and the manager keeps only the card, so
    // showing the timer means activating the card and its parent.
    SceneObject* dim = PopupBackdrop("PositivityTimer", canvas);
    SceneObject* card = &Picture("Panel", dim, Vec2{0.0f, 0.0f}, Vec2{800.0f, 480.0f}, "positivity/timer_card")->Object();
    card->SetActive(false);
    manager.insidePopUpDetailTxt = Dark(PlainLabel("Detail", card, Vec2{0.0f, 150.0f}, Vec2{700.0f, 110.0f}, "", 42.0f, true));
    manager.insidePopUpTimerTxt = Dark(PlainLabel("Timer", card, Vec2{0.0f, 10.0f}, Vec2{400.0f, 130.0f}, "00:00", 110.0f, true));
    engine::Button* cancel =
        SpriteButton("Cancel", card, Vec2{0.0f, -160.0f}, Vec2{300.0f, 100.0f}, "popup/button_blue", "Cancel");
    cancel->AddPersistentListener(&manager, &DailyPositivityManager::DismissInsisdPanelCancel);
    // Back is also on the panel's Close button; here it cancels the timer.
    KeyShortcut(*cancel, engine::InputAction::Back);
    manager.inSidePopUpForTimer = card;
}

}  // namespace

engine::Ref<DailyPositivityManager> BuildPositivityPanel(SceneObject& canvas, engine::Button* mapButton) {
    // The manager gets its own object beside the popup, not inside it, so hiding the popup does
    // not deactivate the manager.
    SceneObject* managerObject = engine::Engine::Current().CreateObject("DailyPositivityManager", &canvas);
    auto* manager = managerObject->AddComponent<DailyPositivityManager>();
    manager->joyAllAgenda = DefaultJoyAgenda();
    // Amounts are appended in order, so an entry's index is the index of the gift it belongs to.
    for (int gems : DefaultJoyGiftGems()) manager->rewardTokens.push_back(gems);

    SceneObject* popUp = PopupBackdrop("PositivityPopUp", canvas);
    // Unlike the timer's card, this panel is not switched off itself: activating the backdrop,
    // which the manager keeps as dailyPositivityPopUp, shows it whole.
    SceneObject* panel = &Picture("Panel", popUp, Vec2{0.0f, 0.0f}, Vec2{1500.0f, 860.0f}, "positivity/panel")->Object();
    Dark(PhraseLabel("Title", panel, Vec2{0.0f, 365.0f}, Vec2{1000.0f, 90.0f}, "Daily positivity", 60.0f, true));
    Dark(PhraseLabel("Hint", panel, Vec2{-250.0f, 275.0f}, Vec2{900.0f, 56.0f},
                     "Take a short break: finish all four to complete the day", 30.0f, false));
    BuildRows(panel, *manager);
    BuildGifts(panel, *manager);

    engine::Button* close = SpriteButton("Close", panel, Vec2{700.0f, 380.0f}, Vec2{96.0f, 96.0f}, "popup/button_close");
    close->AddPersistentListener(manager, &DailyPositivityManager::Close);
    KeyShortcut(*close, engine::InputAction::Back);
    manager->dismissBtn = close;
    manager->dailyPositivityPopUp = popUp;

    BuildTimer(canvas, *manager);

    // Without a map button no badge is made, and warnigSign and mapButton keep the values the
    // manager started with.
    if (mapButton) {
        SceneObject* badge =
            &Picture("Badge", &mapButton->Object(), Vec2{48.0f, 48.0f}, Vec2{48.0f, 48.0f}, "daily/badge")->Object();
        badge->SetActive(false);
        manager->warnigSign = badge;
        manager->mapButton = mapButton;
    }
    return engine::Ref<DailyPositivityManager>(manager);
}
