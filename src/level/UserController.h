#pragma once

#include <string>
#include <vector>

#include "boosters/CupCakeRules.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "kitchen/CustomerDesk.h"
#include "model/CustomersData.h"
#include "model/InsideGameRewardOnCompletingGoals.h"

namespace engine {
class SceneObject;
class Image;
}  // namespace engine
struct SubLevels;
class User;

// Runs the customers of a level scene: brings customers from the pool to the
// four counter seats, hands each the next order of the level, gives a served
// dish to the first seated customer (in arrival order) who wants it, counts
// combos, flies coin, like and dish icons to the head-up display, reports
// progress to the level controller and hands out cupcakes and candies.
//
// Hooks:
//  OnCreated   stores `instance`.
//  OnFirstRun  takes the current level and its orders, starts the opening
//              queue, reads the level's main target kind, and 0.2 s later
//              (in a guidance level) listens to tutCustomerEvent.
//  OnDisabled  stops listening to tutCustomerEvent; its routines stop.
//  OnDestroyed clears `instance` when it is this one.
class UserController : public CustomerDesk {
    ENGINE_COMPONENT(UserController)
public:
    static inline UserController* instance = nullptr;

    // ---- editor data (set by the scene builder) ----
    // The pool of customer characters; at least five.
    std::vector<engine::Ref<User>> users;
    // The four counter seats, index 0 to 3.
    std::vector<engine::Ref<engine::SceneObject>> userPosOnRest;
    engine::Ref<engine::SceneObject> userOutOfRestLeftPos;
    engine::Ref<engine::SceneObject> userOutOfResRightPos;
    // Full patience of a customer, in seconds.
    float customerWaitTimeOnTable = 40.0f;
    // Served dishes fly under this object on their way to a customer.
    engine::Ref<engine::SceneObject> parentOfServeItem;
    // The head-up display's target icon; flying icons take its sprite and land on it.
    engine::Ref<engine::Image> targetImageOnTopUI;
    // Combo clock (radial fill) and combo fill bar.
    engine::Ref<engine::Image> comboClock;
    engine::Ref<engine::Image> comboFillImage;
    // Index 0 normal, index 1 with the combo extender on.
    std::vector<std::string> comboClockSprite;
    std::vector<std::string> comboFillSprite;

    // ---- running values ----
    // Customers at the counter, in the order they arrived; at most four.
    std::vector<engine::Ref<User>> presentUser;
    const SubLevels* level = nullptr;
    std::vector<CustomersData> levelUser;
    int userArrivedOnRestFromLevelData = 0;
    int userArrivedOnRest = 0;
    bool userArrivedFromLeftOfRest = false;  // the first customer enters from the right
    bool isUserIsFinish = false;
    int comboCounter = 0;
    bool cmCounterCmpled = false;
    int totalComboSoftCuurencyAchieved = 0;
    bool islevelIsCoinsTarget = false;
    bool isLevelIsLikesTarget = false;
    bool isLevelIsDishesLevel = false;
    bool IsSweetCndyIsActivetd = false;
    engine::Ref<User> tempUser;

    // ---- hooks ----
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // ---- customer flow ----
    // Gives the dish object (it carries a ClickServeItem) to the first seated
    // customer with an open order box who wants its serveIdentifier, runs one
    // combo step and raises the achievement counter. False: nobody took it
    // and nothing changed.
    bool DeliverItemToCustomer(engine::SceneObject* serveItem,
                               InsideGameRewardOnCompletingGoals insideGameRewardOnCompletingGoals) override;
    // Frees the seat of `previousUser` (may be null) and seats the next
    // customer at seat `indexNo`.
    void MoveNextUserToTheRest(User* previousUser, int indexNo);
    void MoveOneExtraUser();
    void MoveThreeExtraUser();
    void RefreshAllActiveCustomerWaitBar();
    void checkingItemAvailablityForServing();
    void CupCakeAssignCheckingToUser();
    void CheckAndAssignCandiesToCustomers();
    void AddEachCustomerCoinsToTotalCoins(int coinsEarned);
    void ReduceUser();
    // Flies a copy of `targetImage` (a coin or like icon) to the head-up
    // display and reports `targetValue` as coin or like progress on arrival.
    void InstentiateLikesAndCoinsAndMoveToRespectedTarget(engine::Image* targetImage, engine::SceneObject* parentObject,
                                                          int targetValue);
    // Flies a copy of `dishIconPos` to the head-up display and reports
    // `targetValue` as dish progress on arrival.
    void InstantiateDishIconMoveToTargetDieshTopUi(engine::SceneObject* dishIconPos, engine::SceneObject* parentObject,
                                                   int targetValue);
    // tutCustomerEvent: every present customer becomes a tutorial customer.
    void StopUserWaitingBar();
    // Starts (again) the routine that fills the four seats one by one.
    void StartOpeningQueue();

    // One combo step for a delivered dish; `user` shows the badge.
    void ComboStep(User* user);

    // Walking speed (canvas units per second): 4.5 world
    // units at 100 canvas units per world unit.
    static constexpr float kWalkSpeed = 450.0f;
    static constexpr float kComboClockTime = 2.0f;
    static constexpr float kComboClockTimeExtended = 5.0f;
    static constexpr float kCandyTime = CupCakeRules::kCandySeconds;

private:
    engine::Routine OpeningQueueRoutine();
    engine::Routine EndOfCandiesRoutine();
    engine::Routine ReleaseComboLockRoutine();
    engine::Routine SubscribeTutorialRoutine();
    void StartComboClock(bool fresh);
    void SetComboFill(float value);
    bool IsPresent(const User* user) const;
    bool IsLevelTimed() const;
    // Picks a pool customer at random until one is not present (null when
    // the pool has no usable customer left).
    User* PickFreeUser();
    // Seats `user` at seat `indexNo` with `order`, entering from the side
    // userArrivedFromLeftOfRest gives (then flipped).
    void SeatUser(User* user, int indexNo, const CustomersData& order);
    const CustomersData* RandomOrder() const;

    engine::Tween comboClockTween_;
    engine::RoutineHandle openingQueue_;
    engine::RoutineHandle endOfCandies_;
    bool tutSubscribed_ = false;
};
