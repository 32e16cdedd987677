/*
 * Leads the player through the dishes a level teaches, one highlighted kitchen item at a time.
 * Start matches the level being played against aListOfTutGameLevel, holds the taps and raises
 * isGuidnessLevel; RunTutToGuideUser then picks the dish of the current serve item, and GuideDish
 * shows its next step. Progress lies in stored keys rather than in a counter: a step whose key
 * exists is passed over, so the same call made again moves on. CloseLevel lowers the flag and ends
 * the guidance, while StopGuidness clears the highlight and holds the taps again if the level is
 * still guided.
 */
#include "tutorials/GuidanceMachine.h"

#include <algorithm>

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "events/GameEventController.h"
#include "level/UserController.h"
#include "model/GamePlayState.h"
#include "model/RestaurantGuidanceTable.h"
#include "model/ServeItem.h"
#include "tutorials/GuidanceMask.h"

using GBM = GameBusinessModel;
using GCC = GameConstentController;
using engine::DevicePreferences;

namespace {

constexpr float kRingSeconds = 0.5f;
// The hole is this much larger than the item it shows, and never smaller than kMinHole.
constexpr float kHoleMargin = 1.25f;
constexpr float kMinHole = 150.0f;

void SetKey(const std::string& key) { DevicePreferences::SetInt(key, 1); }

}  // namespace

void GuidanceMachine::OnFirstRun() { StartRoutine(FirstRunRoutine()); }

engine::Routine GuidanceMachine::FirstRunRoutine() {
    // The level keys live in the progress store, which is read at the end of
    // the run's first frame.
    co_await engine::NextFrame();
    Start();
}

// Looks the level up by number but remembers its place in the list, since the table's dishes refer
// to levels by that index: with a list of 1, 3, 5 and level 3 being played, activeLevelIndex_
// becomes 1. A level that is not listed, already played or has nothing to teach leaves the index
// at -1 and the taps free.
void GuidanceMachine::Start() {
    // Later sublevels leave before EraseAllTut, so the step keys stored during the first one stay
    // as they are.
    if (GamePlayState::currentSubLevelNo > 1) return;
    const int level = GamePlayState::aciveLevelNumber;
    const RestaurantGuidanceTable* table = Table();
    for (size_t i = 0; i < aListOfTutGameLevel.size(); ++i) {
        if (aListOfTutGameLevel[i] != level) continue;
        if (GBM::Get_Int_PreferenceValue(GCC::TutorialPlayedKey(level), 0) == 1) continue;
        const bool teaches = table != nullptr && !table->TaughtOn(static_cast<int>(i)).empty();
        auto buttonShown = [this](size_t b) {
            const engine::SceneObject* button = b < CakeAndCandyBtnPosition.size() ? CakeAndCandyBtnPosition[b].Get() : nullptr;
            return button != nullptr && button->ActiveInHierarchy();
        };
        // A tutorial that points at a button the player does not have yet,
        // or at one with none left to use, would hold the customers back for
        // the whole level; it waits for a play where the button can be used.
        const bool cake = level == GCC::levelToUnlockCake &&
                          GBM::Get_Int_PreferenceValue(GCC::CupCakesTutorialPlayed, 0) == 0 && buttonShown(0) &&
                          GameBoosterController::numberOfAvialableCakes() > 0;
        const bool candy = level == GCC::levelToUnlockCandiSweet &&
                           GBM::Get_Int_PreferenceValue(GCC::CandiesTutorialPlayed, 0) == 0 && buttonShown(1) &&
                           GameBoosterController::AmountOfCandiesGolyAvilable() > 0;
        // Nothing to show: leaving before the input is held matters, because no later step would
        // come to release it.
        if (!teaches && !cake && !candy) break;

        activeLevelIndex_ = static_cast<int>(i);
        SetInputEnabled(false);
        // Remembers which images took taps before the guidance switches them all off;
        // ToggleRaycastElements puts the values back by the same index. A missing image still gets
        // an entry, so the two lists stay in step.
        originalTargets_.clear();
        for (size_t k = 0; k < tutorialObjects.size(); ++k) {
            engine::Image* image = tutorialObjects[k].Get();
            originalTargets_.push_back(image != nullptr && image->raycastTarget);
            SetTapTarget(static_cast<int>(k), false);
        }
        // Must be set before a sweet tutorial is started, since RunTutToGuideUser returns at once
        // while it is false.
        isGuidnessLevel = true;
        if (cake) {
            isSweetCakeTut = true;
            RunSweetCakeGuindess();
        } else if (candy) {
            isSwwetCandyTut = true;
            RunSweetCandyGuindess();
        }
        break;
    }
    EraseAllTut();
}

// An index outside the list counts as not done, so EraseAllTut clears the keys of a dish with such
// an index.
bool GuidanceMachine::LevelDone(int levelIndex) const {
    if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= aListOfTutGameLevel.size()) return false;
    return GBM::Get_Int_PreferenceValue(GCC::TutorialPlayedKey(aListOfTutGameLevel[static_cast<size_t>(levelIndex)]),
                                        0) == 1;
}

void GuidanceMachine::MarkLevelDone(int levelNo) { GBM::Set_Int_PreferenceValue(GCC::TutorialPlayedKey(levelNo), 1); }

// Start calls this for unguided levels too, so any dish whose own level is unfinished loses its
// keys, whichever level is being played. Dishes of finished levels keep theirs, which is also what
// keeps a key-gated dish from being taught again.
void GuidanceMachine::EraseAllTut() {
    const RestaurantGuidanceTable* table = Table();
    if (table == nullptr) return;
    for (const GuidedDish& dish : table->dishes) {
        if (LevelDone(dish.levelIndex)) continue;
        for (const GuidanceStep& step : dish.steps) DevicePreferences::DeleteKey(step.key);
        DevicePreferences::DeleteKey(dish.completionKey);
    }
}

// Trades the full-screen tap catcher for the overlay: from here on the mask's panels limit the
// taps, and the catcher has to go or it would cover the hole as well.
void GuidanceMachine::DisplayGuindessTut() {
    GameEventController::InvokeTutCustomerEvent();
    if (engine::SceneObject* overlay = tutOverlayObject.Get()) overlay->SetActive(true);
    SetInputEnabled(true);
}

// A null item means "carry on with the last one", so a caller without an item at hand can still
// advance the dish. The item is remembered even when the level is not guided.
void GuidanceMachine::RunTutToGuideUser(const ServeItem* serveItem) {
    if (serveItem) currentSelectedServeItem = serveItem;
    if (!isGuidnessLevel) return;
    const RestaurantGuidanceTable* table = Table();
    if (table == nullptr || table->animatesRing) AnimateRing();
    // A level that teaches no dish is led by its cupcake or candy tutorial.
    if (table == nullptr || table->TaughtOn(activeLevelIndex_).empty()) return;
    const ServeItem* item = currentSelectedServeItem;
    if (item == nullptr) return;
    const GuidedDish* dish = item->TableNo() == table->tableNo ? table->Find(item->Name()) : nullptr;
    // A dish gated by its completion key is taught on any guided level until it is done.
    const bool keyGated = dish != nullptr && dish->gatedByCompletionKey;
    const bool keyGatedOpen = keyGated && !DevicePreferences::HasKey(dish->completionKey);
    // Example with level index 0 being played: a dish of level index 2 ends the guidance, unless
    // it is key-gated and its completion key is still absent, in which case it is taught here.
    if (dish == nullptr || (dish->levelIndex != activeLevelIndex_ && !keyGatedOpen)) {
        // No step applies: holding the input now would hold it for the whole level.
        engine::Log::Write("RestaurantTutorials: level " + std::to_string(GamePlayState::aciveLevelNumber) +
                           " is guided, but its order of " + item->Name() +
                           " is not a dish its guidance teaches there; the guidance ends");
        CloseLevel(false);
        return;
    }
    // The dish belongs here but has been taught already, so the call ends without touching the
    // highlight or the input.
    if (keyGated ? !keyGatedOpen : LevelDone(dish->levelIndex)) return;
    DisplayGuindessTut();
    GuideDish(*dish);
}

// Shows at most one step that can be highlighted or not, then returns. With steps A and B, the
// first call stores A's key and shows A; the second passes over A, stores B's key, shows B and, as
// B is the last, also stores the completion key. The dish therefore counts as complete when its
// last step is shown, not when that step is tapped.
void GuidanceMachine::GuideDish(const GuidedDish& dish) {
    if (dish.HighlightOnly()) {
        if (HighlightTutorialObject(dish.highlightObject, dish.completionKey)) {
            ShowStepPhrase(dish.highlightPhrase);
        } else if (engine::SceneObject* overlay = tutOverlayObject.Get()) {
            overlay->SetActive(false);
        }
        SetKey(dish.completionKey);
        // The dish's own level is passed on, since a key-gated dish may be taught while another
        // level is being played.
        if (dish.closesLevel) CloseLevel(true, dish.levelIndex);
        return;
    }
    for (size_t s = 0; s < dish.steps.size(); ++s) {
        const GuidanceStep& step = dish.steps[s];
        if (DevicePreferences::HasKey(step.key)) continue;
        SetKey(step.key);
        if (HighlightTutorialObject(step.tutorialObject, step.key)) {
            // Start switched every tutorial image off, so the one under the hole has to be
            // switched on again to receive the tap.
            SetTapTarget(step.tutorialObject, true);
            ShowStepPhrase(step.phrase);
        } else if (engine::SceneObject* overlay = tutOverlayObject.Get()) {
            // The step is skipped: nothing to point at, so the player is free until the next step.
            overlay->SetActive(false);
        }
        if (s + 1 < dish.steps.size()) return;
        break;
    }
    SetKey(dish.completionKey);
    if (dish.closesLevel) CloseLevel(true, dish.levelIndex);
}

// With `done`, the overlay is left alone because the last step's highlight may still be needed;
// StopGuidness takes it down later. Without it, no step is on show, so the overlay and the tap
// catcher set up by Start are removed here and the queue is started directly.
void GuidanceMachine::CloseLevel(bool done, int levelIndex) {
    if (levelIndex < 0) levelIndex = activeLevelIndex_;
    if (done && levelIndex >= 0 && static_cast<size_t>(levelIndex) < aListOfTutGameLevel.size())
        MarkLevelDone(aListOfTutGameLevel[static_cast<size_t>(levelIndex)]);
    isGuidnessLevel = false;
    ToggleRaycastElements();
    if (done) {
        // The taught customer lets the others in when it leaves.
        GamePlayState::restGuidnessCompleted = true;
    } else {
        if (engine::SceneObject* overlay = tutOverlayObject.Get()) overlay->SetActive(false);
        SetInputEnabled(true);
        if (UserController::instance) UserController::instance->StartOpeningQueue();
    }
}

void GuidanceMachine::StopGuidness() {
    if (engine::SceneObject* overlay = tutOverlayObject.Get()) overlay->SetActive(false);
    if (engine::SceneObject* pointer = hand.Get()) pointer->SetActive(false);
    if (engine::SceneObject* popup = introPopUp.Get()) popup->SetActive(false);
    // Between two steps of a guided level the taps are held until DisplayGuindessTut frees them.
    // After CloseLevel the flag is down and the input stays free.
    if (isGuidnessLevel) SetInputEnabled(false);
    ToggleRaycastElements();
}

// Images without a recorded value, as on a level that Start did not guide, are made to take taps.
void GuidanceMachine::ToggleRaycastElements() {
    for (size_t k = 0; k < tutorialObjects.size(); ++k)
        if (engine::Image* image = tutorialObjects[k].Get())
            image->raycastTarget = k < originalTargets_.size() ? originalTargets_[k] : true;
}

// Undoes the lock that the candy tutorial puts on the cupcake button when it starts.
void GuidanceMachine::CandyButtonUsed() {
    if (engine::Button* button = sweetCakeButtom.Get()) button->interactable = true;
}

// On false, holeCentre is left untouched, so the caller must test the result before using it.
bool GuidanceMachine::HighlightShown(engine::Vec2& holeCentre) const {
    const engine::SceneObject* overlay = tutOverlayObject.Get();
    const GuidanceMask* mask = guidnessBg.Get();
    if (overlay == nullptr || mask == nullptr || !overlay->ActiveInHierarchy() || !mask->Object().ActiveInHierarchy())
        return false;
    holeCentre = mask->HoleCentre();
    return true;
}

bool GuidanceMachine::TapsHeld() const {
    const engine::SceneObject* gate = eventSystem.Get();
    return gate != nullptr && gate->ActiveInHierarchy();
}

// The meaning is inverted here: eventSystem blocks taps while it is active, so enabling input
// hides it. TapsHeld reads the same object, and with none set taps are never reported as held.
void GuidanceMachine::SetInputEnabled(bool enabled) {
    if (engine::SceneObject* gate = eventSystem.Get()) gate->SetActive(!enabled);
}

void GuidanceMachine::AnimateRing() {
    engine::Image* ring = guidenessCircle.Get();
    if (ring == nullptr) return;
    // Emptied first so that each call sweeps the ring from nothing to full, even if an earlier
    // sweep was cut short.
    ring->fillAmount = 0.0f;
    engine::UiTweens::Fill(ring, 1.0f, kRingSeconds);
}

void GuidanceMachine::SetTapTarget(int index, bool on) {
    if (index < 0 || static_cast<size_t>(index) >= tutorialObjects.size()) return;
    if (engine::Image* image = tutorialObjects[static_cast<size_t>(index)].Get()) image->raycastTarget = on;
}

bool GuidanceMachine::HighlightTutorialObject(int index, const std::string& step) {
    const engine::Image* image = index >= 0 && static_cast<size_t>(index) < tutorialObjects.size()
                                     ? tutorialObjects[static_cast<size_t>(index)].Get()
                                     : nullptr;
    if (image == nullptr) {
        engine::Log::Write("RestaurantTutorials: tutorialObjects has no item " + std::to_string(index) + " (" +
                           std::to_string(tutorialObjects.size()) + " listed) for step " + step +
                           "; the step is skipped");
        return false;
    }
    HighlightObject(&image->Object());
    return true;
}

void GuidanceMachine::ShowStepPhrase(const std::string& phrase) {
    engine::SceneObject* panel = stepPanel.Get();
    if (panel == nullptr) return;
    panel->SetActive(!phrase.empty());
    if (engine::Text* info = stepInfo.Get(); info && !phrase.empty()) info->text = engine::Localisation::Translate(phrase);
}

// Each side is enlarged and then held to the minimum on its own: an item 100 wide and 200 high
// gives a hole of 150 by 250, as 125 is below the minimum and 250 is not.
void GuidanceMachine::HighlightObject(const engine::SceneObject* object) {
    if (object == nullptr) return;
    engine::Vec2 bottomLeft, size;
    object->WorldRect(bottomLeft, size);
    const float w = std::max(kMinHole, size.x * kHoleMargin);
    const float h = std::max(kMinHole, size.y * kHoleMargin);
    HighlightAt(bottomLeft + size * 0.5f, {w, h});
}

void GuidanceMachine::HighlightAt(engine::Vec2 centre, engine::Vec2 size) {
    if (GuidanceMask* mask = guidnessBg.Get()) mask->Frame(centre, size);
}
