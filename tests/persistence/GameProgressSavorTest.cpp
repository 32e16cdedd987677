/*
 * Drives the progress component through engine frames and checks what reaches the disk and what is
 * read back. The load comes at the end of the first frame; until then reads give the caller's
 * default and a loss of focus writes nothing. After it, saves come from a real-time timer, from
 * losing focus or from a direct call. The disk is written in the background, so the files are read
 * through IntJson, which waits for the writer first. Much of the state is static (instance, data
 * folder, clock, preferences, cloud strings), so each test has to put it back.
 */
#include "persistence/GameProgressSavor.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "persistence/NrbfStringRecord.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace {

using engine::AtomicFile;

// A missing file gives the marker "<no file>" and not a failure, so that a test can assert that
// nothing has been saved yet. A file that cannot be unwrapped fails the test, but the function
// still returns.
std::string IntJson(const TempFolder& folder) {
    std::string bytes, text, error;
    engine::BackgroundWriter::FlushAll();  // what the disk holds once the writer is done
    if (!AtomicFile::ReadWhole(folder.File("playerInt.data"), bytes)) return "<no file>";
    EXPECT_TRUE(NrbfStringRecord::Unwrap(bytes, text, error)) << error;
    return text;
}

class GameProgressSavorTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The folder and the onLoaded callback are set before the engine is made, because the
        // first frame of a test already loads from the one and calls the other.
        engine::DataFolder::Set(folder.Path());
        engine::Clock::UseFixed(engine::DateTime(2026, 12, 23, 10, 5, 0));
        engine::DevicePreferences::ResetForTests(folder.Path());
        GameProgressSavor::onLoaded = [this] { ++loadedCalls; };
        world = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        // The world goes first, so its components are destroyed while the folder and the
        // preferences still point at this test's directory.
        world.reset();
        GameProgressSavor::DestroyForTests();
        // The callback captures the fixture. Left in place, it would be called by a later test's
        // load with a fixture that no longer exists.
        GameProgressSavor::onLoaded = nullptr;
        engine::DataFolder::Reset();
        engine::Clock::Reset();
        engine::DevicePreferences::ResetForTests("");
        engine::Reachability::Set(engine::Reachability::NotReachable);
        GameConstentController::isCloudDataLoaded = false;
        GameConstentController::currentIntData.clear();
        GameConstentController::currentFloatData.clear();
        GameConstentController::currentStringData.clear();
        engine::Log::SetEcho(true);
    }

    GameProgressSavor* AddSavor(const std::string& name = "GameProgressSavor") {
        return world->CreateObject(name)->AddComponent<GameProgressSavor>();
    }
    // Puts a full set of three files in the folder, with the float and string lists empty. Call it
    // before the first step, since that is when the component loads.
    void WriteInts(const std::string& json) {
        ASSERT_TRUE(AtomicFile::WriteAtomically(folder.File("playerInt.data"), NrbfStringRecord::Wrap(json)));
        ASSERT_TRUE(AtomicFile::WriteAtomically(folder.File("playerFloat.data"), NrbfStringRecord::Wrap("[]")));
        ASSERT_TRUE(AtomicFile::WriteAtomically(folder.File("playerString.data"), NrbfStringRecord::Wrap("[]")));
    }

    TempFolder folder;
    std::unique_ptr<engine::Engine> world;
    int loadedCalls = 0;
};

TEST_F(GameProgressSavorTest, LoadsAtTheEndOfTheFirstFrame) {
    WriteInts(R"([{"prefKey":"TotalCoins","prefValue":250},{"prefKey":"IsOldDataReplaceWithNewOne","prefValue":1}])");
    GameProgressSavor* savor = AddSavor();
    ASSERT_EQ(GameProgressSavor::instance, savor);
    // The file already holds 250, but nothing has been loaded yet, so the default of 130 comes
    // back.
    EXPECT_EQ(savor->GetInt("TotalCoins", 130), 130);
    world->Step(1.0f / 60);
    EXPECT_EQ(savor->GetInt("TotalCoins", 130), 250);
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_EQ(savor->store.intPath, folder.File("playerInt.data"));
    // The days-played stamp is set right after the load.
    EXPECT_TRUE(engine::DevicePreferences::HasKey("PlayCookingGameCounter"));
}

TEST_F(GameProgressSavorTest, SurvivesSceneChangesAndStaysTheOnlyInstance) {
    GameProgressSavor* first = AddSavor();
    EXPECT_TRUE(first->Owner()->IsPersistent());
    engine::SceneObject* secondObject = world->CreateObject("Another");
    secondObject->AddComponent<GameProgressSavor>();
    // After this step the duplicate's whole object is gone, not just its component, so the checks
    // below look it up by name and leave secondObject alone.
    world->Step(1.0f / 60);
    EXPECT_EQ(GameProgressSavor::instance, first);
    EXPECT_EQ(world->Find("Another"), nullptr);
    EXPECT_NE(world->Find("GameProgressSavor"), nullptr);
}

// Periodic saves run in real time: 45 s after the load, then every 15 s,
// also while play is stopped.
TEST_F(GameProgressSavorTest, PeriodicSavesFollowRealTime) {
    GameProgressSavor* savor = AddSavor();
    world->SetTimeScale(0.0f);
    world->Step(1.0f / 60);  // the load (first install)
    savor->SetInt("TotalCoins", 1);
    // Stops just short of the first save at 45 s; the next 0.2 s carries the time to 45.1 s.
    world->RunFor(44.9f);
    EXPECT_EQ(IntJson(folder), "<no file>");
    world->RunFor(0.2f);
    // The closing brace belongs to the pattern: without it a stored 10 would also match the 1.
    EXPECT_NE(IntJson(folder).find("\"TotalCoins\",\"prefValue\":1}"), std::string::npos);

    savor->SetInt("TotalCoins", 2);
    // 45.1 + 14.8 = 59.9 s, still before the second save at 60 s, so the file must hold the old
    // value. The next 0.2 s passes it.
    world->RunFor(14.8f);
    EXPECT_NE(IntJson(folder).find("\"prefValue\":1}"), std::string::npos);
    world->RunFor(0.2f);
    EXPECT_NE(IntJson(folder).find("\"prefValue\":2}"), std::string::npos);

    savor->SetInt("TotalCoins", 3);
    // From 60.1 s to 75.1 s, which takes in the third save at 75 s and shows that the timer keeps
    // repeating.
    world->RunFor(15.0f);
    EXPECT_NE(IntJson(folder).find("\"prefValue\":3}"), std::string::npos);
}

TEST_F(GameProgressSavorTest, LosingFocusSavesProgressAndDevicePreferences) {
    GameProgressSavor* savor = AddSavor();
    world->Step(1.0f / 60);
    savor->SetInt("TotalGems", 7);
    engine::DevicePreferences::SetInt("SoundState", 0);
    // No frame is stepped after this, so both files must come from the loss of focus itself and
    // not from the timer or the write at the end of a frame.
    world->SetFocus(false);
    EXPECT_NE(IntJson(folder).find("\"TotalGems\",\"prefValue\":7"), std::string::npos);
    EXPECT_TRUE(AtomicFile::Exists(folder.File("device_preferences.json")));  // IntJson waited for every writer
}

TEST_F(GameProgressSavorTest, FocusLostBeforeTheLoadDoesNotOverwriteTheFiles) {
    WriteInts(R"([{"prefKey":"TotalCoins","prefValue":250}])");
    GameProgressSavor* savor = AddSavor();
    // Stands for a value set before the load. If losing focus saved it, the 250 on disk would be
    // overwritten by 0; as it is, the load below replaces the 0 in memory.
    savor->SetInt("TotalCoins", 0);
    world->SetFocus(false);
    EXPECT_EQ(IntJson(folder), R"([{"prefKey":"TotalCoins","prefValue":250}])");
    world->SetFocus(true);
    world->Step(1.0f / 60);
    EXPECT_EQ(savor->GetInt("TotalCoins", 130), 250);
}

TEST_F(GameProgressSavorTest, DevicePreferencesAreWrittenAtTheEndOfAFrame) {
    AddSavor();
    world->Step(1.0f / 60);
    engine::DevicePreferences::SetString("language", "French");
    std::string text;
    // The result is not checked, because a file that does not exist yet is as good here as one
    // without the new value.
    AtomicFile::ReadWhole(folder.File("device_preferences.json"), text);
    EXPECT_EQ(text.find("French"), std::string::npos);
    world->Step(1.0f / 60);
    EXPECT_FALSE(engine::DevicePreferences::IsDirty());
    engine::DevicePreferences::ResetForTests(folder.Path());
    EXPECT_EQ(engine::DevicePreferences::GetString("language", ""), "French");
}

TEST_F(GameProgressSavorTest, CloudCopyIsTakenOnlyWhenOnlineAndHandedOver) {
    GameProgressSavor* savor = GameProgressSavor::CreateForTests(folder.Path());
    GameConstentController::currentIntData = R"([{"prefKey":"TotalGems","prefValue":44}])";
    GameConstentController::currentFloatData = "[]";
    GameConstentController::currentStringData = "[]";
    // Both conditions are needed: a copy without a connection and a connection without a copy each
    // leave 0. The row that succeeds comes last because all rows share one savor, and a copy taken
    // earlier could still be found by the rows that expect 0.
    struct Case {
        engine::Reachability::Status reach;
        bool handedOver;
        int expected;
    } cases[] = {
        {engine::Reachability::NotReachable, true, 0},
        {engine::Reachability::ViaLocalArea, false, 0},
        {engine::Reachability::ViaCarrier, true, 44},
    };
    for (const auto& c : cases) {
        engine::Reachability::Set(c.reach);
        GameConstentController::isCloudDataLoaded = c.handedOver;
        savor->LoadDataFromServerOrTextFile();
        EXPECT_EQ(savor->FindCloudIntData("TotalGems"), c.expected);
    }
}

TEST_F(GameProgressSavorTest, TestInstanceWorksWithoutTheEngine) {
    // With the engine gone no frame will end, so nothing loads by itself and the test has to call
    // LoadData.
    world.reset();
    GameProgressSavor* savor = GameProgressSavor::CreateForTests(folder.Path());
    EXPECT_EQ(GameProgressSavor::instance, savor);
    savor->SetString("unlockMap", "Italy_Map");
    // The test does not wait for the writer here, so the next instance must find the finished save
    // without help from its caller.
    savor->SaveLocally();
    GameProgressSavor* next = GameProgressSavor::CreateForTests(folder.Path());
    EXPECT_EQ(GameProgressSavor::instance, next);
    next->LoadData();
    EXPECT_EQ(next->GetString("unlockMap", ""), "Italy_Map");
    GameProgressSavor::DestroyForTests();
    EXPECT_EQ(GameProgressSavor::instance, nullptr);
}

}  // namespace
