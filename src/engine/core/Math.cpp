/*
 * Parses hex colour text two digits at a time into float channels, giving up with opaque white at
 * the first thing that does not fit.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::FromHex(const char* hex) {
    if (hex == nullptr) return White();
    if (*hex == '#') ++hex;
    const size_t len = std::strlen(hex);
    if (len != 6 && len != 8) return White();
    // Alpha starts at 1, so a six-digit colour, which fills only three channels, comes out opaque.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < len / 2; ++i) {
        const int hi = HexDigit(hex[i * 2]);
        const int lo = HexDigit(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return White();
        // For example, "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
