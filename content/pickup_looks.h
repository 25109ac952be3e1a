#pragma once
// The merged meshes of the rewards and helpers on the course, and of the glass a dash breaks.
// Rewards glow and spin (their material is emissive gold); help is a soft blue bubble round a
// shield crest; glass is see-through, framed and already cracked.
#include <memory>

#include "platform/math.h"
#include "platform/mesh.h"

namespace tr {

// The gold nugget's scale, the size its look is laid out for.
inline constexpr Vec3 kNuggetSize{8, 6, 7};

// A cluster of faceted gold lumps with a thin ring round it, in the nugget's unit box.
std::shared_ptr<Mesh> NuggetLook();
// A shield crest, white rim on blue with a gold star, facing -z; world units, about 5 across.
std::shared_ptr<Mesh> ShieldEmblemLook();
// A framed, cracked glass pane for a piece of `size` (unit box; alpha in the vertex colours).
std::shared_ptr<Mesh> PaneLook(const Vec3& size);

}  // namespace tr
