#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/MonotonicClock.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class MapUserInterfaceHandler;

// The bakery on the map: a batch of cupcakes every 4 hours, measured on the
// device clock, so it goes on baking while the game is closed. The player
// claims a ready batch into the cupcake stock (held at 25) and can raise the
// batch from 5 to 25 in steps of 5 for 70 gems a step. The numbers are
// CupCakeRules'.
//
// The bakery counts in game time (engine::MonotonicClock, its mark in the
// device preference "CupCakeClockLastSeen"): a clock set back never makes a
// batch ready early, and a start moment later than game time (stored under
// a clock set forward and then set right) restarts the batch from now. A
// start moment that cannot be read counts as now (and is written again).
//
// Hooks:
//  OnFirstRun  below first-map level 13 the timer reads "Locked" and nothing
//              else happens; otherwise the timer reads "Claim" (a batch is
//              ready) or the time left, checked again every 60 s of real
//              time (while a batch waits too, for the clock's mark); the
//              counts and the store display are shown.
//
// A clock set back while the game is closed, to a moment after the last
// one the bakery saw, cannot be told from real time: such a trip still
// counts.
class CupCakesMaker : public engine::Component {
    ENGINE_COMPONENT(CupCakesMaker)
public:
    static inline const std::string TimeToStartCupCakeMakingKey = "TimeToStartCupCakeMaking";
    static inline const std::string CupCakeAvailableToClaimKey = "CupCakeAvailableToClaim";
    static inline const std::string ClockLastSeenKey = "CupCakeClockLastSeen";
    // Seconds of real time between two checks of the time left.
    static constexpr float kCheckEverySeconds = 60.0f;
    // After a claim the dialogue closes this long after the pictures start flying.
    static constexpr float kCloseAfterClaimSeconds = 1.5f;
    // After an upgrade that leaves 70 gems or fewer, the shop opens this long
    // after the dialogue starts closing.
    static constexpr float kShopAfterUpgradeSeconds = 0.6f;
    // Horizontal step of the level marker per level.
    static constexpr float kLevelMarkerStep = 70.0f;

    // ---- the bakery on the map ----
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::SceneObject> alertSign;
    engine::Ref<engine::Text> achievedCupCakes, totalLimitCupCake;
    engine::Ref<engine::SceneObject> countPanel;  // holds the two counts; hidden while locked
    // The building's three looks: baking, ready, locked (one shown at a time).
    engine::Ref<engine::SceneObject> ovenBaking, ovenReady, ovenLocked;
    // ---- the claim dialogue (its parent is its backdrop) ----
    engine::Ref<engine::SceneObject> claimDialogue;
    engine::Ref<engine::SceneObject> claimBtn, upgradeBtn, closeBtn, infoTxt;
    engine::Ref<engine::Text> cupCakesFromTxt, cupCakesToTxt, achCupCakesClaimBtnTxt, achCupCakesTxtInClaimPanel,
        collectTxt;
    engine::Ref<engine::SceneObject> batchArrow;  // between the "to" and "from" sizes
    engine::Ref<engine::Image> upgradeFillBar;
    engine::Ref<engine::SceneObject> upgradeLevelPanel;
    engine::Ref<engine::Text> upgradeLevelPanelTxt;
    // The claim's flight: copies of `flightPicture` go from start to end.
    engine::Ref<engine::SceneObject> startPosToAnimate, endPosToAnimate, parentOfAnimationObject, flightPicture;
    // For the coming-soon toast while the game has no shop.
    engine::Ref<MapUserInterfaceHandler> map;

    // Running values.
    float remainhHours = 0.0f;
    float remainMin = 0.0f;

    CupCakesMaker();
    void OnFirstRun() override;

    // The stored start moment (empty when absent) and the ready flag.
    static std::optional<std::string> TimeToStartCupCakeMaking();
    static void TimeToStartCupCakeMaking(const std::optional<std::string>& moment);
    static bool IsClaimAvailable();
    static void IsClaimAvailable(bool value);
    // Below the level that unlocks cupcakes.
    static bool IsLocked();

    // Updates the countdown or marks the batch ready.
    void ToCheckRemainTime();
    void RefreshData();
    void OpenClaimCupCakeDialogue();
    void CloseClaimCupCakeDialogue();
    // Takes a ready batch; nothing when none is ready.
    void ClaimCupCakes();
    // Raises the batch by 5 for 70 gems, up to 25; with 70 gems or fewer
    // left, the shop's recommended offers follow.
    void UpgradeCupCakeStoreAmount();

private:
    engine::Routine TimerRoutine();
    engine::Routine CloseAfterClaim();
    engine::Routine ShopAfterUpgrade();
    void StartTimer();
    void ShowOven();
    void ShowCounts();
    void MarkReady();
    void FlyCupCakes();
    void SetTimer(const std::string& text);

    engine::MonotonicClock clock_;
    engine::RoutineHandle timer_;
    bool positionsRemembered_ = false;
    engine::Vec2 upgradeButtonPlace_{};
    float levelMarkerStartX_ = 0.0f;
};
