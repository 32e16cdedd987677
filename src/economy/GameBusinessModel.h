#pragma once

#include <string>

#include "engine/core/Component.h"

struct SubLevels;

// The game's economy and progress model. It holds no state of its own: every
// value is an entry of the progress store (GameProgressSavor), read with the
// entry's default and written back, with no cache, bound or rounding. Keys
// are the constants of GameConstentController; per-map and per-table keys are
// built from the play state at the moment of each call, so the same property
// reads another entry after liveMapName or liveRestaurantName changes.
//
// Properties are a pair of overloads: X() reads, X(value) writes. The coin
// and gem setters take a change, not a total: SoftCurrencyCoins(-40) spends
// 40 coins, HardCurrencyGems(5) grants five gems. Every other setter stores
// the value given. Nothing here raises events; callers that change coins or
// gems raise updateGameEconomyUIState themselves.
//
// The component itself only claims the single instance (a later copy, from a
// scene loaded again, destroys its own object) and survives scene changes;
// every operation is static and works without it.
class GameBusinessModel : public engine::Component {
    ENGINE_COMPONENT(GameBusinessModel)

public:
    static inline GameBusinessModel* instance = nullptr;

    // OnCreated: claims `instance` and marks the object persistent; the
    // first claimer also asks the progress store to hand its loaded trial
    // list to GameConstentController::ReadTrialValue.
    void OnCreated() override;
    // OnDestroyed: gives up `instance` when it held it.
    void OnDestroyed() override;

    // ---- typed accessors of the progress store ----
    // Without a store a get returns the default and a set logs one line and
    // stores nothing.
    static int Get_Int_PreferenceValue(const std::string& preferenceName, int defaultValue);
    static void Set_Int_PreferenceValue(const std::string& preferenceName, int value);
    static float Get_Float_PreferenceValue(const std::string& preferenceName, float defaultValue);
    static void Set_Float_PreferenceValue(const std::string& preferenceName, float value);
    static std::string Get_String_PreferenceValue(const std::string& preferenceName, const std::string& defaultValue);
    static void Set_String_PreferenceValue(const std::string& preferenceName, const std::string& value);

    // A stored int held within [lo, hi]: a value out of range (a damaged or
    // edited save) reads as the nearest end, with one log line per key and
    // run; the store itself is left as it is until the value is next set.
    static int Get_Int_PreferenceValueInRange(const std::string& preferenceName, int defaultValue, int lo, int hi);
    // Adds a signed change to the stored value read as above; the total stops
    // at the ends of the range.
    static void Add_Int_PreferenceValueInRange(const std::string& preferenceName, int defaultValue, int change, int lo,
                                               int hi);
    // Forgets which keys were logged as out of range (tests).
    static void ResetRangeLogForTests();

    // The ranges of values read from a save. Lives go above 5 only by
    // rewarded ads, one at a time.
    static constexpr int kMaxLivesStored = 99;
    static constexpr int kMaxCurrency = 2147483647;

    // Keys of progress values that have no constant in GameConstentController.
    static inline const std::string LivesKey = "currentEnergy";
    static inline const std::string UnlimitedEnergyKey = "UnlimitedEnergyTimeActive";
    static inline const std::string LastUnlockMapKey = "LastUnlockMapName";
    static inline const std::string RemoveAdsKey = "RemoveAds";
    static inline const std::string CupcakeShopStorNoKey = "CupcakeShopStorNo";

    // ---- progress ----
    // Coins, 0 or more; the setter adds the signed change (the total stops
    // at 0 and at the int range's end instead of wrapping).
    static int SoftCurrencyCoins();
    static void SoftCurrencyCoins(int change);
    // Gems; the setter adds the signed change, like coins.
    static int HardCurrencyGems();
    static void HardCurrencyGems(int change);
    // Number of the next new level on the current map.
    static int TotalLevelNumber();
    static void TotalLevelNumber(int value);
    // Number of the next new level on the current table of the current map.
    static int LevelNumberTable();
    static void LevelNumberTable(int value);
    // The first map's progress whatever map is current; boosters, cupcakes,
    // candies and daily tasks unlock by it.
    static int IntroLevelMap1();
    // Progress on the event table.
    static int EventLevelNo();
    static void EventLevelNo(int value);
    // Keys collected on the current map / on the current table.
    static int TotalKeys();
    static void TotalKeys(int value);
    static int TableKey();
    static void TableKey(int value);
    // Lives, read within 0..kMaxLivesStored (a life lost at 0 stays 0); the
    // setter stores the value given.
    static int Lives();
    static void Lives(int value);
    // One life less, unless unlimited energy is on.
    static void ReduceEnergy();
    static bool InfiniteEnergyActivated();
    static void InfiniteEnergyActivated(bool value);
    // Taps that discard a plate's content: 2 or 3.
    static int DiscardModeValue();
    static void DiscardModeValue(int value);
    // The map scene the main menu opens.
    static std::string LastUnlockMap();
    static void LastUnlockMap(const std::string& value);
    static bool DataLoadedToServerOnce();
    static void DataLoadedToServerOnce(bool value);
    static bool RemoveAds();
    static void RemoveAds(bool value);
    // Cupcake store capacity.
    static int CupcakeShopStorNo();
    static void CupcakeShopStorNo(int value);
    // The current table's prize chest was opened.
    static bool IsChestBoxOfCurrentTableClaimed();
    static void IsChestBoxOfCurrentTableClaimed(bool value);

    // Completion of a sub-level, under its asset name + its table number +
    // the current map (or the event map). Two sub-levels with the same asset
    // name and table share one flag. A null sub-level reads as not completed
    // and sets nothing (with a log line).
    static bool GetLevelCompleteState(const SubLevels& sublevel);
    static bool GetLevelCompleteState(const SubLevels* sublevel);
    static void SetLevelCompleteState(const SubLevels& sublevel);
    static void SetLevelCompleteState(const SubLevels* sublevel);
    static bool GetEventLevelCompleteState(const SubLevels& sublevel);
    static bool GetEventLevelCompleteState(const SubLevels* sublevel);
    static void SetLevelCompleteStateOfEvent(const SubLevels& sublevel);
    static void SetLevelCompleteStateOfEvent(const SubLevels* sublevel);

    // ---- the economy of each table ----
    // Each value reads the stored entry under its key with the default field
    // as default; a write stores the new value and leaves the default field
    // alone. Kitchen upgrades are the only writers; stations read the values
    // whenever they refresh. Prices are whole coins, times seconds.

    // Breakfast house (table 1).
    class Rest1_Economy {
    public:
        Rest1_Economy() = delete;
        static constexpr int crapePrice = 3;
        static constexpr int chocolatePrice = 3;
        static constexpr int strawberryPrice = 3;
        static constexpr int blueBerries = 3;
        static constexpr int whiteCreamPrice = 3;
        static constexpr int drikPrice = 3;
        static constexpr float cookingDurationOfCrape = 4.0f;
        static constexpr float burningDurationOfCrape = 15.0f;
        static constexpr float DrinkMakingDuartion = 5.0f;

        // crepe (toast base), coins
        static int PRICE_OF_REST1_CRAPE();
        static void PRICE_OF_REST1_CRAPE(int value);
        // chocolate add-on, coins
        static int PRICE_OF_REST1_CHOCOLATE();
        static void PRICE_OF_REST1_CHOCOLATE(int value);
        // strawberry add-on, coins
        static int PRICE_OF_REST1_STRAWBERRY();
        static void PRICE_OF_REST1_STRAWBERRY(int value);
        // blueberries add-on, coins
        static int PRICE_OF_REST1_BLUEBERRIES();
        static void PRICE_OF_REST1_BLUEBERRIES(int value);
        // white-cream (cheese) add-on, coins
        static int PRICE_OF_TABLE1_CHEESE();
        static void PRICE_OF_TABLE1_CHEESE(int value);
        // coffee, coins
        static int PRICE_OF_TABLE1_COFFEE();
        static void PRICE_OF_TABLE1_COFFEE(int value);
        // crepe cooking time, seconds
        static float COOKING_TIME_OF_BREAD();
        static void COOKING_TIME_OF_BREAD(float value);
        // crepe burning time, seconds
        static float BURNING_TIME_OF_BREAD();
        static void BURNING_TIME_OF_BREAD(float value);
        // coffee making time, seconds
        static float MAKING_TIME_OF_COFFEE();
        static void MAKING_TIME_OF_COFFEE(float value);
    };

    // Burger shop (table 2).
    class Rest2_Economy {
    public:
        Rest2_Economy() = delete;
        static constexpr int Burger_Meat_Price = 4;
        static constexpr int HotDogSausagePrice = 4;
        static constexpr int juicePrice = 4;
        static constexpr int ketchUpPrice = 2;
        static constexpr int cheesePrice = 2;
        static constexpr int burgerBunPrice = 3;
        static constexpr int hotDogBunPrice = 3;
        static constexpr int sheenyParoPrice = 2;
        static constexpr int aloganoChipsPrice = 5;
        static constexpr float cookingDuratiopnOfPatty = 7.0f;
        static constexpr float burningDurationOfPatty = 10.0f;
        static constexpr float cookingDurationOfSausage = 7.0f;
        static constexpr float burningDurationOfSausage = 10.0f;
        static constexpr float drinkMakingDuartion = 6.0f;
        static constexpr float aloganoChipsMkaingDuration = 5.0f;

        // burger patty, coins
        static int PRICE_OF_REST2_BURGER_MEAT();
        static void PRICE_OF_REST2_BURGER_MEAT(int value);
        // hot-dog sausage, coins
        static int PRICE_OF_REST2_HOTDOG_SAUSAGE();
        static void PRICE_OF_REST2_HOTDOG_SAUSAGE(int value);
        // juice, coins
        static int PRICE_OF_REST2_DRINK();
        static void PRICE_OF_REST2_DRINK(int value);
        // ketchup, coins
        static int PRICE_OF_TABLE2_KETCHUP();
        static void PRICE_OF_TABLE2_KETCHUP(int value);
        // cheese, coins
        static int PRICE_OF_REST2_PANEER();
        static void PRICE_OF_REST2_PANEER(int value);
        // burger bun, coins
        static int PRICE_OF_REST2_BURGER_BUN();
        static void PRICE_OF_REST2_BURGER_BUN(int value);
        // hot-dog bun, coins
        static int PRICE_OF_REST2_HOTDOG_BUN();
        static void PRICE_OF_REST2_HOTDOG_BUN(int value);
        // green leaves, coins
        static int PRICE_OF_REST2_SHEENY_PARY();
        static void PRICE_OF_REST2_SHEENY_PARY(int value);
        // fries, coins
        static int PRICE_OF_REST2_ALOGANOCHIPS();
        static void PRICE_OF_REST2_ALOGANOCHIPS(int value);
        // patty cooking time, seconds
        static float COOKING_DURATION_OF_MEAT();
        static void COOKING_DURATION_OF_MEAT(float value);
        // patty burning time, seconds
        static float BURNING_DURATION_OF_MEAT();
        static void BURNING_DURATION_OF_MEAT(float value);
        // sausage cooking time, seconds
        static float COOKING_DURAION_OF_MEAT();
        static void COOKING_DURAION_OF_MEAT(float value);
        // sausage burning time, seconds
        static float BURNING_TIME_OF_SAUSAGE();
        static void BURNING_TIME_OF_SAUSAGE(float value);
        // juice making time, seconds
        static float MAKING_TIME_OF_DRINK();
        static void MAKING_TIME_OF_DRINK(float value);
        // fries making time, seconds
        static float MAKING_TIME_OF_ALOGANO_CHIPS();
        static void MAKING_TIME_OF_ALOGANO_CHIPS(float value);
    };

    // Donut shop (table 3).
    class Rest3_Economy {
    public:
        Rest3_Economy() = delete;
        static constexpr int sweetDonutPrice = 5;
        static constexpr int sweetPestPrcie = 5;
        static constexpr int jellBinPrice = 3;
        static constexpr int drinkPrice = 5;
        static constexpr int addonWaferPrice = 6;
        static constexpr int addonCoconutPrice = 3;
        static constexpr float MailkshakeMakingTime = 6.0f;
        static constexpr int addonChocolatePrice = 4;
        static constexpr int addonStrawberryPrice = 4;
        static constexpr int addonSprinklesPrice = 3;
        static constexpr int addonhiteCreamPrice = 3;
        static constexpr float cookingTimeOfDonut = 5.0f;
        static constexpr float burningTimeOfDonut = 10.0f;
        static constexpr float cookingTimeOfPestries = 5.0f;
        static constexpr float burningTimeOfPestries = 10.0f;
        static constexpr float makingTimeOfWafers = 5.0f;

        // donut, coins
        static int PRICE_OF_REST3_DONUT();
        static void PRICE_OF_REST3_DONUT(int value);
        // pastry, coins
        static int PRICE_OF_REST3_PESTRIES();
        static void PRICE_OF_REST3_PESTRIES(int value);
        // jelly add-on, coins
        static int PRICE_OF_REST3_JELLY();
        static void PRICE_OF_REST3_JELLY(int value);
        // milkshake, coins
        static int PRICE_OF_REST3_MAILKSHAKE();
        static void PRICE_OF_REST3_MAILKSHAKE(int value);
        // wafer, coins
        static int PRICE_OF_REST3_WAFER();
        static void PRICE_OF_REST3_WAFER(int value);
        // coconut add-on, coins
        static int PRICE_OF_REST3_COCONUT();
        static void PRICE_OF_REST3_COCONUT(int value);
        // milkshake making time, seconds
        static float MAKING_TIME_OF_DRINK();
        static void MAKING_TIME_OF_DRINK(float value);
        // chocolate add-on, coins
        static int PRICE_OF_TABLE3_CHOCOLATE();
        static void PRICE_OF_TABLE3_CHOCOLATE(int value);
        // strawberry-cream add-on, coins
        static int PRICE_OF_REST3_STRAWBERRY_CREAM();
        static void PRICE_OF_REST3_STRAWBERRY_CREAM(int value);
        // sprinkles add-on, coins
        static int PRICE_OF_REST3_SPRINKLES();
        static void PRICE_OF_REST3_SPRINKLES(int value);
        // white-cream add-on, coins
        static int PRICE_OF_REST3_WHITECREAM();
        static void PRICE_OF_REST3_WHITECREAM(int value);
        // donut cooking time, seconds
        static float COOKING_TIME_OF_DONUT();
        static void COOKING_TIME_OF_DONUT(float value);
        // donut burning time, seconds
        static float BURNING_TIME_OF_DONUT();
        static void BURNING_TIME_OF_DONUT(float value);
        // pastry cooking time, seconds
        static float COOKING_TIME_OF_PESTRIES();
        static void COOKING_TIME_OF_PESTRIES(float value);
        // pastry burning time, seconds
        static float BURNING_TIME_OF_PESTRIES();
        static void BURNING_TIME_OF_PESTRIES(float value);
        // wafer making time, seconds
        static float MAKING_TIME_OF_WAFERS();
        static void MAKING_TIME_OF_WAFERS(float value);
    };

    // Seafood restaurant (table 4).
    class Rest4_Economy {
    public:
        Rest4_Economy() = delete;
        static constexpr int LoobsterPrice = 5;
        static constexpr int FishPrice = 4;
        static constexpr float cookingTimeOfLoobster = 7.0f;
        static constexpr float burningTimeOfLoobster = 10.0f;
        static constexpr float cookingTimeOfFish = 7.0f;
        static constexpr float burningTimeOfFish = 10.0f;
        static constexpr int VingerPrice = 3;
        static constexpr int LemonPrice = 2;
        static constexpr int AsparagusPrice = 2;
        static constexpr int MinesPrice = 2;
        static constexpr int WinePrice = 3;
        static constexpr int Fruit_MixPrice = 4;
        static constexpr float MakingTimeOfWine = 7.0f;
        static constexpr float makingTimeOfMixVigetable = 7.0f;

        // lobster, coins
        static int PRICE_OF_REST4_LOOBSTER();
        static void PRICE_OF_REST4_LOOBSTER(int value);
        // fish, coins
        static int PRICE_OF_REST4_FISH();
        static void PRICE_OF_REST4_FISH(int value);
        // lobster cooking time, seconds
        static float COOKING_TIME_OF_LOOBSTER();
        static void COOKING_TIME_OF_LOOBSTER(float value);
        // lobster burning time, seconds
        static float BURNING_TIME_OF_LOOBSTER();
        static void BURNING_TIME_OF_LOOBSTER(float value);
        // fish cooking time, seconds
        static float COOKING_TIME_OF_FISH();
        static void COOKING_TIME_OF_FISH(float value);
        // fish burning time, seconds
        static float BURNING_TIME_OF_FISH();
        static void BURNING_TIME_OF_FISH(float value);
        // vinegar add-on, coins
        static int PRICE_OF_REST4_VINAGER();
        static void PRICE_OF_REST4_VINAGER(int value);
        // lemon add-on, coins
        static int PRICE_OF_REST4_LEMON();
        static void PRICE_OF_REST4_LEMON(int value);
        // asparagus add-on, coins
        static int PRICE_OF_REST4_ASPARAGUS();
        static void PRICE_OF_REST4_ASPARAGUS(int value);
        // minies add-on, coins
        static int PRICE_OF_REST4_MINIES();
        static void PRICE_OF_REST4_MINIES(int value);
        // wine, coins
        static int PRICE_OF_REST4_WINE();
        static void PRICE_OF_REST4_WINE(int value);
        // mixed salad (fruit mix), coins
        static int PRICE_OF_TABLE4_FRUIT_MIX();
        static void PRICE_OF_TABLE4_FRUIT_MIX(int value);
        // wine making time, seconds
        static float MAKING_TIME_OF_WIN();
        static void MAKING_TIME_OF_WIN(float value);
        // mixed salad making time, seconds
        static float MAKING_TIME_OF_MIXVEGITABLE();
        static void MAKING_TIME_OF_MIXVEGITABLE(float value);
    };

    // The seasonal event table.
    class ChristmasTable_Economy {
    public:
        ChristmasTable_Economy() = delete;
        static constexpr int CakePrice = 5;
        static constexpr int CakeBlueCreamPrice = 4;
        static constexpr float cookingTimeOfFish = 7.0f;
        static constexpr float burningTimeOfFish = 10.0f;
        static constexpr float cookingTimeOfSoup = 7.0f;
        static constexpr int CakeChocolatePrice = 2;
        static constexpr int CakeGiftCandiesPrice = 2;
        static constexpr int CakeChrisTreeCandiesPrice = 2;
        static constexpr int CakegingerBreadCandiesPrice = 3;
        static constexpr int CakeSnowCandiesPrice = 3;
        static constexpr int JuicePrice = 4;
        static constexpr int FishPrice = 4;
        static constexpr int FishOnionPrice = 4;
        static constexpr int FishLemonSaucePrice = 4;
        static constexpr int SoupPrice = 4;
        static constexpr int SoupSaucePrice = 4;
        static constexpr int SoupPotatoPrice = 4;
        static constexpr int SoupGreenLeafPrice = 4;
        static constexpr float MakingTimeOfJuice = 7.0f;

        // cake, coins
        static int PRICE_OF_CHRISTMAS_TABLE_CAKE();
        static void PRICE_OF_CHRISTMAS_TABLE_CAKE(int value);
        // blue-cream topping, coins
        static int PRICE_OF_CHRISTMAS_TABLE_CAKE_BLUE_CREAM();
        static void PRICE_OF_CHRISTMAS_TABLE_CAKE_BLUE_CREAM(int value);
        // fish cooking time, seconds
        static float COOKING_TIME_OF_FISH();
        static void COOKING_TIME_OF_FISH(float value);
        // fish burning time, seconds
        static float BURNING_TIME_OF_FISH();
        static void BURNING_TIME_OF_FISH(float value);
        // soup cooking time, seconds
        static float COOKING_TIME_OF_SOUP();
        static void COOKING_TIME_OF_SOUP(float value);
        // chocolate topping, coins
        static int PRICE_OF_CHRISTMAS_TABLE_CAKE_CHOCOLATE();
        static void PRICE_OF_CHRISTMAS_TABLE_CAKE_CHOCOLATE(int value);
        // gift candies, coins
        static int PRICE_OF_CHRISTMAS_TABLE_CAKE_GIFT_CANDIES();
        static void PRICE_OF_CHRISTMAS_TABLE_CAKE_GIFT_CANDIES(int value);
        // tree candies, coins
        static int PRICE_OF_CHRISTMAS_TABLE_CAKE_TREE_CANDIES();
        static void PRICE_OF_CHRISTMAS_TABLE_CAKE_TREE_CANDIES(int value);
        // gingerbread candies, coins
        static int PRICE_OF_CHRISTMAS_TABLE_CAKE_GINGER_BREAD();
        static void PRICE_OF_CHRISTMAS_TABLE_CAKE_GINGER_BREAD(int value);
        // snow candies, coins
        static int PRICE_OF_CHRISTMAS_TABLE_CAKE_SNOW_CANDIES();
        static void PRICE_OF_CHRISTMAS_TABLE_CAKE_SNOW_CANDIES(int value);
        // juice, coins
        static int PRICE_OF_CHRISTMAS_TABLE_JUICE();
        static void PRICE_OF_CHRISTMAS_TABLE_JUICE(int value);
        // fish, coins
        static int PRICE_OF_CHRISTMAS_TABLE_FISH_PRICE();
        static void PRICE_OF_CHRISTMAS_TABLE_FISH_PRICE(int value);
        // onion add-on, coins
        static int PRICE_OF_CHRISTMAS_TABLE_FISH_ONION();
        static void PRICE_OF_CHRISTMAS_TABLE_FISH_ONION(int value);
        // lemon-sauce add-on, coins
        static int PRICE_OF_CHRISTMAS_TABLE_FISH_LEMON_SAUCE();
        static void PRICE_OF_CHRISTMAS_TABLE_FISH_LEMON_SAUCE(int value);
        // soup, coins
        static int PRICE_OF_CHRISTMAS_TABLE_SOUP_PRICE();
        static void PRICE_OF_CHRISTMAS_TABLE_SOUP_PRICE(int value);
        // sauce add-on, coins
        static int PRICE_OF_CHRISTMAS_TABLE_SOUP_SAUCE();
        static void PRICE_OF_CHRISTMAS_TABLE_SOUP_SAUCE(int value);
        // potatoes add-on, coins
        static int PRICE_OF_CHRISTMAS_TABLE_SOUP_POTATOS();
        static void PRICE_OF_CHRISTMAS_TABLE_SOUP_POTATOS(int value);
        // green-leaf add-on, coins
        static int PRICE_OF_CHRISTMAS_TABLE_SOUP_GREENLEAF();
        static void PRICE_OF_CHRISTMAS_TABLE_SOUP_GREENLEAF(int value);
        // juice making time, seconds
        static float MAKING_TIME_OF_JUICE();
        static void MAKING_TIME_OF_JUICE(float value);
    };

    // ---- kitchen upgrades and level selection ----
    // The upgrade level (0, 1, 2) stored under an item's upgrade-level key.
    static int GetItemUpgradeLevel(const std::string& upgradeLevelKey, int defaultValue = 0);
    static void SetItemUpgradeLevel(const std::string& upgradeLevelKey, int value);
    // The level of one of the breakfast house's two crepe station items (the
    // toaster, the crepe plates): they start at level 1 and have one upgrade,
    // so anything stored below 2 (nothing yet, an old 0) reads 1, anything
    // else 2. The upgrade screen and the stations both read it here.
    static int CrapeStationLevel(const std::string& upgradeLevelKey);
    // Crepe stoves and crepe plates of the breakfast house in service.
    static int CrapeStoveQuantity();
    static void CrapeStoveQuantity(int value);
    static int ToastPlateQuantity();
    static void ToastPlateQuantity(int value);
    // The level number reached on a given table of the current map (the
    // current-table property above reads the play state's table).
    static int LevelNumberOfTable(int tableNo);
    // The gift box of a key step of the current table was claimed.
    static bool IsGiftRewardClaimed(int tableKeyCount);
    static void IsGiftRewardClaimed(int tableKeyCount, bool value);
};
