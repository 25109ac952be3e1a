#pragma once
// Procedural meshes and the small helpers the content builders share: unit shapes sized by
// the object's scale (so a collider of the same unit size matches the mesh), plain colour
// materials and a one-call "child with a mesh" builder.
//
// Every mesh has clockwise front faces seen from outside (the engine's convention), one
// texture-coordinate channel and normals recalculated from its triangles.
#include <memory>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/mesh.h"

namespace tr::shapes {

// A 1 x 1 x 1 box centred on the origin; faces do not share vertices (flat shading).
std::shared_ptr<Mesh> Box();
// A cylinder of radius 0.5 and height 1 along y, centred on the origin, with caps.
std::shared_ptr<Mesh> Cylinder(int sides = 16);
// A cone with its base (radius 0.5) at y = -0.5 and its tip at y = 0.5.
std::shared_ptr<Mesh> Cone(int sides = 16);
// A sphere of radius 0.5.
std::shared_ptr<Mesh> Sphere(int slices = 16, int stacks = 10);
// A ring in the xy plane around the z axis: `major` is the radius of the tube's centre
// circle, `minor` the tube's radius (outer radius major + minor).
std::shared_ptr<Mesh> Torus(float major = 0.5f, float minor = 0.12f, int sides = 20,
                            int tube_sides = 8);

// One mesh from several placed, scaled and coloured copies of others (vertex colours carry
// each part's colour): a many-part model drawn as one object, which copies faster.
struct MergePart {
    std::shared_ptr<const Mesh> mesh;
    Vec3 position{0};
    Vec3 euler{0};
    Vec3 scale{1};
    Vec4 colour{1};
};
std::shared_ptr<Mesh> Merge(const std::string& name, const std::vector<MergePart>& parts);
// The same, with the parts laid out in world units round a piece of `size` and the result
// shrunk to that piece's unit box: the piece keeps its scale (and the unit collider the scale
// sizes) while it is drawn with detail. Normals are those of the full-size shape.
std::shared_ptr<Mesh> MergeToUnit(const std::string& name, const std::vector<MergePart>& parts,
                                  const Vec3& size);
// A copy whose triangles share no vertices, so each face is lit flat: cut stone, gems, ice.
std::shared_ptr<Mesh> Faceted(const Mesh& mesh);

// A lit plain-colour material.
std::shared_ptr<Material> Colour(const std::string& name, const Vec4& colour);

// Adds a child carrying a MeshFilter with `mesh` and a MeshRenderer with `material`.
GameObject& AddMeshChild(GameObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                         std::shared_ptr<Material> material, const Vec3& position,
                         const Vec3& euler = Vec3(0), const Vec3& scale = Vec3(1));

}  // namespace tr::shapes
