/*
 * Guides the player over the map with a pointing hand, through the play, kitchen upgrade, booster
 * and next-town sequences. Each step of the first three kinds has a device key, its prefix plus
 * the step number, and a sequence's run method shows the first step whose key is absent. OnCreated
 * clears the keys of sequences left unfinished, and OnFirstRun starts those that are due. A tap on
 * the target comes back through OnTargetTapped, which runs the active sequence again and dismisses
 * the hand when no further step follows. OnUpdate offers the next-town guide while nothing else is
 * being shown.
 */
#include "tutorials/MapTutorialController.h"

#include <algorithm>

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "tutorials/MapTutorialHand.h"

using engine::DevicePreferences;
using engine::SceneObject;
using GBM = GameBusinessModel;
using GCC = GameConstentController;
using Sequence = GameMapTutorialController::Sequence;

namespace {

const char* const kPlayPhrase0 = "Tap the Breakfast House to see its levels.";
const char* const kPlayPhrase1 = "Tap Play to start this level!";
const char* const kUpgradePhrase = "You have coins to spare: make your kitchen better!";
const char* const kNextMapPhrase = "Town completed! Tap here to travel to the next town.";

bool Completed(const std::string& key) { return GBM::Get_Int_PreferenceValue(key, 0) == 1; }

}  // namespace

// ---- stored values ----

bool GameMapTutorialController::UpgradektchenItemTutComplete() { return Completed(ItemUpgradeTutorialDoneKey); }

void GameMapTutorialController::UpgradektchenItemTutComplete(bool value) {
    GBM::Set_Int_PreferenceValue(ItemUpgradeTutorialDoneKey, value ? 1 : 0);
}

// Test and set in one call: the result tells whether the key existed before. With isReqToSet, the
// first call for a step stores the key and returns false, and later calls return true, so a false
// result means "show this step now". Pass false to look without marking.
bool GameMapTutorialController::SetRetrieveProfileConfig(int index, const std::string& tutStringConst, bool isReqToSet) {
    const std::string key = tutStringConst + std::to_string(index);
    const bool present = DevicePreferences::HasKey(key);
    if (!present && isReqToSet) {
        DevicePreferences::SetInt(key, 1);
        return false;
    }
    return present;
}

// The end is exclusive: a loopEnd of 3 deletes the keys numbered 0, 1 and 2.
void GameMapTutorialController::RestoreDefaultTutKeys(int loopEnd, const std::string& stringConst) {
    for (int i = 0; i < loopEnd; ++i) DevicePreferences::DeleteKey(stringConst + std::to_string(i));
}

int GameMapTutorialController::MapLevel() { return GBM::IntroLevelMap1(); }

// Both toast items must still be at their first level; a player who has upgraded either one no
// longer needs the lesson.
bool GameMapTutorialController::UpgradeDue() const {
    return GBM::SoftCurrencyCoins() >= kUpgradeCoins && !UpgradektchenItemTutComplete() &&
           GBM::GetItemUpgradeLevel(GCC::Rest1_ToastMachineUpgrade, 1) <= 1 &&
           GBM::GetItemUpgradeLevel(GCC::Rest1_ToastPlateUpgrade, 1) <= 1;
}

// The rows hold pointers to this controller's target lists and to the key strings instead of
// copies, so a row must not be kept longer than the controller. The number after the targets is
// the booster's index in boosterButtons.
std::array<GameMapTutorialController::Booster, 5> GameMapTutorialController::Boosters() const {
    // In the order no burn, combo extender, instant cook, auto serve, double coins.
    return {{
        {Sequence::fireProof, GCC::noBurnBoostUnlockLevel, &tutFireProof, &fireProodBoostTutorialRef, 0,
         &GameBoosterController::AmountOfFireProof, &GCC::NoBurnBoostTutPlayed, "FireProofBoostAssigned",
         "You got 4 No Burn boosters! Pick a level and switch one on."},
        {Sequence::comboExtender, GCC::comboExtenderBoostUnlockLevel, &tutCombosExtender,
         &moreCoinsChanceBoostTutorialRef, 1, &GameBoosterController::AmountErnMoreCoinsCombo,
         &GCC::NoAngryBoostTutPlayed, "NoAngryBoostAssigned",
         "You got 4 Combo Freezer boosters! Pick a level and switch one on."},
        {Sequence::instantCook, GCC::instantBoostCookUnlockLevel, &tutInstentMealCook, &repidCookBoostTutorialRef, 2,
         &GameBoosterController::AmountOfRepidCOok, &GCC::InstantCookBoostTutPlayed, "RepidCookBoostAssigned",
         "You got 4 Instant Cook boosters! Pick a level and switch one on."},
        {Sequence::autoServe, GCC::autoServeBoostUnlockLevel, &tutSelfServe, &selfServeBoostTutorialRef, 3,
         &GameBoosterController::AmountOfKhplaServing, &GCC::AutoServeBoostTutPlayed, "SelfServeBoostAssigned",
         "You got 4 Auto Serve boosters! Pick a level and switch one on."},
        {Sequence::doubleCoins, GCC::doubleCoinBoostUnlockLevel, &tutTwiceCoins, &twiceCoinBoostTutorialRef, 4,
         &GameBoosterController::AmountOfTwiceCoins, &GCC::TwiceCoinsBoosterTutIsPlayed, "TwiceCoinBoostAssigned",
         "You got 4 Double Coins boosters! Pick a level and switch one on."},
    }};
}

// Gives nothing for the sequences that are not boosters, which makes RunBoosterTut ignore them.
std::optional<GameMapTutorialController::Booster> GameMapTutorialController::BoosterOf(Sequence sequence) const {
    for (const Booster& booster : Boosters())
        if (booster.sequence == sequence) return booster;
    return std::nullopt;
}

// ---- hooks ----

void GameMapTutorialController::OnCreated() {
    if (isTestingLevels) return;
    // The flag is shared by the whole class and outlives this controller, so it is reset before
    // the checks below raise it again.
    GCC::IsMapTutPlay = false;
    const int level = MapLevel();
    // Key 1 belongs to the second step. While it is absent the sequence was not carried through,
    // and key 0 is removed so that it starts again from the first step.
    if (level <= kPlayTutLastMapLevel && !SetRetrieveProfileConfig(1, tutPlayButton, false)) {
        RestoreDefaultTutKeys(static_cast<int>(playLevelTutTargets.size()), tutPlayButton);
        GCC::IsMapTutPlay = true;
    }
    if (UpgradeDue()) {
        RestoreDefaultTutKeys(static_cast<int>(itemUpgradeTutTargets.size()), tutItemUpgrade);
        GCC::IsMapTutPlay = true;
    }
    for (const Booster& booster : Boosters()) {
        // Boosters have a third step, so key 2 is the one tested. If a player left with keys 0 and
        // 1 stored, both are deleted here, and OnFirstRun, which looks at key 1, then starts the
        // booster from step 0. This clearing has to come before that look.
        if (level >= booster.unlockLevel && !SetRetrieveProfileConfig(2, *booster.prefix, false)) {
            RestoreDefaultTutKeys(static_cast<int>(booster.targets->size()), *booster.prefix);
            GCC::IsMapTutPlay = true;
        }
    }
}

// There is one hand and one active sequence, so when several are due, a later call takes over from
// an earlier one.
void GameMapTutorialController::OnFirstRun() {
    if (isTestingLevels) return;
    const int level = MapLevel();
    if (!SetRetrieveProfileConfig(1, tutPlayButton, false) && level <= kPlayTutLastMapLevel) RunTutToPlayGamePlay();
    if (!UpgradektchenItemTutComplete() && GBM::SoftCurrencyCoins() >= kUpgradeCoins) RunUpgradeKitchenUtensileTut();
    for (const Booster& booster : Boosters())
        if (level >= booster.unlockLevel && !SetRetrieveProfileConfig(1, *booster.prefix, false)) Run(booster.sequence);
}

void GameMapTutorialController::OnUpdate() {
    if (isTestingLevels) return;
    // A screen opened over the map hides the target, so the guide is withdrawn; clearing
    // nextMapGuided_ lets it return once the screens are closed.
    if (active_ == Sequence::nextMap && MapBusy()) {
        DismissTut();
        nextMapGuided_ = false;
        return;
    }
    // Runs every frame, so the guide must not start again while it is already shown or while
    // another step is showing or waiting.
    if (nextMapGuided_ || active_ != Sequence::none || pending_) return;
    // A totalMapKey of 0 or less switches the guide off. Otherwise reaching the number is enough:
    // with 40 required, 39 keys return here and 40 go on.
    if (!GCC::IsMapTutPlay || nextMapTarget.empty() || totalMapKey <= 0 || GBM::TotalKeys() < totalMapKey) return;
    if (MapBusy()) return;
    RunNextMapGuide();
}

// An empty list, or one with no active object, counts as not busy.
bool GameMapTutorialController::MapBusy() const {
    return std::any_of(mapBusy.begin(), mapBusy.end(), [](const engine::Ref<SceneObject>& ref) {
        const SceneObject* object = ref.Get();
        return object && object->ActiveInHierarchy();
    });
}

// ---- sequences ----

void GameMapTutorialController::Run(Sequence sequence) {
    switch (sequence) {
        case Sequence::play: RunTutToPlayGamePlay(); break;
        case Sequence::upgrade: RunUpgradeKitchenUtensileTut(); break;
        case Sequence::nextMap: break;  // one step: a tap on the button leaves the map
        case Sequence::none: break;
        default: RunBoosterTut(sequence); break;
    }
}

// The second key is tested only if the first was already there, so one call marks one step. The
// first call shows step 0, the tap on it leads to step 1, and a third call shows nothing, which
// makes OnTargetTapped dismiss the hand.
void GameMapTutorialController::RunTutToPlayGamePlay() {
    if (isTestingLevels || MapLevel() > kPlayTutLastMapLevel) return;
    if (!SetRetrieveProfileConfig(0, tutPlayButton, true)) {
        RunTutorial(Sequence::play, playLevelTutTargets, 0, 0.0f, kPlayPhrase0);
    } else if (!SetRetrieveProfileConfig(1, tutPlayButton, true)) {
        RunTutorial(Sequence::play, playLevelTutTargets, 1, kSecondStepDelay, kPlayPhrase1);
    }
}

void GameMapTutorialController::RunUpgradeKitchenUtensileTut() {
    if (isTestingLevels || UpgradektchenItemTutComplete()) return;
    // These conditions apply only until the sequence has started. Buying the upgrade on the way
    // raises an item's level and spends coins, and would otherwise end the guide half-way.
    if (!upgradeTutStarted && (GBM::GetItemUpgradeLevel(GCC::Rest1_ToastMachineUpgrade, 1) > 1 ||
                               GBM::GetItemUpgradeLevel(GCC::Rest1_ToastPlateUpgrade, 1) > 1 ||
                               GBM::SoftCurrencyCoins() < kUpgradeCoins)) {
        DismissTut();
        return;
    }
    upgradeTutStarted = true;
    // Stops at the first step not yet marked, so each call advances by one. Step 1 alone is
    // delayed.
    for (int step = 0; step <= 5; ++step) {
        if (!SetRetrieveProfileConfig(step, tutItemUpgrade, true)) {
            RunTutorial(Sequence::upgrade, itemUpgradeTutTargets, step, step == 1 ? kSecondStepDelay : 0.0f,
                        kUpgradePhrase);
            return;
        }
    }
    // Reached once steps 0 to 5 are marked. Completion is stored as the last step is shown; the
    // tap on it finds the tutorial complete, shows nothing more and so dismisses the hand.
    if (!SetRetrieveProfileConfig(6, tutItemUpgrade, true))
        RunTutorial(Sequence::upgrade, itemUpgradeTutTargets, 6, 0.0f, kUpgradePhrase);
    UpgradektchenItemTutComplete(true);
}

void GameMapTutorialController::RunBoosterTut(Sequence sequence) {
    const std::optional<Booster> booster = BoosterOf(sequence);
    if (isTestingLevels || !booster) return;
    if (MapLevel() < booster->unlockLevel || Completed(*booster->completionKey)) return;
    // The gift has a marker of its own, apart from the step keys: those are deleted when an
    // unfinished tutorial restarts, and the boosters would be granted again each time.
    if (!DevicePreferences::HasKey(booster->grantMarker)) {
        booster->grant(kBoosterGrant);
        DevicePreferences::SetInt(booster->grantMarker, 1);
    }
    DoInterectableOlyBoosterButtons(booster->buttonIndex);
    const std::string phrase = booster->phrase;
    if (!SetRetrieveProfileConfig(0, *booster->prefix, true)) {
        RunTutorial(sequence, *booster->targets, 0, 0.0f, phrase);
    } else if (!SetRetrieveProfileConfig(1, *booster->prefix, true)) {
        RunTutorial(sequence, *booster->targets, 1, kSecondStepDelay, phrase);
    } else {
        // The third call shows the last step and stores the completion key, so a fourth returns at
        // the check above.
        if (!SetRetrieveProfileConfig(2, *booster->prefix, true)) RunTutorial(sequence, *booster->targets, 2, 0.0f, phrase);
        GBM::Set_Int_PreferenceValue(*booster->completionKey, 1);
    }
}

void GameMapTutorialController::RunFireProofGameBoosterTut() { RunBoosterTut(Sequence::fireProof); }
void GameMapTutorialController::RunNoAngryBoosterTutorial() { RunBoosterTut(Sequence::comboExtender); }
void GameMapTutorialController::RunRepidCookGameBoosterTut() { RunBoosterTut(Sequence::instantCook); }
void GameMapTutorialController::RunSelfServeGameBoosterTut() { RunBoosterTut(Sequence::autoServe); }
void GameMapTutorialController::RunTwiceCoinsGameBoosterTut() { RunBoosterTut(Sequence::doubleCoins); }

// Each call tests its own unlock level and completion key, so boosters that are locked or already
// taught are passed over.
void GameMapTutorialController::RunGameBoosterTutToUnderstandBooster() {
    RunNoAngryBoosterTutorial();
    RunFireProofGameBoosterTut();
    RunRepidCookGameBoosterTut();
    RunSelfServeGameBoosterTut();
    RunTwiceCoinsGameBoosterTut();
}

void GameMapTutorialController::RunNextMapGuide() {
    if (isTestingLevels) return;
    // Set before the target is looked up: if the target is missing, OnUpdate does not try again,
    // and log again, on every frame.
    nextMapGuided_ = true;
    RunTutorial(Sequence::nextMap, nextMapTarget, 0.0f, kNextMapPhrase);
}

// Leaves only the chosen booster tappable and moves it to the first place: for index 3, buttons 0
// and 3 change positions. An index outside the list changes nothing.
void GameMapTutorialController::DoInterectableOlyBoosterButtons(int tutBoostNo) {
    const int count = static_cast<int>(boosterButtons.size());
    if (tutBoostNo < 0 || tutBoostNo >= count) return;
    for (int i = 0; i < count; ++i) {
        SceneObject* button = boosterButtons[static_cast<size_t>(i)].Get();
        if (!button) continue;
        if (auto* b = button->GetComponent<engine::Button>()) b->interactable = i == tutBoostNo;
    }
    // Every step of a booster tutorial comes through here, and a second swap would put the buttons
    // back, so it is done once.
    if (!changePos) {
        SceneObject* first = boosterButtons[0].Get();
        SceneObject* chosen = boosterButtons[static_cast<size_t>(tutBoostNo)].Get();
        if (first && chosen) std::swap(first->localPosition, chosen->localPosition);
        changePos = true;
    }
}

// The waiting routine is stopped first; left running, it would bring the hand back after the
// dismissal. The input is released too, as that routine may have been holding it.
void GameMapTutorialController::DismissTut() {
    if (pending_) StopRoutine(pending_);
    pending_ = {};
    HoldInput(false);
    if (MapTutorialHand* hand = tutPOPuP.Get()) hand->Hide();
    active_ = Sequence::none;
}

// ---- showing a target ----

void GameMapTutorialController::RunTutorial(Sequence sequence, const std::vector<std::string>& targets, int index,
                                            float delayTime, const std::string& phrase) {
    if (index < 0 || index >= static_cast<int>(targets.size())) {
        engine::Log::Write("GameMapTutorialController: step " + std::to_string(index) + " has no target; skipped");
        DismissTut();
        return;
    }
    RunTutorial(sequence, targets[static_cast<size_t>(index)], delayTime, phrase);
}

void GameMapTutorialController::RunTutorial(Sequence sequence, const std::string& path, float delayTime,
                                            const std::string& phrase) {
    // Counted before any delay, so OnTargetTapped can tell that a further step is on its way and
    // does not dismiss it.
    ++shownCount_;
    if (pending_) StopRoutine(pending_);
    pending_ = {};
    if (delayTime <= 0.0f) {
        Show(sequence, path, phrase);
        return;
    }
    // Keeps the player from tapping elsewhere during the delay; Show releases the input or goes on
    // holding it.
    HoldInput(true);
    pending_ = StartRoutine(ShowAfter(sequence, path, delayTime, phrase));
}

// Path and phrase are taken by value because the routine outlives the call that started it;
// references to the caller's strings could dangle after the wait.
engine::Routine GameMapTutorialController::ShowAfter(Sequence sequence, std::string path, float delayTime,
                                                     std::string phrase) {
    co_await engine::WaitRealtime(delayTime);
    // Cleared before Show, which may dismiss the tutorial or store a new routine here; otherwise
    // DismissTut would stop the very routine that is calling it.
    pending_ = {};
    Show(sequence, path, phrase);
}

void GameMapTutorialController::Show(Sequence sequence, const std::string& path, const std::string& phrase) {
    MapTutorialHand* hand = tutPOPuP.Get();
    SceneObject* target = path.empty() || !engine::Engine::HasCurrent() ? nullptr : engine::Engine::Current().Find(path);
    // A target that a screen is still bringing in (a tab's cards pop in one
    // after another) is waited for, with input held, for up to a second.
    if (hand && target && !target->ActiveInHierarchy()) {
        HoldInput(true);
        pending_ = StartRoutine(ShowOnceShown(sequence, path, phrase));
        return;
    }
    HoldInput(false);
    if (!hand || !target || !target->ActiveInHierarchy()) {
        engine::Log::Write("GameMapTutorialController: the target \"" + path + "\" is not on the map; step skipped");
        DismissTut();
        return;
    }
    active_ = sequence;
    Bind(*target);
    hand->Point(target, engine::Localisation::Translate(phrase));
}

engine::Routine GameMapTutorialController::ShowOnceShown(Sequence sequence, std::string path, std::string phrase) {
    constexpr float kLongestWait = 1.0f;
    // Looks about twenty times, 0.05 seconds apart, and leaves early when the target becomes
    // visible or no longer exists.
    for (float waited = 0.0f; waited < kLongestWait; waited += 0.05f) {
        co_await engine::WaitRealtime(0.05f);
        const SceneObject* target = engine::Engine::HasCurrent() ? engine::Engine::Current().Find(path) : nullptr;
        if (!target || target->ActiveInHierarchy()) break;
    }
    pending_ = {};
    HoldInput(false);
    MapTutorialHand* hand = tutPOPuP.Get();
    // The target is looked up afresh, as the object may have gone during the waits. One that is
    // still hidden is skipped here rather than waited for again, which bounds the wait.
    SceneObject* target = engine::Engine::HasCurrent() ? engine::Engine::Current().Find(path) : nullptr;
    if (!hand || !target || !target->ActiveInHierarchy()) {
        engine::Log::Write("GameMapTutorialController: the target \"" + path + "\" is not on the map; step skipped");
        DismissTut();
        co_return;
    }
    active_ = sequence;
    Bind(*target);
    hand->Point(target, engine::Localisation::Translate(phrase));
}

// Adds one listener per object, remembered in bound_. A second listener would run the sequence
// twice for one tap and mark a step the player never saw. A target without a button gets none, so
// tapping it does not advance the sequence.
void GameMapTutorialController::Bind(SceneObject& target) {
    for (const auto& ref : bound_)
        if (ref.Get() == &target) return;
    auto* button = target.GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<SceneObject> self(&target);
    engine::Ref<GameMapTutorialController> controller(this);
    bound_.push_back(self);
    // The listener stays on the button after its step is over, so it holds handles and checks the
    // controller at each tap.
    button->AddListener([controller, self] {
        if (auto* c = controller.Get()) c->OnTargetTapped(self);
    });
}

void GameMapTutorialController::OnTargetTapped(const engine::Ref<SceneObject>& tapped) {
    MapTutorialHand* hand = tutPOPuP.Get();
    // Since listeners are not removed, a tap counts only while a sequence is active and the hand
    // points at this very object.
    if (!hand || active_ == Sequence::none || hand->Target() != tapped.Get()) return;
    const uint64_t before = shownCount_;
    Run(active_);
    // An unchanged count means that the run had no further step: 4 before and 4 after dismisses
    // the hand, while 5 after leaves the new step in charge.
    if (shownCount_ == before) DismissTut();
}

void GameMapTutorialController::HoldInput(bool hold) {
    if (SceneObject* blocker = eventSystem.Get()) {
        blocker->SetActive(hold);
        // Moved behind its siblings in order so that it lies over them and catches their taps.
        if (hold) blocker->SetAsLastSibling();
    }
}
