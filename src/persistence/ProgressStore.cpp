#include "persistence/ProgressStore.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "model/GameKeys.h"
#include "model/InsideGameRewardOnCompletingGoals.h"
#include "persistence/NrbfStringRecord.h"
#include "persistence/PrefJson.h"

using engine::AtomicFile;
using engine::Log;

namespace {

using Keys = GameKeys;

const std::string kOldDataReplacedKey = "IsOldDataReplaceWithNewOne";
const std::string& kLevelNoKey = Keys::levelNoConst;
// The first map's level progress.
const std::string kFirstMapLevelNoKey = Keys::levelNoConst + "Hometown_Map";
const std::string& kGemsKey = Keys::TotalGems;
const std::string& kSaveDateKey = Keys::SaveDateData;
// Device preference: when the days-played counter last counted.
const std::string kPlayStampKey = "PlayCookingGameCounter";

template <class List>
std::shared_ptr<List> NewList() {
    return std::make_shared<List>();
}

template <class List>
bool ReadFile(const std::string& path, List& list, std::string& problem) {
    std::string bytes;
    if (!AtomicFile::ReadWhole(path, bytes)) {
        problem = "cannot be read";
        return false;
    }
    std::string text;
    if (!NrbfStringRecord::Unwrap(bytes, text, problem)) return false;
    if (!PrefJson::Read(text, list, problem)) return false;
    return true;
}

template <class List>
bool ReadCloudText(const std::string& text, List& list, std::string& problem) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return true;
    return PrefJson::Read(text, list, problem);
}

std::string FileName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ProgressStore::ProgressStore()
    : prefIntList(NewList<IntList>()),
      prefIntList_Local(NewList<IntList>()),
      prefIntList_Cloud(NewList<IntList>()),
      prefFloatList(NewList<FloatList>()),
      prefFloatList_Local(NewList<FloatList>()),
      prefFloatList_Cloud(NewList<FloatList>()),
      prefStringList(NewList<StringList>()),
      prefStringList_Local(NewList<StringList>()),
      prefStringList_Cloud(NewList<StringList>()) {}

void ProgressStore::BuildPaths(const std::string& dataFolder) {
    intPath = dataFolder + "/playerInt.data";
    floatPath = dataFolder + "/playerFloat.data";
    stringPath = dataFolder + "/playerString.data";
}

int ProgressStore::GetInt(const std::string& key, int defaultValue) {
    return prefIntList->GetOrAppend(key, defaultValue);
}

void ProgressStore::SetInt(const std::string& key, int value) { prefIntList->Set(key, value); }

float ProgressStore::GetFloat(const std::string& key, float defaultValue) {
    return prefFloatList->GetOrAppend(key, defaultValue);
}

void ProgressStore::SetFloat(const std::string& key, float value) { prefFloatList->Set(key, value); }

std::string ProgressStore::GetString(const std::string& key, const std::string& defaultValue) {
    const auto& value = prefStringList->GetOrAppend(key, defaultValue);
    return value ? *value : std::string();
}

void ProgressStore::SetString(const std::string& key, std::optional<std::string> value) {
    prefStringList->Set(key, std::move(value));
}

int ProgressStore::FindLocalIntData(const std::string& key) const {
    const PrefInt* found = prefIntList_Local->FindFirst(key);
    return found ? found->prefValue : 0;
}

int ProgressStore::FindCloudIntData(const std::string& key) const {
    const PrefInt* found = prefIntList_Cloud->FindFirst(key);
    return found ? found->prefValue : 0;
}

std::optional<std::string> ProgressStore::FindLocalStringData(const std::string& key) const {
    const PrefString* found = prefStringList_Local->FindFirst(key);
    return found ? found->prefValue : std::nullopt;
}

std::optional<std::string> ProgressStore::FindCloudStringData(const std::string& key) const {
    const PrefString* found = prefStringList_Cloud->FindFirst(key);
    return found ? found->prefValue : std::nullopt;
}

bool ProgressStore::SaveLocally() {
    if (saveBlocked_) {
        Log::Write("Progress not saved: the damaged save files in " + intPath +
                   " and its siblings could not be moved aside");
        return false;
    }
    SetString(kSaveDateKey, engine::Clock::Now().ToShortForm());
    const std::string intBytes = NrbfStringRecord::Wrap(PrefJson::Write(*prefIntList));
    const std::string floatBytes = NrbfStringRecord::Wrap(PrefJson::Write(*prefFloatList));
    const std::string stringBytes = NrbfStringRecord::Wrap(PrefJson::Write(*prefStringList));
    // The int file, whose presence means "there is progress", is written
    // last: a save cut short on a first install leaves no int file rather
    // than an int file without its siblings.
    bool ok = AtomicFile::WriteAtomically(floatPath, floatBytes);
    ok = AtomicFile::WriteAtomically(stringPath, stringBytes) && ok;
    ok = AtomicFile::WriteAtomically(intPath, intBytes) && ok;
    return ok;
}

bool ProgressStore::SaveDataLocalAndCloud() { return SaveLocally(); }

void ProgressStore::LoadData() {
    const bool haveInt = AtomicFile::Exists(intPath);
    const bool haveFloat = AtomicFile::Exists(floatPath);
    const bool haveString = AtomicFile::Exists(stringPath);
    if (!haveInt) {
        // No progress yet (first install). The int file is written last, so
        // float or string files without it come from a first save that was
        // cut short: they are kept aside rather than overwritten.
        for (const std::string* path : {&floatPath, &stringPath}) {
            if (AtomicFile::Exists(*path) &&
                AtomicFile::MoveAside(*path, "left without playerInt.data; progress starts from defaults").empty())
                saveBlocked_ = true;
        }
        // The device set is the working set from the start, so a later
        // switch back to the device keeps what was played.
        prefIntList_Local = prefIntList;
        prefFloatList_Local = prefFloatList;
        prefStringList_Local = prefStringList;
        return;
    }

    auto ints = NewList<IntList>();
    auto floats = NewList<FloatList>();
    auto strings = NewList<StringList>();
    std::string problem;
    std::string damagedPath;
    if (!ReadFile(intPath, *ints, problem)) damagedPath = intPath;
    else if (!haveFloat) { problem = "missing"; damagedPath = floatPath; }
    else if (!ReadFile(floatPath, *floats, problem)) damagedPath = floatPath;
    else if (!haveString) { problem = "missing"; damagedPath = stringPath; }
    else if (!ReadFile(stringPath, *strings, problem)) damagedPath = stringPath;

    if (!damagedPath.empty()) {
        // Keep every file of the set as it is for later recovery; new saves
        // then create fresh files instead of overwriting them.
        const std::string why = FileName(damagedPath) + " " + problem + "; progress starts from defaults";
        for (const std::string* path : {&intPath, &floatPath, &stringPath}) {
            if (!AtomicFile::Exists(*path)) continue;
            if (AtomicFile::MoveAside(*path, *path == damagedPath ? why : "set with " + why).empty())
                saveBlocked_ = true;
        }
        prefIntList_Local = prefIntList;
        prefFloatList_Local = prefFloatList;
        prefStringList_Local = prefStringList;
        return;
    }

    prefIntList = ints;
    prefFloatList = floats;
    prefStringList = strings;
    prefIntList_Local = prefIntList;
    prefFloatList_Local = prefFloatList;
    prefStringList_Local = prefStringList;
    if (!isOldDataReplaced() && runLegacyMigration) runLegacyMigration(*this);
    if (onLoaded) onLoaded();
}

bool ProgressStore::LoadCloudLists(const std::string& intJson, const std::string& floatJson,
                                   const std::string& stringJson) {
    auto ints = NewList<IntList>();
    auto floats = NewList<FloatList>();
    auto strings = NewList<StringList>();
    std::string problem;
    const char* which = nullptr;
    if (!ReadCloudText(intJson, *ints, problem)) which = "int";
    else if (!ReadCloudText(floatJson, *floats, problem)) which = "float";
    else if (!ReadCloudText(stringJson, *strings, problem)) which = "string";
    if (which) {
        Log::Write(std::string("Cloud copy ignored: its ") + which + " list is damaged (" + problem + ")");
        return false;
    }
    prefIntList_Cloud = ints;
    prefFloatList_Cloud = floats;
    prefStringList_Cloud = strings;
    return true;
}

void ProgressStore::DataSelection() {
    // The game keeps level progress per map, so the bare level key is never
    // written and would always compare 0 with 0. It is compared only when both
    // sets hold it (saves of an older scheme); otherwise the first map's level.
    const bool bare = prefIntList_Local->FindFirst(kLevelNoKey) && prefIntList_Cloud->FindFirst(kLevelNoKey);
    const std::string& levelKey = bare ? kLevelNoKey : kFirstMapLevelNoKey;
    levelPassLocal = FindLocalIntData(levelKey);
    levelPassCloud = FindCloudIntData(levelKey);
    if (levelPassLocal < levelPassCloud) {
        SwapDataToCloud();
        return;
    }
    if (levelPassLocal == levelPassCloud) {
        localGems = FindLocalIntData(kGemsKey);
        cloudGems = FindCloudIntData(kGemsKey);
        if (localGems < cloudGems) SwapDataToCloud();
    }
}

void ProgressStore::SwapDataToCloud() {
    prefIntList = prefIntList_Cloud;
    prefFloatList = prefFloatList_Cloud;
    prefStringList = prefStringList_Cloud;
}

void ProgressStore::SwapDataToLocal() {
    prefIntList = prefIntList_Local;
    prefFloatList = prefFloatList_Local;
    prefStringList = prefStringList_Local;
}

void ProgressStore::DeleteFile() {
    SaveLocally();
    if (!AtomicFile::Exists(intPath)) return;
    prefIntList->Clear();
    prefFloatList->Clear();
    prefStringList->Clear();
}

bool ProgressStore::isOldDataReplaced() { return GetInt(kOldDataReplacedKey, 0) == 1; }

void ProgressStore::isOldDataReplaced(bool value) { SetInt(kOldDataReplacedKey, value ? 1 : 0); }

void ProgressStore::DaysCountPlayerPlayGame() {
    using engine::DateTime;
    using engine::DevicePreferences;
    const DateTime now = engine::Clock::Now();
    if (!DevicePreferences::HasKey(kPlayStampKey)) DevicePreferences::SetString(kPlayStampKey, now.ToRoundTrip());
    const std::string text = DevicePreferences::GetString(kPlayStampKey, "");
    DateTime stamp;
    if (!DateTime::TryParseRoundTrip(text, stamp)) {
        Log::Write("Days-played stamp \"" + text + "\" is not a date; counting again from now");
        DevicePreferences::SetString(kPlayStampKey, now.ToRoundTrip());
        return;
    }
    const auto wholeDays = static_cast<long long>((now - stamp) / 86400.0);
    if (wholeDays >= 1) {
        const std::string counter = Keys::AchievementKey(InsideGameRewardOnCompletingGoals::PlayGameUptoSomeDays);
        SetInt(counter, GetInt(counter, 0) + 1);
        DevicePreferences::SetString(kPlayStampKey, now.ToRoundTrip());
    }
}
