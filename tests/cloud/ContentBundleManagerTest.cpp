// Remote content: what is fetched lands in the data folder under its own
// name only, a completed download is never fetched again, and a failure
// leaves the next request free to try.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "cloud/ContentBundleManager.h"
#include "cloud/ContentFileName.h"
#include "cloud/FolderContentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "model/GameFlags.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a missing download shows up as a
// failed comparison with the expected bytes.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ContentBundleTest : public testsupport::GameTestWorld {
protected:
    // The folders come first, then the data folder and the preferences are pointed at them, and
    // the engine and manager are built on top. Preferences are reset for each test because a flag
    // kept from an earlier one would make a download look finished. The source is handed over
    // before the first frame runs.
    void SetUp() override {
        data = top.File("data");
        remote = top.File("remote");
        fs::create_directories(data);
        fs::create_directories(remote + "/Android");
        engine::DataFolder::Set(data);
        engine::DevicePreferences::ResetForTests(data);
        world = std::make_unique<engine::Engine>();
        engine::SceneObject* object = world->CreateObject("ContentBundleManager");
        manager = object->AddComponent<ContentBundleManager>();
        source = std::make_shared<FolderContentSource>(remote);
        source->chunk = 4;
        manager->source = source;
        world->Step(1.0f / 60.0f);
    }
    // The engine goes while the source and the temporary folders still exist. The raw `manager`
    // pointer must not be used after this.
    void TearDown() override { world.reset(); }

    // Replaces what the file held before. The stream does not create folders, so a sub folder has
    // to exist already; otherwise nothing is written and no error is raised.
    void Remote(const std::string& relative, const std::string& bytes) {
        std::ofstream(remote + "/" + relative, std::ios::binary) << bytes;
    }
    // Frames until the running downloads are over (a worker thread does the work).
    void RunDownloads() {
        // Returns at once when no download is running. Otherwise it gives the worker up to 2000
        // frames with at least 1 ms of real time after each, so a stuck download ends in a failure
        // after some seconds instead of hanging the run.
        for (int i = 0; i < 2000 && manager->downloadReqCalled; ++i) {
            world->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion inside a helper leaves just the helper, so the calling test still runs
        // its own checks afterwards.
        ASSERT_FALSE(manager->downloadReqCalled) << "the downloads never ended";
    }

    TempFolder top;
    std::string data, remote;
    std::unique_ptr<engine::Engine> world;
    ContentBundleManager* manager = nullptr;
    std::shared_ptr<FolderContentSource> source;
};

TEST_F(ContentBundleTest, AFetchedFileIsWrittenInTheDataFolderFlaggedAndNeverFetchedAgain) {
    Remote("Android/recipes.bin", "twelve bytes");
    manager->DownloadContentFromDropBox("recipes.bin", "Android/");
    RunDownloads();
    EXPECT_EQ(ReadBytes(data + "/recipes.bin"), "twelve bytes");
    EXPECT_TRUE(ContentBundleManager::IsDownloaded("recipes.bin"));
    EXPECT_FALSE(fs::exists(data + "/recipes.bin.tmp"));

    // The new bytes differ from the first ones, so a second fetch would show in the file as well
    // as in the count.
    Remote("Android/recipes.bin", "changed");
    manager->DownloadContentFromDropBox("recipes.bin", "Android/");
    RunDownloads();
    EXPECT_EQ(source->fetches.load(), 1);
    EXPECT_EQ(ReadBytes(data + "/recipes.bin"), "twelve bytes");
}

TEST_F(ContentBundleTest, ASceneDownloadShowsItsProgressRaisesTheEventOnceAndIsRemembered) {
    Remote("Android/EventMap", std::string(400, 'x'));
    engine::SceneObject* bar = world->CreateObject("Bar");
    auto* fill = bar->AddComponent<engine::Image>();
    fill->fillMethod = engine::FillMethod::Horizontal;
    // Starts away from the end value, so the 1.0 expected after the download has to be set by the
    // progress code.
    fill->fillAmount = 0.3f;
    auto* percent = world->CreateObject("Percent")->AddComponent<engine::Text>();
    struct Listener : GameEventOwner {
        int raised = 0;
        void Heard() { ++raised; }
    } listener;
    GameEventController::eventMapDownloadEvent.Subscribe(&listener, &Listener::Heard);
    // A reference, not a copy, so later checks read the current count.
    const int& raised = listener.raised;

    manager->CheckAndDownloadContentScenes("EventMap", fill, percent);
    // Read before a frame has run: the request itself sets the flag and the content name, and does
    // not leave that to the worker.
    EXPECT_TRUE(GameFlags::isFileDownloading);
    EXPECT_EQ(manager->contentName, "EventMap");
    RunDownloads();
    EXPECT_FALSE(GameFlags::isFileDownloading);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
    EXPECT_EQ(percent->text, "100%");
    EXPECT_TRUE(ContentBundleManager::IsDownloaded("EventMap"));

    // For a scene already fetched the flag stays down straight after the call, and neither the
    // fetch count nor the event count moves from 1.
    manager->CheckAndDownloadContentScenes("EventMap", fill, percent);
    EXPECT_FALSE(GameFlags::isFileDownloading);
    EXPECT_EQ(source->fetches.load(), 1);
    EXPECT_EQ(raised, 1);
}

TEST_F(ContentBundleTest, ASceneInstalledWithTheGameIsNeverFetched) {
    // The remote side does hold the scene, so a count of zero fetches comes from the installed
    // check and not from a missing file.
    Remote("Android/EventMap", std::string(400, 'x'));
    // Registering the name is enough to count as installed; the empty builder is not needed for
    // anything here. SnowMap is not registered and so reads as not installed.
    world->RegisterScene("EventMap", [](engine::Scene&) {});
    EXPECT_TRUE(ContentBundleManager::IsInstalledWithGame("EventMap"));
    EXPECT_FALSE(ContentBundleManager::IsInstalledWithGame("SnowMap"));

    manager->CheckAndDownloadContentScenes("EventMap", {}, {});
    EXPECT_FALSE(GameFlags::isFileDownloading) << "no download starts for a scene the game has";
    EXPECT_EQ(manager->contentName, "");
    // A download started by mistake would need frames to get going; without these the zero count
    // below could simply be read too early.
    for (int i = 0; i < 5; ++i) world->Step(1.0f / 60.0f);
    EXPECT_EQ(source->fetches.load(), 0);
    EXPECT_FALSE(fs::exists(data + "/EventMap"));
    EXPECT_FALSE(ContentBundleManager::IsDownloaded("EventMap")) << "installed is not downloaded";
    // Available is the wider question: it is true here through the installed scene although the
    // downloaded flag is unset.
    EXPECT_TRUE(ContentBundleManager::IsAvailable("EventMap"));
}

TEST_F(ContentBundleTest, AFailedDownloadLeavesTheFlagUnsetAndTheNextRequestTriesAgain) {
    // There is no such remote file yet, so this attempt reaches the source and fails there. It
    // still counts as a fetch, which is why the total after the retry is 2.
    manager->DownloadContentFromDropBox("later.bin", "Android/");
    RunDownloads();
    EXPECT_FALSE(ContentBundleManager::IsDownloaded("later.bin"));
    EXPECT_FALSE(fs::exists(data + "/later.bin"));

    Remote("Android/later.bin", "here now");
    manager->DownloadContentFromDropBox("later.bin", "Android/");
    RunDownloads();
    EXPECT_EQ(source->fetches.load(), 2);
    EXPECT_EQ(ReadBytes(data + "/later.bin"), "here now");
}

TEST_F(ContentBundleTest, WithoutASourceNothingIsDownloadedOrFlagged) {
    // With no source the scene request must not leave isFileDownloading or the running state set,
    // or the game would wait for a download that cannot end.
    manager->source = nullptr;
    manager->CheckAndDownloadContentScenes("EventMap", {}, {});
    RunDownloads();
    EXPECT_FALSE(ContentBundleManager::IsDownloaded("EventMap"));
    EXPECT_FALSE(GameFlags::isFileDownloading);
}

struct BadName {
    std::string label;
    std::string name;
};
void PrintTo(const BadName& bad, std::ostream* out) { *out << bad.label; }

// Building on ContentBundleTest gives each bad name the same fresh folders, manager and source as
// the tests above.
class ContentBadNameTest : public ContentBundleTest, public ::testing::WithParamInterface<BadName> {};

// The remote side holds a file under each name, so a fetch would succeed:
// only the name check stands between it and the disk.
TEST_P(ContentBadNameTest, IsRefusedAndNothingIsWrittenAnywhere) {
    fs::create_directories(remote + "/Android/sub");
    fs::create_directories(remote + "/outside");
    for (const char* file : {"Android/sub/x.bin", "outside/x.bin", "Android/link.bin"}) Remote(file, "payload");
    // Counted over the whole temporary folder, remote side included, after the payloads are in
    // place, so a new file in the data folder or beside it changes the total.
    int filesBefore = 0;
    for (const auto& entry : fs::recursive_directory_iterator(top.Path())) filesBefore += entry.is_regular_file();

    manager->DownloadContentFromDropBox(GetParam().name, "Android/");
    RunDownloads();
    int filesAfter = 0;
    for (const auto& entry : fs::recursive_directory_iterator(top.Path())) filesAfter += entry.is_regular_file();
    EXPECT_EQ(filesAfter, filesBefore);
    // This also covers names that point outside the counted folder, such as /tmp/x.bin: the
    // refusal has to come before the source is asked.
    EXPECT_EQ(source->fetches.load(), 0);
    EXPECT_FALSE(ContentBundleManager::IsDownloaded(GetParam().name));
}

// Joined to the prefix, the first name gives Android/../outside/x.bin, which is the payload in
// outside. The backslash name is a single plain file name on POSIX systems but a path on Windows,
// so it is refused as well.
INSTANTIATE_TEST_SUITE_P(Names, ContentBadNameTest,
                         ::testing::Values(BadName{"up into a sibling", "../outside/x.bin"},
                                           BadName{"up twice", "../../x.bin"}, BadName{"into a sub folder", "sub/x.bin"},
                                           BadName{"absolute", "/tmp/x.bin"}, BadName{"parent", ".."},
                                           BadName{"itself", "."}, BadName{"empty", ""},
                                           BadName{"backslashes", "a\\..\\x.bin"}),
                         [](const ::testing::TestParamInfo<BadName>& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // and the labels contain spaces.
                             return testsupport::CaseName(info.param.label);
                         });

// A link already in the data folder that leads out of it is not written through.
TEST_F(ContentBundleTest, ANameThatIsALinkLeadingOutOfTheDataFolderIsRefused) {
    fs::create_directories(top.File("elsewhere"));
    // The link's target does not exist yet but its folder does, so writing through the link would
    // create target.bin, and that is the file looked for below.
    fs::create_symlink(top.File("elsewhere/target.bin"), data + "/link.bin");
    Remote("Android/link.bin", "payload");
    manager->DownloadContentFromDropBox("link.bin", "Android/");
    RunDownloads();
    EXPECT_FALSE(fs::exists(top.File("elsewhere/target.bin")));
    EXPECT_EQ(source->fetches.load(), 0);
}

// "Android" fails for want of the closing slash, while "/etc/" and "Android//" each contain an
// empty name between or before slashes. "../" ends correctly, but its name leads to the parent
// folder.
TEST(ContentFileNameTest, AFolderPrefixIsEmptyOrBareNamesEachEndedBySlash) {
    EXPECT_TRUE(ContentFileName::IsFolderPrefix(""));
    EXPECT_TRUE(ContentFileName::IsFolderPrefix("Android/"));
    EXPECT_TRUE(ContentFileName::IsFolderPrefix("Android/maps/"));
    EXPECT_FALSE(ContentFileName::IsFolderPrefix("Android"));
    EXPECT_FALSE(ContentFileName::IsFolderPrefix("../"));
    EXPECT_FALSE(ContentFileName::IsFolderPrefix("/etc/"));
    EXPECT_FALSE(ContentFileName::IsFolderPrefix("Android//"));
}

}  // namespace
