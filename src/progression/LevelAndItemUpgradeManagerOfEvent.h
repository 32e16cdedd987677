#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "model/RestLevels.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class EventRewardManager;
class GameBoosterUserInterFaceController;
class MapUserInterfaceHandler;

// The event map's level dialogue and its play button. The event's levels
// run in one line, 1 to E; the dialogue offers the first sub-level of the
// next level not yet won. No keys are asked for; a life (or unlimited
// energy) is.
//
// Hooks: OnCreated claims `instance`, OnDestroyed gives it up. OnFirstRun
// runs the event-level skip when the developer switch is on, then writes the
// play button's number.
class LevelAndItemUpgradeManagerOfEvent : public engine::Component {
    ENGINE_COMPONENT(LevelAndItemUpgradeManagerOfEvent)
public:
    static inline LevelAndItemUpgradeManagerOfEvent* instance = nullptr;

    // The development aid that marks event levels won at each start of the
    // event map (up to level 20 on the first visit, one more each later
    // visit). Off in the game as players get it.
    static inline bool developerEventLevelSkip = false;
    static constexpr int kSkipToLevel = 20;

    std::string eventTableSceneName;
    engine::Ref<MapUserInterfaceHandler> mapUserInterfaceHandler;
    engine::Ref<EventRewardManager> eventRewardManager;
    const RestLevels* restSo = nullptr;
    engine::Ref<engine::SceneObject> playDialogue;
    engine::Ref<engine::Text> levelNoTxt;
    engine::Ref<engine::Text> levelNoTxtOnPlayBtn;
    engine::Ref<engine::Text> targetTxtNo;
    engine::Ref<engine::Image> targetImg;
    std::vector<std::string> levelTargetSprites;      // coins, dishes, likes
    engine::Ref<engine::Image> sideTargetImg;
    std::vector<std::string> levelSideTargetSprites;  // side target codes 1 to 3
    // Recommended-booster markers: 0 instant cook, 1 no burn, 2 combo
    // extender, 3 auto serve, 4 double coins.
    std::vector<engine::Ref<engine::SceneObject>> boostRecommendedList;
    engine::Ref<GameBoosterUserInterFaceController> boosterPanel;
    // The map's out-of-lives popup.
    engine::Ref<engine::SceneObject> energyPopUp;

    // The sub-level the dialogue offers.
    const SubLevels* SelectedLevel = nullptr;

    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

    void OpenLevelDialoguePanel();
    // The dialogue's play button. The event table's scene loads when a life
    // is left or energy is unlimited; otherwise the dialogue shrinks away and
    // the energy popup opens.
    void PlayLevel();
    void UpdatePlayBtnLevelTxt();
    // Back to the map the player came from.
    void GoBackToMapScreen();
};
