// The progress-selection panel: both columns as the player reads them, the
// choice taking effect on the store at once, and no panel when the cloud
// copy holds no real progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Text.h"
#include "model/GameKeys.h"
#include "persistence/GameProgressSavor.h"
#include "support/TempFolder.h"
#include "ui/PlayFab_MainMenuUI.h"
#include "world/GameTestWorld.h"

namespace {

// The level key is made of the table number and the map that kCloudStrings gives, 1 and
// Hometown_Map; change one list and the other has to follow. The amounts differ from the device's
// 40 coins and 3 gems, so a mixed-up column shows.
const std::string kCloudInts =
    R"([{"prefKey":"TotalCoins","prefValue":900},{"prefKey":"TotalGems","prefValue":12},)"
    R"({"prefKey":"TotalLevelNumber1Hometown_Map","prefValue":7},{"prefKey":"DataLoadedToServerOnce","prefValue":1}])";
// Table and map are stored under internal names, and the panel is expected to show them as
// "Breakfast House" and "Hometown". The date is shown just as it is stored.
const std::string kCloudStrings =
    R"([{"prefKey":"unlockTable","prefValue":"BreakFastRes"},{"prefKey":"LastUnlockTableNo","prefValue":"1"},)"
    R"({"prefKey":"unlockMap","prefValue":"Hometown_Map"},{"prefKey":"SaveDateData","prefValue":"01/02/2025 10:30"}])";

class PlayFabMainMenuUITest : public testsupport::GameTestWorld {
protected:
    // The data folder and preferences are set before the engine and the store are built. LoadData
    // comes before the two SetInt calls, so the 40 coins and 3 gems count as progress made after
    // the load.
    void SetUp() override {
        engine::DataFolder::Set(folder.Path());
        engine::DevicePreferences::ResetForTests(folder.Path());
        world = std::make_unique<engine::Engine>();
        store = GameProgressSavor::CreateForTests(folder.Path());
        // A first install: no files, the device lists are the lists being played.
        store->LoadData();
        store->SetInt(GameKeys::TotalCoins, 40);
        store->SetInt(GameKeys::TotalGems, 3);

        engine::SceneObject* root = world->CreateObject("Menu");
        ui = root->AddComponent<PlayFab_MainMenuUI>();
        ui->mainDialogue = world->CreateObject("Backdrop", root);
        // The panel sits inside the backdrop and both start hidden, so ShowProgressPanel has to
        // switch on the two of them before the panel is active in the hierarchy.
        ui->ProgressSelectionPanel = world->CreateObject("Selection", ui->mainDialogue.Get());
        ui->mainDialogue->SetActive(false);
        ui->ProgressSelectionPanel->SetActive(false);
        auto text = [&](const char* name) { return world->CreateObject(name, root)->AddComponent<engine::Text>(); };
        ui->gemsDevice = text("gemsDevice");
        ui->coinDevice = text("coinDevice");
        ui->tableLevelNoDevice = text("tableLevelNoDevice");
        ui->mapNameDevice = text("mapNameDevice");
        ui->dateDevice = text("dateDevice");
        ui->gemsServer = text("gemsServer");
        ui->coinServer = text("coinServer");
        ui->tableLevelNoServer = text("tableLevelNoServer");
        ui->mapNameServer = text("mapNameServer");
        ui->dateServer = text("dateServer");
    }
    // The menu goes before the store it works on, and the store is dropped so that the next test
    // can create its own.
    void TearDown() override {
        world.reset();
        GameProgressSavor::DestroyForTests();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0f / 60.0f);
    }

    TempFolder folder;
    std::unique_ptr<engine::Engine> world;
    GameProgressSavor* store = nullptr;
    PlayFab_MainMenuUI* ui = nullptr;
};

TEST_F(PlayFabMainMenuUITest, ShowsBothSidesTheDeviceAsPlayedOnAFirstInstallAndNowForItsMissingDate) {
    // Loading the cloud lists only sets them beside the device's progress: the device column below
    // still reads 40 and 3.
    ASSERT_TRUE(store->store.LoadCloudLists(kCloudInts, "[]", kCloudStrings));
    // The device has no SaveDateData, so its date falls back to the present, written in the same
    // short form as the cloud's date.
    const std::string now = engine::Clock::Now().ToShortForm();
    ui->ShowProgressPanel();
    EXPECT_TRUE(ui->ProgressSelectionPanel->ActiveInHierarchy());
    EXPECT_EQ(ui->coinDevice->text, "40");
    EXPECT_EQ(ui->gemsDevice->text, "3");
    EXPECT_EQ(ui->dateDevice->text, now);
    EXPECT_EQ(ui->coinServer->text, "900");
    EXPECT_EQ(ui->gemsServer->text, "12");
    EXPECT_EQ(ui->tableLevelNoServer->text, "Breakfast House Level: 7");
    EXPECT_EQ(ui->mapNameServer->text, "Hometown");
    EXPECT_EQ(ui->dateServer->text, "01/02/2025 10:30");
}

TEST_F(PlayFabMainMenuUITest, KeepingTheDeviceOnAFirstInstallKeepsWhatWasPlayed) {
    ASSERT_TRUE(store->store.LoadCloudLists(kCloudInts, "[]", kCloudStrings));
    ui->ShowProgressPanel();
    ui->DeviceDataSelected();
    // Checked before a frame runs: the choice holds at once, and just the closing of the panel may
    // take time.
    EXPECT_EQ(store->GetInt(GameKeys::TotalCoins, 0), 40);
    EXPECT_TRUE(GameKeys::isDataSelectionDone());
    // 45 frames of 1/60 s are 0.75 s, the time the panel is given to close.
    Frames(45);
    EXPECT_FALSE(ui->ProgressSelectionPanel->ActiveSelf());
}

TEST_F(PlayFabMainMenuUITest, TakingTheCloudMakesItTheProgressAndTheNextSaveWritesIt) {
    ASSERT_TRUE(store->store.LoadCloudLists(kCloudInts, "[]", kCloudStrings));
    ui->ShowProgressPanel();
    ui->CloudDataSelected();
    // The cloud's coins are in the live progress before anything is saved.
    EXPECT_EQ(store->GetInt(GameKeys::TotalCoins, 0), 900);
    store->SaveLocally();
    // Saving goes on in the background, so the files must be complete before they are read again
    // below.
    ASSERT_TRUE(store->store.WaitForSaves());

    // Takes down the menu and the store as TearDown does, then builds a new store on the same
    // folder, so 900 and 7 can only come from the files. `store` and `ui` must not be used from
    // here on; TearDown then destroys the new store.
    world.reset();
    GameProgressSavor::DestroyForTests();
    GameProgressSavor* reread = GameProgressSavor::CreateForTests(folder.Path());
    reread->LoadData();
    EXPECT_EQ(reread->GetInt(GameKeys::TotalCoins, 0), 900);
    EXPECT_EQ(reread->GetInt("TotalLevelNumber1Hometown_Map", 0), 7);
}

TEST_F(PlayFabMainMenuUITest, ACloudCopyWithoutRealProgressOpensNothingAndMarksTheChoiceDone) {
    // These ints hold coins alone, without the gems, the level or the DataLoadedToServerOnce entry
    // of kCloudInts; a coin amount by itself is not real progress.
    ASSERT_TRUE(store->store.LoadCloudLists(R"([{"prefKey":"TotalCoins","prefValue":900}])", "[]", kCloudStrings));
    // Switched on by hand, so that finding it off below proves the call closes the backdrop when
    // it has nothing to offer.
    ui->mainDialogue->SetActive(true);
    ui->ShowProgressPanel();
    EXPECT_FALSE(ui->ProgressSelectionPanel->ActiveSelf());
    EXPECT_FALSE(ui->mainDialogue->ActiveSelf());
    EXPECT_TRUE(GameKeys::isDataSelectionDone());
    EXPECT_EQ(store->GetInt(GameKeys::TotalCoins, 0), 40);
}

}  // namespace
