/*
 * Turns a frame's labels, particles and canvases into quads in a SpriteBatch; beginning and
 * drawing that batch is left to the caller. Labels and screen text go through AppendText, while
 * particles and images build their quads here. Each canvas is walked from parent to child, so
 * children are drawn over their parents. The screen layer has two further results: opaque shapes
 * are also handed to the occluder pass, and a see-through colour over the whole screen may be
 * returned as a Veil instead of becoming a quad.
 */
#include "platform/gles/sprite_builders.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/gles/text_geometry.h"

namespace tr::gl {

void AddLabels(SpriteBatch& batch, const FrameContents& frame, const Camera& camera,
               const Font& font, GLuint atlas) {
    const Transform& cam = camera.transform();
    const Vec3 cam_pos = cam.position();
    const Vec3 cam_fwd = cam.forward();
    // Squared, to be compared with dot(to, to) without a square root. The test behind the camera
    // leaves a slack of four label sizes, so a label of size 2 is dropped only when its origin is
    // more than 8 units behind.
    const float far2 = camera.farClip * camera.farClip;
    for (const TextLabel* label : frame.labels) {
        if (label->text.empty() || label->size <= 0) continue;
        const Transform& t = label->transform();
        const Vec3 pos = t.position();
        const Vec3 to = pos - cam_pos;
        // Behind the camera or beyond its far clip: nothing to see.
        if (glm::dot(to, to) > far2 || glm::dot(to, cam_fwd) < -label->size * 4) continue;
        TextStyle st;
        st.style = label->style;
        // A label's size is the height of its capitals, so it is divided by the font's cap height
        // to get the em: size 1.4 with a cap height of 0.7 gives 2.
        st.em = label->size / font.capHeight();
        st.color = label->color;
        st.outline = label->outlineColor;
        st.outlineWidth = label->outlineWidth;
        TextPlane plane;
        plane.origin = pos;
        // A billboard takes the camera's rotation, so it lies parallel to the picture rather than
        // turning towards the camera's position.
        const Quat r = label->billboard ? cam.rotation() : t.rotation();
        plane.right = r * Vec3(1, 0, 0);
        plane.up = r * Vec3(0, 1, 0);
        AppendText(batch, font, atlas, label->text, st, plane);
    }
}

void AddParticles(SpriteBatch& batch, const FrameContents& frame, const Camera& camera,
                  TextureCache& textures, GLuint dot) {
    const Quat r = camera.transform().rotation();
    // Half-length axes: a particle of size 2 has its edges 1 unit from its centre.
    const Vec3 right = r * Vec3(0.5f, 0, 0), up = r * Vec3(0, 0.5f, 0);
    SpriteQuad q;
    q.uvMin = Vec2(0);
    q.uvMax = Vec2(1);
    for (const ParticleSystem* ps : frame.particles) {
        if (ps->particles().empty()) continue;
        const GLuint tex = ps->texture ? textures.Get(ps->texture) : dot;
        const SpriteBlend blend = ps->additive ? SpriteBlend::Additive : SpriteBlend::Alpha;
        for (const ParticleSystem::Particle& p : ps->particles()) {
            // A particle without a lifetime counts as at its end, which also avoids dividing by
            // zero.
            const float t = p.lifetime > 0 ? Clamp(p.age / p.lifetime, 0, 1) : 1.0f;
            // Halfway through its life, a particle of size 2 with an end scale of 0.5 is 2 * 0.75
            // = 1.5 across.
            const float size = p.size * Lerp(1.0f, ps->endSizeScale, t);
            q.color = glm::mix(ps->startColor, ps->endColor, t);
            const Vec3 rx = right * size, uy = up * size;
            q.corner[0] = p.position - rx - uy;
            q.corner[1] = p.position + rx - uy;
            q.corner[2] = p.position - rx + uy;
            q.corner[3] = p.position + rx + uy;
            batch.Add(q, tex, blend);
        }
    }
}

namespace {

// Walks one canvas with that canvas's scale. It borrows all it refers to, and `veil` is passed on
// from one canvas's builder to the next, so the whole layer yields at most one veil.
struct ScreenLayerBuilder {
    SpriteBatch& batch;
    const Font* font;
    GLuint atlas;
    TextureCache& textures;
    float scale;
    Veil* veil;  // null once the layer's first shape has been seen
    Vec2 screen_size;
    OccluderPass& occluders;

    // An inactive object hides its whole subtree. Otherwise its image goes first, then its text,
    // then its children, each over the one before.
    void Visit(const GameObject& obj, const ScreenRect& parent) {
        if (!obj.activeSelf()) return;
        const UiRect* rect = obj.GetComponent<UiRect>();
        const bool is_canvas = obj.GetComponent<UiCanvas>() != nullptr;
        // A canvas, or an object without a UiRect, passes its parent's rectangle on unchanged, so
        // its children are laid out in that.
        const ScreenRect r = rect && !is_canvas ? UiLayout::Child(parent, *rect, scale) : parent;
        if (const UiImage* image = obj.GetComponent<UiImage>(); image && image->enabled)
            Image(*image, r);
        if (const UiText* text = obj.GetComponent<UiText>(); text && text->enabled && font)
            Text(*text, r);
        for (const auto& child : obj.transform().children()) Visit(*child, r);
    }

    void Image(const UiImage& image, const ScreenRect& r) {
        const Vec4 colour = image.color * image.tint;
        // Returns before `veil` is touched: an invisible image does not use up the layer's chance
        // of a veil.
        if (colour.w <= 0) return;
        SpriteQuad q;
        const Vec2 a = r.min, b = r.max;
        q.corner[0] = Vec3(a.x, a.y, 0);
        q.corner[1] = Vec3(b.x, a.y, 0);
        q.corner[2] = Vec3(a.x, b.y, 0);
        q.corner[3] = Vec3(b.x, b.y, 0);
        q.color = colour;
        q.halfSize = r.size() * 0.5f;
        q.cornerRadius = image.cornerRadius * scale;
        GLuint tex = atlas;
        if (image.texture) {
            veil = nullptr;
            tex = textures.Get(image.texture);
            q.uvMin = image.uvMin;
            q.uvMax = image.uvMax;
            batch.Add(q, tex, SpriteBlend::Alpha);
            return;
        }
        // No texture to read: the shape is its colour (most of a menu's pixels).
        if (font) q.uvMin = q.uvMax = font->whiteUV();
        q.solid = true;
        // Limited to half the shorter side, so that opposite corners meet but do not overlap: a
        // 200 x 40 shape with radius 30 is cut at 20.
        const float radius = std::min(q.cornerRadius, std::min(q.halfSize.x, q.halfSize.y));
        // Only a square-cornered, see-through shape that covers the whole screen, with nothing in
        // the batch before it, leaves as the veil. An opaque one goes on below, to serve as an
        // occluder.
        if (veil && batch.quadCount() == 0 && radius <= 0 && colour.w < 1 && a.x <= 0 && a.y <= 0 &&
            b.x >= screen_size.x && b.y >= screen_size.y) {
            *veil = Veil::Of(colour);
            veil = nullptr;
            return;
        }
        // This shape becomes quads, so no later one may become the veil: it would have to lie over
        // this one.
        veil = nullptr;
        if (colour.w >= 1) {
            // A pixel in from each side: the occluder must never reach past the shape.
            const Vec2 in(1.0f);
            if (radius <= 0) {
                occluders.Add(a + in, b - in);
            } else {
                // Two bands form a cross that leaves out the corner squares. For a 100 x 60 shape
                // at the origin with radius 10 they span 11..89 by 1..59 and 1..99 by 11..49.
                occluders.Add(a + Vec2(radius, 0) + in, b - Vec2(radius, 0) - in);
                occluders.Add(a + Vec2(0, radius) + in, b - Vec2(0, radius) - in);
            }
        }
        if (radius <= 0)
            batch.Add(q, tex, SpriteBlend::Alpha);
        else
            AddRoundedPieces(q, radius, tex);
    }

    // A solid shape with round corners as nine pieces: only the four corner squares pay for
    // the rounding in each pixel (a big card covers a third of the screen).
    void AddRoundedPieces(const SpriteQuad& whole, float radius, GLuint tex) {
        const Vec2 lo(whole.corner[0]), hi(whole.corner[3]);
        // Cuts at the radius from either end: 0, 10, 90, 100 for a width of 100 and radius 10.
        // When the radius is half the width, the middle column is empty and is skipped below.
        const float xs[4] = {lo.x, lo.x + radius, hi.x - radius, hi.x};
        const float ys[4] = {lo.y, lo.y + radius, hi.y - radius, hi.y};
        const Vec2 centre = (lo + hi) * 0.5f;
        // The plain pieces first, then the corners: two runs of quads, not nine. The pieces
        // do not overlap, so their order does not show.
        for (const bool corner : {false, true})
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    // A corner piece is in the middle of neither axis, so the first pass takes up
                    // to five pieces and the second four.
                    if ((i != 1 && j != 1) != corner) continue;
                    if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                    SpriteQuad piece = whole;
                    const Vec2 a(xs[i], ys[j]), b(xs[i + 1], ys[j + 1]);
                    piece.corner[0] = Vec3(a.x, a.y, 0);
                    piece.corner[1] = Vec3(b.x, a.y, 0);
                    piece.corner[2] = Vec3(a.x, b.y, 0);
                    piece.corner[3] = Vec3(b.x, b.y, 0);
                    // With radius 0 the batch treats the piece as a square solid, so at full alpha
                    // it is drawn without blending; only the corners still blend.
                    piece.cornerRadius = corner ? whole.cornerRadius : 0;
                    // Places the piece within the whole shape, so the rounding is measured from
                    // the shape's centre. With a width of 100 and radius 10 the left column runs
                    // from -1 to -0.8. A positive radius means both half sizes are positive, so
                    // the division holds.
                    piece.shapeMin = (a - centre) / whole.halfSize;
                    piece.shapeMax = (b - centre) / whole.halfSize;
                    batch.Add(piece, tex, SpriteBlend::Alpha);
                }
    }

    void Text(const UiText& text, const ScreenRect& r) {
        // Empty text leaves `veil` as it is; any other text ends the chance, as a veil must come
        // before everything else. The font is not null here, since Visit checks it before calling.
        if (text.text.empty()) return;
        veil = nullptr;
        TextStyle st;
        st.style = text.style;
        st.em = text.fontSize * scale;
        st.align = text.align;
        st.valign = text.valign;
        st.color = text.color;
        st.outline = text.outlineColor;
        st.outlineWidth = text.outlineWidth;
        TextPlane plane;
        plane.boxMin = r.min;
        plane.boxMax = r.max;
        AppendText(batch, *font, atlas, text.text, st, plane);
    }
};

}  // namespace

Veil AddScreenLayer(SpriteBatch& batch, const FrameContents& frame, const Screen& screen,
                    const Font* font, GLuint atlas, TextureCache& textures,
                    OccluderPass& occluders) {
    // Emptied before the walk, which adds this frame's opaque shapes as it meets them.
    occluders.Begin();
    const ScreenRect full{Vec2(0), Vec2(float(screen.width), float(screen.height))};
    Veil veil;
    Veil* first = &veil;
    for (const UiCanvas* canvas : frame.canvases) {
        ScreenLayerBuilder b{batch, font,     atlas,    textures, canvas->ScaleFor(screen),
                             first, full.max, occluders};
        b.Visit(canvas->gameObject(), full);
        // Still set if this canvas showed nothing, so the next one may supply the veil; null once
        // a shape or text has been seen.
        first = b.veil;
    }
    return veil;
}

}  // namespace tr::gl
