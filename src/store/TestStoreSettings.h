#pragma once
#include <string>

// How the desktop build's local test store answers, for trying every path of
// a purchase without a platform store. Read from "test-store-settings.json" in
// the data folder (missing: all off) and overridden by the command line
// (--store-offline, --store-uninitialised, --store-decline, --store-pending).
struct TestStoreSettings {
    // The store cannot be reached: the buy buttons say to connect to a network.
    bool offline = false;
    // Initialisation fails at every try: prices read "Buy", the buttons say
    // the purchase system is not initialised.
    bool notInitialised = false;
    // Every purchase is declined (as if the player's payment failed).
    bool declined = false;
    // A confirmed purchase is left pending (payment still being made): it is
    // delivered at the next start.
    bool pending = false;

    static inline const char* const kFileName = "test-store-settings.json";
    // The settings file of the data folder; a damaged file counts as all off
    // (with one log line naming the problem).
    static TestStoreSettings Load(const std::string& path = {});
    // Every switch set in `other` is set here too.
    void Add(const TestStoreSettings& other);

    // What the command line asked for; set by the executable before the
    // persistent managers are made, read when the test store is made.
    static inline TestStoreSettings* commandLine = nullptr;
};
