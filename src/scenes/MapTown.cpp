// The town of a map: the illustrated streets in a scroll view that is
// dragged sideways, with one building per restaurant table on it.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "motion/ButtonClick.h"
#include "motion/JellyObjectAnim.h"
#include "progression/MapUserInterfaceHandler.h"
#include "scenes/MapSceneParts.h"
#include "scenes/MenuWidgets.h"
#include "scenes/TownStartView.h"

using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

namespace mapparts {

void BuildTown(SceneObject& canvas, MapUserInterfaceHandler& map, const TownLook& look) {
    SceneObject* view = Node("Town", &canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    // The town runs on past its outer buildings by the width of the buttons
    // at the screen's sides (the town pictures are drawn that much wider),
    // so each building, its name and its signpost can be dragged clear of them.
    const float width = look.townWidth + 2.0f * kTownEdgeRoom;
    scroll->horizontal = width > view->size.x;
    scroll->vertical = false;
    SceneObject* streets = &Picture("Streets", view, Vec2{0.0f, 0.0f}, Vec2{width, 1080.0f}, look.townSprite)->Object();
    scroll->content = engine::Ref<SceneObject>(streets);
    scroll->SetNormalizedPosition(Vec2{0.0f, 0.0f});
    // Once the progress is read, the player's current table comes into view;
    // the player drags to the others.
    auto* start = view->AddComponent<TownStartView>();
    start->town = engine::Ref<engine::ScrollView>(scroll);
    start->map = engine::Ref<MapUserInterfaceHandler>(&map);

    map.tables.clear();
    for (size_t i = 0; i < look.places.size(); ++i) {
        const std::string name = "Table" + std::to_string(i + 1);
        engine::Button* button = SpriteButton(name, streets, look.places[i], Vec2{420.0f, 380.0f}, "");
        // The button's own picture is the building that shows now.
        if (auto* image = button->Object().GetComponent<engine::Image>()) image->color = engine::Color{1, 1, 1, 0};
        MapUserInterfaceHandler::TableView table;
        table.button = engine::Ref<SceneObject>(&button->Object());
        table.open = engine::Ref<SceneObject>(
            &Picture("Open", &button->Object(), Vec2{}, Vec2{420.0f, 380.0f}, look.buildingOpen[i])->Object());
        table.locked = engine::Ref<SceneObject>(
            &Picture("Locked", &button->Object(), Vec2{}, Vec2{420.0f, 380.0f}, look.buildingLocked[i])->Object());
        engine::Text* title = PhraseLabel("Name", &button->Object(), Vec2{0.0f, -225.0f}, Vec2{440.0f, 64.0f},
                                          look.tableNames[i], 40.0f, true);
        title->color = engine::Color::White();
        title->outline = true;
        // The signpost beside a closed table: the keys that open it.
        SceneObject* signpost =
            &Picture("Signpost", &button->Object(), Vec2{250.0f, -90.0f}, Vec2{190.0f, 190.0f}, "map/signpost")->Object();
        engine::Text* keys = PlainLabel("Keys", signpost, Vec2{28.0f, 40.0f}, Vec2{110.0f, 70.0f}, "", 48.0f, true);
        keys->color = engine::Color::White();
        keys->outline = true;
        // The signpost wobbles softly, asking for the keys it shows.
        signpost->AddComponent<JellyObjectAnim>();
        table.signpost = engine::Ref<SceneObject>(signpost);
        table.signpostKeys = engine::Ref<engine::Text>(keys);
        map.tables.push_back(table);
        // A press: the building bounces under the map's input blocker, then
        // the table's level list (or why it is closed) opens.
        auto* click = button->Object().AddComponent<ButtonClick>();
        click->OpenTableNumber(static_cast<int>(i));
        engine::Ref<MapUserInterfaceHandler> handler(&map);
        click->displayLevelInfoFromMapButtonUI = [handler](int table) {
            if (auto* m = handler.Get()) m->PressTable(table);
        };
        const engine::Ref<ButtonClick> clickRef(click);
        button->AddListener([handler, clickRef] {
            ButtonClick* press = clickRef.Get();
            MapUserInterfaceHandler* m = handler.Get();
            if (!press || !m) return;
            // The blocker is built over everything after the town.
            press->inputBlocker = m->stopClickerPanel;
            press->ClickOn(&press->Object());
        });
    }
}

}  // namespace mapparts
