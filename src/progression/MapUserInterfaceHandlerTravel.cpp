// The map's ways out (the next and previous maps, the event map, the shop),
// its tables and its completion.
#include <string>

#include "audio/MusicAndSoundsController.h"
#include "cloud/ContentBundleManager.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "events/EngineAnalyticsManager.h"
#include "level/LevelLibrary.h"
#include "progression/ClebrationWithBalloneAimation.h"
#include "progression/MapUserInterfaceHandler.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "progression/TableUnlock.h"

using GBM = GameBusinessModel;
using GCC = GameConstentController;

namespace {

// An empty Ref is skipped, so a map scene built without this widget runs the same code.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

// A table whose scene the game does not have yet has no levels to play.
int LevelCount(const std::string& tableScene) {
    // The order matters: Current() is asked only once HasCurrent() has said there is an engine. A
    // scene that is installed but has no entry in the level library also counts 0 levels.
    if (tableScene.empty() || !engine::Engine::HasCurrent() || !engine::Engine::Current().HasScene(tableScene))
        return 0;
    const RestLevels* levels = LevelLibrary::Instance().Levels(tableScene);
    return levels ? static_cast<int>(levels->levels.size()) : 0;
}

// Built anew on each call, so it follows the map's present scenes and keys. Counts keep the order
// of tableScenes, which makes position i the table index used by IsOpen, RequiredKeys and
// PressTable.
TableUnlock UnlockOf(const MapUserInterfaceHandler& map) {
    std::vector<int32_t> counts;
    for (const std::string& scene : map.tableScenes) counts.push_back(LevelCount(scene));
    return TableUnlock(map.restUnlockReqKey, counts);
}

}  // namespace

// ---------------------------------------------------------------------------
// Buttons that leave the map

void MapUserInterfaceHandler::DisplayGemDokan() {
    // Leaves before the analytics event and the click, so a press made while is_DialagueOpen is
    // set is not counted as a shop visit.
    if (is_DialagueOpen) return;
    EngineAnalyticsManager::GemShopOpenMain();
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    if (!GCC::LoadShop(false)) ShowToast("The shop is coming soon");
}

void MapUserInterfaceHandler::BackToMainMenu() {
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    GCC::LoadScene(GCC::MainMenu_, false);
}

// Input is blocked first, so no second press lands while the button animates or the scene loads.
// On the short-of-keys path OpenFindKeys lifts the block again. With totalMapKey 65, 64 keys lead
// to the find-keys dialogue and 65 travel on.
void MapUserInterfaceHandler::LoadUpcomingMap(engine::SceneObject* button) {
    if (upcomingMapName.empty()) return;
    EnableStopClicker();
    if (GBM::TotalKeys() < totalMapKey) {
        PressButtonThen(button, &MapUserInterfaceHandler::OpenFindKeys);
        return;
    }
    // MapVictoryCheck sets this flag, and PopUpShowingManager::StartUp opens no popups while it is
    // set. Left on, it would keep the next map's popups away.
    GCC::IsMapTutPlay = false;
    // The furthest map the player has opened: the main menu's Play leads there.
    GBM::LastUnlockMap(upcomingMapName);
    GCC::LoadScene(upcomingMapName, false);
}

// Grows the button to 1.1 in 0.15 s and back to 1.0 in 0.1 s, then calls `then`, about 0.25 s
// after the press. Without a button the step runs at once.
void MapUserInterfaceHandler::PressButtonThen(engine::SceneObject* button, void (MapUserInterfaceHandler::*then)()) {
    if (!button) {
        (this->*then)();
        return;
    }
    // The callbacks run later, when the map or the button may be gone, so they hold Refs and test
    // them before use.
    engine::Ref<MapUserInterfaceHandler> self(this);
    engine::Ref<engine::SceneObject> pressed(button);
    // A press during an earlier press's animation starts the scale afresh instead of two tweens
    // pulling at the same button.
    engine::Tweens::Kill(button);
    engine::Tweens::Scale(button, 1.1f, 0.15f).SetRealtime().OnComplete([self, pressed, then] {
        if (!pressed) return;
        engine::Tweens::Scale(pressed.Get(), 1.0f, 0.1f).SetRealtime().OnComplete([self, then] {
            if (auto* map = self.Get()) (map->*then)();
        });
    });
}

void MapUserInterfaceHandler::OpenFindKeys() {
    SetText(keyAchived, std::to_string(GBM::TotalKeys()));
    SetText(totalKey, "/" + std::to_string(totalMapKey));
    OpenDialogue(findMapKeysDialogue.Get());
    // Runs whether or not OpenDialogue opened anything: it refuses within 0.5 s of the last
    // dialogue, and the map would otherwise stay blocked.
    DisableStopClicker();
}

// The button is hidden during the wait so that it cannot start the routine twice;
// OpenFurthestTable shows it again. The 0.6 s outlast the 0.5 s gap between dialogues.
void MapUserInterfaceHandler::DismissFindKeyDialogAndOpenKeyLevel() {
    CloseDialogue(findMapKeysDialogue.Get());
    SetShown(findKeyButton, false);
    StartRoutine(AfterSeconds(0.6f, &MapUserInterfaceHandler::OpenFurthestTable));
}

void MapUserInterfaceHandler::OpenFurthestTable() {
    SetShown(findKeyButton, true);
    if (tableScenes.empty()) return;
    // The furthest open table that has levels to play.
    int table = UnlockOf(*this).FurthestOpenTable(GBM::TotalKeys());
    while (table > 0 && LevelCount(tableScenes[static_cast<size_t>(table)]) == 0) --table;
    // The walk back stops at table 0 without checking its levels; PressTable then answers with the
    // opens-soon message. If index 3 is the furthest open table and 3 and 2 have no levels, index
    // 1 is pressed.
    PressTable(table);
}

void MapUserInterfaceHandler::GoBackToPreviousMap() {
    if (lastMapName.empty()) return;
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    GCC::LoadScene(lastMapName, false);
}

void MapUserInterfaceHandler::DisplayEventMaoScreen() {
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    // The event scene comes with the game, so the bundle bookkeeping starts no
    // download for it. A scene the game lacks is asked for here, but a fetched
    // scene cannot be opened yet, so the player is told it is coming soon.
    const std::string& eventScene = GCC::CurrentActiveEventName;
    if (ContentBundleManager* bundles = ContentBundleManager::contentBundleInstance)
        bundles->CheckAndDownloadContentScenes(eventScene, {}, {});
    if (!ContentBundleManager::IsInstalledWithGame(eventScene)) {
        ShowToast("The event map is coming soon");
        return;
    }
    // Set before the load because a map reads it in OnCreated to decide whether it becomes the
    // current map. The return above leaves it untouched when no event map opens.
    GCC::isEventMapPlayed = true;
    GCC::LoadScene(GCC::CurrentActiveEventName, true);
}

// ---------------------------------------------------------------------------
// Tables

void MapUserInterfaceHandler::UpdateTables() {
    // One unlock and one key total serve the whole loop, so the tables are all judged by the same
    // numbers.
    const TableUnlock unlock = UnlockOf(*this);
    const int keys = GBM::TotalKeys();
    SetText(mapKeysText, std::to_string(keys) + "/" + std::to_string(totalMapKey));
    for (size_t i = 0; i < tables.size(); ++i) {
        const int index = static_cast<int>(i);
        // On a coming-soon map each table looks locked whatever the keys, and its signpost is
        // hidden as well, since no number of keys would open it.
        const bool open = !tablesComingSoon && unlock.IsOpen(index, keys);
        SetShown(tables[i].open, open);
        SetShown(tables[i].locked, !open);
        SetShown(tables[i].signpost, !open && !tablesComingSoon);
        SetText(tables[i].signpostKeys, std::to_string(unlock.RequiredKeys(index)));
    }
}

// The outcomes are tried in order: coming soon, locked, no levels yet, no level list, already
// open. Only after these does the list open. From the lock check on, press.tableIndex counts,
// which can differ from the table pressed when another table's gift is due.
void MapUserInterfaceHandler::PressTable(int tableIndex) {
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    if (tablesComingSoon) {
        OpenDialogue(allLevelsCompletedComingSoonDialogue.Get());
        return;
    }
    const TableUnlock::Press press = UnlockOf(*this).DisplayLevelInfoFromMapButtonUI(tableIndex);
    if (press.action == TableUnlock::Press::Action::lockedPopup) {
        SetText(lockedKeysHeld, std::to_string(GBM::TotalKeys()));
        SetText(lockedKeysNeeded, press.requiredText);
        OpenDialogue(tableLockedDialogue.Get());
        return;
    }
    // The list of the table pressed, or of the table whose gift is due:
    // the gift box waits in its list.
    const size_t table = static_cast<size_t>(press.tableIndex);
    // A negative index becomes a huge size_t, so this one size test covers both ends and must come
    // before tableScenes is indexed.
    if (table >= tableScenes.size() || LevelCount(tableScenes[table]) == 0) {
        ShowToast("This restaurant opens soon");
        return;
    }
    RestLevelsAndKitchenUtensilUpgradeController* list = levelList.Get();
    if (!list) {
        engine::Log::Write("Map: no level list to open table " + std::to_string(press.tableIndex + 1));
        return;
    }
    if (is_DialagueOpen || list->IsOpen()) return;
    // The list does not go through OpenDialogue, so the backdrop is raised here; OnUpdate lowers
    // it once nothing is open.
    SetShown(keyDialogue, true);
    // Tables count from 0 on the map and from 1 in the list: index 0 opens table 1.
    list->OpenTable(press.tableIndex + 1);
}

// ---------------------------------------------------------------------------
// Completion

void MapUserInterfaceHandler::MapVictoryCheck() {
    // Reaching the total exactly is enough. The completed mark is kept per map name, so a map with
    // a next one celebrates a single time.
    if (GBM::TotalKeys() < totalMapKey) return;
    const std::string completedKey = GCC::MapCompletedKey(selectedMapName);
    if (GBM::Get_Int_PreferenceValue(completedKey, 0) == 1) return;
    // Holds back the popup queue, which starts no list while this is set, so its popups do not
    // compete with the completion dialogue.
    GCC::IsMapTutPlay = true;
    if (upcomingMapName.empty()) {
        // The last map: nothing is stored, so this opens again next time.
        SetShown(unLockButton, false);
        SetShown(findKeyButton, false);
        SetShown(crossButton, true);
        OpenDialogue(newCityUnlockDialague.Get());
        DisableStopClicker();
        SetShown(congrantText, true);
        return;
    }
    SetShown(unLockButton, true);
    SetShown(findKeyButton, false);
    // Stored before the celebration starts, so leaving the map halfway does not bring it back on
    // the next visit.
    GBM::Set_Int_PreferenceValue(completedKey, 1);
    StartRoutine(Celebrate());
}

// Blocks input for as long as the balloons say they need, then opens the dialogue. Without
// balloons the wait is 0 s. The block is lifted even if OpenDialogue refuses.
engine::Routine MapUserInterfaceHandler::Celebrate() {
    MusicAndSoundsController::PlayIfAny(GCC::New_Table_Unlcok);
    EnableStopClicker();
    float seconds = 0.0f;
    if (auto* balloons = ballonAnimSCRef.Get()) seconds = balloons->AnimateBalloons();
    co_await engine::WaitRealtime(seconds);
    OpenDialogue(newCityUnlockDialague.Get());
    DisableStopClicker();
    SetShown(congrantText, true);
}

std::string MapUserInterfaceHandler::ComingSoonShownKey() const {
    // The two numbers are added, not joined: 65 and 10 would give "75" before the map name. A
    // change in the sum or in liveMapName makes a new key, so the notice can appear again.
    return std::to_string(totalMapKey + GCC::liveRestaurantName) + GCC::liveMapName + "AllLevelsCompleted";
}

// True means the notice was asked for in this call and marked as shown. A map without
// showCongratulationsPopup, too few keys or an earlier mark gives false and changes nothing.
bool MapUserInterfaceHandler::IsComingSoonDialogueAvailable() {
    if (!showCongratulationsPopup || GBM::TotalKeys() < totalMapKey) return false;
    const std::string key = ComingSoonShownKey();
    if (engine::DevicePreferences::GetInt(key, 0) == 1) return false;
    OpenDialogue(allLevelsCompletedComingSoonDialogue.Get());
    engine::DevicePreferences::SetInt(key, 1);
    return true;
}
