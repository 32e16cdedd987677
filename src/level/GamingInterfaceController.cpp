/*
 * Runs a level from scene load to the choice of its ending: it picks the level record, copies the
 * limit and targets, draws them, counts seconds or customers down, adds up progress and opens the
 * matching popup. OnCreated must come before OnFirstRun, which relies on the level chosen there.
 * Game events drive much of the rest and are dropped on disable or destroy. Play is held through
 * two shared values, the engine time scale and GCC::gamePaused, while levelEnded_ and leaving_
 * keep late callbacks from acting on a finished level.
 */
#include "level/GamingInterfaceController.h"

#include "engine/core/Scene.h"
#include "events/EngineAnalyticsManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "economy/UnfinishedLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "events/EngineAnalyticsManager.h"
#include "events/GameEventController.h"
#include "kitchen/RestaurantController.h"
#include "kitchen/RestaurantTutorials.h"
#include "level/UserController.h"
#include "persistence/GameProgressSavor.h"

using GCC = GameConstentController;

namespace {

// Played when neither CurrentLevel nor the scene's default level exists: no
// limit and no target, so nothing divides by zero and nothing ends by itself.
const SubLevels& EmptyLevel() {
    // A function-local static lives until the program ends, so callers may hold the returned
    // reference.
    static const SubLevels empty;
    return empty;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::vector<std::string>& sprites, size_t index) {
    // An index past the end of the list leaves the current picture alone, so a short sprite list
    // in the scene cannot cause an out-of-range read.
    if (image && index < sprites.size()) image->SetSprite(sprites[index]);
}

void SetPhrase(const engine::Ref<engine::Text>& text, const std::vector<std::string>& keys, size_t index) {
    if (text && index < keys.size()) text->SetText(engine::Localisation::Translate(keys[index]));
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

int CupcakesOwned() { return GameBusinessModel::Get_Int_PreferenceValue(GCC::TotalNoOfCupCakes, 5); }
int CandiesOwned() { return GameBusinessModel::Get_Int_PreferenceValue(GCC::TotalNoOfCandies, 1); }

}  // namespace

// ---------------------------------------------------------------------------
// Hooks

void GamingInterfaceController::OnCreated() {
    instance = this;
    sceneName = GCC::sceneToLoad;
    if (MusicAndSoundsController::instance) MusicAndSoundsController::instance->PlayBackGroundMusic(GCC::TableBgSound);

    SubscribeEvents();
    RefreshDimaondVlaue();

    // A level already chosen in CurrentLevel wins over the scene's own liveTableLevel, which is
    // only the fallback. After this step both pointers agree, though both may still be null.
    if (GCC::CurrentLevel == nullptr) {
        GCC::CurrentLevel = liveTableLevel;
    } else {
        liveTableLevel = GCC::CurrentLevel;
    }
    if (liveTableLevel == nullptr) {
        engine::Log::Write("GamingInterfaceController: no level to play in scene " + sceneName);
    } else {
        subStageNo = liveTableLevel->subLevelNo;
    }
    const SubLevels& level = liveTableLevel ? *liveTableLevel : EmptyLevel();
    StageNumber = level.levelNo;
    // These globals are copies taken once; a later change to StageNumber or subStageNo does not
    // reach them.
    GCC::aciveLevelNumber = StageNumber;
    GCC::currentSubLevelNo = subStageNo;
    GCC::animateKeyLevelNo = StageNumber;
}

void GamingInterfaceController::OnFirstRun() {
    // RestaurantDetail has to come first: BeginStageTimer and ApplyDisplay both read the
    // stageTimer it sets. The countdown may start before ApplyDisplay fills the counter, because
    // its first decrement comes only after a one-second wait.
    RestaurantDetail();
    BeginStageTimer();
    ApplyDisplay();
    if (RestaurantController::instance) RestaurantController::instance->StartRestaurant();
    StartRoutine(DestinationPopUpRoutine());
    GameBusinessModel::DataLoadedToServerOnce(true);
    if (GameProgressSavor::instance) GameProgressSavor::instance->SaveLocally();
    ShowCakeAndCandyButtons();
    StartRoutine(MarkInProgressRoutine());
    SendLevelStateEvent(0);
}

void GamingInterfaceController::SendLevelStateEvent(int stateNo) const {
    const engine::Scene* scene = Object().OwningScene();
    const std::string table = scene ? scene->Name() : std::string("Table");
    EngineAnalyticsManager::LevelStateEvent(GCC::isEventMapPlayed ? GCC::CurrentActiveEventName : GCC::liveMapName,
                                            table, StageNumber, subStageNo, stateNo);
}

engine::Routine GamingInterfaceController::MarkInProgressRoutine() {
    // The store reads its files at the end of the first frame of the run.
    co_await engine::NextFrame();
    // The level can end or be left during the one-frame wait; a mark set after that would belong
    // to a level that is already over.
    if (levelEnded_ || leaving_) co_return;
    // A mark still there was left by a level of this run that went unfinished.
    UnfinishedLevel::Settle("another level started");
    // Level 12 with sub-level 3 is marked as "12-3".
    UnfinishedLevel::Begin(std::to_string(StageNumber) + "-" + std::to_string(subStageNo));
    markedInProgress_ = true;
}

void GamingInterfaceController::EndInProgressMark() {
    // The flag makes a second call do nothing, and clearing it keeps OnDestroyed from settling a
    // mark that was ended properly.
    if (!markedInProgress_) return;
    markedInProgress_ = false;
    UnfinishedLevel::End();
}

void GamingInterfaceController::OnDisabled() { UnsubscribeEvents(); }

void GamingInterfaceController::OnDestroyed() {
    UnsubscribeEvents();
    // Only a scene that closes while the game runs on settles the mark here. When a quit was
    // requested, the mark is left in place.
    if (markedInProgress_ && !engine::Engine::Current().QuitRequested()) {
        markedInProgress_ = false;
        UnfinishedLevel::Settle("the level scene closed");
    }
    // Another controller may have registered itself in OnCreated before this one is destroyed; its
    // pointer must not be cleared.
    if (instance == this) instance = nullptr;
}

void GamingInterfaceController::OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        // The player is back before play resumed: nothing to hold any more.
        pauseWhenPlayResumes_ = false;
        return;
    }
    // Once the level has ended or is being left there is no play to hold, so a lost focus is
    // ignored.
    if (levelEnded_ || leaving_) return;
    if (GCC::gamePaused) {
        // The target popup, an offer or the pause popup holds play already
        // (the pause popup may be on its way out after "resume").
        pauseWhenPlayResumes_ = true;
        return;
    }
    PauseAtOnce();
}

void GamingInterfaceController::SubscribeEvents() {
    // Guards against a double subscription, which could run a handler twice for one event.
    // UnsubscribeEvents clears the flag, so subscribing again afterwards works.
    if (subscribed_) return;
    subscribed_ = true;
    using G = GameEventController;
    using C = GamingInterfaceController;
    G::outOfCustomer.Subscribe(this, &C::LevelLosseOrWinStateConition);
    // Angry customers, trashed items and burnt items share one handler, which does not learn which
    // of them happened.
    G::angryCustomer.Subscribe(this, &C::CheckingOtherTragetLevelCondition);
    G::trashItem.Subscribe(this, &C::CheckingOtherTragetLevelCondition);
    G::itemBurn.Subscribe(this, &C::CheckingOtherTragetLevelCondition);
    G::giveExtraOneCustomer.Subscribe(this, &C::MoveOneFreUserToRes);
    G::giveExtraFifteenSeconds.Subscribe(this, &C::Grant15SecondGameplay);
    G::updateGameEconomyUIState.Subscribe(this, &C::RefreshDimaondVlaue);
    G::giveRewrd.Subscribe(this, &C::GetDoubleReward);
    G::closeSpecialGemOfferInApp.Subscribe(this, &C::DismissDimaindOfferPopUp);
    G::interstitialAdCloseEvent.Subscribe(this, &C::ActionsOnInterstitialAdClosed);
}

void GamingInterfaceController::UnsubscribeEvents() {
    // This one sits before the guard because HoldPlayForShop subscribes it on its own, without
    // touching subscribed_.
    GameEventController::shopCloseEvent.Unsubscribe(this, &GamingInterfaceController::ResumeAfterShop);
    if (!subscribed_) return;
    // OnDisabled and OnDestroyed both come through here; the cleared flag makes the second pass
    // skip the list below.
    subscribed_ = false;
    using G = GameEventController;
    using C = GamingInterfaceController;
    G::outOfCustomer.Unsubscribe(this, &C::LevelLosseOrWinStateConition);
    G::angryCustomer.Unsubscribe(this, &C::CheckingOtherTragetLevelCondition);
    G::trashItem.Unsubscribe(this, &C::CheckingOtherTragetLevelCondition);
    G::itemBurn.Unsubscribe(this, &C::CheckingOtherTragetLevelCondition);
    G::giveExtraOneCustomer.Unsubscribe(this, &C::MoveOneFreUserToRes);
    G::giveExtraFifteenSeconds.Unsubscribe(this, &C::Grant15SecondGameplay);
    G::updateGameEconomyUIState.Unsubscribe(this, &C::RefreshDimaondVlaue);
    G::giveRewrd.Unsubscribe(this, &C::GetDoubleReward);
    G::closeSpecialGemOfferInApp.Unsubscribe(this, &C::DismissDimaindOfferPopUp);
    G::interstitialAdCloseEvent.Unsubscribe(this, &C::ActionsOnInterstitialAdClosed);
}

// ---------------------------------------------------------------------------
// Start

void GamingInterfaceController::RestaurantDetail() {
    const SubLevels& level = liveTableLevel ? *liveTableLevel : EmptyLevel();
    destinationCoin = level.coins;
    distinationDishes = level.dishes;
    distinationThumbsUp = level.thumbsUp;
    otherDistination = level.sideTarget;
    // Only whole seconds count down; below one second there is no countdown.
    stageTimer = level.levelTime >= 1.0f ? static_cast<int>(level.levelTime) : 0;
    // The customer count serves as the limit when the level has no countdown; ApplyDisplay makes
    // that choice.
    numberOfUser = static_cast<int>(level.customerDataList.size());
    GCC::liveRestaurantName = level.tableNo;

    SetText(pausePopUpLevelNumberTxt, engine::Localisation::Translate("LEVEL") + std::to_string(StageNumber) + "-" +
                                          std::to_string(subStageNo));

    // The three flags are static and keep their values from the previous level, so all are cleared
    // before at most one is set.
    GCC::fireProofSideTargetActive = false;
    GCC::ChanceoErnMoreCoinsBosterSideTargetActive = false;
    GCC::dontTreshItemIfSideIsActive = false;
    switch (otherDistination) {
        case 1: GCC::fireProofSideTargetActive = true; break;
        case 2: GCC::ChanceoErnMoreCoinsBosterSideTargetActive = true; break;
        case 3: GCC::dontTreshItemIfSideIsActive = true; break;
        default: break;  // 0, or a code no station watches
    }

    if (UserController::instance) {
        UserController::instance->islevelIsCoinsTarget = destinationCoin > 0;
        UserController::instance->isLevelIsLikesTarget = distinationThumbsUp > 0;
        UserController::instance->isLevelIsDishesLevel = distinationDishes > 0;
    }
}

void GamingInterfaceController::ApplyDisplay() {
    // Index 0 stands for a time limit and 1 for a customer limit in the picture and phrase lists.
    // A level with 60 seconds shows 60 with entry 0; one without a countdown and with 8 customers
    // shows 8 with entry 1.
    const size_t limitIndex = stageTimer > 0 ? 0 : 1;
    stageCounterIndication = stageTimer > 0 ? stageTimer : numberOfUser;
    SetText(stageCounterText, std::to_string(stageCounterIndication));
    SetText(stageCounterText_TD, std::to_string(stageCounterIndication));
    SetSprite(stageCounterImage, stageCounterPngs, limitIndex);
    SetSprite(stageCounterImage_TD, stageCounterPngs, limitIndex);
    SetPhrase(stageCounterDesText_TD, stageCounterDesStrings_TD, limitIndex);

    // Every positive kind overwrites the one before it: the last one shown wins.
    const int targets[3] = {destinationCoin, distinationDishes, distinationThumbsUp};
    for (size_t i = 0; i < 3; ++i) {
        if (targets[i] <= 0) continue;
        // With coins 0, dishes 12 and likes 0, only the second pass gets here: the overall target
        // becomes 12 and the labels use entry 1.
        overAllDistinationValue = targets[i];
        SetSprite(distinationImag, distinationPngs, i);
        SetSprite(distinationImage_TD, distinationPngs, i);
        SetPhrase(distinationDesText_TD, distinationDesStrings, i);
        SetText(distinationValueText_TD, std::to_string(targets[i]));
    }

    const int side = SideTargetIndex(otherDistination);
    // A negative index means there is no side target to show, so its picture and its row in the
    // target popup are both hidden.
    if (side < 0) {
        if (otherDistinationImage) otherDistinationImage->Object().SetActive(false);
        SetActive(otherTargetData_TD, false);
    } else {
        SetSprite(otherDistinationImage, otherDisnationpNgs, static_cast<size_t>(side));
        SetSprite(otherDistinationImage_TD, otherDisnationpNgs, static_cast<size_t>(side));
        SetPhrase(stageSideTargetDesText_TD, stageSideTargetDesStrings_TD, static_cast<size_t>(side));
        if (otherDistinationImage) otherDistinationImage->Object().SetActive(true);
        SetActive(otherTargetData_TD, true);
    }

    SetText(distinationAchivedTxt, "0");
    SetText(totalDestinationText, "/" + std::to_string(overAllDistinationValue));
    if (levelAchivementFillBar) levelAchivementFillBar->fillAmount = 0.0f;
}

void GamingInterfaceController::ShowCakeAndCandyButtons() {
    const int mapLevel = GameBusinessModel::IntroLevelMap1();
    // The comparison includes the unlock level itself. The counts below are written only for
    // buttons that are shown.
    const bool cake = mapLevel >= GCC::levelToUnlockCake;
    const bool candy = mapLevel >= GCC::levelToUnlockCandiSweet;
    if (cakeButton) cakeButton->Object().SetActive(cake);
    if (sweetBtn) sweetBtn->Object().SetActive(candy);
    if (cake) SetText(noCake, std::to_string(CupcakesOwned()));
    if (candy) SetText(noSweeet, std::to_string(CandiesOwned()));
}

// ---------------------------------------------------------------------------
// Limit and progress

void GamingInterfaceController::BeginStageTimer() {
    // Levels limited by customers never start the routine; their counter moves through
    // MinimizeCustomerCount instead.
    if (stageTimer <= 0) return;
    // One countdown at a time: a grant of extra seconds starts it again.
    if (stageTimerRoutine_) StopRoutine(stageTimerRoutine_);
    stageTimerRoutine_ = StartRoutine(StageTimerRoutine());
}

engine::Routine GamingInterfaceController::StageTimerRoutine() {
    // RefreshTargetValue ignores everything while timeUp is set, so a countdown that starts again
    // must clear it for progress to count.
    timeUp = false;
    for (;;) {
        co_await engine::Wait(1.0f);
        --stageCounterIndication;
        // Tested on every tick from 3 down, so if LetGameFreeToPlay shows the button again on a
        // resume, the next tick hides it.
        if (stageCounterIndication <= 3) SetActive(gameOdredoButton, false);
        RefreshCounterDisplay();
        if (stageCounterIndication <= 0) {
            // Both lines must precede the decision. timeUp freezes the score that is about to be
            // judged, and the emptied handle keeps a later BeginStageTimer from stopping a routine
            // that has already finished.
            timeUp = true;
            stageTimerRoutine_ = {};
            LevelLosseOrWinStateConition();
            co_return;
        }
    }
}

void GamingInterfaceController::RefreshCounterDisplay() {
    // The counter is held at zero, so a further customer leaving after the last one cannot show a
    // negative number.
    if (stageCounterIndication < 0) stageCounterIndication = 0;
    SetText(stageCounterText, std::to_string(stageCounterIndication));
    SetText(distinationAchivedTxt, std::to_string(distinationAchievedValue));
}

void GamingInterfaceController::MinimizeCustomerCount() {
    // In a timed level the counter holds seconds, which a departing customer must not reduce.
    if (stageTimer > 0) return;
    // Tested before the decrement: a counter of 1 is about to become 0, so the button goes away
    // with the last customer.
    if (stageCounterIndication == 1) SetActive(gameOdredoButton, false);
    --stageCounterIndication;
    RefreshCounterDisplay();
}

void GamingInterfaceController::RefreshTargetValue(int coin, int dishes, int likes) {
    // Dishes still flying when the time is up cannot turn a loss into a win.
    if (timeUp) return;
    // A kind whose target is 0 adds nothing, so in a level with only a dishes target the coins
    // earned do not move the progress.
    if (destinationCoin > 0) distinationAchievedValue += coin;
    if (distinationDishes > 0) distinationAchievedValue += dishes;
    if (distinationThumbsUp > 0) distinationAchievedValue += likes;
    RefreshCounterDisplay();
    if (levelAchivementFillBar && overAllDistinationValue > 0) {
        // The cast forces a float division: 30 of 120 fills 0.25 of the bar, where integers would
        // give 0. The clamp keeps 150 of 120 at 1.0, and the test above rules out a zero target.
        const float fill = std::clamp(static_cast<float>(distinationAchievedValue) / overAllDistinationValue, 0.0f, 1.0f);
        engine::UiTweens::Fill(levelAchivementFillBar.Get(), fill, 0.1f).SetEase(engine::Ease::Linear);
    }
}

void GamingInterfaceController::LevelLosseOrWinStateConition() {
    if (levelEnded_) return;
    // The target is checked before the limit, so a level whose target is met is won even if time
    // has just run out. Meeting it exactly is enough: 50 of 50 wins, while 49 of 50 goes on to the
    // popup chosen by the kind of limit.
    if (distinationAchievedValue >= overAllDistinationValue) {
        DislayLavelWinPopUp();
    } else if (stageTimer <= 0) {
        DisplayOutOfUserPopUP();
    } else {
        DisplayLevelTimeUpDialogue();
    }
}

void GamingInterfaceController::CheckingOtherTragetLevelCondition() {
    if (levelEnded_) return;
    // The second chance is given once. After it, the next such event loses the level at once, with
    // the side target recorded as the reason before the popup opens.
    if (secondChanceUsed) {
        loseReason = LoseReason::SideTarget;
        DisplayLevelLosePopUp();
        return;
    }
    if (SideTargetIndex(otherDistination) < 0) return;
    StopGamePlay();
    DisplaySecondChancePopUp();
}

// ---------------------------------------------------------------------------
// Stop and resume

void GamingInterfaceController::StopGamePlay() {
    if (auto* sound = MusicAndSoundsController::instance) {
        sound->Play(GCC::ButtonClickSound);
        sound->Stop(GCC::PouringSound);
    }
    // The time scale stops the engine's clock, while gamePaused tells other code that play is
    // held; LetGameFreeToPlay undoes both.
    engine::Engine::Current().SetTimeScale(0.0f);
    GCC::gamePaused = true;
    SetActive(gameOdredoButton, false);
}

void GamingInterfaceController::HoldPlayForShop() {
    engine::Engine& engine = engine::Engine::Current();
    // Play that something else already holds is left alone, so closing the shop cannot resume a
    // pause it did not cause.
    if (levelEnded_ || leaving_ || GCC::gamePaused || engine.TimeScale() == 0.0f) return;
    engine.SetTimeScale(0.0f);
    // gamePaused stays false during this hold; only this flag records that the shop stopped the
    // clock.
    heldForShop_ = true;
    // Dropping the handler before adding it keeps it to one subscription, even if an earlier hold
    // was never closed.
    GameEventController::shopCloseEvent.Unsubscribe(this, &GamingInterfaceController::ResumeAfterShop);
    GameEventController::shopCloseEvent.Subscribe(this, &GamingInterfaceController::ResumeAfterShop);
}

void GamingInterfaceController::ResumeAfterShop() {
    GameEventController::shopCloseEvent.Unsubscribe(this, &GamingInterfaceController::ResumeAfterShop);
    // The exchange comes first so that the hold is used up even when play stays stopped. If a
    // popup set gamePaused while the shop was open, that popup now decides when play resumes.
    if (!std::exchange(heldForShop_, false) || levelEnded_ || leaving_ || GCC::gamePaused) return;
    engine::Engine::Current().SetTimeScale(1.0f);
}

void GamingInterfaceController::LetGameFreeToPlay() {
    // OnFocusChanged sets this request when focus is lost during a pause. Reading it also clears
    // it, so one loss of focus causes one extra pause and the following resume goes through.
    if (std::exchange(pauseWhenPlayResumes_, false) && !levelEnded_ && !leaving_) {
        // Focus went while a popup was up: the level waits for the player.
        PauseAtOnce();
        return;
    }
    engine::Engine::Current().SetTimeScale(1.0f);
    GCC::gamePaused = false;
    SetActive(gameOdredoButton, true);
}

void GamingInterfaceController::ResumeGameWithDialogueCloseDelay() { StartRoutine(DelayedResumeRoutine()); }

engine::Routine GamingInterfaceController::DelayedResumeRoutine() {
    // Real time is needed here: play is normally still held at time scale 0, where a wait on game
    // time would not finish.
    co_await engine::WaitRealtime(0.5f);
    LetGameFreeToPlay();
}

// ---------------------------------------------------------------------------
// Boosters, cupcakes, candies, gems

void GamingInterfaceController::ContinueCheckingForSelfServeBoostER() {
    // Without the self-serve booster no check is scheduled, so callers need not test for it
    // themselves.
    if (!GameBoosterController::user_Sara_Khapla_Serving_Boost_Active_Dy) return;
    StartRoutine(SelfServeCheckRoutine());
}

engine::Routine GamingInterfaceController::SelfServeCheckRoutine() {
    co_await engine::Wait(0.6f);
    // The controller is looked up after the wait, not before, because it may have gone in the
    // meantime.
    if (UserController::instance) UserController::instance->checkingItemAvailablityForServing();
}

void GamingInterfaceController::GrantCakeToUser() {
    // The tutorial is stopped before the stock is checked, so a tap with no cupcakes left still
    // ends it.
    RestaurantTutorials::Stop();
    if (CupcakesOwned() < 1) return;
    if (UserController::instance) UserController::instance->CupCakeAssignCheckingToUser();
    // The count is read again after the assignment, so the label shows what is left and not the
    // number tested above.
    SetText(noCake, std::to_string(CupcakesOwned()));
}

void GamingInterfaceController::GrantSweetToUser() {
    // The tap is reported to the tutorial before Stop is called, and also when there are no
    // candies left.
    if (RestaurantTutorials::instance) RestaurantTutorials::instance->CandyButtonUsed();
    RestaurantTutorials::Stop();
    if (CandiesOwned() < 1) return;
    if (UserController::instance) UserController::instance->CheckAndAssignCandiesToCustomers();
    SetText(noSweeet, std::to_string(CandiesOwned()));
}

void GamingInterfaceController::RefreshDimaondVlaue() {
    // The balance is read once for both labels, so they cannot show different amounts. This runs
    // at creation and again on each updateGameEconomyUIState event while subscribed.
    const std::string gems = std::to_string(GameBusinessModel::HardCurrencyGems());
    SetText(diamoindValueOnExtraBoostDialogue, gems);
    SetText(diamondAreaText, gems);
}
