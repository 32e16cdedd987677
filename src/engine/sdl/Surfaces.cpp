#include "engine/sdl/Surfaces.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Color SurfacePixel(SDL_Surface* surface, int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color::Black();
    SDL_LockSurface(surface);
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    Uint32 value = 0;
    const int bpp = surface->format->BytesPerPixel;
    SDL_memcpy(&value, row + static_cast<size_t>(x) * bpp, static_cast<size_t>(bpp));
    SDL_UnlockSurface(surface);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!surface) {
        error = "nothing has been drawn";
        return false;
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = "could not write '" + path + "': " + IMG_GetError();
        return false;
    }
    return true;
}

SurfacePtr LoadPicture(const std::string& path, std::string& error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) error = "could not read '" + path + "': " + IMG_GetError();
    return SurfacePtr(surface);
}

}  // namespace engine
