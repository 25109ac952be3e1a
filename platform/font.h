#pragma once
// The game's typeface: DejaVu Sans (regular and bold), found on the system at run time and
// baked once with stb_truetype into one signed-distance-field atlas, so text stays sharp
// at every size and can carry an outline.
//
// The atlas is an ordinary Texture (the renderer uploads it like any other); its alpha is
// the distance field (0.5 on the glyph's edge). A small fully white block in the atlas lets
// solid shapes share the text's texture, so a whole screen layer can be one draw call.
//
// The bake is kept between runs in a file of the data directory (see font_bake.h), once the
// program names that directory with SetCacheDirectory.
//
// Metrics are in "em" units of the baked size: multiply by the wanted pixel size. Text is
// UTF-8; characters outside ASCII and Latin-1 are drawn as '?'.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_bake.h"
#include "platform/math.h"
#include "platform/mesh.h"

namespace tr {

enum class FontStyle { Regular, Bold };

class Font {
  public:
    // The process's font, loaded on first use. Null (with one logged error) when DejaVu Sans
    // is not installed; text is then not drawn.
    static const Font* Default();
    // Loads Default's font ahead of its first use, from any thread (a later Default waits for
    // it); logs nothing.
    static void LoadDefault();
    // The path of a font file of the system's (e.g. "DejaVuSans.ttf"), or "".
    static std::string FindFontFile(const char* file);
    // Where Default keeps its bake between runs (empty: nowhere); before it or LoadDefault
    // is first called.
    static void SetCacheDirectory(const std::string& dir);
    // Loads the faces from explicit files (bold may be empty: regular is used), reading and
    // keeping the bake in `cache_dir` unless that is empty. Null on error.
    static std::unique_ptr<Font> Load(const std::string& regular_path, const std::string& bold_path,
                                      std::string* error = nullptr,
                                      const std::string& cache_dir = "");
    // The bake of the two faces' files (bold may hold the regular face's bytes again); none
    // if either is not a font.
    static std::optional<FontBake> Bake(const std::vector<unsigned char>& regular,
                                        const std::vector<unsigned char>& bold);
    // The key of that bake: the files' bytes and the bake's parameters.
    static uint64_t BakeKey(const std::vector<unsigned char>& regular,
                            const std::vector<unsigned char>& bold);

    const std::shared_ptr<Texture>& atlas() const { return atlas_; }
    // The centre of the white block, for solid shapes.
    Vec2 whiteUV() const { return white_uv_; }
    // Distance-field units per em: an outline of w ems moves the edge by w * this.
    float sdfSpread() const { return sdf_spread_; }

    const Glyph& GetGlyph(FontStyle style, uint32_t codepoint) const;
    float capHeight() const { return cap_height_; }  // ems
    float descent() const { return descent_; }       // ems, negative: below the baseline
    float lineHeight() const { return ascent_ - descent_ + line_gap_; }

    // Width of the widest line of `text` in ems.
    float MeasureWidth(std::string_view text, FontStyle style) const;
    int LineCount(std::string_view text) const;

    // Decodes one UTF-8 character at `i` and advances `i`; invalid bytes give '?'.
    static uint32_t NextCodepoint(std::string_view text, size_t& i);

    static constexpr float kBakePixels = 40.0f;  // em size of the atlas glyphs, in atlas pixels

  private:
    explicit Font(FontBake bake);
    std::shared_ptr<Texture> atlas_;
    // Codepoints 32..255 of each style; index = style * 224 + (codepoint - 32).
    std::vector<Glyph> glyphs_;
    Vec2 white_uv_{0};
    float sdf_spread_ = 0;
    float cap_height_ = 0.7f, ascent_ = 0.8f, descent_ = -0.2f, line_gap_ = 0;
};

}  // namespace tr
