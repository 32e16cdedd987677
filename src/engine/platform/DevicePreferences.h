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
// every frame and when it loses focus. A save takes the file's text and
// hands it to a writer thread (BackgroundWriter), which writes it
// crash-safely; a failed write is logged once and retried with growing
// pauses. A damaged file (or a folder, FIFO or device in its place, or a
// file over 16 MB) is moved aside (never overwritten) and the store starts
// empty, with one log line.
class BackgroundWriter;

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

    // Hands the file's text to the writer thread now. False when saving is
    // refused because a damaged file could not be moved aside.
    static bool Save();
    // Saves when something changed since the last save.
    static bool SaveIfDirty();
    // Waits for the writer; true when the last write went through.
    static bool WaitForWrites();
    // The cause of the last failed write, else empty.
    static std::string WriteFailure();
    static BackgroundWriter& Writer();
    // The text the file gets (and has, once written).
    static std::string Text();
    static bool IsDirty();

    static std::string FilePath();

    // Forgets everything in memory; the next use reads
    // `<folder>/device_preferences.json`. An empty folder goes back to the
    // data folder of the app.
    static void ResetForTests(const std::string& folder);
};

}  // namespace engine
