/*
 * Turns each economy and progress property into a keyed read or write of the progress store,
 * through typed accessors that deal with a missing store in one place. Coins, gems and lives are
 * also held in a range when read, and yes/no values are ints. The component part claims the single
 * instance and registers the work that has to wait for the store's files. Two macros generate the
 * table economies from rows of class, property, key and default. Since many keys depend on the
 * play state, the current map and table must be set before those properties are used.
 */
#include "economy/GameBusinessModel.h"

#include <cstdint>
#include <limits>
#include <set>

#include "economy/GameConstentController.h"
#include "economy/UnfinishedLevel.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "model/SubLevels.h"
#include "persistence/GameProgressSavor.h"

namespace {

using GCC = GameConstentController;

// Defaults of a new player.
constexpr int kStartCoins = 130;
// The start values are handed to reads as defaults and are not written when a player begins. The
// first change builds on them: with no entry yet, HardCurrencyGems(-4) computes 10 - 4 and stores
// 6.
constexpr int kStartGems = 10;
constexpr int kStartLives = 5;
// Shared by the map, table and event counters: levels count from 1, so a map or table without an
// entry reads as being at its first level.
constexpr int kFirstLevel = 1;
constexpr int kStartDiscardMode = 2;
constexpr int kStartCupcakeStore = 5;
const char* const kStartMap = "Hometown_Map";

// Returns void so that a void setter can log and leave in one statement, `return LogNoStore(...)`.
// The message names the key but not the lost value.
void LogNoStore(const std::string& key) {
    engine::Log::Write("GameBusinessModel: no progress store, \"" + key + "\" was not saved");
}

// Adds in 64 bits, because overflow of a signed int is undefined behaviour in C++ and could not be
// detected afterwards. 2147483647 + 5 comes back as 2147483647. This protects the int range only;
// the caller still applies its own limits.
int AddClamped(int total, int change) {
    const int64_t sum = static_cast<int64_t>(total) + change;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// Only a stored 1 counts as true. A missing entry, a 0 or any other number, such as 2, reads as
// false.
bool GetFlag(const std::string& key) { return GameBusinessModel::Get_Int_PreferenceValue(key, 0) == 1; }
// False is written as 0 and the entry is kept, not removed.
void SetFlag(const std::string& key, bool value) { GameBusinessModel::Set_Int_PreferenceValue(key, value ? 1 : 0); }

}  // namespace

// ---- component ----

void GameBusinessModel::OnCreated() {
    // A later copy fails the claim and leaves here, so the load handler is registered only by the
    // instance that holds the claim. The handler captures nothing, so it does not depend on this
    // object still being alive when it runs.
    if (!engine::ClaimPersistentSingleton(instance, this)) return;
    // The store reads its files at the end of the first frame; the trial
    // list it saved must be back before the upgrade screen looks at it.
    // A level quit or killed midway in the last run costs its life now, once.
    GameProgressSavor::onLoaded = [] {
        GameConstentController::ReadTrialValue();
        // Settling has to wait for the load as well, since the life it costs is an entry of the
        // same store.
        UnfinishedLevel::Settle("the game was closed during it");
    };
}

// A refused copy passes through here too when it is destroyed. Handing over `this` lets the
// release tell the copy from the holder, so `instance` stays set while the real one lives.
void GameBusinessModel::OnDestroyed() { engine::ReleaseSingleton(instance, this); }

// ---- typed accessors ----

int GameBusinessModel::Get_Int_PreferenceValue(const std::string& preferenceName, int defaultValue) {
    // Reads fall back silently where writes log, so a returned default does not tell the caller
    // whether the entry or the whole store is absent.
    if (!GameProgressSavor::instance) return defaultValue;
    return GameProgressSavor::instance->GetInt(preferenceName, defaultValue);
}

void GameBusinessModel::Set_Int_PreferenceValue(const std::string& preferenceName, int value) {
    // The value is dropped, not queued: something set before the store exists has to be set again
    // later.
    if (!GameProgressSavor::instance) return LogNoStore(preferenceName);
    GameProgressSavor::instance->SetInt(preferenceName, value);
}

float GameBusinessModel::Get_Float_PreferenceValue(const std::string& preferenceName, float defaultValue) {
    if (!GameProgressSavor::instance) return defaultValue;
    return GameProgressSavor::instance->GetFloat(preferenceName, defaultValue);
}

void GameBusinessModel::Set_Float_PreferenceValue(const std::string& preferenceName, float value) {
    if (!GameProgressSavor::instance) return LogNoStore(preferenceName);
    GameProgressSavor::instance->SetFloat(preferenceName, value);
}

std::string GameBusinessModel::Get_String_PreferenceValue(const std::string& preferenceName,
                                                          const std::string& defaultValue) {
    if (!GameProgressSavor::instance) return defaultValue;
    return GameProgressSavor::instance->GetString(preferenceName, defaultValue);
}

void GameBusinessModel::Set_String_PreferenceValue(const std::string& preferenceName, const std::string& value) {
    if (!GameProgressSavor::instance) return LogNoStore(preferenceName);
    GameProgressSavor::instance->SetString(preferenceName, value);
}

// ---- values held in a range ----

namespace {
// A function-local static is built on first use, so the set is ready whatever the order in which
// other statics are initialised. It lasts for the whole run, across scene changes, and is handed
// out by reference so that insertions stick.
std::set<std::string>& LoggedOutOfRange() {
    static std::set<std::string> keys;
    return keys;
}
}  // namespace

// Needs lo <= hi. The default goes through the same check as a saved value, so a default outside
// the range would be clamped and logged too. With the limits of Lives, a stored 120 reads as 99
// and a stored -3 as 0.
int GameBusinessModel::Get_Int_PreferenceValueInRange(const std::string& preferenceName, int defaultValue, int lo,
                                                      int hi) {
    const int value = Get_Int_PreferenceValue(preferenceName, defaultValue);
    if (value >= lo && value <= hi) return value;
    // The value is already known to be outside the range, so if it is not below lo it must be
    // above hi.
    const int clamped = value < lo ? lo : hi;
    // insert() reports true in `second` only when the key was not in the set yet. The set holds
    // names, not values, so a different bad value found later under the same key is not logged
    // again.
    if (LoggedOutOfRange().insert(preferenceName).second)
        engine::Log::Write("GameBusinessModel: the saved \"" + preferenceName + "\" is " + std::to_string(value) +
                           ", outside " + std::to_string(lo) + ".." + std::to_string(hi) + "; it counts as " +
                           std::to_string(clamped));
    return clamped;
}

// The change is applied to the clamped reading, not to the raw entry: with -50 coins stored,
// adding 30 gives 30, where the raw sum would be -20. The write then replaces the damaged entry
// with a value in range.
void GameBusinessModel::Add_Int_PreferenceValueInRange(const std::string& preferenceName, int defaultValue, int change,
                                                       int lo, int hi) {
    // Limits are applied in two steps: AddClamped keeps the sum inside int, and the next line
    // brings it into lo..hi. Spending 15 gems out of 10 gives -5 and stores 0. The shortfall is
    // not reported, so a caller that needs the full price paid has to compare the balance first.
    const int total = AddClamped(Get_Int_PreferenceValueInRange(preferenceName, defaultValue, lo, hi), change);
    Set_Int_PreferenceValue(preferenceName, total < lo ? lo : (total > hi ? hi : total));
}

// Clears only the record of logged keys, so the next out-of-range read of a key logs again; stored
// values are not touched.
void GameBusinessModel::ResetRangeLogForTests() { LoggedOutOfRange().clear(); }

// ---- progress ----

int GameBusinessModel::SoftCurrencyCoins() {
    // The upper limit equals the largest int, so only a negative entry can be changed by this
    // range; it reads as 0.
    return Get_Int_PreferenceValueInRange(GCC::TotalCoins, kStartCoins, 0, kMaxCurrency);
}
// Uses the same default as the getter, and the two must stay equal: a new player who sees 130
// coins and spends 40 is left with 90. With different defaults the first change would start from
// another total than the one shown.
void GameBusinessModel::SoftCurrencyCoins(int change) {
    Add_Int_PreferenceValueInRange(GCC::TotalCoins, kStartCoins, change, 0, kMaxCurrency);
}

int GameBusinessModel::HardCurrencyGems() {
    return Get_Int_PreferenceValueInRange(GCC::TotalGems, kStartGems, 0, kMaxCurrency);
}
// A change of 0 still writes, which turns the start value or an out-of-range entry into a stored
// total within the range.
void GameBusinessModel::HardCurrencyGems(int change) {
    Add_Int_PreferenceValueInRange(GCC::TotalGems, kStartGems, change, 0, kMaxCurrency);
}

int GameBusinessModel::TotalLevelNumber() { return Get_Int_PreferenceValue(GCC::MapLevelKey(), kFirstLevel); }
// The key is built again for the write, so in TotalLevelNumber(TotalLevelNumber() + 1) both halves
// have to run with the same map current, or one map's progress is written to another. The same
// holds for the other properties whose key comes from the play state.
void GameBusinessModel::TotalLevelNumber(int value) { Set_Int_PreferenceValue(GCC::MapLevelKey(), value); }

// The map counter and the table counter are separate entries; setting one here does not move the
// other.
int GameBusinessModel::LevelNumberTable() { return Get_Int_PreferenceValue(GCC::TableLevelKey(), kFirstLevel); }
void GameBusinessModel::LevelNumberTable(int value) { Set_Int_PreferenceValue(GCC::TableLevelKey(), value); }

// Passes the map's name to the key builder instead of relying on the current map. It has no
// setter, so this property cannot alter the first map's progress.
int GameBusinessModel::IntroLevelMap1() {
    return Get_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), kFirstLevel);
}

int GameBusinessModel::EventLevelNo() { return Get_Int_PreferenceValue(GCC::EventLevelKey(), kFirstLevel); }
void GameBusinessModel::EventLevelNo(int value) { Set_Int_PreferenceValue(GCC::EventLevelKey(), value); }

// Key counts start from 0, unlike the level counters, which start from 1.
int GameBusinessModel::TotalKeys() { return Get_Int_PreferenceValue(GCC::MapKeyCountKey(), 0); }
void GameBusinessModel::TotalKeys(int value) { Set_Int_PreferenceValue(GCC::MapKeyCountKey(), value); }

int GameBusinessModel::TableKey() { return Get_Int_PreferenceValue(GCC::TableKeyCountKey(), 0); }
void GameBusinessModel::TableKey(int value) { Set_Int_PreferenceValue(GCC::TableKeyCountKey(), value); }

int GameBusinessModel::Lives() { return Get_Int_PreferenceValueInRange(LivesKey, kStartLives, 0, kMaxLivesStored); }
// Takes a total, unlike the coin and gem setters: Lives(1) leaves the player with one life and
// does not add one.
void GameBusinessModel::Lives(int value) { Set_Int_PreferenceValue(LivesKey, value); }

// Reads through the range and writes a total back, so 5 becomes 4. At 0 it writes 0 again, which
// also replaces a negative entry with a valid one.
void GameBusinessModel::ReduceEnergy() {
    // Leaves before touching the count, so the player still has the same number of lives once
    // unlimited energy is switched off.
    if (InfiniteEnergyActivated()) return;
    const int lives = Lives();
    Lives(lives > 0 ? lives - 1 : 0);
}

// No clock is consulted here: the flag stays true, and ReduceEnergy takes nothing, until a caller
// sets it to false.
bool GameBusinessModel::InfiniteEnergyActivated() { return GetFlag(UnlimitedEnergyKey); }
void GameBusinessModel::InfiniteEnergyActivated(bool value) { SetFlag(UnlimitedEnergyKey, value); }

int GameBusinessModel::DiscardModeValue() { return Get_Int_PreferenceValue(GCC::DiscardMode, kStartDiscardMode); }
void GameBusinessModel::DiscardModeValue(int value) { Set_Int_PreferenceValue(GCC::DiscardMode, value); }

std::string GameBusinessModel::LastUnlockMap() { return Get_String_PreferenceValue(LastUnlockMapKey, kStartMap); }
void GameBusinessModel::LastUnlockMap(const std::string& value) { Set_String_PreferenceValue(LastUnlockMapKey, value); }

bool GameBusinessModel::DataLoadedToServerOnce() { return GetFlag(GCC::DataLoadedToServerOnce); }
void GameBusinessModel::DataLoadedToServerOnce(bool value) { SetFlag(GCC::DataLoadedToServerOnce, value); }

bool GameBusinessModel::RemoveAds() { return GetFlag(RemoveAdsKey); }
void GameBusinessModel::RemoveAds(bool value) { SetFlag(RemoveAdsKey, value); }

int GameBusinessModel::CupcakeShopStorNo() { return Get_Int_PreferenceValue(CupcakeShopStorNoKey, kStartCupcakeStore); }
void GameBusinessModel::CupcakeShopStorNo(int value) { Set_Int_PreferenceValue(CupcakeShopStorNoKey, value); }

bool GameBusinessModel::IsChestBoxOfCurrentTableClaimed() { return GetFlag(GCC::KeyBoxOpenedKey()); }
// The key takes no table argument, so the table whose chest was opened must still be the current
// one when this is called.
void GameBusinessModel::IsChestBoxOfCurrentTableClaimed(bool value) { SetFlag(GCC::KeyBoxOpenedKey(), value); }

// ---- level completion ----

namespace {
// Answers true for a null pointer, so the pointer overloads can test it first and dereference only
// afterwards. `operation` puts the name of the calling overload in the log line.
bool MissingSubLevel(const SubLevels* sublevel, const char* operation) {
    if (sublevel) return false;
    engine::Log::Write(std::string("GameBusinessModel: ") + operation + " without a sub-level");
    return true;
}
}  // namespace

bool GameBusinessModel::GetLevelCompleteState(const SubLevels& sublevel) {
    return GetFlag(GCC::LevelCompleteKey(sublevel.assetName, sublevel.tableNo));
}
// The order around && matters: the right side dereferences the pointer and runs only once the left
// side has ruled out null.
bool GameBusinessModel::GetLevelCompleteState(const SubLevels* sublevel) {
    return !MissingSubLevel(sublevel, "GetLevelCompleteState") && GetLevelCompleteState(*sublevel);
}

// Only ever writes 1; no overload here takes a completion back, and completing a level again
// changes nothing.
void GameBusinessModel::SetLevelCompleteState(const SubLevels& sublevel) {
    Set_Int_PreferenceValue(GCC::LevelCompleteKey(sublevel.assetName, sublevel.tableNo), 1);
}
void GameBusinessModel::SetLevelCompleteState(const SubLevels* sublevel) {
    if (!MissingSubLevel(sublevel, "SetLevelCompleteState")) SetLevelCompleteState(*sublevel);
}

// Uses the event key builder, so it pairs with SetLevelCompleteStateOfEvent. A completion written
// by SetLevelCompleteState goes through the other builder and is not what this looks up.
bool GameBusinessModel::GetEventLevelCompleteState(const SubLevels& sublevel) {
    return GetFlag(GCC::EventLevelCompleteKey(sublevel.assetName, sublevel.tableNo));
}
bool GameBusinessModel::GetEventLevelCompleteState(const SubLevels* sublevel) {
    return !MissingSubLevel(sublevel, "GetEventLevelCompleteState") && GetEventLevelCompleteState(*sublevel);
}

void GameBusinessModel::SetLevelCompleteStateOfEvent(const SubLevels& sublevel) {
    Set_Int_PreferenceValue(GCC::EventLevelCompleteKey(sublevel.assetName, sublevel.tableNo), 1);
}
void GameBusinessModel::SetLevelCompleteStateOfEvent(const SubLevels* sublevel) {
    if (!MissingSubLevel(sublevel, "SetLevelCompleteStateOfEvent")) SetLevelCompleteStateOfEvent(*sublevel);
}

// ---- table economies ----

#define ECONOMY_INT(Economy, Property, Key, DefaultField)                                                  \
    int GameBusinessModel::Economy::Property() { return Get_Int_PreferenceValue(GCC::Key, DefaultField); } \
    void GameBusinessModel::Economy::Property(int value) { Set_Int_PreferenceValue(GCC::Key, value); }

// Each macro defines the getter and setter of a nested class. Inside such a member, names are
// looked up in the nested class first and then in GameBusinessModel, so DefaultField finds that
// table's own constant while the accessor is the outer one. That is why Rest4_Economy and
// ChristmasTable_Economy can each have a FishPrice. The macro must match the header's type: a time
// declared as float does not compile with the int form.
#define ECONOMY_FLOAT(Economy, Property, Key, DefaultField)                                                    \
    float GameBusinessModel::Economy::Property() { return Get_Float_PreferenceValue(GCC::Key, DefaultField); } \
    void GameBusinessModel::Economy::Property(float value) { Set_Float_PreferenceValue(GCC::Key, value); }

// This row makes PRICE_OF_REST1_CRAPE() return the entry under Rest1_CrapePrice, or 3 when there
// is none, and PRICE_OF_REST1_CRAPE(4) store 4. Saved upgrades are found by the key, so pointing a
// row at another key leaves the old values behind. Go by the whole row, not one name: the
// blueberries price is kept under Rest1_EggPrice, and in Rest2_Economy COOKING_DURATION_OF_MEAT is
// the patty while COOKING_DURAION_OF_MEAT, one letter shorter, is the sausage.
ECONOMY_INT(Rest1_Economy, PRICE_OF_REST1_CRAPE, Rest1_CrapePrice, crapePrice)
ECONOMY_INT(Rest1_Economy, PRICE_OF_REST1_CHOCOLATE, Rest1_ChocolatePrice, chocolatePrice)
ECONOMY_INT(Rest1_Economy, PRICE_OF_REST1_STRAWBERRY, Rest1_BerriesPrice, strawberryPrice)
ECONOMY_INT(Rest1_Economy, PRICE_OF_REST1_BLUEBERRIES, Rest1_EggPrice, blueBerries)
ECONOMY_INT(Rest1_Economy, PRICE_OF_TABLE1_CHEESE, Rest1_CheesePrice, whiteCreamPrice)
ECONOMY_INT(Rest1_Economy, PRICE_OF_TABLE1_COFFEE, Rest1_DrinkPrice, drikPrice)
ECONOMY_FLOAT(Rest1_Economy, COOKING_TIME_OF_BREAD, Rest1_BreadCookingTime, cookingDurationOfCrape)
ECONOMY_FLOAT(Rest1_Economy, BURNING_TIME_OF_BREAD, Rest1_ToastBurningTime, burningDurationOfCrape)
ECONOMY_FLOAT(Rest1_Economy, MAKING_TIME_OF_COFFEE, Rest1_CoffeeMakingTime, DrinkMakingDuartion)

ECONOMY_INT(Rest2_Economy, PRICE_OF_REST2_BURGER_MEAT, Rest2_BurgerPattyPrice, Burger_Meat_Price)
ECONOMY_INT(Rest2_Economy, PRICE_OF_REST2_HOTDOG_SAUSAGE, Rest2_HotDogSausagePrice, HotDogSausagePrice)
ECONOMY_INT(Rest2_Economy, PRICE_OF_REST2_DRINK, Rest2_JuicePrice, juicePrice)
ECONOMY_INT(Rest2_Economy, PRICE_OF_TABLE2_KETCHUP, Rest2_ChakniPrice, ketchUpPrice)
ECONOMY_INT(Rest2_Economy, PRICE_OF_REST2_PANEER, Rest2_PaneerPrice, cheesePrice)
ECONOMY_INT(Rest2_Economy, PRICE_OF_REST2_BURGER_BUN, Rest2_BurgerRotyPrice, burgerBunPrice)
ECONOMY_INT(Rest2_Economy, PRICE_OF_REST2_HOTDOG_BUN, Rest2_HotDogRotyPrice, hotDogBunPrice)
ECONOMY_INT(Rest2_Economy, PRICE_OF_REST2_SHEENY_PARY, Rest2_GreenLeavesPrice, sheenyParoPrice)
ECONOMY_INT(Rest2_Economy, PRICE_OF_REST2_ALOGANOCHIPS, Rest2_FriesPrice, aloganoChipsPrice)
ECONOMY_FLOAT(Rest2_Economy, COOKING_DURATION_OF_MEAT, Rest2_PattyCookingTime, cookingDuratiopnOfPatty)
ECONOMY_FLOAT(Rest2_Economy, BURNING_DURATION_OF_MEAT, Rest2_PattyBurningTime, burningDurationOfPatty)
ECONOMY_FLOAT(Rest2_Economy, COOKING_DURAION_OF_MEAT, Rest2_SausageCookingTime, cookingDurationOfSausage)
ECONOMY_FLOAT(Rest2_Economy, BURNING_TIME_OF_SAUSAGE, Rest2_SausageBurningTime, burningDurationOfSausage)
ECONOMY_FLOAT(Rest2_Economy, MAKING_TIME_OF_DRINK, Rest2_JuiceMakingTime, drinkMakingDuartion)
ECONOMY_FLOAT(Rest2_Economy, MAKING_TIME_OF_ALOGANO_CHIPS, Rest2_FriesMakingTime, aloganoChipsMkaingDuration)

ECONOMY_INT(Rest3_Economy, PRICE_OF_REST3_DONUT, Rest3_DonutPrice, sweetDonutPrice)
ECONOMY_INT(Rest3_Economy, PRICE_OF_REST3_PESTRIES, Rest3_Pastries, sweetPestPrcie)
ECONOMY_INT(Rest3_Economy, PRICE_OF_REST3_JELLY, Rest3_JellyPrice, jellBinPrice)
ECONOMY_INT(Rest3_Economy, PRICE_OF_REST3_MAILKSHAKE, Rest3_MilkShakePrice, drinkPrice)
ECONOMY_INT(Rest3_Economy, PRICE_OF_REST3_WAFER, Rest3_WaferPrice, addonWaferPrice)
ECONOMY_INT(Rest3_Economy, PRICE_OF_REST3_COCONUT, Rest3_PastriesCoconut, addonCoconutPrice)
ECONOMY_FLOAT(Rest3_Economy, MAKING_TIME_OF_DRINK, Rest3_MilkshakeMakingTime, MailkshakeMakingTime)
ECONOMY_INT(Rest3_Economy, PRICE_OF_TABLE3_CHOCOLATE, Rest3_ChocolatePrice, addonChocolatePrice)
ECONOMY_INT(Rest3_Economy, PRICE_OF_REST3_STRAWBERRY_CREAM, Rest3_StrawberryPrice, addonStrawberryPrice)
ECONOMY_INT(Rest3_Economy, PRICE_OF_REST3_SPRINKLES, Rest3_SprinklesPrice, addonSprinklesPrice)
ECONOMY_INT(Rest3_Economy, PRICE_OF_REST3_WHITECREAM, Rest3_WhiteCreamPrice, addonhiteCreamPrice)
ECONOMY_FLOAT(Rest3_Economy, COOKING_TIME_OF_DONUT, Rest3_DonutCookingTime, cookingTimeOfDonut)
ECONOMY_FLOAT(Rest3_Economy, BURNING_TIME_OF_DONUT, Rest3_DonutBurningTime, burningTimeOfDonut)
ECONOMY_FLOAT(Rest3_Economy, COOKING_TIME_OF_PESTRIES, Rest3_PastryCookingTime, cookingTimeOfPestries)
ECONOMY_FLOAT(Rest3_Economy, BURNING_TIME_OF_PESTRIES, Rest3_PastryBurningTime, burningTimeOfPestries)
ECONOMY_FLOAT(Rest3_Economy, MAKING_TIME_OF_WAFERS, Rest3_WaferMakingTime, makingTimeOfWafers)

ECONOMY_INT(Rest4_Economy, PRICE_OF_REST4_LOOBSTER, Rest4_LoobsterPrice, LoobsterPrice)
ECONOMY_INT(Rest4_Economy, PRICE_OF_REST4_FISH, Rest4_FishPrice, FishPrice)
ECONOMY_FLOAT(Rest4_Economy, COOKING_TIME_OF_LOOBSTER, Rest4_LoobsterCookingTime, cookingTimeOfLoobster)
ECONOMY_FLOAT(Rest4_Economy, BURNING_TIME_OF_LOOBSTER, Rest4_LoosbterBurningTime, burningTimeOfLoobster)
ECONOMY_FLOAT(Rest4_Economy, COOKING_TIME_OF_FISH, Rest4_fishCookingTime, cookingTimeOfFish)
ECONOMY_FLOAT(Rest4_Economy, BURNING_TIME_OF_FISH, Rest4_FishBurningTime, burningTimeOfFish)
ECONOMY_INT(Rest4_Economy, PRICE_OF_REST4_VINAGER, Rest4_VinagerPrice, VingerPrice)
ECONOMY_INT(Rest4_Economy, PRICE_OF_REST4_LEMON, Rest4_LemonPrice, LemonPrice)
ECONOMY_INT(Rest4_Economy, PRICE_OF_REST4_ASPARAGUS, Rest4_AsparagusPrice, AsparagusPrice)
ECONOMY_INT(Rest4_Economy, PRICE_OF_REST4_MINIES, Rest4_MiniesPrice, MinesPrice)
ECONOMY_INT(Rest4_Economy, PRICE_OF_REST4_WINE, Rest4_WinePrice, WinePrice)
ECONOMY_INT(Rest4_Economy, PRICE_OF_TABLE4_FRUIT_MIX, Rest4_Fruit_Mix_Price, Fruit_MixPrice)
ECONOMY_FLOAT(Rest4_Economy, MAKING_TIME_OF_WIN, Rest4_wineMakingTime, MakingTimeOfWine)
ECONOMY_FLOAT(Rest4_Economy, MAKING_TIME_OF_MIXVEGITABLE, Rest4_MixVegitableMakingTime, makingTimeOfMixVigetable)

ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_CAKE, ChristmasTable_CakePrice, CakePrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_CAKE_BLUE_CREAM, ChristmasTable_CakeBlueCreamPrice, CakeBlueCreamPrice)
ECONOMY_FLOAT(ChristmasTable_Economy, COOKING_TIME_OF_FISH, ChristmasTable_FishCookingTime, cookingTimeOfFish)
ECONOMY_FLOAT(ChristmasTable_Economy, BURNING_TIME_OF_FISH, ChristmasTable_FishBurningTime, burningTimeOfFish)
ECONOMY_FLOAT(ChristmasTable_Economy, COOKING_TIME_OF_SOUP, ChristmasTable_SoupCookingTime, cookingTimeOfSoup)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_CAKE_CHOCOLATE, ChristmasTable_CakeChocolatePrice, CakeChocolatePrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_CAKE_GIFT_CANDIES, ChristmasTable_CakeGiftCandiesPrice, CakeGiftCandiesPrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_CAKE_TREE_CANDIES, ChristmasTable_CakeTreeCandiesPrice, CakeChrisTreeCandiesPrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_CAKE_GINGER_BREAD, ChristmasTable_CakeGingerBreadPrice, CakegingerBreadCandiesPrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_CAKE_SNOW_CANDIES, ChristmasTable_CakeSnowCandiesPrice, CakeSnowCandiesPrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_JUICE, ChristmasTable_JuicePrice, JuicePrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_FISH_PRICE, ChristmasTable_FishPrice, FishPrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_FISH_ONION, ChristmasTable_FishOnionPrice, FishOnionPrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_FISH_LEMON_SAUCE, ChristmasTable_FishLemonSaucePrice, FishLemonSaucePrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_SOUP_PRICE, ChristmasTable_SoupPrice, SoupPrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_SOUP_SAUCE, ChristmasTable_SoupSaucePrice, SoupSaucePrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_SOUP_POTATOS, ChristmasTable_SoupPotatosPrice, SoupPotatoPrice)
ECONOMY_INT(ChristmasTable_Economy, PRICE_OF_CHRISTMAS_TABLE_SOUP_GREENLEAF, ChristmasTable_SoupGreenLeafPrice, SoupGreenLeafPrice)
ECONOMY_FLOAT(ChristmasTable_Economy, MAKING_TIME_OF_JUICE, ChristmasTable_JuiceMakingTime, MakingTimeOfJuice)

#undef ECONOMY_INT
#undef ECONOMY_FLOAT

// ---- kitchen upgrades and level selection ----

namespace {
// Default for both the stoves and the plates, so a new breakfast house has two of each.
constexpr int kStartCrapeStations = 2;
}  // namespace

// Returns the stored number without checking it against the known levels. An item that does not
// start at level 0 needs its own default, as CrapeStationLevel does by passing 1.
int GameBusinessModel::GetItemUpgradeLevel(const std::string& upgradeLevelKey, int defaultValue) {
    return Get_Int_PreferenceValue(upgradeLevelKey, defaultValue);
}
void GameBusinessModel::SetItemUpgradeLevel(const std::string& upgradeLevelKey, int value) {
    Set_Int_PreferenceValue(upgradeLevelKey, value);
}

// Corrects the level only on reading and leaves the entry alone: a stored 0 still comes back as 0
// from GetItemUpgradeLevel, and a stored 3 comes back from here as 2.
int GameBusinessModel::CrapeStationLevel(const std::string& upgradeLevelKey) {
    return GetItemUpgradeLevel(upgradeLevelKey, 1) < 2 ? 1 : 2;
}

// The number in service is an entry apart from the station's upgrade level; writing one here does
// not change the other.
int GameBusinessModel::CrapeStoveQuantity() { return Get_Int_PreferenceValue(GCC::CrapeStoveQuantity, kStartCrapeStations); }
void GameBusinessModel::CrapeStoveQuantity(int value) { Set_Int_PreferenceValue(GCC::CrapeStoveQuantity, value); }

int GameBusinessModel::ToastPlateQuantity() { return Get_Int_PreferenceValue(GCC::ToastPlateQuantity, kStartCrapeStations); }
void GameBusinessModel::ToastPlateQuantity(int value) { Set_Int_PreferenceValue(GCC::ToastPlateQuantity, value); }

// Takes the table from the argument and only the map from the play state, so another table's
// progress can be read without making that table current.
int GameBusinessModel::LevelNumberOfTable(int tableNo) {
    return Get_Int_PreferenceValue(GCC::TableLevelKey(tableNo, GCC::liveMapName), kFirstLevel);
}

// The key count is part of the key, so each step has its own flag, and asking and marking must use
// the same number.
bool GameBusinessModel::IsGiftRewardClaimed(int tableKeyCount) { return GetFlag(GCC::GiftRewardKey(tableKeyCount)); }
// The second argument selects the writing overload: IsGiftRewardClaimed(3) asks about step 3,
// IsGiftRewardClaimed(3, true) marks it as claimed.
void GameBusinessModel::IsGiftRewardClaimed(int tableKeyCount, bool value) {
    SetFlag(GCC::GiftRewardKey(tableKeyCount), value);
}
