// The level controller's outcome: the win popup and what continuing pays,
// the offers' grants, the lose popup, the way to the replay popup, the exits
// back to the map, the gem offer and the out-of-lives popup.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "ads/AdsManager.h"
#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "kitchen/RestaurantController.h"
#include "level/GamingInterfaceController.h"
#include "level/MoreTimeAndMoreUserInterfaceController.h"
#include "level/UserController.h"
#include "level/WinCelebration.h"
#include "model/SubLevels.h"
#include "motion/PopUpMotion.h"
#include "persistence/GameProgressSavor.h"

using GCC = GameConstentController;
using GBM = GameBusinessModel;

namespace {

// Real seconds for which the double-reward button stands alone before the continue button joins
// it.
constexpr float kContinueDelaySeconds = 1.5f;
constexpr float kCountStepSeconds = 0.1f;
// The count-up starts at most this far below the level's coins, so it needs at most 15 steps of
// 0.1 s, or 1.5 s, however large the sum is.
constexpr int kCountUpFrom = 15;

void PlaySound(const std::string& name) {
    if (MusicAndSoundsController::instance) MusicAndSoundsController::instance->Play(name);
}

void StopMusic() {
    if (MusicAndSoundsController::instance) MusicAndSoundsController::instance->StopMusic();
}

// Scene references are optional in these helpers: an unset one is skipped, so callers need no
// check of their own.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void ShowText(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->Object().SetActive(shown);
}

// Read afresh at every call and zero without a UserController. The win label, the purse figures
// and the payment agree as long as the total does not change between them.
int ComboCoins() { return UserController::instance ? UserController::instance->totalComboSoftCuurencyAchieved : 0; }

bool RewardedAdOffered() {
    return GCC::CheckInternetAvailable() && AdsManager::Instance().IsAdmobRewardedReady(AdsType::admobAds);
}

// Grows a popup (and its parent) from nothing, in real time.
void GrowIn(engine::SceneObject* popUp) { PopUpMotion::Open(popUp, PopUpMotion::Options{}.WithParent()); }

}  // namespace

// Nothing is put between the word and the numbers here: stage 3, sub-stage 2 gives the translated
// "LEVEL" followed directly by "3-2".
std::string GamingInterfaceController::LevelLabel() const {
    return engine::Localisation::Translate("LEVEL") + std::to_string(StageNumber) + "-" + std::to_string(subStageNo);
}

void GamingInterfaceController::TakeOneLife() {
    // Lives never go below none, whatever path led here.
    if (GBM::Lives() > 0) GBM::ReduceEnergy();
}

// ---------------------------------------------------------------------------
// Win

void GamingInterfaceController::DislayLavelWinPopUp() {
    // Win and lose share this flag, so whichever comes first shuts out the other, and the three
    // offers check it too.
    if (levelEnded_) return;
    levelEnded_ = true;
    won_ = true;
    SendLevelStateEvent(1);

    // The ad is asked about once, when the popup is built. If it is offered, continue stays hidden
    // at first and ShowContinueLaterRoutine() brings it in; otherwise continue is the one way on
    // and shows at once.
    if (RewardedAdOffered()) {
        Show(twiceRewardBtn, true);
        Show(gameCOntinueBtn, false);
        StartRoutine(ShowContinueLaterRoutine());
    } else {
        Show(twiceRewardBtn, false);
        Show(gameCOntinueBtn, true);
        if (gameCOntinueBtn && levelCompleteContinueBtnPos)
            gameCOntinueBtn->SetWorldPosition(levelCompleteContinueBtnPos->WorldPosition());
    }

    StopGamePlay();
    Show(clebrationParticlas, true);
    StopMusic();
    PlaySound(GCC::LevelCompletedSound);

    SetText(achivedCoinTxt_LC, std::to_string(overAllCoinAchieved));
    SetText(stageNoText_LC, LevelLabel());
    const int combo = ComboCoins();
    ShowText(chnaceToErnMoreConsTxt, combo > 0);
    if (combo > 0) SetText(chnaceToErnMoreConsTxt, engine::Localisation::Translate("Combo +") + std::to_string(combo));
    const bool twice = GameBoosterController::user_Sara_TwiceCoins_Booster_Active_Dy;
    ShowText(twiceCoinTxt, twice);
    if (twice) SetText(twiceCoinTxt, "+" + std::to_string(twiceCoinsValueArea));
    // The key comes with the first win of a key level only.
    Show(winKeyReward, liveTableLevel && liveTableLevel->haveKey && !GCC::isEventMapPlayed &&
                           !GBM::GetLevelCompleteState(liveTableLevel));
    ShowText(twiceRewardAdd, false);

    DisplayPopUp(stageCompletes.Get());
    if (winCelebration) {
        // Nothing has been credited yet, so the purse is still the amount from before the win.
        // With 500 in the purse, 120 level coins, 10 combo coins and no double-coins booster, the
        // celebration gets 500 and 630.
        const int purse = GBM::SoftCurrencyCoins();
        winCelebration->Play(overAllCoinAchieved, purse, purse + CoinsPaidOnContinue(),
                             WinStars(distinationAchievedValue, overAllDistinationValue));
    }
    GCC::ModifyDailyAgendaValue(TaskType::UnstoppableChef, 1);
    // Won: closing the game from here on costs nothing.
    if (markedInProgress_) {
        // The mark is cleared before the save, so that the progress written to disk no longer
        // shows a level being played.
        EndInProgressMark();
        if (GameProgressSavor::instance) GameProgressSavor::instance->SaveLocally();
    }
}

// With a target of 200, 199 gives no star, 200 to 249 one, 250 to 299 two and 300 or more three.
// With a target of 10, a quarter over is 12.5: 12 gives one star (48 < 50) and 13 gives two (52 >=
// 50).
int GamingInterfaceController::WinStars(int achieved, int target) {
    // A zero or negative target has no meaningful quarter or half over it, so reaching it gives
    // full stars.
    if (target <= 0) return achieved >= target ? 3 : 0;
    if (achieved < target) return 0;
    // Whole-number thresholds: 4 * achieved against 5 * target is "a quarter over".
    const int64_t a = achieved, t = target;
    // The higher threshold comes first, because a value half over the target would pass the
    // quarter check as well. The 64-bit copies keep the products from overflowing an int.
    if (2 * a >= 3 * t) return 3;
    if (4 * a >= 5 * t) return 2;
    return 1;
}

// This sum must match the three separate credits in OnClickContinue(). The win popup's purse
// figures and the double reward use it as well, so a new kind of coins has to be added in both
// places.
int GamingInterfaceController::CoinsPaidOnContinue() const {
    int coins = overAllCoinAchieved + ComboCoins();
    if (GameBoosterController::user_Sara_TwiceCoins_Booster_Active_Dy) coins += twiceCoinsValueArea;
    return coins;
}

engine::Routine GamingInterfaceController::ShowContinueLaterRoutine() {
    // The wait runs in real time because the win popup stops play: at time scale 0 a scaled wait
    // would not end and the button would stay hidden.
    co_await engine::WaitRealtime(kContinueDelaySeconds);
    Show(gameCOntinueBtn, true);
}

void GamingInterfaceController::ClaimDoubleReward() {
    // Asking for the ad does not set doubleRewarded_; GetDoubleReward() does that when it pays. A
    // player whose ad brought no reward can therefore press again.
    if (!won_ || doubleRewarded_) return;
    AdsManager::Instance().ShowRewardedVideos(RewardType::DoubleReward, AdsType::admobAds);
}

void GamingInterfaceController::GetDoubleReward() {
    // The reward state is shared by the different ad rewards, so this call acts only if the double
    // reward is the active one and has not been handed out. Setting rewardSet before the payment
    // makes a repeated call stop here.
    if (GCC::currentActiveReward != RewardType::DoubleReward || GCC::rewardSet) return;
    // After continue has been pressed the level is settled, and a reward that arrives later
    // changes nothing.
    if (!won_ || doubleRewarded_ || continued_) return;
    GCC::rewardSet = true;
    doubleRewarded_ = true;
    // One extra copy of the level's coins: continuing pays the other.
    GBM::SoftCurrencyCoins(CoinsPaidOnContinue());
    GameEventController::InvokeUpdateGameEconomyUIState();
    // The purse already holds the extra copy at this point, and continue will add the other.
    // Starting from 500 with 130 to pay, the purse is now 630 and the celebration's end figure
    // becomes 760.
    if (winCelebration) winCelebration->SetPurseAfter(GBM::SoftCurrencyCoins() + CoinsPaidOnContinue());

    Show(twiceRewardBtn, false);
    Show(gameCOntinueBtn, true);
    if (gameCOntinueBtn && levelCompleteContinueBtnPos)
        gameCOntinueBtn->SetWorldPosition(levelCompleteContinueBtnPos->WorldPosition());
    if (twiceRewardAdd) {
        ShowText(twiceRewardAdd, true);
        // For 120 coins the count runs from 105 to 120; for 8 coins the lower bound makes it start
        // at 0 instead of -7.
        StartRoutine(DoubleRewardCountRoutine(std::max(0, overAllCoinAchieved - kCountUpFrom), overAllCoinAchieved));
    }
}

engine::Routine GamingInterfaceController::DoubleRewardCountRoutine(int from, int to) {
    // The end is tested after the text is set, so the final value is shown even when both ends are
    // equal, and no wait follows it. From 105 to 120 that makes 16 texts and 15 waits.
    for (int shown = from;; ++shown) {
        SetText(twiceRewardAdd, "+" + std::to_string(shown));
        if (shown >= to) co_return;
        co_await engine::WaitRealtime(kCountStepSeconds);
    }
}

// Leaving a level may show an interstitial first: with ads removed, or none
// loaded (one is asked for), the step follows at once; with one loaded and a
// network it shows, `afterAd` is set and the step follows when the ad closes
// (ActionsOnInterstitialAdClosed). `skipAd` is asked only when an ad is ready.
void GamingInterfaceController::ThroughInterstitial(bool& afterAd, const std::function<bool()>& skipAd,
                                                    void (GamingInterfaceController::*step)()) {
    if (GBM::RemoveAds()) {
        (this->*step)();
        return;
    }
    AdsManager& ads = AdsManager::Instance();
    if (!ads.isIntersititialAdLoaded(AdsType::admobAds)) {
        (this->*step)();
        // The step has already run, so this request delays nothing; it prepares an ad for a later
        // gate.
        ads.LoadInterstitial(AdsType::admobAds);
        return;
    }
    // The gate is asked a second time: the ad may have gone in between.
    if (!ads.isIntersititialAdLoaded(AdsType::admobAds)) {
        AdsManager::InterstitalRequested = 0;
        ads.LoadInterstitial(AdsType::admobAds);
        return;
    }
    // No ad will close without a network, so nothing may wait for one.
    if ((skipAd && skipAd()) || !GCC::CheckInternetAvailable()) {
        // The step runs right here, so the flag must not stay set from an earlier ad: the next ad
        // to close would take it as a reason to run the step again.
        afterAd = false;
        (this->*step)();
        return;
    }
    // Set before the ad is shown, because the closing handler reads this flag to learn which step
    // was waiting.
    afterAd = true;
    ads.ShowInterstitial(AdsType::admobAds);
    AdsManager::InterstitalRequested = 0;
}

void GamingInterfaceController::ClickOnLevelCompleteContinueBtn() {
    // OnClickContinue() makes these checks too, but testing them here keeps a repeated press from
    // showing an ad that leads nowhere.
    if (continued_ || leaving_) return;
    // A claimed double reward skips the ad once.
    ThroughInterstitial(afterStagCompletes, [] { return std::exchange(GCC::doubleRewardClaim, false); },
                        &GamingInterfaceController::OnClickContinue);
}

void GamingInterfaceController::OnClickContinue() {
    // Pays once, however often continue is pressed while the map loads.
    if (continued_ || leaving_ || !won_) return;
    // Set before the first credit, so that no second call can pay and GetDoubleReward() is shut
    // out from here on.
    continued_ = true;
    const SubLevels* level = liveTableLevel;
    if (GCC::isEventMapPlayed) {
        GBM::SetLevelCompleteStateOfEvent(level);
        // Progress moves on only from the furthest level reached or beyond. With 7 stored, winning
        // stage 7 stores 8, while replaying stage 3 leaves 7. The table branch below follows the
        // same rule.
        if (StageNumber >= GBM::EventLevelNo()) {
            GBM::EventLevelNo(GBM::EventLevelNo() + 1);
            GCC::levlEventPass = true;
        }
    } else {
        // Must be read before the level is marked complete on the next line; afterwards the win
        // would look like a repeat and the key would not be granted.
        const bool firstWin = !GBM::GetLevelCompleteState(level);
        GBM::SetLevelCompleteState(level);
        if (StageNumber >= GBM::LevelNumberTable()) {
            GBM::LevelNumberTable(GBM::LevelNumberTable() + 1);
            GBM::TotalLevelNumber(GBM::TotalLevelNumber() + 1);
        }
        if (level && level->haveKey && firstWin) {
            GBM::TotalKeys(GBM::TotalKeys() + 1);
            GBM::TableKey(GBM::TableKey() + 1);
            GCC::isAnimateKeyInLevelPanel = true;
            GCC::ModifyDailyAgendaValue(TaskType::LevelMaster, 1);
        }
    }
    // Level coins, combo coins and the double-coins extra are credited one by one; together they
    // make CoinsPaidOnContinue(). The economy event follows the last credit, so its listeners find
    // the full purse.
    GBM::SoftCurrencyCoins(overAllCoinAchieved);
    GBM::SoftCurrencyCoins(ComboCoins());
    if (GameBoosterController::user_Sara_TwiceCoins_Booster_Active_Dy) GBM::SoftCurrencyCoins(twiceCoinsValueArea);
    GameEventController::InvokeUpdateGameEconomyUIState();
    LoadHomeMenu();
    GCC::isLvlEnd = true;
}

// ---------------------------------------------------------------------------
// Exits

void GamingInterfaceController::LoadHomeMenu() {
    // The exits meet here, and the flag lets one scene load through. Other methods read it to
    // ignore presses made while the map loads.
    if (leaving_) return;
    leaving_ = true;
    // The time scale belongs to the engine, not to this scene. A popup may have left it at 0, and
    // the next scene would start frozen.
    engine::Engine::Current().SetTimeScale(1.0f);
    GCC::gamePaused = false;
    GCC::isLoadingSceneOpenFromGamePlay = true;
    // Only the win's continue sets it again, after this.
    GCC::isLvlEnd = false;
    // The boosters of this level end with it (the map starts with none on).
    GameBoosterController::ResetActiveBooster();
    if (GCC::isEventMapPlayed)
        GCC::LoadScene(GCC::CurrentActiveEventName, true);
    else
        GCC::LoadScene(GCC::liveMapName, false);
}

// Takes no life itself, unlike GoOutFromRestaurant().
void GamingInterfaceController::ClickOnUpgradeButton() {
    LoadHomeMenu();
    GCC::isLvlEnd = false;
}

void GamingInterfaceController::GoOutFromRestaurant() {
    // leaving_ is set inside LoadHomeMenu(), at the end of this chain, so a second press returns
    // here before it can take another life.
    if (leaving_) return;
    PlaySound(GCC::ButtonClickSound);
    TakeOneLife();
    // The life has just been paid. If the mark were still set when the scene goes, OnDestroyed()
    // would charge for the same level again.
    EndInProgressMark();
    LoadHomeMenu();
    GCC::isLvlEnd = false;
}

// ---------------------------------------------------------------------------
// Offers

void GamingInterfaceController::DisplayLevelTimeUpDialogue() {
    if (levelEnded_) return;
    // Recorded before the branch, because both ways to a loss need it: the immediate lose popup
    // below and the one that follows when the offer is declined.
    loseReason = LoseReason::TimeUp;
    if (extraTimeBoostUsed) {
        DisplayLevelLosePopUp();
        return;
    }
    // Used up by being shown, not by being accepted. The first time-up brings the offer; if more
    // time is granted and runs out too, the next one goes straight to the lose popup.
    extraTimeBoostUsed = true;
    StopGamePlay();
    // The argument selects the offer's content: 0 for customers, 1 for time, 2 for a broken side
    // target.
    if (auto* offer = MoreTimeAndMoreUserInterfaceController::instance) offer->DisplayMoreUserAndMoreTomePoUp(1);
    DisplayPopUp(otherBoosterPopUp.Get());
}

void GamingInterfaceController::DisplayOutOfUserPopUP() {
    if (levelEnded_) return;
    loseReason = LoseReason::OutOfCustomers;
    if (customerBoostUsed) {
        DisplayLevelLosePopUp();
        return;
    }
    // As with the time offer, showing it once uses it up for this level.
    customerBoostUsed = true;
    StopGamePlay();
    if (auto* offer = MoreTimeAndMoreUserInterfaceController::instance) offer->DisplayMoreUserAndMoreTomePoUp(0);
    DisplayPopUp(otherBoosterPopUp.Get());
}

void GamingInterfaceController::DisplaySecondChancePopUp() {
    // Unlike the other two offers, this one neither stops play nor marks itself used;
    // secondChanceUsed is set when the chance is granted.
    if (levelEnded_) return;
    loseReason = LoseReason::SideTarget;
    if (auto* offer = MoreTimeAndMoreUserInterfaceController::instance) offer->DisplayMoreUserAndMoreTomePoUp(2);
    DisplayPopUp(otherBoosterPopUp.Get());
}

void GamingInterfaceController::CloseOfferAndResume() {
    // The grants call this first and set their new values in the same call. Play resumes after a
    // delay, so it finds those values in place.
    CloseDialogue(otherBoosterPopUp.Get());
    ResumeGameWithDialogueCloseDelay();
}

void GamingInterfaceController::MoveThreeUserToRestaturent() {
    CloseOfferAndResume();
    if (UserController::instance) UserController::instance->MoveThreeExtraUser();
    // Assigned, not added: the counter restarts at the number of extra customers, whatever it held
    // before.
    stageCounterIndication = 3;
    RefreshCounterDisplay();
    GCC::UpdateAchievementsValue(InsideGameRewardOnCompletingGoals::UseMoreCustomerBoost, 1);
}

void GamingInterfaceController::MoveOneFreUserToRes() {
    CloseOfferAndResume();
    if (UserController::instance) UserController::instance->MoveOneExtraUser();
    stageCounterIndication = 1;
    RefreshCounterDisplay();
}

void GamingInterfaceController::GrantExtraSeconds(int seconds) {
    CloseOfferAndResume();
    // Both the level's time and the running counter take the new seconds before the countdown is
    // started again, so a grant of 30 replaces the old values and does not add to them.
    stageTimer = seconds;
    stageCounterIndication = seconds;
    BeginStageTimer();
    RefreshCounterDisplay();
}

void GamingInterfaceController::GrantMoreTimeToPlayGame() {
    GrantExtraSeconds(30);
    // The 30-second grant counts towards the achievement here, while the 15-second one does not.
    GCC::UpdateAchievementsValue(InsideGameRewardOnCompletingGoals::UseExtraTimeBoost, 1);
}

void GamingInterfaceController::Grant15SecondGameplay() { GrantExtraSeconds(15); }

void GamingInterfaceController::GrantSecondToPlayGame() {
    CloseOfferAndResume();
    // Each side target needs its own relief, or what broke it could break it again as soon as play
    // resumes. An angry customer (2) gets the wait bars refreshed, a burned item (1) gets the
    // stoves reset, and each of the three codes also sets its own protecting flag.
    switch (otherDistination) {
        case 2:
            if (UserController::instance) UserController::instance->RefreshAllActiveCustomerWaitBar();
            GCC::ChanceoErnMoreCoinsBosterSideTargetActive = true;
            break;
        case 1:
            if (RestaurantController::instance) RestaurantController::instance->ResettingAllRestStoveDuringSecondChance();
            GCC::fireProofSideTargetActive = true;
            break;
        case 3:
            GCC::dontTreshItemIfSideIsActive = true;
            break;
        default:
            break;
    }
    // Set for every code, so the next broken side target leads to the lose popup instead of
    // another offer.
    secondChanceUsed = true;
}

// ---------------------------------------------------------------------------
// Lose and replay

void GamingInterfaceController::DisplayLevelLosePopUp() {
    // One lose per level: a second press of "no thanks" costs no second life.
    if (levelEnded_) return;
    levelEnded_ = true;
    // The whole stored count is taken off again: after four wins in a row that added 1 each, a
    // stored 4 is changed by -4.
    const int unstoppable = GBM::Get_Int_PreferenceValue(GCC::DailyAgendaKey(TaskType::UnstoppableChef), 0);
    GCC::ModifyDailyAgendaValue(TaskType::UnstoppableChef, -unstoppable);
    // Whether a life was really taken is found by comparing before and after, since TakeOneLife()
    // may change nothing. Going from 3 to 2 shows the lost-life line; staying at 0 hides it.
    const int livesBefore = GBM::Lives();
    TakeOneLife();
    EndInProgressMark();
    SendLevelStateEvent(2);
    lifeTakenByLoss_ = GBM::Lives() < livesBefore;
    // Needed here as well, because a loss can come without an offer before it, for instance at the
    // second time-up, when play is still running.
    StopGamePlay();
    StopMusic();
    PlaySound(GCC::LevelFailedSound);

    SetText(distinationEarnedTxt_LF, std::to_string(distinationAchievedValue));
    SetText(totalDistinationTxt_LevelFail, "/" + std::to_string(overAllDistinationValue));
    SetText(stageNoTxt_LF, LevelLabel());
    const std::string reason = LoseReasonPhrase(loseReason, otherDistination);
    ShowText(loseReasonTxt, !reason.empty());
    SetText(loseReasonTxt, reason.empty() ? "" : engine::Localisation::Translate(reason));
    Show(loseLifeTaken, lifeTakenByLoss_);
    // Reuses the picture already chosen for the head-up display, so the two cannot show different
    // targets.
    if (loseTargetImage && distinationImag) loseTargetImage->SetSprite(distinationImag->sprite);
    Show(Lf_chefAnimation, true);

    // The closing animation calls back later, when the scene may be gone, so the callback holds a
    // checked reference instead of a bare this pointer.
    engine::Ref<GamingInterfaceController> self(this);
    auto showLose = [self] {
        if (self) self->DisplayPopUp(self->gameplayLevelLose.Get());
    };
    // A declined offer is still on screen and has to shrink away before the lose popup opens.
    // Without one there is nothing to wait for.
    if (otherBoosterPopUp && otherBoosterPopUp->ActiveSelf()) {
        PopUpMotion::Close(otherBoosterPopUp.Get(), {}, showLose);
    } else {
        showLose();
    }
}

std::string GamingInterfaceController::LoseReasonPhrase(LoseReason reason, int sideTargetCode) {
    switch (reason) {
        case LoseReason::TimeUp: return "Time is up!";
        case LoseReason::OutOfCustomers: return "Out of customers!";
        // The codes are those of otherDistination. A level without a side target, or with an
        // unknown code, gives an empty phrase, and the caller then hides the reason line.
        case LoseReason::SideTarget:
            switch (sideTargetCode) {
                case 1: return "An item burned!";
                case 2: return "A customer left angry!";
                case 3: return "An item was thrown away!";
                default: return "";
            }
        case LoseReason::None: break;
    }
    return "";
}

void GamingInterfaceController::ShowReplayDialogue() {
    // replayOpened_ is set in onRestartClick() and not here, so a press on which the gate did not
    // run the step can be repeated.
    if (replayOpened_ || leaving_) return;
    ThroughInterstitial(afterStageFialed, nullptr, &GamingInterfaceController::onRestartClick);
}

void GamingInterfaceController::onRestartClick() {
    if (replayOpened_) return;
    replayOpened_ = true;
    Show(Lf_chefAnimation, false);
    engine::Ref<GamingInterfaceController> self(this);
    auto openReplay = [self] {
        if (!self) return;
        if (self->gameplayLevelLose) self->gameplayLevelLose->SetActive(false);
        if (self->headOfPOpUp) self->headOfPOpUp->SetActive(true);
        GrowIn(self->gameRestartPoUp.Get());
    };
    if (gameplayLevelLose && gameplayLevelLose->ActiveSelf()) {
        // The lose popup is kept active after shrinking, and the callback hides it. The same
        // callback then makes sure the backdrop is on before the replay popup grows in.
        PopUpMotion::Close(gameplayLevelLose.Get(), PopUpMotion::Options{}.KeepShown(), openReplay);
    } else {
        openReplay();
    }
}

// ---------------------------------------------------------------------------
// Gem offer and out-of-lives popup

void GamingInterfaceController::ShowGemsOffer() {
    if (!diamoindOfferPopUp) return;
    Show(diamondArea, true);
    RefreshDimaondVlaue();
    // The background cannot show under an inactive parent, and DismissDimaindOfferPopUp() may have
    // switched that parent off, so it is turned on again here.
    if (diamondOfferBg && diamondOfferBg->Parent()) diamondOfferBg->Parent()->SetActive(true);
    PopUpMotion::Open(diamoindOfferPopUp.Get());
    Show(diamondOfferBg, true);
}

void GamingInterfaceController::DismissDimaindOfferPopUp() {
    if (!diamoindOfferPopUp || !diamoindOfferPopUp->ActiveSelf()) return;
    engine::Ref<GamingInterfaceController> self(this);
    PopUpMotion::Close(diamoindOfferPopUp.Get(), PopUpMotion::Options{}.KeepShown(), [self] {
        if (!self) return;
        // The purchase popup counts as open only if its parents are active too. It can lie under
        // the gem offer and still needs the gem total and the backdrop's parent, so those stay on;
        // the offer and its own background go in either case.
        const bool purchaseOpen = self->purchaseBoosterPopUp && self->purchaseBoosterPopUp->ActiveInHierarchy();
        if (!purchaseOpen) {
            if (self->diamondOfferBg && self->diamondOfferBg->Parent()) self->diamondOfferBg->Parent()->SetActive(false);
            Show(self->diamondArea, false);
        }
        Show(self->diamoindOfferPopUp, false);
        Show(self->diamondOfferBg, false);
    });
}

void GamingInterfaceController::DisplayLivesPopUp() {
    PlaySound(GCC::ButtonClickSound);
    engine::SceneObject* replay = gameRestartPoUp.Get();
    // With no replay popup on screen there is nothing to replace, and livesPopUpReplacedReplay_
    // stays untouched.
    if (replay == nullptr || !replay->ActiveSelf()) {
        GrowIn(zeroLivesPopUp.Get());
        return;
    }
    // It takes the replay popup's place, which comes back when it closes.
    livesPopUpReplacedReplay_ = true;
    engine::Ref<GamingInterfaceController> self(this);
    PopUpMotion::Close(replay, PopUpMotion::Options{}.Restart(), [self] {
        if (self) GrowIn(self->zeroLivesPopUp.Get());
    });
}

void GamingInterfaceController::DismissLivesPopUp() {
    // A second press after the popup has gone stops here, so it cannot start another close.
    if (!zeroLivesPopUp || !zeroLivesPopUp->ActiveInHierarchy()) return;
    engine::Ref<GamingInterfaceController> self(this);
    // The callback reads and clears the replaced mark in one step, so each swap brings the replay
    // popup back once. If the level is already being left, the replay popup stays away.
    PopUpMotion::Close(zeroLivesPopUp.Get(), PopUpMotion::Options{}.WithParent(), [self] {
        if (self && std::exchange(self->livesPopUpReplacedReplay_, false) && !self->leaving_)
            GrowIn(self->gameRestartPoUp.Get());
    });
}
