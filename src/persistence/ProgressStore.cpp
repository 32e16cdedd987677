/*
 * Keeps player progress in a working, a device and a cloud set of three typed lists, and moves it
 * between memory, the save files and cloud JSON. Gets and sets touch the working lists, which
 * LoadData makes the same objects as the device lists; choosing another set only repoints the
 * shared pointers. A save copies the working lists into a pooled snapshot that the writer thread
 * puts on disk. Paths are built first, then LoadData runs before the first save, because new saves
 * number on from the generation it finds.
 */
#include "persistence/ProgressStore.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "model/GameKeys.h"
#include "model/InsideGameRewardOnCompletingGoals.h"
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

// Text made only of whitespace succeeds without reaching the parser and leaves the list empty.
// Otherwise the result is that of the parser, with the cause in `problem`.
template <class List>
bool ReadCloudText(const std::string& text, List& list, std::string& problem) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return true;
    if (!PrefJson::Read(text, list, problem)) return false;
    // A copy taken from the files carries their save stamp, which is not progress.
    list.RemoveAll(SaveSnapshot::kGenerationKey);
    return true;
}

}  // namespace

// All nine lists start as separate, non-null objects, so the methods below dereference them
// without a check.
ProgressStore::ProgressStore()
    : prefIntList(NewList<IntList>()),
      prefIntList_Local(NewList<IntList>()),
      prefIntList_Cloud(NewList<IntList>()),
      prefFloatList(NewList<FloatList>()),
      prefFloatList_Local(NewList<FloatList>()),
      prefFloatList_Cloud(NewList<FloatList>()),
      prefStringList(NewList<StringList>()),
      prefStringList_Local(NewList<StringList>()),
      prefStringList_Cloud(NewList<StringList>()),
      snapshots_(std::make_shared<SaveSnapshotPool>()),
      writer_(std::make_unique<engine::BackgroundWriter>("Progress")) {}

// Defined here because the header only forward-declares BackgroundWriter, and unique_ptr needs the
// complete type to destroy it.
ProgressStore::~ProgressStore() = default;

void ProgressStore::BuildPaths(const std::string& dataFolder) {
    intPath = dataFolder + "/playerInt.data";
    floatPath = dataFolder + "/playerFloat.data";
    stringPath = dataFolder + "/playerString.data";
}

// A read can change the list: a missing key is stored with the default and goes into the next
// save. If the key is absent, asking with 5 and then with 7 returns 5 both times.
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
    // The default serves only a missing key; a key stored as null gives the empty text even when a
    // default was passed.
    return value ? *value : std::string();
}

void ProgressStore::SetString(const std::string& key, std::optional<std::string> value) {
    prefStringList->Set(key, std::move(value));
}

// Looks without appending, so comparing the sets leaves them unchanged. A missing key cannot be
// told from a stored 0.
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
    // Tested before anything else, so a refused save changes neither the date record nor the
    // generation.
    if (saveBlocked_) {
        Log::Write("Progress not saved: the damaged save files in " + intPath +
                   " and its siblings could not be moved aside");
        return false;
    }
    // Must come before Fill, or the snapshot would carry the date of the previous save.
    SetString(kSaveDateKey, engine::Clock::Now().ToShortForm());
    std::shared_ptr<SaveSnapshot> snapshot = snapshots_->Take();
    // The increment comes first: after loading generation 7, the next save carries 8 in all three
    // files.
    snapshot->Fill(*prefIntList, *prefFloatList, *prefStringList, ++generation_);
    // The task owns the snapshot and copies of the paths and the write function, so later changes
    // to the store cannot reach a save that is still waiting.
    writer_->Submit([snapshot, paths = Paths(), write = setWriter_] {
        return write ? write(*snapshot, paths) : SaveSet::Write(paths, *snapshot);
    });
    // Runs on the calling thread, possibly while the writer is already reading the same snapshot,
    // hence the const pointer.
    if (onSaveTaken) onSaveTaken(snapshot);
    return true;
}

// The trial fill uses generation_ + 1 without storing it, so the first real save still gets that
// number.
void ProgressStore::PrepareSaving() {
    writer_->Start();
    // Filled and let go at once: back in the pool with buffers of the right size.
    snapshots_->Take()->Fill(*prefIntList, *prefFloatList, *prefStringList, generation_ + 1);
}

bool ProgressStore::WaitForSaves() { return writer_->Flush(); }

std::string ProgressStore::SaveFailure() const { return writer_->Failure(); }

bool ProgressStore::SaveDataLocalAndCloud() { return SaveLocally(); }

void ProgressStore::LoadData() {
    // Never read the files while a save (of this store or another) is being written.
    engine::BackgroundWriter::FlushAll();
    SaveSet::Reading reading = SaveSet::Read(Paths());
    // Takes the larger number so that loading again never counts backwards: with 9 in memory and 7
    // on disk, the next save is 10.
    generation_ = static_cast<int>(std::max<long long>(generation_, reading.newestGeneration));
    if (reading.saveBlocked) saveBlocked_ = true;
    // Covers both a first install and a damaged set. Migration and onLoaded are skipped, and the
    // working lists keep what they hold.
    if (reading.kind != SaveSet::Reading::Kind::Loaded) {
        // The device set is the working set from the start, so a later
        // switch back to the device keeps what was played.
        prefIntList_Local = prefIntList;
        prefFloatList_Local = prefFloatList;
        prefStringList_Local = prefStringList;
        return;
    }
    prefIntList = reading.ints;
    prefFloatList = reading.floats;
    prefStringList = reading.strings;
    prefIntList_Local = prefIntList;
    prefFloatList_Local = prefFloatList;
    prefStringList_Local = prefStringList;
    // Runs once both sets point at the new lists, so renamed keys show up in the device set too.
    // The flag check itself appends the key with 0 when it is missing.
    if (!isOldDataReplaced() && runLegacyMigration) runLegacyMigration(*this);
    if (onLoaded) onLoaded();
}

bool ProgressStore::LoadCloudLists(const std::string& intJson, const std::string& floatJson,
                                   const std::string& stringJson) {
    // The texts are parsed into fresh lists, and the cloud pointers change only after all three
    // succeed, so a damaged third text cannot leave a mixed set.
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
    // A missing key counts as 0, so an empty cloud set never wins: 0 is not more than 0, for
    // levels or for gems.
    levelPassLocal = FindLocalIntData(levelKey);
    levelPassCloud = FindCloudIntData(levelKey);
    if (levelPassLocal < levelPassCloud) {
        SwapDataToCloud();
        return;
    }
    // Gems only break a tie: at level 12 on both sides, 300 local gems against 450 cloud gems
    // picks the cloud. With unequal levels the two gem fields keep their earlier values.
    if (levelPassLocal == levelPassCloud) {
        localGems = FindLocalIntData(kGemsKey);
        cloudGems = FindCloudIntData(kGemsKey);
        if (localGems < cloudGems) SwapDataToCloud();
    }
}

// Only pointers move. Later sets and saves work on the cloud lists, while the device lists stay
// intact for SwapDataToLocal.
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
    // The file check below needs the writer to be finished, since the int file may only come into
    // being with this save.
    WaitForSaves();
    if (!AtomicFile::Exists(intPath)) return;
    // Clears the shared objects in place, so a device or cloud set that is the same list is
    // emptied with them.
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
    // On the first run the stamp is written and read straight back, giving a gap of about zero, so
    // nothing is counted yet.
    if (!DevicePreferences::HasKey(kPlayStampKey)) DevicePreferences::SetString(kPlayStampKey, now.ToRoundTrip());
    const std::string text = DevicePreferences::GetString(kPlayStampKey, "");
    DateTime stamp;
    if (!DateTime::TryParseRoundTrip(text, stamp)) {
        Log::Write("Days-played stamp \"" + text + "\" is not a date; counting again from now");
        DevicePreferences::SetString(kPlayStampKey, now.ToRoundTrip());
        return;
    }
    // The cast drops the fraction: 90000 s gives 1 and 80000 s gives 0. A clock set back gives
    // zero or less, so the stamp stays as it is.
    const auto wholeDays = static_cast<long long>((now - stamp) / 86400.0);
    if (wholeDays >= 1) {
        const std::string counter = Keys::AchievementKey(InsideGameRewardOnCompletingGoals::PlayGameUptoSomeDays);
        // Adds one however long the gap was: after 3 days away the counter still rises by 1, and
        // the next day is measured from now.
        SetInt(counter, GetInt(counter, 0) + 1);
        DevicePreferences::SetString(kPlayStampKey, now.ToRoundTrip());
    }
}
