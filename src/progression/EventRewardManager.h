#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "model/RestLevels.h"
#include "progression/SurpriseReward.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class LevelAndItemUpgradeManagerOfEvent;
class MapUserInterfaceHandler;

// The event map's surprise reward after each won event level and the
// completed panel once every event level is won.
//
// Hooks: OnCreated claims `instance`; OnFirstRun offers the surprise reward
// when the player comes back from a won event level that moved the event on
// (`levlEventPass`, cleared here); OnDestroyed gives `instance` up and
// unsubscribes.
class EventRewardManager : public engine::Component {
    ENGINE_COMPONENT(EventRewardManager)
public:
    static inline EventRewardManager* instance = nullptr;
    // The reward's flight to its counter, then the completion check.
    static constexpr float kFlightSeconds = 0.65f;
    static constexpr float kReopenDialogueSeconds = 0.63f;

    engine::Ref<engine::SceneObject> RestPanel;  // the event-completed panel
    const RestLevels* eventRestLevelData = nullptr;
    std::vector<std::string> boosterSp;  // sprites of draws 0 to 8
    std::string gemSprite, coinSprite, energySprite;
    // The surprise reward panel: its picture and caption.
    engine::Ref<engine::SceneObject> rewardPanel;
    engine::Ref<engine::Image> rewardImage;
    // The caption, in the player's language.
    engine::Ref<engine::Text> rewardCaption;
    engine::Ref<MapUserInterfaceHandler> mapUserInterfaceHandler;
    engine::Ref<LevelAndItemUpgradeManagerOfEvent> levelManager;
    // The counters the coin, gem and energy flights go to.
    engine::Ref<engine::SceneObject> coinCounter, gemCounter, energyCounter;

    // The last reward given (for the screen and its tests).
    SurpriseReward lastReward;

    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

    // Draws and grants the surprise reward and opens its panel.
    void OfferUnpredictableTreat();
    // The same with a given draw (0 to 11).
    void OfferTreat(int draw);
    // The reward panel's button: closes it, plays the flight and then raises
    // checkForEventCompleted.
    void CollectTreat();
    // True when the event is finished (the completed panel is then open).
    bool CheckIsLevelPlayAble();
    // Handler of checkForEventCompleted.
    void CheckAndShowReplayEventPanel();
    // The completed panel's button.
    void ResetEventMapData();

private:
    engine::Routine FlightThenCheck(engine::SceneObject* counter);
    engine::Routine ReopenDialogue();
    void Subscribe();
    void Unsubscribe();
    bool subscribed_ = false;
};
