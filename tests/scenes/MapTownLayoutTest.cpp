// The town of each map as a player sees it in each language: every table's
// building, name and key signpost can be dragged into full view, clear of
// the map's buttons, and the map opens on the player's current table.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progression/MapUserInterfaceHandler.h"
#include "scenarios/StartupWorld.h"
#include "support/CaseName.h"

namespace {

using GBM = GameBusinessModel;
using GCC = GameConstentController;
using engine::SceneObject;
using engine::Vec2;

// Corners of an upright rectangle in world space, the common form in which objects and drawn text
// are compared. CollectHud gathers such boxes for the buttons, Blocked measures a table's parts
// against them and the town, and both tests take an empty list from Blocked to mean full view.
struct Box {
    Vec2 low, high;
    // Half a unit of slack on each side absorbs rounding: against an outer range of 0 to 100, a
    // box from -0.4 to 100.4 is inside, one starting at -0.6 is not.
    bool Inside(const Box& outer) const {
        return low.x >= outer.low.x - 0.5f && low.y >= outer.low.y - 0.5f && high.x <= outer.high.x + 0.5f &&
               high.y <= outer.high.y + 0.5f;
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap: 0 to 10 beside
    // 10 to 20 fails at 10 < 10.
    bool Overlaps(const Box& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

Box RectOf(const SceneObject& object) {
    Vec2 bottomLeft, size;
    object.WorldRect(bottomLeft, size);
    return {bottomLeft, bottomLeft + size};
}

// A text counts where its letters are drawn (shrunk to fit or not).
Box DrawnOf(const engine::Text& text) {
    Vec2 bottomLeft, size;
    text.DrawnWorldRect(bottomLeft, size);
    return {bottomLeft, bottomLeft + size};
}

// The map's buttons over the town, with their captions: every shown button
// of the canvas outside the town (dialogues are hidden on an idle map).
void CollectHud(const SceneObject& object, const SceneObject& town, std::vector<std::string>& names,
                std::vector<Box>& boxes) {
    // Returning here drops the whole branch. The town is recognised by address, which keeps the
    // tables' own buttons from counting as obstacles to themselves.
    if (&object == &town || !object.ActiveInHierarchy()) return;
    if (object.GetComponent<engine::Button>() != nullptr) {
        // Names and boxes are always pushed in pairs, because Blocked uses one index for both
        // lists.
        names.push_back(object.Path());
        boxes.push_back(RectOf(object));
        // Captions get boxes of their own, since letters may be drawn beyond the button's
        // rectangle.
        for (const engine::Text* caption : object.GetComponentsInChildren<engine::Text>())
            if (!caption->text.empty()) {
                names.push_back(caption->Object().Path());
                boxes.push_back(DrawnOf(*caption));
            }
    }
    // The walk goes on below a button too, so a button nested in another is also collected.
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectHud(*object.Child(i), town, names, boxes);
}

class MapTownLayoutTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ReachMainMenu();
    }
    void TearDown() override {
        // The language is set through static calls, not on the fixture's world, so it is put back
        // to keep one case from affecting the next.
        engine::Localisation::SetLanguage(engine::Localisation::kDefaultLanguage);
        StartupTest::TearDown();
    }
    // Loads the map directly, without the play button, and runs two frames before anything is
    // measured. Both tests set the language, and the second also the keys, before calling this, so
    // that the map is built with them.
    MapUserInterfaceHandler& Open(const std::string& map) {
        EXPECT_TRUE(world->LoadSceneNow(map));
        Frames(2);
        EXPECT_NE(MapUserInterfaceHandler::instance, nullptr);
        return *MapUserInterfaceHandler::instance;
    }
    engine::ScrollView& Town() { return *world->Find("Canvas/Town")->GetComponent<engine::ScrollView>(); }

    // What covers the table's parts at the town's present scroll: one line
    // per part that is off the screen, off the town, or under a button.
    std::vector<std::string> Blocked(const MapUserInterfaceHandler& map, size_t table) {
        const SceneObject& town = *world->Find("Canvas/Town");
        // The town's own rectangle serves as the visible window, while Streets is the ground that
        // scrolls inside it. A part must lie within both: in sight, and not hanging over the edge
        // of the ground.
        const Box screen = RectOf(town);
        const Box streets = RectOf(*world->Find("Canvas/Town/Streets"));
        std::vector<std::string> hudNames;
        std::vector<Box> hud;
        CollectHud(*world->Find("Canvas"), town, hudNames, hud);
        const SceneObject& building = *map.tables[table].button.Get();
        const auto* name = building.Find("Name")->GetComponent<engine::Text>();
        const struct {
            const char* part;
            Box box;
        } parts[] = {{"building", RectOf(building)},
                     {"name", DrawnOf(*name)},
                     {"signpost", RectOf(*map.tables[table].signpost.Get())}};
        std::vector<std::string> found;
        // One part can add several lines: off the screen, off the town, and one for every button
        // box it touches. The length of the list therefore serves as a measure of how badly the
        // table is blocked.
        for (const auto& part : parts) {
            if (!part.box.Inside(screen)) found.push_back(std::string(part.part) + " off the screen");
            if (!part.box.Inside(streets)) found.push_back(std::string(part.part) + " off the town");
            for (size_t i = 0; i < hud.size(); ++i)
                if (part.box.Overlaps(hud[i])) found.push_back(std::string(part.part) + " under " + hudNames[i]);
        }
        return found;
    }
};

struct TownCase {
    std::string name;
    std::string map;
    std::string language;
};
// GoogleTest finds this by its name and prints the case name in messages instead of the raw bytes
// of the struct.
void PrintTo(const TownCase& c, std::ostream* out) { *out << c.name; }

class EveryTableInView : public MapTownLayoutTest, public ::testing::WithParamInterface<TownCase> {};

TEST_P(EveryTableInView, EachTableCanBeDraggedClearOfTheButtons) {
    const TownCase& c = GetParam();
    ASSERT_TRUE(engine::Localisation::SetLanguage(c.language));
    // Every table closed but the first: each shows its signpost.
    MapUserInterfaceHandler& map = Open(c.map);
    ASSERT_FALSE(map.tables.empty());
    engine::ScrollView& town = Town();
    for (size_t table = 0; table < map.tables.size(); ++table) {
        SCOPED_TRACE("table " + std::to_string(table + 1));
        const std::string label = map.tables[table].button.Get()->Find("Name")->GetComponent<engine::Text>()->text;
        EXPECT_FALSE(label.empty());
        // The player drags the town from end to end; some place shows it all.
        std::vector<std::string> nearest;
        bool seen = false;
        // Tries up to 101 scroll positions from 0 to 1 in steps of 0.01, so step 37 is 0.37, and
        // stops at the first that shows the table whole.
        for (int step = 0; step <= 100 && !seen; ++step) {
            town.SetNormalizedPosition(Vec2{step / 100.0f, 0.0f});
            const std::vector<std::string> blocked = Blocked(map, table);
            seen = blocked.empty();
            // Keeps the shortest list so far, and the earlier one on a tie. An empty list means
            // nothing has been tried yet, or that the table was seen, which ends the loop; it
            // cannot be confused during the search.
            if (nearest.empty() || blocked.size() < nearest.size()) nearest = blocked;
        }
        std::string why;
        for (const std::string& line : nearest) why += "\n  " + line;
        EXPECT_TRUE(seen) << label << " is never wholly in view; at best:" << why;
    }
}

std::vector<TownCase> TownCases() {
    std::vector<TownCase> cases;
    // Two maps in three languages give six cases. The name passes through CaseName because
    // GoogleTest does not accept spaces in parameter names.
    for (const std::string& map : {GCC::mapOneName, std::string("Italy_Map")})
        for (const char* language : {"English", "French", "Spanish"})
            cases.push_back({testsupport::CaseName(map + " " + language), map, language});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(MapsAndLanguages, EveryTableInView, ::testing::ValuesIn(TownCases()),
                         [](const ::testing::TestParamInfo<TownCase>& info) { return info.param.name; });

struct StartCase {
    std::string name;
    int keys;
    size_t table;  // the player's current table, index from 0
};
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class TownStartsOnTheCurrentTable : public MapTownLayoutTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TownStartsOnTheCurrentTable, TheMapOpensWithTheFurthestOpenTableInFullView) {
    const StartCase& c = GetParam();
    ASSERT_TRUE(engine::Localisation::SetLanguage("Spanish"));
    // Stored before the map is opened, because the opening scroll is what this test judges.
    GBM::Set_Int_PreferenceValue(GCC::TotalKeysConst + GCC::mapOneName, c.keys);
    MapUserInterfaceHandler& map = Open(GCC::mapOneName);
    // Guards the index used below: table 3 needs at least four tables.
    ASSERT_GT(map.tables.size(), c.table);
    std::string why;
    // Blocked is asked before anything moves the town, so it judges the scroll the map chose for
    // itself.
    for (const std::string& line : Blocked(map, c.table)) why += "\n  " + line;
    EXPECT_TRUE(why.empty()) << "at the start scroll " << Town().NormalizedPosition().x << ":" << why;
    // The view stays where the player drags it afterwards.
    Town().SetNormalizedPosition(Vec2{0.5f, 0.0f});
    // Several frames pass so that code pulling the view back to the current table on each update
    // would shift it from 0.5 and fail the check.
    Frames(3);
    EXPECT_FLOAT_EQ(Town().NormalizedPosition().x, 0.5f);
}

// The pair 54 and 55 sits on either side of a boundary: one key fewer stays on index 2, one more
// moves to index 3. With 65 keys the current table is still index 3.
INSTANTIATE_TEST_SUITE_P(Keys, TownStartsOnTheCurrentTable,
                         ::testing::Values(StartCase{"FreshInstall", 0, 0}, StartCase{"BurgerShopOpen", 15, 1},
                                           StartCase{"DonutShopOpen", 45, 2}, StartCase{"DonutShopNearlySeafood", 54, 2},
                                           StartCase{"SeafoodOpen", 55, 3}, StartCase{"MapDone", 65, 3}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

}  // namespace
