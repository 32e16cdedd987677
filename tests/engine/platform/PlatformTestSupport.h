#pragma once
// Helpers shared by the platform service tests: every test starts and ends
// with the services at their defaults, and environment or time-zone changes
// are undone when the scope ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "support/EngineTestWorld.h"

namespace platform_test {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// A POSIX TZ rule such as "UTC0" or "CET-1CEST,M3.5.0,M10.5.0/3"; needs no
// zone database.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* rule) : env_("TZ", rule) { tzset(); }
    ~ScopedTimeZone() = default;

private:
    struct Retzset {
        ~Retzset() { tzset(); }
    };
    Retzset retzset_;  // destroyed after env_ is restored
    ScopedEnv env_;
};

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "shortorder-platform-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::string path_;
};

class PlatformTest : public testsupport::EngineTestWorld {
protected:
    void SetUp() override {
        engine::ResetPlatformServices();
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        engine::ResetPlatformServices();
        engine::Log::SetEcho(true);
    }
};

}  // namespace platform_test
