// The customer's order box: its slots, taking served dishes, ticking slots
// off, paying and closing.

#include "level/User.h"

#include <algorithm>
#include <string>

#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "kitchen/ClickItem.h"
#include "kitchen/ClickServeItem.h"
#include "kitchen/Plate.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/ServingItemsController.h"
#include "level/UserController.h"
#include "level/UserTutorialLink.h"
#include "model/ServeItem.h"

using GCC = GameConstentController;

namespace {

constexpr size_t kSlots = 3;
constexpr float kDishFlight = 0.3f;

void Play(const std::string& sound) { MusicAndSoundsController::PlayIfAny(sound); }

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A dish on its way to a customer can no longer be tapped or offer itself
// again (a plate's or cup's auto-serve wait would hand it to a second customer).
void MakeInert(engine::SceneObject& travelling) {
    travelling.Walk([](engine::SceneObject& object) {
        for (auto* image : object.GetComponents<engine::Image>()) image->raycastTarget = false;
        for (auto* item : object.GetComponents<ClickItem>()) item->SetEnabled(false);
    });
}

}  // namespace

// ---------------------------------------------------------------------------
// Building the order

void User::GrantUserOrderDetail() {
    // Delayed callbacks carry the visit number they were created with. Raising it first makes
    // those left from the previous visit fail their comparison, so they cannot change the new
    // order.
    ++visitNo_;
    orderBoxClosed_ = false;
    isUserOrderBoXIsOpen = false;
    SetActive(threeCombo, false);
    SetActive(fourCombo4, false);
    SetActive(FiveCombo, false);
    if (UserController* controller = UserController::instance) userWaitingTimeOnRest = controller->customerWaitTimeOnTable;
    if (userWaitingTimeOnRest <= 0.0f) {
        engine::Log::Write("User " + Object().name + ": patience time must be positive, 40 s used");
        userWaitingTimeOnRest = 40.0f;
    }
    // The check above keeps this division away from zero. A patience of 40 seconds gives 0.025 of
    // the bar for each second.
    oneSecondFillAmountValue = 1.0f / userWaitingTimeOnRest;
    if (userWaitingBar) userWaitingBar->color = engine::Color::FromHex("#5BBF4A");

    // The old copies must go before the loop below overwrites their handles, otherwise nothing
    // would be left to destroy them with.
    DestroyRemainingSlots();
    UserServeItemDetail.clear();
    FirstServeItem = SecondOrderServeItem = ThridOrderServeItem = nullptr;
    order = 0;

    // The usable dishes are gathered before any slot is built, because centring needs the final
    // count. A null entry takes no slot: null, A, B still gives a two-dish order.
    std::vector<const ServeItem*> dishes;
    for (const ServeItem* dish : userOrderDetail.serveItems) {
        if (!dish) {
            engine::Log::Write("User " + Object().name + ": an order names no dish; skipped");
            continue;
        }
        if (dishes.size() == kSlots) {
            engine::Log::Write("User " + Object().name + ": an order has more than three dishes; the rest are dropped");
            break;
        }
        dishes.push_back(dish);
    }

    // A missing template costs only the pictures. The wanted dishes are still recorded, so the
    // customer can be served, and dishes then fly to the customer's own position.
    engine::SceneObject* slotTemplate = userorderTemplate.Get();
    if (!slotTemplate) engine::Log::Write("User " + Object().name + ": no order slot template; the order box stays empty");
    engine::Ref<engine::SceneObject>* slots[kSlots] = {&firstOrder, &SecondOrder, &ThridOrder};
    engine::Ref<engine::SceneObject>* ticks[kSlots] = {&FirstorderTickMark, &SecondOrderTickMark, &ThridOrderTickMark};
    const ServeItem** wanted[kSlots] = {&FirstServeItem, &SecondOrderServeItem, &ThridOrderServeItem};
    auto& engineRef = engine::Engine::Current();
    for (size_t i = 0; i < dishes.size(); ++i) {
        const ServeItem* dish = dishes[i];
        UserServeItemDetail.push_back(dish);
        if (slotTemplate) {
            engine::SceneObject* slot = engineRef.Instantiate(slotTemplate, slotTemplate->Parent());
            // Offsets are centred on zero: two dishes get -0.5 and 0.5, three get -1, 0 and 1.
            // With the default spacing of 120 that puts three slots at -120, 0 and 120 from the
            // template.
            const float offset = static_cast<float>(i) - static_cast<float>(dishes.size() - 1) / 2.0f;
            slot->localPosition = slotTemplate->localPosition + orderSlotSpacing * offset;
            slot->name = "OrderSlot" + std::to_string(i + 1);
            if (dishServeTickMark) {
                // The tick starts as a hidden child at the slot's centre, so it follows the slot
                // until FillSlot() moves it to the order box.
                engine::SceneObject* tick = engineRef.Instantiate(dishServeTickMark.Get(), slot);
                tick->localPosition = {0.0f, 0.0f};
                tick->SetActive(false);
                *ticks[i] = tick;
            }
            slot->SetActive(true);
            if (ServingItemsController::Instance)
                ServingItemsController::Instance->GrantSpriteToOrderItems(orderPictureTemplate.Get(), dish, slot);
            *slots[i] = slot;
        }
        *wanted[i] = dish;
        // This count falls when a dish lands, while UserServeItemDetail shrinks as soon as a dish
        // is accepted. Between the two, a dish is in flight.
        ++order;
    }
    FitOrderBox(dishes.size());
}

// Looks are indexed by dish count less one. An empty order, or a count without a look, leaves the
// box and the like icon as they are.
void User::FitOrderBox(size_t dishCount) {
    engine::SceneObject* box = UserOrderContainer.Get();
    if (box == nullptr || dishCount == 0 || dishCount > orderBoxLooks.size()) return;
    const OrderBoxLook& look = orderBoxLooks[dishCount - 1];
    // The gap is measured once, before the width below is first changed; a later measurement would
    // start from an already resized box. Example: box at x 0, width 400, icon at 180 gives 180 -
    // 160 = 20, so a width of 200 puts the icon at 80 + 20 = 100.
    if (!boxLayoutKnown_) {
        // The builder's layout: the like icon this far past the full box's right edge.
        boxLayoutKnown_ = true;
        likeIconPastEdge_ = DestinationIcons ? DestinationIcons->localPosition.x - box->localPosition.x -
                                                   box->size.x * kOpenBoxScale / 2.0f
                                             : 0.0f;
    }
    box->size.x = look.width;
    if (auto* image = box->GetComponent<engine::Image>()) image->SetSprite(look.sprite);
    // The like icon keeps to the box's corner, however wide the box.
    if (DestinationIcons)
        DestinationIcons->localPosition.x = box->localPosition.x + look.width * kOpenBoxScale / 2.0f + likeIconPastEdge_;
}

// Clears the handles as well as the objects, so FillSlot() cannot pick up a slot of an earlier
// order. Slots already removed by TickSlot() need only the reset.
void User::DestroyRemainingSlots() {
    auto& engineRef = engine::Engine::Current();
    for (auto* ref : {&firstOrder, &SecondOrder, &ThridOrder, &FirstorderTickMark, &SecondOrderTickMark,
                      &ThridOrderTickMark}) {
        if (engine::SceneObject* object = ref->Get()) engineRef.Destroy(object);
        *ref = nullptr;
    }
}

// ---------------------------------------------------------------------------
// The order box opens

void User::DiplayUserOrderBox() {
    Play(GCC::openOrderBoxSound);
    ShowAnimationState(Waiting);
    UserTutorialLink::RunTutToGuideUser(UserServeItemDetail.empty() ? nullptr : UserServeItemDetail.front());
    UserController* controller = UserController::instance;
    if (controller && controller->isLevelIsLikesTarget) SetActive(DestinationIcons, true);

    // The opening animation may finish after this customer is gone, reseated or closed. The
    // callback therefore holds a handle and the visit number instead of relying on `this`.
    engine::Ref<User> self = SelfRef<User>();
    const int visit = visitNo_;
    auto opened = [self, visit] {
        User* user = self.Get();
        if (!user || user->visitNo_ != visit || user->orderBoxClosed_) return;
        // DeliverOrderToUser() refuses dishes until this flag is set, so it has to come before the
        // auto-serve check starts.
        user->isUserOrderBoXIsOpen = true;
        user->InitiateUserWaitTimerOnRest(user->userWaitingTimeOnRest);
        if (GameBoosterController::user_Sara_Khapla_Serving_Boost_Active_Dy) user->autoServe_ = user->StartRoutine(user->CheckItemPresentOnTable());
    };
    // Without a box there is no animation to wait for, so patience starts at once and the visit
    // can still go on.
    engine::SceneObject* box = UserOrderContainer.Get();
    if (!box) {
        opened();
        return;
    }
    // The box swells to 0.95 and then settles at its open scale of 0.8. Patience starts only after
    // both steps, 0.6 seconds in all.
    engine::Tweens::Scale(box, 0.95f, 0.3f).SetEase(engine::Ease::Linear).OnComplete([box, opened] {
        engine::Tweens::Scale(box, kOpenBoxScale, 0.3f).SetEase(engine::Ease::Linear).OnComplete(opened);
    });
}

// ---------------------------------------------------------------------------
// Taking a dish

bool User::DeliverOrderToUser(const ServeItem* serveItemFromTable, engine::SceneObject* serveItemObject) {
    // Every refusal happens before the dish is touched, so on false the caller still has it
    // unchanged. Dishes match by pointer, meaning the order and the item must refer to the same
    // ServeItem object.
    if (!isUserOrderBoXIsOpen || orderBoxClosed_ || !serveItemFromTable || !serveItemObject) return false;
    if (std::find(UserServeItemDetail.begin(), UserServeItemDetail.end(), serveItemFromTable) ==
        UserServeItemDetail.end())
        return false;
    auto* item = serveItemObject->GetComponent<ClickServeItem>();
    const int cost = item ? item->itemCost : 0;
    engine::SceneObject* parent = UserController::instance ? UserController::instance->parentOfServeItem.Get() : nullptr;
    engine::SceneObject* travelling = serveItemObject;
    if (serveItemObject->GetComponent<Plate>()) {
        // The plate stays in the kitchen; a copy of it with its contents travels.
        travelling = engine::Engine::Current().Instantiate(serveItemObject, parent ? parent : serveItemObject->Parent());
    } else if (parent) {
        serveItemObject->SetParent(parent, true);
    }
    FillSlot(serveItemFromTable, travelling, cost, visitNo_);
    return true;
}

// Does the bookkeeping at once and leaves the visible part to DishArrived() and TickSlot() after
// the flight. A second dish tapped meanwhile is thus checked against an up-to-date order.
void User::FillSlot(const ServeItem* dish, engine::SceneObject* travelling, int cost, int visit) {
    engine::Ref<engine::SceneObject>* slots[kSlots] = {&firstOrder, &SecondOrder, &ThridOrder};
    engine::Ref<engine::SceneObject>* ticks[kSlots] = {&FirstorderTickMark, &SecondOrderTickMark, &ThridOrderTickMark};
    const ServeItem** wanted[kSlots] = {&FirstServeItem, &SecondOrderServeItem, &ThridOrderServeItem};
    size_t index = kSlots;
    // The first open slot wins and is then cleared, which handles duplicates: for A, A, B the
    // first A fills slot 0 and the next A fills slot 1.
    for (size_t i = 0; i < kSlots; ++i)
        if (*wanted[i] == dish) {
            index = i;
            break;
        }
    if (index == kSlots) {
        engine::Log::Write("User " + Object().name + ": no slot waits for " + dish->DebugName());
    } else {
        *wanted[index] = nullptr;
        if (index == 2) Play(GCC::UserAllOrderIsCompletd);
    }
    // Removes a single entry, so a second helping of the same dish stays wanted.
    if (auto it = std::find(UserServeItemDetail.begin(), UserServeItemDetail.end(), dish); it != UserServeItemDetail.end())
        UserServeItemDetail.erase(it);

    Play(GCC::ItemRecieveSound);
    Play(IsAdmi ? GCC::MaleHappySound : GCC::FemaleHappySound);
    ++userDieshServed;
    GCC::ModifyDailyAgendaValue(TaskType::RushHour, 1);
    GCC::ModifyDailyAgendaValue(TaskType::CookingMania, 1);
    // Coins are added on acceptance, not on landing. A dish still in flight when the box closes is
    // therefore already in the sum DismissOrderBox() pays.
    userCoinsAchived += cost;

    UserController* controller = UserController::instance;
    // The list was shortened above, so it is empty exactly when this dish was the last one wanted.
    // The like also depends on the thumbs-up still being set at this moment, not at landing.
    if (UserServeItemDetail.empty() && isUserLike_ThumbsUp && controller && controller->isLevelIsLikesTarget) {
        SetActive(heartEffects, true);
        if (DestinationIcons)
            controller->InstentiateLikesAndCoinsAndMoveToRespectedTarget(DestinationIcons->GetComponent<engine::Image>(),
                                                                         DestinationIcons->Parent(), 1);
        GCC::UpdateAchievementsValue(InsideGameRewardOnCompletingGoals::AchHearts, 1);
        GCC::ModifyDailyAgendaValue(TaskType::PerfectService, 1);
    }

    engine::SceneObject* slot = index < kSlots ? slots[index]->Get() : nullptr;
    engine::SceneObject* tick = index < kSlots ? ticks[index]->Get() : nullptr;
    engine::Ref<User> self = SelfRef<User>();
    if (travelling) {
        engine::Tweens::Scale(travelling, 0.5f, kDishFlight);
        if (auto* served = travelling->GetComponent<ClickServeItem>()) served->ItemServeActions();
        MakeInert(*travelling);
        const engine::Vec2 target = slot ? slot->WorldPosition() : Object().WorldPosition();
        engine::Ref<engine::SceneObject> dishRef = travelling;
        // If the customer no longer exists, DishArrived() cannot run, so the callback removes the
        // flying dish itself.
        engine::Tweens::Move(travelling, target, kDishFlight).OnComplete([self, dishRef, visit] {
            if (User* user = self.Get()) user->DishArrived(dishRef.Get(), visit);
            else if (dishRef) engine::Engine::Current().Destroy(dishRef.Get());
        });
    } else {
        // With nothing to animate, the arrival must still be counted, or the order would never
        // reach zero and the box would stay open.
        DishArrived(nullptr, visit);
    }

    if (slot && tick) {
        // TickSlot() hides the slot's children and later destroys the slot, so the tick has to
        // leave it first to remain visible.
        if (UserOrderContainer) tick->SetParent(UserOrderContainer.Get(), true);
        tick->localScale = {0.0f, 0.0f};
        engine::Ref<engine::SceneObject> slotRef = slot;
        engine::Ref<engine::SceneObject> tickRef = tick;
        // The delay equals the flight time, so the tick appears as the dish lands.
        engine::Tweens::Delay(tick, kDishFlight, [self, slotRef, tickRef, visit] {
            if (User* user = self.Get()) user->TickSlot(slotRef.Get(), tickRef.Get(), visit);
        });
    }
}

void User::DishArrived(engine::SceneObject* travelling, int visit) {
    // The dish object is removed even for an outdated visit; only the counting below belongs to
    // the current one.
    if (travelling) engine::Engine::Current().Destroy(travelling);
    if (visit != visitNo_) return;
    --order;
    // Patience may have run out while the dish was flying: the box is closed
    // already and must not close (pay, count, walk out) a second time.
    if (orderBoxClosed_) return;
    // For two dishes, the first landing takes the count from 2 to 1 and gives patience back; the
    // second reaches 0, closes the box and counts a served customer.
    if (order > 0) {
        SetCustomerWaitBarAgain();
    } else {
        DismissOrderBox();
        GCC::UpdateAchievementsValue(InsideGameRewardOnCompletingGoals::ServeCustomer, 1);
    }
}

void User::TickSlot(engine::SceneObject* slot, engine::SceneObject* tick, int visit) {
    if (!tick || visit != visitNo_) return;
    tick->SetActive(true);
    if (slot) {
        // Only the slot's look is switched off here. The object itself stays until the tick has
        // finished its animation.
        if (auto* image = slot->GetComponent<engine::Image>()) image->enabled = false;
        for (const auto& child : slot->Children()) child->SetActive(false);
    }
    engine::Ref<engine::SceneObject> slotRef = slot;
    engine::Ref<User> self = SelfRef<User>();
    engine::Tweens::Scale(tick, 1.0f, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([tick, slotRef, self] {
        engine::Tweens::Scale(tick, 0.0f, 0.3f).OnComplete([tick, slotRef, self] {
            UserController* controller = UserController::instance;
            User* user = self.Get();
            // The flying dish icon starts from the tick, so it must be created before the tick is
            // destroyed below.
            if (controller && controller->isLevelIsDishesLevel && user)
                controller->InstantiateDishIconMoveToTargetDieshTopUi(tick, user->UserOrderContainer.Get(), 1);
            engine::Engine::Current().Destroy(tick);
            if (slotRef) engine::Engine::Current().Destroy(slotRef.Get());
        });
    });
}

// ---------------------------------------------------------------------------
// Closing the order box

void User::DismissOrderBox() {
    if (orderBoxClosed_) return;
    // Set before anything is paid, so a second call during or after closing returns at once and
    // cannot pay or release the customer twice.
    orderBoxClosed_ = true;
    Play(GCC::UserAllOrderIsCompletd);
    UserController* controller = UserController::instance;
    // A customer who received nothing adds no coins. One who leaves with part of the order served
    // still pays for that part.
    if (userDieshServed > 0 && controller) {
        controller->AddEachCustomerCoinsToTotalCoins(userCoinsAchived);
        if (controller->islevelIsCoinsTarget) {
            SetActive(coinsEffects, true);
            if (DestinationIcons)
                controller->InstentiateLikesAndCoinsAndMoveToRespectedTarget(
                    DestinationIcons->GetComponent<engine::Image>(), DestinationIcons->Parent(), userCoinsAchived);
        }
    }
    isUserOrderBoXIsOpen = false;
    StopWaitBar();
    // Auto serve is stopped before leaving begins, so it cannot go on looking for dishes for a
    // closed order.
    if (autoServe_) StopRoutine(autoServe_);
    if (controller) controller->ReduceUser();
    StartRoutine(LeaveRoutine(isUserIsFire_Angry));
}

// ---------------------------------------------------------------------------
// Auto serve

engine::Routine User::CheckItemPresentOnTable() {
    for (countList = 0; countList < 3 && !UserServeItemDetail.empty(); ++countList) {
        idMatch = false;
        if (RestaurantController* restaurant = RestaurantController::instance) {
            // Works on a copy of the ready list, so serving an item cannot disturb the loop if it
            // changes the original. Items that have since disappeared read as null and are
            // skipped.
            const auto ready = restaurant->inventoryReadyforService;
            for (const auto& ref : ready) {
                ClickServeItem* item = ref.Get();
                if (!item) continue;
                if (std::find(UserServeItemDetail.begin(), UserServeItemDetail.end(), item->serveIdentifier) ==
                    UserServeItemDetail.end())
                    continue;
                idMatch = true;
                item->DeliverOrderToCustomer();
                // One dish at most is served per look. The next look then searches with the
                // shortened order, so an already satisfied dish is not sent again.
                break;
            }
        }
        co_await engine::Wait(0.05f);
    }
}
