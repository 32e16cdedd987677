/*
 * Picks the next event sub-level, fills the play dialogue with its number, targets and recommended
 * boosters, and on play either loads the event table's scene or brings up the energy popup.
 * OpenLevelDialoguePanel leaves its choice in SelectedLevel and PlayLevel reads it from there, so
 * a press on play does nothing but click until the dialogue has been opened with a level to offer.
 * The level data comes from restSo, and the play button's number is worked out from the same data.
 */
#include "progression/LevelAndItemUpgradeManagerOfEvent.h"

#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterUserInterFaceController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "energy/LivesUserInterface.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "motion/PopUpMotion.h"
#include "progression/EventLevelLine.h"
#include "progression/EventRewardManager.h"
#include "progression/LevelSelection.h"
#include "progression/MapUserInterfaceHandler.h"

using GBM = GameBusinessModel;
using GCC = GameConstentController;

void LevelAndItemUpgradeManagerOfEvent::OnCreated() { instance = this; }

void LevelAndItemUpgradeManagerOfEvent::OnDestroyed() {
    // OnCreated overwrites the claim without asking, so a newer instance may already hold it; only
    // the holder may clear it.
    if (instance == this) instance = nullptr;
}

void LevelAndItemUpgradeManagerOfEvent::OnFirstRun() {
    // Has to come before the button text is written, so that the number already counts the skipped
    // levels.
    if (developerEventLevelSkip && restSo) EventLevelLine::SkipAllSubLevelCompleteEventMap(*restSo, kSkipToLevel);
    UpdatePlayBtnLevelTxt();
}

void LevelAndItemUpgradeManagerOfEvent::UpdatePlayBtnLevelTxt() {
    engine::Text* text = levelNoTxtOnPlayBtn.Get();
    if (!text || !restSo) return;
    text->text = EventLevelLine::TwoDigits(EventLevelLine::PlayButtonNumber(*restSo));
}

void LevelAndItemUpgradeManagerOfEvent::OpenLevelDialoguePanel() {
    MapUserInterfaceHandler* map = mapUserInterfaceHandler.Get();
    // Done before the reward check below, so the map's input is released on the early return as
    // well.
    if (map) map->DisableStopClicker();
    if (EventRewardManager* rewards = eventRewardManager.Get()) {
        // A true answer ends the call: no dialogue opens and SelectedLevel keeps its earlier
        // value.
        if (rewards->CheckIsLevelPlayAble()) return;
    }
    if (auto* boosters = boosterPanel.Get()) boosters->UpdateBoostStatusAndBoostInteractability();
    SelectedLevel = restSo ? EventLevelLine::NextLevel(*restSo) : nullptr;
    if (SelectedLevel) {
        const EventLevelLine::Dialogue dialogue = EventLevelLine::DialogueOf(*SelectedLevel);
        if (engine::Image* side = sideTargetImg.Get()) {
            // With three sprites, icons 0 to 2 show; -1 or 3 hides the image instead of reading
            // past the list.
            const bool shown = dialogue.sideTargetIcon >= 0 &&
                               dialogue.sideTargetIcon < static_cast<int>(levelSideTargetSprites.size());
            side->Object().SetActive(shown);
            if (shown) side->sprite = levelSideTargetSprites[static_cast<size_t>(dialogue.sideTargetIcon)];
        }
        if (engine::Image* target = targetImg.Get()) {
            if (dialogue.targetIcon < static_cast<int>(levelTargetSprites.size()))
                target->sprite = levelTargetSprites[static_cast<size_t>(dialogue.targetIcon)];
        }
        if (engine::Text* value = targetTxtNo.Get()) value->text = std::to_string(dialogue.targetValue);
        if (engine::Text* title = levelNoTxt.Get()) title->text = dialogue.levelNumber;
    }
    if (map) map->OpenDialogue(playDialogue.Get());
    // The markers are reused at each opening, so they all go dark first, even when there is no
    // level to recommend for.
    for (auto& marker : boostRecommendedList) {
        if (engine::SceneObject* object = marker.Get()) object->SetActive(false);
    }
    if (!SelectedLevel) return;
    const auto recommended = LevelSelection::RecommendedBoosters(*SelectedLevel, GBM::IntroLevelMap1());
    for (size_t i = 0; i < recommended.size() && i < boostRecommendedList.size(); ++i) {
        if (engine::SceneObject* object = boostRecommendedList[i].Get()) object->SetActive(recommended[i]);
    }
}

void LevelAndItemUpgradeManagerOfEvent::PlayLevel() {
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    if (!SelectedLevel) return;
    // Set before the lives are checked, so it also changes when the energy popup opens instead of
    // the table.
    GCC::CurrentLevel = SelectedLevel;
    if (GBM::Lives() > 0 || GBM::InfiniteEnergyActivated()) {
        // If the scene is not there, a toast shows and the dialogue stays open.
        if (!engine::Engine::HasCurrent() || !engine::Engine::Current().HasScene(eventTableSceneName)) {
            if (auto* map = mapUserInterfaceHandler.Get()) map->ShowToast("The Christmas table is coming soon");
            return;
        }
        GCC::LoadScene(eventTableSceneName, true);
        return;
    }
    // The callback holds its own copy of the handle, not this component, and looks the popup up
    // again once the dialogue has closed.
    engine::Ref<engine::SceneObject> energy = energyPopUp;
    PopUpMotion::Close(playDialogue.Get(), PopUpMotion::Options{}.Restart().ShrinkTo(0.5f), [energy] {
        if (engine::SceneObject* popUp = energy.Get()) LivesUserInterface::ShowPopUp(popUp);
    });
}

void LevelAndItemUpgradeManagerOfEvent::GoBackToMapScreen() {
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    // While this flag is clear, the map screen's OnCreated puts its own selectedMapName into
    // liveMapName.
    GCC::isEventMapPlayed = false;
    GCC::LoadScene(GCC::liveMapName, false);
}
