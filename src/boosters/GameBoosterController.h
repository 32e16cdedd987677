#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

// The player's boosters: the stock of every booster and consumable, and the
// set of boosters switched on for the level being played.
//
// Stock lives in the progress store (one int entry each); the setters add
// the signed amount given to the stored value (-1 uses one), they never
// overwrite the total. Every stock operation is static and works without the
// component. The switched-on set lives in memory only, all off at process
// start; the map clears it every time it starts.
//
// Booster index, shared by every booster screen (and the order of their
// pictures): 0 auto serve, 1 instant cook, 2 double coins, 3 combo extender,
// 4 no burn.
//
// Hooks: OnCreated claims `instance` and keeps the object across scene
// changes (a later copy destroys its own object); OnDestroyed gives it up.
class GameBoosterController : public engine::Component {
    ENGINE_COMPONENT(GameBoosterController)
public:
    static inline GameBoosterController* instance = nullptr;

    static constexpr int kAutoServe = 0;
    static constexpr int kInstantCook = 1;
    static constexpr int kDoubleCoins = 2;
    static constexpr int kComboExtender = 3;
    static constexpr int kNoBurn = 4;
    static constexpr int kBoosterCount = 5;
    // Every stock reads within 0..kMaxStock (a damaged save), and adding
    // stops at the ends.
    static constexpr int kMaxStock = 1'000'000;

    // ---- switched on (read by the kitchen and the customers) ----
    // Finished dishes serve themselves.
    static inline bool user_Sara_Khapla_Serving_Boost_Active_Dy = false;
    // Cooking and making take 0.2 s.
    static inline bool user_Sara_RepidCook_Booster_Active_Dy = false;
    // Cooked items never burn.
    static inline bool user_Sara_FireProof_Booster_Active_Dy = false;
    // Customers' payments count twice.
    static inline bool user_Sara_TwiceCoins_Booster_Active_Dy = false;
    // The combo clock runs 5 s instead of 2 s.
    static inline bool user_Sara_ComboWalaBooster_Booster_Active_Dy = false;
    // A booster was granted for a rewarded replay: the next activation is free.
    static inline bool aya_Da_Booster_dy_ReplyPopUp_Na_Active_Showya_Di = false;
    // The booster chosen by the last random grant (0 auto serve, 1 instant
    // cook, 2 no burn, 3 combo extender, 4 double coins: its own order).
    static inline int32_t boostNo = 0;

    void OnCreated() override;
    void OnDestroyed() override;

    // ---- stock: read, or add a signed amount ----
    static int AmountOfKhplaServing();
    static void AmountOfKhplaServing(int change);
    static int AmountOfRepidCOok();
    static void AmountOfRepidCOok(int change);
    static int AmountOfTwiceCoins();
    static void AmountOfTwiceCoins(int change);
    static int AmountErnMoreCoinsCombo();
    static void AmountErnMoreCoinsCombo(int change);
    static int AmountOfFireProof();
    static void AmountOfFireProof(int change);
    // Pay for the more-customer, extra-time and second-chance offers.
    static int AmountOfNorUserBooster();
    static void AmountOfNorUserBooster(int change);
    static int AmoutOfNorTime();
    static void AmoutOfNorTime(int change);
    static int AmountOf2ndWar();
    static void AmountOf2ndWar(int change);
    // Cupcakes (5 on a fresh install) and candies (1).
    static int numberOfAvialableCakes();
    static void numberOfAvialableCakes(int change);
    static int AmountOfCandiesGolyAvilable();
    static void AmountOfCandiesGolyAvilable(int change);

    // ---- switching on: takes one from stock, unless it is the free
    // activation after a rewarded replay ----
    static void KhplaServingBoosterActiveKra();
    static void RepidCook_Booster_Active_Kra();
    static void TwiceCoinsBoosterActivekRa();
    static void ChanceToErnMoreCoinsActiveKra();
    static void FireProofActiveKRA();
    // ---- switching off: gives back what the activation took ----
    static void DeActivateAutoServeBoost();
    static void DeActivateInstantCookBoost();
    static void DeActivateDoubleCoinBoost();
    static void DeActivateNoAngryBoost();  // combo extender
    static void DeActivateNoBurnBoost();
    // Switches all five off without giving anything back.
    static void ResetActiveBooster();
    // The rewarded-replay grant: one random booster switched on for free.
    static void ActivateRandomBoost();

    // ---- the same by booster index (0..4); another index logs one line
    // and does nothing (reads give 0 / false) ----
    static int Stock(int index);
    static void AddStock(int index, int change);
    static bool IsActive(int index);
    // Flips the switched-on flag only; no stock moves (the pre-level panel).
    static void SetActive(int index, bool on);
    static void Activate(int index);
    static void Deactivate(int index);
    // Whether the booster's switched-on state was paid for from stock.
    static bool IsPaid(int index);
    // The level of the first map from which it can be used, and whether the
    // player is still below it.
    static int UnlockLevel(int index);
    static bool IsLocked(int index);
    // The catalogue defaults of the booster screens.
    static const std::string& DefaultTitle(int index);
    static const std::string& DefaultDescription(int index);
    static const std::string& DefaultLockMessage(int index);
    static int DefaultPrice(int index);
    // Lock messages of the consumables.
    static inline const std::string cupcakeLockMessage = "You're required to finish level 13 in Breakfast House";
    static inline const std::string candyLockMessage = "You're required to finish level 14 in Breakfast House";
    static inline const std::string cupcakeDescription = "Restore the leaving customer's pattience";
    static inline const std::string candyDescription = "Restore all customer pattience and freeze time for 10 seconds";

    // Process start (tests): everything off, nothing paid, no grant pending.
    static void ResetForTests();

private:
    static bool ValidIndex(int index);
    static bool& Flag(int index);
    // Which switched-on boosters were paid from stock (index order).
    static inline std::array<bool, kBoosterCount> paid_{};
};
