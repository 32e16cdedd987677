// The very first level a fresh install plays, 1-1 of the breakfast house as
// shipped: its guidance teaches the chocolate crepe and the coffee while the
// clock runs, so the level must leave a slow new player enough time. A player
// who waits for each highlight and taps it, and keeps the same slow pace
// afterwards, wins it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "automation/LevelPlayFixture.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/DevicePreferences.h"
#include "level/LevelLibrary.h"
#include "support/CaseName.h"

namespace automationtest {
namespace {

struct NewPlayerCase {
    const char* name;
    // Seconds between two taps, and before a new highlight or chance is tapped.
    float gap;
    float reaction;
    uint64_t seed;
};
void PrintTo(const NewPlayerCase& c, std::ostream* os) { *os << c.name; }

class FirstGuidedLevelTest : public LevelPlayTest, public ::testing::WithParamInterface<NewPlayerCase> {};

TEST_P(FirstGuidedLevelTest, ASlowPlayerWhoFollowsTheHighlightsWinsIt) {
    const NewPlayerCase& c = GetParam();
    engine::Random::Seed(c.seed);
    const SubLevels* first = LevelLibrary::Instance().Find("BreakFastRes", 1, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::TutorialPlayedKey(1, 1, "Hometown_Map"), 0),
              0)
        << "a fresh install has not played the guidance";

    Start(*first);
    bot = std::make_unique<AutoplayBot>(AutoplayBot::TapRate{c.gap, c.reaction, 0.05f});
    const LevelOutcome outcome = RunToOutcome(first->levelTime + 30.0f);

    // The guidance really ran and was followed to its end: the chocolate
    // crepe and the coffee were taught, and the level key is set.
    EXPECT_EQ(engine::DevicePreferences::GetInt("Rest1ToastChocolateTut", 0), 1);
    EXPECT_EQ(engine::DevicePreferences::GetInt("Rest1CoffeeTut", 0), 1);
    EXPECT_EQ(GameBusinessModel::Get_Int_PreferenceValue(GameConstentController::TutorialPlayedKey(1, 1, "Hometown_Map"), 0),
              1);
    size_t followed = 0;
    for (const std::string& action : tapActions) followed += action == "follow the highlight" ? 1 : 0;
    EXPECT_GE(followed, 5u) << "crepe source, toaster, chocolate, plate and coffee were tapped through the highlight";
    for (size_t i = 1; i < tapTimes.size(); ++i) {
        if (tapActions[i] == "throw plate away" && tapActions[i - 1] == "throw plate away") continue;
        EXPECT_GE(tapTimes[i] - tapTimes[i - 1], c.gap - 1e-6) << "tap " << i << ": " << tapActions[i];
    }

    EXPECT_EQ(outcome.state, LevelOutcome::State::Won) << outcome.Line();
    EXPECT_GE(outcome.achieved, first->coins) << outcome.Line();
}

INSTANTIATE_TEST_SUITE_P(
    NewPlayers, FirstGuidedLevelTest,
    ::testing::Values(NewPlayerCase{"taps 2.5 s apart", 2.5f, 2.5f, 1}, NewPlayerCase{"taps 2.5 s apart, another seed", 2.5f, 2.5f, 7},
                      NewPlayerCase{"taps 3 s apart", 3.0f, 3.0f, 3}),
    [](const ::testing::TestParamInfo<NewPlayerCase>& info) { return testsupport::CaseName(info.param.name); });

}  // namespace
}  // namespace automationtest
