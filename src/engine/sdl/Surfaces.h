#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

// Pictures in memory: owning pointer, pixel reads and PNG files.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The pixel at (x, y) as a colour; opaque black outside the picture.
Color SurfacePixel(SDL_Surface* surface, int x, int y);
// False with `error` set when the file cannot be written.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string& error);
// Reads a PNG (or any picture SDL_image knows); null with `error` set.
SurfacePtr LoadPicture(const std::string& path, std::string& error);

}  // namespace engine
