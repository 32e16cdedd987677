/*
 * Builds what the player sees over a level: the bar of counters and buttons along the top, the
 * dark backdrop, and the target, pause and leave popups. The small helpers create objects, and
 * BuildLevelHud hands the pieces to the GamingInterfaceController through its fields and ties the
 * buttons to its methods. Creation order matters twice: later children of the canvas are drawn
 * over earlier ones, and the booster bar needs the HUD and the pause popup to exist first. The
 * booster bar and the end-of-level popups come from other builders, and their parts are linked up
 * at the end.
 */
#include "scenes/LevelHud.h"

#include <functional>
#include <string>

#include "boosters/BoosterToast.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Text.h"
#include "level/GamingInterfaceController.h"
#include "level/TableGameBoosterUserInterFaceController.h"
#include "scenes/BoosterBar.h"
#include "scenes/MenuWidgets.h"
#include "scenes/OutcomePopups.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

// The colour Label gives every text; HudNumber and ButtonNode replace it with outlined white.
const Color kDarkText = Color::FromHex("#3A2A20");

SceneObject* Node(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size) {
    SceneObject* object = engine::Engine::Current().CreateObject(name, parent);
    object->localPosition = position;
    object->size = size;
    return object;
}

// Hands back the image so that the caller can tint it, turn it into a fill bar or store it in the
// controller.
engine::Image* AddImage(SceneObject* object, const std::string& sprite) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = sprite;
    return image;
}

SceneObject* Picture(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size, const std::string& sprite) {
    SceneObject* object = Node(name, parent, position, size);
    AddImage(object, sprite);
    return object;
}

// Shows `text` exactly as given, so a caller with a phrase to translate passes it through Phrase
// first.
engine::Text* Label(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size, const std::string& text,
                    float fontSize, bool bold, engine::TextAlign align = engine::TextAlign::Center) {
    SceneObject* object = Node(name, parent, position, size);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->align = align;
    label->color = kDarkText;
    return label;
}

// White numbers with a dark outline, as on every picture in the game.
engine::Text* HudNumber(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size,
                        engine::TextAlign align = engine::TextAlign::Left) {
    engine::Text* text = Label(name, parent, position, size, "0", 52.0f, true, align);
    text->color = Color::White();
    text->outline = true;
    return text;
}

// A tappable sprite with an optional caption; returns the button.
engine::Button* ButtonNode(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size,
                           const std::string& sprite, const std::string& caption = "") {
    // The picture has to come first: the next line reads its image without a check, and makes it a
    // tap target because pictures here are not told to be one.
    SceneObject* object = Picture(name, parent, position, size, sprite);
    object->GetComponent<engine::Image>()->raycastTarget = true;
    if (!caption.empty()) {
        engine::Text* text = Label("Label", object, Vec2{0.0f, menuwidgets::kCaptionRise},
                                   menuwidgets::CaptionSize(size), caption, 40.0f, true);
        text->color = Color::White();
        text->outline = true;
    }
    return object->AddComponent<engine::Button>();
}

// Translates once, when the HUD is built; the labels keep that text and are not refreshed from
// here.
std::string Phrase(const std::string& key) { return engine::Localisation::Translate(key); }

// A popup panel, hidden until the controller shows it.
SceneObject* Panel(const std::string& name, SceneObject* canvas, Vec2 size, const std::string& titleKey) {
    // The title hangs 70 below the top edge: a panel 900 by 620 gets it at 620 / 2 - 70 = 240
    // above the middle, 900 - 80 = 820 wide.
    SceneObject* panel = Picture(name, canvas, Vec2{0.0f, 0.0f}, size, "popup/panel");
    if (!titleKey.empty())
        Label("Title", panel, Vec2{0.0f, size.y / 2 - 70.0f}, Vec2{size.x - 80.0f, 80.0f}, Phrase(titleKey), 56.0f,
              true);
    // Hidden before it has any content: callers go on adding children to the inactive panel.
    panel->SetActive(false);
    return panel;
}

// One row of the target popup: an icon, a value and what it means.
struct PopUpRow {
    engine::Image* icon;
    // Null for a row built without a value, so check it before use on such a row.
    engine::Text* value;
    engine::Text* description;
};
PopUpRow TargetRow(const std::string& name, SceneObject* popup, float y, bool withValue) {
    SceneObject* row = Node(name, popup, Vec2{0.0f, y}, Vec2{820.0f, 120.0f});
    // The icon has no picture yet and the description below has no text; both are reached later
    // through the returned pointers.
    SceneObject* icon = Picture("Icon", row, Vec2{-330.0f, 0.0f}, Vec2{96.0f, 96.0f}, "");
    PopUpRow result{icon->GetComponent<engine::Image>(), nullptr, nullptr};
    // A clear gap after the icon and before the words, whatever the number.
    if (withValue)
        result.value = Label("Value", row, Vec2{-175.0f, 0.0f}, Vec2{130.0f, 80.0f}, "0", 52.0f, true);
    // The words start at 155 - 225 = -70, which is 40 past the value box's right edge at -175 + 65
    // = -110, and end at 380, inside the row's half width of 410.
    result.description = Label("Description", row, Vec2{155.0f, 0.0f}, Vec2{450.0f, 80.0f}, "", 34.0f, false,
                               engine::TextAlign::Left);
    return result;
}

// "Leave the level?" with what it costs, over the pause popup's backdrop.
void BuildLeavePopUp(SceneObject& canvas, GamingInterfaceController& c) {
    // Built hidden under the canvas rather than inside the pause popup, and created after it so
    // that it is drawn on top.
    SceneObject* popUp = Panel("LeavePopUp", &canvas, Vec2{960.0f, 640.0f}, "Leave the level?");
    c.leaveLevelPopUp = popUp;
    // This line and "KeepsLife" below fill the same spot, so only one of them may be active at a
    // time. The one that costs a life is the starting state, and the controller holds both to
    // switch between them.
    SceneObject* costly = Node("LosesLife", popUp, Vec2{0.0f, 40.0f}, Vec2{860.0f, 240.0f});
    Picture("BrokenHeart", costly, Vec2{-270.0f, 0.0f}, Vec2{240.0f, 220.0f}, "lives/heart_broken");
    Label("Text", costly, Vec2{120.0f, 0.0f}, Vec2{480.0f, 200.0f}, Phrase("You will lose a life"), 40.0f, true);
    c.leaveLosesLifeLine = costly;
    SceneObject* free = Node("KeepsLife", popUp, Vec2{0.0f, 40.0f}, Vec2{860.0f, 240.0f});
    Picture("Heart", free, Vec2{-270.0f, 0.0f}, Vec2{240.0f, 220.0f}, "lives/heart_unlimited");
    Label("Text", free, Vec2{120.0f, 0.0f}, Vec2{480.0f, 200.0f}, Phrase("Your lives are unlimited"), 40.0f, true);
    free->SetActive(false);
    c.leaveKeepsLifeLine = free;

    engine::Button* stay = ButtonNode("StayButton", popUp, Vec2{-220.0f, -215.0f}, Vec2{400.0f, 120.0f},
                                      "popup/button_green", Phrase("Keep playing"));
    stay->AddPersistentListener(&c, &GamingInterfaceController::KeepPlayingInsteadOfLeaving);
    // Staying is what a key does: nothing is lost by a key press.
    PopUpKeys(stay, {engine::InputAction::Back, engine::InputAction::Submit});
    engine::Button* leave = ButtonNode("LeaveButton", popUp, Vec2{220.0f, -215.0f}, Vec2{400.0f, 120.0f},
                                       "popup/button_orange", Phrase("Leave"));
    leave->AddPersistentListener(&c, &GamingInterfaceController::GoOutFromRestaurant);
}

}  // namespace

// Positions are offsets from the parent's middle on a 1920 by 1080 canvas, with y going up. The
// bar, for example, sits at y 470 with a height of 140, so it reaches 470 + 70 = 540, the canvas's
// top edge.
void BuildLevelHud(SceneObject& canvas, GamingInterfaceController& controller) {
    GamingInterfaceController* c = &controller;

    // The lists pair up by index, a picture with its description: entry 1 of the counter lists is
    // the customers icon with "Customers to serve". Adding or moving an entry in one list means
    // doing the same in its partner. Unlike the labels below, these texts are stored without going
    // through Phrase.
    c->stageCounterPngs = {"hud/icon_timer", "hud/icon_customers"};
    c->distinationPngs = {"hud/icon_coins", "hud/icon_dishes", "hud/icon_likes"};
    c->otherDisnationpNgs = {"hud/icon_no_angry", "hud/icon_no_burn", "hud/icon_no_trash"};
    c->stageCounterDesStrings_TD = {"Seconds to play", "Customers to serve"};
    c->distinationDesStrings = {"Coins to earn", "Dishes to serve", "Likes to collect"};
    c->stageSideTargetDesStrings_TD = {"No angry customer", "Burn nothing", "Throw nothing away"};

    // ---- head-up display: a bar along the top of the canvas ----
    SceneObject* hud = Node("HUD", &canvas, Vec2{0.0f, 470.0f}, Vec2{1920.0f, 140.0f});

    SceneObject* limit = Picture("LimitCounter", hud, Vec2{-770.0f, 0.0f}, Vec2{300.0f, 116.0f}, "hud/panel_small");
    c->stageCounterImage = AddImage(Node("Icon", limit, Vec2{-84.0f, 0.0f}, Vec2{96.0f, 96.0f}), "hud/icon_timer");
    c->stageCounterText = HudNumber("Text", limit, Vec2{50.0f, 0.0f}, Vec2{150.0f, 80.0f});

    SceneObject* target = Picture("Target", hud, Vec2{-330.0f, 0.0f}, Vec2{540.0f, 116.0f}, "hud/panel_wide");
    c->distinationImag = AddImage(Node("Icon", target, Vec2{-206.0f, 0.0f}, Vec2{96.0f, 96.0f}), "hud/icon_coins");
    // The achieved number is aligned right and ends at -40 + 70 = 30; the total is aligned left
    // and starts at 110 - 80 = 30. The two meet there and grow away from each other as they gain
    // digits.
    c->distinationAchivedTxt =
        HudNumber("Achieved", target, Vec2{-40.0f, 18.0f}, Vec2{140.0f, 64.0f}, engine::TextAlign::Right);
    c->totalDestinationText = HudNumber("Total", target, Vec2{110.0f, 18.0f}, Vec2{160.0f, 64.0f});
    SceneObject* bar = Picture("Bar", target, Vec2{50.0f, -32.0f}, Vec2{360.0f, 30.0f}, "hud/progress_back");
    // 8 smaller than the bar both ways, which leaves an edge of 4 all round. It starts empty and
    // fills horizontally through its fill amount.
    engine::Image* fill = AddImage(Node("Fill", bar, Vec2{0.0f, 0.0f}, Vec2{352.0f, 22.0f}), "hud/progress_fill");
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    c->levelAchivementFillBar = fill;

    // The side target icon stands on its own, so hiding it leaves nothing behind.
    SceneObject* side = Node("SideTarget", hud, Vec2{20.0f, 0.0f}, Vec2{116.0f, 116.0f});
    c->otherDistinationImage = AddImage(Node("Icon", side, Vec2{0.0f, 0.0f}, Vec2{104.0f, 104.0f}), "hud/icon_no_burn");

    SceneObject* gems = Picture("Gems", hud, Vec2{560.0f, 0.0f}, Vec2{260.0f, 116.0f}, "hud/panel_small");
    Picture("Icon", gems, Vec2{-70.0f, 0.0f}, Vec2{96.0f, 96.0f}, "hud/icon_gem");
    // Whatever the field's name suggests, it receives the gem count of the HUD bar.
    c->diamoindValueOnExtraBoostDialogue = HudNumber("Text", gems, Vec2{60.0f, 0.0f}, Vec2{130.0f, 80.0f});
    // The shop on its gem page, over the level.
    engine::Button* shop = ButtonNode("ShopButton", gems, Vec2{150.0f, -34.0f}, Vec2{72.0f, 72.0f}, "shop/button_plus");
    // The listener runs long after this function has returned, so it keeps references it can test
    // instead of bare pointers.
    const engine::Ref<SceneObject> gemsRef(gems);
    const engine::Ref<GamingInterfaceController> level(c);
    shop->AddListener([gemsRef, level] {
        if (!gemsRef) return;
        // Read before the call so that the test below can see a change: closed before and open
        // after holds play, while a shop that was already open does not hold it a second time.
        const bool wasOpen = GameConstentController::isShopOpened;
        OpenShopOrSayComingSoon(*gemsRef.Get(), false, Vec2{0.0f, -150.0f});
        // Play holds while the player shops (a shop that did not open holds nothing).
        GamingInterfaceController* controller = level.Get();
        if (controller && !wasOpen && GameConstentController::isShopOpened) controller->HoldPlayForShop();
    });

    engine::Button* pause = ButtonNode("PauseButton", hud, Vec2{850.0f, 0.0f}, Vec2{110.0f, 110.0f}, "hud/button_pause");
    pause->AddPersistentListener(c, &GamingInterfaceController::DisplayGameStopPopUp);
    PopUpKeys(pause, {engine::InputAction::Back});  // Escape pauses while no popup is open
    // This field takes the button's object, whereas `cakeButton` and `sweetBtn` take the button
    // itself.
    c->gameOdredoButton = &pause->Object();

    // Cupcake and candy buttons stand on the wall right of the customers, clear
    // of the kitchen, hidden until unlocked.
    engine::Button* cake = ButtonNode("CakeButton", hud, Vec2{885.0f, -330.0f}, Vec2{120.0f, 120.0f}, "hud/button_cupcake");
    cake->AddPersistentListener(c, &GamingInterfaceController::GrantCakeToUser);
    c->noCake = HudNumber("Count", &cake->Object(), Vec2{40.0f, -40.0f}, Vec2{70.0f, 50.0f}, engine::TextAlign::Center);
    // Smaller than the usual 52, as the count's box is only 70 wide.
    c->noCake->fontSize = 44.0f;
    c->cakeButton = cake;
    cake->Object().SetActive(false);
    engine::Button* sweet = ButtonNode("SweetButton", hud, Vec2{885.0f, -470.0f}, Vec2{120.0f, 120.0f}, "hud/button_candy");
    sweet->AddPersistentListener(c, &GamingInterfaceController::GrantSweetToUser);
    c->noSweeet = HudNumber("Count", &sweet->Object(), Vec2{40.0f, -40.0f}, Vec2{70.0f, 50.0f}, engine::TextAlign::Center);
    c->noSweeet->fontSize = 44.0f;
    c->sweetBtn = sweet;
    sweet->Object().SetActive(false);

    // ---- the backdrop behind every popup: swallows taps, darkens the scene ----
    SceneObject* backdrop = Node("PopUpBackdrop", &canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f});
    AddImage(backdrop, "")->color = Color{0.0f, 0.0f, 0.0f, 0.6f};
    backdrop->AddComponent<engine::InputBlocker>();
    backdrop->SetActive(false);
    c->headOfPOpUp = backdrop;

    // ---- target popup: starts above the canvas and drops in ----
    const Vec2 outside{0.0f, 1100.0f};
    // With a height of 620, its lower edge waits at 1100 - 310 = 790, well above the canvas's top
    // at 540.
    SceneObject* targetPopUp = Panel("TargetPopUp", &canvas, Vec2{900.0f, 620.0f}, "Target");
    targetPopUp->localPosition = outside;
    // The controller gets the same position the popup starts from, so change both together through
    // `outside`.
    c->stageDialogueScreenOutPos = outside;
    c->distinationPoUp = targetPopUp;
    // The three rows are 130 apart and 120 high, which leaves 10 between them.
    PopUpRow counterRow = TargetRow("Limit", targetPopUp, 110.0f, true);
    c->stageCounterImage_TD = counterRow.icon;
    c->stageCounterText_TD = counterRow.value;
    c->stageCounterDesText_TD = counterRow.description;
    PopUpRow targetRow = TargetRow("Goal", targetPopUp, -20.0f, true);
    c->distinationImage_TD = targetRow.icon;
    c->distinationValueText_TD = targetRow.value;
    c->distinationDesText_TD = targetRow.description;
    // Built without a value, so only its icon and description are passed on.
    PopUpRow sideRow = TargetRow("SideTarget", targetPopUp, -150.0f, false);
    c->otherDistinationImage_TD = sideRow.icon;
    c->stageSideTargetDesText_TD = sideRow.description;
    // The row itself is not part of PopUpRow, so it is found from the icon: the image's owner is
    // "Icon", and its parent is the whole "SideTarget" row.
    c->otherTargetData_TD = sideRow.icon->Owner()->Parent();

    // ---- pause popup: resume or leave, and the boosters to switch while paused ----
    SceneObject* pausePopUp = Panel("PausePopUp", &canvas, Vec2{1120.0f, 760.0f}, "Paused");
    c->stopGamePopUp = pausePopUp;
    // Left blank here; the controller holds the label for the level's number.
    c->pausePopUpLevelNumberTxt = Label("Level", pausePopUp, Vec2{0.0f, 215.0f}, Vec2{600.0f, 70.0f}, "", 44.0f, true);
    Label("BoostersTitle", pausePopUp, Vec2{0.0f, 130.0f}, Vec2{900.0f, 50.0f}, Phrase("Boosters"), 34.0f, false);
    engine::Button* resume = ButtonNode("ResumeButton", pausePopUp, Vec2{-230.0f, -245.0f}, Vec2{400.0f, 120.0f},
                                        "popup/button_green", Phrase("Resume"));
    resume->AddPersistentListener(c, &GamingInterfaceController::ResumeFromPausePopUp);
    // Together with the pause button's binding, Back both opens this popup and closes it again.
    PopUpKeys(resume, {engine::InputAction::Back, engine::InputAction::Submit});
    // Leaving a level costs a life: the leave popup asks first.
    engine::Button* leave = ButtonNode("LeaveButton", pausePopUp, Vec2{230.0f, -245.0f}, Vec2{400.0f, 120.0f},
                                       "popup/button_orange", Phrase("Leave level"));
    leave->AddPersistentListener(c, &GamingInterfaceController::AskToLeaveLevel);
    BuildLeavePopUp(canvas, *c);
    // Takes the bar and the pause popup as parents for its parts, so it has to come after both.
    TableGameBoosterUserInterFaceController* boosterBar = BuildInLevelBoosterBar(*hud, *pausePopUp, Vec2{0.0f, 20.0f});
    c->tableBoosterBar = boosterBar;
    c->purchaseBoosterPopUp = boosterBar->purchaseBoostePopUp;

    // ---- end of the level: win, lose, offers, replay, lives, gem offer ----
    BuildOutcomePopups(canvas, controller);
    // These two lines copy what the controller's fields hold at this moment. Nothing above in this
    // function sets them, so keep the lines after BuildOutcomePopups, which is given the
    // controller.
    boosterBar->diamondShwingArea = c->diamondArea;
    boosterBar->totalDiamondValues = c->diamondAreaText;

    // Icons flying from the target popup to the HUD are drawn above everything.
    c->beginPopAnimation = Node("IconFlight", &canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f});
}
