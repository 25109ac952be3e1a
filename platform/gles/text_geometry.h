#pragma once
// Lays out text as distance-field glyph quads in a plane (world labels, the screen layer).
#include <string_view>

#include "platform/font.h"
#include "platform/gles/sprite_batch.h"
#include "platform/ui_layer.h"

namespace tr::gl {

struct TextStyle {
    FontStyle style = FontStyle::Bold;
    float em = 1;  // plane units per em
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    Vec4 color{1, 1, 1, 1};
    Vec4 outline{0, 0, 0, 0};
    float outlineWidth = 0;  // ems
};

// The plane: a point at (x, y) lies at origin + x * right + y * up. The text is aligned
// inside the box [box_min, box_max] of the plane (a point box for labels); vertically the
// capital letters of the block are what is centred.
struct TextPlane {
    Vec3 origin{0}, right{1, 0, 0}, up{0, 1, 0};
    Vec2 boxMin{0}, boxMax{0};
};

void AppendText(SpriteBatch& batch, const Font& font, GLuint atlas, std::string_view text,
                const TextStyle& style, const TextPlane& plane);

}  // namespace tr::gl
