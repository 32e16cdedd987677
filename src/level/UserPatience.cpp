// The customer's patience bar: draining, colours, the eight-second bonus per
// dish, running out, cupcakes and candies.

#include <algorithm>

#include "audio/MusicAndSoundsController.h"
#include "boosters/CupCakeRules.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "events/GameEventController.h"
#include "level/User.h"
#include "level/UserController.h"
#include "level/UserTutorialLink.h"
#include "model/GamePlayState.h"

using GCC = GameConstentController;

namespace {

// Colours UpdateWaitingBarLook picks from: green above half, yellow above 0.3 up to and including
// half, red at 0.3 and below. A fill of exactly 0.5 is already yellow.
const engine::Color kGreen = engine::Color::FromHex("#5BBF4A");
const engine::Color kYellow = engine::Color::FromHex("#FFC83D");
const engine::Color kRed = engine::Color::FromHex("#E84855");
// In seconds, so it needs oneSecondFillAmountValue to become bar fill: at 1/40 per second, eight
// seconds add 0.2.
constexpr float kBonusSeconds = 8.0f;

bool CandiesInEffect() { return UserController::instance && UserController::instance->IsSweetCndyIsActivetd; }

}  // namespace

// A customer without a bar reads as fully patient.
float User::WaitingFill() const { return userWaitingBar ? userWaitingBar->fillAmount : 1.0f; }

void User::StopWaitBar() { waitBarTween_.Kill(); }

// Starts the drain from whatever fill the bar has now, spread over the given time; a full wait
// therefore needs a full bar first. Either tutorial holds the bar at half instead, with no sound
// and no timer.
void User::InitiateUserWaitTimerOnRest(float time) {
    engine::Image* bar = userWaitingBar.Get();
    if (UserTutorialLink::IsSweetCakeTut()) {
        // The cupcake tutorial points at this customer's icon.
        const engine::Vec2 at = DestinationIcons ? DestinationIcons->WorldPosition() : Object().WorldPosition();
        GamePlayState::cupCakeCustomerBarPos_x = at.x;
        GamePlayState::cupCakeCustomerBarPos_y = at.y;
        GamePlayState::cupCakeCustomerBarPos_z = 0.0f;
        if (bar) bar->fillAmount = 0.5f;
        return;
    }
    if (UserTutorialLink::IsSwwetCandyTut()) {
        if (bar) bar->fillAmount = 0.5f;
        return;
    }
    MusicAndSoundsController::PlayIfAny(IsAdmi ? GCC::MaleWaitingSound : GCC::FemaleWaitingSound);
    // Kills the earlier drain first, so that two tweens never pull on the same fill.
    StopWaitBar();
    if (CandiesInEffect()) {
        if (bar) {
            bar->fillAmount = 1.0f;
            bar->color = kGreen;
        }
        return;
    }
    if (isTutorialUser || !bar) return;
    engine::Ref<User> self = SelfRef<User>();
    const int visit = visitNo_;
    // A negative time counts as zero. The visit number makes a late callback do nothing once this
    // customer object is on another visit.
    waitBarTween_ = engine::UiTweens::Fill(bar, 0.0f, std::max(0.0f, time)).OnComplete([self, visit] {
        User* user = self.Get();
        if (user && user->visitNo_ == visit) user->PatienceRanOut();
    });
}

void User::SetCustomerWaitBarAgain() {
    engine::Image* bar = userWaitingBar.Get();
    if (!bar) return;
    const float fill = bar->fillAmount;
    // Taken before the bonus is added. With fill 0.5 and a 40-second wait, 20 seconds are left; a
    // bonus of 0.2 lifts the bar to 0.7, which then empties in those 20 seconds.
    customerCurrentWaitTime = fill * userWaitingTimeOnRest;
    bar->fillAmount = std::min(1.0f, fill + kBonusSeconds * oneSecondFillAmountValue);
    // Frozen patience (candies, a guided customer) stays frozen.
    if (CandiesInEffect() || isTutorialUser) {
        StopWaitBar();
        return;
    }
    StopWaitBar();
    engine::Ref<User> self = SelfRef<User>();
    const int visit = visitNo_;
    // Same deadline, higher bar: the drain runs over the time that was left.
    waitBarTween_ = engine::UiTweens::Fill(bar, 0.0f, customerCurrentWaitTime).OnComplete([self, visit] {
        User* user = self.Get();
        if (user && user->visitNo_ == visit) user->PatienceRanOut();
    });
}

void User::PatienceRanOut() {
    // A served or closed order can't run out of patience any more.
    if (orderBoxClosed_ || !isUserOrderBoXIsOpen) return;
    if (GamePlayState::ChanceoErnMoreCoinsBosterSideTargetActive) {
        // "No angry customer": this customer stays with an empty bar; the
        // level controller offers the second chance or ends the level.
        GamePlayState::ChanceoErnMoreCoinsBosterSideTargetActive = false;
        GameEventController::InvokeAngryCustomer();
        MusicAndSoundsController::PlayIfAny(IsAdmi ? GCC::MaleAngrySound : GCC::FemaleAngrySound);
        return;
    }
    isUserIsFire_Angry = true;
    DismissOrderBox();
}

void User::UpdateWaitingBarLook() {
    engine::Image* bar = userWaitingBar.Get();
    if (!bar) return;
    const float fill = bar->fillAmount;
    UserController* controller = UserController::instance;
    const bool likesLevel = controller && controller->isLevelIsLikesTarget;
    if (fill <= 0.5f) {
        bar->color = fill <= 0.3f ? kRed : kYellow;
        isUserLike_ThumbsUp = false;
        if (DestinationIcons) DestinationIcons->SetActive(false);
    } else {
        bar->color = kGreen;
        isUserLike_ThumbsUp = true;
        if (DestinationIcons) DestinationIcons->SetActive(likesLevel && isUserOrderBoXIsOpen);
    }
}

bool User::CheckIfPatienceBarRequiredCupCakeAndAssignCupCakeToCustomer() {
    // False means nothing was started. A second cupcake is refused while one is still on its way.
    if (!isUserOrderBoXIsOpen || isCupCakeAnimating || WaitingFill() > CupCakeRules::kCupCakeMostFill) return false;
    isCupCakeAnimating = true;
    engine::Ref<User> self = SelfRef<User>();
    const int visit = visitNo_;
    auto eaten = [self, visit] {
        User* user = self.Get();
        if (!user) return;
        // Cleared before the visit check, or the flag would stay set and block cupcakes on the
        // next visit.
        user->isCupCakeAnimating = false;
        // The old drain goes on during the flight, so the order may have closed meanwhile.
        if (user->visitNo_ != visit || user->orderBoxClosed_) return;
        if (user->userWaitingBar) user->userWaitingBar->fillAmount = 1.0f;
        user->InitiateUserWaitTimerOnRest(user->userWaitingTimeOnRest);
    };
    engine::SceneObject* cake = sweetCake.Get();
    if (!cake) {
        eaten();
        return true;
    }
    cake->SetActive(true);
    if (sweetCakeStartPos) cake->SetWorldPosition(sweetCakeStartPos->WorldPosition());
    cake->localScale = {1.0f, 1.0f};
    const engine::Vec2 end = sweetCakeEndPos ? sweetCakeEndPos->WorldPosition() : Object().WorldPosition();
    // The refill comes after about 1.1 seconds: 0.8 of flight, 0.1 of delay and 0.2 of shrinking.
    engine::Tweens::Move(cake, end, 0.8f).SetEase(engine::Ease::InBack).OnComplete([cake, eaten] {
        engine::Tweens::Scale(cake, 0.0f, 0.2f).SetDelay(0.1f).OnComplete([cake, eaten] {
            cake->SetActive(false);
            eaten();
        });
    });
    return true;
}

// The candies left the bar full, so the whole wait starts over.
void User::PlayWaitingBarAfterCandiesEffect() { InitiateUserWaitTimerOnRest(userWaitingTimeOnRest); }
