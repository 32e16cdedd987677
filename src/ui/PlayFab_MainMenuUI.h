#pragma once
#include "cloud/CloudSync.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "events/GameEvent.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

using FacebookDataLoadCalled = GameEvent<struct FacebookDataLoadCalledTag>;
using CallWarningDialogue = GameEvent<struct CallWarningDialogueTag>;

// The main menu's progress-selection panel and its companions: the warning
// panel (the cloud copy could not be read; the device progress is kept), the
// no-internet panel (the account cannot be reached) and the fetching line.
//
// Hooks: OnFirstRun follows the account service (`account`): the fetching
// line shows while the copy is fetched; then the selection panel opens when
// the player has a choice to make (ShowProgressPanel), the no-internet
// panel when the account cannot be reached, the warning panel when the copy
// could not be read. Without an account nothing shows.
//
// ShowProgressPanel: when the cloud copy's "DataLoadedToServerOnce" is not 1
// there is nothing to choose (`isDataSelectionDone` := 1, the dimming
// container hides); otherwise the panel opens with both columns filled:
// gems, coins, "<restaurant> Level: <n>" (the level under "TotalLevelNumber"
// + the side's "LastUnlockTableNo" + its "unlockMap"), the map and the save
// date (on the device, now when it has none; on the cloud, empty). The
// device column reads the device lists, which on a first install are the
// lists being played, so it shows the session as it is.
//
// The choice buttons: CloudDataSelected / DeviceDataSelected mark the choice
// done, make the cloud / device lists the working lists and close the panel;
// the next save writes the choice to the device files. CloseProgressPanel
// closes without choosing (asked again at the next start).
class PlayFab_MainMenuUI : public engine::Component {
    ENGINE_COMPONENT(PlayFab_MainMenuUI)
public:
    static PlayFab_MainMenuUI* Instance;
    static inline FacebookDataLoadCalled facebookDataLoadCalled;
    static inline CallWarningDialogue callWarningDialogue;
    static constexpr float kFacebookWaitSeconds = 180.0f;

    engine::Ref<CloudSync> account;
    engine::Ref<engine::SceneObject> LoginBtn;
    engine::Ref<engine::Text> gemsDevice, coinDevice, mapNameDevice, tableLevelNoDevice, dateDevice;
    engine::Ref<engine::Text> gemsServer, coinServer, mapNameServer, tableLevelNoServer, dateServer;
    engine::Ref<engine::SceneObject> ProgressSelectionPanel, ProgressWarningPanel, noInternetDialogue;
    engine::Ref<engine::Text> noInternetPanelDesTxt;
    engine::Ref<engine::SceneObject> fetchDataTxt, mainDialogue;

    ~PlayFab_MainMenuUI() override;

    void ShowProgressPanel();
    void CloudDataSelected();
    void DeviceDataSelected();
    void CloseProgressPanel();
    void OpenPanel(engine::SceneObject* panel);
    void ClosePanel(engine::SceneObject* panel);
    void OpenNoInternetPanel();
    void FacebookDataLoadTimer();
    void ThingsDoneForLogOut();
    static void InvokeFacebookDataLoadCalled() { facebookDataLoadCalled.Raise(); }
    static void InvokeCallWarningDialogue() { callWarningDialogue.Raise(); }

    // The name a player reads for a table or map scene ("BreakFastRes" is
    // the breakfast house), in the current language; other texts as they are.
    static std::string PlaceName(const std::string& sceneName);

    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    engine::Routine FollowAccount();
    engine::Routine WaitForFacebookData();
    void Choose(bool cloud);
};
