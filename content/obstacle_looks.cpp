#include "content/obstacle_looks.h"

#include <cmath>

#include "content/look_parts.h"

namespace tr {

namespace {

using looks::Parts;
using looks::Primitives;
using looks::Prims;
using namespace looks::colour;

// A heavy block, spikes on top, a hazard band on the face the runner meets (-z).
std::shared_ptr<Mesh> Block() {
    const Primitives& k = Prims();
    Parts p = {{k.box, {0, -5.2f, 0}, Vec3(0), {16, 1.6f, 10}, kDarkRed},
               {k.box, {0, -0.6f, 0}, Vec3(0), {15, 7.6f, 9}, kRed},
               {k.box, {0, 3.6f, 0}, Vec3(0), {16, 1.2f, 10}, kDarkRed},
               {k.box, {0, -0.6f, -4.6f}, Vec3(0), {15.2f, 3, 0.4f}, kBlack}};
    for (int i = 0; i < 5; ++i)
        p.push_back({k.box,
                     {-6 + 3.0f * static_cast<float>(i), -0.6f, -4.85f},
                     {0, 0, 40},
                     {1.1f, 3.2f, 0.3f},
                     kAmber});
    for (float x : {-5.0f, 0.0f, 5.0f})
        for (float z : {-2.5f, 2.5f})
            p.push_back({k.cone, {x, 5.1f, z}, Vec3(0), {2.6f, 1.8f, 2.6f}, kSteel});
    return shapes::MergeToUnit("look_block", p, kBlockSize);
}

// A sledge on wheels with a double arrow on its face: it slides sideways.
std::shared_ptr<Mesh> Slider() {
    const Primitives& k = Prims();
    Parts p = {{k.box, {0, 0.8f, 0}, Vec3(0), {16, 9.5f, 10}, kOrange},
               {k.box, {0, -3.7f, 0}, Vec3(0), {15, 1.2f, 9}, kDarkSteel},
               {k.box, {0, 1.2f, -5.05f}, Vec3(0), {8, 1.2f, 0.3f}, kBlack},
               {k.cone, {-5.2f, 1.2f, -5.05f}, {0, 0, 90}, {3.2f, 2.6f, 0.4f}, kBlack},
               {k.cone, {5.2f, 1.2f, -5.05f}, {0, 0, -90}, {3.2f, 2.6f, 0.4f}, kBlack}};
    for (float x : {-5.5f, 5.5f})
        for (float z : {-3.2f, 3.2f}) {
            p.push_back({k.cylinder, {x, -4.5f, z}, {90, 0, 0}, {3, 2, 3}, kBlack});
            p.push_back({k.cylinder, {x, -4.5f, z}, {90, 0, 0}, {1.2f, 2.2f, 1.2f}, kSteel});
        }
    return shapes::MergeToUnit("look_slider", p, kBlockSize);
}

// A low hurdle: two feet and a striped rail, to be jumped.
std::shared_ptr<Mesh> Hurdle() {
    const Primitives& k = Prims();
    Parts p = {{k.box, {-8.8f, -0.5f, 0}, Vec3(0), {2.4f, 5, 2.4f}, kDarkSteel},
               {k.box, {8.8f, -0.5f, 0}, Vec3(0), {2.4f, 5, 2.4f}, kDarkSteel},
               {k.box, {-8.8f, -2.6f, 0}, Vec3(0), {3.4f, 0.8f, 8}, kDarkSteel},
               {k.box, {8.8f, -2.6f, 0}, Vec3(0), {3.4f, 0.8f, 8}, kDarkSteel}};
    looks::StripesAlongX(p, -10, 10, 1.6f, 0, 2.8f, 2.4f, 6, kOrange, kBlack);
    p.push_back({k.box, {0, -1.2f, 0}, Vec3(0), {17, 0.8f, 1}, kDarkSteel});
    return shapes::MergeToUnit("look_hurdle", p, kHurdleSize);
}

// A bollard in orange and dark bands with a cap: go round it.
std::shared_ptr<Mesh> Pillar() {
    const Primitives& k = Prims();
    Parts p = {{k.cylinder, {0, -8.4f, 0}, Vec3(0), {8, 1.2f, 8}, kDarkSteel}};
    for (int i = 0; i < 5; ++i)
        p.push_back({k.cylinder,
                     {0, -6.4f + 2.9f * static_cast<float>(i), 0},
                     Vec3(0),
                     {6.4f, 2.9f, 6.4f},
                     i % 2 ? kBlack : kOrange});
    p.push_back({k.sphere, {0, 7.6f, 0}, Vec3(0), {6.4f, 3.6f, 6.4f}, kOrange});
    return shapes::MergeToUnit("look_pillar", p, kPillarSize);
}

// A beam across the trough in hazard stripes, steel caps at its ends.
std::shared_ptr<Mesh> Beam() {
    Parts p = {{Prims().box, {-29, 0, 0}, Vec3(0), {2, 8, 8}, kDarkSteel},
               {Prims().box, {29, 0, 0}, Vec3(0), {2, 8, 8}, kDarkSteel}};
    looks::StripesAlongX(p, -28, 28, 0, 0, 7, 7, 9, kAmber, kBlack);
    return shapes::MergeToUnit("look_beam", p, kBeamSize);
}

// A spinning bar: stripes so its turn shows, weighted spiked ends.
std::shared_ptr<Mesh> Bar() {
    const Primitives& k = Prims();
    Parts p;
    looks::StripesAlongX(p, -40, 40, 0, 0, 5.5f, 5.5f, 10, kAmber, kBlack);
    for (float side : {-1.0f, 1.0f}) {
        p.push_back({k.box, {41.5f * side, 0, 0}, Vec3(0), {3, 7, 7}, kRed});
        p.push_back({k.cone, {44.5f * side, 0, 0}, {0, 0, -90 * side}, {5, 3, 5}, kSteel});
    }
    return shapes::MergeToUnit("look_bar", p, kBarSize);
}

// The hub the bars turn on: a toothed wheel (its axle along y before the piece is turned).
std::shared_ptr<Mesh> Hub() {
    const Primitives& k = Prims();
    Parts p = {{k.cylinder, {0, 0, 0}, Vec3(0), {11.5f, 11, 11.5f}, kDarkSteel},
               {k.cylinder, {0, 0, 0}, Vec3(0), {5, 12, 5}, kRed}};
    for (int i = 0; i < 8; ++i)
        p.push_back({k.box,
                     {6 * std::cos(kPi * static_cast<float>(i) / 4), 0,
                      6 * std::sin(kPi * static_cast<float>(i) / 4)},
                     {0, -45.0f * static_cast<float>(i), 0},
                     {2, 10, 2},
                     kSteel});
    return shapes::MergeToUnit("look_hub", p, kHubSize);
}

// A rough boulder with studs, so that its roll shows (a unit sphere, sized by the pattern).
std::shared_ptr<Mesh> Boulder() {
    const Primitives& k = Prims();
    Parts p = {{k.sphere, Vec3(0), Vec3(0), Vec3(0.86f), kStone}};
    const Vec3 patches[] = {{0.3f, 0.2f, -0.2f},
                            {-0.25f, -0.3f, 0.2f},
                            {0, 0.35f, 0.2f},
                            {-0.2f, 0.1f, -0.33f},
                            {0.3f, -0.25f, 0.15f}};
    for (const Vec3& at : patches)
        p.push_back({k.ball, at * 0.95f, Vec3(0), Vec3(0.26f), kDarkStone});
    looks::SpikeBall(p, Vec3(0), 0.38f, 0.5f, 0.12f, 14, kDarkSteel);
    auto mesh = shapes::Merge("look_boulder", p);
    return shapes::Faceted(*mesh);
}

// A sea mine: a dark ball covered in spikes with red tips.
std::shared_ptr<Mesh> Mine() {
    Parts p = {{Prims().sphere, Vec3(0), Vec3(0), Vec3(0.66f), kDarkSteel},
               {Prims().cylinder, Vec3(0), Vec3(0), {0.72f, 0.1f, 0.72f}, kRed}};
    looks::SpikeBall(p, Vec3(0), 0.3f, 0.44f, 0.14f, 12, kSteel);
    looks::SpikeBall(p, Vec3(0), 0.43f, 0.5f, 0.07f, 12, kRed);
    return shapes::Merge("look_mine", p);
}

// A sea urchin of purple spikes: it pulses, so its spikes reach out and draw back.
std::shared_ptr<Mesh> Urchin() {
    Parts p = {{Prims().sphere, Vec3(0), Vec3(0), Vec3(0.62f), kPurple}};
    looks::SpikeBall(p, Vec3(0), 0.26f, 0.5f, 0.14f, 18, kLilac);
    return shapes::Merge("look_urchin", p);
}

// A crusher plate: ribs, rivets and hazard edges where the two plates meet.
std::shared_ptr<Mesh> Slammer() {
    const Primitives& k = Prims();
    Parts p = {{k.box, {0, 0, 0}, Vec3(0), {24, 110, 5}, kSteel}};
    for (int i = 0; i < 5; ++i)
        p.push_back({k.box,
                     {0, -44 + 22.0f * static_cast<float>(i), -2.7f},
                     Vec3(0),
                     {22, 2.5f, 0.8f},
                     kDarkSteel});
    for (float side : {-1.0f, 1.0f})
        looks::StripesAlongY(p, -55, 55, 13.5f * side, 0, 3, 6, 11, kAmber, kBlack);
    for (int i = 0; i < 4; ++i)
        for (float x : {-8.0f, 8.0f})
            p.push_back({k.ball,
                         {x, -33 + 22.0f * static_cast<float>(i), -2.6f},
                         Vec3(0),
                         {1.6f, 1.6f, 1},
                         kDarkSteel});
    return shapes::MergeToUnit("look_slammer", p, kSlammerSize);
}

// A door: frame, panels, a window and a handle bar by the edge where the two doors meet
// (`handle_x`, +1 or -1).
std::shared_ptr<Mesh> Door(float handle_x) {
    const Primitives& k = Prims();
    const Vec4 panel{0.62f, 0.22f, 0.18f, 1}, inset{0.50f, 0.16f, 0.14f, 1};
    const Vec4 glass{0.55f, 0.75f, 0.85f, 1};
    Parts p = {{k.box, {0, 0, 0}, Vec3(0), {28, 106, 5}, panel},
               {k.box, {-15, 0, 0}, Vec3(0), {2, 110, 6}, kDarkSteel},
               {k.box, {15, 0, 0}, Vec3(0), {2, 110, 6}, kDarkSteel},
               {k.box, {0, 54, 0}, Vec3(0), {32, 2, 6}, kDarkSteel},
               {k.box, {0, -54, 0}, Vec3(0), {32, 2, 6}, kDarkSteel},
               {k.box, {0, 24, -2.6f}, Vec3(0), {18, 22, 0.6f}, kDarkSteel},
               {k.box, {0, 24, -2.9f}, Vec3(0), {16, 20, 0.4f}, glass},
               {k.box, {0, -8, -2.6f}, Vec3(0), {20, 22, 0.4f}, inset},
               {k.box, {0, -36, -2.6f}, Vec3(0), {20, 22, 0.4f}, inset},
               {k.box, {0, -51, -2.7f}, Vec3(0), {26, 4, 0.5f}, kSteel},
               {k.cylinder, {handle_x * 11, 2, -3.6f}, Vec3(0), {1.4f, 16, 1.4f}, kSteel}};
    for (float y : {-5.0f, 9.0f})
        p.push_back({k.box, {handle_x * 11, y, -3.0f}, Vec3(0), {1.2f, 1.2f, 1.4f}, kSteel});
    return shapes::MergeToUnit(handle_x > 0 ? "look_door_left" : "look_door_right", p, kDoorSize);
}

std::shared_ptr<Mesh> Trunk() {
    Parts p = {{Prims().cylinder, {0, 0.5f, 0}, Vec3(0), {4.4f, 11, 4.4f}, kWood},
               {Prims().cone, {0, -4.5f, 0}, Vec3(0), {5, 3, 5}, kDarkWood}};
    for (float y : {-1.5f, 2.0f})
        p.push_back({Prims().cylinder, {0, y, 0}, Vec3(0), {4.7f, 0.6f, 4.7f}, kDarkWood});
    return shapes::MergeToUnit("look_trunk", p, kTrunkSize);
}

// A fir of three tiers.
std::shared_ptr<Mesh> Crown() {
    const Primitives& k = Prims();
    Parts p = {{k.cone, {0, -5, 0}, Vec3(0), {16, 10, 16}, kDarkLeaves},
               {k.cone, {0, 0.5f, 0}, Vec3(0), {12.5f, 9, 12.5f}, kLeaves},
               {k.cone, {0, 6, 0}, Vec3(0), {9, 8, 9}, kLeaves}};
    return shapes::Faceted(*shapes::MergeToUnit("look_crown", p, kCrownSize));
}

// One arm of a throwing star, pointed at both ends.
std::shared_ptr<Mesh> Blade() {
    const Primitives& k = Prims();
    Parts p = {{k.box, {0, 0, 0}, Vec3(0), {9, 2.2f, 1.4f}, kSteel},
               {k.cylinder, {0, 0, 0}, {90, 0, 0}, {4, 2, 4}, kDarkSteel}};
    for (float side : {-1.0f, 1.0f})
        p.push_back({k.cone, {6.25f * side, 0, 0}, {0, 0, -90 * side}, {3, 3.5f, 1.4f}, kRed});
    return shapes::MergeToUnit("look_blade", p, kBladeSize);
}

// An eyeball looking along +z (it turns to face the camera): iris, pupil and a lid.
std::shared_ptr<Mesh> Eye() {
    const Primitives& k = Prims();
    Parts p = {{k.sphere, Vec3(0), Vec3(0), Vec3(1), {0.95f, 0.93f, 0.88f, 1}},
               {k.sphere, {0, 0, 0.36f}, Vec3(0), {0.5f, 0.5f, 0.3f}, {0.85f, 0.25f, 0.1f, 1}},
               {k.ball, {0, 0, 0.47f}, Vec3(0), {0.24f, 0.24f, 0.1f}, kBlack},
               {k.sphere, {0, 0.1f, 0}, {-20, 0, 0}, {1.06f, 0.6f, 1.06f}, kPurple}};
    return shapes::Merge("look_eye", p);
}

// The ring over a slalom pillar: a warning beacon with lamps, not a reward.
std::shared_ptr<Mesh> Beacon() {
    Parts p = {{shapes::Torus(0.4f, 0.08f, 16, 6), Vec3(0), Vec3(0), Vec3(1), kDarkSteel}};
    for (int i = 0; i < 4; ++i) {
        const float a = kPi * 0.5f * static_cast<float>(i);
        p.push_back(
            {Prims().ball, {0.4f * std::cos(a), 0.4f * std::sin(a), 0}, Vec3(0), Vec3(0.2f), kRed});
    }
    return shapes::Merge("look_beacon", p);
}

// A ghost: a domed head over a ragged skirt, dark eyes and mouth towards the runner.
std::shared_ptr<Mesh> Ghost() {
    const Primitives& k = Prims();
    const Vec4 sheet{0.92f, 0.95f, 1.0f, 0.62f}, hollow{0.08f, 0.08f, 0.20f, 0.95f};
    Parts p = {{k.sphere, {0, 1, 0}, Vec3(0), {12, 12, 12}, sheet},
               {k.cylinder, {0, -2.5f, 0}, Vec3(0), {11.6f, 5, 11.6f}, sheet},
               {k.ball, {-2.3f, 2.6f, -5.2f}, {0, 0, 10}, {2.2f, 3.2f, 1.4f}, hollow},
               {k.ball, {2.3f, 2.6f, -5.2f}, {0, 0, -10}, {2.2f, 3.2f, 1.4f}, hollow},
               {k.ball, {0, -1.2f, -5.5f}, Vec3(0), {2.4f, 1.6f, 1}, hollow}};
    for (int i = 0; i < 6; ++i) {
        const float a = kPi / 3 * static_cast<float>(i);
        p.push_back({k.cone,
                     {4 * std::cos(a), -5.6f, 4 * std::sin(a)},
                     {180, 0, 0},
                     {4.2f, 2.8f, 4.2f},
                     sheet});
    }
    return shapes::MergeToUnit("look_ghost", p, kGhostSize);
}

// An icicle hanging from a lump of ice (its tip is the piece's +y, turned to point down).
std::shared_ptr<Mesh> Icicle() {
    const Vec4 ice{0.70f, 0.90f, 1.0f, 0.85f}, frost{0.92f, 0.97f, 1.0f, 0.95f};
    Parts p = {{Prims().cone, {0, 0, 0}, Vec3(0), {5.4f, 14, 5.4f}, ice},
               {Prims().cone, {-1.7f, -3.5f, 0.5f}, Vec3(0), {2.2f, 7, 2.2f}, frost},
               {Prims().cone, {1.6f, -4.2f, -0.6f}, Vec3(0), {2, 5.6f, 2}, frost},
               {Prims().ball, {0, -6.6f, 0}, Vec3(0), {6, 1.6f, 6}, frost}};
    return shapes::Faceted(*shapes::MergeToUnit("look_icicle", p, kIcicleSize));
}

}  // namespace

ObstacleLooks::ObstacleLooks()
    : block(Block()),
      slider(Slider()),
      hurdle(Hurdle()),
      pillar(Pillar()),
      beam(Beam()),
      bar(Bar()),
      hub(Hub()),
      boulder(Boulder()),
      mine(Mine()),
      urchin(Urchin()),
      slammer(Slammer()),
      door_left(Door(1)),
      door_right(Door(-1)),
      trunk(Trunk()),
      crown(Crown()),
      blade(Blade()),
      eye(Eye()),
      beacon(Beacon()),
      ghost(Ghost()),
      icicle(Icicle()) {}

}  // namespace tr
