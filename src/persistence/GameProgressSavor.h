#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "persistence/ProgressStore.h"

// The one place where the game's progress lives: three lists of key-value
// records (int, float, string) kept in memory and written to playerInt.data,
// playerFloat.data and playerString.data in the data folder at fixed moments.
// A persistent component; the work itself is done by its ProgressStore.
//
// Exactly one instance exists, reachable through `instance`. Every other part
// of the game reaches it through the economy accessors.
//
// Gets never fail: a missing key is appended with the default and the default
// is returned. A set is visible to the next get at once; nothing reaches the
// disk before the next save moment. Values read before the load (end of the
// first frame) are defaults; when save files exist, the load replaces
// anything set before it.
//
// Hooks:
//  OnCreated       the first instance registers itself in `instance` and
//                  survives scene changes; a later one destroys its own object.
//  OnFirstRun      builds the file paths, waits to the end of the frame, loads
//                  the files, counts the days played, then saves 45 s (real
//                  time) after the load and every 15 s after that.
//  OnFocusChanged  losing focus (and quitting) saves the progress and the
//                  device preferences.
//
// Tests (and benchmarks) that need a store without the engine call
// CreateForTests(folder): it makes a fresh instance whose files live in
// `folder`, sets `instance` to it and returns it. Nothing is loaded until
// LoadData() is called, and it may save at once (the engine's instance only
// saves once it has loaded). DestroyForTests() drops it.
class GameProgressSavor : public engine::Component {
    ENGINE_COMPONENT(GameProgressSavor)
public:
    static GameProgressSavor* instance;

    // Runs after LoadData has read the files (the economy reads its stored
    // trial upgrades here). Set by the economy code.
    static std::function<void()> onLoaded;
    // Runs in the frame of every save handed to the writer, with its
    // snapshot (the cloud copy writes the same lists). Set by the cloud code.
    static std::function<void(const std::shared_ptr<const SaveSnapshot>&)> onSaved;

    GameProgressSavor();
    GameProgressSavor(const GameProgressSavor& other);
    ~GameProgressSavor() override;

    int GetInt(const std::string& key, int defaultValue);
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue);
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue);
    void SetString(const std::string& key, const std::string& value);

    int FindLocalIntData(const std::string& key) const { return store.FindLocalIntData(key); }
    int FindCloudIntData(const std::string& key) const { return store.FindCloudIntData(key); }
    std::optional<std::string> FindLocalStringData(const std::string& key) const {
        return store.FindLocalStringData(key);
    }
    std::optional<std::string> FindCloudStringData(const std::string& key) const {
        return store.FindCloudStringData(key);
    }

    // Writes the three files (crash-safely: temp file, flush, rename).
    void SaveLocally();
    // The same as SaveLocally: nothing is uploaded.
    void SaveDataLocalAndCloud();
    void LoadData();
    // Reads the three files of the data folder now, once: for a run whose
    // first scene is not the loading screen (a level or map started from the
    // command line), so that scene starts on the stored progress and its
    // first save is not refused. The end-of-frame load then does nothing
    // more. Damaged files are handled as by the load: kept aside, never
    // overwritten.
    void ReadSaveFilesNow();
    // The files have been read (saving is allowed from then on).
    bool Loaded() const { return loadDone_; }
    // Takes the cloud copy handed over in GameFlags (when the
    // device is online and a copy was loaded) into the cloud lists.
    void LoadDataFromServerOrTextFile();
    // The same without asking the network: for an account that has just
    // read the copy itself (a cloud folder). True when the three texts were
    // taken into the cloud lists; a damaged text changes nothing.
    bool LoadCloudHandOver();
    // The files have been read (saving is allowed from now on).
    bool IsLoaded() const { return loadDone_; }
    void DataSelection() { store.DataSelection(); }
    void SwapDataToCloud() { store.SwapDataToCloud(); }
    void SwapDataToLocal() { store.SwapDataToLocal(); }
    void DeleteFile() { store.DeleteFile(); }
    bool isOldDataReplaced() { return store.isOldDataReplaced(); }
    void isOldDataReplaced(bool value) { store.isOldDataReplaced(value); }
    void DaysCountPlayerPlayGame() { store.DaysCountPlayerPlayGame(); }

    void OnCreated() override;
    void OnFirstRun() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroyed() override;

    static GameProgressSavor* CreateForTests(const std::string& folder);
    static void DestroyForTests();

    // Seconds of real time from the load to the first periodic save, and
    // between periodic saves.
    static constexpr float kFirstSaveDelay = 30.0f;
    static constexpr float kSaveInterval = 15.0f;

    ProgressStore store;

private:
    // False until the files were read: saving earlier would write defaults
    // over the stored progress.
    bool loadDone_ = false;

    engine::Routine StartUp();
    engine::Routine PeriodicSave(bool firstDelay);
    void WireStore();
};
