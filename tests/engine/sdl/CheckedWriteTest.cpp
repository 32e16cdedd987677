// Screenshots and dumps go through the checked crash-safe write: a full disk
// is a failure with its cause, and never leaves an empty or partial file.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cerrno>

#include "engine/automation/Dump.h"
#include "engine/platform/AtomicFile.h"
#include "engine/sdl/Surfaces.h"
#include "support/EngineTestWorld.h"
#include "support/TempFolder.h"

namespace {

using engine::AtomicFile;

class CheckedWriteTest : public testsupport::EngineTestWorld {
protected:
    // The forced error is static and would outlive this test, failing the writes of later ones; 0
    // switches it off.
    void TearDown() override { AtomicFile::FailWritesForTests(0); }
    TempFolder folder;
};

TEST_F(CheckedWriteTest, ScreenshotOnAFullDiskFailsAndLeavesNoFile) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 80, 40, 255));
    const std::string path = folder.File("shot.png");
    std::string error;
    ASSERT_TRUE(engine::SaveSurfacePng(surface, path, error)) << error;
    std::string png;
    ASSERT_TRUE(AtomicFile::ReadWhole(path, png));
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(png.substr(1, 3), "PNG");

    // Switched on only after the first save, which has to succeed to give a good file to compare
    // with later.
    AtomicFile::FailWritesForTests(ENOSPC);
    EXPECT_FALSE(engine::SaveSurfacePng(surface, folder.File("full.png"), error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_FALSE(AtomicFile::Exists(folder.File("full.png")));
    // The temporary file beside the target has to be gone as well, not just the final name.
    EXPECT_FALSE(AtomicFile::Exists(folder.File("full.png.tmp")));
    // An earlier screenshot of the same name stays whole.
    EXPECT_FALSE(engine::SaveSurfacePng(surface, path, error));
    std::string after;
    ASSERT_TRUE(AtomicFile::ReadWhole(path, after));
    // Compares the whole contents, so a truncated or partly overwritten file would show up, not
    // only a missing one.
    EXPECT_EQ(after, png);
    SDL_FreeSurface(surface);
}

TEST_F(CheckedWriteTest, DumpOnAFullDiskFailsAndLeavesNoFile) {
    std::string error;
    // No dump has been written before this, so a file found at the end could only come from the
    // failed write.
    AtomicFile::FailWritesForTests(ENOSPC);
    EXPECT_FALSE(engine::Dump::Write(nlohmann::json{{"frameCount", 1}}, folder.File("dump.json"), error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_FALSE(AtomicFile::Exists(folder.File("dump.json")));
}

}  // namespace
