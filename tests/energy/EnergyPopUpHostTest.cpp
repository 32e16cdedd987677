// Closing the out-of-lives popup reaches the map screen through the host the
// map's scene builder wired, and never a map that is gone.
#include <gtest/gtest.h>

#include "energy/EnergyPopUpHost.h"
#include "energy/LivesFixture.h"

namespace livestest {
namespace {

class FakeMapScreen : public EnergyPopUpHost {
    ENGINE_COMPONENT(FakeMapScreen)
public:
    int dismissed = 0;
    void DismissEnergyPopUp() override { ++dismissed; }
};

using EnergyPopUpHostTest = LivesTest;

TEST_F(EnergyPopUpHostTest, ClosingTheDialogueDismissesTheWiredMapPopUp) {
    GameLivesController* lives = OpenApp();
    ASSERT_NE(lives, nullptr);
    auto* map = world->CreateObject("Hometown_Map")->AddComponent<FakeMapScreen>();
    lives->energyPopUpHost = map;

    GameLivesController::CloseEnergyDialogue();
    EXPECT_EQ(map->dismissed, 1);
    GameLivesController::CloseEnergyDialogue();
    EXPECT_EQ(map->dismissed, 2);
}

TEST_F(EnergyPopUpHostTest, AMapThatIsGoneIsNotCalled) {
    GameLivesController* lives = OpenApp();
    ASSERT_NE(lives, nullptr);
    auto* map = world->CreateObject("Hometown_Map")->AddComponent<FakeMapScreen>();
    lives->energyPopUpHost = map;
    world->Destroy(map->Owner());
    world->Step(0.0f);

    EXPECT_TRUE(lives->energyPopUpHost.IsEmpty());
    GameLivesController::CloseEnergyDialogue();  // must not reach the freed screen
}

}  // namespace
}  // namespace livestest
