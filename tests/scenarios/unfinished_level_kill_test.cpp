// The game killed in the middle of a level: the next start takes that
// level's life, once, and says so in the log.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "scenarios/BinaryRun.h"

using binaryrun::Quote;

namespace {

bool FileHolds(const std::string& path, const std::string& fragment) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.find(fragment) != std::string::npos;
}

// Starts a level in a child process and kills it (SIGKILL) once the level's
// mark has reached the save file, while the level is still being played.
bool PlayLevelAndKill(const std::string& data) {
    const pid_t child = fork();
    if (child == 0) {
        execl(SHORTORDER_BINARY, SHORTORDER_BINARY, "--headless", "--data-dir", data.c_str(), "--level", "1-1",
              "--seconds", "100000", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) return false;
    const std::string strings = data + "/playerString.data";
    // A save writes the int file last: once it is there, the set holding the mark is whole.
    const std::string ints = data + "/playerInt.data";
    bool marked = false;
    for (int i = 0; i < 1500 && !marked; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        marked = FileHolds(strings, "LevelInProgress") && FileHolds(strings, "1-1") && std::filesystem::exists(ints);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return marked && WIFSIGNALED(status);
}

// A start on the loading screen: the lives it ends with, and whether its
// log told of a level left unfinished.
struct Start {
    int lives = -1;
    int linesAboutIt = 0;
};
Start StartAgain(const binaryrun::TempFolder& folder, const std::string& data, const std::string& name) {
    Start start;
    const std::string dump = folder.File(name + ".json");
    const auto run = binaryrun::Shell(Quote(SHORTORDER_BINARY) + " --headless --data-dir " + Quote(data) +
                                      " --seconds 1 --dump " + Quote(dump));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json json = binaryrun::ReadJson(dump);
    if (!json.is_object()) return start;
    for (const auto& record : json["sections"]["progress"]["int"])
        if (record["prefKey"] == "currentEnergy") start.lives = record["prefValue"].get<int>();
    for (const auto& line : json["log"])
        if (line.get<std::string>().find("was left unfinished") != std::string::npos) ++start.linesAboutIt;
    return start;
}

TEST(UnfinishedLevelKill, ALevelKilledMidwayCostsOneLifeAtTheNextStartOnce) {
    binaryrun::TempFolder folder("unfinished-kill");
    const std::string data = folder.File("data");
    std::filesystem::create_directories(data);
    ASSERT_TRUE(PlayLevelAndKill(data)) << "the level's mark never reached the save file";

    const Start next = StartAgain(folder, data, "next");
    EXPECT_EQ(next.lives, 4);
    EXPECT_EQ(next.linesAboutIt, 1);

    const Start after = StartAgain(folder, data, "after");
    EXPECT_EQ(after.lives, 4);
    EXPECT_EQ(after.linesAboutIt, 0);
}

}  // namespace
