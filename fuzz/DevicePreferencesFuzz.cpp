// The device preferences file. Whatever the file holds, the store reads it
// (or moves it aside as damaged and starts empty) without crashing, and what
// it then writes reads back to the same store: written twice, the file is
// the same byte for byte.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzCheck.h"
#include "engine/platform/DevicePreferences.h"

namespace {

namespace fs = std::filesystem;

// The folder of the input being read.
fs::path folder;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads the file into a fresh store and writes it out again; the text written.
std::string LoadAndSave() {
    engine::DevicePreferences::ResetForTests(folder.string());
    engine::DevicePreferences::HasKey("load");  // the first use reads the file
    FUZZ_CHECK(engine::DevicePreferences::Save(), "the store writes its file");
    // The writer thread writes the file; read it once the write is through.
    FUZZ_CHECK(engine::DevicePreferences::WaitForWrites(), "the file is written");
    return ReadAll(engine::DevicePreferences::FilePath());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    folder = fuzz::EmptyScratchFolder("prefs");
    {
        std::ofstream out(folder / "device_preferences.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::string first = LoadAndSave();
    const std::string second = LoadAndSave();
    FUZZ_CHECK(first == second, "the preferences written read back unchanged");
    return 0;
}
