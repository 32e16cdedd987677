#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/PrizeChestHost.h"
#include "progression/KitchenUpgradeShop.h"
#include "progression/LevelScript.h"
#include "progression/LevelSelection.h"
#include "progression/TableUnlock.h"

// The level list popup of a map: a table's level buttons in rows of three,
// its gift box, the level's detail panel with the play button, and the two
// kitchen upgrade tabs (ingredients and drinks; stations) with their details
// panel. A table of the map opens it with OpenTable; the close button (or
// Back) hides it. The rules live in LevelSelection, TableUnlock and
// KitchenUpgradeShop; this component shows what they work out.
//
// Hooks: OnFirstRun takes back the trial upgrades of the last visit (a trial
// lasts until the map starts again) and refreshes the table buttons of the map.
class RewardFlights;
class RestLevelsAndKitchenUtensilUpgradeController : public engine::Component {
    ENGINE_COMPONENT(RestLevelsAndKitchenUtensilUpgradeController)
public:
    // ---- the map's tables ----
    // Scene and phrase key of each table (index = table number - 1).
    std::vector<std::string> restaurantScenesNames;
    std::vector<std::string> restaurantDisplayNames;
    std::vector<int32_t> restUnlockReqKey;
    // Table buttons on the map, their open and locked sprites, and the marker
    // with the keys the next table needs.
    std::vector<engine::Ref<engine::Button>> restaurantImages;
    std::vector<std::string> restaurantLockSprites;
    std::vector<std::string> restaurantUnlockSprites;
    engine::Ref<engine::Text> restaurantUnlockDetail;

    // ---- the popup ----
    engine::Ref<engine::SceneObject> popUp;        // the whole level list popup
    engine::Ref<engine::SceneObject> listPanel;    // grows and shrinks
    engine::Ref<engine::Text> restaurantTitle;
    engine::Ref<engine::SceneObject> tabMarker;
    std::array<engine::Ref<engine::Button>, 3> tabButtons;  // levels, ingredients, stations

    // ---- the level list ----
    engine::Ref<engine::SceneObject> restaurantLevelsPenel;  // the scroll view
    engine::Ref<engine::ScrollView> levelScrollRect;
    engine::Ref<engine::SceneObject> restLevelTotalZai;  // the scrolled content
    std::vector<engine::Ref<LevelScript>> SumraLevelsDiPMapK;
    std::vector<engine::Ref<engine::SceneObject>> levelRows;
    engine::Ref<engine::SceneObject> selectionMarker;

    // ---- the gift box ----
    engine::Ref<engine::SceneObject> tokhfaSundaq;
    engine::Ref<engine::Image> giftBoxImage;
    engine::Ref<engine::Button> giftBoxFunClimBtn;
    engine::Ref<engine::Image> giftBoxChabiCollectionloadingBar;
    engine::Ref<engine::Text> keyBoxAchvedTx;
    engine::Ref<engine::Text> KeyBoxGoftSTotalAchivKey;
    engine::Ref<engine::SceneObject> KeyBoxGiftPenel;  // explains the box
    // The won level's key flying into the box: the key (its picture a child),
    // the glow that goes with it, the sparks where it lands, and the blocker
    // that holds taps while it flies.
    engine::Ref<engine::SceneObject> keyFlight;
    engine::Ref<engine::SceneObject> keyFlightImage;
    engine::Ref<engine::SceneObject> keyFlightEffect;
    engine::Ref<engine::SceneObject> KeyBoxGofitKeyParticls;
    engine::Ref<engine::SceneObject> keyFlightBlocker;
    // The flight's beats, in seconds from the list showing the won key (real time).
    struct KeyFlightTimes {
        static constexpr float kWait = 0.7f;        // before the key shows
        static constexpr float kEffectWait = 0.4f;  // the key shows with its glow
        static constexpr float kRise = 0.5f;        // under the box, grows to 1.1 (OutBack)
        static constexpr float kRiseScale = 1.1f;
        static constexpr float kIntoBox = 0.6f;     // into the box (InBack); taps come back
        static constexpr float kSettle = 1.1f;      // before the box counts it
        static constexpr float kSparks = 0.4f;      // the sparks, then the glow goes
    };
    // The reveal of five more levels after a claim (real time): a pause,
    // then each button grows in turn, then the box; taps wait meanwhile.
    struct RevealTimes {
        static constexpr float kPause = 0.65f;
        static constexpr float kStep = 0.3f;  // each button, then the box (OutBack)
    };
    // How long a claimed gift's reward shows before the list goes on.
    static constexpr float kRewardShown = 1.8f;
    engine::Ref<engine::SceneObject> giftReward;        // the reward shown after a claim
    engine::Ref<engine::Image> giftRewardBooster;
    // The screen's counters: a claimed gift's coins, gems and booster fly to them.
    engine::Ref<RewardFlights> rewardFlights;
    std::vector<std::string> boosterSprites;
    // Where a claimed gift's booster lands: the first of these shown then
    // (the boosters beside the list, else the map's shop button).
    std::vector<engine::Ref<engine::SceneObject>> boosterLandings;
    // The table's key chest, told the table's key total (one per level) when a table opens.
    engine::Ref<PrizeChestHost> prizeChest;

    // ---- the level detail panel ----
    engine::Ref<engine::SceneObject> resLevelInformationZai;
    engine::Ref<engine::SceneObject> restlevelUnlockInfo;  // playable level
    engine::Ref<engine::SceneObject> restLevelCompInfo;    // completed level
    engine::Ref<engine::Text> levelShumarah;
    engine::Ref<engine::Image> levelHadaf;
    engine::Ref<engine::Text> restlevelHadafValue;
    std::vector<std::string> restlevelTargetPng;
    engine::Ref<engine::Image> restlevelOtherHdaf;
    std::vector<std::string> restGameplayOtherTragetPng;
    engine::Ref<engine::Image> resLevelsShamar;
    engine::Ref<engine::Text> resLevelsShamarValue;
    std::vector<std::string> restlevelCounterPng;
    std::vector<engine::Ref<engine::Image>> restlevelStarsInfo;
    std::string starLitSprite;
    std::string starEmptySprite;
    engine::Ref<engine::Image> restlevelStarFillBarArea;
    engine::Ref<engine::SceneObject> restlevelChabiOnStars;
    std::vector<engine::Ref<engine::SceneObject>> recomendedBoost;
    engine::Ref<engine::SceneObject> recommendedItem;
    engine::Ref<engine::Image> recommendedItemIcon;
    engine::Ref<engine::Text> recommendedItemName;
    engine::Ref<engine::Button> playButton;

    // ---- popups of the list ----
    engine::Ref<engine::SceneObject> keyInfoDialogue;
    engine::Ref<engine::Text> KeyAchInfoPopUpTxt;
    engine::Ref<engine::Text> totalKeyAchivedInfoPopUpTxt;
    engine::Ref<engine::SceneObject> energyPopUp;  // the map's out-of-lives popup
    engine::Ref<engine::SceneObject> restLockPopUp;
    engine::Ref<engine::Text> restLockTitle;
    engine::Ref<engine::Image> restLockPicture;
    engine::Ref<engine::Text> collectedKeyTxt;
    engine::Ref<engine::Text> cheTolKeyTxt;
    engine::Ref<engine::SceneObject> restLockInfo;      // keys held and needed
    engine::Ref<engine::SceneObject> restNewInfo;       // "a new table is open"
    engine::Ref<engine::Button> newRestOpeningBtn;
    engine::Ref<engine::Button> restLockCloseBtn;
    engine::Ref<engine::SceneObject> ballonAnimation;  // the celebration

    // ---- the upgrade tabs ----
    // Per table (index = table number - 1): the item list and the station list.
    std::vector<engine::Ref<engine::SceneObject>> tableItemUpgradesDialogue;
    std::vector<engine::Ref<engine::SceneObject>> daPlatoUpgradeWalaZai;
    engine::Ref<engine::SceneObject> daKhowrakCheesonaUpgradeWalaZai;  // the upgrade details
    engine::Ref<engine::Text> kitchenUtrenisilName;
    engine::Ref<engine::Image> UtenilIconPng;
    engine::Ref<engine::SceneObject> kitchenUtensilUnlockInfo;
    engine::Ref<engine::SceneObject> kitchenUtensilLockInfo;
    engine::Ref<engine::Text> kitchenUtensilitemLockInfo;
    engine::Ref<engine::Text> kitchenUtensilQntTxtitle;
    engine::Ref<engine::Image> quantityPng;
    std::vector<std::string> quntIconPngs;
    engine::Ref<engine::Text> kitchenUtenilQntFrom;
    engine::Ref<engine::Text> kitchenUtensilQnTo;
    engine::Ref<engine::Text> kitchenUtensilQuantityCompleteTxt;
    engine::Ref<engine::SceneObject> qntUpgradeTxt;  // the before/after numbers
    engine::Ref<engine::SceneObject> kitchenUtensilUpgradeAdvantage;  // the time area
    engine::Ref<engine::SceneObject> kitchenUtensiladvantageUpgradeTexts;
    engine::Ref<engine::Text> kitchenUtensilAdavnFrom;
    engine::Ref<engine::Text> kitchenUtensileAdvnToTxt;
    engine::Ref<engine::Text> kitchenUtensilAdvnComplete;
    engine::Ref<engine::Text> kitchenUtensilPrice;
    engine::Ref<engine::SceneObject> kitchenUtensilPriceArea;
    std::vector<engine::Ref<engine::Image>> kitchenUtensilUpgradeDots;
    std::string dotLitSprite;
    std::string dotDarkSprite;
    engine::Ref<engine::Button> kitchenUtensilUpgradeBtn;
    engine::Ref<engine::Text> kitchenUtensiUpgradeBtnTxt;
    engine::Ref<engine::Button> kitchenUtensilUpgradeRewardedButton;
    engine::Ref<engine::SceneObject> popUpToShowThereIsNoMoreCoins;
    engine::Ref<engine::Text> availableCoinsForUpgradeingKitchenUtensil;
    engine::Ref<engine::Text> dimondUsedToUpgradeKitchenUtensil;
    engine::Ref<engine::SceneObject> diamondShopPopUp;
    bool isItemShopOpen = true;
    engine::Ref<ItemModification> currentItemSelectedRecommendedItem;
    engine::Ref<ItemModification> currentPlateSelectedRecommendedItem;

    // ---- entry points ----
    // A table of the map was pressed (1 to 4): its level list, the locked
    // table popup, or first the gift the previous table still owes.
    void OpenTable(int tableNo);
    void Close();
    bool IsOpen() const;
    int OpenedTable() const { return openedTable; }

    void DisplayLevelInfoFromMapButtonUI(int tableIndex) { OpenTable(tableIndex + 1); }
    void DisplayLevelsInfo();
    void StartGamePlayLevels();
    void ClaimLevelSelectionGiftBoxReward();
    void SelectNewTableUnlock();
    void ClickOnPlayLevelFunction(LevelScript& level);
    void DisplayKitchenUtensilItemsShopAndDoShopping();
    void DisplayKitchenUtensilPlatesAndDoShopping();
    void ClickToUpgradeKitchentensil(ItemModification& item);
    void DoUpgradeKitchenUtensil();
    void EnhanceItemUsingCoinsAndGems();
    void UpgradeTrailVersionOfKitchenUtensil();
    void OpenSubDialogue(engine::SceneObject* dialogue);
    void CloseSubDialogue(engine::SceneObject* dialogue);
    // Hides the explanation, key, no-coins and gem popups of the screen.
    void CloseKeyInfo() { CloseSubDialogue(keyInfoDialogue.Get()); }
    void CloseGiftInfo() { CloseSubDialogue(KeyBoxGiftPenel.Get()); }
    void CloseNoCoins() { CloseSubDialogue(popUpToShowThereIsNoMoreCoins.Get()); }
    void CloseGemShop() { CloseSubDialogue(diamondShopPopUp.Get()); }
    void CloseRestLock() { CloseSubDialogue(restLockPopUp.Get()); }

    // Sets the map's table buttons from the keys on the map.
    void RefreshTableButtons();
    // At map start.
    void RestoreUpgradeTrialDefaults();
    // After a rewarded ad: the trial item shows as on trial.
    void ShowTrialGranted();

    void OnFirstRun() override;

    // The rules, for tests and tools.
    LevelSelection& Selection() { return *selection_; }
    KitchenUpgradeShop& Shop() { return *shop_; }
    const LevelListView& LastList() const { return lastList_; }

private:
    const RestLevels* TableLevels(int tableNo) const;
    TableUnlock Unlock() const;
    void VisualizeTableLevelsData(int tableNo);
    void ShowGiftBox(const GiftBoxView& gift);
    void Reveal(int32_t from);
    engine::Routine RevealRoutine(std::vector<engine::Ref<engine::SceneObject>> grown);
    void StopReveal();
    void FlyKey(int32_t fromButton);
    engine::Routine KeyFlightRoutine(int32_t fromButton);
    // The list's blocker holds taps while the key flies or the reveal runs.
    void BlockTaps(bool blocked) { HoldTaps(keyFlightHolds_, blocked); }
    void HoldTaps(bool& hold, bool held);
    void PlayKeyParticles();
    void KeyLanded();
    void ShowTab(int tab);
    void DisplayRecommendedItems();
    void ShowListItem(bool items);
    void EnsureButtons(size_t count);
    void ShowRestLock(int tableIndex, bool newTable);
    engine::SceneObject* ListOf(bool items, int tableNo) const;
    // `sameList`: the list the claim was made on is still showing (it was
    // not closed, and perhaps reopened, while the reward showed).
    void AfterGiftPaid(const LevelSelection::GiftClaim& claim, bool sameList);

    std::shared_ptr<LevelSelection> selection_ = std::make_shared<LevelSelection>();
    std::shared_ptr<KitchenUpgradeShop> shop_ = std::make_shared<KitchenUpgradeShop>();
    LevelListView lastList_;
    int openedTable = 0;
    int newTableIndex = -1;
    engine::RoutineHandle keyFlightRoutine_;
    engine::RoutineHandle revealRoutine_;
    std::vector<engine::Ref<engine::SceneObject>> revealed_;  // the buttons the reveal grows
    bool keyFlightHolds_ = false;
    bool revealHolds_ = false;
    // Counts the list's closes: a payout acts on the list it began on only.
    uint32_t listCloses_ = 0;
};
