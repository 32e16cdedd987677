#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "model/CustomersData.h"

namespace engine {
class SceneObject;
class Image;
}  // namespace engine
class ServeItem;

// One customer character of the level's pool. Each time the customer flow
// seats it, it walks from an entry point to its seat, opens an order box with
// one to three dish slots and waits while its patience bar drains. It takes
// served dishes that match its open slots, ticks them off, and when the order
// is complete (or patience runs out) it pays, closes the box, reacts happy or
// angry and walks out, then frees its seat. The same object serves many visits.
//
// Visit: hidden in the pool -> walking in -> order box opening -> waiting ->
// closing (paid or angry) -> reaction -> walking out -> hidden.
//
// Hooks:
//  OnUpdate    walks one step when walking, and colours the patience bar
//              (green above 0.5, yellow at 0.5 or less, red at 0.3 or less)
//              and shows or hides the like icon; once the order box has
//              closed, fades the bar out and then hides it.
// A customer who walks (in or out) is drawn below every other customer, so
// its body never covers a seated customer's bar or order box.
// Its routines (leaving, the auto-serve check) stop while it is hidden; its
// tweens die with their targets, and a tween of an earlier visit does nothing.
class User : public engine::Component {
    ENGINE_COMPONENT(User)
public:
    // Animation states, by index in UserAnimationList.
    enum AnimationState {
        WalkingIn = 0,
        Waiting = 1,
        AngryReaction = 2,
        AngryWalkOut = 3,
        HappyReaction = 4,
        HappyWalkOut = 5,
    };

    // ---- editor data (set by the scene builder) ----
    bool IsAdmi = false;  // male voice when set
    // Leave by the right exit (mirrored) when set, by the left exit otherwise.
    bool UserArriveFrmLeftSideOFRest = false;
    engine::Ref<engine::SceneObject> UserOrderContainer;
    // Slot and check-mark templates; slots are copies beside the slot template.
    engine::Ref<engine::SceneObject> userorderTemplate;
    engine::Ref<engine::SceneObject> dishServeTickMark;
    // The picture template the restaurant copies into a slot, once per layer.
    engine::Ref<engine::SceneObject> orderPictureTemplate;
    // Distance between neighbouring slots; the slots of an order are centred
    // on the slot template's place.
    engine::Vec2 orderSlotSpacing{120.0f, 0.0f};
    // The order box's picture and width for one, two and three dishes, so a
    // box is as wide as its dishes. Empty: the box keeps its own.
    struct OrderBoxLook {
        std::string sprite;
        float width = 0.0f;
    };
    std::vector<OrderBoxLook> orderBoxLooks;
    // The order box's scale once open.
    static constexpr float kOpenBoxScale = 0.8f;
    engine::Ref<engine::Image> userWaitingBar;
    // One object per animation state, exactly one shown at a time.
    std::vector<engine::Ref<engine::SceneObject>> UserAnimationList;
    // The body; mirrored by an x scale of -1.
    engine::Ref<engine::SceneObject> userAnimator;
    engine::Ref<engine::SceneObject> threeCombo;
    engine::Ref<engine::SceneObject> fourCombo4;
    engine::Ref<engine::SceneObject> FiveCombo;
    // The like icon over the order box; coin and like icons fly from it.
    engine::Ref<engine::SceneObject> DestinationIcons;
    engine::Ref<engine::SceneObject> coinsEffects;
    engine::Ref<engine::SceneObject> heartEffects;
    engine::Ref<engine::SceneObject> sweetCake;
    engine::Ref<engine::SceneObject> sweetCakeStartPos;
    engine::Ref<engine::SceneObject> sweetCakeEndPos;

    // ---- the visit ----
    CustomersData userOrderDetail;
    std::vector<const ServeItem*> UserServeItemDetail;  // dishes still to be served
    int order = 0;                                      // dishes still expected
    const ServeItem* FirstServeItem = nullptr;
    const ServeItem* SecondOrderServeItem = nullptr;
    const ServeItem* ThridOrderServeItem = nullptr;
    engine::Ref<engine::SceneObject> firstOrder;
    engine::Ref<engine::SceneObject> SecondOrder;
    engine::Ref<engine::SceneObject> ThridOrder;
    engine::Ref<engine::SceneObject> FirstorderTickMark;
    engine::Ref<engine::SceneObject> SecondOrderTickMark;
    engine::Ref<engine::SceneObject> ThridOrderTickMark;
    float userWaitingTimeOnRest = 40.0f;
    float oneSecondFillAmountValue = 1.0f / 40.0f;
    float customerCurrentWaitTime = 0.0f;
    bool isUserOrderBoXIsOpen = false;
    bool isUserLike_ThumbsUp = false;
    bool isUserIsFire_Angry = false;
    int userCoinsAchived = 0;
    int userDieshServed = 0;
    int userOnRestPosIndex = 0;
    engine::Ref<engine::SceneObject> userOnRestPosition;
    engine::Ref<engine::SceneObject> customerOutPos;
    bool isTutorialUser = false;
    bool isCupCakeAnimating = false;
    bool stopRoutine = false;  // walking
    float step = 0.0f;         // this frame's walking step
    bool idMatch = false;
    int countList = 0;

    // ---- hooks ----
    void OnUpdate() override;

    // ---- called by the customer flow ----
    // Builds the order box for userOrderDetail (seat index and position set before).
    void GrantUserOrderDetail();
    void MoveCustomerToRestFromLeftSide();
    void MoveCustomerToRestFromRightSide();
    // True when the dish is still wanted; it then travels to its slot.
    bool DeliverOrderToUser(const ServeItem* serveItemFromTable, engine::SceneObject* serveItemObject);
    // Starts the patience bar draining from its present fill over `time` seconds.
    void InitiateUserWaitTimerOnRest(float time);
    bool CheckIfPatienceBarRequiredCupCakeAndAssignCupCakeToCustomer();
    void PlayWaitingBarAfterCandiesEffect();
    // Auto serve: up to three looks at the ready list, 0.05 s apart.
    engine::Routine CheckItemPresentOnTable();

    // ---- steps of the visit ----
    void DiplayUserOrderBox();
    // Eight seconds' worth of fill more, same deadline.
    void SetCustomerWaitBarAgain();
    // Pays and closes the order box, then leaves; at most once per visit.
    void DismissOrderBox();
    void ShowAnimationState(int index);
    // Stops the bar's drain; the bar holds where it is.
    void StopWaitBar();
    // Bar fill now (1 when there is no bar).
    float WaitingFill() const;
    // True between the order box closing and the next visit.
    bool OrderBoxClosedThisVisit() const { return orderBoxClosed_; }
    // Scaled seconds the patience bar takes to fade once the box closes.
    static constexpr float kBarFadeSeconds = 0.25f;
    // How visible the patience bar is: 1 while waiting, down to 0 as it fades.
    float PatienceBarAlpha() const { return barAlpha_; }
    int VisitNumber() const { return visitNo_; }

private:
    void WalkIn(bool fromLeft);
    void ArrivedAtSeat();
    void PatienceRanOut();
    void FillSlot(const ServeItem* dish, engine::SceneObject* travelling, int cost, int visit);
    void DishArrived(engine::SceneObject* travelling, int visit);
    void TickSlot(engine::SceneObject* slot, engine::SceneObject* tick, int visit);
    void LeaveTheRest();
    void ResetVisit();
    void ArrivedAtExit();
    void UpdateWaitingBarLook();
    void ShowPatienceBar(bool shown);
    void FadePatienceBar();
    void ApplyBarAlpha();
    // Below every other customer of the pool (walkers pass behind).
    void DrawBehindOthers();
    void DestroyRemainingSlots();
    void FitOrderBox(size_t dishCount);
    engine::Routine LeaveRoutine(bool angry);

    enum class Walk { None, In, Out };
    Walk walking_ = Walk::None;
    engine::Vec2 walkTarget_;
    engine::Tween waitBarTween_;
    engine::RoutineHandle autoServe_;
    int visitNo_ = 0;
    bool orderBoxClosed_ = false;
    float barAlpha_ = 1.0f;
    bool boxLayoutKnown_ = false;
    float likeIconPastEdge_ = 0.0f;
};
