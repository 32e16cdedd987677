#pragma once

#include <array>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

class MapTutorialHand;

// The map tutorial: points the player at the next button to tap in short
// sequences: how to start a level (while the first map's level is 2 or
// lower), how to upgrade a kitchen item (once the player has 300 coins and
// the toaster and crepe plates are still at level 1), how to use each of
// five boosters once the first map's level reaches its unlock level (the
// first time, four of that booster are given), and, once the map is
// completed, the way to the next map.
//
// Each sequence is a list of targets named by object path (found when the
// step shows, so a popup built later still counts). Each call of a
// sequence's operation shows the next step not yet shown; tapping the
// target of the step on screen calls its sequence's operation again, so the
// player's taps drive the sequence, and a tap that shows nothing new ends
// the highlight. A step whose target is missing or hidden is skipped with a
// log line and the highlight ends, so the player is never held.
//
// Step marks live in the device preferences (prefix + step index, only
// presence counts); completion in the progress store; the booster grants'
// markers in the device preferences.
//
// Hooks:
//  OnCreated   (unless isTestingLevels) clears IsMapTutPlay, then restarts
//              each due, unfinished sequence from its first step and sets
//              IsMapTutPlay for it.
//  OnFirstRun  (unless isTestingLevels) runs the due sequences in the order
//              play, upgrade, no burn, combo extender, instant cook, auto
//              serve, double coins.
//  OnUpdate    once the map is completed and nothing else is shown or open,
//              points at the next-map button; a dialogue or celebration
//              that comes up meanwhile puts the guide off until it is gone.
class GameMapTutorialController : public engine::Component {
    ENGINE_COMPONENT(GameMapTutorialController)
public:
    // Seconds before the second step of a sequence shows.
    static constexpr float kSecondStepDelay = 0.2f;
    static constexpr int kBoosterGrant = 4;
    static constexpr int kUpgradeCoins = 300;
    static constexpr int kPlayTutLastMapLevel = 2;
    static inline const std::string ItemUpgradeTutorialDoneKey = "ItemUpgradeTutorialDone";

    // ---- key prefixes ----
    std::string tutItemUpgrade = "tutItemUpgrade";
    std::string tutPlayButton = "tutPlayButton";
    std::string tutFireProof = "tutFireProof";
    std::string tutCombosExtender = "tutCombosExtender";
    std::string tutInstentMealCook = "tutInstentMealCook";
    std::string tutTwiceCoins = "tutTwiceCoins";
    std::string tutSelfServe = "tutSelfServe";

    // The highlight, and the blocker that holds input while a step waits to show.
    engine::Ref<MapTutorialHand> tutPOPuP;
    engine::Ref<engine::SceneObject> eventSystem;
    // The booster buttons, in the order no burn, combo extender, instant
    // cook, auto serve, double coins (none on the map yet).
    std::vector<engine::Ref<engine::SceneObject>> boosterButtons;

    // ---- target lists (object paths) ----
    std::vector<std::string> playLevelTutTargets;     // 2 steps
    std::vector<std::string> itemUpgradeTutTargets;   // 7 steps
    std::vector<std::string> fireProodBoostTutorialRef, moreCoinsChanceBoostTutorialRef, repidCookBoostTutorialRef,
        selfServeBoostTutorialRef, twiceCoinBoostTutorialRef;  // 3 steps each
    // The guide to the next map: its button, the keys that complete the map,
    // and what makes the map busy (the dialogue backdrop, the input blocker
    // of a celebration): the guide waits while one of them shows.
    std::string nextMapTarget;
    int32_t totalMapKey = 0;
    std::vector<engine::Ref<engine::SceneObject>> mapBusy;

    // Set at creation; the map scene clears it. While set, nothing runs.
    bool isTestingLevels = true;
    bool upgradeTutStarted = false;
    bool changePos = false;

    static bool UpgradektchenItemTutComplete();
    static void UpgradektchenItemTutComplete(bool value);

    void OnCreated() override;
    void OnFirstRun() override;
    void OnUpdate() override;

    // Test-and-mark: whether prefix + index is present; when it is not and
    // isReqToSet, it is written and the answer is false.
    static bool SetRetrieveProfileConfig(int index, const std::string& tutStringConst, bool isReqToSet);
    static void RestoreDefaultTutKeys(int loopEnd, const std::string& stringConst);

    void RunTutToPlayGamePlay();
    void RunUpgradeKitchenUtensileTut();
    void RunFireProofGameBoosterTut();
    void RunNoAngryBoosterTutorial();
    void RunRepidCookGameBoosterTut();
    void RunSelfServeGameBoosterTut();
    void RunTwiceCoinsGameBoosterTut();
    void RunGameBoosterTutToUnderstandBooster();
    void RunNextMapGuide();
    void DismissTut();
    void DoInterectableOlyBoosterButtons(int tutBoostNo);

    // Which sequence the highlight shows, for the taps on its target.
    enum class Sequence { none, play, upgrade, fireProof, comboExtender, instantCook, autoServe, doubleCoins, nextMap };
    Sequence ActiveSequence() const { return active_; }

private:
    struct Booster {
        Sequence sequence;
        int unlockLevel;
        const std::string* prefix;
        const std::vector<std::string>* targets;
        int buttonIndex;
        void (*grant)(int);
        const std::string* completionKey;
        const char* grantMarker;
        const char* phrase;
    };
    std::array<Booster, 5> Boosters() const;
    std::optional<Booster> BoosterOf(Sequence sequence) const;
    void RunBoosterTut(Sequence sequence);
    void Run(Sequence sequence);
    // Shows target `index` of `targets` after `delayTime` seconds.
    void RunTutorial(Sequence sequence, const std::vector<std::string>& targets, int index, float delayTime,
                     const std::string& phrase);
    void RunTutorial(Sequence sequence, const std::string& path, float delayTime, const std::string& phrase);
    engine::Routine ShowAfter(Sequence sequence, std::string path, float delayTime, std::string phrase);
    void Show(Sequence sequence, const std::string& path, const std::string& phrase);
    engine::Routine ShowOnceShown(Sequence sequence, std::string path, std::string phrase);
    void Bind(engine::SceneObject& target);
    void OnTargetTapped(const engine::Ref<engine::SceneObject>& tapped);
    void HoldInput(bool hold);
    static int MapLevel();
    bool UpgradeDue() const;
    bool MapBusy() const;

    Sequence active_ = Sequence::none;
    uint64_t shownCount_ = 0;
    bool nextMapGuided_ = false;  // once per visit
    engine::RoutineHandle pending_;
    std::vector<engine::Ref<engine::SceneObject>> bound_;
};
