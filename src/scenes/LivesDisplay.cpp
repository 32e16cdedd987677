/*
 * Builds the lives counter and its out-of-lives popup as trees of widgets, and hands the parts
 * that change at run time to the component that drives them. FillPanel is shared by two callers:
 * BuildOutOfLivesPanel gives it a LivesUserInterface placed on the panel itself, while
 * BuildLivesDisplay gives it the counter component on "Lives", so one component serves both the
 * counter and the popup. The popUpOwnedByScreen flag then decides whether opening and closing are
 * wired here or left to the caller.
 */
#include "scenes/LivesDisplay.h"

#include <string>

#include "energy/GameLivesController.h"
#include "energy/GameLivesUserInterfaceInMap.h"
#include "energy/LivesUserInterface.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Text.h"
#include "motion/CurveMover.h"
#include "scenes/MenuWidgets.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace {

const Color kDarkText = Color::FromHex("#3A2A20");

// White with a dark outline: numbers drawn over pictures.
engine::Text* PictureNumber(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size, float fontSize) {
    engine::Text* text = PlainLabel(name, parent, position, size, "", fontSize, true);
    text->color = Color::White();
    text->outline = true;
    return text;
}

// The popup's content: everything but the panel picture and its backdrop.
void FillPanel(SceneObject& panel, LivesUserInterface& ui) {
    engine::Text* title =
        PhraseLabel("Title", &panel, Vec2{0.0f, 250.0f}, Vec2{760.0f, 90.0f}, "Out of lives", 60.0f, true);
    title->color = kDarkText;

    // BuildLivesDisplay finds this picture by the name "Heart" to start the flight of a given
    // life, so the name must change in both places.
    Picture("Heart", &panel, Vec2{-250.0f, 80.0f}, Vec2{240.0f, 220.0f}, "lives/heart_empty");
    engine::Text* next =
        PhraseLabel("NextLife", &panel, Vec2{110.0f, 130.0f}, Vec2{460.0f, 60.0f}, "Next life in", 38.0f, false);
    next->color = kDarkText;
    engine::Text* time = PlainLabel("Time", &panel, Vec2{110.0f, 50.0f}, Vec2{460.0f, 100.0f}, "", 84.0f, true);
    time->color = kDarkText;
    // The label is made empty; the countdown reaches it only through this pointer.
    ui.timeToRecoverNextEnergy = time;

    // The refill is always offered; the free life only with a rewarded ad.
    engine::Button* free = SpriteButton("FreeLife", &panel, Vec2{0.0f, -105.0f}, Vec2{360.0f, 126.0f},
                                        "lives/button_free_life");
    engine::Text* freeCaption =
        PhraseLabel("Label", &free->Object(), Vec2{40.0f, 5.0f}, Vec2{250.0f, 100.0f}, "Free life", 40.0f, true);
    freeCaption->color = Color::White();
    freeCaption->outline = true;
    // The listener is bound to whichever component was passed as `ui`: the counter in
    // BuildLivesDisplay, the panel's own component in BuildOutOfLivesPanel.
    free->AddPersistentListener(&ui, &LivesUserInterface::RewardPlusFreeLuves);
    ui.freeOfCostLivesButtonn = &free->Object();

    engine::Button* refill =
        SpriteButton("Refill", &panel, Vec2{0.0f, -235.0f}, Vec2{360.0f, 126.0f}, "lives/button_refill");
    // Caption and price share the face right of the gem, clear of its edge.
    engine::Text* refillCaption =
        PhraseLabel("Label", &refill->Object(), Vec2{38.0f, 22.0f}, Vec2{236.0f, 60.0f}, "Refill lives", 34.0f, true);
    refillCaption->color = Color::White();
    refillCaption->outline = true;
    engine::Text* price = PictureNumber("Price", &refill->Object(), Vec2{38.0f, -22.0f}, Vec2{236.0f, 56.0f}, 44.0f);
    // The text takes the price as it stands at build time; refillPriceText keeps the label within
    // the component's reach afterwards.
    price->text = std::to_string(GameLivesController::refillGemPrice);
    ui.refillPriceText = price;
    refill->AddPersistentListener(&ui, &LivesUserInterface::RecoveryAllLives);
    ui.purchaseLiveButton = &refill->Object();
}

}  // namespace

GameLivesController* AddGameLivesController() {
    // No search for an existing manager is made here. A screen built later therefore makes a
    // second one, which removes itself, so the returned pointer should not be kept for long.
    SceneObject* object = engine::Engine::Current().CreateObject("GameLivesController");
    return object->AddComponent<GameLivesController>();
}

LivesUserInterface* BuildOutOfLivesPanel(SceneObject& panel) {
    // The component has to exist before FillPanel runs, since that call stores the labels in its
    // fields and binds the buttons to it.
    auto* ui = panel.AddComponent<LivesUserInterface>();
    FillPanel(panel, *ui);
    return ui;
}

LivesDisplay BuildLivesDisplay(SceneObject& canvas, Vec2 position, bool popUpOwnedByScreen) {
    AddGameLivesController();
    LivesDisplay display;

    // ---- the counter ----
    engine::Image* back = Picture("Lives", &canvas, position, Vec2{360.0f, 116.0f}, "lives/counter_panel");
    SceneObject* lives = &back->Object();
    auto* counter = lives->AddComponent<GameLivesUserInterfaceInMap>();
    display.counter = counter;

    SceneObject* heart = &Picture("Heart", lives, Vec2{-118.0f, 2.0f}, Vec2{96.0f, 96.0f}, "lives/heart")->Object();
    counter->numberOfTotalLives = PictureNumber("Number", heart, Vec2{0.0f, 6.0f}, Vec2{80.0f, 60.0f}, 44.0f);
    SceneObject* unlimited =
        &Picture("Unlimited", lives, Vec2{-118.0f, 2.0f}, Vec2{96.0f, 96.0f}, "lives/heart_unlimited")->Object();
    // Shares the place and size of the normal heart, so only one of the two should be seen at a
    // time; it starts hidden.
    unlimited->SetActive(false);
    counter->unLimitedEnergyViewImage = unlimited;
    counter->gameLivesTimers = PictureNumber("Timer", lives, Vec2{18.0f, 0.0f}, Vec2{180.0f, 70.0f}, 44.0f);

    engine::Button* add = SpriteButton("AddLives", lives, Vec2{136.0f, 0.0f}, Vec2{72.0f, 72.0f}, "lives/button_add");
    add->Object().SetActive(false);
    counter->addLivesButton = &add->Object();
    display.addLivesButton = add;

    // ---- its out-of-lives popup ----
    SceneObject* popUp = Node("LivesPopUp", &canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f});
    // The node is as large as the canvas and is made after the counter, so the backdrop and the
    // input blocker lie over the counter as well as the rest of the screen.
    popUp->AddComponent<engine::Image>()->sprite = "lives/backdrop";
    popUp->AddComponent<engine::InputBlocker>();
    SceneObject* panel = &Picture("Panel", popUp, Vec2{0.0f, 0.0f}, Vec2{900.0f, 620.0f}, "lives/popup_panel")->Object();
    FillPanel(*panel, *counter);
    engine::Button* close =
        SpriteButton("Close", panel, Vec2{420.0f, 280.0f}, Vec2{96.0f, 96.0f}, "lives/button_close");
    // Back and Submit both press Close. No key is bound to the refill, so gems are not spent by a
    // stray Enter.
    KeyShortcut(*close, engine::InputAction::Back);
    KeyShortcut(*close, engine::InputAction::Submit);
    popUp->SetActive(false);
    display.popUp = popUp;

    // A life given in the popup flies from its big heart to the counter's.
    SceneObject* flying = &Picture("LifeFlight", &canvas, Vec2{0.0f, 0.0f}, Vec2{96.0f, 96.0f}, "lives/heart")->Object();
    // Made after the popup so that the heart draws over the panel it leaves. It is a child of the
    // canvas and not of the popup, so hiding the popup does not hide it.
    flying->SetActive(false);
    auto* mover = flying->AddComponent<CurveMover>();
    mover->isLifeObject = true;
    mover->startPos = engine::Ref<SceneObject>(panel->Find("Heart"));
    mover->endPos = engine::Ref<SceneObject>(heart);
    counter->lifeFlight = engine::Ref<CurveMover>(mover);
    display.closeButton = close;

    // When the screen owns the popup, neither button gets a listener here, and the caller must add
    // both through the returned addLivesButton and closeButton.
    if (!popUpOwnedByScreen) {
        counter->ownPopUp = popUp;
        // The cast gives the object the same type as the class of the method pointer, as `ui`
        // already has in FillPanel.
        close->AddPersistentListener(static_cast<LivesUserInterface*>(counter), &LivesUserInterface::DismissLivesPopUp);
        // The lambda keeps a handle and resolves it at each press instead of holding the raw
        // pointer.
        const engine::Ref<SceneObject> popUpRef(popUp);
        add->AddListener([popUpRef] { LivesUserInterface::ShowPopUp(popUpRef.Get()); });
    }
    return display;
}
