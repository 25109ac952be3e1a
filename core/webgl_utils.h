#pragma once
// An empty scene component; it does nothing at start or per frame.
#include "platform/component.h"

namespace tr {

class WebGLUtils : public ComponentOf<WebGLUtils> {};

}  // namespace tr
