#pragma once
// The tunnel's texture: four horizontal bands stacked in v (ordinary, cross zone, unused,
// finish), each repeating in u once per quad. One quad is one lane: about 16 units across
// and a whole segment (125 units) along, so a band's pixels are stretched about eight times
// along the track. Row 0 is the segment's start; v grows in the running direction.
#include <memory>

#include "platform/mesh.h"

namespace tr {

// Ordinary levels run on cobalt lanes; a bonus level's ordinary band is magenta, so the
// level reads as a different kind from its first frame. The other three bands are shared.
enum class TunnelStyle { Ordinary, Bonus };

std::shared_ptr<Texture> MakeTunnelTexture(TunnelStyle style = TunnelStyle::Ordinary);

}  // namespace tr
