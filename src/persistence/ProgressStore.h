#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "persistence/PrefFloat.h"
#include "persistence/PrefInt.h"
#include "persistence/PrefList.h"
#include "persistence/PrefString.h"
#include "persistence/SaveSet.h"
#include "persistence/SaveSnapshot.h"

namespace engine {
class BackgroundWriter;
}

// The progress store without the engine around it: the nine record lists,
// the three save files and every operation on them. GameProgressSavor is the
// scene component that owns one of these and runs it at the right moments;
// tests and benchmarks use this class directly.
//
// The working lists are shared objects: after a load the working lists and
// the device (`_Local`) lists are the same lists, so a set changes the device
// set too; after SwapDataToCloud the working lists are the cloud lists.
class ProgressStore {
public:
    using IntList = PrefList<PrefInt>;
    using FloatList = PrefList<PrefFloat>;
    using StringList = PrefList<PrefString>;

    ProgressStore();
    // Waits for the last save.
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // The file names until BuildPaths turns them into full paths.
    std::string intPath = "playerInt";
    std::string floatPath = "playerFloat";
    std::string stringPath = "playerString";

    std::shared_ptr<IntList> prefIntList, prefIntList_Local, prefIntList_Cloud;
    std::shared_ptr<FloatList> prefFloatList, prefFloatList_Local, prefFloatList_Cloud;
    std::shared_ptr<StringList> prefStringList, prefStringList_Local, prefStringList_Cloud;

    // What the last DataSelection compared.
    int levelPassLocal = 0;
    int levelPassCloud = 0;
    int localGems = 0;
    int cloudGems = 0;

    // Called by LoadData when the old key scheme has not been migrated yet.
    // It is expected to rename the keys and then set isOldDataReplaced.
    std::function<void(ProgressStore&)> runLegacyMigration;
    // Called at the end of a LoadData that read the files.
    std::function<void()> onLoaded;
    // Called in the frame of every save that is handed to the writer, with
    // the snapshot being written (the cloud copy is made from it).
    std::function<void(const std::shared_ptr<const SaveSnapshot>&)> onSaveTaken;

    // "<folder>/playerInt.data" and its two siblings.
    void BuildPaths(const std::string& dataFolder);

    int GetInt(const std::string& key, int defaultValue);
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue);
    void SetFloat(const std::string& key, float value);
    // A stored null reads as the empty text.
    std::string GetString(const std::string& key, const std::string& defaultValue);
    void SetString(const std::string& key, std::optional<std::string> value);

    // First match in the device / cloud lists; 0 or null when absent. Never appends.
    int FindLocalIntData(const std::string& key) const;
    int FindCloudIntData(const std::string& key) const;
    std::optional<std::string> FindLocalStringData(const std::string& key) const;
    std::optional<std::string> FindCloudStringData(const std::string& key) const;

    // Stamps "SaveDateData", takes a snapshot of the three lists (their file
    // bytes, stamped with the next generation) and hands it to the writer
    // thread, which writes the set (see SaveSet). Never waits for the disk.
    // False when saving is refused (SaveBlocked).
    bool SaveLocally();
    // Gets the first save ready ahead of it: starts the writer thread and
    // sizes a snapshot's buffers for the lists as they are (nothing is
    // written and no generation is used). Called once the files are read,
    // so the frame of the first save costs what every later one does.
    void PrepareSaving();
    // Waits until every save handed over has been written (or tried). True
    // when the last one went through.
    bool WaitForSaves();
    // The cause of the last failed write, empty when the last one worked.
    std::string SaveFailure() const;
    engine::BackgroundWriter& Writer() { return *writer_; }
    // Replaces what writes a snapshot on the writer thread (tests: a slow or
    // failing disk). An empty function goes back to SaveSet::Write.
    using SetWriter = std::function<std::string(const SaveSnapshot&, const SaveSet::Paths&)>;
    void UseSetWriterForTests(SetWriter writer) { setWriter_ = std::move(writer); }

    // There is no upload: the same as SaveLocally.
    bool SaveDataLocalAndCloud();
    // Reads the three files (after any save still being written). With no
    // int file there is no progress yet and the device lists become the
    // working lists. Files from two saves are read as the newest whole save
    // (one log line); a damaged or incomplete set is moved aside (one log
    // line per file) and the store goes on from defaults. Later saves number
    // on from the newest generation found.
    void LoadData();
    // Fills the three cloud lists from the JSON texts of a cloud copy. An
    // empty text is an empty list; when any text is damaged nothing changes
    // and false is returned (with one log line).
    bool LoadCloudLists(const std::string& intJson, const std::string& floatJson,
                        const std::string& stringJson);
    // Picks the cloud set when it has more levels, or as many levels and
    // more gems; otherwise the working lists stay.
    void DataSelection();
    void SwapDataToCloud();
    void SwapDataToLocal();
    // Saves (and waits for that save), then empties the working lists when
    // the int file exists; the files receive the empty lists at the next save.
    void DeleteFile();

    // The int key "IsOldDataReplaceWithNewOne" == 1.
    bool isOldDataReplaced();
    void isOldDataReplaced(bool value);

    // Adds one to the days-played achievement when the device stamp
    // "PlayCookingGameCounter" is a day or more old, and re-stamps.
    void DaysCountPlayerPlayGame();

    // True while saving is refused because a damaged set could not be moved
    // aside (saving would overwrite it).
    bool SaveBlocked() const { return saveBlocked_; }

private:
    SaveSet::Paths Paths() const { return {intPath, floatPath, stringPath}; }

    bool saveBlocked_ = false;
    int generation_ = 0;
    std::shared_ptr<SaveSnapshotPool> snapshots_;
    SetWriter setWriter_;
    // Last, so it is destroyed (waiting for the last save) first.
    std::unique_ptr<engine::BackgroundWriter> writer_;
};
