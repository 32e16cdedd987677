#pragma once
#include <functional>
#include <memory>
#include <string>

class ProgressStore;

// The one place where the game's progress lives: three lists of key-value
// records (int, float, string) kept in memory and written to playerInt.data,
// playerFloat.data and playerString.data in the data folder at fixed moments.
//
// Exactly one instance exists, reachable through `instance`. Every other part
// of the game reaches it through the economy accessors.
//
// Gets never fail: a missing key is appended with the default and the default
// is returned. A set is visible to the next get at once; nothing reaches the
// disk before the next save moment (periodic save, focus loss, explicit
// SaveLocally / SaveDataLocalAndCloud).
//
// Tests (and benchmarks) that need a store without the engine call
// CreateForTests(folder): it makes a fresh instance whose files live in
// `folder`, sets `instance` to it and returns it; DestroyForTests() drops it.
class GameProgressSavor {
public:
    static GameProgressSavor* instance;

    int GetInt(const std::string& key, int defaultValue);
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue);
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue);
    void SetString(const std::string& key, const std::string& value);

    // Writes the three files (crash-safely: temp file, flush, rename).
    void SaveLocally();

    // Runs after LoadData has read the files (the economy reads its stored
    // trial upgrades here). Set by the economy code.
    static std::function<void()> onLoaded;

    static GameProgressSavor* CreateForTests(const std::string& folder);
    static void DestroyForTests();

private:
    std::unique_ptr<ProgressStore> store_;
};
