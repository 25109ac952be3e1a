/*
 * Places text glyph by glyph, adding one quad to the batch for each that has an image. The first
 * baseline comes from the vertical alignment, each line's start from its measured width, and the
 * pen then moves by the glyphs' advances. Positions are worked out in the plane's two axes and
 * become 3D only at the quad's corners.
 */
#include "platform/gles/text_geometry.h"

#include <algorithm>

namespace tr::gl {
namespace {

// After a trailing newline, from equals the text's size and the line is empty, with an empty
// substring.
float LineWidth(const Font& font, std::string_view text, size_t from, FontStyle style) {
    const size_t end = text.find('\n', from);
    return font.MeasureWidth(
        text.substr(from, end == std::string_view::npos ? text.size() - from : end - from), style);
}

}  // namespace

void AppendText(SpriteBatch& batch, const Font& font, GLuint atlas, std::string_view text,
                const TextStyle& st, const TextPlane& plane) {
    if (text.empty() || st.em <= 0) return;
    const float em = st.em;
    const int lines = font.LineCount(text);
    const float line_h = font.lineHeight() * em;
    const float top = font.capHeight() * em;  // of the first line, above its baseline
    // Capitals of 7 and lines of 12 make a two-line block 19 high. Centred on 0, its baselines lie
    // at 9.5 - 7 = 2.5 and at -9.5.
    const float block_h = top + float(lines - 1) * line_h;
    float baseline;
    switch (st.valign) {
        case TextVAlign::Top:
            baseline = plane.boxMax.y - top;
            break;
        case TextVAlign::Bottom:
            baseline = plane.boxMin.y + block_h - top;
            break;
        default:
            baseline = (plane.boxMin.y + plane.boxMax.y) * 0.5f + block_h * 0.5f - top;
            break;
    }
    // 0.5 is the glyph's own edge, and a wider outline lowers the value. The floor keeps it from
    // going negative, which would make the batch take the quad for a shape.
    const float edge =
        st.outline.w > 0 ? std::max(0.02f, 0.5f - st.outlineWidth * font.sdfSpread()) : 0.5f;

    auto line_start = [&](size_t from) {
        const float w = LineWidth(font, text, from, st.style) * em;
        switch (st.align) {
            case TextAlign::Left:
                return plane.boxMin.x;
            case TextAlign::Right:
                return plane.boxMax.x - w;
            default:
                return (plane.boxMin.x + plane.boxMax.x) * 0.5f - w * 0.5f;
        }
    };
    float pen = line_start(0);
    SpriteQuad q;
    q.color = st.color;
    q.outline = st.outline;
    q.outlineEdge = edge;
    for (size_t i = 0; i < text.size();) {
        // Decoding moves i past the character, so after a newline it already points at the next
        // line's start.
        const uint32_t cp = Font::NextCodepoint(text, i);
        if (cp == '\n') {
            baseline -= line_h;
            pen = line_start(i);
            continue;
        }
        const Glyph& g = font.GetGlyph(st.style, cp);
        // A glyph without an image, such as a space, adds no quad but still moves the pen.
        if (g.uvMax.x > g.uvMin.x) {
            const Vec2 p0 = Vec2(pen, baseline) + g.quadMin * em;
            const Vec2 p1 = Vec2(pen, baseline) + g.quadMax * em;
            const Vec2 xy[4] = {p0, Vec2(p1.x, p0.y), Vec2(p0.x, p1.y), p1};
            for (int k = 0; k < 4; ++k)
                q.corner[k] = plane.origin + plane.right * xy[k].x + plane.up * xy[k].y;
            q.uvMin = g.uvMin;
            q.uvMax = g.uvMax;
            batch.Add(q, atlas, SpriteBlend::Alpha);
        }
        pen += g.advance * em;
    }
}

}  // namespace tr::gl
