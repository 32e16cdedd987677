/*
 * Changes every service the test touches away from its default, calls ResetPlatformServices once,
 * and checks that each is back. The values to compare with, a first random draw and the default
 * data folder, are taken before anything is changed.
 */
#include "engine/platform/PlatformServices.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Random.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/SilentAudio.h"

using namespace engine;

class PlatformServicesTest : public platform_test::PlatformTest {};

TEST_F(PlatformServicesTest, ResetBringsEveryServiceBackToItsDefaults) {
    Random::Seed(0);
    // Seed 0 gives the draw that must come first again after the reset, which replaces seed 99.
    int firstDraw = Random::Range(0, 1 << 30);
    platform_test::TempFolder temp;
    platform_test::ScopedEnv home("HOME", temp.Path().c_str());
    platform_test::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    platform_test::ScopedEnv env("SHORTORDER_DATA_DIR", nullptr);
    const std::string defaultFolder = DataFolder::Path();

    Log::Write("noise");
    Random::Seed(99);
    Clock::UseFixed(DateTime(2001, 1, 1));
    Reachability::Set(Reachability::ViaLocalArea);
    DataFolder::Set(temp.File("elsewhere"));
    ASSERT_TRUE(Localisation::SetLanguage("French"));
    Audio::SetDevice(std::make_unique<SilentAudio>());
    Audio::Device().LoadClip("x", AudioClip{{0, 0}});

    ResetPlatformServices();

    EXPECT_EQ(Log::Count(), 0u);
    EXPECT_EQ(Random::Range(0, 1 << 30), firstDraw);
    EXPECT_TRUE(Clock::IsOsClock());
    EXPECT_EQ(Reachability::Get(), Reachability::NotReachable);
    EXPECT_EQ(DataFolder::Path(), defaultFolder);
    EXPECT_EQ(Localisation::CurrentLanguage(), "English");
    ASSERT_NE(Audio::Silent(), nullptr);
    // The device is silent both before and after, so the missing clip is what shows that the old
    // device's contents are gone.
    EXPECT_FALSE(Audio::Device().HasClip("x"));
}
