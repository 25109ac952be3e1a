/*
 * Turns two TrueType files into one atlas of signed distance fields and answers glyph, width and
 * line queries from it. Load reads both files and, given a cache directory, looks for a bake kept
 * under the hash of their bytes; failing that it runs Bake and keeps the result. Either way the
 * private constructor unpacks the bake into a texture. LoadDefault does this once for the process,
 * and Default hands out what it produced. Baking and lookup share one numbering, regular glyphs
 * before bold ones, so a change to the character range or order must reach both.
 */
#include "platform/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "platform/log.h"
#include "platform/parallel_for.h"

namespace tr {
namespace {

constexpr uint32_t kFirst = 32, kLast = 255;
constexpr size_t kPerStyle = kLast - kFirst + 1;
constexpr int kPadding = 5;  // atlas pixels of distance field around a glyph
// 128 / 5 = 25.6 levels per pixel: the field falls from 128 on the glyph's edge to 0 exactly where
// the 5-pixel padding ends.
constexpr float kDistPerPixel = 128.0f / kPadding;
constexpr int kAtlasWidth = 1024;
constexpr unsigned kBakeThreads = 4;
// Raised whenever the bake below changes its output: a kept bake of another version is not
// used.
constexpr uint32_t kBakeVersion = 1;

// An empty file counts as a failure, as does one that yields fewer bytes than its measured length.
bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    const bool ok = n > 0 && std::fread(out.data(), 1, out.size(), f) == out.size();
    std::fclose(f);
    return ok;
}

}  // namespace

std::string Font::FindFontFile(const char* file) {
    static const char* kDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                  "/usr/share/fonts/dejavu",          "/usr/share/fonts/truetype",
                                  "/usr/local/share/fonts",           "/usr/share/fonts"};
    std::error_code ec;
    // The first directory that holds the file wins; one that is absent or unreadable is simply
    // passed over.
    for (const char* dir : kDirs) {
        const std::string path = std::string(dir) + "/" + file;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return "";
}

namespace {

struct Baked {
    std::vector<unsigned char> pixels;  // top-down rows
    int w = 0, h = 0, xoff = 0, yoff = 0;
    float advance = 0;  // atlas pixels
};

std::string& CacheDirectory() {
    static std::string dir;
    return dir;
}

bool InitFace(stbtt_fontinfo& info, const std::vector<unsigned char>& data) {
    return !data.empty() &&
           stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0));
}

}  // namespace

void Font::SetCacheDirectory(const std::string& dir) { CacheDirectory() = dir; }

namespace {

// The process's font, loaded once by whichever thread asks first; only Default() logs.
struct DefaultFont {
    std::once_flag loaded, told;
    std::unique_ptr<Font> font;
    std::string error;
};

DefaultFont& TheDefault() {
    static DefaultFont d;
    return d;
}

}  // namespace

void Font::LoadDefault() {
    DefaultFont& d = TheDefault();
    // A second caller blocks until the first has finished, so font and error can be read without a
    // lock afterwards. The early return also counts as done: a missing font is not searched for
    // again in this process.
    std::call_once(d.loaded, [&d] {
        const std::string regular = FindFontFile("DejaVuSans.ttf");
        if (regular.empty()) {
            d.error =
                "DejaVu Sans (DejaVuSans.ttf) is not installed: text is not drawn "
                "(install fonts-dejavu-core)";
            return;
        }
        std::string error;
        d.font = Load(regular, FindFontFile("DejaVuSans-Bold.ttf"), &error, CacheDirectory());
        if (!d.font) d.error = "cannot load the font: " + error;
    });
}

const Font* Font::Default() {
    LoadDefault();
    DefaultFont& d = TheDefault();
    if (!d.font) std::call_once(d.told, [&d] { Log::Error(d.error); });
    return d.font.get();
}

std::unique_ptr<Font> Font::Load(const std::string& regular_path, const std::string& bold_path,
                                 std::string* error, const std::string& cache_dir) {
    std::vector<unsigned char> data[2];
    // Without a bold file the regular one fills both slots, so lookups of either style work
    // unchanged.
    const std::string paths[2] = {regular_path, bold_path.empty() ? regular_path : bold_path};
    for (int s = 0; s < 2; ++s) {
        if (!ReadFile(paths[s], data[s])) {
            if (error) *error = "cannot read " + paths[s];
            return nullptr;
        }
    }
    // The key comes from the contents, not the paths, so a font file replaced under the same name
    // leads to a new bake.
    const uint64_t key = BakeKey(data[0], data[1]);
    if (!cache_dir.empty())
        if (std::optional<FontBake> kept = font_bake::Read(cache_dir, key))
            return std::unique_ptr<Font>(new Font(std::move(*kept)));
    std::optional<FontBake> bake = Bake(data[0], data[1]);
    if (!bake) {
        if (error) *error = "cannot read " + paths[0] + " or " + paths[1] + " as a font";
        return nullptr;
    }
    // The result is not checked: if the bake cannot be kept, the next run only has to bake again.
    if (!cache_dir.empty()) font_bake::Write(cache_dir, key, *bake);
    return std::unique_ptr<Font>(new Font(std::move(*bake)));
}

uint64_t Font::BakeKey(const std::vector<unsigned char>& regular,
                       const std::vector<unsigned char>& bold) {
    const struct {
        uint32_t version, first, last;
        int32_t padding, atlas_width;
        float dist_per_pixel, bake_pixels;
    } params = {kBakeVersion, kFirst, kLast, kPadding, kAtlasWidth, kDistPerPixel, kBakePixels};
    static_assert(sizeof params == 7 * 4);         // no padding bytes of unknown value
    const uint64_t regular_size = regular.size();  // where one file ends and the other begins
    // Each hash is the starting value of the next, so the order of the four parts is itself part
    // of the key.
    uint64_t key = font_bake::Hash(&params, sizeof params);
    key = font_bake::Hash(&regular_size, sizeof regular_size, key);
    key = font_bake::Hash(regular.data(), regular.size(), key);
    return font_bake::Hash(bold.data(), bold.size(), key);
}

std::optional<FontBake> Font::Bake(const std::vector<unsigned char>& regular,
                                   const std::vector<unsigned char>& bold) {
    stbtt_fontinfo info[2];
    if (!InitFace(info[0], regular) || !InitFace(info[1], bold)) return std::nullopt;

    FontBake out;
    // stb_truetype picks the scale that fits ascent minus descent into kBakePixels. With an ascent
    // of 1900 and a descent of -500 font units it is 40 / 2400, which gives about 0.79 and -0.21
    // em below.
    const float scale = stbtt_ScaleForPixelHeight(&info[0], kBakePixels);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info[0], &asc, &desc, &gap);
    out.metrics.ascent = asc * scale / kBakePixels;
    out.metrics.descent = desc * scale / kBakePixels;
    out.metrics.lineGap = gap * scale / kBakePixels;
    out.metrics.capHeight = 0.7f;
    int x0, y0, x1, y1;
    if (stbtt_GetCodepointBox(&info[0], 'H', &x0, &y0, &x1, &y1))
        out.metrics.capHeight = y1 * scale / kBakePixels;
    // 25.6 / 255 * 40 is about 4.0 alpha units per em, so an outline of 0.1 em moves the edge by
    // about 0.4.
    out.metrics.sdfSpread = kDistPerPixel / 255.0f * kBakePixels;

    // Bake every glyph, then pack them on shelves. The glyphs are independent, so a first
    // start (nothing kept yet) bakes them on a few threads: the window waits for the text.
    std::vector<Baked> baked(2 * kPerStyle);
    const float scales[2] = {stbtt_ScaleForPixelHeight(&info[0], kBakePixels),
                             stbtt_ScaleForPixelHeight(&info[1], kBakePixels)};
    // Each call writes only its own element of the presized vector, so the threads need no lock.
    // Index 257, for example, is style 1 and codepoint 32 + 33 = 65, a bold 'A'.
    ParallelFor(baked.size(), kBakeThreads, [&](size_t i) {
        const size_t s = i / kPerStyle;
        const uint32_t cp = kFirst + uint32_t(i % kPerStyle);
        Baked& b = baked[i];
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&info[s], static_cast<int>(cp), &adv, &lsb);
        b.advance = adv * scales[s];
        // The control codes 127 to 159 keep their slots, so the index stays plain arithmetic, but
        // get no pixels.
        if (cp < 127 || cp >= 160) {
            unsigned char* sdf =
                stbtt_GetCodepointSDF(&info[s], scales[s], static_cast<int>(cp), kPadding, 128,
                                      kDistPerPixel, &b.w, &b.h, &b.xoff, &b.yoff);
            // Null comes back for a glyph without an outline, such as the space; it keeps its
            // advance and stays without pixels.
            if (sdf) {
                b.pixels.assign(sdf, sdf + static_cast<size_t>(b.w) * b.h);
                stbtt_FreeSDF(sdf, nullptr);
            }
        }
    });
    struct Place {
        int x, y;
    };
    std::vector<Place> place(baked.size());
    int x = 8, y = 0, shelf = 8;  // the white block sits at (0, 0) .. (4, 4)
    for (size_t i = 0; i < baked.size(); ++i) {
        const Baked& b = baked[i];
        if (b.pixels.empty()) continue;
        // The extra 1 leaves an empty column between neighbours. At x = 980 a glyph 50 wide would
        // need 1031 columns, so it opens a new shelf below the tallest glyph of the current one.
        if (x + b.w + 1 > kAtlasWidth) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        place[i] = {x, y};
        x += b.w + 1;
        shelf = std::max(shelf, b.h);
    }
    // Doubling keeps the height a power of two: y = 300 with a shelf of 45 needs 346 rows and gets
    // 512.
    int height = 64;
    while (height < y + shelf + 1) height *= 2;

    out.width = kAtlasWidth;
    out.height = height;
    out.alpha.assign(static_cast<size_t>(kAtlasWidth) * static_cast<size_t>(height), 0);
    // Packing counts rows from the top, the stored alpha from the bottom: with a height of 512, ty
    // = 0 lands in row 511.
    auto set_alpha = [&](int ax, int ty, uint8_t a) {
        const size_t row = static_cast<size_t>(height - 1 - ty);
        out.alpha[row * kAtlasWidth + static_cast<size_t>(ax)] = a;
    };
    for (int ty = 0; ty < 4; ++ty)
        for (int ax = 0; ax < 4; ++ax) set_alpha(ax, ty, 255);
    // Two pixels in from both edges is the middle of the 4 x 4 block, so blending with adjacent
    // pixels still gives full white.
    out.metrics.whiteUV = Vec2(2.0f / kAtlasWidth, 1.0f - 2.0f / height);

    out.glyphs.resize(baked.size());
    for (size_t i = 0; i < baked.size(); ++i) {
        const Baked& b = baked[i];
        Glyph& g = out.glyphs[i];
        g.advance = b.advance / kBakePixels;
        if (b.pixels.empty()) continue;
        const Place p = place[i];
        for (int ty = 0; ty < b.h; ++ty)
            for (int tx = 0; tx < b.w; ++tx)
                set_alpha(p.x + tx, p.y + ty, b.pixels[static_cast<size_t>(ty) * b.w + tx]);
        // p.y is the glyph's top row, so the lower v needs its height taken off too: y = 100 and h
        // = 40 in 512 rows give 372/512 to 412/512.
        g.uvMin = Vec2(float(p.x) / kAtlasWidth, float(height - p.y - b.h) / height);
        g.uvMax = Vec2(float(p.x + b.w) / kAtlasWidth, float(height - p.y) / height);
        // stb_truetype measures yoff downwards from the baseline, the quad upwards. A yoff of -30
        // with h = 35 spans -5 to 30 pixels, or -0.125 to 0.75 em.
        g.quadMin = Vec2(float(b.xoff), float(-(b.yoff + b.h))) / kBakePixels;
        g.quadMax = Vec2(float(b.xoff + b.w), float(-b.yoff)) / kBakePixels;
    }
    return out;
}

Font::Font(FontBake bake)
    : glyphs_(std::move(bake.glyphs)),
      white_uv_(bake.metrics.whiteUV),
      sdf_spread_(bake.metrics.sdfSpread),
      cap_height_(bake.metrics.capHeight),
      ascent_(bake.metrics.ascent),
      descent_(bake.metrics.descent),
      line_gap_(bake.metrics.lineGap) {
    auto atlas = std::make_shared<Texture>(bake.width, bake.height);
    atlas->repeat = false;
    // Glyphs lie only a pixel apart, so smaller mip levels would blend neighbours into each other.
    atlas->mipmaps = false;
    std::vector<uint8_t>& px = atlas->mutablePixels();
    // Only the fourth byte of each pixel is set from the bake; the colour bytes are left as they
    // were.
    for (size_t i = 0; i < bake.alpha.size(); ++i) px[i * 4 + 3] = bake.alpha[i];
    atlas_ = std::move(atlas);
}

// Everything that has no baked picture by design is mapped to '?', which also keeps the index
// inside glyphs_.
const Glyph& Font::GetGlyph(FontStyle style, uint32_t codepoint) const {
    if (codepoint < kFirst || codepoint > kLast || (codepoint >= 127 && codepoint < 160))
        codepoint = '?';
    const size_t s = style == FontStyle::Bold ? 1 : 0;
    return glyphs_[s * kPerStyle + (codepoint - kFirst)];
}

// The caller must pass i < text.size(). At least one byte is consumed per call, so a loop over the
// text ends. The bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
uint32_t Font::NextCodepoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int extra = 0;
    uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0)
        extra = 1, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0)
        extra = 2, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0)
        extra = 3, cp = c & 0x07;
    else
        return '?';
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call starts on it and a valid character
        // after a cut-off one survives.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return '?';
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

float Font::MeasureWidth(std::string_view text, FontStyle style) const {
    float widest = 0, line = 0;
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = NextCodepoint(text, i);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += GetGlyph(style, cp).advance;
    }
    // The last line has no newline to close it, so it is compared here.
    return std::max(widest, line);
}

// Empty text counts as one line, and a trailing newline adds another.
int Font::LineCount(std::string_view text) const {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace tr
