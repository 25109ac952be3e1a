#pragma once
// What the obstacle pieces look like: one merged, vertex-coloured mesh per kind of piece,
// laid out in world units round the piece's size and shrunk to its unit box, so a piece keeps
// the scale its collider is sized by. Every copy of a kind shares the mesh, so a kind costs one
// (instanced) draw call however many stand in view.
//
// The look tells what a piece does: heavy spiked blocks stand, wheeled sledges slide, striped
// beams and bars bar the way and spin, studded boulders roll, urchins pulse, doors have frames,
// windows and handles, slammers have hazard edges, ghosts float with a skirt and eyes.
#include <memory>

#include "platform/math.h"
#include "platform/mesh.h"

namespace tr {

// The sizes the patterns give their pieces (world units: across, up, along the track).
inline constexpr Vec3 kBlockSize{16, 12, 10};
inline constexpr Vec3 kHurdleSize{20, 6, 8};
inline constexpr Vec3 kPillarSize{8, 18, 8};
inline constexpr Vec3 kBeamSize{60, 8, 8};
inline constexpr Vec3 kBarSize{92, 7, 7};
inline constexpr Vec3 kHubSize{14, 12, 14};
inline constexpr Vec3 kGhostSize{12, 14, 12};
inline constexpr Vec3 kIcicleSize{6, 14, 6};
inline constexpr Vec3 kSlammerSize{30, 110, 6};
inline constexpr Vec3 kDoorSize{32, 110, 6};
inline constexpr Vec3 kTrunkSize{5, 12, 5};
inline constexpr Vec3 kCrownSize{16, 20, 16};
inline constexpr Vec3 kBladeSize{16, 3, 3};

struct ObstacleLooks {
    ObstacleLooks();
    // Opaque, drawn with the white vertex-colour material.
    std::shared_ptr<Mesh> block, slider, hurdle, pillar, beam, bar, hub, boulder, mine, urchin,
        slammer, door_left, door_right, trunk, crown, blade, eye, beacon;
    // Translucent, drawn with a see-through white material (alpha in the vertex colours).
    std::shared_ptr<Mesh> ghost, icicle;
};

}  // namespace tr
