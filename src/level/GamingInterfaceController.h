#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "level/SubLevels.h"

namespace engine {
class SceneObject;
class Image;
class Text;
class Button;
}  // namespace engine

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
//  OnDestroyed clears `instance` when it is this one.
class GamingInterfaceController : public engine::Component {
    ENGINE_COMPONENT(GamingInterfaceController)
public:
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
    // Outcome popups (win, lose, offers, replay): for now each is a panel
    // with a title text and a button back.
    engine::Ref<engine::SceneObject> stageCompletes;
    engine::Ref<engine::SceneObject> gameplayLevelLose;
    engine::Ref<engine::SceneObject> otherBoosterPopUp;
    engine::Ref<engine::Text> otherBoosterPopUpTitle;
    // Title phrase keys of the offer popup: 0 more customers, 1 more time, 2 second chance.
    std::vector<std::string> offerTitleStrings;
    engine::Ref<engine::SceneObject> gameRestartPoUp;

    // ---- hooks ----
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDisabled() override;
    void OnDestroyed() override;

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
    void ResumeGameWithDialogueCloseDelay();
    void DisplayPopUp(engine::SceneObject* PopUp);
    void CloseDialogue(engine::SceneObject* dialogue);
    void DisplayGameStopPopUp();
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
    void DislayLavelWinPopUp();
    void DisplayLevelTimeUpDialogue();
    void DisplayOutOfUserPopUP();
    void DisplayLevelLosePopUp();
    // The second-chance offer after a broken side target (offer 2).
    void DisplaySecondChancePopUp();
    // Handlers of game events that the outcome popups own.
    void MoveOneFreUserToRes();
    void Grant15SecondGameplay();
    void GetDoubleReward();
    void DismissDimaindOfferPopUp();
    // Back to the map (or the event map): play resumes, the loading scene is
    // told it comes from a level.
    void LoadHomeMenu();

private:
    void RestaurantDetail();
    void ApplyDisplay();
    void ShowCakeAndCandyButtons();
    void SubscribeEvents();
    void UnsubscribeEvents();
    void BeginStageTimer();
    void UnshowDestinationPopUp();
    void FlyIconToHud(engine::Image* source, engine::Image* hudTarget);
    void FillOfferPopUp(int offer);
    void CloseOfferAndResume();
    engine::Routine StageTimerRoutine();
    engine::Routine DestinationPopUpRoutine();
    engine::Routine DelayedResumeRoutine();
    engine::Routine SelfServeCheckRoutine();

    bool subscribed_ = false;
    engine::RoutineHandle stageTimerRoutine_;
};
