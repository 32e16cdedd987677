/*
 * Generates one small final class per item line, each with just a constructor that hands fixed
 * arguments to the base of its kind; all behaviour stays in those bases. The class name is also
 * data: ItemObjectName reports it and KitchenUpgradeCatalog looks items up by it, so renaming a
 * class changes the name callers must pass. An item needs both a line here and a row in the
 * catalogue, because the catalogue's Make and AddTo return null for a name without a row. The
 * macros are undefined at the end, so including code cannot use them.
 */
#pragma once

#include "economy/GameBusinessModel.h"
#include "economy/ItemModificationKinds.h"
#include "model/GameKeys.h"

// The upgradable kitchen items of the four restaurant tables, one class per
// item: which table, which upgrade-level key and which economy value. The two
// crepe station items of the breakfast house are in ItemModificationKinds.h.
// What the designer sets per item (unlock level, costs, adjusters) is in
// KitchenUpgradeCatalog.

#define SHORTORDER_PRICE_ITEM(Name, Table, Key, Economy, Property)                                         \
    class Name final : public PriceItemModification { \
        ENGINE_COMPONENT(Name)                                                                           \
    public:                                                                                              \
        Name()                                                                                           \
            : PriceItemModification(Table, GameKeys::Key,                                                \
                                    EconomyPrice{&GameBusinessModel::Economy::Property,                  \
                                                 &GameBusinessModel::Economy::Property}) {}              \
    };

// The property is named twice because getter and setter are overloads of one name: the member
// types of EconomyTime pick the float() form for the first and the void(float) form for the
// second. A property with other types, such as an int price, fails to compile here. The compiler
// does not check that Table, Key and Economy belong together; a wrong table number would tie the
// item's unlocking to another table's level. The Economy argument is needed since property names
// repeat, as MAKING_TIME_OF_DRINK does for tables 2 and 3.
#define SHORTORDER_TIME_ITEM(Name, Table, Key, Economy, Property)                                          \
    class Name final : public TimeItemModification { \
        ENGINE_COMPONENT(Name)                                                                           \
    public:                                                                                              \
        Name()                                                                                           \
            : TimeItemModification(Table, GameKeys::Key,                                                 \
                                   EconomyTime{&GameBusinessModel::Economy::Property,                    \
                                               &GameBusinessModel::Economy::Property}) {}                \
    };

// Takes no economy argument, since a step of this kind changes only the level stored under Key.
// RefineProduct still runs in full around the empty StepUp: it stores the next level, calls the
// payment and refreshes. Each item needs a key of its own, because two items with one key would
// share a level and upgrade together. When editing these macros, keep the backslash last on each
// continued line and put no line comment inside: lines are joined before comments are removed, so
// such a comment would swallow the rest of the class.
#define SHORTORDER_COUNT_ITEM(Name, Table, Key)                                                            \
    class Name final : public CountItemModification { \
        ENGINE_COMPONENT(Name)                                                                           \
    public:                                                                                              \
        Name() : CountItemModification(Table, GameKeys::Key) {}                                          \
    };


// ---- table 1, breakfast house ----
SHORTORDER_PRICE_ITEM(Restaurant1ChocolateModification, 1, Rest1_ChocolateUpgrade, Rest1_Economy, PRICE_OF_REST1_CHOCOLATE)
SHORTORDER_PRICE_ITEM(Restaurant1CoffeeModification, 1, Rest1_CoffeeUpgrade, Rest1_Economy, PRICE_OF_TABLE1_COFFEE)
SHORTORDER_PRICE_ITEM(Restaurant1CrapeModification, 1, Rest1_CrapeUpgrade, Rest1_Economy, PRICE_OF_REST1_CRAPE)
SHORTORDER_PRICE_ITEM(Restaurant1EggModification, 1, Rest1_BlueBerriesUpgrade, Rest1_Economy, PRICE_OF_REST1_BLUEBERRIES)
SHORTORDER_PRICE_ITEM(Restaurant1StrawberryModification, 1, Rest1_StrawberyyUpgrade, Rest1_Economy, PRICE_OF_REST1_STRAWBERRY)
SHORTORDER_PRICE_ITEM(Restaurant1WhiteCreamModification, 1, Rest1_CheeseUpgrade, Rest1_Economy, PRICE_OF_TABLE1_CHEESE)
SHORTORDER_TIME_ITEM(Restauarant1CoffeeMachineModification, 1, Rest1_CoffeeMachineUpgrade, Rest1_Economy, MAKING_TIME_OF_COFFEE)

// ---- table 2, burger shop ----
SHORTORDER_PRICE_ITEM(Restaurant2BurgerBunModification, 2, Rest2_BurgerRotyUpgrade, Rest2_Economy, PRICE_OF_REST2_BURGER_BUN)
SHORTORDER_PRICE_ITEM(Restuarant2CheeseModification, 2, Rest2_PaneerUpgrade, Rest2_Economy, PRICE_OF_REST2_PANEER)
SHORTORDER_PRICE_ITEM(Restuarant2FriesModification, 2, Rest2_AloganoChipsUpgrade, Rest2_Economy, PRICE_OF_REST2_ALOGANOCHIPS)
SHORTORDER_PRICE_ITEM(Restuarant2GreenLeaveModification, 2, Rest2_SheenyPryUpgrade, Rest2_Economy, PRICE_OF_REST2_SHEENY_PARY)
SHORTORDER_PRICE_ITEM(Restuarant2HotDogBunModification, 2, Rest2_HotDogRotyUpgrade, Rest2_Economy, PRICE_OF_REST2_HOTDOG_BUN)
SHORTORDER_PRICE_ITEM(Restuarant2JuiceModification, 2, Rest2_DrinkGlassUpgrade, Rest2_Economy, PRICE_OF_REST2_DRINK)
SHORTORDER_PRICE_ITEM(Restuarant2KetchupModification, 2, Rest2_ChakniUpgrade, Rest2_Economy, PRICE_OF_TABLE2_KETCHUP)
SHORTORDER_PRICE_ITEM(Restuarant2PattyModification, 2, Rest2_BurgerMeatUpgrade, Rest2_Economy, PRICE_OF_REST2_BURGER_MEAT)
SHORTORDER_PRICE_ITEM(Restuarant2SausageModification, 2, Rest2_HotDogMeatUpgrade, Rest2_Economy, PRICE_OF_REST2_HOTDOG_SAUSAGE)
SHORTORDER_TIME_ITEM(Restuarant2FriesMachineModification, 2, Rest2_AloganoMachineUpgrade, Rest2_Economy, MAKING_TIME_OF_ALOGANO_CHIPS)
SHORTORDER_TIME_ITEM(Restuarant2HotDogStoveModification, 2, Rest2_HotDogStoveUpgrade, Rest2_Economy, COOKING_DURAION_OF_MEAT)
SHORTORDER_TIME_ITEM(Restuarant2JuiceMachineModification, 2, Rest2_DrinkMachineUpgrade, Rest2_Economy, MAKING_TIME_OF_DRINK)
SHORTORDER_TIME_ITEM(Restuarant2PattyStoveModification, 2, Rest2_BurgerMeatStoveUpgrade, Rest2_Economy, COOKING_DURATION_OF_MEAT)
SHORTORDER_COUNT_ITEM(Restaurant2BurgerPlateModification, 2, Rest2_BurgerPlateUpgrade)
SHORTORDER_COUNT_ITEM(Restuarant2HotDogPlateModification, 2, Rest2_HotDogPlateUpgrade)

// ---- table 3, donut shop ----
SHORTORDER_PRICE_ITEM(Restaurant3ChocolateModification, 3, Rest3_donutsChocolateUpgrade, Rest3_Economy, PRICE_OF_TABLE3_CHOCOLATE)
SHORTORDER_PRICE_ITEM(Restaurant3CoconutModification, 3, Rest3_pastriesCoconutSpritesUpgrade, Rest3_Economy, PRICE_OF_REST3_COCONUT)
SHORTORDER_PRICE_ITEM(Restaurant3DonutModification, 3, Rest3_donutUpgrade, Rest3_Economy, PRICE_OF_REST3_DONUT)
SHORTORDER_PRICE_ITEM(Restaurant3JellyModification, 3, Rest3_pastriesJellySpritesUpgrade, Rest3_Economy, PRICE_OF_REST3_JELLY)
SHORTORDER_PRICE_ITEM(Restaurant3MailkShakeModification, 3, Rest3_milkshakeUpgrade, Rest3_Economy, PRICE_OF_REST3_MAILKSHAKE)
SHORTORDER_PRICE_ITEM(Restaurant3PestriesModification, 3, Rest3_pastriesSpritesUpgrade, Rest3_Economy, PRICE_OF_REST3_PESTRIES)
SHORTORDER_PRICE_ITEM(Restaurant3SprinklesModification, 3, Rest3_donutSprinklesUpgrade, Rest3_Economy, PRICE_OF_REST3_SPRINKLES)
SHORTORDER_PRICE_ITEM(Restaurant3StraberryModification, 3, Rest3_donutStrawberryCreamUpgrade, Rest3_Economy, PRICE_OF_REST3_STRAWBERRY_CREAM)
SHORTORDER_PRICE_ITEM(Restaurant3WaferModification, 3, Rest3_waffersSpritesUpgrade, Rest3_Economy, PRICE_OF_REST3_WAFER)
SHORTORDER_PRICE_ITEM(Restaurant3WhiteCreamModification, 3, Rest3_pastriesCreamSpritesUpgrade, Rest3_Economy, PRICE_OF_REST3_WHITECREAM)
SHORTORDER_TIME_ITEM(Restaurant3DonutStoveModification, 3, Rest3_DountStove_Upgrade, Rest3_Economy, COOKING_TIME_OF_DONUT)
SHORTORDER_TIME_ITEM(Restaurant3MailkShakeMachineModification, 3, Rest3_MalikShakeMachineUpgrade, Rest3_Economy, MAKING_TIME_OF_DRINK)
SHORTORDER_TIME_ITEM(Restaurant3PestriesStoveModification, 3, Rest3_PastriesStovesUpgrade, Rest3_Economy, COOKING_TIME_OF_PESTRIES)
SHORTORDER_TIME_ITEM(Restaurant3WafferMachineModification, 3, Rest3_WafferStoveUpgrade, Rest3_Economy, MAKING_TIME_OF_WAFERS)
SHORTORDER_COUNT_ITEM(Restaurant3DonutsPlateModification, 3, Rest3_DonutPlatesUpgrade)
SHORTORDER_COUNT_ITEM(Restaurant3PestriesPlateModification, 3, Rest3_PastriesPlatesUpgrade)

// ---- table 4, seafood restaurant ----
SHORTORDER_PRICE_ITEM(Table4AsparagusModification, 4, Rest4_AsparagusUpgrade, Rest4_Economy, PRICE_OF_REST4_ASPARAGUS)
SHORTORDER_PRICE_ITEM(Table4FishModification, 4, Rest4_FishUpgrade, Rest4_Economy, PRICE_OF_REST4_FISH)
SHORTORDER_PRICE_ITEM(Table4LemonModification, 4, Rest4_LemonUpgrade, Rest4_Economy, PRICE_OF_REST4_LEMON)
SHORTORDER_PRICE_ITEM(Table4LoobsterModification, 4, Rest4_LoobsterUpgrade, Rest4_Economy, PRICE_OF_REST4_LOOBSTER)
SHORTORDER_PRICE_ITEM(Table4MinesModification, 4, Rest4_MiniesUpgrade, Rest4_Economy, PRICE_OF_REST4_MINIES)
SHORTORDER_PRICE_ITEM(Table4SaladModification, 4, Rest4_MixVigitablesUpgrade, Rest4_Economy, PRICE_OF_TABLE4_FRUIT_MIX)
SHORTORDER_PRICE_ITEM(Table4VinagerModification, 4, Rest4_VinagerUpgrade, Rest4_Economy, PRICE_OF_REST4_VINAGER)
SHORTORDER_PRICE_ITEM(Table4WineGlassModification, 4, Rest4_WineUpgrade, Rest4_Economy, PRICE_OF_REST4_WINE)
SHORTORDER_TIME_ITEM(Table4FishStoveModification, 4, Rest4_FishStoveUpgrade, Rest4_Economy, COOKING_TIME_OF_FISH)
SHORTORDER_TIME_ITEM(Table4LoobsterStoveModification, 4, Rest4_LoobsterStoveUpgrade, Rest4_Economy, COOKING_TIME_OF_LOOBSTER)
SHORTORDER_TIME_ITEM(Table4MixVegitableMachineModification, 4, Rest4_FruitMix_MachineUpgrade, Rest4_Economy, MAKING_TIME_OF_MIXVEGITABLE)
SHORTORDER_TIME_ITEM(Table4WineMachineModification, 4, Rest4_DrinkMachineUpgrade, Rest4_Economy, MAKING_TIME_OF_WIN)
SHORTORDER_COUNT_ITEM(Table4FishPlateModification, 4, Rest4_FishPlatesUpgrade)
SHORTORDER_COUNT_ITEM(Table4LoobsterPlateModification, 4, Rest4_LoobsterPLatesUpgrade)

#undef SHORTORDER_PRICE_ITEM
#undef SHORTORDER_TIME_ITEM
#undef SHORTORDER_COUNT_ITEM
