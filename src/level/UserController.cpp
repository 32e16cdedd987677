/*
 * Pool customers are brought to the counter, given orders, served and released, with presentUser
 * as the shared record of who is seated and in what order they came. OnFirstRun loads the level's
 * orders and starts the opening queue; after that, a seat is refilled when MoveNextUserToTheRest
 * is called with the leaving customer and the seat number. That method drops the leaver, decides
 * whether the order list is used up, and passes the next order to SeatUser, which adds to
 * presentUser. Deliveries, cupcakes and candies walk the same list, and results go out through
 * UserLevelReport and the stored counters.
 */
#include "level/UserController.h"

#include <algorithm>
#include <string>

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "events/GameEventController.h"
#include "kitchen/ClickServeItem.h"
#include "level/User.h"
#include "level/UserLevelReport.h"
#include "level/UserTutorialLink.h"
#include "model/GamePlayState.h"
#include "model/SubLevels.h"

using GCC = GameConstentController;

namespace {

constexpr int kSeats = 4;
// One more than the seats, so that even with four customers seated a pool of five different
// characters still has one free to pick.
constexpr size_t kMinimumPool = 5;

// Cupcakes and candies are counters of the progress store; using one stores
// the total less one.
void UseOne(const std::string& key, int defaultValue) {
    // With nothing stored yet the count starts from defaultValue, so a first cupcake with default
    // 5 stores 4.
    GameBusinessModel::Set_Int_PreferenceValue(key, GameBusinessModel::Get_Int_PreferenceValue(key, defaultValue) - 1);
}

}  // namespace

// ---------------------------------------------------------------------------
// Hooks

void UserController::OnCreated() { instance = this; }

void UserController::OnFirstRun() {
    level = GamePlayState::CurrentLevel;
    if (level) {
        levelUser = level->customerDataList;
    } else {
        engine::Log::Write("UserController: no current level, no customer will come");
        levelUser.clear();
    }
    // The queue waits 0.1 s before its first customer, so the target flags below are set by the
    // time anyone is seated.
    StartOpeningQueue();
    // The same rule the level controller applies to the same level.
    islevelIsCoinsTarget = level && level->coins > 0;
    isLevelIsLikesTarget = level && level->thumbsUp > 0;
    isLevelIsDishesLevel = level && level->dishes > 0;
    StartRoutine(SubscribeTutorialRoutine());
}

void UserController::OnDisabled() {
    // The component can be disabled before the 0.2 s subscription delay is over, so the flag tells
    // whether there is anything to undo.
    if (tutSubscribed_) {
        GameEventController::tutCustomerEvent.Unsubscribe(this, &UserController::StopUserWaitingBar);
        tutSubscribed_ = false;
    }
}

void UserController::OnDestroyed() {
    // A newer controller may already have put itself in instance, and that one must stay
    // reachable.
    if (instance == this) instance = nullptr;
}

engine::Routine UserController::SubscribeTutorialRoutine() {
    co_await engine::Wait(0.2f);
    if (UserTutorialLink::IsGuidnessLevel() && !tutSubscribed_) {
        GameEventController::tutCustomerEvent.Subscribe(this, &UserController::StopUserWaitingBar);
        tutSubscribed_ = true;
    }
}

// ---------------------------------------------------------------------------
// The opening queue: one customer every 3 s until the four seats are taken.

void UserController::StartOpeningQueue() {
    // Two queues running together would both advance userArrivedOnRest and seat customers at
    // double pace. The counter is not reset here, so a restart goes on with the next seat: after
    // one tutorial customer it begins at seat 1.
    if (openingQueue_) StopRoutine(openingQueue_);
    openingQueue_ = StartRoutine(OpeningQueueRoutine());
}

engine::Routine UserController::OpeningQueueRoutine() {
    for (;;) {
        co_await engine::Wait(0.1f);
        // userArrivedOnRest serves as both the count and the seat number, giving seats 0, 1, 2 and
        // 3. It rises even when the call seats nobody, so the queue tries each seat once and then
        // ends at 4.
        MoveNextUserToTheRest(nullptr, userArrivedOnRest);
        ++userArrivedOnRest;
        co_await engine::Wait(UserTutorialLink::IsSwwetCandyTut() ? 0.01f : 3.0f);
        if (userArrivedOnRest > kSeats - 1) {
            co_await engine::Wait(1.0f);
            co_return;
        }
        // A tutorial lets one customer in and restarts the queue itself.
        if ((UserTutorialLink::IsGuidnessLevel() || UserTutorialLink::IsSweetCakeTut()) &&
            !UserTutorialLink::IsSwwetCandyTut())
            co_return;
    }
}

// ---------------------------------------------------------------------------
// Seating

bool UserController::IsLevelTimed() const { return level && level->levelTime > 0.0f; }

bool UserController::IsPresent(const User* user) const {
    return std::any_of(presentUser.begin(), presentUser.end(), [user](const engine::Ref<User>& r) { return r == user; });
}

User* UserController::PickFreeUser() {
    // This test must come first: the random loop below ends only when it hits a free customer, and
    // with none it would spin forever.
    const bool anyFree = std::any_of(users.begin(), users.end(), [this](const engine::Ref<User>& r) {
        return r.Get() != nullptr && !IsPresent(r.Get());
    });
    if (!anyFree) return nullptr;
    for (;;) {
        // Taken customers and empty pool entries are simply drawn again, so each free entry keeps
        // the same chance.
        User* candidate = users[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(users.size())))].Get();
        if (candidate && !IsPresent(candidate)) return candidate;
    }
}

// The result points into levelUser and holds only while that list is unchanged. Drawing an order
// this way does not move the level's own position in the list.
const CustomersData* UserController::RandomOrder() const {
    if (levelUser.empty()) return nullptr;
    return &levelUser[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(levelUser.size())))];
}

void UserController::SeatUser(User* user, int indexNo, const CustomersData& order) {
    // The seat is checked before any state changes, so a refused call leaves presentUser as it
    // was. MoveNextUserToTheRest relies on that to notice the refusal.
    if (indexNo < 0 || static_cast<size_t>(indexNo) >= userPosOnRest.size() || !userPosOnRest[indexNo]) {
        engine::Log::Write("UserController: no counter seat " + std::to_string(indexNo) + ", customer not seated");
        return;
    }
    tempUser = user;
    presentUser.emplace_back(user);
    // Seat, position and order are all filled in before the order is granted and the walk begins,
    // so those calls find the new values and not those of the character's previous visit.
    user->userOnRestPosIndex = indexNo;
    user->userOnRestPosition = userPosOnRest[indexNo];
    user->userOrderDetail = order;
    user->GrantUserOrderDetail();
    if (userArrivedFromLeftOfRest)
        user->MoveCustomerToRestFromLeftSide();
    else
        user->MoveCustomerToRestFromRightSide();
    // Extra customers flip the side too, so arrivals alternate whichever method seated them.
    userArrivedFromLeftOfRest = !userArrivedFromLeftOfRest;
}

void UserController::MoveNextUserToTheRest(User* previousUser, int indexNo) {
    if (users.size() < kMinimumPool) {
        engine::Log::Write(" We Need to assign more than four customers in inspector");
        return;
    }
    // The leaver is removed before anything is counted or picked. Its place then counts as free,
    // and the same character may be drawn again at once.
    if (previousUser)
        std::erase_if(presentUser, [previousUser](const engine::Ref<User>& r) { return r == previousUser; });
    // Customers whose object is gone no longer sit at the counter.
    std::erase_if(presentUser, [](const engine::Ref<User>& r) { return r.IsEmpty(); });

    // Set once the last order has been handed out. In an untimed level nobody new comes: with
    // three customers left nothing happens, with one left the order button is hidden, and with
    // none left the out-of-customers event is raised.
    if (isUserIsFinish) {
        if (!IsLevelTimed()) {
            if (presentUser.size() == 1) UserLevelReport::Current().HideOrderButton();
            if (!presentUser.empty()) return;
            GameEventController::InvokeOutOfCustomer();
            return;
        }
        // A timed level never runs out of customers: the list starts again.
        userArrivedOnRestFromLevelData = 0;
        isUserIsFinish = false;
    }
    if (levelUser.empty()) {
        engine::Log::Write("UserController: the level has no customer orders");
        return;
    }
    User* user = PickFreeUser();
    if (!user) {
        engine::Log::Write("UserController: every pool customer is busy or missing");
        return;
    }
    // The leaver is already gone from the list here, so a normal replacement sees at most three
    // and passes.
    if (presentUser.size() >= kSeats) return;

    // The position is a public field, so it is brought back into range before it is used as an
    // index.
    if (userArrivedOnRestFromLevelData < 0 || static_cast<size_t>(userArrivedOnRestFromLevelData) >= levelUser.size())
        userArrivedOnRestFromLevelData = 0;
    const size_t before = presentUser.size();
    SeatUser(user, indexNo, levelUser[static_cast<size_t>(userArrivedOnRestFromLevelData)]);
    // The position has not moved yet, so the order is not lost and goes to the next customer who
    // does get a seat.
    if (presentUser.size() == before) return;  // the seat did not exist
    ++userArrivedOnRestFromLevelData;
    // With two orders the second seating moves the position from 1 to 2, which wraps to 0 and
    // marks the list as finished. The opening queue's later calls then take the finished branch
    // above.
    if (static_cast<size_t>(userArrivedOnRestFromLevelData) >= levelUser.size()) {
        userArrivedOnRestFromLevelData = 0;
        isUserIsFinish = true;
    }
}

// The order is drawn at random and the level's list is not used up, so an extra customer does not
// bring the end of the level closer. The seat is 0 or 1.
void UserController::MoveOneExtraUser() {
    const CustomersData* order = RandomOrder();
    if (users.empty() || !order) return;
    const int seat = engine::Random::Range(0, 2);
    User* user = users[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(users.size())))].Get();
    // A customer who is already seated stays where it is; nobody extra comes.
    if (!user || IsPresent(user)) return;
    SeatUser(user, seat, *order);
}

void UserController::MoveThreeExtraUser() {
    if (levelUser.empty()) return;
    const int first = engine::Random::Range(0, 2);
    // Starting at 0 fills seats 0, 1 and 2; starting at 1 fills only 1 and 2. Each seated customer
    // joins presentUser at once, so the next turn cannot pick the same one.
    for (int seat = first; seat <= 2; ++seat) {
        User* user = PickFreeUser();
        const CustomersData* order = RandomOrder();
        if (!user || !order) return;
        SeatUser(user, seat, *order);
    }
}

// ---------------------------------------------------------------------------
// Delivery

bool UserController::DeliverItemToCustomer(engine::SceneObject* serveItem,
                                           InsideGameRewardOnCompletingGoals insideGameRewardOnCompletingGoals) {
    if (!serveItem) return false;
    auto* item = serveItem->GetComponent<ClickServeItem>();
    if (!item) {
        engine::Log::Write("UserController: " + serveItem->name + " is not a servable item");
        return false;
    }
    // Arrival order; a snapshot, so nothing a customer does can change the walk.
    const std::vector<engine::Ref<User>> waiting = presentUser;
    for (const auto& ref : waiting) {
        User* user = ref.Get();
        // A customer whose order box is not open cannot take a dish, even when it is the one
        // ordered.
        if (!user || !user->isUserOrderBoXIsOpen) continue;
        if (!user->DeliverOrderToUser(item->serveIdentifier, serveItem)) continue;
        // Reached only after a customer has accepted the dish, so a refused dish neither advances
        // the combo nor restarts its clock.
        ComboStep(user);
        // Callers pass nullAch when the delivery counts toward no achievement.
        if (insideGameRewardOnCompletingGoals != InsideGameRewardOnCompletingGoals::nullAch)
            GCC::UpdateAchievementsValue(insideGameRewardOnCompletingGoals, 1);
        return true;
    }
    return false;
}

void UserController::checkingItemAvailablityForServing() {
    const std::vector<engine::Ref<User>> waiting = presentUser;
    // The routine is started on the customer and not on this controller, so it belongs to the
    // customer.
    for (const auto& ref : waiting)
        if (User* user = ref.Get()) user->StartRoutine(user->CheckItemPresentOnTable());
}

// ---------------------------------------------------------------------------
// Money and progress

void UserController::AddEachCustomerCoinsToTotalCoins(int coinsEarned) {
    UserLevelReport::Current().AddCustomerCoins(coinsEarned, GameBoosterController::user_Sara_TwiceCoins_Booster_Active_Dy);
}

void UserController::ReduceUser() { UserLevelReport::Current().MinimizeCustomerCount(); }

// Only customers present when the event fires are marked; those who arrive later are not touched.
void UserController::StopUserWaitingBar() {
    for (const auto& ref : presentUser)
        if (User* user = ref.Get()) user->isTutorialUser = true;
}

// ---------------------------------------------------------------------------
// Patience helpers: cupcakes, candies, second chance

void UserController::RefreshAllActiveCustomerWaitBar() {
    const std::vector<engine::Ref<User>> waiting = presentUser;
    for (const auto& ref : waiting) {
        User* user = ref.Get();
        if (!user) continue;
        if (user->userWaitingBar) user->userWaitingBar->fillAmount = 1.0f;
        // The bar is filled first, then the timer restarts with the full patience and not with
        // what the customer had left.
        user->InitiateUserWaitTimerOnRest(customerWaitTimeOnTable);
    }
}

void UserController::CupCakeAssignCheckingToUser() {
    // Candies already hold the bars, so a cupcake is neither given nor used up.
    if (IsSweetCndyIsActivetd) return;
    // The neediest customer: strictly lowest fill below full, earlier arrival on a tie.
    User* neediest = nullptr;
    float lowest = 1.0f;
    for (const auto& ref : presentUser) {
        User* user = ref.Get();
        if (!user) continue;
        const float fill = user->WaitingFill();
        // Fills of 0.7, 0.4 and 0.4 select the second customer, since the third is not strictly
        // lower. If all bars are full nobody is selected.
        if (fill < lowest) {
            lowest = fill;
            neediest = user;
        }
    }
    // A cupcake is taken from the store only when the customer accepts it.
    if (neediest && neediest->CheckIfPatienceBarRequiredCupCakeAndAssignCupCakeToCustomer()) {
        UseOne(GCC::TotalNoOfCupCakes, 5);
        if (UserTutorialLink::IsSweetCakeTut()) {
            UserTutorialLink::EndSweetCakeTut();
            neediest->isTutorialUser = false;
            // In this tutorial the opening queue ended after one customer, so it is started again
            // here to fill the remaining seats.
            StartOpeningQueue();
        }
        neediest->InitiateUserWaitTimerOnRest(customerWaitTimeOnTable);
    }
    GCC::UpdateAchievementsValue(InsideGameRewardOnCompletingGoals::UseCupCakeBoost, 1);
    GCC::ModifyDailyAgendaValue(TaskType::DessertLover, 1);
}

void UserController::CheckAndAssignCandiesToCustomers() {
    if (IsSweetCndyIsActivetd) return;
    // Set before the timers are restarted below, as they depend on it to hold the bars. It also
    // makes another use within the ten seconds return without spending a candy.
    IsSweetCndyIsActivetd = true;
    UseOne(GCC::TotalNoOfCandies, 1);
    if (UserTutorialLink::IsSwwetCandyTut()) {
        UserTutorialLink::EndSwwetCandyTut();
        for (const auto& ref : presentUser)
            if (User* user = ref.Get()) user->isTutorialUser = false;
    }
    UserLevelReport::Current().ShowCandyParticles(true);
    // An end timer left from an earlier use would cut this one short.
    if (endOfCandies_) StopRoutine(endOfCandies_);
    endOfCandies_ = StartRoutine(EndOfCandiesRoutine());
    // With candies in effect this fills every bar and holds it.
    const std::vector<engine::Ref<User>> waiting = presentUser;
    // Each customer's own waiting time is passed here, whereas cupcakes and the refresh use
    // customerWaitTimeOnTable.
    for (const auto& ref : waiting)
        if (User* user = ref.Get()) user->InitiateUserWaitTimerOnRest(user->userWaitingTimeOnRest);
}

engine::Routine UserController::EndOfCandiesRoutine() {
    co_await engine::Wait(kCandyTime);
    // Cleared before the bars are told to go on, so that they no longer see candies in effect. The
    // walk uses the customers present now, including any who arrived during the ten seconds.
    IsSweetCndyIsActivetd = false;
    UserLevelReport::Current().ShowCandyParticles(false);
    const std::vector<engine::Ref<User>> waiting = presentUser;
    for (const auto& ref : waiting)
        if (User* user = ref.Get()) user->PlayWaitingBarAfterCandiesEffect();
}
