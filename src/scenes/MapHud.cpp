// The map's head-up display: the totals, the piggy bank and the buttons to
// the shop, the free gems, the event map, the keys and the other maps.
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "motion/CurveMover.h"
#include "progression/MapUserInterfaceHandler.h"
#include "scenes/MapSceneParts.h"
#include "scenes/MenuWidgets.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace mapparts {
namespace {

// Makes the label without a number, as the value is written later through the handle the caller
// keeps. Only the "+" of the gem button is filled in at once.
engine::Text* WhiteNumber(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size, float fontSize) {
    engine::Text* text = PlainLabel(name, parent, position, size, "", fontSize, true);
    text->color = Color::White();
    text->outline = true;
    return text;
}

// A round button with an icon sprite of its own and a caption under it.
engine::Button* IconButton(const std::string& name, SceneObject* parent, Vec2 position, const std::string& sprite,
                           const std::string& caption) {
    engine::Button* button = SpriteButton(name, parent, position, Vec2{130.0f, 130.0f}, sprite);
    // The caption is a child of the button and hides with it. It is 50 high and centred at y -92,
    // so its top is at -67, just under the button's lower edge at -65. The two map arrows pass an
    // empty caption and get no label.
    if (!caption.empty()) {
        engine::Text* label =
            PhraseLabel("Caption", &button->Object(), Vec2{0.0f, -92.0f}, Vec2{230.0f, 50.0f}, caption, 32.0f, true);
        label->color = Color::White();
        label->outline = true;
    }
    return button;
}

// A total on a dark pill, its icon at the left end.
engine::Text* Counter(const std::string& name, SceneObject* parent, Vec2 position, const std::string& icon,
                      SceneObject** counterObject) {
    // The caller needs two things: the number label, which is returned, and the pill, which comes
    // back through counterObject. The pill is what the map keeps as coinCounter or gemCounter.
    SceneObject* pill = &Picture(name, parent, position, Vec2{300.0f, 96.0f}, "map/counter_panel")->Object();
    // The name "Icon" matters: IconOf in the map's rewards looks it up so that flying rewards land
    // on the icon. Without it they would head for the pill as a whole.
    Picture("Icon", pill, Vec2{-128.0f, 4.0f}, Vec2{96.0f, 96.0f}, icon);
    *counterObject = pill;
    return WhiteNumber("Value", pill, Vec2{30.0f, 2.0f}, Vec2{210.0f, 80.0f}, 48.0f);
}

}  // namespace

// Reads lastMapName and upcomingMapName once, so both have to be set on the handler before this
// runs. It has to run before BuildMapRewards, which takes the coin and gem handles from the map
// and finds "KeysButton" and "ShopButton" by name.
void BuildMapHud(SceneObject& canvas, MapUserInterfaceHandler& map) {
    // As large as the canvas and placed at its origin, so the counters in it use the same
    // coordinates as the buttons that hang directly on the canvas.
    SceneObject* top = Node("TopBar", &canvas, Vec2{}, Vec2{1920.0f, 1080.0f});

    engine::Button* back = SpriteButton("BackButton", &canvas, Vec2{-860.0f, 460.0f}, Vec2{120.0f, 120.0f}, "menu/button_round");
    Picture("Icon", &back->Object(), Vec2{0.0f, 3.0f}, Vec2{76.0f, 76.0f}, "menu/icon_back");
    back->AddPersistentListener(&map, &MapUserInterfaceHandler::BackToMainMenu);
    // Esc and Android's back button, while no dialogue covers the map.
    KeyShortcut(*back, engine::InputAction::Back);

    // Counter fills these two pointers. The gem pill is then the parent of the "AddGems" button,
    // so that button can only be made after the gem counter.
    SceneObject* coins = nullptr;
    SceneObject* gems = nullptr;
    map.coinDisplay = engine::Ref<engine::Text>(Counter("Coins", top, Vec2{-40.0f, 462.0f}, "hud/icon_coins", &coins));
    map.gemDisplay = engine::Ref<engine::Text>(Counter("Gems", top, Vec2{300.0f, 462.0f}, "hud/icon_gem", &gems));
    map.coinCounter = engine::Ref<SceneObject>(coins);
    map.gemCounter = engine::Ref<SceneObject>(gems);
    engine::Button* gemShop = SpriteButton("AddGems", gems, Vec2{170.0f, 0.0f}, Vec2{70.0f, 70.0f}, "menu/button_round");
    WhiteNumber("Plus", &gemShop->Object(), Vec2{0.0f, 4.0f}, Vec2{60.0f, 60.0f}, 48.0f)->text = "+";
    gemShop->AddPersistentListener(&map, &MapUserInterfaceHandler::DisplayGemDokan);

    // The piggy bank: its gems, the bar to 100 and, above 60, the way to buy it.
    engine::Button* piggyButton =
        SpriteButton("PiggyBank", &canvas, Vec2{-760.0f, 250.0f}, Vec2{220.0f, 180.0f}, "map/piggy_bank");
    // The bar, the number, the buy button and the "Piggy bank ready" line are all children of the
    // picture, so hiding the piggy bank hides them together.
    SceneObject* piggy = &piggyButton->Object();
    map.piggyBank = engine::Ref<SceneObject>(piggy);
    Picture("BarBack", piggy, Vec2{0.0f, -120.0f}, Vec2{220.0f, 40.0f}, "ui/bar_back");
    // Lies exactly over "BarBack" with the same place and size. The horizontal fill lets progress
    // show as a part of the width, without resizing the image. The gem number is added after it
    // and so is drawn on top.
    engine::Image* fill = Picture("Bar", piggy, Vec2{0.0f, -120.0f}, Vec2{220.0f, 40.0f}, "ui/bar_fill");
    fill->fillMethod = engine::FillMethod::Horizontal;
    map.laodingBarPiggyBankPopUp = engine::Ref<engine::Image>(fill);
    map.coinsObtsainFromPiggyBnal =
        engine::Ref<engine::Text>(WhiteNumber("Gems", piggy, Vec2{0.0f, -120.0f}, Vec2{200.0f, 44.0f}, 36.0f));
    // Its top edge is at -145, which clears the bar ending at -140. The button has a handle of its
    // own and can be hidden while the rest of the piggy bank stays.
    engine::Button* buy = SpriteButton("BuyButton", piggy, Vec2{0.0f, -190.0f}, Vec2{220.0f, 90.0f}, "popup/button_green", "Open it");
    buy->AddPersistentListener(&map, &MapUserInterfaceHandler::BuyPiggyBank);
    map.piggyBankBuyButton = engine::Ref<SceneObject>(&buy->Object());
    engine::Text* ready = PhraseLabel("Ready", piggy, Vec2{0.0f, 118.0f}, Vec2{330.0f, 50.0f}, "Piggy bank ready", 32.0f, true);
    ready->color = Color::White();
    ready->outline = true;
    map.textToShowPiggyIsFUll = engine::Ref<SceneObject>(&ready->Object());
    // The picture is a button too and remains pressable while the buy button is hidden, so hiding
    // that button does not by itself stop BuyPiggyBank from being called.
    piggyButton->AddPersistentListener(&map, &MapUserInterfaceHandler::BuyPiggyBank);

    engine::Button* shop = IconButton("ShopButton", &canvas, Vec2{850.0f, 290.0f}, "map/button_shop", "Shop");
    shop->AddPersistentListener(&map, &MapUserInterfaceHandler::DisplayGemDokan);
    engine::Button* free = IconButton("FreeGemsButton", &canvas, Vec2{850.0f, 110.0f}, "map/button_free_gems", "Free gems");
    free->AddPersistentListener(&map, &MapUserInterfaceHandler::FreeOfCostGemsAfterRewardd);
    // The button starts hidden and appears only when it is activated through this handle.
    map.mapRewardedBtn = engine::Ref<SceneObject>(&free->Object());
    free->Object().SetActive(false);
    engine::Button* event = IconButton("EventMapButton", &canvas, Vec2{850.0f, -70.0f}, "map/button_event_map", "Event");
    event->AddPersistentListener(&map, &MapUserInterfaceHandler::DisplayEventMaoScreen);

    // The keys of this map: "12/65"; a tap explains them.
    engine::Button* keys = SpriteButton("KeysButton", &canvas, Vec2{-560.0f, -445.0f}, Vec2{300.0f, 96.0f}, "map/counter_panel");
    // Kept in a variable because it is the landing point of the won key's flight below.
    SceneObject* keyIcon = &Picture("Icon", &keys->Object(), Vec2{-128.0f, 4.0f}, Vec2{96.0f, 96.0f}, "popup/key")->Object();
    // A won level's key flies on a curve to this counter when the map comes back.
    SceneObject* wonKey = &Picture("WonKeyFlight", &canvas, Vec2{}, Vec2{96.0f, 96.0f}, "popup/key")->Object();
    wonKey->SetActive(false);
    auto* keyMover = wonKey->AddComponent<CurveMover>();
    keyMover->endPos = engine::Ref<SceneObject>(keyIcon);
    map.wonKeyFlight = engine::Ref<CurveMover>(keyMover);
    map.mapKeysText = engine::Ref<engine::Text>(
        WhiteNumber("Keys", &keys->Object(), Vec2{30.0f, 2.0f}, Vec2{210.0f, 80.0f}, 44.0f));
    keys->AddPersistentListener(&map, &MapUserInterfaceHandler::ShowKeyInforPopPup);

    // A map with no earlier one gets no button at all, not a hidden one, so a lookup of
    // "PreviousMapButton" has to allow for null. The next-map button below follows the same rule.
    if (!map.lastMapName.empty()) {
        engine::Button* previous =
            IconButton("PreviousMapButton", &canvas, Vec2{-850.0f, -420.0f}, "map/button_previous_map", "");
        previous->AddPersistentListener(&map, &MapUserInterfaceHandler::GoBackToPreviousMap);
    }
    if (!map.upcomingMapName.empty()) {
        engine::Button* next = IconButton("NextMapButton", &canvas, Vec2{850.0f, -420.0f}, "map/button_next_map", "");
        engine::Ref<MapUserInterfaceHandler> handler(&map);
        engine::Ref<SceneObject> self(&next->Object());
        // Passes the button's own object to LoadUpcomingMap, which a listener bound straight to
        // the method would not do here. The handles are looked up at the press.
        next->AddListener([handler, self] {
            if (auto* m = handler.Get()) m->LoadUpcomingMap(self.Get());
        });
    }
}

}  // namespace mapparts
