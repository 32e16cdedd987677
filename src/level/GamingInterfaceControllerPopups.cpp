// The level controller's popups: the target popup at the start, the popup
// show and close animations, the pause popup and the interstitial around it.
#include <string>

#include "ads/AdsManager.h"
#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterUserInterFaceController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/GamingInterfaceController.h"
#include "level/UserController.h"
#include "motion/PopUpMotion.h"

using GCC = GameConstentController;

namespace {


void PlaySound(const std::string& name) {
    if (MusicAndSoundsController::instance) MusicAndSoundsController::instance->Play(name);
}

}  // namespace

// ---------------------------------------------------------------------------
// Target popup

engine::Routine GamingInterfaceController::DestinationPopUpRoutine() {
    co_await engine::EndOfFrame();
    PlaySound(GCC::Pop_ShowSound);
    StopGamePlay();
    if (headOfPOpUp) headOfPOpUp->SetActive(true);
    if (distinationPoUp) {
        distinationPoUp->SetActive(true);
        engine::Tweens::Move(distinationPoUp.Get(), engine::Vec2{0.0f, 0.0f}, 0.5f)
            .SetDelay(0.5f)
            .SetEase(engine::Ease::OutBack)
            .SetRealtime();
    }
    // Half a second of delay and half a second of movement bring the popup in after one second.
    // This wait runs 1.5 seconds, so the popup rests for half a second before its icons fly.
    co_await engine::WaitRealtime(1.5f);
    if (SideTargetIndex(otherDistination) >= 0) FlyIconToHud(otherDistinationImage_TD.Get(), otherDistinationImage.Get());
    FlyIconToHud(stageCounterImage_TD.Get(), stageCounterImage.Get());
    FlyIconToHud(distinationImage_TD.Get(), distinationImag.Get());
}

// Maps a side target code to its index, and the two do not run alike: 1 gives 1, 2 gives 0, 3
// gives 2. Anything else gives -1, which DestinationPopUpRoutine reads as no side icon to fly.
int GamingInterfaceController::SideTargetIndex(int code) {
    switch (code) {
        case 1: return 1;
        case 2: return 0;
        case 3: return 2;
        default: return -1;
    }
}

void GamingInterfaceController::FlyIconToHud(engine::Image* source, engine::Image* hudTarget) {
    // A missing icon still asks the popup to leave. UnshowDestinationPopUp is what sets the game
    // going, so returning without it could leave the level waiting.
    if (source == nullptr) {
        UnshowDestinationPopUp();
        return;
    }
    engine::SceneObject* icon = &source->Object();
    // The icon is taken out of the popup because the first icon to land sends the popup away, and
    // the others must not be carried or hidden with it.
    if (beginPopAnimation) icon->SetParent(beginPopAnimation.Get(), true);
    // Without a HUD image the icon flies to where it already is; the animation still ends and
    // still asks the popup to leave.
    const engine::Vec2 target = hudTarget ? hudTarget->Object().WorldPosition() : icon->WorldPosition();
    engine::Ref<engine::SceneObject> iconRef(icon);
    engine::Ref<GamingInterfaceController> self(this);
    engine::Tweens::Scale(icon, 1.5f, 0.2f)
        .SetEase(engine::Ease::OutBack)
        .SetRealtime()
        .OnComplete([iconRef, target, self] {
            if (!iconRef) return;
            // Shrinking back takes 0.3 seconds alongside the 0.6 of the flight, so the icon has
            // its normal size by halfway. With the 0.2 of growth before it, it lands after 0.8
            // seconds.
            engine::Tweens::Scale(iconRef.Get(), 1.0f, 0.3f).SetRealtime();
            engine::Tweens::Move(iconRef.Get(), target, 0.6f)
                .SetEase(engine::Ease::InOutCirc)
                .SetRealtime()
                .OnComplete([iconRef, self] {
                    if (iconRef) engine::Engine::Current().Destroy(iconRef.Get());
                    if (self) self->UnshowDestinationPopUp();
                });
        });
}

void GamingInterfaceController::UnshowDestinationPopUp() {
    // Each flying icon asks; the popup leaves on the first request.
    if (destinationPopUpUnshowCalled) return;
    destinationPopUpUnshowCalled = true;
    PlaySound(GCC::Pop_HideSound);
    engine::Ref<GamingInterfaceController> self(this);
    auto leave = [self] {
        if (!self) return;
        if (self->distinationPoUp) self->distinationPoUp->SetActive(false);
        if (self->headOfPOpUp) self->headOfPOpUp->SetActive(false);
        self->LetGameFreeToPlay();
    };
    // With no popup to slide away the game is let go at once.
    if (!distinationPoUp) {
        leave();
        return;
    }
    engine::Tweens::Move(distinationPoUp.Get(), stageDialogueScreenOutPos, 0.7f)
        .SetEase(engine::Ease::InBack)
        .SetRealtime()
        .OnComplete(leave);
}

// ---------------------------------------------------------------------------
// Popup animations

void GamingInterfaceController::DisplayPopUp(engine::SceneObject* PopUp) {
    if (PopUp == nullptr) return;
    if (headOfPOpUp) headOfPOpUp->SetActive(true);
    engine::Ref<GamingInterfaceController> self(this);
    // Play is stopped when the opening has finished, which covers callers that did not stop it
    // themselves, such as the second-chance offer.
    PopUpMotion::Open(PopUp, {}, [self] {
        if (self) self->StopGamePlay();
    });
}

// Only closes; going on with the game is up to the caller, as in ResumeFromPausePopUp. headOfPOpUp
// and the dialogue are switched off together once the shrinking has ended.
void GamingInterfaceController::CloseDialogue(engine::SceneObject* dialogue) {
    if (dialogue == nullptr) return;
    engine::Ref<GamingInterfaceController> self(this);
    engine::Ref<engine::SceneObject> dialogueRef(dialogue);
    PopUpMotion::Close(dialogue, PopUpMotion::Options{}.ShrinkTo(0.5f).KeepShown(), [self, dialogueRef] {
        if (self && self->headOfPOpUp) self->headOfPOpUp->SetActive(false);
        if (dialogueRef) dialogueRef->SetActive(false);
    });
}

void GamingInterfaceController::ReplacePopUp(engine::SceneObject* from, engine::SceneObject* to) {
    engine::Ref<GamingInterfaceController> self(this);
    engine::Ref<engine::SceneObject> toRef(to);
    // Stays true until the second popup starts to open. Meanwhile ResumeFromPausePopUp refuses, or
    // it would close the pause popup and let the game run while the leave question is on its way.
    popUpSwapping_ = true;
    auto open = [self, toRef] {
        if (!self) return;
        self->popUpSwapping_ = false;
        if (toRef) self->DisplayPopUp(toRef.Get());
    };
    if (from == nullptr || !from->ActiveSelf()) {
        open();
        return;
    }
    PopUpMotion::Close(from, PopUpMotion::Options{}.Restart(), open);
}

// ---------------------------------------------------------------------------
// Leaving

bool GamingInterfaceController::LeavingTakesALife() {
    // Both conditions count: with 0 lives there is nothing to take, and with infinite energy on
    // leaving costs none. In either case AskToLeaveLevel shows the line for a life that is kept.
    return GameBusinessModel::Lives() > 0 && !GameBusinessModel::InfiniteEnergyActivated();
}

void GamingInterfaceController::AskToLeaveLevel() {
    if (leaving_ || levelEnded_) return;
    // Without the question popup the level is left right away, and GoOutFromRestaurant takes the
    // life if there is one.
    if (!leaveLevelPopUp) {
        GoOutFromRestaurant();
        return;
    }
    PlaySound(GCC::ButtonClickSound);
    const bool costly = LeavingTakesALife();
    if (leaveLosesLifeLine) leaveLosesLifeLine->SetActive(costly);
    if (leaveKeepsLifeLine) leaveKeepsLifeLine->SetActive(!costly);
    ReplacePopUp(stopGamePopUp.Get(), leaveLevelPopUp.Get());
}

void GamingInterfaceController::KeepPlayingInsteadOfLeaving() {
    if (leaving_ || !leaveLevelPopUp || !leaveLevelPopUp->ActiveSelf()) return;
    PlaySound(GCC::ButtonClickSound);
    ReplacePopUp(leaveLevelPopUp.Get(), stopGamePopUp.Get());
}

// ---------------------------------------------------------------------------
// Pause and interstitials

void GamingInterfaceController::DisplayGameStopPopUp() {
    AdsManager& ads = AdsManager::Instance();
    if (!ads.isIntersititialAdLoaded(AdsType::admobAds)) {
        ShowPausePopUp();
        ads.LoadInterstitial(AdsType::admobAds);
        return;
    }
    if (ads.isIntersititialAdLoaded(AdsType::admobAds)) {
        // The pause popup follows when the ad closes.
        afterGameStop = true;
        ads.ShowInterstitial(AdsType::admobAds);
        AdsManager::InterstitalRequested = 0;
    } else {
        AdsManager::InterstitalRequested = 0;
        ads.LoadInterstitial(AdsType::admobAds);
    }
}

void GamingInterfaceController::ActionsOnInterstitialAdClosed() {
    // At most one step runs per closed ad, and pause comes first if several flags are set. Each
    // flag is cleared before its step, so a later ad does not repeat it.
    if (afterGameStop) {
        afterGameStop = false;
        ShowPausePopUp();
    } else if (afterStageFialed) {
        afterStageFialed = false;
        onRestartClick();
    } else if (afterStagCompletes) {
        afterStagCompletes = false;
        OnClickContinue();
    }
}

void GamingInterfaceController::PauseAtOnce() {
    if (levelEnded_ || leaving_) return;
    // No click sound: nothing was clicked.
    engine::Engine::Current().SetTimeScale(0.0f);
    GCC::gamePaused = true;
    if (gameOdredoButton) gameOdredoButton->SetActive(false);
    if (leaveLevelPopUp && leaveLevelPopUp->ActiveSelf()) return;  // the player is being asked already
    if (stopGamePopUp && stopGamePopUp->ActiveSelf()) {
        // On its way out after "resume": it stays.
        engine::Tweens::Kill(stopGamePopUp.Get());
        // The stopped shrink may have left the popup at any size down to half, so full size is put
        // back.
        stopGamePopUp->localScale = engine::Vec2{1.0f, 1.0f};
        if (headOfPOpUp) headOfPOpUp->SetActive(true);
        return;
    }
    ShowPausePopUp();
}

void GamingInterfaceController::ResumeFromPausePopUp() {
    if (popUpSwapping_ || !stopGamePopUp || !stopGamePopUp->ActiveSelf()) return;
    CloseDialogue(stopGamePopUp.Get());
    ResumeGameWithDialogueCloseDelay();
}

// The pause popup still counts while CloseDialogue shrinks it, since it stays active until the
// end. The leave question counts as part of the pause.
bool GamingInterfaceController::PausePopUpShown() const {
    return (stopGamePopUp && stopGamePopUp->ActiveSelf()) || (leaveLevelPopUp && leaveLevelPopUp->ActiveSelf());
}

void GamingInterfaceController::ShowPausePopUp() {
    // The booster bar in the pause popup shows the stock of now.
    if (tableBoosterBar) tableBoosterBar->UpdateBoosterCondition();
    DisplayPopUp(stopGamePopUp.Get());
}


