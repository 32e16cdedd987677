#pragma once
#include <string>

namespace engine {

// The device's own key-value store: clocks, device flags, sound settings,
// language. It is never part of a cloud copy (the game's progress lives in
// its own store).
//
// Ints, floats and strings live side by side: SetInt("k") does not touch the
// float or the string stored under "k". A get of a missing key returns the
// default and stores nothing.
//
// The store is read from `<data folder>/device_preferences.json` on first use.
// A set only marks the store dirty; the app calls SaveIfDirty() at the end of
// every frame and when it loses focus, so the file is written at most once
// per frame, crash-safely. A damaged file is moved aside (never
// overwritten) and the store starts empty, with one log line.
class DevicePreferences {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);

    // True when the key holds an int, a float or a string.
    static bool HasKey(const std::string& key);
    // Removes the int, float and string stored under the key.
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the file now. False when the write failed (or is refused because
    // a damaged file could not be moved aside).
    static bool Save();
    // Writes the file when something changed since the last write.
    static bool SaveIfDirty();
    static bool IsDirty();

    static std::string FilePath();

    // Forgets everything in memory; the next use reads
    // `<folder>/device_preferences.json`. An empty folder goes back to the
    // data folder of the app.
    static void ResetForTests(const std::string& folder);
};

}  // namespace engine
