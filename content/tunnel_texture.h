#pragma once
// The tunnel's texture: four horizontal bands stacked in v (ordinary, cross zone, unused,
// finish), each repeating in u once per quad.
#include <memory>

#include "platform/mesh.h"

namespace tr {

std::shared_ptr<Texture> MakeTunnelTexture();

}  // namespace tr
