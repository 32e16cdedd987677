/*
 * Keeps a fixed table of kitchen items and turns its rows into item objects, either heap-owned
 * ones or components of a scene object. A row pairs two ways of creating one item class with the
 * settings applied right after creation. Callers give a class name, which is looked up in a list
 * built beside the table, and the matching row does the creating. MakeSet takes the same path,
 * table by table, and then refreshes the items it made. The table and the name list are built on
 * first use and do not change afterwards.
 */
#include "economy/KitchenUpgradeCatalog.h"

#include "economy/KitchenItemModifications.h"
#include "engine/core/SceneObject.h"

namespace {

// Plain function pointers let one vector hold rows for different item classes, since the class is
// fixed inside the two functions and not in the row's type.
struct CatalogRow {
    std::unique_ptr<ItemModification> (*make)();
    ItemModification* (*addTo)(engine::SceneObject&);
    // A stove, machine or plate rack (the stations list), else an
    // ingredient or drink.
    bool station;
    ItemModificationSettings settings;
};

template <class Item>
CatalogRow Row(bool station, ItemModificationSettings settings) {
    // The lambdas capture nothing, so they convert to the row's function pointers. The written
    // return types are needed: deduced ones would name Item and not match the pointer types.
    return CatalogRow{[]() -> std::unique_ptr<ItemModification> { return std::make_unique<Item>(); },
                      [](engine::SceneObject& object) -> ItemModification* { return object.AddComponent<Item>(); },
                      station, std::move(settings)};
}

// Within a table, in the order the screen lists them. Unlock levels follow
// the levels that bring each item into the kitchen; every price step is one
// coin (two for the donut shop's wafer), every time step one or two seconds.
const std::vector<CatalogRow>& Rows() {
    // Built once and never resized, so a pointer to a row stays valid while the program runs. A
    // row's position counts too, because RowNames() uses the same indices.
    static const std::vector<CatalogRow> rows = {
        Row<Restaurant1CrapeModification>(false, {"Crepe", 1, {100, 250, 0}, 1, 0, true}),
        Row<Restaurant1CoffeeModification>(false, {"Coffee", 1, {100, 250, 0}, 1, 0, true}),
        Row<Restaurant1ChocolateModification>(false, {"Chocolate", 1, {120, 280, 0}, 1, 0, true}),
        Row<Restaurant1WhiteCreamModification>(false, {"White Cream", 4, {150, 320, 0}, 1, 0, true}),
        Row<Restaurant1StrawberryModification>(false, {"Strawberry", 6, {180, 360, 0}, 1, 0, true}),
        Row<Restaurant1EggModification>(false, {"Blueberries", 8, {200, 400, 0}, 1, 0, true}),
        Row<Restaurant1CrapeMachineModification>(true, {"Toaster", 3, {0, 300, 0}, 2, 1, false}),
        Row<Restauarant1CoffeeMachineModification>(true, {"Coffee Machine", 3, {150, 350, 0}, 0, 1, false}),
        Row<Restaurant1CrapePlateModification>(true, {"Crepe Plates", 5, {0, 300, 0}, 2, 0, false}),
        Row<Restaurant2BurgerBunModification>(false, {"Burger Bun", 1, {200, 450, 0}, 1, 0, true}),
        Row<Restuarant2PattyModification>(false, {"Patty", 1, {200, 450, 0}, 1, 0, true}),
        Row<Restuarant2JuiceModification>(false, {"Juice", 1, {200, 450, 0}, 1, 0, true}),
        Row<Restuarant2GreenLeaveModification>(false, {"Lettuce", 3, {220, 480, 0}, 1, 0, true}),
        Row<Restuarant2CheeseModification>(false, {"Cheese", 5, {240, 500, 0}, 1, 0, true}),
        Row<Restuarant2HotDogBunModification>(false, {"Hot Dog Bun", 7, {260, 520, 0}, 1, 0, true}),
        Row<Restuarant2SausageModification>(false, {"Sausage", 7, {260, 520, 0}, 1, 0, true}),
        Row<Restuarant2KetchupModification>(false, {"Ketchup", 9, {280, 550, 0}, 1, 0, true}),
        Row<Restuarant2FriesModification>(false, {"Fries", 12, {300, 600, 0}, 1, 0, true}),
        Row<Restuarant2PattyStoveModification>(true, {"Patty Stove", 2, {300, 600, 0}, 0, 2, false}),
        Row<Restuarant2JuiceMachineModification>(true, {"Juice Machine", 4, {300, 600, 0}, 0, 1, false}),
        Row<Restaurant2BurgerPlateModification>(true, {"Burger Plates", 6, {320, 650, 0}, 0, 0, false}),
        Row<Restuarant2HotDogStoveModification>(true, {"Hot Dog Stove", 8, {340, 680, 0}, 0, 2, false}),
        Row<Restuarant2HotDogPlateModification>(true, {"Hot Dog Plates", 10, {360, 700, 0}, 0, 0, false}),
        Row<Restuarant2FriesMachineModification>(true, {"Fries Machine", 13, {380, 750, 0}, 0, 1, false}),
        Row<Restaurant3DonutModification>(false, {"Donut", 1, {300, 650, 0}, 1, 0, true}),
        Row<Restaurant3ChocolateModification>(false, {"Chocolate Glaze", 1, {300, 650, 0}, 1, 0, true}),
        Row<Restaurant3MailkShakeModification>(false, {"Milkshake", 1, {300, 650, 0}, 1, 0, true}),
        Row<Restaurant3SprinklesModification>(false, {"Sprinkles", 3, {320, 680, 0}, 1, 0, true}),
        Row<Restaurant3StraberryModification>(false, {"Strawberry Cream", 4, {340, 700, 0}, 1, 0, true}),
        Row<Restaurant3PestriesModification>(false, {"Pastry", 5, {360, 720, 0}, 1, 0, true}),
        Row<Restaurant3WhiteCreamModification>(false, {"White Cream", 5, {360, 720, 0}, 1, 0, true}),
        Row<Restaurant3JellyModification>(false, {"Jelly", 6, {380, 750, 0}, 1, 0, true}),
        Row<Restaurant3CoconutModification>(false, {"Coconut", 8, {400, 800, 0}, 1, 0, true}),
        Row<Restaurant3WaferModification>(false, {"Wafer", 9, {420, 850, 0}, 2, 0, true}),
        Row<Restaurant3DonutStoveModification>(true, {"Donut Fryer", 2, {400, 800, 0}, 0, 1, false}),
        Row<Restaurant3MailkShakeMachineModification>(true, {"Milkshake Machine", 3, {400, 800, 0}, 0, 1, false}),
        Row<Restaurant3DonutsPlateModification>(true, {"Donut Plates", 4, {420, 850, 0}, 0, 0, false}),
        Row<Restaurant3PestriesStoveModification>(true, {"Pastry Oven", 6, {440, 880, 0}, 0, 1, false}),
        Row<Restaurant3PestriesPlateModification>(true, {"Pastry Plates", 7, {460, 900, 0}, 0, 0, false}),
        Row<Restaurant3WafferMachineModification>(true, {"Waffle Iron", 9, {480, 950, 0}, 0, 1, false}),
        Row<Table4FishModification>(false, {"Fish", 1, {400, 850, 0}, 1, 0, true}),
        Row<Table4WineGlassModification>(false, {"Wine", 1, {400, 850, 0}, 1, 0, true}),
        Row<Table4LemonModification>(false, {"Lemon", 2, {420, 880, 0}, 1, 0, true}),
        Row<Table4LoobsterModification>(false, {"Lobster", 3, {440, 900, 0}, 1, 0, true}),
        Row<Table4MinesModification>(false, {"Minies", 4, {460, 920, 0}, 1, 0, true}),
        Row<Table4AsparagusModification>(false, {"Asparagus", 5, {480, 950, 0}, 1, 0, true}),
        Row<Table4VinagerModification>(false, {"Vinegar", 6, {500, 1000, 0}, 1, 0, true}),
        Row<Table4SaladModification>(false, {"Fruit Salad", 7, {520, 1050, 0}, 1, 0, true}),
        Row<Table4FishStoveModification>(true, {"Fish Grill", 2, {500, 1000, 0}, 0, 2, false}),
        Row<Table4WineMachineModification>(true, {"Wine Cooler", 3, {500, 1000, 0}, 0, 1, false}),
        Row<Table4FishPlateModification>(true, {"Fish Plates", 4, {520, 1050, 0}, 0, 0, false}),
        Row<Table4LoobsterStoveModification>(true, {"Lobster Pot", 5, {540, 1100, 0}, 0, 2, false}),
        Row<Table4LoobsterPlateModification>(true, {"Lobster Plates", 6, {560, 1150, 0}, 0, 0, false}),
        Row<Table4MixVegitableMachineModification>(true, {"Salad Mixer", 8, {580, 1200, 0}, 0, 1, false}),
    };
    return rows;
}

std::unique_ptr<ItemModification> Build(const CatalogRow& row) {
    std::unique_ptr<ItemModification> item = row.make();
    item->Apply(row.settings);
    return item;
}

// Each row's class name, made once.
const std::vector<std::string>& RowNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        // A temporary item is created just to read its name and is destroyed at the end of the
        // statement, so the list keeps its own string. Doing this once spares later name lookups
        // from creating items.
        for (const CatalogRow& row : Rows()) list.push_back(row.make()->ItemObjectName());
        return list;
    }();
    return names;
}

std::vector<std::string> TableNames(int tableNo, bool stations) {
    std::vector<std::string> names;
    for (size_t i = 0; i < Rows().size(); ++i) {
        // The station flag is tested first because reading the table number means creating an
        // item; rows of the other kind are skipped without one. Names come out in row order.
        if (Rows()[i].station == stations && Rows()[i].make()->TableNo() == tableNo) names.push_back(RowNames()[i]);
    }
    return names;
}

const CatalogRow* FindRow(const std::string& itemObjectName) {
    for (size_t i = 0; i < Rows().size(); ++i) {
        // The match is exact and against the class name, not the label in the settings. Labels can
        // repeat: "White Cream" stands in two rows.
        if (RowNames()[i] == itemObjectName) return &Rows()[i];
    }
    return nullptr;
}

}  // namespace

// Searches the owned items in order and stops at the first match. The item still belongs to the
// set, so the pointer must not be deleted or used after the set is gone.
ItemModification* KitchenUpgradeSet::Find(const std::string& itemObjectName) const {
    for (const auto& item : owned) {
        if (itemObjectName == item->ItemObjectName()) return item.get();
    }
    return nullptr;
}

KitchenUpgradeSet KitchenUpgradeCatalog::MakeSet() {
    KitchenUpgradeSet set;
    // A list is pushed even when it has no names, so positions stay in step with table numbers:
    // table 3 lands at index 2 in both lists.
    for (int tableNo = 1; tableNo <= kTableCount; ++tableNo) {
        // The ingredients come first, so owned holds a table's ingredients and then its stations
        // before the next table begins.
        for (bool stations : {false, true}) {
            TableItemUpgrade list;
            for (const std::string& name : TableNames(tableNo, stations)) {
                // Make cannot give null here, because the name comes from the same list that
                // FindRow searches.
                set.owned.push_back(Make(name));
                set.owned.back()->RefreshItemCondition();
                // The entry refers to the item itself. When owned grows or the set is returned,
                // only the unique_ptrs move, so the item keeps its address.
                list.itemUpgrade.emplace_back(set.owned.back().get());
            }
            (stations ? set.restPlatesonoUpgradeList : set.restUtenislUpgradeList).push_back(std::move(list));
        }
    }
    return set;
}

std::vector<std::string> KitchenUpgradeCatalog::IngredientNames(int tableNo) { return TableNames(tableNo, false); }
std::vector<std::string> KitchenUpgradeCatalog::StationNames(int tableNo) { return TableNames(tableNo, true); }

// Unlike MakeSet, this does not call RefreshItemCondition on the new item.
std::unique_ptr<ItemModification> KitchenUpgradeCatalog::Make(const std::string& itemObjectName) {
    const CatalogRow* row = FindRow(itemObjectName);
    return row ? Build(*row) : nullptr;
}

ItemModification* KitchenUpgradeCatalog::AddTo(engine::SceneObject& object, const std::string& itemObjectName) {
    const CatalogRow* row = FindRow(itemObjectName);
    // Checked before anything is attached, so an unknown name leaves the scene object as it was.
    if (!row) return nullptr;
    ItemModification* item = row->addTo(object);
    // AddComponent gives an item without the row's settings, so they go on before the pointer is
    // returned, as Build does for heap items.
    item->Apply(row->settings);
    return item;
}
