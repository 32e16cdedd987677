#include "engine/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

SdlSystem::SdlSystem(bool video) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keep the desktop compositor running; this is a windowed game.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const Uint32 flags = SDL_INIT_EVENTS | (video ? SDL_INIT_VIDEO : 0u);
    if (SDL_InitSubSystem(flags) != 0) {
        error_ = std::string("SDL could not start: ") + SDL_GetError();
        return;
    }
    video_ = video;
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
        SDL_QuitSubSystem(flags);
        video_ = false;
        return;
    }
    ttfStarted_ = true;
    ok_ = true;
}

SdlSystem::~SdlSystem() {
    if (!ok_) return;
    if (ttfStarted_) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_EVENTS | (video_ ? SDL_INIT_VIDEO : 0u));
    // The last one out lets SDL free what it keeps for the whole process
    // (the desktop bus connection, hint lists).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace engine
