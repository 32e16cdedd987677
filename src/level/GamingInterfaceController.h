#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "model/SubLevels.h"

namespace engine {
class SceneObject;
class Image;
class Text;
class Button;
}  // namespace engine
class GameBoosterUserInterFaceController;
class WinCelebration;

// The one controller of a level scene: reads the current sub-level, shows its
// target and limit in the head-up display, runs the limit (a countdown of
// whole seconds in scaled time, or a counter of customers), adds up progress,
// arms the side target, stops and resumes play (time scale 0 / 1) and makes
// the end decision. The outcome popups are operations of this component too.
//
// Hooks:
//  OnCreated   stores `instance`, takes `sceneName` from sceneToLoad, starts
//              the table music, subscribes its game events, shows the gem
//              total and picks the level (CurrentLevel, or liveTableLevel
//              when CurrentLevel is empty).
//  OnFirstRun  copies the level's values, arms the side target, starts the
//              countdown, fills the head-up display, starts the restaurant,
//              starts the target popup routine, saves the progress store and
//              shows the cupcake and candy buttons from their unlock levels.
//  OnDisabled  unsubscribes every game event it subscribed at creation.
//  OnDestroyed clears `instance` when it is this one. A level still marked
//              in progress that goes any other way than win, loss or leave
//              (another scene loaded over it) costs its life here; quitting
//              leaves the mark for the next start.
//  OnFocusChanged  losing focus while the level runs opens the pause popup
//              at once; while a popup already holds play, the pause popup
//              comes when play would resume. Regaining focus closes nothing:
//              the player resumes.
class GamingInterfaceController : public engine::Component {
    ENGINE_COMPONENT(GamingInterfaceController)
public:
    // What ended a lost level, as the lose popup tells it.
    enum class LoseReason { None, TimeUp, OutOfCustomers, SideTarget };
    static inline GamingInterfaceController* instance = nullptr;
    // Why an interstitial was shown; read when it closes.
    static inline bool afterGameStop = false;
    static inline bool afterStageFialed = false;
    static inline bool afterStagCompletes = false;

    // ---- level values, filled at start ----
    // The level being played. Set by the scene builder to the scene's default
    // level (a sub-level of the level library, which lives for the process),
    // used when CurrentLevel is empty; replaced by CurrentLevel otherwise.
    const SubLevels* liveTableLevel = nullptr;
    int StageNumber = 0;
    int subStageNo = 0;
    int destinationCoin = 0;
    int distinationDishes = 0;
    int distinationThumbsUp = 0;
    int otherDistination = 0;
    int stageTimer = 0;
    int numberOfUser = 0;
    std::string sceneName;

    // ---- running values ----
    int stageCounterIndication = 0;
    int distinationAchievedValue = 0;
    int overAllDistinationValue = 0;
    int overAllCoinAchieved = 0;
    int twiceCoinsValueArea = 0;
    bool destinationPopUpUnshowCalled = false;
    bool timeUp = false;
    bool secondChanceUsed = false;
    bool customerBoostUsed = false;
    bool extraTimeBoostUsed = false;
    // Set by the offer that came before the loss (the last one decides).
    LoseReason loseReason = LoseReason::None;

    // ---- head-up display (set by the scene builder) ----
    engine::Ref<engine::Text> stageCounterText;
    engine::Ref<engine::Image> stageCounterImage;
    std::vector<std::string> stageCounterPngs;  // 0 timer, 1 customers
    engine::Ref<engine::Image> distinationImag;
    engine::Ref<engine::Text> distinationAchivedTxt;
    engine::Ref<engine::Text> totalDestinationText;
    engine::Ref<engine::Image> levelAchivementFillBar;
    std::vector<std::string> distinationPngs;  // 0 coins, 1 dishes, 2 likes
    engine::Ref<engine::Image> otherDistinationImage;
    std::vector<std::string> otherDisnationpNgs;  // 0 angry customer, 1 burned, 2 trashed
    engine::Ref<engine::SceneObject> gameOdredoButton;
    engine::Ref<engine::Text> diamoindValueOnExtraBoostDialogue;
    engine::Ref<engine::Button> cakeButton;
    engine::Ref<engine::Button> sweetBtn;
    engine::Ref<engine::Text> noCake;
    engine::Ref<engine::Text> noSweeet;
    engine::Ref<engine::SceneObject> sweetParticles;

    // ---- target popup ----
    engine::Ref<engine::SceneObject> distinationPoUp;
    engine::Ref<engine::Image> stageCounterImage_TD;
    engine::Ref<engine::Text> stageCounterText_TD;
    engine::Ref<engine::Text> stageCounterDesText_TD;
    engine::Ref<engine::Image> distinationImage_TD;
    engine::Ref<engine::Text> distinationValueText_TD;
    engine::Ref<engine::Text> distinationDesText_TD;
    engine::Ref<engine::Image> otherDistinationImage_TD;
    engine::Ref<engine::Text> stageSideTargetDesText_TD;
    engine::Ref<engine::SceneObject> otherTargetData_TD;
    std::vector<std::string> stageCounterDesStrings_TD;     // phrase keys: 0 timed, 1 customers
    std::vector<std::string> distinationDesStrings;         // phrase keys: 0 coins, 1 dishes, 2 likes
    std::vector<std::string> stageSideTargetDesStrings_TD;  // phrase keys, indexed like otherDisnationpNgs
    engine::Ref<engine::SceneObject> beginPopAnimation;
    engine::Vec2 stageDialogueScreenOutPos;

    // ---- popups ----
    engine::Ref<engine::SceneObject> headOfPOpUp;
    engine::Ref<engine::SceneObject> stopGamePopUp;
    engine::Ref<engine::Text> pausePopUpLevelNumberTxt;
    // "Leave the level?": asked before leaving costs a life.
    engine::Ref<engine::SceneObject> leaveLevelPopUp;
    // Its line on the life: shown when leaving takes one, the other when not.
    engine::Ref<engine::SceneObject> leaveLosesLifeLine;
    engine::Ref<engine::SceneObject> leaveKeepsLifeLine;
    // The booster bar, refreshed whenever the pause popup opens.
    engine::Ref<GameBoosterUserInterFaceController> tableBoosterBar;

    // ---- win popup ----
    engine::Ref<engine::SceneObject> stageCompletes;
    engine::Ref<engine::Text> achivedCoinTxt_LC;
    engine::Ref<engine::Text> stageNoText_LC;
    engine::Ref<engine::Text> chnaceToErnMoreConsTxt;  // "Combo +" and the combo coins
    engine::Ref<engine::Text> twiceCoinTxt;            // "+" and the double-coins extra
    engine::Ref<engine::SceneObject> twiceRewardBtn;
    engine::Ref<engine::Text> twiceRewardAdd;  // counts up after the double reward
    engine::Ref<engine::SceneObject> gameCOntinueBtn;
    // Where the continue button stands when it is alone.
    engine::Ref<engine::SceneObject> levelCompleteContinueBtnPos;
    engine::Ref<engine::SceneObject> clebrationParticlas;
    // Shown when the level grants a key.
    engine::Ref<engine::SceneObject> winKeyReward;
    // Confetti, the coins counting up and flying to the purse, the stars.
    engine::Ref<WinCelebration> winCelebration;

    // ---- lose popup ----
    engine::Ref<engine::SceneObject> gameplayLevelLose;
    engine::Ref<engine::Text> distinationEarnedTxt_LF;
    engine::Ref<engine::Text> totalDistinationTxt_LevelFail;
    engine::Ref<engine::Text> stageNoTxt_LF;
    engine::Ref<engine::SceneObject> Lf_chefAnimation;
    // Shows the main target's picture.
    engine::Ref<engine::Image> loseTargetImage;
    // One line on why the level was lost.
    engine::Ref<engine::Text> loseReasonTxt;
    // "-1 life" with a heart, shown when the loss took a life.
    engine::Ref<engine::SceneObject> loseLifeTaken;

    // ---- offers, replay, lives, gems ----
    engine::Ref<engine::SceneObject> otherBoosterPopUp;
    engine::Ref<engine::SceneObject> gameRestartPoUp;
    engine::Ref<engine::SceneObject> zeroLivesPopUp;
    engine::Ref<engine::SceneObject> diamoindOfferPopUp;
    engine::Ref<engine::SceneObject> diamondArea;
    engine::Ref<engine::Text> diamondAreaText;  // the gem total in diamondArea
    engine::Ref<engine::SceneObject> diamondOfferBg;
    // The booster bar's purchase popup: while it is open the gem total stays.
    engine::Ref<engine::SceneObject> purchaseBoosterPopUp;

    // ---- hooks ----
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnFocusChanged(bool hasFocus) override;

    // ---- level play ----
    // Adds progress from a served customer; ignored once the time is up.
    void RefreshTargetValue(int coin, int dishes, int likes);
    // One customer's order ended (customer-count levels only).
    void MinimizeCustomerCount();
    // The end decision: win, out-of-customer offer or time-up offer.
    void LevelLosseOrWinStateConition();
    // A side target was broken: second chance, or the lose popup after it.
    void CheckingOtherTragetLevelCondition();
    void StopGamePlay();
    void LetGameFreeToPlay();
    // The shop opened over running play (the head-up display's gem button):
    // play holds while it is open and goes on when it closes, unless the
    // level ended or was paused meanwhile.
    void HoldPlayForShop();
    void ResumeGameWithDialogueCloseDelay();
    // The pause popup's resume: it closes and play resumes 0.5 s later;
    // nothing while the popup is giving way to the leave question.
    void ResumeFromPausePopUp();
    void DisplayPopUp(engine::SceneObject* PopUp);
    void CloseDialogue(engine::SceneObject* dialogue);
    // One popup gives way to another over the same backdrop: `from` shrinks
    // away and is hidden, then `to` opens (either may be missing).
    void ReplacePopUp(engine::SceneObject* from, engine::SceneObject* to);
    void DisplayGameStopPopUp();
    // The pause popup without an interstitial, play stopped at once (focus
    // lost). Does nothing once the level has ended or is being left.
    void PauseAtOnce();
    // Whether the pause popup is up.
    bool PausePopUpShown() const;
    void ActionsOnInterstitialAdClosed();
    void ContinueCheckingForSelfServeBoostER();
    void GrantCakeToUser();
    void GrantSweetToUser();
    void RefreshDimaondVlaue();
    // Sprite and phrase index of a side target code (1 burned -> 1, 2 angry
    // -> 0, 3 trashed -> 2); -1 when the level has no side target (0, or a
    // code the game does not know).
    static int SideTargetIndex(int code);
    // Shows the counter and achieved values (a negative counter shows 0).
    void RefreshCounterDisplay();

    // ---- outcome (the end decision's popups) ----
    // Win: pays nothing yet (continue does), shows coins, combo coins, the
    // double-coins extra, the key, and the double-reward button when a
    // rewarded ad is ready.
    void DislayLavelWinPopUp();
    void DisplayLevelTimeUpDialogue();
    void DisplayOutOfUserPopUP();
    // Lose: takes one life and shows the lose popup (also what declining an
    // offer does). Runs once per level.
    void DisplayLevelLosePopUp();
    // The second-chance offer after a broken side target (offer 2).
    void DisplaySecondChancePopUp();
    // The double-reward button: asks for a rewarded ad of type DoubleReward.
    void ClaimDoubleReward();
    // giveRewrd: the double-reward ad paid.
    void GetDoubleReward();
    // The win's continue button, behind the interstitial gate.
    void ClickOnLevelCompleteContinueBtn();
    // Credits the win (level progress, key, coins) and goes to the map. Once.
    void OnClickContinue();
    // Back to the map (or the event map): play resumes, the loading scene is
    // told it comes from a level, the level's boosters are switched off.
    void LoadHomeMenu();
    void ClickOnUpgradeButton();
    // The pause popup's leave button: asks first (the leave popup); without
    // a leave popup it leaves at once.
    void AskToLeaveLevel();
    // The leave popup's "keep playing": back to the pause popup.
    void KeepPlayingInsteadOfLeaving();
    // Leaves a level being played: costs one life.
    void GoOutFromRestaurant();
    // Whether leaving now takes a life (some left, and not unlimited).
    static bool LeavingTakesALife();
    // The lose popup's replay button, behind the interstitial gate.
    void ShowReplayDialogue();
    // Swaps the lose popup for the replay popup.
    void onRestartClick();
    // ---- the offers' grants: each closes the offer popup and resumes play
    // 0.5 s (real time) later ----
    void MoveThreeUserToRestaturent();
    void MoveOneFreUserToRes();
    void GrantMoreTimeToPlayGame();
    void Grant15SecondGameplay();
    void GrantSecondToPlayGame();
    // The gem offer (gems too short for a purchase) and its closing.
    void ShowGemsOffer();
    void DismissDimaindOfferPopUp();
    // The out-of-lives popup.
    void DisplayLivesPopUp();
    void DismissLivesPopUp();

    // The phrase key of the lose popup's reason line: the title of the offer
    // that came before it ("Time is up!", "Out of customers!", or what broke
    // the side target). Empty for no reason.
    static std::string LoseReasonPhrase(LoseReason reason, int sideTargetCode);
    // Stars of a win: one for the target, two from a quarter over it, three
    // from half over it (none below the target).
    static int WinStars(int achieved, int target);
    // What continue will pay: the level's coins, the combo coins and the
    // double-coins extra.
    int CoinsPaidOnContinue() const;
    // Whether the loss took a life (none left, or unlimited: it did not).
    bool LifeTakenByLoss() const { return lifeTakenByLoss_; }

    // Whether the win or lose popup has been shown in this level.
    bool LevelEnded() const { return levelEnded_; }

private:
    // The analytics event of this level: started (0), completed (1), failed (2).
    void SendLevelStateEvent(int stateNo) const;
    void ThroughInterstitial(bool& afterAd, const std::function<bool()>& skipAd,
                             void (GamingInterfaceController::*step)());
    void RestaurantDetail();
    void ApplyDisplay();
    void ShowCakeAndCandyButtons();
    void SubscribeEvents();
    void UnsubscribeEvents();
    void BeginStageTimer();
    void UnshowDestinationPopUp();
    void FlyIconToHud(engine::Image* source, engine::Image* hudTarget);
    void ShowPausePopUp();
    void CloseOfferAndResume();
    void GrantExtraSeconds(int seconds);
    void ContinueAtOnce();
    engine::Routine DoubleRewardCountRoutine(int from, int to);
    // One life, through the energy accessor; never below none.
    static void TakeOneLife();
    std::string LevelLabel() const;
    engine::Routine ShowContinueLaterRoutine();
    engine::Routine StageTimerRoutine();
    engine::Routine DestinationPopUpRoutine();
    engine::Routine DelayedResumeRoutine();
    engine::Routine SelfServeCheckRoutine();
    // Marks the level in progress once the progress store has been read.
    engine::Routine MarkInProgressRoutine();
    // The level is over (won, lost or left with its life taken).
    void EndInProgressMark();

    bool subscribed_ = false;
    void ResumeAfterShop();
    bool heldForShop_ = false;
    bool levelEnded_ = false;
    bool continued_ = false;
    bool leaving_ = false;
    bool won_ = false;
    bool doubleRewarded_ = false;
    bool replayOpened_ = false;
    // The out-of-lives popup took the replay popup's place; it comes back.
    bool livesPopUpReplacedReplay_ = false;
    // A popup is giving way to another (ReplacePopUp), until the second opens.
    bool popUpSwapping_ = false;
    // This level set the in-progress mark and has not cleared it yet.
    bool markedInProgress_ = false;
    bool lifeTakenByLoss_ = false;
    // Focus went while a popup held play: pause instead of resuming.
    bool pauseWhenPlayResumes_ = false;
    engine::RoutineHandle stageTimerRoutine_;
};
