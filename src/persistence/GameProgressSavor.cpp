/*
 * Ties the progress store to the engine's lifecycle. Creation claims the shared instance, the
 * first run loads the files at the end of the frame, and a routine then saves at intervals; losing
 * focus saves as well. Reads and writes of values go straight to the store, while saves first pass
 * a check that loading is done. The store reports back through callbacks that forward to the
 * static hooks.
 */
#include "persistence/GameProgressSavor.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "model/GameFlags.h"
#include "persistence/GetSaveOldProgress.h"

GameProgressSavor* GameProgressSavor::instance = nullptr;
std::function<void()> GameProgressSavor::onLoaded;
std::function<void(const std::shared_ptr<const SaveSnapshot>&)> GameProgressSavor::onSaved;

namespace {
std::unique_ptr<GameProgressSavor> testInstance;
}

GameProgressSavor::GameProgressSavor() { WireStore(); }

// A copy starts with its own empty lists, as a newly created store does.
GameProgressSavor::GameProgressSavor(const GameProgressSavor& other) : engine::Component(other) { WireStore(); }

GameProgressSavor::~GameProgressSavor() {
    if (instance == this) instance = nullptr;
}

// Both constructors call this because the save callback captures `this`, so each instance needs
// callbacks of its own.
void GameProgressSavor::WireStore() {
    store.runLegacyMigration = [](ProgressStore& loaded) {
        if (GetSaveOldProgress::Instance) GetSaveOldProgress::Instance->SaveOldProgress(loaded);
    };
    // The static hook is tested when the load fires, so it may be set after this object is built.
    store.onLoaded = [] {
        if (onLoaded) onLoaded();
    };
    store.onSaveTaken = [this](const std::shared_ptr<const SaveSnapshot>& snapshot) {
        // Saves of an instance that is not the registered one stay unreported.
        if (onSaved && instance == this) onSaved(snapshot);
    };
}

int GameProgressSavor::GetInt(const std::string& key, int defaultValue) { return store.GetInt(key, defaultValue); }
void GameProgressSavor::SetInt(const std::string& key, int value) { store.SetInt(key, value); }
float GameProgressSavor::GetFloat(const std::string& key, float defaultValue) {
    return store.GetFloat(key, defaultValue);
}
void GameProgressSavor::SetFloat(const std::string& key, float value) { store.SetFloat(key, value); }
std::string GameProgressSavor::GetString(const std::string& key, const std::string& defaultValue) {
    return store.GetString(key, defaultValue);
}
void GameProgressSavor::SetString(const std::string& key, const std::string& value) { store.SetString(key, value); }

void GameProgressSavor::SaveLocally() {
    if (!loadDone_) {
        engine::Log::Write("Progress not saved: the save files have not been read yet");
        return;
    }
    store.SaveLocally();
}

void GameProgressSavor::SaveDataLocalAndCloud() { SaveLocally(); }

void GameProgressSavor::LoadData() {
    store.LoadData();
    loadDone_ = true;
}

void GameProgressSavor::LoadDataFromServerOrTextFile() {
    if (!engine::Reachability::IsReachable()) return;
    LoadCloudHandOver();
}

bool GameProgressSavor::LoadCloudHandOver() {
    // Without this flag the hand-over lists are not read and the cloud lists stay as they are.
    if (!GameFlags::isCloudDataLoaded) return false;
    return store.LoadCloudLists(GameFlags::currentIntData, GameFlags::currentFloatData, GameFlags::currentStringData);
}

void GameProgressSavor::OnCreated() {
    // The earlier instance keeps its place, and the later one leaves before it can register the
    // frame-end callback.
    if (instance && instance != this) {
        if (engine::Engine::HasCurrent() && Owner()) engine::Engine::Current().Destroy(Owner());
        return;
    }
    instance = this;
    if (engine::Engine::HasCurrent() && Owner()) {
        engine::Engine::Current().MakePersistent(Owner());
        // The device preferences are written at most once per frame, at its end.
        engine::Engine::Current().AddFrameEndCallback([] { engine::DevicePreferences::SaveIfDirty(); });
    }
}

void GameProgressSavor::OnFirstRun() {
    // A duplicate starts no load and no periodic saves, so it cannot write over the registered
    // instance's files.
    if (instance != this) return;
    StartRoutine(StartUp());
}

void GameProgressSavor::ReadSaveFilesNow() {
    // A direct LoadData call sets this flag too, and then the day count below is skipped as well.
    if (loadDone_) return;
    store.BuildPaths(engine::DataFolder::Path());
    LoadData();
    // Counting must follow the load, which replaces values set before it.
    DaysCountPlayerPlayGame();
    store.PrepareSaving();
}

engine::Routine GameProgressSavor::StartUp() {
    // The files may already have been read by an early ReadSaveFilesNow. The call after the wait
    // then returns at once, and the periodic saves still start.
    if (!loadDone_) store.BuildPaths(engine::DataFolder::Path());
    co_await engine::EndOfFrame();
    ReadSaveFilesNow();
    StartRoutine(PeriodicSave(true));
}

engine::Routine GameProgressSavor::PeriodicSave(bool firstDelay) {
    for (;;) {
        if (firstDelay) {
            // The first pass waits twice, 30 s here and 15 s below, so the first save comes after
            // 45 s.
            co_await engine::WaitRealtime(kFirstSaveDelay);
            firstDelay = false;
        }
        co_await engine::WaitRealtime(kSaveInterval);
        SaveDataLocalAndCloud();
    }
}

void GameProgressSavor::OnFocusChanged(bool hasFocus) {
    if (hasFocus || instance != this) return;
    SaveLocally();
    engine::DevicePreferences::SaveIfDirty();
}

void GameProgressSavor::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

GameProgressSavor* GameProgressSavor::CreateForTests(const std::string& folder) {
    // The old instance goes first: its destructor clears `instance` if it still points there,
    // before the new one is set.
    testInstance.reset();
    testInstance = std::make_unique<GameProgressSavor>();
    testInstance->store.BuildPaths(folder);
    // Lets SaveLocally write without a load, and turns ReadSaveFilesNow into a no-op, so the paths
    // stay in `folder`.
    testInstance->loadDone_ = true;
    instance = testInstance.get();
    return instance;
}

void GameProgressSavor::DestroyForTests() {
    if (instance == testInstance.get()) instance = nullptr;
    testInstance.reset();
}
