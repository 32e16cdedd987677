// The progress store's load of its three save files. The input holds the
// three files (see Split); whatever they hold, the load never crashes, and
// the lists it ends with (read, or defaults after a damaged set was moved
// aside) save and load back unchanged, and none is lost.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "persistence/PrefJson.h"
#include "persistence/ProgressStore.h"

namespace {

namespace fs = std::filesystem;

// The folder of the input being read.
fs::path folder;

// The input is the int file, the float file and the string file one after
// the other; the first two bytes give the int file's length and the next two
// the float file's (little-endian), the rest is the string file.
struct Files {
    std::string_view intFile, floatFile, stringFile;
};
Files Split(std::string_view data) {
    Files files;
    if (data.size() < 4) {
        files.intFile = data;
        return files;
    }
    const size_t intLength = static_cast<uint8_t>(data[0]) | static_cast<uint8_t>(data[1]) << 8;
    const size_t floatLength = static_cast<uint8_t>(data[2]) | static_cast<uint8_t>(data[3]) << 8;
    data.remove_prefix(4);
    files.intFile = data.substr(0, intLength);
    data.remove_prefix(files.intFile.size());
    files.floatFile = data.substr(0, floatLength);
    data.remove_prefix(files.floatFile.size());
    files.stringFile = data;
    return files;
}

void Put(const char* name, std::string_view bytes) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    folder = fuzz::EmptyScratchFolder("progress");
    const Files files = Split(std::string_view(reinterpret_cast<const char*>(data), size));
    Put("playerInt.data", files.intFile);
    Put("playerFloat.data", files.floatFile);
    Put("playerString.data", files.stringFile);

    ProgressStore first;
    first.BuildPaths(folder.string());
    first.LoadData();
    if (first.SaveBlocked()) return 0;  // a damaged set that could not be moved aside is left alone
    FUZZ_CHECK(first.SaveLocally(), "the loaded lists save");
    // A load of saved files also reads the migration flag, which adds its key
    // when missing; from the second load on, what is saved loads back as it is.
    ProgressStore second;
    second.BuildPaths(folder.string());
    second.LoadData();
    FUZZ_CHECK(!second.SaveBlocked(), "files the store wrote are not damaged");
    FUZZ_CHECK(second.SaveLocally(), "the lists load and save again");
    ProgressStore third;
    third.BuildPaths(folder.string());
    third.LoadData();
    FUZZ_CHECK(PrefJson::Write(*second.prefIntList) == PrefJson::Write(*third.prefIntList),
               "the ints saved load back unchanged");
    FUZZ_CHECK(PrefJson::Write(*second.prefFloatList) == PrefJson::Write(*third.prefFloatList),
               "the floats saved load back unchanged");
    FUZZ_CHECK(PrefJson::Write(*second.prefStringList) == PrefJson::Write(*third.prefStringList),
               "the strings saved load back unchanged");
    // Nothing the first load read is lost on the way (keys compare as written).
    FUZZ_CHECK(first.prefIntList->Count() <= third.prefIntList->Count(), "no int record is lost");
    FUZZ_CHECK(first.prefFloatList->Count() == third.prefFloatList->Count(), "no float record is lost");
    FUZZ_CHECK(first.prefStringList->Count() == third.prefStringList->Count(), "no string record is lost");
    return 0;
}
