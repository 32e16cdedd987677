// The bakery on the first map: the building with its three looks (baking,
// ready, locked), its timer and count, and its claim dialogue on a backdrop
// of its own.
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "motion/SpriteAnimator.h"
#include "progression/CupCakesMaker.h"
#include "progression/MapUserInterfaceHandler.h"
#include "scenes/MapSceneParts.h"
#include "scenes/MenuWidgets.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace mapparts {
namespace {

const Color kDarkText = Color::FromHex("#3A2A20");
// The first frame is also the picture the glow is created with, so the oven has a flame before the
// animator changes anything.
const char* const kBakingFrames[] = {"map/bakery_glow_0", "map/bakery_glow_1", "map/bakery_glow_2"};

// Returns its argument so that it can wrap a label call in the middle of an expression.
engine::Text* WhiteLabel(engine::Text* text) {
    text->color = Color::White();
    text->outline = true;
    return text;
}

// The number starts empty. Except for the arrow, which gets its text below, the labels made with
// this are filled through the maker's fields.
engine::Text* DarkNumber(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size, float fontSize) {
    engine::Text* text = PlainLabel(name, parent, position, size, "", fontSize, true);
    text->color = kDarkText;
    return text;
}

// The claim dialogue: owned cupcakes, the batch and its next size, the
// store's level bar, the upgrade and claim buttons.
void BuildClaimDialogue(SceneObject& canvas, CupCakesMaker& maker) {
    SceneObject* backdrop = PopupBackdrop("BakeryBackdrop", canvas);
    SceneObject* panel =
        &Picture("BakeryDialogue", backdrop, Vec2{}, Vec2{1000.0f, 640.0f}, "map/dialogue_panel")->Object();
    // The maker is given the panel and not the backdrop around it, and it is the panel that starts
    // hidden at the end of this function.
    maker.claimDialogue = engine::Ref<SceneObject>(panel);
    WhiteLabel(PhraseLabel("Title", panel, Vec2{0.0f, 255.0f}, Vec2{780.0f, 90.0f}, "Bakery", 56.0f, true));

    engine::Button* close = SpriteButton("CloseButton", panel, Vec2{440.0f, 260.0f}, Vec2{96.0f, 96.0f}, "popup/button_close");
    close->AddPersistentListener(&maker, &CupCakesMaker::CloseClaimCupCakeDialogue);
    KeyShortcut(*close, engine::InputAction::Back);
    maker.closeBtn = engine::Ref<SceneObject>(&close->Object());

    // Owned: "12/25".
    SceneObject* owned = Node("Owned", panel, Vec2{0.0f, 140.0f}, Vec2{420.0f, 110.0f});
    Picture("Icon", owned, Vec2{-140.0f, 0.0f}, Vec2{100.0f, 100.0f}, "map/bakery_cupcake");
    maker.achCupCakesTxtInClaimPanel =
        engine::Ref<engine::Text>(DarkNumber("Count", owned, Vec2{0.0f, 0.0f}, Vec2{140.0f, 90.0f}, 60.0f));
    // Claimed cupcakes fly to the whole "Owned" group, so moving the group moves the end of the
    // flight too.
    maker.endPosToAnimate = engine::Ref<SceneObject>(owned);

    // The batch now and after the upgrade: "5 -> 10".
    SceneObject* batch = Node("Batch", panel, Vec2{0.0f, 55.0f}, Vec2{840.0f, 90.0f});
    PhraseLabel("Label", batch, Vec2{-215.0f, 0.0f}, Vec2{400.0f, 70.0f}, "Cupcakes per batch", 34.0f, false)->color =
        kDarkText;
    // Go by position here, not by name: the "To" number stands left of the arrow at x 80 and the
    // "From" number right of it at x 280. Read from left to right, "To" is the place of the batch
    // now and "From" that of the batch after the upgrade.
    maker.cupCakesToTxt = engine::Ref<engine::Text>(DarkNumber("To", batch, Vec2{80.0f, 0.0f}, Vec2{110.0f, 80.0f}, 56.0f));
    engine::Text* arrow = DarkNumber("Arrow", batch, Vec2{180.0f, 0.0f}, Vec2{80.0f, 80.0f}, 56.0f);
    arrow->text = ">";
    maker.batchArrow = engine::Ref<SceneObject>(&arrow->Object());
    maker.cupCakesFromTxt =
        engine::Ref<engine::Text>(DarkNumber("From", batch, Vec2{280.0f, 0.0f}, Vec2{110.0f, 80.0f}, 56.0f));

    // The store's level: a bar of five steps and its marker.
    SceneObject* level = Node("Level", panel, Vec2{0.0f, -5.0f}, Vec2{350.0f, 40.0f});
    Picture("BarBack", level, Vec2{}, Vec2{350.0f, 36.0f}, "ui/bar_back");
    engine::Image* fill = Picture("Bar", level, Vec2{}, Vec2{350.0f, 36.0f}, "ui/bar_fill");
    fill->fillMethod = engine::FillMethod::Horizontal;
    // The fill amount is not set here; it is left to the maker through this handle.
    maker.upgradeFillBar = engine::Ref<engine::Image>(fill);
    // At x -175 the marker is centred on the left end of the 350 wide bar. Its top is at -44 + 25
    // = -19, just below the bar's lower side at -18, so it can move along the bar without covering
    // it.
    SceneObject* marker = &Picture("Marker", level, Vec2{-175.0f, -44.0f}, Vec2{120.0f, 50.0f}, "map/counter_panel")->Object();
    maker.upgradeLevelPanel = engine::Ref<SceneObject>(marker);
    maker.upgradeLevelPanelTxt =
        engine::Ref<engine::Text>(WhiteLabel(PlainLabel("Text", marker, Vec2{}, Vec2{110.0f, 44.0f}, "", 30.0f, true)));

    engine::Text* info = PhraseLabel("Info", panel, Vec2{0.0f, -125.0f}, Vec2{840.0f, 90.0f},
                                     "Upgrade the bakery to bake more cupcakes in each batch.", 34.0f, false);
    info->color = kDarkText;
    // Unlike the maker's other fields named as texts, this one refers to the object, not to its
    // Text component.
    maker.infoTxt = engine::Ref<SceneObject>(&info->Object());

    // Upgrade: caption, gem and price.
    engine::Button* upgrade = SpriteButton("UpgradeButton", panel, Vec2{-210.0f, -235.0f}, Vec2{380.0f, 120.0f}, "popup/button_green");
    WhiteLabel(PhraseLabel("Label", &upgrade->Object(), Vec2{-55.0f, 4.0f}, Vec2{230.0f, 80.0f}, "Upgrade", 40.0f, true));
    Picture("Gem", &upgrade->Object(), Vec2{95.0f, 4.0f}, Vec2{56.0f, 56.0f}, "hud/icon_gem");
    // The price is fixed text and no field of the maker refers to it, so a change to what the
    // upgrade costs has to be repeated here by hand.
    WhiteLabel(PlainLabel("Price", &upgrade->Object(), Vec2{148.0f, 4.0f}, Vec2{60.0f, 60.0f}, "70", 36.0f, true));
    upgrade->AddPersistentListener(&maker, &CupCakesMaker::UpgradeCupCakeStoreAmount);
    maker.upgradeBtn = engine::Ref<SceneObject>(&upgrade->Object());

    // Claim: "Collect 5"; the cupcakes fly from here.
    engine::Button* claim = SpriteButton("ClaimButton", panel, Vec2{210.0f, -235.0f}, Vec2{380.0f, 120.0f}, "popup/button_orange");
    maker.collectTxt = engine::Ref<engine::Text>(
        WhiteLabel(PlainLabel("Label", &claim->Object(), Vec2{-30.0f, 4.0f}, Vec2{280.0f, 80.0f}, "", 40.0f, true)));
    Picture("Icon", &claim->Object(), Vec2{135.0f, 4.0f}, Vec2{70.0f, 70.0f}, "map/bakery_cupcake");
    maker.achCupCakesClaimBtnTxt = engine::Ref<engine::Text>(
        WhiteLabel(PlainLabel("Count", &claim->Object(), Vec2{135.0f, -30.0f}, Vec2{60.0f, 40.0f}, "", 30.0f, true)));
    claim->AddPersistentListener(&maker, &CupCakesMaker::ClaimCupCakes);
    // Submit claims while Back closes, so the two keys do different things in this dialogue.
    KeyShortcut(*claim, engine::InputAction::Submit);
    maker.claimBtn = engine::Ref<SceneObject>(&claim->Object());
    // The claim button serves twice, as the button itself and as the start of the flight, so
    // moving it also moves where the cupcakes set off.
    maker.startPosToAnimate = engine::Ref<SceneObject>(&claim->Object());
    maker.parentOfAnimationObject = engine::Ref<SceneObject>(panel);
    // Made as the last child of the panel so that it draws over the buttons and the count it flies
    // across. It stays hidden until a flight needs it.
    SceneObject* flying = &Picture("FlyingCupCake", panel, Vec2{}, Vec2{80.0f, 80.0f}, "map/bakery_cupcake")->Object();
    flying->SetActive(false);
    maker.flightPicture = engine::Ref<SceneObject>(flying);

    panel->SetActive(false);
}

}  // namespace

CupCakesMaker* BuildBakery(SceneObject& canvas, MapUserInterfaceHandler& map, Vec2 place) {
    // Under the streets the bakery moves with the town. Without that node it falls back to the
    // canvas, and `place` is then measured from the canvas instead.
    SceneObject* town = canvas.Find("Town/Streets");
    SceneObject* parent = town ? town : &canvas;
    // The maker sits on an object of its own, outside the bakery's pictures, so switching those on
    // and off does not touch it.
    auto* maker = engine::Engine::Current().CreateObject("CupCakesMaker")->AddComponent<CupCakesMaker>();
    maker->map = engine::Ref<MapUserInterfaceHandler>(&map);

    engine::Button* button = SpriteButton("Bakery", parent, place, Vec2{260.0f, 260.0f}, "");
    SceneObject* bakery = &button->Object();
    // Alpha 0 hides the button's own picture but keeps its 260 by 260 area for presses. What the
    // player sees are the child pictures, which can be swapped while the button stays the same.
    if (auto* image = bakery->GetComponent<engine::Image>()) image->color = Color{1, 1, 1, 0};
    SceneObject* baking = &Picture("Baking", bakery, Vec2{}, Vec2{260.0f, 260.0f}, "map/bakery_baking")->Object();
    maker->ovenBaking = engine::Ref<SceneObject>(baking);
    // While it bakes, the oven's flame flickers and smoke puffs from the chimney.
    engine::Image* glow = Picture("Glow", baking, Vec2{}, Vec2{260.0f, 260.0f}, kBakingFrames[0]);
    // The animated glow is a child of the baking picture, so it disappears with it when another
    // look is shown.
    auto* flicker = glow->Object().AddComponent<SpriteAnimator>();
    flicker->animImage = engine::Ref<engine::Image>(glow);
    flicker->spriteList.assign(std::begin(kBakingFrames), std::end(kBakingFrames));
    // The three looks share one place and size, and none is hidden here; choosing which to show is
    // left to the maker through these handles.
    maker->ovenReady = engine::Ref<SceneObject>(&Picture("Ready", bakery, Vec2{}, Vec2{260.0f, 260.0f}, "map/bakery_ready")->Object());
    maker->ovenLocked = engine::Ref<SceneObject>(&Picture("Locked", bakery, Vec2{}, Vec2{260.0f, 260.0f}, "map/bakery_locked")->Object());
    maker->alertSign = engine::Ref<SceneObject>(&Picture("Alert", bakery, Vec2{105.0f, 105.0f}, Vec2{80.0f, 80.0f}, "map/bakery_alert")->Object());

    // Under the building: the timer on a pill, and the cupcakes owned.
    SceneObject* pill = &Picture("TimerPanel", bakery, Vec2{0.0f, -160.0f}, Vec2{260.0f, 72.0f}, "map/counter_panel")->Object();
    maker->timerText =
        engine::Ref<engine::Text>(WhiteLabel(PlainLabel("Timer", pill, Vec2{}, Vec2{240.0f, 60.0f}, "", 40.0f, true)));
    // Beside the door: the cupcakes owned, "5/25".
    SceneObject* count =
        &Picture("Count", bakery, Vec2{-170.0f, -70.0f}, Vec2{190.0f, 60.0f}, "map/counter_panel")->Object();
    Picture("Icon", count, Vec2{-68.0f, 2.0f}, Vec2{56.0f, 56.0f}, "map/bakery_cupcake");
    engine::Text* owned = WhiteLabel(PlainLabel("Owned", count, Vec2{-2.0f, 0.0f}, Vec2{70.0f, 50.0f}, "", 36.0f, true));
    // The two labels are aligned towards each other so that they read as one number. The owned box
    // ends at x 33 and the limit box begins at x 30, so "5" and "/25" meet there however many
    // digits the owned count has.
    owned->align = engine::TextAlign::Right;
    engine::Text* limit = WhiteLabel(PlainLabel("Limit", count, Vec2{60.0f, 0.0f}, Vec2{60.0f, 50.0f}, "", 36.0f, true));
    limit->align = engine::TextAlign::Left;
    maker->countPanel = engine::Ref<SceneObject>(count);
    maker->achievedCupCakes = engine::Ref<engine::Text>(owned);
    maker->totalLimitCupCake = engine::Ref<engine::Text>(limit);

    button->AddPersistentListener(maker, &CupCakesMaker::OpenClaimCupCakeDialogue);
    // The dialogue goes on the canvas and not under the town, so it keeps its place on the screen
    // wherever the streets are. It comes after the maker because its buttons are bound to it and
    // its parts are stored in its fields.
    BuildClaimDialogue(canvas, *maker);
    return maker;
}

}  // namespace mapparts
