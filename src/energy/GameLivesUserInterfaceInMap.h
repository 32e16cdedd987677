#pragma once

#include "energy/LivesUserInterface.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The lives counter of the map (and menus), together with the map's
// out-of-lives popup that it inherits: the number of lives, or an
// unlimited-energy badge while unlimited energy runs, the countdown, and an
// add-lives button shown only while no life is left.
//
// Hooks:
//  OnFirstRun  everything the popup panel does; then a negative stock of
//              lives is stored as 0, the add-lives button shows when no life
//              is left, and the counter shows the lives.
//  OnUpdate    copies the lives manager's texts into the counter, the
//              countdown and the popup, and switches between the counter
//              and the badge.
class GameLivesUserInterfaceInMap : public LivesUserInterface {
    ENGINE_COMPONENT(GameLivesUserInterfaceInMap)
public:
    engine::Ref<engine::Text> numberOfTotalLives;
    engine::Ref<engine::SceneObject> unLimitedEnergyViewImage;
    engine::Ref<engine::Text> gameLivesTimers;
    engine::Ref<engine::SceneObject> addLivesButton;

    void OnFirstRun() override;
    void OnUpdate() override;
};
