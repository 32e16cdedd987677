#pragma once
#include <string>

namespace engine {

// Starts SDL and SDL_ttf for as long as it lives (nested instances share the
// start-up). With video the window system is started too; without it only
// software drawing into memory is possible (headless screenshots, tests).
// Sets the hints every renderer here relies on: linear filtering of scaled
// textures, and no mouse events made up from touches (touches are read
// directly, so they would count twice).
class SdlSystem {
public:
    explicit SdlSystem(bool video);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    // False when SDL itself or the font library failed to start; Error() says why.
    bool Ok() const { return ok_; }
    bool HasVideo() const { return video_; }
    const std::string& Error() const { return error_; }

private:
    bool ok_ = false;
    bool video_ = false;
    bool ttfStarted_ = false;
    std::string error_;
};

}  // namespace engine
