#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// The player's boosters. For now only the switched-on set that play reads:
// in memory, all off at process start, chosen before or during a level.
// Stock, activation and the booster catalogue come with the booster screens.
class GameBoosterController : public engine::Component {
    ENGINE_COMPONENT(GameBoosterController)
public:
    static inline GameBoosterController* instance = nullptr;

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
    // The booster chosen by the last random grant.
    static inline int32_t boostNo = 0;

    // Clears the five switched-on flags without giving anything back.
    static void ResetActiveBooster() {
        user_Sara_Khapla_Serving_Boost_Active_Dy = false;
        user_Sara_RepidCook_Booster_Active_Dy = false;
        user_Sara_FireProof_Booster_Active_Dy = false;
        user_Sara_TwiceCoins_Booster_Active_Dy = false;
        user_Sara_ComboWalaBooster_Booster_Active_Dy = false;
    }
};
