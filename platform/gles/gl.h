#pragma once
// OpenGL ES 3.0, the one GL header of the renderer.
#include <GLES3/gl3.h>

#include <string>

namespace tr::gl {

// The pending GL errors as text ("" when there are none); clears them.
std::string TakeErrors();

}  // namespace tr::gl
