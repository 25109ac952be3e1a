#pragma once
// A text label in the world, drawn facing along the object's -z (readable from a camera
// looking along +z at it), centred on the object. Size is the height of a capital letter
// in world units.
#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class TextLabel : public ComponentOf<TextLabel> {
public:
    std::string text;
    float size = 10.0f;
    Vec4 color{1, 1, 1, 1};
    bool billboard = false;  // true: always faces the camera
};

}  // namespace tr
