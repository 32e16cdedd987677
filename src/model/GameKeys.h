/*
 * Holds the fixed texts by which saved values, kitchen items, scenes, sounds and store products
 * are found, and declares the functions that join some of them into longer keys. A plain constant
 * is used as it stands, while a per-map or per-table entry starts from a shared part such as
 * TotalLevelNumber and gets a map name, with a table number before it where needed. Overloads that
 * leave out the map read the live play state, so their result follows what is being played. On/off
 * settings go through getter and setter pairs over device preferences.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/InsideGameRewardOnCompletingGoals.h"
#include "model/TaskType.h"

// The game's dictionary of names: every persisted value, item title, sound,
// scene and store product is named through one of these constants, so two
// parts of the game that use the same value always meet on the same stored
// entry. Several texts differ from their field's name (misspellings
// included); the text is what is stored and must never change, or existing
// saves lose their values.
//
// GameConstentController derives from this, so every name is reached as
// GameConstentController::name too; code below the services reads GameKeys
// directly.
//
// Properties over device preferences are a pair of overloads: X() reads,
// X(value) writes.
struct GameKeys {
    // All members are static, so there is no object to create. A struct serves here where a
    // namespace would not, because GameConstentController can inherit from it and pass the names
    // on.
    GameKeys() = delete;

    // ---- progress and account keys (progress store) ----
    static inline const std::string levelNoConst = "TotalLevelNumber";
    // Coins and gems each have a single entry: no composing function below adds a map or table to
    // them, unlike levels and keys.
    static inline const std::string TotalCoins = "TotalCoins";
    static inline const std::string TotalGems = "TotalGems";
    // First part of the per-map key count. MapKeyCountKey adds the map, which gives
    // TotalKeysHometown_Map for the first one.
    static inline const std::string TotalKeysConst = "TotalKeys";
    // First part of the per-table key count. It begins with Table and not with TotalKeys, so a
    // table's entry can't be taken for a map's.
    static inline const std::string TableKeysConstant = "TableTotalKeys";
    static inline const std::string DiscardMode = "DiscardMode";
    static inline const std::string SaveDateData = "SaveDateData";
    // Furthest map, table and table number, written by the naming pass for the
    // device-or-cloud choice. Not the map the main menu opens, which is
    // GameBusinessModel::LastUnlockMap under another key.
    static inline const std::string LastUnlockMap = "unlockMap";
    // The stored text is unlockTable, while the table number on the next line is stored under its
    // own name. Take care not to mix up the two when reading a save.
    static inline const std::string LastUnlockTable = "unlockTable";
    static inline const std::string LastUnlockTableNo = "LastUnlockTableNo";
    static inline const std::string GemsInPiggyBankCons = "GemsInPiggyBankCons";
    static inline const std::string DataLoadedToServerOnce = "DataLoadedToServerOnce";
    // First part of the per-level tutorial keys, followed by level, table and map: level 3 at
    // table 1 of the first map gives TutorialPlayed31Hometown_Map.
    static inline const std::string TutorialPlay = "TutorialPlayed";
    // The cupcake and candy tutorials were shown (progress store, 1 once shown).
    static inline const std::string CupCakesTutorialPlayed = "CupCakesTutorialPlayed";
    // An entry apart from the cupcake one, so having seen one tutorial says nothing about the
    // other.
    static inline const std::string CandiesTutorialPlayed = "CandiesTutorialPlayed";
    // Composed-key parts that have no constant of their own elsewhere.
    static inline const std::string KeyBoxOpenedConst = "IsKeyBoxOpened";
    // Stands between two numbers: 12 keys at table 3 of the first map give
    // 12GiftReward3Hometown_Map. The text in the middle keeps 12 and 3 from reading like 1 and 23.
    static inline const std::string GiftRewardConst = "GiftReward";
    // One entry per map, such as MapCompletedItaly_Map.
    static inline const std::string MapCompletedConst = "MapCompleted";
    // This part goes at the end, after the task type's name, while most of the other parts open
    // their key.
    static inline const std::string DailyAgendaNameConst = "DailyAgendaName";
    // Also an ending, put after the counter's name. The text equals the name of the enum type, but
    // it is data: renaming the type must leave this string alone.
    static inline const std::string AchievementCounterConst = "InsideGameRewardOnCompletingGoals";
    // String key holding the trial list as a JSON array of upgrade-level keys.
    static inline const std::string TrailVersionKeys = "TrailVersionKeys";

    // ---- scenes and maps ----
    static inline const std::string mapOneName = "Hometown_Map";
    // The same text is the first entry of firstMapTableSceneNames. They are separate literals, so
    // a renamed scene has to be changed in both.
    static inline const std::string Table_1 = "BreakFastRes";
    // The underscore belongs to the constant only; the scene is MainMenu.
    static inline const std::string MainMenu_ = "MainMenu";
    // Repeated at index 1 of mapSceneNames. Map names also end the composed keys, so a new text
    // would lose the map's saved levels and keys as well as its scene.
    static inline const std::string secondMapName = "Italy_Map";
    // Left out of mapSceneNames, so a walk over the maps in order doesn't reach the event map.
    static inline const std::string eventMapName = "EventMap";
    static inline const std::string loadingSceneName = "LoadingScene";
    // The space is part of the scene name.
    static inline const std::string gameShopSceneName = "Game Shop";
    // The maps in order, and the table scenes of the first map by table
    // number (1 at index 0). The second map's tables have no scene names yet.
    static inline const std::vector<std::string> mapSceneNames = {"Hometown_Map", "Italy_Map"};
    // Take the table number less one as the index: table 3 is at index 2, DonutShopRes. Only 1 to
    // 4 are valid, and the vector's [] operator does not check, so test the number first.
    static inline const std::vector<std::string> firstMapTableSceneNames = {
        "BreakFastRes", "BurgerShopRes", "DonutShopRes", "SeaFoodRes"};

    // ---- unlock levels, compared with the first map's level ----
    static constexpr int32_t noBurnBoostUnlockLevel = 10;
    // The unlock levels are not listed in rising order. By number they run: no burn 10, cake 13,
    // candies 14, instant cook 27, combo extender 33, double coins 38, auto serve 41.
    static constexpr int32_t comboExtenderBoostUnlockLevel = 33;
    static constexpr int32_t instantBoostCookUnlockLevel = 27;
    static constexpr int32_t autoServeBoostUnlockLevel = 41;
    static constexpr int32_t doubleCoinBoostUnlockLevel = 38;
    static constexpr int32_t levelToUnlockCake = 13;
    // Just one above the cake's level, so moving either number alone can make both unlock together
    // or swap their order.
    static constexpr int32_t levelToUnlockCandiSweet = 14;

    // ---- booster stock and booster tutorial keys (progress store) ----
    static inline const std::string NoBurnBoostTutPlayed = "NoBurnBoostTutPlayed";
    static inline const std::string NoAngryBoostTutPlayed = "NoAngryBoostTutPlayed";
    static inline const std::string InstantCookBoostTutPlayed = "InstantCookBoostTutPlayed";
    // Says TwiceCoins where the unlock level and the stock key say DoubleCoin, so a search for one
    // word misses the other.
    static inline const std::string TwiceCoinsBoosterTutIsPlayed = "TwiceCoinsBoosterTutIsPlayed";
    static inline const std::string AutoServeBoostTutPlayed = "AutoServeBoostTutPlayed";
    static inline const std::string TotalNoOfNoBurnBoost = "TotalNoOfNoBurnBoost";
    // The combo extender's stock is kept under a no-angry text. Look for TotalNoOfNoAngryBoost in
    // a save; a text made from the constant's name would open a new, empty entry.
    static inline const std::string TotalNoOfComboExtender = "TotalNoOfNoAngryBoost";
    static inline const std::string TotalNoOfInstantCookBoost = "TotalNoOfInstantCookBoost";
    static inline const std::string TotalNoOfDoubleCoinBoost = "TotalNoOfDoubleCoinBoost";
    // The text lacks the NoOf that the four stock keys above have, so a stock key can't be put
    // together from the booster's name.
    static inline const std::string TotalNoOfAutoServeBoost = "TotalAutoServeBoost";
    static inline const std::string TotalNoOfMoreCustomerBoost = "TotalNoOfMoreCustomerBoost";
    static inline const std::string TotalNoOfExtraTimeBoost = "TotalNoOfExtraTimeBoost";
    static inline const std::string TotalNoOfSecondChanceBoost = "TotalNoOfSecondChanceBoost";
    // Cupcakes and candies are counted under AmountOf texts. This is the stock, not the flag that
    // says the tutorial was shown.
    static inline const std::string TotalNoOfCupCakes = "AmountOfCupCakes";
    // The odd ending is part of the stored text and has to stay.
    static inline const std::string TotalNoOfCandies = "AmountOfCandiesGoly";

    // ---- kitchen item identity titles (compared, never stored) ----
    static inline const std::string Res1_Drink = "Rest1_Coffee";
    // The text begins with Res1, without the t that this table's other titles have. Strings match
    // only letter for letter, so an item titled Rest1_Chocolate would not be this one.
    static inline const std::string Res1_Chocolate = "Res1_Chocolate";
    // Cheese is called Paneer in this title, but Cheese in its upgrade and price keys.
    static inline const std::string Rest1_Paneer = "Rest1_Paneer";
    static inline const std::string Rest1_BlueBerries = "Rest1_BlueBerries";
    static inline const std::string Rest1_Strawberry = "Rest1_Strawberry";
    static inline const std::string Rest1_Crape = "Rest1_Crape";
    static inline const std::string Rest2_Juice = "Rest2_Juice";
    static inline const std::string Rest2_Fries = "Rest2_Fries";
    static inline const std::string Rest2_Paneer = "Rest2_Paneer";
    static inline const std::string Rest2_Chakni = "Rest2_Chakni";
    static inline const std::string Rest2_BurgerBun = "Rest2_BurgerBun";
    static inline const std::string Rest2_GreenLeaves = "Rest2_GreenLeaves";
    static inline const std::string Rest2_HotDogMeat = "Rest2_HotDogMeat";
    static inline const std::string Rest2_HotDogRoty = "Rest2_HotDogRoty";
    // REST2 is in capitals, and string comparison minds the case: Rest2_BurgerMeat is not equal to
    // this title.
    static inline const std::string Rest2_BurgerMeat = "REST2_BurgerMeat";
    // The milkshake has several spellings: MalikShake here and for its machine, milkshake in its
    // upgrade key, MilkShake in its price and Milkshake in its making time. None of them can be
    // had from another by changing the ending.
    static inline const std::string Rest3_MalikShake = "Rest3_MalikShake";
    static inline const std::string Rest3_PastriesWhiteCream = "Rest3_PastriesWhiteCream";
    // Serves as a price key too, so a new text for the title would also move the stored price.
    static inline const std::string Rest3_PastriesCoconut = "Rest3_PastriesCoconut";
    static inline const std::string Rest3_DonutStrawberryCream = "Rest3_DonutStrawberryCream";
    static inline const std::string Rest3_DonutChocolate = "Rest3_DonutChocolate";
    static inline const std::string Rest3_DonutSprinkles = "Rest3_DonutSprinkles";
    // The second title that doubles as a price key. Here the text has no Price at its end, so a
    // search for that word won't find it.
    static inline const std::string Rest3_Pastries = "Rest3_Pastries";
    static inline const std::string Rest3_Wafers = "Rest3_Wafers";
    static inline const std::string Rest3_Donut = "Rest3_Donut";
    static inline const std::string Rest3_PastriesJelly = "Rest3_PastriesJelly";
    static inline const std::string Rest4_Wine = "Rest4_Wine";
    static inline const std::string Rest4_Loobster = "Rest4_Loobster";
    // Some titles of table 4 hold texts that name other items and other tables. What an item has
    // to carry is the text, here Rest7_BasilLeaf, and not the constant's name.
    static inline const std::string Rest4_Vinager = "Rest7_BasilLeaf";
    // The text says Shrimps, while the upgrade and price keys say Asparagus.
    static inline const std::string Rest4_Asparagus = "Rest4_Shrimps";
    // The title text is Table7_Pizza, but the upgrade, price and time keys say fish. The title
    // can't be cut up to find the keys that go with it.
    static inline const std::string Rest4_Fish = "Table7_Pizza";
    static inline const std::string Rest4_Lemon = "Table7_TomatoSause";
    static inline const std::string Rest4_Minies = "Table7_Sausage";
    // Spelled Vigitables here and in the upgrade key, but Vegitable, with no s, in the making
    // time.
    static inline const std::string Rest4_MixVigitables = "Rest4_MixVigitables";
    // event table
    static inline const std::string ChristmasTable_Cake = "ChristmasTable_Cake";
    static inline const std::string ChristmasTable_CakeChocolate = "ChristmasTable_CakeChocolate";
    static inline const std::string ChristmasTable_CakeBlueCream = "ChristmasTable_CakeBlueCream";
    static inline const std::string ChristmasTable_CakeSnowCandies = "ChristmasTable_CakeSnowCandies";
    static inline const std::string ChristmasTable_CakeGingerBreadCandies = "ChristmasTable_CakeGingerBreadCandies";
    static inline const std::string ChristmasTable_CakeGiftCandies = "ChristmasTable_CakeGiftCandies";
    static inline const std::string ChristmasTable_CakeTreeCandies = "ChristmasTable_CakeTreeCandies";
    static inline const std::string ChristmasTable_Fish = "ChristmasTable_Fish";
    static inline const std::string ChristmasTable_FishLemonSauce = "ChristmasTable_FishLemonSauce";
    static inline const std::string ChristmasTable_FishOnion = "ChristmasTable_FishOnion";
    static inline const std::string ChristmasTable_Soup = "ChristmasTable_Soup";
    static inline const std::string ChristmasTable_SoupSauce = "ChristmasTable_SoupSauce";
    // The title and the upgrade text say Potatoes, the price text Potatos.
    static inline const std::string ChristmasTable_SoupPotatoes = "ChristmasTable_SoupPotatoes";
    static inline const std::string ChristmasTable_SoupGreenLeaf = "ChristmasTable_SoupGreenLeaf";
    static inline const std::string ChristmasTable_JuiceMachine = "ChristmasTable_CakeTreeCandies";
    static inline const std::string ChristmasTable_Juice = "ChristmasTable_CakeTreeCandies";

    // ---- upgrade-level keys (int 0, 1, 2 in the progress store) ----
    static inline const std::string Rest1_CrapeUpgrade = "Rest1_CrapeUpgrade";
    // Upgrade keys can be stored in two places: as the name of a level in the progress store and
    // as an element of the trial list's JSON array. Changing a text would lose the first and leave
    // a dead name in the second.
    static inline const std::string Rest1_ChocolateUpgrade = "Rest1_ChocolateUpgrade";
    static inline const std::string Rest1_CheeseUpgrade = "Rest1_CheeseUpgrade";
    // The doubled y is in the stored text too, although the item title is spelled Strawberry.
    static inline const std::string Rest1_StrawberyyUpgrade = "Rest1_StrawberyyUpgrade";
    static inline const std::string Rest1_BlueBerriesUpgrade = "Rest1_BlueBerriesUpgrade";
    static inline const std::string Rest1_CoffeeUpgrade = "Rest1_CoffeeUpgrade";
    // Food, machine and plate each have a key, so raising one of them leaves the levels of the
    // others as they were.
    static inline const std::string Rest1_ToastMachineUpgrade = "Rest1_ToastMachineUpgrade";
    static inline const std::string Rest1_ToastPlateUpgrade = "Rest1_ToastPlateUpgrade";
    static inline const std::string Rest1_CoffeeMachineUpgrade = "Rest1_CoffeeMachineUpgrade";
    // Table 2 is where names and texts part most: of its fifteen upgrade keys only the burger
    // plate, the hot dog stove and the hot dog plate are stored under their own names. Copy the
    // text when you look into a save.
    static inline const std::string Rest2_DrinkGlassUpgrade = "Rest2_JuiceGlassUpgrade";
    static inline const std::string Rest2_DrinkMachineUpgrade = "Rest2_JuiceMachineUpgrade";
    // Alogano in the name is Fries in the text, here and for the machine below. The title and the
    // price say Fries in both.
    static inline const std::string Rest2_AloganoChipsUpgrade = "Rest2_FriesUpgrade";
    static inline const std::string Rest2_AloganoMachineUpgrade = "Rest2_FriesMachineUpgrade";
    // Stored as Cheese, like the price, while the item title keeps Paneer in its text.
    static inline const std::string Rest2_PaneerUpgrade = "Rest2_CheeseUpgrade";
    // Stored as KetchUp with a capital U, as the price is. The item title is still Rest2_Chakni.
    static inline const std::string Rest2_ChakniUpgrade = "Rest2_KetchUpUpgrade";
    // Roty becomes Bun in the upgrade and price texts of both the burger and the hot dog, but the
    // hot dog's title text keeps Roty.
    static inline const std::string Rest2_BurgerRotyUpgrade = "Rest2_BurgerBunUpgrade";
    static inline const std::string Rest2_BurgerPlateUpgrade = "Rest2_BurgerPlateUpgrade";
    static inline const std::string Rest2_HotDogRotyUpgrade = "Rest2_HotDogBunUpgrade";
    static inline const std::string Rest2_HotDogStoveUpgrade = "Rest2_HotDogStoveUpgrade";
    // The constant's name gives no hint of its item; the text ties it to the green leaves, whose
    // title and price use the same word.
    static inline const std::string Rest2_SheenyPryUpgrade = "Rest2_GreenLeavesUpgrade";
    // Meat becomes Patty in the text, for the stove below as well. The price and the two cooking
    // times say Patty even in their names.
    static inline const std::string Rest2_BurgerMeatUpgrade = "Rest2_BurgerPattyUpgrade";
    static inline const std::string Rest2_BurgerMeatStoveUpgrade = "Rest2_BurgerPattyStoveUpgrade";
    // The text with nothing after HotDog is the meat's level. The bun, the stove and the plate
    // each add a word of their own.
    static inline const std::string Rest2_HotDogMeatUpgrade = "Rest2_HotDogUpgrade";
    static inline const std::string Rest2_HotDogPlateUpgrade = "Rest2_HotDogPlateUpgrade";
    static inline const std::string Rest3_milkshakeUpgrade = "Rest3_milkshakeUpgrade";
    static inline const std::string Rest3_pastriesSpritesUpgrade = "Rest3_pastriesSpritesUpgrade";
    // Sprites is part of some of the stored names in this table; the value is still an upgrade
    // level like the others.
    static inline const std::string Rest3_pastriesCreamSpritesUpgrade = "Rest3_pastriesCreamSpritesUpgrade";
    static inline const std::string Rest3_pastriesJellySpritesUpgrade = "Rest3_pastriesJellySpritesUpgrade";
    static inline const std::string Rest3_pastriesCoconutSpritesUpgrade = "Rest3_pastriesCoconutSpritesUpgrade";
    static inline const std::string Rest3_donutUpgrade = "Rest3_donutUpgrade";
    static inline const std::string Rest3_donutsChocolateUpgrade = "Rest3_donutsChocolateUpgrade";
    static inline const std::string Rest3_donutSprinklesUpgrade = "Rest3_donutSprinklesUpgrade";
    static inline const std::string Rest3_donutStrawberryCreamUpgrade = "Rest3_donutStrawberryCreamUpgrade";
    // An entry of its own beside the sprinkles and the strawberry cream, so these three levels are
    // kept apart.
    static inline const std::string Rest3_donutStrawSprinklesUpgrade = "Rest3_donutStrawSprinklesUpgrade";
    // Wafers are spelled waffers here, Waffer for their stove and plate, Wafers in the title, and
    // Wafer in the price and making time.
    static inline const std::string Rest3_waffersSpritesUpgrade = "Rest3_waffersSpritesUpgrade";
    static inline const std::string Rest3_DonutPlatesUpgrade = "Rest3_DonutPlatesUpgrade";
    // The text starts with Rest2, so collecting table 3's entries by the prefix Rest3 leaves this
    // one out. The spelling Dount and the underscore before Upgrade are stored as well.
    static inline const std::string Rest3_DountStove_Upgrade = "Rest2_DountStove_Upgrade";
    static inline const std::string Rest3_PastriesPlatesUpgrade = "Rest3_PastriesPlatesUpgrade";
    static inline const std::string Rest3_PastriesStovesUpgrade = "Rest3_PastriesStovesUpgrade";
    static inline const std::string Rest3_WafferStoveUpgrade = "Rest3_WafferStoveUpgrade";
    static inline const std::string Rest3_WafferPlateUpgrade = "Rest3_WafferPlateUpgrade";
    static inline const std::string Rest3_MalikShakeMachineUpgrade = "Rest3_MalikShakeMachineUpgrade";
    static inline const std::string Rest4_WineUpgrade = "Rest4_WineUpgrade";
    static inline const std::string Rest4_LoobsterUpgrade = "Rest4_LoobsterUpgrade";
    static inline const std::string Rest4_VinagerUpgrade = "Rest4_VinagerUpgrade";
    static inline const std::string Rest4_AsparagusUpgrade = "Rest4_AsparagusUpgrade";
    static inline const std::string Rest4_FishUpgrade = "Rest4_FishUpgrade";
    static inline const std::string Rest4_LemonUpgrade = "Rest4_LemonUpgrade";
    static inline const std::string Rest4_MiniesUpgrade = "Rest4_MiniesUpgrade";
    static inline const std::string Rest4_MixVigitablesUpgrade = "Rest4_MixVigitablesUpgrade";
    // The capital L in PLates is stored; the fish plates below have the usual spelling.
    static inline const std::string Rest4_LoobsterPLatesUpgrade = "Rest4_LoobsterPLatesUpgrade";
    static inline const std::string Rest4_LoobsterStoveUpgrade = "Rest4_LoobsterStoveUpgrade";
    static inline const std::string Rest4_FishPlatesUpgrade = "Rest4_FishPlatesUpgrade";
    static inline const std::string Rest4_FishStoveUpgrade = "Rest4_FishStoveUpgrade";
    static inline const std::string Rest4_FruitMix_MachineUpgrade = "Rest4_FruitMix_MachineUpgrade";
    // Belongs to table 4 but is stored with the prefix Rest3, so a search by prefix lists it under
    // table 3.
    static inline const std::string Rest4_DrinkMachineUpgrade = "Rest3_WineMachineUpgrade";
    // event table
    static inline const std::string ChristmasTable_JuiceMachineUpgrade = "ChristmasTable_JuiceMachineUpgrade";
    static inline const std::string ChristmasTable_JuiceUpgrade = "ChristmasTable_JuiceUpgrade";
    static inline const std::string ChristmasTable_CakeUpgrade = "ChristmasTable_CakeUpgrade";
    // The event table's cake has a plate but no stove in this group, while the soup has both and
    // the fish only a plate.
    static inline const std::string ChristmasTable_CakePlateUpgrade = "ChristmasTable_CakePlateUpgrade";
    static inline const std::string ChristmasTable_CakeSnowCandiesUpgrade = "ChristmasTable_CakeSnowCandiesUpgrade";
    static inline const std::string ChristmasTable_CakeBlueCreamUpgrade = "ChristmasTable_CakeBlueCreamUpgrade";
    static inline const std::string ChristmasTable_CakeChocolateUpgrade = "ChristmasTable_CakeChocolateUpgrade";
    // The upgrade text leaves out the Candies that the title and the price of this topping have.
    static inline const std::string ChristmasTable_CakeTreeUpgrade = "ChristmasTable_CakeTreeUpgrade";
    static inline const std::string ChristmasTable_CakeGiftCandiesUpgrade = "ChristmasTable_CakeGiftCandiesUpgrade";
    static inline const std::string ChristmasTable_SoupUpgrade = "ChristmasTable_SoupUpgrade";
    static inline const std::string ChristmasTable_SoupPlateUpgrade = "ChristmasTable_SoupPlateUpgrade";
    static inline const std::string ChristmasTable_SoupStoveUpgrade = "ChristmasTable_SoupStoveUpgrade";
    static inline const std::string ChristmasTable_SoupGreenLeafUpgrade = "ChristmasTable_SoupGreenLeafUpgrade";
    static inline const std::string ChristmasTable_SoupSauceUpgrade = "ChristmasTable_SoupSauceUpgrade";
    static inline const std::string ChristmasTable_FishPlateUpgrade = "ChristmasTable_FishPlateUpgrade";
    static inline const std::string ChristmasTable_FishUpgrade = "ChristmasTable_FishUpgrade";
    static inline const std::string ChristmasTable_FishOnionUpgrade = "ChristmasTable_FishOnionUpgrade";
    static inline const std::string ChristmasTable_FishLemonSauceUpgrade = "ChristmasTable_FishLemonSauceUpgrade";
    // The upgrade is stored as CakeCris, while the title and price texts of the same topping say
    // CakeGingerBreadCandies.
    static inline const std::string ChristmasTable_CakeGingerBreadUpgrade = "ChristmasTable_CakeCrisUpgrade";
    // The name says Potatos, the text Potatoes. The price further down is Potatos in both, so the
    // two endings must not be made alike.
    static inline const std::string ChristmasTable_SoupPotatosUpgrade = "ChristmasTable_SoupPotatoesUpgrade";

    // ---- price and time keys of the table economies ----
    // table 1
    static inline const std::string Rest1_CrapePrice = "Rest1_CrapePrice";
    static inline const std::string Rest1_ChocolatePrice = "Rest1_ChocolatePrice";
    // Shortened to Berries for the price, where the title and the upgrade key say BlueBerries.
    static inline const std::string Rest1_BerriesPrice = "Rest1_BerriesPrice";
    static inline const std::string Rest1_EggPrice = "Rest1_EggPrice";
    static inline const std::string Rest1_CheesePrice = "Rest1_CheesePrice";
    static inline const std::string Rest1_DrinkPrice = "Rest1_DrinkPrice";
    // Named Bread but stored as Toast, which matches the burning time on the next line.
    static inline const std::string Rest1_BreadCookingTime = "Rest1_ToastCookingTime";
    static inline const std::string Rest1_ToastBurningTime = "Rest1_ToastBurningTime";
    // Coffee has one making time and no burning time. The keys show this split again and again:
    // food from a stove has a cooking and a burning time, what a machine makes has a making time
    // alone.
    static inline const std::string Rest1_CoffeeMakingTime = "Rest1_CoffeeMakingTime";
    // table 2
    static inline const std::string Rest2_BurgerPattyPrice = "Rest2_BurgerPattyPrice";
    // The hot dog's meat is a Sausage in the price and time keys, HotDogMeat in the title and
    // plain HotDog in the upgrade text.
    static inline const std::string Rest2_HotDogSausagePrice = "Rest2_HotDogSausagePrice";
    static inline const std::string Rest2_JuicePrice = "Rest2_JuicePrice";
    // From here to the hot dog bun the names follow the old words, Chakni, Paneer and Roty, while
    // the texts say KetchUp, Cheese and Bun.
    static inline const std::string Rest2_ChakniPrice = "Rest2_KetchUpPrice";
    static inline const std::string Rest2_PaneerPrice = "Rest2_CheesePrice";
    static inline const std::string Rest2_BurgerRotyPrice = "Rest2_BurgerBunPrice";
    static inline const std::string Rest2_HotDogRotyPrice = "Rest2_HotDogBunPrice";
    static inline const std::string Rest2_GreenLeavesPrice = "Rest2_GreenLeavesPrice";
    static inline const std::string Rest2_FriesPrice = "Rest2_FriesPrice";
    // Patty and sausage each have a pair of cooking and burning times, so the two stoves can be
    // tuned apart.
    static inline const std::string Rest2_PattyCookingTime = "Rest2_PattyCookingTime";
    static inline const std::string Rest2_PattyBurningTime = "Rest2_PattyBurningTime";
    static inline const std::string Rest2_SausageCookingTime = "Rest2_SausageCookingTime";
    static inline const std::string Rest2_SausageBurningTime = "Rest2_SausageBurningTime";
    static inline const std::string Rest2_JuiceMakingTime = "Rest2_JuiceMakingTime";
    static inline const std::string Rest2_FriesMakingTime = "Rest2_FriesMakingTime";
    // table 3
    static inline const std::string Rest3_DonutPrice = "Rest3_DonutPrice";
    // Rest3_Pastries (also an item title above) is this table's pastry price key.
    static inline const std::string Rest3_JellyPrice = "Rest3_JellyPrice";
    static inline const std::string Rest3_MilkShakePrice = "Rest3_MilkShakePrice";
    static inline const std::string Rest3_WaferPrice = "Rest3_WaferPrice";
    // Rest3_PastriesCoconut (also an item title above) is this table's coconut add-on price key.
    static inline const std::string Rest3_MilkshakeMakingTime = "Rest3_MilkshakeMakingTime";
    // Each topping has a price of its own next to the price of the donut or pastry it goes on.
    static inline const std::string Rest3_ChocolatePrice = "Rest3_ChocolatePrice";
    static inline const std::string Rest3_StrawberryPrice = "Rest3_StrawberryPrice";
    static inline const std::string Rest3_SprinklesPrice = "Rest3_SprinklesPrice";
    static inline const std::string Rest3_WhiteCreamPrice = "Rest3_WhiteCreamPrice";
    static inline const std::string Rest3_DonutCookingTime = "Rest3_DonutCookingTime";
    static inline const std::string Rest3_DonutBurningTime = "Rest3_PastryBurningTime";
    static inline const std::string Rest3_PastryCookingTime = "Rest3_PastryCookingTime";
    static inline const std::string Rest3_PastryBurningTime = "Rest3_PastryBurningTime";
    // Wafers follow the machine pattern: they have a making time and no burning time here.
    static inline const std::string Rest3_WaferMakingTime = "Rest3_WaferMakingTime";
    // table 4
    static inline const std::string Rest4_LoobsterPrice = "Rest4_LoobsterPrice";
    static inline const std::string Rest4_FishPrice = "Rest4_FishPrice";
    static inline const std::string Rest4_LoobsterCookingTime = "Rest4_LoobsterCookingTime";
    // The letters in Loosbter are swapped here but not in the cooking time above. Replacing
    // Cooking with Burning in that text would give an entry that doesn't exist.
    static inline const std::string Rest4_LoosbterBurningTime = "Rest4_LoosbterBurningTime";
    // A small f here and a capital F in the burning time below. Both are stored that way, so this
    // pair can't be derived from each other either.
    static inline const std::string Rest4_fishCookingTime = "Rest4_fishCookingTime";
    static inline const std::string Rest4_FishBurningTime = "Rest4_FishBurningTime";
    static inline const std::string Rest4_VinagerPrice = "Rest4_VinagerPrice";
    static inline const std::string Rest4_LemonPrice = "Rest4_LemonPrice";
    static inline const std::string Rest4_AsparagusPrice = "Rest4_AsparagusPrice";
    static inline const std::string Rest4_MiniesPrice = "Rest4_MiniesPrice";
    static inline const std::string Rest4_WinePrice = "Rest4_WinePrice";
    // The only price text in this table with underscores inside the item's name.
    static inline const std::string Rest4_Fruit_Mix_Price = "Rest4_Fruit_Mix_Price";
    static inline const std::string Rest4_wineMakingTime = "Rest4_wineMakingTime";
    // Two making times close table 4, for the wine and for the mix; neither has a burning time to
    // go with it.
    static inline const std::string Rest4_MixVegitableMakingTime = "Rest4_MixVegitableMakingTime";
    // event table
    static inline const std::string ChristmasTable_CakePrice = "ChristmasTable_CakePrice";
    static inline const std::string ChristmasTable_CakeBlueCreamPrice = "ChristmasTable_CakeBlueCreamPrice";
    static inline const std::string ChristmasTable_FishCookingTime = "ChristmasTable_FishCookingTime";
    static inline const std::string ChristmasTable_FishBurningTime = "ChristmasTable_FishBurningTime";
    // Unlike the fish above, the soup has no burning time among these keys.
    static inline const std::string ChristmasTable_SoupCookingTime = "ChristmasTable_SoupCookingTime";
    static inline const std::string ChristmasTable_CakeChocolatePrice = "ChristmasTable_CakeChocolatePrice";
    static inline const std::string ChristmasTable_CakeGiftCandiesPrice = "ChristmasTable_CakeGiftCandiesPrice";
    static inline const std::string ChristmasTable_CakeTreeCandiesPrice = "ChristmasTable_CakeTreeCandiesPrice";
    // The text has Candies before Price, although the constant's name does not.
    static inline const std::string ChristmasTable_CakeGingerBreadPrice = "ChristmasTable_CakeGingerBreadCandiesPrice";
    static inline const std::string ChristmasTable_CakeSnowCandiesPrice = "ChristmasTable_CakeSnowCandiesPrice";
    static inline const std::string ChristmasTable_JuicePrice = "ChristmasTable_JuicePrice";
    static inline const std::string ChristmasTable_FishPrice = "ChristmasTable_FishPrice";
    static inline const std::string ChristmasTable_FishOnionPrice = "ChristmasTable_FishOnionPrice";
    // Sauce is in the name only; the stored text ends in FishLemonPrice.
    static inline const std::string ChristmasTable_FishLemonSaucePrice = "ChristmasTable_FishLemonPrice";
    static inline const std::string ChristmasTable_SoupPrice = "ChristmasTable_SoupPrice";
    static inline const std::string ChristmasTable_SoupSaucePrice = "ChristmasTable_SoupSaucePrice";
    // Keeps the short spelling Potatos in name and text, unlike the upgrade key.
    static inline const std::string ChristmasTable_SoupPotatosPrice = "ChristmasTable_SoupPotatosPrice";
    static inline const std::string ChristmasTable_SoupGreenLeafPrice = "ChristmasTable_SoupGreenLeafPrice";
    static inline const std::string ChristmasTable_JuiceMakingTime = "ChristmasTable_JuiceMakingTime";

    // ---- sound names ----
    static inline const std::string ButtonClickSound = "ButtonClickSound";
    // Played by the patience bar when a customer without the IsAdmi flag starts to wait. The text
    // drops the word Sound, as many below do, but others keep it, so neither form can be assumed.
    static inline const std::string FemaleWaitingSound = "FemaleWaiting";
    static inline const std::string CoinsThroughSound = "CoinsThroughSound";
    static inline const std::string OpeningMianPage = "OpeningMianPage";
    static inline const std::string ItemCookedSound = "ItemCookedSound";
    static inline const std::string PlacePlateSound = "PlacePlateSound";
    static inline const std::string MapBGSound = "MapBGSound";
    // The title music of the loading screen and the main menu.
    static inline const std::string TitleBGSound = "TitleBGSound";
    // The text is CakeOrPie, without the Place of the name.
    static inline const std::string CakeOrPiePlaceSound = "CakeOrPie";
    static inline const std::string FryingCompleteSound = "FryingComplete";
    static inline const std::string Pop_HideSound = "Pop_HideSound";
    static inline const std::string SaladMixSound = "SaladMix";
    static inline const std::string ItemRecieveSound = "ItemReceive";
    static inline const std::string Pop_ShowSound = "Pop_ShowSound";
    static inline const std::string MachinePresSound = "MachinePress";
    static inline const std::string SpiningSound = "Spining";
    // Not a sound of its own: the text is that of Pop_ShowSound, so replacing that sound changes
    // what is heard for the booster too.
    static inline const std::string Activate_Booster = "Pop_ShowSound";
    static inline const std::string OrderServingSound = "OrderServingSound";
    static inline const std::string SpinStopSound = "SpinStop";
    static inline const std::string ItemTapSound = "ItemTapSound";
    static inline const std::string ComboActiveSound = "ComboActive";
    static inline const std::string ToasterStartSound = "ToasterStartSound";
    static inline const std::string TableBgSound = "TableBgSound";
    // The text is in the past tense, ItemPicked, as are ItemPlaced and CoinsAdded.
    static inline const std::string ItemPickSound = "ItemPicked";
    static inline const std::string ToasterStopSound = "ToasterStopSound";
    static inline const std::string LevelCompletedSound = "LevelCompleted";
    static inline const std::string ItemUnlockSound = "ItemUnlock";
    static inline const std::string ItemBurnSound = "ItemBurnSound";
    static inline const std::string LevelFailedSound = "LevelFailed";
    static inline const std::string JuiceMakingSound = "JuiceMaking";
    static inline const std::string openOrderBoxSound = "openOrderBoxSound";
    static inline const std::string CoinsAddSound = "CoinsAdded";
    static inline const std::string TrashItemSound = "TrashItem";
    static inline const std::string loadOrder = "loadOrder";
    // Its partner is stored as CoinsAdded, but this one is CoinsSubtract, so the two texts don't
    // follow one form.
    static inline const std::string CoinsSubtractSound = "CoinsSubtract";
    static inline const std::string WrongItemPickSound = "WrongItemPick";
    // Here the whole wording differs: the text is AllOrderComplete.
    static inline const std::string UserAllOrderIsCompletd = "AllOrderComplete";
    // Another text that can't be guessed from its name: DoUpgradeKitchenUtensil.
    static inline const std::string UpgradeItemSound = "DoUpgradeKitchenUtensil";
    static inline const std::string SteamerSound = "Steamer";
    static inline const std::string GettingCoins = "GettingCoins";
    static inline const std::string GrillingSound = "GrillingSound";
    static inline const std::string PouringSound = "Pouring";
    static inline const std::string GettingDishes = "GettingDishes";
    static inline const std::string FrySound = "FrySound";
    static inline const std::string OvenDoorOpenSound = "OvenDoorOpen";
    static inline const std::string GettingHearts = "GettingHearts";
    static inline const std::string CustomerEneterSound = "CustomerEnter";
    static inline const std::string OvenDoorCloseSound = "OvenDoorClose";
    // The combo sounds start at 3 and end at 5. A name built from a combo count outside that range
    // has no constant here.
    static inline const std::string Combo3 = "Combo3";
    static inline const std::string CustomerLeaveSound = "CustomerLeave";
    static inline const std::string OvenSound = "OvenSound";
    static inline const std::string Combo4 = "Combo4";
    static inline const std::string ClockSound = "ClockSound";
    static inline const std::string SaucePouringSound = "SaucePouring";
    static inline const std::string Combo5 = "Combo5";
    // The counterpart of FemaleWaitingSound, chosen when the customer's IsAdmi flag is set.
    static inline const std::string MaleWaitingSound = "MaleWaiting";
    static inline const std::string ItemThrowSound = "ItemThrow";
    // A short, common word. In a class derived from this one, a local variable or member called
    // level hides the constant.
    static inline const std::string level = "level";
    static inline const std::string MaleHappySound = "MaleHappy";
    static inline const std::string ItemPlaceSound = "ItemPlaced";
    static inline const std::string keycollect = "keycollect";
    // Heard when patience runs out while the no-angry-customer target is active; the patience code
    // plays it in place of closing the order.
    static inline const std::string MaleAngrySound = "MaleAngry";
    static inline const std::string FryingItemSound = "FryingItem";
    // The spelling Unlcok is in the text as well, so it has to stay in step with the sound's name.
    static inline const std::string New_Table_Unlcok = "New_Table_Unlcok";
    static inline const std::string FemaleHappySound = "FemaleHappy";
    static inline const std::string ItemBoilingSound = "ItemBoiling";
    // The other half of the angry pair, picked by the same IsAdmi test as the waiting sounds.
    static inline const std::string FemaleAngrySound = "FemaleAngry";
    static inline const std::string levelButtonAppearSound = "LevelButtonAppear";

    // ---- store product identifiers ----
    static inline const std::string GameBeaginerPckId = "Game_Learner_pck_tangoMerle";
    // These texts have to equal the product identifiers set up in the platform's store. They name
    // things outside the game, so correcting a spelling here alone would leave the product
    // unfound.
    static inline const std::string ApprenticeID = "apprentice_pack_tangoMerle";
    static inline const std::string SpicyID = "spicy_pack_tangoMerle";
    static inline const std::string SavoryID = "savory_pack_tangoMerle";
    static inline const std::string HeadChefID = "head_chef_pack_tangoMerle";
    // Called Large in the name and jumbo in the identifier.
    static inline const std::string LargePckID = "jumbo_pack_tangoMerle";
    static inline const std::string Diamond100ID = "gems_100_tangoMerle";
    static inline const std::string Diamond650ID = "gems_650_tangoMerle";
    static inline const std::string Diamond1300ID = "gems_1300_tangoMerle";
    static inline const std::string Diamond3400ID = "gems_34000_tangoMerle";
    // The gem packs carry their amount in both name and identifier, but the identifier is only a
    // name to the store; it does not set how many gems are paid out.
    static inline const std::string Diaond7000ID = "gems_7000_tangoMerle";
    static inline const std::string Diamond15000ID = "gems_15000_tangoMerle";
    // Named Lives here and energy in the identifier.
    static inline const std::string GameLives60Min = "energy_60_min_tangoMerle";
    static inline const std::string khas320Gems = "special_320_gems_tangoMerle";
    static inline const std::string Khas680Gems = "special_680_gems_tangoMerle";
    // The ending differs from that of every other product in this group, so a filter on the common
    // ending would skip it.
    static inline const std::string DontRunAds = "dont_run_ad_tangoWillow";
    static inline const std::string LimitedOfferFirst = "special_offer_one_tangoMerle";
    static inline const std::string LimitedOfferSecond = "special_offer_two_tangoMerle";
    // One product that covers both parts, with an identifier separate from DontRunAds. Code that
    // asks whether ads are off has to consider each of them.
    static inline const std::string NoAdsAndOfferToo = "purchase_no_ads_and_offer_tangoMerle";
    // The identifier says pinny and the name Panny; neither spelling helps to find the other.
    static inline const std::string PurchasePannyGemsBank = "purchase_pinny_bank_gems_tangoMerle";

    // ---- device preference keys behind the properties below ----
    static inline const std::string MobileNotificationPrefKey = "IsMobileNotificationOn";
    // Kept with the device preferences and not in the progress store, so look for it there when a
    // value seems to be missing.
    static inline const std::string DataSelectionDonePrefKey = "isDataSelectionDone";
    static inline const std::string SoundStatePrefKey = "SoundState";
    // Sound and music have separate entries, so either can be off while the other plays.
    static inline const std::string MusicStatePrefKey = "MusicState";

    // ---- composed keys, built at each call; "current" overloads read the
    // play state (liveMapName, liveRestaurantName, CurrentActiveEventName)
    // at the moment of the call ----
    // "TotalLevelNumber" + map
    static std::string MapLevelKey(const std::string& map);
    // Reads the live map at each call. Keep the returned text if a value must go back to the same
    // entry after the map may have changed.
    static std::string MapLevelKey();
    // "TotalLevelNumber" + table number + map
    static std::string TableLevelKey(int tableNo, const std::string& map);
    // The table number stands before the map, as in TotalLevelNumber2Hometown_Map, which sets it
    // apart from the map's own level entry.
    static std::string TableLevelKey();
    // "TotalLevelNumber" + event map
    static std::string EventLevelKey();
    // "TotalKeys" + map
    static std::string MapKeyCountKey(const std::string& map);
    // With the first map live this gives TotalKeysHometown_Map, the same entry as passing that
    // name.
    static std::string MapKeyCountKey();
    // "TableTotalKeys" + table number + map
    static std::string TableKeyCountKey(int tableNo, const std::string& map);
    // For table 2 of the first map this is TableTotalKeys2Hometown_Map.
    static std::string TableKeyCountKey();
    // sub-level asset name + table number + map (or the event map)
    static std::string LevelCompleteKey(const std::string& assetName, int tableNo, const std::string& map);
    // Takes only the map from the play state. The table is still the caller's, so it must be a
    // table of the live map or the key names a level of another place.
    static std::string LevelCompleteKey(const std::string& assetName, int tableNo);
    // The event map takes the place of the map name, so an event level and a map level with the
    // same asset name and table number have separate entries.
    static std::string EventLevelCompleteKey(const std::string& assetName, int tableNo);
    // "IsKeyBoxOpened" + table number + map
    static std::string KeyBoxOpenedKey(int tableNo, const std::string& map);
    // One entry per table, such as IsKeyBoxOpened1Hometown_Map for the first.
    static std::string KeyBoxOpenedKey();
    // table key count + "GiftReward" + table number + map
    static std::string GiftRewardKey(int tableKeyCount, int tableNo, const std::string& map);
    // Only the key count is passed in; table and map are the live ones. Each count has an entry of
    // its own, so several gifts at one table are recorded apart.
    static std::string GiftRewardKey(int tableKeyCount);
    // "MapCompleted" + map
    static std::string MapCompletedKey(const std::string& map);
    // Holds for the live map; ask with the other overload for a map that isn't being played.
    static std::string MapCompletedKey();
    // "TutorialPlayed" + level number + table number + map
    static std::string TutorialPlayedKey(int levelNo, int tableNo, const std::string& map);
    // The level and table digits run together, with the table's last. They stay distinct as long
    // as table numbers have one digit; with table 11, level 1 would read like level 11 at table 1.
    static std::string TutorialPlayedKey(int levelNo);
    // task type name + "DailyAgendaName"
    static std::string DailyAgendaKey(TaskType type);
    // counter name + "InsideGameRewardOnCompletingGoals"
    static std::string AchievementKey(InsideGameRewardOnCompletingGoals kind);

    // ---- device preference properties: get is stored value == 1, set
    // stores the given int ----
    static bool IsNotificationOn();
    // The getter asks for exactly 1, so any other stored number, 2 for example, reads as off.
    static void IsNotificationOn(int value);
    static bool isDataSelectionDone();
    // Getter and setter share a name, so a call that forgets the value still compiles and merely
    // reads.
    static void isDataSelectionDone(int value);
    static bool SoundState();
    // Pass 1 or 0. A bool works as well, since true converts to 1.
    static void SoundState(int value);
    static bool MusicState();
    // Writes the music setting only and leaves the sound entry as it is.
    static void MusicState(int value);

    // True when the platform reports any network reachability.
    static bool CheckInternetAvailable();

    // ---- kitchen upgrades and level selection ----
    // Stoves and plates of the breakfast house's crepe station in service
    // (int, default 2; the station's single upgrade stores 4).
    static inline const std::string CrapeStoveQuantity = "CrapeStoveQuantity";
    // The plates' counterpart of the stove count above. The two are separate entries, so an
    // upgrade that raises the station has to store 4 in both to keep stoves and plates equal.
    static inline const std::string ToastPlateQuantity = "ToastPlateQuantity";
    // Device preference (int, default 0): the highest table number whose
    // level list was opened.
    static inline const std::string HighestOpenedTablePrefKey = "mm";
};
