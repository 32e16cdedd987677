/*
 * Builds the booster buttons and their purchase popup as scene objects and hands the widgets to a
 * panel controller, which gets the clicks. BuildBoosterButtons is the shared core: it makes a row
 * of buttons, stores their parts in the panel's fields, then adds the popup. The two screen
 * builders first make sure the booster inventory exists, then create their own kind of panel
 * component and pass it to that core. Booster index ties everything together, since pictures,
 * object names, panel fields and click arguments all follow it.
 */
#include "scenes/BoosterBar.h"

#include <string>

#include "boosters/GameBoostUserInterfaceController.h"
#include "boosters/GameBoosterController.h"
#include "boosters/GameBoosterUserInterFaceController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonShortcut.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Text.h"
#include "level/TableGameBoosterUserInterFaceController.h"
#include "scenes/MenuWidgets.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;
using GBC = GameBoosterController;

namespace {

const Color kDarkText = Color::FromHex("#3A2A20");

// Booster pictures and object names by booster index.
const char* const kPictures[GBC::kBoosterCount] = {"boosters/auto_serve", "boosters/instant_cook",
                                                   "boosters/double_coins", "boosters/combo_extender",
                                                   "boosters/no_burn"};
// Must stay in the same order as kPictures, because one index picks both the object name and the
// picture.
const char* const kNames[GBC::kBoosterCount] = {"AutoServe", "InstantCook", "DoubleCoins", "ComboExtender", "NoBurn"};

// The text starts as "0" and stands until the panel writes a real number.
engine::Text* WhiteNumber(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size, float fontSize) {
    engine::Text* text = PlainLabel(name, parent, position, size, "0", fontSize, true);
    text->color = Color::White();
    text->outline = true;
    return text;
}

engine::Text* DarkLabel(engine::Text* text) {
    text->color = kDarkText;
    return text;
}

// Carries one button's parts from BoosterButton to Wire. The pointers are plain references to
// objects in the scene tree, so the struct owns nothing.
struct BoosterWidgets {
    engine::Button* button;
    SceneObject* unlocked;
    SceneObject* locked;
    engine::Text* count;
    SceneObject* tick;
};

// Makes the unlocked and the locked picture at the same place and size, so that switching between
// them is a matter of toggling two objects. The button starts in the unlocked look with its tick
// hidden.
BoosterWidgets BoosterButton(SceneObject* row, int index, float x) {
    engine::Button* button =
        SpriteButton(kNames[index], row, Vec2{x, 0.0f}, Vec2{150.0f, 150.0f}, "boosters/slot");
    SceneObject* object = &button->Object();
    SceneObject* unlocked = &Picture("Icon", object, Vec2{0.0f, 4.0f}, Vec2{112.0f, 112.0f}, kPictures[index])->Object();
    SceneObject* locked =
        &Picture("Lock", object, Vec2{0.0f, 4.0f}, Vec2{112.0f, 112.0f}, std::string(kPictures[index]) + "_locked")
             ->Object();
    locked->SetActive(false);
    SceneObject* badge = &Picture("Badge", object, Vec2{52.0f, -50.0f}, Vec2{64.0f, 64.0f}, "boosters/badge")->Object();
    engine::Text* count = WhiteNumber("Count", badge, Vec2{0.0f, 2.0f}, Vec2{60.0f, 50.0f}, 34.0f);
    SceneObject* tick = &Picture("Tick", object, Vec2{52.0f, 52.0f}, Vec2{64.0f, 64.0f}, "boosters/tick")->Object();
    tick->SetActive(false);
    return {button, unlocked, locked, count, tick};
}

// The panel has separate named fields for each booster rather than arrays, and the names do not
// match the booster constants: kInstantCook fills the repidCook fields, and kComboExtender fills
// both comboExtender and NoAngry ones. An index without a case of its own lands in the fireProof
// fields, so a new booster needs its own case here.
void Wire(GameBoosterUserInterFaceController& panel, int index, const BoosterWidgets& w) {
    switch (index) {
        case GBC::kAutoServe:
            panel.selfServeBoosterButton = w.button;
            panel.selfServeUnlock = w.unlocked;
            panel.selfServeLock = w.locked;
            panel.amountOfSelfServinBooster = w.count;
            panel.tickMartOfSelfServingBooster = w.tick;
            break;
        case GBC::kInstantCook:
            panel.repidCookBoosterButton = w.button;
            panel.repidCookUnlock = w.unlocked;
            panel.repidCookLock = w.locked;
            panel.amountOfRepidCook = w.count;
            panel.tickMartOfRepidCook = w.tick;
            break;
        case GBC::kDoubleCoins:
            panel.twiceCoinsBoosterButton = w.button;
            panel.twiceCoinUnlock = w.unlocked;
            panel.twiceCoinsLock = w.locked;
            panel.amountOfTwiceCoins = w.count;
            panel.tickMarkOfTwiceCoins = w.tick;
            break;
        case GBC::kComboExtender:
            panel.comboExtenderBoostBtn = w.button;
            panel.comboExtenderUnlock = w.unlocked;
            panel.comboExtenderLock = w.locked;
            panel.amountOfNoAngryBooster = w.count;
            panel.tickMarkOfNoAngry = w.tick;
            break;
        default:
            panel.fireProofButton = w.button;
            panel.fireProofUnlock = w.unlocked;
            panel.fireProofLock = w.locked;
            panel.amountOfFireProof = w.count;
            panel.tickMartOfFireProof = w.tick;
            break;
    }
}

// The purchase popup over a dimmed screen; the layer covers the whole canvas.
void PurchasePopUp(SceneObject* group, GameBoosterUserInterFaceController& panel, bool ownGemTotal) {
    SceneObject* layer = Node("PurchaseLayer", group, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f});
    // The group hangs under a root that may itself be offset, as the selection panel is, so a
    // local position of zero would shift the dimming away from the screen centre. Setting the
    // world position undoes that offset.
    layer->SetWorldPosition(Vec2{0.0f, 0.0f});
    layer->AddComponent<engine::Image>()->color = Color{0.0f, 0.0f, 0.0f, 0.45f};
    layer->AddComponent<engine::InputBlocker>();

    // The total sits inside the layer and so disappears with it, but it also has its own active
    // flag, which starts off. When ownGemTotal is false both panel fields are left untouched for
    // the caller to fill.
    if (ownGemTotal) {
        SceneObject* gems =
            &Picture("GemTotal", layer, Vec2{0.0f, 440.0f}, Vec2{260.0f, 116.0f}, "hud/panel_small")->Object();
        Picture("Icon", gems, Vec2{-70.0f, 0.0f}, Vec2{96.0f, 96.0f}, "hud/icon_gem");
        panel.totalDiamondValues = WhiteNumber("Text", gems, Vec2{60.0f, 0.0f}, Vec2{130.0f, 80.0f}, 52.0f);
        gems->SetActive(false);
        panel.diamondShwingArea = gems;
    }

    SceneObject* popUp = &Picture("PurchasePopUp", layer, Vec2{0.0f, -20.0f}, Vec2{820.0f, 620.0f}, "popup/panel")->Object();
    panel.purchaseBoostePopUp = popUp;
    panel.purchaseBoosterTitle =
        DarkLabel(PlainLabel("Title", popUp, Vec2{0.0f, 235.0f}, Vec2{680.0f, 80.0f}, "", 56.0f, true));
    SceneObject* pictureBack = &Picture("PictureBack", popUp, Vec2{-220.0f, 40.0f}, Vec2{220.0f, 220.0f}, "boosters/slot")->Object();
    // The first booster's picture is just a starting value; the panel receives the full picture
    // list in purchaseBoosterPng.
    panel.purchaseBoosterImage = Picture("Picture", pictureBack, Vec2{0.0f, 4.0f}, Vec2{170.0f, 170.0f}, kPictures[0]);
    SceneObject* price = Node("Price", popUp, Vec2{130.0f, -40.0f}, Vec2{300.0f, 90.0f});
    Picture("Icon", price, Vec2{-90.0f, 0.0f}, Vec2{80.0f, 80.0f}, "hud/icon_gem");
    panel.purchaseBoosterGameCost = DarkLabel(PlainLabel("Text", price, Vec2{40.0f, 0.0f}, Vec2{160.0f, 80.0f}, "", 56.0f, true));
    engine::Text* three = DarkLabel(PhraseLabel("Three", popUp, Vec2{130.0f, 50.0f}, Vec2{380.0f, 60.0f}, "3 boosters", 36.0f, false));
    (void)three;

    engine::Button* buy = SpriteButton("BuyButton", popUp, Vec2{0.0f, -205.0f}, Vec2{380.0f, 120.0f}, "popup/button_green", "Buy");
    // The listener holds a Ref and tests it before the call, so a click does nothing once the Ref
    // is empty. A captured raw pointer could not be tested this way.
    buy->AddListener([ref = engine::Ref<GameBoosterUserInterFaceController>(&panel)] {
        if (ref) ref->BoosterPurchaseKa();
    });
    engine::Button* close = SpriteButton("CloseButton", popUp, Vec2{370.0f, 270.0f}, Vec2{96.0f, 96.0f}, "popup/button_close");
    // Escape closes it; Return buys, its default.
    close->Object().AddComponent<engine::ButtonShortcut>()->action = engine::InputAction::Back;
    buy->Object().AddComponent<engine::ButtonShortcut>()->action = engine::InputAction::Submit;
    close->AddListener([ref = engine::Ref<GameBoosterUserInterFaceController>(&panel)] {
        if (ref) ref->DismissPurchaseBoostDialogue();
    });

    // The cast gives null for a panel of another type, and its popup then has neither a
    // description nor a stock number. Code working on the base panel cannot count on these two
    // labels.
    if (auto* variant = dynamic_cast<GameBoostUserInterfaceController*>(&panel)) {
        // The variant describes the booster and shows the stock it now has.
        variant->purchaseBoostInfoTxt =
            DarkLabel(PlainLabel("Description", popUp, Vec2{0.0f, 150.0f}, Vec2{720.0f, 60.0f}, "", 32.0f, false));
        variant->amountOfBoosterToUse = WhiteNumber("Stock", pictureBack, Vec2{70.0f, -70.0f}, Vec2{80.0f, 60.0f}, 44.0f);
    }
    // Popup and layer have separate active flags and both start off, so showing the popup means
    // turning on both.
    popUp->SetActive(false);
    layer->SetActive(false);
}

}  // namespace

// The group stays at root's origin and the row alone takes rowPosition, so the toast point has to
// add the same offset itself.
void BuildBoosterButtons(SceneObject& root, GameBoosterUserInterFaceController& panel, Vec2 rowPosition,
                         bool ownGemTotal) {
    SceneObject* group = Node("Boosters", &root, Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f});
    SceneObject* row = Node("Row", group, rowPosition, Vec2{950.0f, 160.0f});
    // Copied in booster index order, so the index passed to a click also finds the matching
    // picture in this list.
    panel.purchaseBoosterPng.assign(std::begin(kPictures), std::end(kPictures));
    engine::Ref<GameBoosterUserInterFaceController> ref(&panel);
    for (int index = 0; index < GBC::kBoosterCount; ++index) {
        // Steps of 190 centre the five buttons on the row: x is -380, -190, 0, 190 and 380. At 150
        // wide, they leave gaps of 40.
        BoosterWidgets widgets = BoosterButton(row, index, -380.0f + 190.0f * static_cast<float>(index));
        Wire(panel, index, widgets);
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives.
        widgets.button->AddListener([ref, index] {
            if (ref) ref->InitiatetheBooster(index);
        });
    }
    // For the selection panel, whose row is at (0, -30), this gives (0, -170).
    panel.res = Node("ToastPoint", group, Vec2{rowPosition.x, rowPosition.y - 140.0f}, Vec2{0.0f, 0.0f});
    PurchasePopUp(group, panel, ownGemTotal);
}

// The component sits on the strip in the head-up display while its buttons go under the pause
// popup, so one controller spans two branches of the scene tree. Hiding the pause popup therefore
// leaves the component's own object active.
TableGameBoosterUserInterFaceController* BuildInLevelBoosterBar(SceneObject& hud, SceneObject& pausePopUp,
                                                                Vec2 rowPosition) {
    AddGameBoosterController();
    SceneObject* strip = Node("ActiveBoosters", &hud, Vec2{250.0f, 0.0f}, Vec2{360.0f, 80.0f});
    auto* bar = strip->AddComponent<TableGameBoosterUserInterFaceController>();
    for (int slot = 0; slot < GBC::kBoosterCount; ++slot) {
        // Slots 64 wide in steps of 68 run from x -136 to 136, which fits the strip's width of
        // 360.
        engine::Image* icon = Picture("Slot" + std::to_string(slot + 1), strip,
                                      Vec2{-136.0f + 68.0f * static_cast<float>(slot), 0.0f}, Vec2{64.0f, 64.0f}, "");
        icon->Object().SetActive(false);
        // The two lists are filled together: the same position in both means the same slot, once
        // as an object to show or hide and once as the image to set.
        bar->boostActivateObjects.emplace_back(&icon->Object());
        bar->boostActivateIcons.emplace_back(icon);
    }
    // The level shares one gem total between this purchase popup and its gem offer.
    BuildBoosterButtons(pausePopUp, *bar, rowPosition, false);
    return bar;
}

// Leaves ownGemTotal at its default of true, so this popup builds its own gem total, unlike the
// in-level bar.
GameBoostUserInterfaceController* BuildBoosterSelectionPanel(SceneObject& parent, Vec2 position) {
    AddGameBoosterController();
    SceneObject* root = &Picture("BoosterPanel", &parent, position, Vec2{1040.0f, 300.0f}, "boosters/panel")->Object();
    auto* panel = root->AddComponent<GameBoostUserInterfaceController>();
    DarkLabel(PhraseLabel("Title", root, Vec2{0.0f, 105.0f}, Vec2{900.0f, 60.0f}, "Boosters", 40.0f, true));
    BuildBoosterButtons(*root, *panel, Vec2{0.0f, -30.0f});
    return panel;
}

// Both screen builders call this, so it must be harmless to repeat: an existing instance is
// returned as it is, and a new object is created only when there is none.
GameBoosterController* AddGameBoosterController() {
    if (GBC::instance) return GBC::instance;
    return engine::Engine::Current().CreateObject("GameBoosterController")->AddComponent<GameBoosterController>();
}
