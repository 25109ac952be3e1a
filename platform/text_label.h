#pragma once
// A text label in the world, drawn facing along the object's -z (readable from a camera
// looking along +z at it), centred on the object. Size is the height of a capital letter
// in world units; the object's scale does not change it. Labels are depth-tested against
// the scene, drawn after the opaque meshes, and fade into the fog like everything else.
#include <string>

#include "platform/component.h"
#include "platform/font.h"
#include "platform/math.h"

namespace tr {

class TextLabel : public ComponentOf<TextLabel> {
  public:
    std::string text;  // UTF-8; '\n' starts a new line
    float size = 10.0f;
    Vec4 color{1, 1, 1, 1};
    bool billboard = false;  // true: always faces the camera
    FontStyle style = FontStyle::Bold;
    Vec4 outlineColor{0, 0, 0, 0.85f};  // alpha 0: no outline
    float outlineWidth = 0.08f;         // ems, at most about 0.12
};

}  // namespace tr
