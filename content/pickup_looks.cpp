/*
 * Builds the pick-up meshes from lists of parts, each a primitive with its position, Euler angles,
 * scale and vertex colour, merged into one mesh. Parts are laid out in world units. The nugget and
 * the pane are then shrunk by their size, so the object that shows them has to be scaled by that
 * same size; the crest keeps its units and is shown unscaled.
 */
#include "content/pickup_looks.h"

#include <cmath>

#include "content/look_parts.h"

namespace tr {

using looks::Parts;
using looks::Prims;

std::shared_ptr<Mesh> NuggetLook() {
    const Vec4 gold{1.0f, 0.85f, 0.30f, 1}, deep{0.90f, 0.62f, 0.12f, 1}, glint{1, 1, 0.85f, 1};
    const auto lump = shapes::Sphere(7, 5);
    Parts p = {{lump, {0, 0, 0}, {10, 20, 0}, {7, 5.6f, 6.4f}, gold},
               {lump, {2.6f, 1.6f, -0.8f}, {30, 0, 15}, {3.6f, 3, 3.4f}, deep},
               {lump, {-2.4f, -1.4f, 1.2f}, {0, 40, 20}, {3.4f, 3, 3}, deep},
               {Prims().ball, {-1.2f, 1.8f, -2.6f}, Vec3(0), Vec3(1.2f), glint},
               {shapes::Torus(5.6f, 0.35f, 20, 5), Vec3(0), {90, 0, 0}, Vec3(1), gold}};
    // Faceting comes after the merge, so one pass covers every lump and the ring.
    return shapes::Faceted(*shapes::MergeToUnit("look_nugget", p, kNuggetSize));
}

std::shared_ptr<Mesh> ShieldEmblemLook() {
    const Vec4 rim{0.95f, 0.97f, 1.0f, 1}, face{0.15f, 0.45f, 0.90f, 1};
    const Vec4 star{1.0f, 0.85f, 0.30f, 1};
    // The course's front is -z, so each layer sits a little nearer it: rim front at -0.5, blue
    // face at -0.75, star at about -0.95. Equal depths would flicker.
    const auto& k = Prims();
    Parts p = {{k.box, {0, 1.0f, 0}, Vec3(0), {5.2f, 3.2f, 1}, rim},
               {k.cone, {0, -1.9f, 0}, {0, 0, 180}, {5.2f, 3.4f, 1}, rim},
               {k.box, {0, 1.0f, -0.25f}, Vec3(0), {4.2f, 2.6f, 1}, face},
               {k.cone, {0, -1.6f, -0.25f}, {0, 0, 180}, {4.2f, 2.8f, 1}, face}};
    // A five-pointed star of thin cones on the face.
    for (int i = 0; i < 5; ++i) {
        // One angle both places a cone and turns it, so its tip (+y) points outward: at 72 degrees
        // it sits 0.57 to the left and 0.19 above the star's centre.
        const float a = 72.0f * static_cast<float>(i);
        const float r = a * kDeg2Rad;
        p.push_back({k.cone,
                     {-0.6f * std::sin(r), 0.4f + 0.6f * std::cos(r), -0.8f},
                     {0, 0, a},
                     {0.9f, 1.4f, 0.3f},
                     star});
    }
    return shapes::Merge("look_shield_emblem", p);
}

std::shared_ptr<Mesh> PaneLook(const Vec3& size) {
    const Vec4 glass{0.62f, 0.88f, 1.0f, 0.30f}, frame{0.55f, 0.62f, 0.70f, 1};
    const Vec4 crack{0.95f, 1.0f, 1.0f, 0.85f}, shine{1, 1, 1, 0.16f};
    const auto& k = Prims();
    // The frame bars are centred half their width inside the edge, so they end flush with `size`:
    // for a height of 66, the top bar's centre is at 32 and its edge at 33.
    const float w = size.x, h = size.y, f = 2.0f;
    Parts p = {{k.box, Vec3(0), Vec3(0), {w - f, h - f, 0.8f}, glass},
               {k.box, {0, (h - f) * 0.5f, 0}, Vec3(0), {w, f, size.z}, frame},
               {k.box, {0, -(h - f) * 0.5f, 0}, Vec3(0), {w, f, size.z}, frame},
               {k.box, {(w - f) * 0.5f, 0, 0}, Vec3(0), {f, h, size.z}, frame},
               {k.box, {-(w - f) * 0.5f, 0, 0}, Vec3(0), {f, h, size.z}, frame}};
    // Two broad reflections across the glass.
    for (float x : {-10.0f, 4.0f})
        p.push_back(
            {k.box, {x, 6, -0.5f}, {0, 0, 35}, {x < 0 ? 7.0f : 3.5f, h * 0.8f, 0.2f}, shine});
    // Cracks running out from a blow below the middle, and a broken ring round it.
    const Vec3 blow(5, -6, -0.55f);
    // World units, not scaled by `size`: the 30 long crack reaches x = -25, just inside a pane 56
    // wide, so a narrower one needs shorter cracks.
    const float lengths[] = {24, 14, 30, 18, 26, 12, 22, 16, 28};
    for (int i = 0; i < 9; ++i) {
        // The extra 0, 7 or 14 degrees makes the spacing uneven: 0, 47, 94, then 120.
        const float a = 40.0f * static_cast<float>(i) + 7.0f * static_cast<float>(i % 3);
        const float r = a * kDeg2Rad, len = lengths[i];
        const Vec3 dir(-std::sin(r), std::cos(r), 0);
        // Centred half its length out, so each crack starts at the blow.
        p.push_back({k.box, blow + dir * (len * 0.5f), {0, 0, a}, {0.45f, len, 0.2f}, crack});
    }
    for (int i = 0; i < 7; ++i) {
        const float a = 51.4f * static_cast<float>(i) + 20;
        const float r = a * kDeg2Rad;
        p.push_back({k.box,
                     blow + Vec3(-std::sin(r), std::cos(r), 0) * 6.0f,
                     {0, 0, a + 90},
                     {4.6f, 0.4f, 0.2f},
                     crack});
    }
    return shapes::MergeToUnit("look_pane", p, size);
}

}  // namespace tr
