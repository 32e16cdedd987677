// The customer walking in and out, its reactions and animation states.

#include <algorithm>
#include <string>

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "level/User.h"
#include "level/UserController.h"
#include "level/UserTutorialLink.h"
#include "model/GamePlayState.h"

using GCC = GameConstentController;

namespace {

// How long the happy or angry reaction shows before the customer starts to walk out.
constexpr float kReactionTime = 1.3f;

// Flips the body by the sign of its x scale. Both scale values are overwritten, so any other size
// set on the body is lost.
void Mirror(const engine::Ref<engine::SceneObject>& body, bool mirrored) {
    if (body) body->localScale = {mirrored ? -1.0f : 1.0f, 1.0f};
}

}  // namespace

// Moves the customer, then refreshes the bar. With 10 units to go and a step of 4, the distance
// shrinks to 6, then 2, and the next frame lands exactly on the target.
void User::OnUpdate() {
    if (walking_ != Walk::None) {
        step = UserController::kWalkSpeed * engine::Engine::Current().GetTime().deltaTime;
        engine::SceneObject& self = Object();
        const engine::Vec2 at = self.WorldPosition();
        const engine::Vec2 toGo = walkTarget_ - at;
        const float distance = toGo.Length();
        // Snapping when the rest fits into one step prevents overshooting, and it keeps a distance
        // of zero away from the division below.
        if (distance <= step) {
            self.SetWorldPosition(walkTarget_);
            const Walk finished = walking_;
            // Cleared before the arrival handlers run, so that a walk started from inside one of
            // them is not cancelled here.
            walking_ = Walk::None;
            stopRoutine = false;
            if (finished == Walk::In)
                ArrivedAtSeat();
            else
                ArrivedAtExit();
            // ArrivedAtExit hides the object, and a hidden customer needs no bar update.
            if (!Object().ActiveInHierarchy()) return;
        } else {
            self.SetWorldPosition(at + toGo * (step / distance));
        }
    }
    UpdateWaitingBarLook();
    // Must follow UpdateWaitingBarLook, whose colour assignment would undo the faded alpha.
    if (orderBoxClosed_) FadePatienceBar();
}

// Takes kBarFadeSeconds to go from opaque to clear, and the alpha stops at zero.
void User::FadePatienceBar() {
    if (barAlpha_ <= 0.0f) return;
    barAlpha_ = std::max(0.0f, barAlpha_ - engine::Engine::Current().GetTime().deltaTime / kBarFadeSeconds);
    ApplyBarAlpha();
    // Once the alpha is zero this method returns early and no longer corrects the colour set each
    // frame, so hiding the frame is what keeps the bar out of sight.
    if (barAlpha_ <= 0.0f) ShowPatienceBar(false);
}

// The bar's colour says the patience; its alpha says whether it still matters.
void User::ApplyBarAlpha() {
    engine::Image* fill = userWaitingBar.Get();
    if (fill == nullptr) return;
    fill->color.a = barAlpha_;
    engine::SceneObject* frame = fill->Owner()->Parent();
    if (frame && frame != &Object())
        if (auto* back = frame->GetComponent<engine::Image>()) back->color.a = barAlpha_;
}

void User::DrawBehindOthers() { Object().SetAsFirstSibling(); }

void User::ShowAnimationState(int index) {
    // The negative test comes first, since a negative index cast to size_t would become a huge
    // number. A bad index leaves the present state showing.
    if (index < 0 || static_cast<size_t>(index) >= UserAnimationList.size()) {
        engine::Log::Write("User " + Object().name + ": no animation state " + std::to_string(index));
        return;
    }
    for (size_t i = 0; i < UserAnimationList.size(); ++i)
        if (engine::SceneObject* state = UserAnimationList[i].Get()) state->SetActive(static_cast<int>(i) == index);
}

// ---------------------------------------------------------------------------
// Walking in

void User::MoveCustomerToRestFromLeftSide() { WalkIn(true); }

void User::MoveCustomerToRestFromRightSide() { WalkIn(false); }

// Prepares the reused object for a visit and sets it walking; OnUpdate does the moving and calls
// ArrivedAtSeat. Without a controller or entry point it starts from where it stands.
void User::WalkIn(bool fromLeft) {
    UserController* controller = UserController::instance;
    engine::SceneObject* entry = nullptr;
    if (controller) entry = fromLeft ? controller->userOutOfRestLeftPos.Get() : controller->userOutOfResRightPos.Get();
    engine::SceneObject& self = Object();
    // ArrivedAtExit switched the object off after its last visit.
    self.SetActive(true);
    if (entry) self.SetWorldPosition(entry->WorldPosition());
    if (UserOrderContainer) UserOrderContainer->localScale = {0.0f, 0.0f};
    ShowPatienceBar(false);  // a customer still walking has no patience to show yet
    // The last visit may have faded the bar to nothing.
    barAlpha_ = 1.0f;
    ApplyBarAlpha();
    DrawBehindOthers();
    ShowAnimationState(WalkingIn);
    // The body faces left; walking in from the left it is mirrored.
    Mirror(userAnimator, fromLeft);
    // With no seat set, the target is the customer's own position, so it arrives on the next
    // update.
    const engine::Vec2 seat = userOnRestPosition ? userOnRestPosition->WorldPosition() : self.WorldPosition();
    if (UserTutorialLink::IsSweetCakeTut() || UserTutorialLink::IsSwwetCandyTut()) {
        self.SetWorldPosition(seat);
        // In the tutorials the customer is seated and its order box requested before this call
        // returns; no walk is started.
        ArrivedAtSeat();
        return;
    }
    walkTarget_ = seat;
    walking_ = Walk::In;
    stopRoutine = true;
}

void User::ArrivedAtSeat() {
    Mirror(userAnimator, false);
    ShowPatienceBar(true);
    MusicAndSoundsController::PlayIfAny(GCC::CustomerEneterSound);
    DiplayUserOrderBox();
}

// The bar's fill sits on its frame; both show or hide together.
void User::ShowPatienceBar(bool shown) {
    engine::Image* fill = userWaitingBar.Get();
    if (fill == nullptr) return;
    engine::SceneObject* frame = fill->Owner()->Parent();
    if (frame && frame != &Object()) frame->SetActive(shown);
}

// ---------------------------------------------------------------------------
// Leaving

engine::Routine User::LeaveRoutine(bool angry) {
    // A served order box stays a moment for its last tick; an angry
    // customer's goes at once. Both take the same time to the reaction.
    if (angry) {
        if (UserOrderContainer) engine::Tweens::Scale(UserOrderContainer.Get(), 0.0f, 0.5f);
        co_await engine::Wait(1.2f);
    } else {
        // 0.7 and 0.5 seconds add up to the 1.2 of the angry branch.
        co_await engine::Wait(0.7f);
        if (UserOrderContainer) engine::Tweens::Scale(UserOrderContainer.Get(), 0.0f, 0.5f);
        co_await engine::Wait(0.5f);
    }

    UserController* controller = UserController::instance;
    // The customer leaves by the side opposite to the one it came from. The body faces left as
    // drawn, so it is mirrored for a walk to the right.
    const bool toTheRight = UserArriveFrmLeftSideOFRest;
    Mirror(userAnimator, toTheRight);
    if (controller) customerOutPos = toTheRight ? controller->userOutOfResRightPos : controller->userOutOfRestLeftPos;
    ShowAnimationState(angry ? AngryReaction : HappyReaction);

    // The visit is over; the object is ready for the next one before it hides.
    const bool wasGuided = isTutorialUser;
    // Clears isTutorialUser and isUserIsFire_Angry, which is why the guided state is copied
    // beforehand and the steps after this rely on the `angry` argument.
    ResetVisit();
    if (wasGuided && GamePlayState::restGuidnessCompleted) {
        // Taken down as it is used, so one finished guidance opens the queue once.
        GamePlayState::restGuidnessCompleted = false;
        if (controller) controller->StartOpeningQueue();
    }

    co_await engine::Wait(kReactionTime);
    ShowAnimationState(angry ? AngryWalkOut : HappyWalkOut);
    DestroyRemainingSlots();
    if (coinsEffects) coinsEffects->SetActive(false);
    if (heartEffects) heartEffects->SetActive(false);
    // Without an exit point the customer is already at its target and is hidden on the next
    // update.
    walkTarget_ = customerOutPos ? customerOutPos->WorldPosition() : Object().WorldPosition();
    ShowPatienceBar(false);  // faded already; nothing of the visit walks out with it
    DrawBehindOthers();
    // The routine ends here, 2.5 seconds after it began (1.2 and 1.3); OnUpdate carries the walk
    // to ArrivedAtExit.
    walking_ = Walk::Out;
    stopRoutine = true;
}

// Clears the order, the coins and the flags of the visit. The bar's alpha and the closed state of
// the order box are left alone, so a fade in progress goes on.
void User::ResetVisit() {
    UserServeItemDetail.clear();
    userCoinsAchived = 0;
    userDieshServed = 0;
    isTutorialUser = false;
    isUserIsFire_Angry = false;
    FirstServeItem = SecondOrderServeItem = ThridOrderServeItem = nullptr;
    // The next drain starts from the fill it finds, so the bar has to be full again.
    if (userWaitingBar) userWaitingBar->fillAmount = 1.0f;
}

void User::ArrivedAtExit() {
    // Hidden before the controller is told: if it sends this same object in again at once,
    // WalkIn's activation has to be the last word.
    Object().SetActive(false);
    if (UserController* controller = UserController::instance) controller->MoveNextUserToTheRest(this, userOnRestPosIndex);
}
