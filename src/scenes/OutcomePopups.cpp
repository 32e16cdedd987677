/*
 * Assembles the popups that close a level as trees of pictures, labels and buttons, and stores
 * pointers to the parts in the GamingInterfaceController and in the components placed on the
 * popups. BuildOutcomePopups runs one builder per popup; a later child of the canvas draws over an
 * earlier one, so the order of the calls is also the stacking order. The popups start hidden, and
 * labels whose text depends on the level start empty or with a placeholder number. Taps go to the
 * controller on the win, lose, lives and gem popups, and to the popup's own component on the offer
 * and replay popups. BuildWinPurse completes the WinCelebration that BuildWinPopUp creates, so it
 * has to run after it.
 */
#include "scenes/OutcomePopups.h"

#include <initializer_list>
#include <string>

#include "boosters/BoosterToast.h"
#include "economy/GameConstentController.h"
#include "energy/LivesUserInterface.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Text.h"
#include "level/GameReplayPopUpController.h"
#include "level/GamingInterfaceController.h"
#include "level/MoreTimeAndMoreUserInterfaceController.h"
#include "level/WinCelebration.h"
#include "motion/PanelAnimation.h"
#include "scenes/BoosterBar.h"
#include "scenes/LivesDisplay.h"
#include "scenes/MenuWidgets.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;
using C = GamingInterfaceController;

namespace {

// The popup's buttons pop in once it has grown and shrink as it goes.
void ButtonsPop(SceneObject* popUp, std::initializer_list<engine::Button*> buttons) {
    // Adds a new PanelAnimation on each call, so call it once per popup, after its buttons exist.
    // The list holds the buttons' objects, not the Button components.
    auto* motion = popUp->AddComponent<PanelAnimation>();
    for (engine::Button* button : buttons) motion->buttons.push_back(engine::Ref<SceneObject>(&button->Object()));
}

const Color kDarkText = Color::FromHex("#3A2A20");
const Vec2 kCanvas{1920.0f, 1080.0f};

// Hands the same pointer back, so the call can wrap a label builder inside an assignment to a
// controller field.
engine::Text* Dark(engine::Text* text) {
    text->color = kDarkText;
    return text;
}

// The counterpart of Dark for text on coloured sprites: the outline keeps white letters readable
// where the sprite is light.
engine::Text* White(engine::Text* text) {
    text->color = Color::White();
    text->outline = true;
    return text;
}

// The panel is centred on its parent and inactive before the caller adds a child to it. The object
// returned is the one to activate when the popup is shown.
SceneObject* Panel(const std::string& name, SceneObject* parent, Vec2 size) {
    SceneObject* panel = &Picture(name, parent, Vec2{0.0f, 0.0f}, size, "popup/panel")->Object();
    panel->SetActive(false);
    return panel;
}

// A dark full-canvas layer that swallows taps, for popups over popups.
SceneObject* Layer(const std::string& name, SceneObject* parent, float alpha) {
    // Returned active, unlike Panel: a caller that wants the layer hidden has to switch it off
    // itself. The Image gives the shade and the InputBlocker stops the taps, so a layer needs
    // both.
    SceneObject* layer = Node(name, parent, Vec2{0.0f, 0.0f}, kCanvas);
    layer->AddComponent<engine::Image>()->color = Color{0.0f, 0.0f, 0.0f, alpha};
    layer->AddComponent<engine::InputBlocker>();
    return layer;
}

// Takes member functions of the controller only, without arguments; popups driven by their own
// component call AddPersistentListener directly. Returning the button lets Bind sit inside Keys,
// and the result still be stored.
engine::Button* Bind(engine::Button* button, C* controller, void (C::*action)()) {
    button->AddPersistentListener(controller, action);
    return button;
}

// Back on the way out, Submit on the default button.
constexpr engine::InputAction kBack = engine::InputAction::Back;
constexpr engine::InputAction kSubmit = engine::InputAction::Submit;
engine::Button* Keys(engine::Button* button, std::initializer_list<engine::InputAction> actions) {
    return PopUpKeys(button, actions);
}

// ---------------------------------------------------------------------------

void BuildWinPopUp(SceneObject& canvas, C& c) {
    // The panel is 740 high, so its top edge is at y 370. The ribbon, centred at 345 and 170 high,
    // reaches 430 and so stands 60 units above the panel.
    SceneObject* popUp = Panel("WinPopUp", &canvas, Vec2{920.0f, 740.0f});
    c.stageCompletes = popUp;
    auto* show = popUp->AddComponent<WinCelebration>();
    // BuildWinPurse reads this reference later to add the purse and the flight layer, so it must
    // be set by then.
    c.winCelebration = show;
    SceneObject* ribbon = &Picture("Ribbon", popUp, Vec2{0.0f, 345.0f}, Vec2{760.0f, 170.0f}, "popup/ribbon")->Object();
    White(PhraseLabel("Title", ribbon, Vec2{0.0f, 12.0f}, Vec2{560.0f, 90.0f}, "Level complete!", 56.0f, true));
    // The stars earned by the margin over the target, on the ribbon's edge.
    SceneObject* stars = Node("Stars", ribbon, Vec2{0.0f, 95.0f}, Vec2{300.0f, 100.0f});
    // The middle star sits 16 units above the outer two, which makes an arc. With centres 95 apart
    // and a width of 84, 11 units stay free between neighbours.
    const Vec2 starAt[] = {{-95.0f, -8.0f}, {0.0f, 8.0f}, {95.0f, -8.0f}};
    for (int i = 0; i < 3; ++i)
        show->stars.emplace_back(Picture("Star" + std::to_string(i + 1), stars, starAt[i], Vec2{84.0f, 84.0f}, "popup/star_empty"));
    // A plain label rather than a phrase label, because its text is put together at run time and a
    // language change must not overwrite it.
    c.stageNoText_LC = Dark(PlainLabel("Level", popUp, Vec2{0.0f, 215.0f}, Vec2{600.0f, 60.0f}, "", 44.0f, true));

    SceneObject* coins = Node("Coins", popUp, Vec2{0.0f, 110.0f}, Vec2{500.0f, 110.0f});
    show->coinIcon = &Picture("Icon", coins, Vec2{-110.0f, 0.0f}, Vec2{100.0f, 100.0f}, "hud/icon_coins")->Object();
    c.achivedCoinTxt_LC = Dark(PlainLabel("Text", coins, Vec2{60.0f, 0.0f}, Vec2{220.0f, 90.0f}, "0", 72.0f, true));
    // The controller and the celebration share this one Text, so whatever either of them writes
    // replaces what the other wrote.
    show->coinsText = c.achivedCoinTxt_LC;
    c.chnaceToErnMoreConsTxt = Dark(PlainLabel("Combo", popUp, Vec2{0.0f, 22.0f}, Vec2{560.0f, 56.0f}, "", 40.0f, true));
    c.twiceCoinTxt = Dark(PlainLabel("Twice", popUp, Vec2{0.0f, -38.0f}, Vec2{560.0f, 56.0f}, "", 40.0f, true));
    SceneObject* key = Node("Key", popUp, Vec2{0.0f, -110.0f}, Vec2{300.0f, 90.0f});
    Picture("Icon", key, Vec2{-50.0f, 0.0f}, Vec2{84.0f, 84.0f}, "popup/key");
    Dark(PlainLabel("Text", key, Vec2{50.0f, 0.0f}, Vec2{110.0f, 70.0f}, "+1", 52.0f, true));
    // Hidden on its own, so showing the popup does not show the key; it has to be activated
    // through winKeyReward.
    key->SetActive(false);
    c.winKeyReward = key;

    engine::Button* twice = Bind(SpriteButton("DoubleRewardButton", popUp, Vec2{-200.0f, -255.0f}, Vec2{380.0f, 120.0f},
                                              "popup/button_blue"),
                                 &c, &C::ClaimDoubleReward);
    Picture("Ad", &twice->Object(), Vec2{-130.0f, 4.0f}, Vec2{80.0f, 80.0f}, "popup/ad_video");
    White(PhraseLabel("Label", &twice->Object(), Vec2{40.0f, 5.0f}, Vec2{260.0f, 100.0f}, "Double coins", 40.0f, true));
    // The offer starts hidden inside the popup. Its caption is a separate label, shifted to x 40
    // to leave room for the ad picture at -130, which is why SpriteButton gets no caption key.
    twice->Object().SetActive(false);
    c.twiceRewardBtn = &twice->Object();
    engine::Text* count = Dark(PlainLabel("DoubleRewardCount", popUp, Vec2{-200.0f, -165.0f}, Vec2{300.0f, 60.0f}, "", 48.0f, true));
    // The count has a switch of its own because it is a sibling of the button, not a child.
    // Centred at -165 and 60 high, it ends at -195, exactly where the button's top edge begins
    // (-255 plus 60).
    count->Object().SetActive(false);
    c.twiceRewardAdd = count;
    engine::Button* go = Bind(SpriteButton("Button", popUp, Vec2{200.0f, -255.0f}, Vec2{380.0f, 120.0f},
                                           "popup/button_green", "Continue"),
                              &c, &C::ClickOnLevelCompleteContinueBtn);
    Keys(go, {kBack, kSubmit});  // the only way on from a win
    c.gameCOntinueBtn = &go->Object();
    show->breathingButton = &go->Object();
    // An empty marker of zero size in the middle of the button row, halfway between the two
    // buttons at x -200 and 200. It gives the controller a position for the continue button
    // without a number in the controller's code.
    c.levelCompleteContinueBtnPos = Node("ContinuePoint", popUp, Vec2{0.0f, -255.0f}, Vec2{0.0f, 0.0f});
    // The continue button breathes on its own (the celebration), so only the
    // double-reward offer pops in.
    ButtonsPop(popUp, {twice});

    // Confetti over the popup's contents; the pieces come and go with the show.
    SceneObject* confetti = Node("Confetti", popUp, Vec2{0.0f, 40.0f}, Vec2{1300.0f, 900.0f});
    // The layer is larger than the 920x740 panel: 1300x900 centred at y 40 reaches 190 units past
    // each side, 120 above the top and 40 below the bottom.
    confetti->SetActive(false);
    c.clebrationParticlas = confetti;
    show->confettiLayer = confetti;
    // Copied from the node, so changing the node's size above also changes the area the
    // celebration works with.
    show->confettiArea = confetti->size;
}

// The purse the win's coins fly to, where the head-up display has room, and
// the layer they fly in, over every popup.
void BuildWinPurse(SceneObject& canvas, C& c) {
    // Centred at y 470 and 116 high, the purse reaches 528 and stays 12 units inside the canvas,
    // whose top edge is at 540. It spans x 110 to 390, which leaves 40 units before the gem total
    // that starts at 430.
    SceneObject* purse = &Picture("Purse", &canvas, Vec2{250.0f, 470.0f}, Vec2{280.0f, 116.0f}, "hud/panel_small")->Object();
    Picture("Icon", purse, Vec2{-80.0f, 0.0f}, Vec2{96.0f, 96.0f}, "popup/purse");
    engine::Text* total = White(PlainLabel("Text", purse, Vec2{55.0f, 0.0f}, Vec2{160.0f, 80.0f}, "0", 52.0f, true));
    purse->SetActive(false);
    // BuildWinPopUp must have run on the same controller, since the pointer is used right below.
    WinCelebration* show = c.winCelebration.Get();
    show->purse = purse;
    show->purseText = total;
    // Left active, unlike the purse: it is an empty node without a picture or a blocker of its
    // own. BuildWinPurse being the last builder called puts it over the popups built before.
    show->flightLayer = Node("CoinFlight", &canvas, Vec2{0.0f, 0.0f}, kCanvas);
}

void BuildLosePopUp(SceneObject& canvas, C& c) {
    // The lose popup is filled through controller fields: level number, reason, target icon and
    // both halves of the score are placeholders until then.
    SceneObject* popUp = Panel("LosePopUp", &canvas, Vec2{920.0f, 700.0f});
    c.gameplayLevelLose = popUp;
    Dark(PhraseLabel("Title", popUp, Vec2{0.0f, 280.0f}, Vec2{800.0f, 90.0f}, "Level failed", 60.0f, true));
    c.Lf_chefAnimation = &Picture("Chef", popUp, Vec2{-240.0f, 50.0f}, Vec2{260.0f, 300.0f}, "popup/chef_sad")->Object();
    SceneObject* target = Node("Target", popUp, Vec2{150.0f, 100.0f}, Vec2{420.0f, 110.0f});
    c.loseTargetImage = Picture("Icon", target, Vec2{-150.0f, 0.0f}, Vec2{96.0f, 96.0f}, "hud/icon_coins");
    c.distinationEarnedTxt_LF = Dark(PlainLabel("Achieved", target, Vec2{-10.0f, 0.0f}, Vec2{150.0f, 90.0f}, "0", 64.0f, true));
    // The two number boxes meet at x 65: this one spans -85 to 65 and the total 65 to 215.
    // Aligning them towards that edge makes 12 and /40 read as 12/40 however many digits each has;
    // the slash belongs to the total's text.
    c.distinationEarnedTxt_LF->align = engine::TextAlign::Right;
    c.totalDistinationTxt_LevelFail = Dark(PlainLabel("Total", target, Vec2{140.0f, 0.0f}, Vec2{150.0f, 90.0f}, "/0", 64.0f, true));
    c.totalDistinationTxt_LevelFail->align = engine::TextAlign::Left;
    c.stageNoTxt_LF = Dark(PlainLabel("Level", popUp, Vec2{150.0f, -10.0f}, Vec2{420.0f, 60.0f}, "", 44.0f, true));
    engine::Text* reason = PlainLabel("Reason", popUp, Vec2{0.0f, 195.0f}, Vec2{820.0f, 60.0f}, "", 42.0f, true);
    // The reason is coloured here instead of through Dark, so it stands out in red. It is a plain
    // label because which reason applies is known only when the level is lost.
    reason->color = Color::FromHex("#E84855");
    c.loseReasonTxt = reason;
    SceneObject* life = Node("LifeLost", popUp, Vec2{150.0f, -110.0f}, Vec2{420.0f, 90.0f});
    Picture("Heart", life, Vec2{-110.0f, 0.0f}, Vec2{84.0f, 84.0f}, "lives/heart_broken");
    // The escape takes exactly four hex digits, so this is the minus sign U+2212 followed by "1
    // life". The phrase key contains that character, not a hyphen, and a lookup with a hyphen
    // would be a different key.
    Dark(PhraseLabel("Text", life, Vec2{50.0f, 0.0f}, Vec2{220.0f, 70.0f}, "\u22121 life", 44.0f, true));
    life->SetActive(false);
    c.loseLifeTaken = life;
    // Reads from the inside out: build the button, bind the controller's action, then add the key.
    // Replay opens the replay dialogue instead of restarting at once.
    engine::Button* replay = Keys(Bind(SpriteButton("ReplayButton", popUp, Vec2{-200.0f, -245.0f}, Vec2{380.0f, 120.0f},
                                                    "popup/button_green", "Replay"),
                                       &c, &C::ShowReplayDialogue),
                                  {kSubmit});
    // Despite the handler's name, this is the way back to the map, so it carries Back while Submit
    // stays on Replay.
    engine::Button* toMap = Keys(Bind(SpriteButton("Button", popUp, Vec2{200.0f, -245.0f}, Vec2{380.0f, 120.0f},
                                                   "popup/button_orange", "Back to map"),
                                      &c, &C::ClickOnUpgradeButton),
                                 {kBack});
    ButtonsPop(popUp, {replay, toMap});
}

void BuildOfferPopUp(SceneObject& canvas, C& c) {
    // The offer's logic sits in a component on the popup itself. The two cards and both buttons
    // call that component, and the controller only keeps the popup object.
    SceneObject* popUp = Panel("OfferPopUp", &canvas, Vec2{1000.0f, 740.0f});
    c.otherBoosterPopUp = popUp;
    auto* offer = popUp->AddComponent<MoreTimeAndMoreUserInterfaceController>();
    // This list, the icon sprites and the two label lists share one order: customers, time, second
    // chance. Index 1, for example, pairs "Time is up!" with the extra_time icon, "+30 seconds"
    // and "+15 seconds", so an entry added or moved in one has to change in the others.
    offer->popUpNameStrings = {"Out of customers!", "Time is up!", "Side target missed!"};
    // Not in the shared order of its neighbours: the three entries here name different mishaps,
    // which have the second chance as their common remedy.
    offer->secondChanceTitleTxt = {"An item burned!", "A customer left angry!", "An item was thrown away!"};
    offer->otherBoosterIconSprites = {"boosters/more_customers", "boosters/extra_time", "boosters/second_chance"};
    offer->otherBoosterLabelStrings = {"+3 customers", "+30 seconds", "Second chance"};
    offer->freeOfCosteOtherBoostLabelStrings = {"+1 customer", "+15 seconds", "Second chance"};
    // In this list and the next two, entry 0 words the paid offer and entry 1 the one for an ad.
    // The amounts repeat those in the label lists (three and one customers, thirty and fifteen
    // seconds), so change them together.
    offer->boosterUserNameStrings = {"Three more customers", "One more customer for an ad"};
    offer->boosterTimerNameStrings = {"Thirty more seconds", "Fifteen more seconds for an ad"};
    offer->secondChanceNamesStrings = {"Keep playing", "Keep playing for an ad"};

    offer->popUpTitleText = Dark(PlainLabel("Title", popUp, Vec2{0.0f, 300.0f}, Vec2{900.0f, 80.0f}, "", 56.0f, true));
    offer->boosterNameTxt = Dark(PlainLabel("Name", popUp, Vec2{0.0f, 215.0f}, Vec2{900.0f, 60.0f}, "", 38.0f, false));

    // The whole card is the button; the icon, label, price and tick are its children and move or
    // hide with it.
    engine::Button* paid = SpriteButton("PaidOption", popUp, Vec2{-230.0f, 10.0f}, Vec2{400.0f, 330.0f}, "popup/option_card");
    paid->AddPersistentListener(offer, &MoreTimeAndMoreUserInterfaceController::WhenUserClickOnOtherBoosterButton);
    SceneObject* paidObject = &paid->Object();
    offer->boosterDetail = paidObject;
    // The sprite given here is only a starting picture; the Image is kept so that the one matching
    // the offer can replace it.
    offer->otherBoosterIconImage = Picture("Icon", paidObject, Vec2{0.0f, 72.0f}, Vec2{140.0f, 140.0f}, "boosters/extra_time");
    // Room for two lines between the icon and the price: a long name wraps
    // rather than shrinking below the smallest text.
    offer->enhancedBoostLabelTxt = Dark(PlainLabel("Label", paidObject, Vec2{0.0f, -42.0f}, Vec2{352.0f, 84.0f}, "", 40.0f, true));
    SceneObject* price = Node("Price", paidObject, Vec2{0.0f, -120.0f}, Vec2{260.0f, 70.0f});
    offer->boostDimaondIcon = &Picture("Icon", price, Vec2{-60.0f, 0.0f}, Vec2{64.0f, 64.0f}, "hud/icon_gem")->Object();
    offer->dimondReqBoosterText = Dark(PlainLabel("Text", price, Vec2{30.0f, 0.0f}, Vec2{140.0f, 64.0f}, "", 48.0f, true));
    // The card's top right corner is at (200, 165). A tick 76 wide centred at (165, 130) reaches
    // (203, 168), so it overlaps the corner by 3 units.
    offer->tickMarkBoosterIocns = &Picture("Tick", paidObject, Vec2{165.0f, 130.0f}, Vec2{76.0f, 76.0f}, "boosters/tick")->Object();

    engine::Button* free = SpriteButton("FreeOption", popUp, Vec2{230.0f, 10.0f}, Vec2{400.0f, 330.0f}, "popup/option_card");
    free->AddPersistentListener(offer, &MoreTimeAndMoreUserInterfaceController::WhenUserClickOnFreeBoosterButton);
    SceneObject* freeObject = &free->Object();
    offer->rewardedBoosterDatial = freeObject;
    Picture("Icon", freeObject, Vec2{0.0f, 72.0f}, Vec2{140.0f, 140.0f}, "popup/ad_video");
    offer->freeOfCostExtraBoosterTest = Dark(PlainLabel("Label", freeObject, Vec2{0.0f, -42.0f}, Vec2{352.0f, 84.0f}, "", 40.0f, true));
    offer->tickMarkFreeOfCostBoosterIcons = &Picture("Tick", freeObject, Vec2{165.0f, 130.0f}, Vec2{76.0f, 76.0f}, "boosters/tick")->Object();
    // Only the free card starts hidden, so without further action the popup opens with the paid
    // card alone, still on the left.
    freeObject->SetActive(false);

    // An empty marker midway between the cards at x -230 and 230, at their height: the place for a
    // card that is shown alone.
    offer->centerPosition = Node("Center", popUp, Vec2{0.0f, 10.0f}, Vec2{0.0f, 0.0f});
    engine::Button* ok = SpriteButton("OkButton", popUp, Vec2{-200.0f, -265.0f}, Vec2{380.0f, 120.0f}, "popup/button_green", "OK");
    ok->AddPersistentListener(offer, &MoreTimeAndMoreUserInterfaceController::WhenUserClickOnOKButton);
    Keys(ok, {kSubmit});
    // Declining the offer loses the level.
    engine::Button* decline =
        SpriteButton("Button", popUp, Vec2{200.0f, -265.0f}, Vec2{380.0f, 120.0f}, "popup/button_orange", "No thanks");
    decline->AddPersistentListener(offer, &MoreTimeAndMoreUserInterfaceController::WhenUserClickOnCloseButton);
    Keys(decline, {kBack});
    // Just the lower buttons take part in the pop; the two cards are left out of the animation's
    // list.
    ButtonsPop(popUp, {ok, decline});
}

void BuildReplayPopUp(SceneObject& canvas, C& c) {
    SceneObject* popUp = Panel("ReplayPopUp", &canvas, Vec2{1100.0f, 860.0f});
    c.gameRestartPoUp = popUp;
    auto* replay = popUp->AddComponent<GameReplayPopUpController>();
    // The component sits on the very object it controls, so the controller's gameRestartPoUp and
    // replayDia are the same popup.
    replay->replayDia = popUp;
    engine::Text* title = Dark(PhraseLabel("Title", popUp, Vec2{0.0f, 355.0f}, Vec2{900.0f, 80.0f}, "Try again", 56.0f, true));
    replay->disHead = &title->Object();
    replay->levelNo = Dark(PlainLabel("Level", popUp, Vec2{0.0f, 280.0f}, Vec2{600.0f, 56.0f}, "", 40.0f, true));
    SceneObject* target = Node("Target", popUp, Vec2{-90.0f, 185.0f}, Vec2{300.0f, 110.0f});
    replay->hadafImage = Picture("Icon", target, Vec2{-70.0f, 0.0f}, Vec2{96.0f, 96.0f}, "hud/icon_coins");
    replay->hadafValue = Dark(PlainLabel("Value", target, Vec2{60.0f, 0.0f}, Vec2{150.0f, 80.0f}, "0", 56.0f, true));
    replay->sideTargetImg = Picture("SideTarget", popUp, Vec2{150.0f, 185.0f}, Vec2{96.0f, 96.0f}, "hud/icon_no_burn");
    Dark(PhraseLabel("BoostersTitle", popUp, Vec2{0.0f, 95.0f}, Vec2{900.0f, 50.0f}, "Boosters for the replay", 34.0f, false));
    // The booster buttons are tied to the replay component, so it has to exist before this call.
    // The centre at y -15 places them between their title at 95 and the lower buttons at -320.
    BuildBoosterButtons(*popUp, *replay, Vec2{0.0f, -15.0f});

    SceneObject* counter = Node("BoostCounter", popUp, Vec2{-430.0f, -180.0f}, Vec2{130.0f, 130.0f});
    replay->boostCounterImage = Picture("Picture", counter, Vec2{0.0f, 0.0f}, Vec2{110.0f, 110.0f}, "boosters/auto_serve");
    replay->boostCounter = White(PlainLabel("Text", counter, Vec2{40.0f, -40.0f}, Vec2{70.0f, 50.0f}, "", 40.0f, true));
    // The picture and the number are hidden one by one while their parent stays active, so each
    // has to be shown separately.
    replay->boostCounterImage->Object().SetActive(false);
    replay->boostCounter->Object().SetActive(false);

    engine::Button* again = SpriteButton("ReplayButton", popUp, Vec2{-200.0f, -320.0f}, Vec2{380.0f, 120.0f}, "popup/button_green");
    again->AddPersistentListener(static_cast<GameReplayPopUpController*>(replay), &GameReplayPopUpController::RestartLevel);
    Keys(again, {kSubmit});
    // This button's caption is a plain label kept in replaytext, because the replay component
    // writes it; a caption key in SpriteButton would make it a fixed phrase.
    replay->replaytext = White(PlainLabel("Label", &again->Object(), Vec2{0.0f, 5.0f}, Vec2{360.0f, 130.0f}, "", 44.0f, true));
    engine::Button* map = SpriteButton("MapButton", popUp, Vec2{200.0f, -320.0f}, Vec2{380.0f, 120.0f}, "popup/button_orange", "Back to map");
    map->AddPersistentListener(static_cast<GameReplayPopUpController*>(replay), &GameReplayPopUpController::LoadToMap);
    Keys(map, {kBack});
    ButtonsPop(popUp, {again, map});
}

void BuildZeroLivesPopUp(SceneObject& canvas, C& c) {
    // Layer and panel are both switched off below, and the controller receives the panel, not the
    // layer. Showing the popup therefore takes both: the panel and its parent, which dims the
    // screen and swallows the taps.
    SceneObject* layer = Layer("ZeroLivesPopUp", &canvas, 0.5f);
    SceneObject* panel = &Picture("Panel", layer, Vec2{0.0f, 0.0f}, Vec2{900.0f, 620.0f}, "lives/popup_panel")->Object();
    BuildOutOfLivesPanel(*panel);
    Keys(Bind(SpriteButton("CloseButton", panel, Vec2{420.0f, 280.0f}, Vec2{96.0f, 96.0f}, "lives/button_close"), &c,
              &C::DismissLivesPopUp),
         {kBack, kSubmit});
    panel->SetActive(false);
    layer->SetActive(false);
    c.zeroLivesPopUp = panel;
}

void BuildGemOffer(SceneObject& canvas, C& c) {
    // Backdrop and panel are siblings in one group, the backdrop first so that the panel draws
    // over it. Group, backdrop and panel each start inactive and each need activating.
    SceneObject* group = Node("GemOffer", &canvas, Vec2{0.0f, 0.0f}, kCanvas);
    SceneObject* backdrop = Layer("Backdrop", group, 0.5f);
    backdrop->SetActive(false);
    c.diamondOfferBg = backdrop;

    engine::Button* close = nullptr;
    // A statement of its own, because the call fills close. Inside the Bind call below, the order
    // in which arguments are evaluated would not guarantee that close is set before it is read.
    SceneObject* panel = BuildGemOfferPanel(*group, &close);
    // Back only, since BuildGemOfferPanel has already given Submit to the shop button.
    Keys(Bind(close, &c, &C::DismissDimaindOfferPopUp), {kBack});
    c.diamoindOfferPopUp = panel;
    group->SetActive(false);

    // The gem total over every popup, where the head-up display shows it.
    SceneObject* gems = &Picture("GemTotal", &canvas, Vec2{560.0f, 470.0f}, Vec2{260.0f, 116.0f}, "hud/panel_small")->Object();
    Picture("Icon", gems, Vec2{-70.0f, 0.0f}, Vec2{96.0f, 96.0f}, "hud/icon_gem");
    c.diamondAreaText = White(PlainLabel("Text", gems, Vec2{60.0f, 0.0f}, Vec2{130.0f, 80.0f}, "0", 52.0f, true));
    gems->SetActive(false);
    // The total hangs from the canvas and not from the group, so it can be shown while the gem
    // offer is inactive.
    c.diamondArea = gems;
}

}  // namespace

// Adds one shortcut per listed action; an empty list leaves the button as it is, and a repeated
// action would be added twice.
engine::Button* PopUpKeys(engine::Button* button, std::initializer_list<engine::InputAction> actions) {
    for (engine::InputAction action : actions) KeyShortcut(*button, action);
    return button;
}

// The shop button is complete when this returns, but the close button has no listener and no key
// yet: the caller adds both through closeButton.
SceneObject* BuildGemOfferPanel(SceneObject& parent, engine::Button** closeButton) {
    SceneObject* panel = Panel("Panel", &parent, Vec2{820.0f, 600.0f});
    Dark(PhraseLabel("Title", panel, Vec2{0.0f, 215.0f}, Vec2{740.0f, 80.0f}, "Not enough gems", 56.0f, true));
    Picture("Gems", panel, Vec2{0.0f, 60.0f}, Vec2{260.0f, 190.0f}, "popup/gem_pile");
    Dark(PhraseLabel("Text", panel, Vec2{0.0f, -85.0f}, Vec2{740.0f, 60.0f}, "Get more gems in the shop.", 34.0f, false));
    engine::Button* shop = SpriteButton("ShopButton", panel, Vec2{-190.0f, -210.0f}, Vec2{340.0f, 120.0f}, "popup/button_green", "Shop");
    // Without a shop yet, a toast over the popup, above its buttons.
    const engine::Ref<SceneObject> panelRef(panel);
    // The listener keeps a Ref and tests it, so a tap after the panel is gone does nothing. The
    // toast's y of -85 is above the buttons, whose top edge is at -150.
    shop->AddListener([panelRef] {
        if (panelRef) OpenShopOrSayComingSoon(*panelRef.Get(), false, Vec2{0.0f, -85.0f});
    });
    engine::Button* close =
        SpriteButton("CloseButton", panel, Vec2{190.0f, -210.0f}, Vec2{340.0f, 120.0f}, "popup/button_orange", "Close");
    // Null is accepted for a caller that does not need the close button.
    if (closeButton) *closeButton = close;
    Keys(shop, {kSubmit});
    return panel;
}

// The win popup must come before the purse, which uses its celebration. The other positions set
// the stacking: replay over lose, lives and gem offer over those, and the coin flight on top.
void BuildOutcomePopups(SceneObject& canvas, GamingInterfaceController& controller) {
    BuildWinPopUp(canvas, controller);
    BuildLosePopUp(canvas, controller);
    BuildOfferPopUp(canvas, controller);
    BuildReplayPopUp(canvas, controller);
    BuildZeroLivesPopUp(canvas, controller);
    BuildGemOffer(canvas, controller);
    BuildWinPurse(canvas, controller);
}
