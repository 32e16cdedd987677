// Two installations (two data folders) pointed at one cloud folder, each a
// headless run of the built game: what one device saves, the other shows
// beside its own progress, and the player keeps the copy they choose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cloud/CloudCopyFile.h"
#include "cloud/CloudFolderAccount.h"
#include "scenarios/BinaryRun.h"

using binaryrun::Quote;
using nlohmann::json;

namespace {

// Drives whole runs of the built game through the shell and judges them from outside: by exit
// code, by the JSON dump each run leaves, and by the bytes in the cloud folder. Checks on panels
// sit inside the scenario text and are made by the game itself, while saved values are compared
// here afterwards. A device is just a named data folder, so runs under one name continue the same
// installation, and the shared cloud folder is what links two names. Order matters within a test,
// because each run starts from what the earlier ones left on disk.
const std::string kPanel = "Canvas/CloudBackdrop/ProgressSelection";

// Only the common part of the command: callers append their script, level or dump options. Both
// folders are quoted because the line goes through a shell.
std::string Game(const std::string& data, const std::string& cloud) {
    return Quote(SHORTORDER_BINARY) + " --headless --data-dir " + Quote(data) + " --cloud-dir " + Quote(cloud);
}

// Binary mode keeps the bytes unchanged, which the damaged-copy comparison relies on. A file that
// can't be opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A progress value in a dump: -1 when absent.
int ProgressInt(const json& dump, const std::string& key) {
    // Covers a dump that isn't a JSON object. An object must hold sections.progress.int, since the
    // const lookup below doesn't tolerate a missing key.
    if (!dump.is_object()) return -1;
    for (const auto& record : dump["sections"]["progress"]["int"])
        if (record["prefKey"] == key) return record["prefValue"].get<int>();
    return -1;
}
// Counts lines, not occurrences: a line holding the fragment twice adds one. A dump that isn't an
// object also gives 0, so a result of 0 alone doesn't show that the run went well.
int LogLinesWith(const json& dump, const std::string& fragment) {
    int lines = 0;
    if (dump.is_object())
        for (const auto& line : dump["log"])
            if (line.get<std::string>().find(fragment) != std::string::npos) ++lines;
    return lines;
}

class CloudTwoDevices : public ::testing::Test {
protected:
    // Must stay declared above `cloud`, whose initializer calls it; members are initialized in
    // declaration order.
    binaryrun::TempFolder folder{"cloud-two-devices"};
    std::string cloud = folder.File("cloud");
    void SetUp() override { std::filesystem::create_directories(cloud); }

    // Device A plays the first level with the bot and quits: its save goes
    // to the cloud folder too. Returns A's end dump.
    json DeviceAPlays() {
        const std::string dump = folder.File("a.json");
        const auto run = binaryrun::Shell(Game(folder.File("a"), cloud) + " --autoplay --level 1-1 --dump " + Quote(dump));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a function
        // that returns a value.
        EXPECT_TRUE(std::filesystem::exists(cloud + "/" + CloudFolderAccount::kFileName)) << run.output;
        return binaryrun::ReadJson(dump);
    }

    // A run of a device playing `scenario` (written here); returns its end dump.
    json Play(const std::string& device, const std::string& scenario, int expectedExit = 0) {
        // Script, data folder and dump are all named after the device, so a second run as "b"
        // resumes b's progress. The earlier dump was already returned as a value and stays usable.
        const std::string script = folder.Write(device + ".scenario", scenario);
        const std::string dump = folder.File(device + ".json");
        const auto run = binaryrun::Shell(Game(folder.File(device), cloud) + " --script " + Quote(script) +
                                          " --dump " + Quote(dump));
        // The only place where the scenario's own check lines can fail the test; their results are
        // not read in any other way.
        EXPECT_EQ(run.exitCode, expectedExit) << run.output;
        return binaryrun::ReadJson(dump);
    }
};

TEST_F(CloudTwoDevices, AFreshDeviceSeesTheOtherDevicesProgressPicksTheCloudAndGoesOnWithIt) {
    const json a = DeviceAPlays();
    const int coins = ProgressInt(a, "TotalCoins");
    const int gems = ProgressInt(a, "TotalGems");
    // Rules out both -1 (no such record) and 0, so the amount looked for on the panel is a real
    // one. Gems may be 0, just not absent.
    ASSERT_GT(coins, 0);
    ASSERT_GE(gems, 0);

    const json b = Play("b", "wait 4\n"
                             "check object " + kPanel + " activeInHierarchy true\n"
                             "check object " + kPanel + "/Cloud/Coins text \"" + std::to_string(coins) + "\"\n"
                             "check object " + kPanel + "/Cloud/Gems text \"" + std::to_string(gems) + "\"\n"
                             "tap " + kPanel + "/CloudButton\n"
                             "wait 1\n"
                             "check object Canvas/CloudBackdrop activeSelf false\n"
                             "check preferences.int.isDataSelectionDone 1\n");
    EXPECT_EQ(ProgressInt(b, "TotalCoins"), coins);
    EXPECT_EQ(ProgressInt(b, "TotalGems"), gems);

    // The next start goes on with A's coins and level and asks nothing.
    const json again = Play("b", "wait 4\ncheck object " + kPanel + " activeInHierarchy false\n");
    EXPECT_EQ(ProgressInt(again, "TotalCoins"), coins);
    EXPECT_EQ(ProgressInt(again, "TotalLevelNumberHometown_Map"), ProgressInt(a, "TotalLevelNumberHometown_Map"));
    EXPECT_EQ(ProgressInt(again, "DataLoadedToServerOnce"), 1);
}

TEST_F(CloudTwoDevices, PickingTheDeviceKeepsItsOwnProgressAndItBecomesTheCloudCopy) {
    const json a = DeviceAPlays();
    const int aCoins = ProgressInt(a, "TotalCoins");
    // The two amounts must differ, or the device and cloud columns could not be told apart and the
    // later checks would prove nothing.
    ASSERT_NE(aCoins, 55);

    // A first install: the device column shows what is being played.
    const json b = Play("b", "progress int TotalCoins 55\n"
                             "wait 4\n"
                             "check object " + kPanel + "/Device/Coins text \"55\"\n"
                             "check object " + kPanel + "/Cloud/Coins text \"" + std::to_string(aCoins) + "\"\n"
                             "tap " + kPanel + "/DeviceButton\n"
                             "wait 1\n");
    EXPECT_EQ(ProgressInt(b, "TotalCoins"), 55);

    CloudCopy copy;
    std::string problem;
    ASSERT_TRUE(CloudCopyFile::Decode(ReadBytes(cloud + "/" + CloudFolderAccount::kFileName), copy, problem)) << problem;
    // Matches the whole record as compact text, closing brace included, so 550 would not pass for
    // 55.
    EXPECT_NE(copy.ints.find("{\"prefKey\":\"TotalCoins\",\"prefValue\":55}"), std::string::npos) << copy.ints;
    EXPECT_NE(copy.ints.find("{\"prefKey\":\"DataLoadedToServerOnce\",\"prefValue\":1}"), std::string::npos) << copy.ints;

    // Device A now finds B's copy and is asked in its turn.
    const json aAgain = Play("a", "wait 4\ncheck object " + kPanel + " activeInHierarchy true\n"
                                  "check object " + kPanel + "/Cloud/Coins text \"55\"\n"
                                  "tap " + kPanel + "/DeviceButton\nwait 1\n");
    // A chose its own column, so B's 55 must not have replaced its coins.
    EXPECT_EQ(ProgressInt(aAgain, "TotalCoins"), aCoins);
}

TEST_F(CloudTwoDevices, ACloudCopyThatWasNeverPlayedOpensNoPanel) {
    {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the game starts. The 999 is a marker that must not turn up in b's progress.
        std::ofstream(cloud + "/" + CloudFolderAccount::kFileName)
            << CloudCopyFile::Encode(R"([{"prefKey":"TotalCoins","prefValue":999},{"prefKey":"DataLoadedToServerOnce","prefValue":0}])",
                                     "[]", "[]");
    }
    const json b = Play("b", "wait 4\n"
                             "check object " + kPanel + " activeInHierarchy false\n"
                             "check object Canvas/CloudBackdrop activeSelf false\n"
                             "check preferences.int.isDataSelectionDone 1\n");
    EXPECT_NE(ProgressInt(b, "TotalCoins"), 999);
}

TEST_F(CloudTwoDevices, ATruncatedCloudCopyIsKeptAsideAndLosesNothingOnEitherSide) {
    DeviceAPlays();
    const std::string file = cloud + "/" + CloudFolderAccount::kFileName;
    const std::string whole = ReadBytes(file);
    // Integer division: a copy of 301 bytes would be cut to its first 150.
    const std::string cut = whole.substr(0, whole.size() / 2);
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << cut; }

    const json b = Play("b", "progress int TotalCoins 66\n"
                             "wait 4\n"
                             "check object " + kPanel + " activeInHierarchy false\n"
                             "check object Canvas/CloudBackdrop/ProgressWarning activeInHierarchy true\n"
                             "tap Canvas/CloudBackdrop/ProgressWarning/OkButton\n"
                             "wait 1\n");
    EXPECT_EQ(ProgressInt(b, "TotalCoins"), 66);
    // Exactly one line: the problem is reported, and not repeated during the run.
    EXPECT_EQ(LogLinesWith(b, "The cloud copy in the cloud folder"), 1);

    // The cut copy is kept aside as it was; the folder's copy is now B's.
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cloud)) {
        if (entry.path().filename().string().find(".damaged-") == std::string::npos) continue;
        ++keptAside;
        // Byte for byte the cut text, so setting it aside neither repaired nor rewrote it.
        EXPECT_EQ(ReadBytes(entry.path().string()), cut);
    }
    EXPECT_EQ(keptAside, 1);
    CloudCopy copy;
    std::string problem;
    // Decoding must succeed here, which shows that a complete copy has taken the place of the cut
    // one under the usual name.
    ASSERT_TRUE(CloudCopyFile::Decode(ReadBytes(file), copy, problem)) << problem;
    EXPECT_NE(copy.ints.find("{\"prefKey\":\"TotalCoins\",\"prefValue\":66}"), std::string::npos);
}

TEST_F(CloudTwoDevices, ACloudFolderThatCannotBeReachedShowsTheNoConnectionPanelAndKeepsTheDevice) {
    // Only a path; SetUp creates `cloud` but nothing creates this one.
    const std::string missing = folder.File("unmounted");
    // Written and run by hand because Play always passes the shared `cloud` folder.
    const std::string script = folder.Write("c.scenario", "progress int TotalCoins 77\n"
                                                          "wait 4\n"
                                                          "check object Canvas/CloudBackdrop/NoInternet activeInHierarchy true\n"
                                                          "tap Canvas/CloudBackdrop/NoInternet/OkButton\n"
                                                          "wait 1\n");
    const std::string dump = folder.File("c.json");
    const auto run = binaryrun::Shell(Game(folder.File("c"), missing) + " --script " + Quote(script) + " --dump " + Quote(dump));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ProgressInt(binaryrun::ReadJson(dump), "TotalCoins"), 77);
    EXPECT_FALSE(std::filesystem::exists(missing)) << "an unreachable cloud folder is never created";
}

}  // namespace
