/*
 * Reads single pixels from SDL surfaces, loads pictures and saves them as PNG. Saving has two
 * stages: SDL_image encodes into a MemoryFile through SDL_RWops callbacks, then the finished bytes
 * go to AtomicFile in one call. The callbacks find their MemoryFile through the data1 pointer, so
 * no global state is involved. A failed encode returns before the target path is touched.
 */
#include "engine/sdl/Surfaces.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/platform/AtomicFile.h"

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Color SurfacePixel(SDL_Surface* surface, int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color::Black();
    SDL_LockSurface(surface);
    // Rows are pitch bytes apart, which may exceed the width in bytes because of padding. With a
    // pitch of 16 and 3 bytes a pixel, (2, 1) starts at byte 16 + 6 = 22.
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    Uint32 value = 0;
    const int bpp = surface->format->BytesPerPixel;
    SDL_memcpy(&value, row + static_cast<size_t>(x) * bpp, static_cast<size_t>(bpp));
    SDL_UnlockSurface(surface);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

namespace {

// A growing in-memory file for SDL_image to write the PNG into, so the file
// itself is then written through the checked crash-safe write.
struct MemoryFile {
    std::string bytes;
    // May lie past the end after a seek: MemoryRead then returns 0, and MemoryWrite fills the gap
    // with zero bytes.
    size_t position = 0;
};

MemoryFile& Memory(SDL_RWops* ops) { return *static_cast<MemoryFile*>(ops->hidden.unknown.data1); }

Sint64 MemorySize(SDL_RWops* ops) { return static_cast<Sint64>(Memory(ops).bytes.size()); }

Sint64 MemorySeek(SDL_RWops* ops, Sint64 offset, int whence) {
    MemoryFile& file = Memory(ops);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(file.position)
                                                                     : static_cast<Sint64>(file.bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    file.position = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(file.position);
}

size_t MemoryRead(SDL_RWops* ops, void* out, size_t size, size_t count) {
    MemoryFile& file = Memory(ops);
    if (size == 0 || file.position >= file.bytes.size()) return 0;
    // Hands out whole items only: with 10 bytes left and a size of 4, two items are copied and 2
    // bytes stay unread.
    const size_t items = std::min(count, (file.bytes.size() - file.position) / size);
    std::copy_n(file.bytes.data() + file.position, items * size, static_cast<char*>(out));
    file.position += items * size;
    return items;
}

size_t MemoryWrite(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    MemoryFile& file = Memory(ops);
    const size_t length = size * count;
    // Grows only when the write runs past the end, so writing after a seek back overwrites in
    // place: 8 bytes at position 4 of a 10-byte file make it 12.
    if (file.bytes.size() < file.position + length) file.bytes.resize(file.position + length);
    std::copy_n(static_cast<const char*>(data), length, file.bytes.data() + file.position);
    file.position += length;
    return count;
}

int MemoryClose(SDL_RWops* ops) {
    // Frees only the SDL_RWops; the MemoryFile belongs to SaveSurfacePng, which still needs its
    // bytes after the close.
    SDL_FreeRW(ops);
    return 0;
}

}  // namespace

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!surface) {
        error = "nothing has been drawn";
        return false;
    }
    MemoryFile png;
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) {
        error = std::string("no memory for the picture: ") + SDL_GetError();
        return false;
    }
    ops->size = MemorySize;
    ops->seek = MemorySeek;
    ops->read = MemoryRead;
    ops->write = MemoryWrite;
    ops->close = MemoryClose;
    ops->hidden.unknown.data1 = &png;
    // The 1 makes SDL_image close ops, which runs MemoryClose, so ops must not be used or freed
    // after this call.
    if (IMG_SavePNG_RW(surface, ops, 1) != 0) {
        error = "could not make the PNG for '" + path + "': " + IMG_GetError();
        return false;
    }
    return AtomicFile::WriteAtomically(path, png.bytes, error);
}

SurfacePtr LoadPicture(const std::string& path, std::string& error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) error = "could not read '" + path + "': " + IMG_GetError();
    return SurfacePtr(surface);
}

}  // namespace engine
