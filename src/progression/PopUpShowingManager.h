#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "progression/DialogueNames.h"
#include "progression/MapPopUpHost.h"

class RestLevelsAndKitchenUtensilUpgradeController;

// The map's start-up popups, one after another: the daily bonus, the offers,
// the piggy bank and the level list (aListOfPopUpToShow, in order). The whole
// list runs at most once a day (device preference
// "CountDownStartForDialogueFlow", the moment it last started, round-trip
// text); on other visits only the last popup opens. After a won level the
// map first plays its coins-and-gems animation (1.3 s after the map is up)
// and the queue starts 1.3 s after that. While a popup opens the map's input
// blocker is on.
//
// Each popup, when it closes, calls PopUpClosed (its builder binds it),
// which asks for the next one when the queue opened it. The daily bonus
// opens through openDailyBonus (the daily bonus manager's panel); an entry
// left empty (an offer with no panel yet) is skipped with one log line; the
// no-ads offer is skipped without a word once ads are removed.
//
// Hooks:
//  OnCreated   claims Instance (cleared in OnDestroyed).
//  OnFirstRun  starts the start routine: it waits for the end of the first
//              frame (the progress store has been read), then for the map's
//              ready latch (iSLockDiOpne, set by the map's level carousel),
//              and decides how the queue starts.
class PopUpShowingManager : public engine::Component {
    ENGINE_COMPONENT(PopUpShowingManager)
public:
    static inline PopUpShowingManager* Instance = nullptr;
    static inline const std::string CountDownStartForDialogueFlowKey = "CountDownStartForDialogueFlow";
    // The won-level animation waits this long after the map is up, and the
    // queue this long after the animation.
    static constexpr float kAnimationDelay = 1.3f;
    static constexpr float kNextPopUpDelay = 0.05f;
    static constexpr float kUnblockDelay = 1.0f;
    // A piggy bank holding this many gems or fewer is not offered.
    static constexpr int32_t kPiggyOfferAbove = 60;
    // The level list reopens after this.
    static constexpr float kLevelListDelay = 0.6f;

    std::vector<PopUpData> aListOfPopUpToShow;
    int32_t dialogueIndexNoToOpen = 0;
    bool isPopUpShowingEnd = false;

    engine::Ref<MapPopUpHost> mapHost;
    engine::Ref<RestLevelsAndKitchenUtensilUpgradeController> levelList;
    // Opens the daily bonus panel for the queue (the daily bonus manager's
    // OpenRewardPanel(popUp, false), wired by the scene builder); without it
    // the map opens the entry like any other popup.
    std::function<void(engine::SceneObject*)> openDailyBonus;
    // Keys for each table of the map (the furthest open one is reopened).
    std::vector<int32_t> restUnlockReqKey;

    // The queue's popups call this when they close: the next one opens after
    // 0.05 s.
    void CallToShowNextPopUp();
    // A popup of the map closed: the next one opens when the queue opened
    // this one (the player opening the same popup later moves nothing).
    void PopUpClosed(engine::SceneObject* popUp);
    // The popup the queue opened last (nothing before the first).
    engine::SceneObject* LastOpened() const { return lastOpened_.Get(); }
    // The daily bonus claim's hand-back (rewardAnimationCompleted): opens the
    // next popup at once and unsubscribes; nothing when the popup it waited
    // for was closed first (its close already asked for the next).
    void DisplayPopUpAfteAnimation();
    // The daily bonus claim, when the queue opened its panel: the next popup
    // opens once the reward has flown (DisplayPopUpAfteAnimation).
    void WaitForRewardAnimation();
    // True when the whole list may run now (and the moment is stored).
    static bool CheckDialogueFlowState();
    // The stored moment, or nothing.
    static std::string CountDownBeginForPopUpFlow();

    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    engine::Routine StartUp();
    engine::Routine ShowNextAfter(float delay, bool unblockAfter);
    engine::Routine UnblockAfter(float delay);
    engine::Routine OpenLevelListAfter(float delay);
    void OpenNextPopUp();
    // An entry skipped whatever its popup: a piggy bank of 60 gems or fewer,
    // the no-ads offer once ads are removed.
    static bool NotOffered(const PopUpData& entry);
    // Whether `entry` would open now, and whether any entry still to come does.
    bool Opens(const PopUpData& entry) const;
    bool PopUpRemains() const;
    void DisPlayAllRestUnlockLevels();
    engine::Ref<engine::SceneObject> lastOpened_;
    engine::Ref<engine::SceneObject> waitingFor_;
};
