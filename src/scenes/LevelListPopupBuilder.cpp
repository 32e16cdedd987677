/*
 * Builds the level list popup as a tree of objects under the canvas and hands the controller a
 * reference to the parts it later shows, hides or rewrites. BuildLevelListPopup makes the root and
 * a separate controller object, then the list panel with its tabs, the level grid, two item lists
 * per table, the two detail panels and the smaller popups. The helpers share the controller
 * pointer `c` and fill its fields and lists as they go, so list order is part of the contract.
 * Taps and keys go back to controller methods through listeners bound here. The popup is left
 * switched off, and the caller gets a reference to the controller.
 */
#include "scenes/LevelListPopupBuilder.h"

#include <algorithm>
#include <map>
#include <string>

#include "economy/KitchenUpgradeCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "level/LevelLibrary.h"
#include "motion/PanelAnimation.h"
#include "motion/ResetScrolView.h"
#include "progression/KitchenItemCard.h"
#include "progression/LevelScript.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "progression/TableUnlock.h"
#include "scenes/MenuWidgets.h"
#include "scenes/OutcomePopups.h"
#include "ui/InterimLevelPicker.h"

using engine::SceneObject;
using engine::Vec2;
using C = RestLevelsAndKitchenUtensilUpgradeController;
using namespace menuwidgets;

namespace {

const engine::Color kDark = engine::Color::FromHex("#3A2A20");
// Steps are distances between centres, so they must stay larger than what is placed on them. Item
// cards are 300 by 185, so the card steps of 320 and 200 leave gaps of 20 and 15. Three card
// columns then reach from -470 to 470, inside the view's width of 1000.
constexpr float kRowStep = 200.0f;
constexpr float kColumnStep = 250.0f;
constexpr float kCardColumnStep = 320.0f;
constexpr float kCardRowStep = 200.0f;
// The level list and the item lists share this size and place, so changing tab swaps one view for
// another on the same spot. The view reaches from y -425 to 195 in a panel whose half height is
// 440, and the tabs end at 230, just above it.
const Vec2 kListViewSize{1000.0f, 620.0f};
const Vec2 kListViewAt{0.0f, -115.0f};

// Gives back the pointer it was handed, so it can wrap a label where the label is created and the
// result can go straight into R. White works the same way. Neither checks for null.
engine::Text* Dark(engine::Text* text) {
    text->color = kDark;
    return text;
}
engine::Text* White(engine::Text* text) {
    text->color = engine::Color::White();
    text->outline = true;
    return text;
}
template <class T>
engine::Ref<T> R(T* object) {
    return engine::Ref<T>(object);
}
// For fields that hold a whole object rather than its image: the reference points at the object
// the image sits on, so switching it off takes the picture's children along.
engine::Ref<SceneObject> Obj(engine::Image* image) { return engine::Ref<SceneObject>(&image->Object()); }

// Takes only controller methods without arguments. A click that has to carry a value, such as the
// item of a card, needs a listener of its own, as in BuildCard. The button comes back so that
// calls can be nested.
engine::Button* Bind(engine::Button* button, C* c, void (C::*action)()) {
    button->AddPersistentListener(c, action);
    return button;
}

// A button whose caption the screen rewrites (not a phrase of its own).
engine::Button* CaptionButton(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size,
                              const std::string& sprite, engine::Text** caption) {
    // The label starts empty and leaves through `caption`, because the return value is already
    // taken by the button. `caption` must point at a real pointer, as it is written without a
    // check.
    engine::Button* button = SpriteButton(name, parent, position, size, sprite);
    *caption = White(PlainLabel("Label", &button->Object(), Vec2{0.0f, kCaptionRise}, CaptionSize(size), "", 44.0f, true));
    return button;
}

// A popup of the list: a dark backdrop over the canvas and its panel.
SceneObject* SubPopUp(const std::string& name, SceneObject& canvas, Vec2 size, const std::string& title) {
    // The caller gets the panel, not the backdrop, and adds its content to that. The title's
    // centre lies 80 below the panel's top edge, so a panel 560 high has it at y 200, and its
    // width leaves 60 free on each side.
    SceneObject* backdrop = PopupBackdrop(name, canvas);
    SceneObject* panel = &Picture("Panel", backdrop, Vec2{0.0f, 0.0f}, size, "popup/panel")->Object();
    const Vec2 titleAt{0.0f, size.y / 2.0f - 80.0f};
    const Vec2 titleSize{size.x - 120.0f, 76.0f};
    // A title the screen writes itself (a table's name) is no phrase of its own.
    Dark(title.empty() ? PlainLabel("Title", panel, titleAt, titleSize, "", 52.0f, true)
                       : PhraseLabel("Title", panel, titleAt, titleSize, title, 52.0f, true));
    // The panel starts hidden, and it is this panel that the controller receives as the popup, so
    // showing the popup means switching on the object returned here.
    panel->SetActive(false);
    return panel;
}

// The pictures of an item at its three levels: the breakfast house's own
// station art, a plate or a machine for the tables still to come.
std::vector<std::string> ItemSprites(const std::string& itemName, bool station) {
    // Built once, on the first call. The keys have to equal the catalog's item names letter for
    // letter, because a name that isn't found quietly gets the general pictures instead.
    static const std::map<std::string, std::string> breakfast = {
        {"Restaurant1CrapeModification", "breakfast/crepe_source"},
        {"Restaurant1CoffeeModification", "breakfast/cup_full"},
        {"Restaurant1ChocolateModification", "breakfast/chocolate_source"},
        {"Restaurant1WhiteCreamModification", "breakfast/whitecream_source"},
        {"Restaurant1StrawberryModification", "breakfast/strawberry_source"},
        {"Restaurant1EggModification", "breakfast/blueberries_source"},
        {"Restaurant1CrapeMachineModification", "breakfast/toaster"},
        {"Restauarant1CoffeeMachineModification", "breakfast/coffee_machine"},
        {"Restaurant1CrapePlateModification", "breakfast/plate"},
    };
    // Example: "Restaurant1EggModification" gives breakfast/blueberries_source_0, _1 and _2. A
    // name outside the map gives levellist/item_station_0 to _2 when `station` is true, and
    // levellist/item_food_0 to _2 otherwise. The result has three entries in both cases, so
    // BuildCard can read the first without a check.
    const auto found = breakfast.find(itemName);
    const std::string base = found != breakfast.end() ? found->second : (station ? "levellist/item_station" : "levellist/item_food");
    return {base + "_0", base + "_1", base + "_2"};
}

// One item card: the item is a component of the card.
void BuildCard(SceneObject* content, C* c, const std::string& itemName, bool station, Vec2 position) {
    // The card's object carries the item's name, so names within one list should differ if the
    // cards are to be told apart by path.
    engine::Button* button = SpriteButton(itemName, content, position, Vec2{300.0f, 185.0f}, "levellist/item_card");
    SceneObject* card = &button->Object();
    ItemModification* item = KitchenUpgradeCatalog::AddTo(*card, itemName);
    // With no item from the catalog the card stays a bare button: it gets no KitchenItemCard and
    // no click. BuildLevelListPopup collects items through that component, so such a card adds
    // nothing to the shop's lists.
    if (!item) return;
    auto* view = card->AddComponent<KitchenItemCard>();
    view->item = R(item);
    // Must come before the picture is made, which starts with the first of these sprites.
    view->levelSprites = ItemSprites(itemName, station);
    view->picture = R(Picture("Picture", card, Vec2{0.0f, 28.0f}, Vec2{110.0f, 110.0f}, view->levelSprites[0]));
    Dark(PhraseLabel("Name", card, Vec2{0.0f, -45.0f}, Vec2{280.0f, 40.0f}, item->kitchenItemName, 30.0f, true));
    view->dotLitSprite = "levellist/dot_lit";
    view->dotDarkSprite = "levellist/dot_dark";
    // One dot for each of the three levels, at x -36, 0 and 36. They start dark, so the dark
    // sprite's name has to be set before this loop.
    for (int d = 0; d < 3; ++d)
        view->dots.push_back(R(Picture("Dot" + std::to_string(d + 1), card, Vec2{-36.0f + 36.0f * static_cast<float>(d), -76.0f},
                                       Vec2{28.0f, 28.0f}, view->dotDarkSprite)));
    view->lock = Obj(Picture("Lock", card, Vec2{105.0f, 52.0f}, Vec2{64.0f, 64.0f}, "levellist/lock"));
    view->recommended = Obj(Picture("Recommended", card, Vec2{-105.0f, 52.0f}, Vec2{64.0f, 64.0f}, "levellist/recommended"));
    view->recommended.Get()->SetActive(false);
    const engine::Ref<C> owner(c);
    const engine::Ref<ItemModification> itemRef(item);
    // The listener holds references instead of the raw pointers and tests both at each click,
    // since the button may be clicked long after this function has returned.
    button->AddListener([owner, itemRef] {
        if (owner && itemRef) owner.Get()->ClickToUpgradeKitchentensil(*itemRef.Get());
    });
}

// A scrolling grid of the table's item cards, three a row.
SceneObject* BuildItemList(const std::string& name, SceneObject* panel, C* c, const std::vector<std::string>& items,
                           bool station) {
    engine::Engine& world = engine::Engine::Current();
    SceneObject* view = world.CreateObject(name, panel);
    view->localPosition = kListViewAt;
    view->size = kListViewSize;
    auto* scroll = view->AddComponent<engine::ScrollView>();
    // Each time an upgrade tab shows, its list starts from the top (the
    // level list scrolls to its highlighted level instead).
    view->AddComponent<ResetScrolView>();
    SceneObject* content = world.CreateObject("Content", view);
    // Rounds up, so a last row that isn't full still counts: 7 items give (7 + 2) / 3 = 3 rows,
    // and no items give 0.
    const size_t rows = (items.size() + 2) / 3;
    // The content is at least as high as the view, which keeps a short list at the top instead of
    // in the middle. Three rows need 3 * 200 + 20 = 620, exactly the view's height. Four rows need
    // 820, and from there on the list has something to scroll.
    content->size = Vec2{kListViewSize.x, std::max(kListViewSize.y, static_cast<float>(rows) * kCardRowStep + 20.0f)};
    scroll->content = R(content);
    // Centre of the first row, measured from the content's middle. With a content height of 820 it
    // is 410 - 105 = 305, so a card 185 high ends 12.5 below the top edge.
    const float top = content->size.y / 2.0f - 105.0f;
    for (size_t i = 0; i < items.size(); ++i) {
        // The column comes from the remainder and the row from the whole division, which has to
        // happen before the cast to float. Item 4 lands in the middle column at x 0, one row down
        // at top - 200.
        const Vec2 at{(static_cast<float>(i % 3) - 1.0f) * kCardColumnStep, top - static_cast<float>(i / 3) * kCardRowStep};
        BuildCard(content, c, items[i], station, at);
    }
    // Each table gets its own two lists, all on the same spot, so they start hidden and the
    // controller has to show just the one it needs.
    view->SetActive(false);
    return view;
}

// Lays out one grid of `count` buttons, which the controller uses for whichever table is open. The
// grid follows the same arithmetic as BuildItemList but has its own steps, so its columns stand at
// x -250, 0 and 250.
void BuildLevelButtons(SceneObject* panel, C* c, size_t count) {
    engine::Engine& world = engine::Engine::Current();
    SceneObject* view = world.CreateObject("Levels", panel);
    view->localPosition = kListViewAt;
    view->size = kListViewSize;
    auto* scroll = view->AddComponent<engine::ScrollView>();
    SceneObject* content = world.CreateObject("Content", view);
    const size_t rows = (count + 2) / 3;
    content->size = Vec2{kListViewSize.x, std::max(kListViewSize.y, static_cast<float>(rows) * kRowStep + 20.0f)};
    scroll->content = R(content);
    // The controller gets the scroll view, the object to show or hide, and the content separately.
    // Positions of the buttons, the marker and the flying key are all relative to the content.
    c->levelScrollRect = R(scroll);
    c->restaurantLevelsPenel = R(view);
    c->restLevelTotalZai = R(content);
    const float top = content->size.y / 2.0f - 105.0f;
    // One strip behind each row of three buttons, stored by row: entry r belongs to the buttons
    // with index 3r to 3r + 2.
    for (size_t r = 0; r < rows; ++r) {
        c->levelRows.push_back(Obj(Picture("Row" + std::to_string(r + 1), content,
                                         Vec2{0.0f, top - static_cast<float>(r) * kRowStep}, Vec2{900.0f, 190.0f},
                                         "levellist/row")));
    }
    for (size_t i = 0; i < count; ++i) {
        const Vec2 at{(static_cast<float>(i % 3) - 1.0f) * kColumnStep, top - static_cast<float>(i / 3) * kRowStep};
        engine::Button* button = SpriteButton("Level" + std::to_string(i + 1), content, at, Vec2{190.0f, 170.0f},
                                              "levellist/level_first");
        SceneObject* o = &button->Object();
        auto* script = o->AddComponent<LevelScript>();
        // The index counts from 0 while the object's name and the number shown count from 1: index
        // 4 is "Level5" and shows 5.
        script->index = static_cast<int32_t>(i);
        script->levelIcon = R(o->GetComponent<engine::Image>());
        script->levelIconStateSprites = {"levellist/level_locked", "levellist/level_first", "levellist/level_later"};
        script->levelNoTxt = R(White(PlainLabel("Number", o, Vec2{0.0f, 14.0f}, Vec2{150.0f, 80.0f}, std::to_string(i + 1), 64.0f, true)));
        script->levelLock = Obj(Picture("Lock", o, Vec2{0.0f, 14.0f}, Vec2{80.0f, 80.0f}, "levellist/lock"));
        script->levelKey = Obj(Picture("Key", o, Vec2{72.0f, 58.0f}, Vec2{64.0f, 64.0f}, "levellist/key"));
        for (int s = 0; s < 3; ++s)
            script->levelStars.push_back(Obj(Picture("Star" + std::to_string(s + 1), o,
                                                   Vec2{-50.0f + 50.0f * static_cast<float>(s), -58.0f}, Vec2{48.0f, 48.0f},
                                                   "levellist/star")));
        // The script receives the clicks of its button, not the controller, so it needs this
        // reference to pass them on.
        script->restLevelsAndKitchenUtensilUpgradeController = R(c);
        button->AddPersistentListener(script, &LevelScript::OnLevelClicked);
        // Added in grid order, so the position in this list equals the script's index. Code that
        // looks a level up by position depends on that.
        c->SumraLevelsDiPMapK.push_back(R(script));
    }

    // The gift box sits in the slot after the visible levels.
    SceneObject* box = Node("GiftBox", content, Vec2{0.0f, 0.0f}, Vec2{210.0f, 190.0f});
    engine::Image* boxImage = Picture("Box", box, Vec2{0.0f, 22.0f}, Vec2{150.0f, 130.0f}, "levellist/gift_closed");
    // The picture is made to take taps, because the button added to its object is what reacts to
    // them. It calls the same method as ClaimButton below, so that method is reached both from the
    // box itself and from the claim button.
    boxImage->raycastTarget = true;
    auto* boxButton = boxImage->Object().AddComponent<engine::Button>();
    Bind(boxButton, c, &C::ClaimLevelSelectionGiftBoxReward);
    c->tokhfaSundaq = R(box);
    c->giftBoxImage = R(boxImage);
    // Two labels make up one "0/5". The first covers x -76 to 0 and is aligned right, the second
    // covers 0 to 76 and is aligned left, so they meet at 0 and stay together however many digits
    // the count has.
    c->keyBoxAchvedTx = R(Dark(PlainLabel("Keys", box, Vec2{-38.0f, -62.0f}, Vec2{76.0f, 44.0f}, "0", 36.0f, true)));
    c->keyBoxAchvedTx.Get()->align = engine::TextAlign::Right;
    c->KeyBoxGoftSTotalAchivKey = R(Dark(PlainLabel("Step", box, Vec2{38.0f, -62.0f}, Vec2{76.0f, 44.0f}, "/5", 36.0f, true)));
    c->KeyBoxGoftSTotalAchivKey.Get()->align = engine::TextAlign::Left;
    Picture("BarBack", box, Vec2{0.0f, -92.0f}, Vec2{170.0f, 18.0f}, "menu/progress_back");
    // Same place and size as BarBack, so the filled part covers the track exactly. If one is moved
    // or resized, the other has to follow.
    engine::Image* bar = Picture("Bar", box, Vec2{0.0f, -92.0f}, Vec2{170.0f, 18.0f}, "menu/progress_fill");
    bar->fillMethod = engine::FillMethod::Horizontal;
    c->giftBoxChabiCollectionloadingBar = R(bar);
    c->giftBoxFunClimBtn = R(Bind(SpriteButton("ClaimButton", box, Vec2{0.0f, 22.0f}, Vec2{190.0f, 80.0f},
                                               "popup/button_green", "Claim"),
                                  c, &C::ClaimLevelSelectionGiftBoxReward));
    box->SetActive(false);

    SceneObject* marker = &Picture("Selection", content, Vec2{0.0f, 0.0f}, Vec2{150.0f, 22.0f}, "levellist/selection")->Object();
    marker->SetActive(false);
    c->selectionMarker = R(marker);
    // The won level's key on its way into the box: the key with its glow,
    // and the sparks the box gives off when it counts the key.
    SceneObject* key = Node("KeyFlight", content, Vec2{0.0f, 0.0f}, Vec2{80.0f, 80.0f});
    c->keyFlight = R(key);
    c->keyFlightImage = Obj(Picture("Image", key, Vec2{0.0f, 0.0f}, Vec2{80.0f, 80.0f}, "levellist/key"));
    key->SetActive(false);
    SceneObject* glow = &Picture("KeyEffect", content, Vec2{0.0f, 0.0f}, Vec2{170.0f, 170.0f}, "event/reward_glow")->Object();
    glow->SetActive(false);
    c->keyFlightEffect = R(glow);
    SceneObject* sparks = Node("KeyParticles", box, Vec2{0.0f, 22.0f}, Vec2{10.0f, 10.0f});
    // All eight sparks start on the same point, the centre of the box picture. Spreading them is
    // left to whoever switches them on.
    for (int i = 0; i < 8; ++i)
        Picture("Spark" + std::to_string(i + 1), sparks, Vec2{0.0f, 0.0f}, Vec2{36.0f, 36.0f}, "levellist/star");
    sparks->SetActive(false);
    c->KeyBoxGofitKeyParticls = R(sparks);
}

// Fills the panel for the chosen level. It has two faces of the same size, Playable and Completed,
// and starts with Playable on. The texts are empty or hold a placeholder until the controller
// writes them.
void BuildLevelDetails(SceneObject* root, C* c) {
    // Same place and size as the panel of BuildUpgradeDetails. The two cover each other, so only
    // one may be on at a time, and this is the one that starts on.
    engine::Image* panelImage = Picture("Details", root, Vec2{560.0f, 95.0f}, Vec2{700.0f, 530.0f}, "levellist/detail_panel");
    panelImage->raycastTarget = true;
    SceneObject* panel = &panelImage->Object();
    c->resLevelInformationZai = R(panel);
    SceneObject* playable = Node("Playable", panel, Vec2{0.0f, 0.0f}, Vec2{700.0f, 530.0f});
    c->restlevelUnlockInfo = R(playable);
    c->levelShumarah = R(Dark(PlainLabel("Title", playable, Vec2{0.0f, 205.0f}, Vec2{620.0f, 70.0f}, "", 52.0f, true)));
    // Each of these three lists holds the choices for one picture below, and each picture starts
    // with the first entry of its list. Keep the two in step when an order changes.
    c->restlevelTargetPng = {"hud/icon_coins", "hud/icon_dishes", "hud/icon_likes"};
    c->restGameplayOtherTragetPng = {"hud/icon_no_burn", "hud/icon_no_angry", "hud/icon_no_trash"};
    c->restlevelCounterPng = {"hud/icon_timer", "hud/icon_customers"};
    c->levelHadaf = R(Picture("TargetIcon", playable, Vec2{-255.0f, 120.0f}, Vec2{84.0f, 84.0f}, "hud/icon_coins"));
    c->restlevelHadafValue = R(Dark(PlainLabel("TargetValue", playable, Vec2{-150.0f, 120.0f}, Vec2{120.0f, 60.0f}, "", 44.0f, true)));
    c->restlevelOtherHdaf = R(Picture("SideTarget", playable, Vec2{-10.0f, 120.0f}, Vec2{84.0f, 84.0f}, "hud/icon_no_burn"));
    c->resLevelsShamar = R(Picture("Limit", playable, Vec2{140.0f, 120.0f}, Vec2{84.0f, 84.0f}, "hud/icon_timer"));
    c->resLevelsShamarValue = R(Dark(PlainLabel("LimitValue", playable, Vec2{250.0f, 120.0f}, Vec2{110.0f, 60.0f}, "", 44.0f, true)));
    SceneObject* stars = Node("Stars", playable, Vec2{0.0f, 25.0f}, Vec2{400.0f, 100.0f});
    // The bar runs from x -150 to 150 and the stars stand at -120, 0 and 120. Measured from the
    // left end, their centres are therefore at 0.1, 0.5 and 0.9 of the bar, not at its thirds.
    engine::Image* fill = Picture("Fill", stars, Vec2{0.0f, -2.0f}, Vec2{300.0f, 16.0f}, "menu/progress_fill");
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    c->restlevelStarFillBarArea = R(fill);
    // Set before the loop, which creates the stars with the empty sprite.
    c->starLitSprite = "popup/star_lit";
    c->starEmptySprite = "popup/star_empty";
    for (int s = 0; s < 3; ++s)
        c->restlevelStarsInfo.push_back(R(Picture("Star" + std::to_string(s + 1), stars,
                                                  Vec2{-120.0f + 120.0f * static_cast<float>(s), 0.0f}, Vec2{92.0f, 92.0f},
                                                  c->starEmptySprite)));
    // Starts hidden over the middle star, at the centre of the star row.
    SceneObject* starKey = &Picture("Key", stars, Vec2{0.0f, 0.0f}, Vec2{60.0f, 60.0f}, "levellist/key")->Object();
    starKey->SetActive(false);
    c->restlevelChabiOnStars = R(starKey);

    SceneObject* recommended = Node("Recommended", playable, Vec2{0.0f, -70.0f}, Vec2{640.0f, 80.0f});
    Dark(PhraseLabel("Label", recommended, Vec2{-190.0f, 0.0f}, Vec2{260.0f, 60.0f}, "Recommended", 32.0f, false));
    c->recommendedItemIcon = R(Picture("Icon", recommended, Vec2{-20.0f, 0.0f}, Vec2{72.0f, 72.0f}, "levellist/item_food_0"));
    c->recommendedItemName = R(Dark(PlainLabel("Name", recommended, Vec2{170.0f, 0.0f}, Vec2{280.0f, 80.0f}, "", 32.0f, true)));
    c->recommendedItemName.Get()->align = engine::TextAlign::Left;
    c->recommendedItem = R(recommended);
    SceneObject* boosts = Node("Boosters", playable, Vec2{0.0f, -140.0f}, Vec2{440.0f, 70.0f});
    // Names and sprites are matched by position, and recomendedBoost takes over that order. It is
    // not the order of boosterSprites in BuildPopUps: index 0 is the instant cook booster here and
    // the auto serve booster there, so an index can't be carried from one to the other.
    const char* boosters[] = {"InstantCook", "NoBurn", "ComboExtender", "AutoServe", "DoubleCoins"};
    const char* sprites[] = {"boosters/instant_cook", "boosters/no_burn", "boosters/combo_extender", "boosters/auto_serve",
                             "boosters/double_coins"};
    // Five markers, 80 apart, from x -160 to 160. They keep fixed places, so with some of them
    // hidden the row shows gaps instead of closing up.
    for (int b = 0; b < 5; ++b) {
        SceneObject* marker = &Picture(boosters[b], boosts, Vec2{-160.0f + 80.0f * static_cast<float>(b), 0.0f},
                                       Vec2{68.0f, 68.0f}, sprites[b])->Object();
        marker->SetActive(false);
        c->recomendedBoost.push_back(R(marker));
    }
    c->playButton = R(Bind(SpriteButton("PlayButton", playable, Vec2{0.0f, -215.0f}, Vec2{340.0f, 100.0f},
                                        "popup/button_green", "Play"),
                           c, &C::StartGamePlayLevels));
    KeyShortcut(*c->playButton.Get(), engine::InputAction::Submit);

    // The other face of the panel, laid over Playable in full. Whoever switches one on has to
    // switch the other off.
    SceneObject* completed = Node("Completed", panel, Vec2{0.0f, 0.0f}, Vec2{700.0f, 530.0f});
    Picture("Stars", completed, Vec2{0.0f, 80.0f}, Vec2{300.0f, 110.0f}, "levellist/stars_three");
    Dark(PhraseLabel("Text", completed, Vec2{0.0f, -60.0f}, Vec2{620.0f, 80.0f}, "Level completed", 48.0f, true));
    completed->SetActive(false);
    c->restLevelCompInfo = R(completed);
}

// Fills the panel for the chosen item of an upgrade tab. Unlocked shows the value, the time, the
// level dots, the price and the buttons, while Locked shows only a lock and a text. The name and
// picture belong to the panel itself and serve both.
void BuildUpgradeDetails(SceneObject* root, C* c) {
    engine::Image* panelImage = Picture("UpgradeDetails", root, Vec2{560.0f, 95.0f}, Vec2{700.0f, 530.0f}, "levellist/detail_panel");
    panelImage->raycastTarget = true;
    SceneObject* panel = &panelImage->Object();
    panel->SetActive(false);
    c->daKhowrakCheesonaUpgradeWalaZai = R(panel);
    c->kitchenUtrenisilName = R(Dark(PlainLabel("Name", panel, Vec2{0.0f, 205.0f}, Vec2{620.0f, 70.0f}, "", 52.0f, true)));
    c->UtenilIconPng = R(Picture("Picture", panel, Vec2{-225.0f, 70.0f}, Vec2{170.0f, 170.0f}, "levellist/item_food_0"));

    SceneObject* unlocked = Node("Unlocked", panel, Vec2{0.0f, 0.0f}, Vec2{700.0f, 530.0f});
    c->kitchenUtensilUnlockInfo = R(unlocked);
    c->kitchenUtensilQntTxtitle = R(Dark(PlainLabel("Label", unlocked, Vec2{40.0f, 140.0f}, Vec2{260.0f, 50.0f}, "", 36.0f, false)));
    c->quntIconPngs = {"hud/icon_coins", "levellist/icon_quantity"};
    c->quantityPng = R(Picture("QuantityIcon", unlocked, Vec2{220.0f, 140.0f}, Vec2{60.0f, 60.0f}, "hud/icon_coins"));
    // Holds the old value, the arrow and the new value, so that one switch hides all three.
    SceneObject* change = Node("Change", unlocked, Vec2{0.0f, 0.0f}, Vec2{700.0f, 530.0f});
    c->qntUpgradeTxt = R(change);
    c->kitchenUtenilQntFrom = R(Dark(PlainLabel("From", change, Vec2{-10.0f, 80.0f}, Vec2{110.0f, 60.0f}, "", 48.0f, true)));
    Picture("Arrow", change, Vec2{90.0f, 80.0f}, Vec2{64.0f, 44.0f}, "levellist/arrow");
    c->kitchenUtensilQnTo = R(Dark(PlainLabel("To", change, Vec2{190.0f, 80.0f}, Vec2{110.0f, 60.0f}, "", 48.0f, true)));
    // Lies over the arrow of Change, on the same line, so it is meant to be shown in its place: a
    // single value instead of a step from one to the next. The time row below repeats this pair.
    c->kitchenUtensilQuantityCompleteTxt =
        R(Dark(PlainLabel("Final", unlocked, Vec2{90.0f, 80.0f}, Vec2{200.0f, 60.0f}, "", 48.0f, true)));

    SceneObject* time = Node("Time", unlocked, Vec2{0.0f, 20.0f}, Vec2{700.0f, 60.0f});
    c->kitchenUtensilUpgradeAdvantage = R(time);
    Picture("Icon", time, Vec2{-60.0f, 0.0f}, Vec2{50.0f, 50.0f}, "hud/icon_timer");
    SceneObject* timeChange = Node("Change", time, Vec2{0.0f, 0.0f}, Vec2{700.0f, 60.0f});
    c->kitchenUtensiladvantageUpgradeTexts = R(timeChange);
    c->kitchenUtensilAdavnFrom = R(Dark(PlainLabel("From", timeChange, Vec2{35.0f, 0.0f}, Vec2{130.0f, 50.0f}, "", 34.0f, true)));
    Picture("Arrow", timeChange, Vec2{120.0f, 0.0f}, Vec2{48.0f, 34.0f}, "levellist/arrow");
    c->kitchenUtensileAdvnToTxt = R(Dark(PlainLabel("To", timeChange, Vec2{205.0f, 0.0f}, Vec2{130.0f, 50.0f}, "", 34.0f, true)));
    c->kitchenUtensilAdvnComplete = R(Dark(PlainLabel("Final", time, Vec2{90.0f, 0.0f}, Vec2{200.0f, 50.0f}, "", 34.0f, true)));

    // As with the stars, the sprite names come first because the dots are created with the dark
    // one. The dots stand at x -275, -225 and -175.
    c->dotLitSprite = "levellist/dot_lit";
    c->dotDarkSprite = "levellist/dot_dark";
    for (int d = 0; d < 3; ++d)
        c->kitchenUtensilUpgradeDots.push_back(R(Picture("Dot" + std::to_string(d + 1), unlocked,
                                                         Vec2{-275.0f + 50.0f * static_cast<float>(d), -50.0f}, Vec2{40.0f, 40.0f},
                                                         c->dotDarkSprite)));
    SceneObject* cost = Node("Cost", unlocked, Vec2{110.0f, -50.0f}, Vec2{300.0f, 70.0f});
    c->kitchenUtensilPriceArea = R(cost);
    Picture("Icon", cost, Vec2{-80.0f, 0.0f}, Vec2{64.0f, 64.0f}, "hud/icon_coins");
    c->kitchenUtensilPrice = R(Dark(PlainLabel("Text", cost, Vec2{30.0f, 0.0f}, Vec2{150.0f, 60.0f}, "", 48.0f, true)));
    // CaptionButton fills this during the next statement, so it may be handed to the controller
    // only after that.
    engine::Text* upgradeCaption = nullptr;
    c->kitchenUtensilUpgradeBtn = R(Bind(CaptionButton("UpgradeButton", unlocked, Vec2{-165.0f, -195.0f}, Vec2{320.0f, 100.0f},
                                                       "popup/button_green", &upgradeCaption),
                                         c, &C::DoUpgradeKitchenUtensil));
    c->kitchenUtensiUpgradeBtnTxt = R(upgradeCaption);
    // Put together by hand because the caption shares the button with an icon. The icon ends at x
    // -78 and the label starts at -70, and both stay within the button's half width of 160.
    engine::Button* trial = SpriteButton("TrialButton", unlocked, Vec2{170.0f, -195.0f}, Vec2{320.0f, 100.0f}, "popup/button_blue");
    Picture("Icon", &trial->Object(), Vec2{-110.0f, kCaptionRise}, Vec2{64.0f, 64.0f}, "popup/ad_video");
    White(PhraseLabel("Label", &trial->Object(), Vec2{35.0f, kCaptionRise}, Vec2{210.0f, 76.0f}, "Free trial", 36.0f, true));
    Bind(trial, c, &C::UpgradeTrailVersionOfKitchenUtensil);
    trial->Object().SetActive(false);
    c->kitchenUtensilUpgradeRewardedButton = R(trial);

    // Replaces Unlocked for an item that can't be bought yet. It sits lower than the panel's
    // centre, which leaves the name above it readable.
    SceneObject* locked = Node("Locked", panel, Vec2{0.0f, -80.0f}, Vec2{640.0f, 200.0f});
    Picture("Lock", locked, Vec2{0.0f, 60.0f}, Vec2{90.0f, 90.0f}, "levellist/lock");
    c->kitchenUtensilitemLockInfo = R(Dark(PlainLabel("Text", locked, Vec2{0.0f, -40.0f}, Vec2{620.0f, 80.0f}, "", 44.0f, true)));
    locked->SetActive(false);
    c->kitchenUtensilLockInfo = R(locked);
}

// These popups hang from the canvas, not from the LevelList object, so hiding the list doesn't
// hide them. Each panel goes to the controller, whose methods close it.
void BuildPopUps(SceneObject& canvas, C* c) {
    // Not enough keys for the level.
    SceneObject* keys = SubPopUp("KeyPopUp", canvas, Vec2{820.0f, 560.0f}, "Not enough keys");
    Picture("Key", keys, Vec2{-120.0f, 50.0f}, Vec2{130.0f, 130.0f}, "levellist/key");
    // The held and needed counts meet at x 85, aligned right and left, and so read as one number,
    // as on the gift box.
    c->KeyAchInfoPopUpTxt = R(Dark(PlainLabel("Held", keys, Vec2{30.0f, 50.0f}, Vec2{110.0f, 80.0f}, "0", 64.0f, true)));
    c->KeyAchInfoPopUpTxt.Get()->align = engine::TextAlign::Right;
    c->totalKeyAchivedInfoPopUpTxt = R(Dark(PlainLabel("Needed", keys, Vec2{145.0f, 50.0f}, Vec2{120.0f, 80.0f}, "/0", 64.0f, true)));
    c->totalKeyAchivedInfoPopUpTxt.Get()->align = engine::TextAlign::Left;
    Dark(PhraseLabel("Text", keys, Vec2{0.0f, -75.0f}, Vec2{720.0f, 90.0f}, "Win levels to collect more keys.", 36.0f, false));
    engine::Button* ok = Bind(SpriteButton("OkButton", keys, Vec2{0.0f, -200.0f}, Vec2{320.0f, 110.0f}, "popup/button_green", "OK"),
                              c, &C::CloseKeyInfo);
    // The popup has a single button, so both the back and the submit key press it.
    PopUpKeys(ok, {engine::InputAction::Back, engine::InputAction::Submit});
    c->keyInfoDialogue = R(keys);

    // What the gift box holds, before its keys are in.
    SceneObject* gift = SubPopUp("GiftInfo", canvas, Vec2{820.0f, 560.0f}, "Gift box");
    Picture("Box", gift, Vec2{0.0f, 60.0f}, Vec2{170.0f, 150.0f}, "levellist/gift_closed");
    Dark(PhraseLabel("Text", gift, Vec2{0.0f, -80.0f}, Vec2{720.0f, 100.0f},
                     "Collect five keys to open it: 100 coins, 5 gems and a booster.", 34.0f, false));
    PopUpKeys(Bind(SpriteButton("OkButton", gift, Vec2{0.0f, -205.0f}, Vec2{320.0f, 110.0f}, "popup/button_green", "OK"), c,
                   &C::CloseGiftInfo),
              {engine::InputAction::Back, engine::InputAction::Submit});
    c->KeyBoxGiftPenel = R(gift);

    // The reward of a claimed gift box.
    SceneObject* reward = SubPopUp("GiftReward", canvas, Vec2{820.0f, 460.0f}, "Gift box");
    Picture("Coins", reward, Vec2{-240.0f, 10.0f}, Vec2{110.0f, 110.0f}, "hud/icon_coins");
    // The amounts in this popup are fixed text, and the controller gets no reference to these
    // labels. If the gift changes, these, the sentence in GiftInfo and the "/5" on the box have to
    // change as well.
    Dark(PlainLabel("CoinsText", reward, Vec2{-240.0f, -100.0f}, Vec2{180.0f, 60.0f}, "+100", 48.0f, true));
    Picture("Gems", reward, Vec2{0.0f, 10.0f}, Vec2{110.0f, 110.0f}, "hud/icon_gem");
    Dark(PlainLabel("GemsText", reward, Vec2{0.0f, -100.0f}, Vec2{180.0f, 60.0f}, "+5", 48.0f, true));
    c->giftRewardBooster = R(Picture("Booster", reward, Vec2{240.0f, 10.0f}, Vec2{110.0f, 110.0f}, "boosters/auto_serve"));
    Dark(PlainLabel("BoosterText", reward, Vec2{240.0f, -100.0f}, Vec2{180.0f, 60.0f}, "+1", 48.0f, true));
    // The pictures to choose from for the booster given. The popup starts with the first one.
    c->boosterSprites = {"boosters/auto_serve", "boosters/instant_cook", "boosters/double_coins", "boosters/combo_extender",
                         "boosters/no_burn"};
    c->giftReward = R(reward);

    // A table still locked, or just opened.
    SceneObject* table = SubPopUp("TablePopUp", canvas, Vec2{860.0f, 640.0f}, "");
    // Finds the label that SubPopUp made, by its name and without a check, so renaming "Title"
    // there would break this line.
    engine::Text* tableTitle = table->Find("Title")->GetComponent<engine::Text>();
    c->restLockTitle = R(tableTitle);
    c->restLockPicture = R(Picture("Picture", table, Vec2{0.0f, 90.0f}, Vec2{260.0f, 220.0f}, "levellist/table1_locked"));
    SceneObject* lockInfo = Node("Locked", table, Vec2{0.0f, -90.0f}, Vec2{760.0f, 140.0f});
    Dark(PhraseLabel("Text", lockInfo, Vec2{0.0f, 30.0f}, Vec2{740.0f, 60.0f}, "Collect keys to open this restaurant.", 34.0f, false));
    Picture("Key", lockInfo, Vec2{-110.0f, -40.0f}, Vec2{64.0f, 64.0f}, "levellist/key");
    c->collectedKeyTxt = R(Dark(PlainLabel("Held", lockInfo, Vec2{0.0f, -40.0f}, Vec2{110.0f, 60.0f}, "0", 48.0f, true)));
    c->collectedKeyTxt.Get()->align = engine::TextAlign::Right;
    c->cheTolKeyTxt = R(Dark(PlainLabel("Needed", lockInfo, Vec2{115.0f, -40.0f}, Vec2{120.0f, 60.0f}, "/0", 48.0f, true)));
    c->cheTolKeyTxt.Get()->align = engine::TextAlign::Left;
    c->restLockInfo = R(lockInfo);
    // New fills the same rectangle as Locked, and the Open and Close buttons below also share one
    // spot. All four leave this function switched on, so the controller has to pick one of each
    // pair before it shows the popup.
    SceneObject* newInfo = Node("New", table, Vec2{0.0f, -90.0f}, Vec2{760.0f, 140.0f});
    Dark(PhraseLabel("Text", newInfo, Vec2{0.0f, 0.0f}, Vec2{740.0f, 80.0f}, "A new restaurant is open!", 44.0f, true));
    c->restNewInfo = R(newInfo);
    engine::Button* open = Bind(SpriteButton("OpenButton", table, Vec2{0.0f, -240.0f}, Vec2{320.0f, 110.0f}, "popup/button_green", "Open"),
                                c, &C::SelectNewTableUnlock);
    PopUpKeys(open, {engine::InputAction::Submit});
    c->newRestOpeningBtn = R(open);
    engine::Button* close = Bind(SpriteButton("CloseButton", table, Vec2{0.0f, -240.0f}, Vec2{320.0f, 110.0f}, "popup/button_orange", "Close"),
                                 c, &C::CloseRestLock);
    // The submit key is bound to both Open and Close, which works out only while just one of them
    // is shown. The back key belongs to Close alone.
    PopUpKeys(close, {engine::InputAction::Back, engine::InputAction::Submit});
    c->restLockCloseBtn = R(close);
    c->restLockPopUp = R(table);

    // Coins short: the rest in gems.
    SceneObject* coins = SubPopUp("CoinsOffer", canvas, Vec2{860.0f, 600.0f}, "Not enough coins");
    Picture("Coins", coins, Vec2{-150.0f, 110.0f}, Vec2{84.0f, 84.0f}, "hud/icon_coins");
    c->availableCoinsForUpgradeingKitchenUtensil =
        R(Dark(PlainLabel("Coins", coins, Vec2{60.0f, 110.0f}, Vec2{300.0f, 70.0f}, "", 52.0f, true)));
    Dark(PhraseLabel("Text", coins, Vec2{0.0f, 10.0f}, Vec2{760.0f, 60.0f}, "Pay the rest with gems", 36.0f, false));
    Picture("Gems", coins, Vec2{-90.0f, -80.0f}, Vec2{84.0f, 84.0f}, "hud/icon_gem");
    c->dimondUsedToUpgradeKitchenUtensil = R(Dark(PlainLabel("GemsText", coins, Vec2{40.0f, -80.0f}, Vec2{150.0f, 70.0f}, "", 52.0f, true)));
    // Here the keys are split: submit pays and back closes, so backing out of the offer never
    // spends gems.
    PopUpKeys(Bind(SpriteButton("PayButton", coins, Vec2{-190.0f, -220.0f}, Vec2{340.0f, 110.0f}, "popup/button_green", "Pay"), c,
                   &C::EnhanceItemUsingCoinsAndGems),
              {engine::InputAction::Submit});
    PopUpKeys(Bind(SpriteButton("CloseButton", coins, Vec2{190.0f, -220.0f}, Vec2{340.0f, 110.0f}, "popup/button_orange", "Close"),
                   c, &C::CloseNoCoins),
              {engine::InputAction::Back});
    c->popUpToShowThereIsNoMoreCoins = R(coins);

    // Gems short too: the gem offer of the level's outcome screens.
    SceneObject* gemBackdrop = PopupBackdrop("UpgradeGemOffer", canvas);
    engine::Button* gemClose = nullptr;
    // The panel comes from a shared builder that hands its close button out through the pointer.
    // The button is bound here, so that closing returns to this controller.
    SceneObject* gemPanel = BuildGemOfferPanel(*gemBackdrop, &gemClose);
    PopUpKeys(Bind(gemClose, c, &C::CloseGemShop), {engine::InputAction::Back});
    c->diamondShopPopUp = R(gemPanel);

    // The celebration of a new table: balloons rise over the map.
    SceneObject* balloons = Node("Balloons", &canvas, Vec2{0.0f, -700.0f}, Vec2{1920.0f, 600.0f});
    const float xs[] = {-700.0f, -420.0f, -140.0f, 140.0f, 420.0f, 700.0f};
    // b % 3 picks both the height and the sprite: the balloons sit 0, 60, 120, 0, 60 and 120 above
    // the node and use the pictures 0, 1, 2, 0, 1, 2. Their centres start at y -700 to -580, below
    // the canvas edge at -540.
    for (int b = 0; b < 6; ++b)
        Picture("Balloon" + std::to_string(b + 1), balloons, Vec2{xs[b], static_cast<float>((b % 3) * 60)}, Vec2{150.0f, 260.0f},
                "levellist/balloon_" + std::to_string(b % 3));
    balloons->SetActive(false);
    c->ballonAnimation = R(balloons);
}

}  // namespace

engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> BuildLevelListPopup(engine::SceneObject& canvasRoot,
                                                                              engine::Ref<InterimLevelPicker> pickerRef,
                                                                              std::vector<engine::Button*> tableButtons) {
    SceneObject* canvas = &canvasRoot;
    // Without a picker nothing is built and the result is an empty reference, so callers have to
    // test it before use.
    if (!pickerRef.Get()) return {};
    // The controller stays active while its popup is hidden: it takes back
    // the trials and sets the table buttons when the map starts.
    SceneObject* root = Node("LevelList", canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f});
    auto* c = Node("LevelListController", canvas, Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f})->AddComponent<C>();
    c->popUp = R(root);
    // The lists by table go together by position: entry 1 is BurgerShopRes, "Burger Shop" and the
    // sprites of table2. The scene names also serve as keys into the level library further down,
    // so they must match the names used there.
    c->restaurantScenesNames = {"BreakFastRes", "BurgerShopRes", "DonutShopRes", "SeaFoodRes"};
    c->restaurantDisplayNames = {"Breakfast House", "Burger Shop", "Donut Shop", "Seafood Restaurant"};
    c->restUnlockReqKey = TableUnlock::FirstMapRequiredKeys();
    for (int t = 1; t <= 4; ++t) {
        c->restaurantLockSprites.push_back("levellist/table" + std::to_string(t) + "_locked");
        c->restaurantUnlockSprites.push_back("levellist/table" + std::to_string(t) + "_open");
    }
    // Keeps the caller's order, so the buttons should arrive in the order of the tables above.
    for (engine::Button* button : tableButtons) c->restaurantImages.push_back(R(button));

    engine::Image* panelImage = Picture("Panel", root, Vec2{-400.0f, -60.0f}, Vec2{1040.0f, 880.0f}, "levellist/panel");
    panelImage->raycastTarget = true;  // taps on the list never reach the map below
    SceneObject* panel = &panelImage->Object();
    c->listPanel = R(panel);
    // The table's name ends well before the key chest beside it (PrizeChest), in every language.
    c->restaurantTitle = R(Dark(PlainLabel("Title", panel, Vec2{-200.0f, 375.0f}, Vec2{560.0f, 80.0f}, "", 56.0f, true)));
    engine::Button* close = Bind(SpriteButton("CloseButton", panel, Vec2{450.0f, 375.0f}, Vec2{96.0f, 96.0f}, "popup/button_close"), c, &C::Close);
    KeyShortcut(*close, engine::InputAction::Back);
    // The close button pops in once the list has grown.
    root->AddComponent<PanelAnimation>()->buttons.push_back(engine::Ref<SceneObject>(&close->Object()));

    // The three tabs.
    SceneObject* tabs = Node("Tabs", panel, Vec2{0.0f, 280.0f}, Vec2{1000.0f, 100.0f});
    const char* tabNames[] = {"LevelsTab", "IngredientsTab", "StationsTab"};
    const char* tabCaptions[] = {"Levels", "Ingredients", "Stations"};
    // Names, captions and actions are matched by position, so a tab is moved by moving its entry
    // in all three arrays. tabButtons is filled by index rather than by adding, so it needs a slot
    // for each tab beforehand.
    void (C::*tabActions[])() = {&C::DisplayLevelsInfo, &C::DisplayKitchenUtensilItemsShopAndDoShopping,
                                 &C::DisplayKitchenUtensilPlatesAndDoShopping};
    for (int t = 0; t < 3; ++t) {
        engine::Button* tab = SpriteButton(tabNames[t], tabs, Vec2{-330.0f + 330.0f * static_cast<float>(t), 0.0f},
                                           Vec2{310.0f, 90.0f}, "levellist/tab", tabCaptions[t]);
        c->tabButtons[static_cast<size_t>(t)] = R(Bind(tab, c, tabActions[t]));
    }
    // Starts below the first tab, at the same x of -330.
    c->tabMarker = R(&Picture("Marker", tabs, Vec2{-330.0f, -59.5f}, Vec2{290.0f, 14.0f}, "levellist/tab_marker")->Object());

    // One button per level of the longest table, and one more.
    size_t most = 0;
    // A scene without levels in the library gives null and is passed over. With tables of 40 and
    // 30 levels the longest counts 40, so 41 buttons are made. With none found there is still one
    // button.
    for (const std::string& scene : c->restaurantScenesNames)
        if (const RestLevels* levels = LevelLibrary::Instance().Levels(scene)) most = std::max(most, levels->levels.size());
    BuildLevelButtons(panel, c, most + 1);
    // The catalog counts tables from 1, while the lists filled here count from 0: table t ends up
    // at position t - 1 in each of the four.
    for (int t = 1; t <= KitchenUpgradeCatalog::kTableCount; ++t) {
        SceneObject* items = BuildItemList("Items" + std::to_string(t), panel, c, KitchenUpgradeCatalog::IngredientNames(t), false);
        SceneObject* stations = BuildItemList("Stations" + std::to_string(t), panel, c, KitchenUpgradeCatalog::StationNames(t), true);
        c->tableItemUpgradesDialogue.push_back(R(items));
        c->daPlatoUpgradeWalaZai.push_back(R(stations));
        TableItemUpgrade itemList;
        TableItemUpgrade stationList;
        // Both lists were switched off when they were built, so the search is told to take in
        // inactive objects. Otherwise it could come back empty.
        for (KitchenItemCard* card : items->GetComponentsInChildren<KitchenItemCard>(true)) itemList.itemUpgrade.push_back(card->item);
        for (KitchenItemCard* card : stations->GetComponentsInChildren<KitchenItemCard>(true))
            stationList.itemUpgrade.push_back(card->item);
        // Stored only after the loops above, because push_back keeps a copy and items added to the
        // local list later would not reach the shop.
        c->Shop().restUtenislUpgradeList.push_back(itemList);
        c->Shop().restPlatesonoUpgradeList.push_back(stationList);
    }
    // The two detail panels go under the root and disappear with it, unlike the popups, which get
    // the canvas.
    BuildLevelDetails(root, c);
    BuildUpgradeDetails(root, c);
    BuildPopUps(*canvas, c);
    // Holds every tap (and Back) while the won level's key goes into the box.
    SceneObject* blocker = Node("TapBlocker", root, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f});
    blocker->AddComponent<engine::InputBlocker>();
    // Must be off at rest, since the blocker covers the whole canvas and would hold up the list
    // itself.
    blocker->SetActive(false);
    c->keyFlightBlocker = R(blocker);

    // Hides the list, its details and the blocker in one go, after everything has been wired. The
    // controller lives on an object of its own and stays on, so it can open the popup again.
    root->SetActive(false);
    return engine::Ref<C>(c);
}
