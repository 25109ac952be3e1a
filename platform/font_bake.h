#pragma once
// The font's baked atlas as plain data, and its copy kept between runs.
//
// Baking the distance field of 2 faces x 192 glyphs is the slowest step of the game's
// start (a few hundred milliseconds), and its result depends only on the two font files and
// the bake's parameters. So the bake is written once into a file of the data directory
// whose name carries a key of both: the font files' bytes and the parameters, hashed. A file
// that is missing, short, damaged or of another key is not used (the font is baked again and
// the file written anew, atomically); one left by an older font is removed then.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace tr {

struct Glyph {
    Vec2 uvMin{0}, uvMax{0};      // atlas rectangle (v = 0 at the atlas's bottom row)
    Vec2 quadMin{0}, quadMax{0};  // quad relative to the pen on the baseline, y up, ems
    float advance = 0;            // ems
};

// The font's own measures (see Font): plain values, kept in the file as they are.
struct FontMetrics {
    Vec2 whiteUV{0};
    float sdfSpread = 0, capHeight = 0, ascent = 0, descent = 0, lineGap = 0;
};

struct FontBake {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;  // the atlas's alpha, in the texture's row order
    std::vector<Glyph> glyphs;
    FontMetrics metrics;
};

namespace font_bake {

// A 64-bit FNV-1a hash of `bytes` taken 8 bytes at a time, continuing from `hash`.
uint64_t Hash(const void* bytes, size_t size, uint64_t hash = 0xcbf29ce484222325ull);
// The file of the bake with `key` in `dir`.
std::string PathFor(const std::string& dir, uint64_t key);
// The bake kept under `key` in `dir`, if there is a sound one.
std::optional<FontBake> Read(const std::string& dir, uint64_t key);
// Keeps `bake` under `key` in `dir` and removes bakes of other keys; false if it cannot.
bool Write(const std::string& dir, uint64_t key, const FontBake& bake);

}  // namespace font_bake
}  // namespace tr
