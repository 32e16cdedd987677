#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The widgets of one of the four task cards, set by the scene builder. No
// behaviour of its own: DaytoDayTasksCoordinator fills it, in the current
// language (its texts are plain texts the coordinator translates).
class ChallengeCard : public engine::Component {
    ENGINE_COMPONENT(ChallengeCard)
public:
    engine::Ref<engine::Text> agendaName;
    engine::Ref<engine::Text> agendaDretail;
    engine::Ref<engine::Text> bonusAmount;
    engine::Ref<engine::Text> obtainValue;
    engine::Ref<engine::Text> totalAmount;
    engine::Ref<engine::Text> collectButtonTxt;
    engine::Ref<engine::Image> loadingBar;
    engine::Ref<engine::SceneObject> taskCompletedMessage;
    engine::Ref<engine::SceneObject> controlPanelForButtons;
    engine::Ref<engine::SceneObject> reloadButton;
    engine::Ref<engine::SceneObject> relaodAdIcons;
    engine::Ref<engine::SceneObject> relaodDiamindIcons;
    // Whether the task can be claimed (its target is reached).
    bool isRedeem = false;
};
