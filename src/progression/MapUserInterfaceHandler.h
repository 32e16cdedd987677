#pragma once
#include <functional>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "feedback/RewardFlights.h"
#include "progression/MapPopUpHost.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ClebrationWithBalloneAimation;
class CurveMover;
class RestLevelsAndKitchenUtensilUpgradeController;

// The scene component of a town map ("Hometown_Map", "Italy_Map"): its
// restaurant tables, the coin and gem totals, the piggy bank, the free-gems
// button, the shop, map and event-map buttons, and every dialogue of the map
// (key information, find keys, map completed, coming soon, a closed table),
// opened one per 0.5 s at the most. The scene builder sets every field.
//
// Hooks:
//  OnCreated    becomes `instance` (the first map alive), runs the naming
//               pass, makes this map the current one (unless the event map
//               is being played) and stores it under "CurrentMapUnlock",
//               hides the free-gems button when its ad was used this run,
//               subscribes removeAdPurchase, shopCloseEvent and giveRewrd
//               (the free gems: once, whatever the presses).
//  OnFirstRun   totals, boosters off, map music, tables, piggy bank, save;
//               back from a won level, the piggy bank fills 1.3 s later.
//  OnEnabled    the totals follow updateGameEconomyUIState (until OnDisabled).
//  OnUpdate     the free-gems button shows only while a rewarded ad is ready;
//               the backdrop hides once no dialogue of the map is open; the
//               ready latch (iSLockDiOpne) is set while clear, telling the
//               popup queue the map is up.
//  Also         the map is the popup queue's host (MapPopUpHost): its input
//               blocker, its delayed dialogue opener and the won-level
//               savings; purchases granted while it is up fly to its counters
//               (those made in the shop over it fly in the shop only).
//  OnDestroyed  every subscription ends; `instance` is given up.
class MapUserInterfaceHandler : public MapPopUpHost {
    ENGINE_COMPONENT(MapUserInterfaceHandler)
public:
    static inline MapUserInterfaceHandler* instance = nullptr;
    // How long a dialogue that opened blocks the next one, real seconds.
    static constexpr float kDialogueGapSeconds = 0.5f;
    // After a won level: the piggy bank's gems fly this long after the map
    // shows, and input is free again this long after that.
    static constexpr float kWonLevelDelaySeconds = 1.3f;
    // Gems the free-gems ad pays: a whole number from 5 to 10.
    static constexpr int kFreeGemsMin = 5;
    static constexpr int kFreeGemsMax = 10;

    // ---- this map ----
    std::string selectedMapName;
    std::string lastMapName;      // empty: no previous map
    std::string upcomingMapName;  // empty: no next map
    int32_t totalMapKey = 0;
    bool showCongratulationsPopup = false;
    // The keys that open each table, plus the keys of the whole map
    // (TableUnlock); the levels of each table's scene ("" none yet).
    std::vector<int32_t> restUnlockReqKey;
    std::vector<std::string> tableScenes;
    // This map's tables only show the coming-soon notice (the last map).
    bool tablesComingSoon = false;

    // ---- widgets ----
    engine::Ref<engine::Text> coinDisplay, gemDisplay;
    engine::Ref<engine::SceneObject> keyDialogue;       // dim backdrop behind every dialogue
    engine::Ref<engine::SceneObject> stopClickerPanel;  // full-screen input blocker
    engine::Ref<engine::SceneObject> mapRewardedBtn, noAdBtnInMap;
    engine::Ref<engine::SceneObject> keyInfoDialogue, findMapKeysDialogue, newCityUnlockDialague,
        allLevelsCompletedComingSoonDialogue, freeGemsRewardPanel, tableLockedDialogue;
    // The piggy bank's offer, opened by the popup queue.
    engine::Ref<engine::SceneObject> piggyBankPopUp;
    engine::Ref<engine::Text> keyAchived, totalKey;              // find keys: held, "/" needed
    engine::Ref<engine::Text> lockedKeysHeld, lockedKeysNeeded;  // a closed table
    engine::Ref<engine::SceneObject> unLockButton, findKeyButton, crossButton, congrantText;
    engine::Ref<ClebrationWithBalloneAimation> ballonAnimSCRef;
    engine::Ref<engine::Text> coinsObtsainFromPiggyBnal, collectedCoinsPopUp;
    engine::Ref<engine::SceneObject> piggyBankBuyButton, textToShowPiggyIsFUll, completeInfoOfPiggyBnak;
    engine::Ref<engine::Image> laodingBarPiggyBankPopUp;
    engine::Ref<engine::SceneObject> piggyBank, gemCounter, coinCounter;
    // The keys of this map, "12/65".
    engine::Ref<engine::Text> mapKeysText;
    // One per table, in table order: the building's open and locked looks
    // and its signpost with the keys it needs.
    struct TableView {
        engine::Ref<engine::SceneObject> button, open, locked, signpost;
        engine::Ref<engine::Text> signpostKeys;
    };
    std::vector<TableView> tables;
    // The level list the tables open (absent on a map without levels).
    engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> levelList;
    // Dialogues of a particular map (the event map's level dialogue, reward
    // and completed panels) that keep the backdrop up while shown.
    std::vector<engine::Ref<engine::SceneObject>> mapOwnDialogues;
    // Where short messages pop up (the canvas).
    engine::Ref<engine::SceneObject> toastHost;
    // Cleared when a popup queue plays the won-level animation itself;
    // without one the map plays it on its first run.
    bool animateWonLevelOnStart = true;
    // The counters' flights (absent: the totals are written at once).
    engine::Ref<RewardFlights> rewardFlights;
    // Where the savings and purchases fly from (the middle of the screen).
    engine::Ref<engine::SceneObject> rewardStart;
    // The key of a won level, flying from rewardStart to the keys counter
    // with the won level's savings (absent: no flight).
    engine::Ref<CurveMover> wonKeyFlight;

    // Runtime.
    bool is_DialagueOpen = false;

    void OnCreated() override;
    void OnFirstRun() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    // ---- dialogues ----
    // Opens `dialogue` over the backdrop, growing it in 0.5 s of real time;
    // false (nothing opens) within 0.5 s of the last dialogue that opened.
    bool OpenDialogue(engine::SceneObject* dialogue);
    void CloseDialogue(engine::SceneObject* dialogue);
    void DisplayPopAfterSomeTime(engine::SceneObject* dialogue);
    void EnableStopClicker() override;
    void DisableStopClicker() override;
    // The popup queue's opener: the dialogue opens 0.6 s later.
    void OpenDialogueWithDelayRoutine(engine::SceneObject* popUp) override;
    void ShowKeyInforPopPup();
    void DismissKeyInfoPopUp();
    // Whether one of the map's dialogues (or the level list) is open.
    bool AnyDialogueOpen() const;

    // ---- map buttons ----
    void DisplayGemDokan();
    // The back button: to the main menu.
    void BackToMainMenu();
    void LoadUpcomingMap(engine::SceneObject* button);
    void GoBackToPreviousMap();
    void DisplayEventMaoScreen();
    void DismissFindKeyDialogAndOpenKeyLevel();
    // A table's building was pressed: its level list, its gift, or why it is closed.
    void PressTable(int tableIndex);
    void UpdateTables();

    // ---- map completion ----
    void MapVictoryCheck();
    bool IsComingSoonDialogueAvailable();
    // The device preference that says the coming-soon notice was shown.
    std::string ComingSoonShownKey() const;

    // ---- currencies and piggy bank ----
    void UpdateEconomyDisplay();
    void RefreshPiggyBank();
    // Adds 2 to 5 gems to the piggy bank and plays its flight: input is
    // blocked until the display is refreshed 1.3 s later.
    void AnimateCoinsAndGemsTowardTressureBox() override;
    bool CameBackFromWonLevel() const override { return cameFromWonLevel_; }
    // The piggy bank's purchase button: above 60 gems it starts the piggy
    // bank's purchase (purchasePiggyBank); at 60 or fewer it says the bank
    // is not full yet. Once the purchase is granted (the bank emptied) the
    // gems fly from the piggy bank to the gem counter, the bank's display is
    // refreshed and its offer dialogue closes.
    void BuyPiggyBank();
    // Starts the store's purchase of the piggy bank product (the store's buy
    // component, wired by the scene builder); absent, the button says
    // purchases are coming soon.
    std::function<void()> purchasePiggyBank;

    // ---- free gems for a rewarded ad ----
    // The map's button: asks for a FreeGems ad (only when one is ready).
    void FreeOfCostGemsAfterRewardd();
    // The free-gems panel's button (offered after the shop closes).
    void CollectFreeGemsReward();
    // The giveRewrd handler: pays only the request this map made.
    void OnFreeGemsAdPaid();

    // A short message over the map; the phrase is translated.
    void ShowToast(const std::string& phrase);
    // Flies icons of `kind` from `from` (else the middle of the screen) to
    // its counter for `amount` just paid; the number of icons that fly.
    int PlayRewardFlight(RewardKind kind, engine::SceneObject* from, int amount);
    // Sends the won level's key to the keys counter; false without one.
    bool FlyWonKey();

private:
    enum class FreeGemsRequest { none, mapButton, panel };
    void OnShopClosed();
    void OnAdsRemoved();
    void OnPurchaseGranted();
    bool FliesPurchaseHere() const;
    void HideBackdropWhenIdle();
    void PressButtonThen(engine::SceneObject* button, void (MapUserInterfaceHandler::*then)());
    void OpenFindKeys();
    engine::Routine DialogueGap();
    engine::Routine SaveOnceRead();
    engine::Routine AfterSeconds(float seconds, void (MapUserInterfaceHandler::*then)());
    engine::Routine OpenAfter(float seconds, engine::Ref<engine::SceneObject> dialogue);
    engine::Routine WonLevelReturn();
    engine::Routine PiggyFlight();
    engine::Routine Celebrate();
    engine::Routine PanelGemsFlight();
    void OpenFurthestTable();

    FreeGemsRequest freeGemsRequest_ = FreeGemsRequest::none;
    bool cameFromWonLevel_ = false;
    bool piggyPurchaseStarted_ = false;
    int lastFreeGems_ = 0;
    engine::RoutineHandle gapRoutine_;
};
