/*
 * Lets the player choose between the progress on the device and the copy in the cloud. At start a
 * routine waits for the account service to finish fetching, then opens at most one of three
 * panels, depending on how the fetch ended. For a choice, both sides are read from the progress
 * store through the same function, so the two columns follow the same keys and defaults. Choosing
 * a side swaps the store's lists, tells the account service and closes the panel. The panels share
 * one dimming container, shown on opening and hidden once the closing motion is over.
 */
#include "ui/PlayFab_MainMenuUI.h"

#include <optional>
#include <string>

#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/Text.h"
#include "model/GameKeys.h"
#include "motion/PopUpMotion.h"
#include "persistence/GameProgressSavor.h"

using engine::SceneObject;
using engine::Text;

PlayFab_MainMenuUI* PlayFab_MainMenuUI::Instance = nullptr;

namespace {

// An empty reference is skipped, so a scene may leave out any of the panel's texts.
void Write(const engine::Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->text = value;
}

void Show(const engine::Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

// One side's values, read from the device or the cloud lists.
struct Side {
    int gems = 0;
    int coins = 0;
    std::string table, map, level;
    std::optional<std::string> date;
};

// Reads one side without changing which lists are in play. Both lambdas pick the cloud or the
// device lookup by the same flag, so a side never mixes values from the two.
Side ReadSide(const GameProgressSavor& store, bool cloud) {
    auto number = [&](const std::string& key) { return cloud ? store.FindCloudIntData(key) : store.FindLocalIntData(key); };
    auto text = [&](const std::string& key) {
        return cloud ? store.FindCloudStringData(key) : store.FindLocalStringData(key);
    };
    Side side;
    side.gems = number(GameKeys::TotalGems);
    side.coins = number(GameKeys::TotalCoins);
    // A side that never reached the map has not named its table and map
    // yet: it is on the first table of the first map, where every player starts.
    side.table = text(GameKeys::LastUnlockTable).value_or("BreakFastRes");
    side.map = text(GameKeys::LastUnlockMap).value_or("Hometown_Map");
    // The level is stored per table and map, so the key is built from this side's own values. A
    // side with neither stored reads "TotalLevelNumber" + "1" + "Hometown_Map".
    const std::string levelKey = GameKeys::levelNoConst + text(GameKeys::LastUnlockTableNo).value_or("1") + side.map;
    side.level = std::to_string(number(levelKey));
    side.date = text(GameKeys::SaveDateData);
    return side;
}

}  // namespace

PlayFab_MainMenuUI::~PlayFab_MainMenuUI() {
    // Clears the pointer only if it still names this object, so destroying an older menu does not
    // wipe out a newer one that has taken its place.
    if (Instance == this) Instance = nullptr;
}

void PlayFab_MainMenuUI::OnCreated() { Instance = this; }

void PlayFab_MainMenuUI::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void PlayFab_MainMenuUI::OnFirstRun() {
    if (account.Get()) StartRoutine(FollowAccount());
}

engine::Routine PlayFab_MainMenuUI::FollowAccount() {
    // The reference is read again on every pass, because the service can go away while the routine
    // waits for the next frame. The loop then ends and the routine stops after hiding the fetching
    // line.
    while (CloudSync* sync = account.Get()) {
        if (sync->GetState() != CloudSync::State::Fetching) break;
        Show(fetchDataTxt, true);
        co_await engine::NextFrame();
    }
    Show(fetchDataTxt, false);
    CloudSync* sync = account.Get();
    if (!sync) co_return;
    // Tested before the states, so an unreadable copy brings up the warning whatever state the
    // service ended in.
    if (sync->CopyWasUnreadable()) {
        InvokeCallWarningDialogue();
        OpenPanel(ProgressWarningPanel.Get());
    } else if (sync->GetState() == CloudSync::State::Unreachable) {
        OpenNoInternetPanel();
    } else if (sync->GetState() == CloudSync::State::ChoiceNeeded) {
        ShowProgressPanel();
    }
}

// Compares the name with each scene in the table and translates the matching phrase.
// "DonutShopRes" gives the phrase "Donut Shop" in the current language.
std::string PlayFab_MainMenuUI::PlaceName(const std::string& sceneName) {
    struct Place {
        const char* scene;
        const char* phrase;
    };
    static const Place kPlaces[] = {{"BreakFastRes", "Breakfast House"}, {"BurgerShopRes", "Burger Shop"},
                                    {"DonutShopRes", "Donut Shop"},      {"SeaFoodRes", "Seafood Restaurant"},
                                    {"Hometown_Map", "Hometown"},        {"Italy_Map", "Italy"}};
    for (const Place& place : kPlaces)
        if (sceneName == place.scene) return engine::Localisation::Translate(place.phrase);
    return sceneName;
}

void PlayFab_MainMenuUI::ShowProgressPanel() {
    GameProgressSavor* store = GameProgressSavor::instance;
    // Without a store there is nothing to compare, so this case also counts the selection as done
    // and opens no panel.
    if (!store || store->FindCloudIntData(GameKeys::DataLoadedToServerOnce) != 1) {
        GameKeys::isDataSelectionDone(1);
        Show(mainDialogue, false);
        return;
    }
    OpenPanel(ProgressSelectionPanel.Get());
    const std::string levelWord = engine::Localisation::Translate("Level:");
    Side device = ReadSide(*store, false);
    // The device lists are the lists being played: a value the session has
    // not read yet is still its default (the gems a first install starts with).
    if (store->store.prefIntList == store->store.prefIntList_Local) {
        // Only gems and coins are replaced by the session's values. The table, map, level and date
        // still come from the device lists.
        device.gems = GameBusinessModel::HardCurrencyGems();
        device.coins = GameBusinessModel::SoftCurrencyCoins();
    }
    const Side cloud = ReadSide(*store, true);
    Write(gemsDevice, std::to_string(device.gems));
    Write(coinDevice, std::to_string(device.coins));
    Write(tableLevelNoDevice, PlaceName(device.table) + " " + levelWord + " " + device.level);
    Write(mapNameDevice, PlaceName(device.map));
    Write(dateDevice, device.date.value_or(engine::Clock::Now().ToShortForm()));
    Write(gemsServer, std::to_string(cloud.gems));
    Write(coinServer, std::to_string(cloud.coins));
    Write(tableLevelNoServer, PlaceName(cloud.table) + " " + levelWord + " " + cloud.level);
    Write(mapNameServer, PlaceName(cloud.map));
    Write(dateServer, cloud.date.value_or(""));
}

void PlayFab_MainMenuUI::Choose(bool cloud) {
    GameKeys::isDataSelectionDone(1);
    if (GameProgressSavor* store = GameProgressSavor::instance) {
        if (cloud) store->SwapDataToCloud();
        else store->SwapDataToLocal();
    }
    // Told after the swap, so the chosen lists are already the working ones when the service hears
    // of the choice.
    if (CloudSync* sync = account.Get()) sync->ChoiceMade();
    ClosePanel(ProgressSelectionPanel.Get());
}

void PlayFab_MainMenuUI::CloudDataSelected() { Choose(true); }
void PlayFab_MainMenuUI::DeviceDataSelected() { Choose(false); }
void PlayFab_MainMenuUI::CloseProgressPanel() { ClosePanel(ProgressSelectionPanel.Get()); }

void PlayFab_MainMenuUI::OpenPanel(SceneObject* panel) {
    // A panel the scene does not have leaves the login button and the dimming as they are, so the
    // screen is not dimmed with nothing on it.
    if (!panel) return;
    Show(LoginBtn, false);
    Show(mainDialogue, true);
    PopUpMotion::Open(panel, PopUpMotion::Options{}.Restart());
}

void PlayFab_MainMenuUI::ClosePanel(SceneObject* panel) {
    if (!panel) return;
    Show(fetchDataTxt, false);
    // The callback runs when the closing motion ends, so it holds its own copy of the reference
    // instead of reaching through this component, which may be gone by then.
    engine::Ref<SceneObject> dimming = mainDialogue;
    PopUpMotion::Close(panel, PopUpMotion::Options{}.Restart(), [dimming] { Show(dimming, false); });
}

void PlayFab_MainMenuUI::OpenNoInternetPanel() { OpenPanel(noInternetDialogue.Get()); }

void PlayFab_MainMenuUI::FacebookDataLoadTimer() { StartRoutine(WaitForFacebookData()); }

engine::Routine PlayFab_MainMenuUI::WaitForFacebookData() {
    engine::Log::Write("Waiting for the account's data");
    // Counted in real seconds, so a stopped time scale does not hold the wait up.
    co_await engine::WaitRealtime(kFacebookWaitSeconds);
    engine::Log::Write("Stopped waiting for the account's data");
}

void PlayFab_MainMenuUI::ThingsDoneForLogOut() { (void)engine::Reachability::Get(); }
