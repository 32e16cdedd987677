#include "economy/KitchenUpgradeCatalog.h"

#include "economy/KitchenItemModifications.h"

namespace {

struct CatalogRow {
    std::unique_ptr<ItemModification> (*make)();
    // A stove, machine or plate rack (the stations list), else an
    // ingredient or drink.
    bool station;
    ItemModificationSettings settings;
};

template <class Item>
CatalogRow Row(bool station, ItemModificationSettings settings) {
    return CatalogRow{[]() -> std::unique_ptr<ItemModification> { return std::make_unique<Item>(); }, station,
                      std::move(settings)};
}

// Within a table, in the order the screen lists them. Unlock levels follow
// the levels that bring each item into the kitchen; every price step is one
// coin (two for the donut shop's wafer), every time step one or two seconds.
const std::vector<CatalogRow>& Rows() {
    static const std::vector<CatalogRow> rows = {
        Row<Restaurant1CrapeModification>(false, {"Crepe", 1, {100, 250, 0}, 1, 0, true}),
        Row<Restaurant1CoffeeModification>(false, {"Coffee", 1, {100, 250, 0}, 1, 0, true}),
        Row<Restaurant1ChocolateModification>(false, {"Chocolate", 2, {120, 280, 0}, 1, 0, true}),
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

TableItemUpgrade TableList(int tableNo, bool stations) {
    TableItemUpgrade list;
    for (const CatalogRow& row : Rows()) {
        if (row.station != stations) continue;
        std::unique_ptr<ItemModification> item = Build(row);
        if (item->TableNo() == tableNo) list.itemUpgrade.push_back(std::move(item));
    }
    return list;
}

std::vector<TableItemUpgrade> AllTables(bool stations) {
    std::vector<TableItemUpgrade> lists;
    for (int tableNo = 1; tableNo <= KitchenUpgradeCatalog::kTableCount; ++tableNo) {
        lists.push_back(TableList(tableNo, stations));
    }
    return lists;
}

}  // namespace

std::vector<TableItemUpgrade> KitchenUpgradeCatalog::IngredientLists() { return AllTables(false); }
std::vector<TableItemUpgrade> KitchenUpgradeCatalog::StationLists() { return AllTables(true); }
TableItemUpgrade KitchenUpgradeCatalog::Ingredients(int tableNo) { return TableList(tableNo, false); }
TableItemUpgrade KitchenUpgradeCatalog::Stations(int tableNo) { return TableList(tableNo, true); }

std::vector<std::unique_ptr<ItemModification>> KitchenUpgradeCatalog::AllItems() {
    std::vector<std::unique_ptr<ItemModification>> items;
    for (bool stations : {false, true}) {
        for (TableItemUpgrade& list : AllTables(stations)) {
            for (auto& item : list.itemUpgrade) items.push_back(std::move(item));
        }
    }
    return items;
}

std::unique_ptr<ItemModification> KitchenUpgradeCatalog::Make(const std::string& itemObjectName) {
    for (const CatalogRow& row : Rows()) {
        std::unique_ptr<ItemModification> item = Build(row);
        if (itemObjectName == item->ItemObjectName()) return item;
    }
    return nullptr;
}
