/*
 * Generates meshes in code and combines them into larger ones. The generators feed points and
 * triangles to a local Builder, which settles the winding and hands over a finished mesh. Box,
 * cylinder and cone give each side its own vertices, which keeps their edges hard, while sphere
 * and torus share grid vertices between neighbouring faces for smooth shading. Merge bakes placed
 * parts into one mesh, MergeToUnit rescales that result, and Faceted splits shared vertices apart
 * again. Normals are computed from the triangles, so vertices and triangles have to be set first.
 */
#include "content/shapes.h"

#include <cmath>
#include <utility>
#include <vector>

namespace tr::shapes {

namespace {

// Collects vertices and triangles; each triangle is wound so that its front faces
// `outward`, so the shape code only states which way is out.
class Builder {
  public:
    // Returns the new vertex's index for use in Triangle and Quad. Equal points are not joined:
    // adding a position twice gives two vertices, which is how hard edges and texture seams are
    // made.
    uint32_t Add(const Vec3& p, const Vec2& uv) {
        vertices_.push_back(p);
        uvs_.push_back(uv);
        return static_cast<uint32_t>(vertices_.size() - 1);
    }
    // The cross product of two edges gives the side the triangle faces; if it points against
    // `outward`, swapping two corners turns it round. Only the sign of the dot product counts, so
    // `outward` may have any length and need only be roughly right.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const Vec3& outward) {
        const Vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        if (glm::dot(n, outward) < 0) std::swap(b, c);
        triangles_.insert(triangles_.end(), {a, b, c});
    }
    // The corners must go round the edge in order, in either direction, because the quad is cut
    // along the diagonal from a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const Vec3& outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    // The reference points into the vertex vector, so a later Add may invalidate it.
    const Vec3& At(uint32_t i) const { return vertices_[i]; }

    // Moves the collected data into the mesh, so call it once, as the last step.
    std::shared_ptr<Mesh> Build(const std::string& name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        mesh->SetVertices(std::move(vertices_));
        mesh->SetUVs(std::move(uvs_));
        mesh->SetTriangles(std::move(triangles_));
        mesh->RecalculateNormals();
        return mesh;
    }

  private:
    std::vector<Vec3> vertices_;
    std::vector<Vec2> uvs_;
    std::vector<uint32_t> triangles_;
};

// Around a closed ring of `sides` points, u runs 0..1 with a seam vertex at the end.
float Angle(int i, int sides) {
    return 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
}

}  // namespace

// Builds a face for each axis and direction, 24 vertices and 12 triangles in all. The two other
// axes, taken in cyclic order, span the face: for x they are y and z. That order suits the
// positive faces, and Triangle swaps the corners of the negative ones.
std::shared_ptr<Mesh> Box() {
    Builder b;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            Vec3 n(0), u(0), v(0);
            n[axis] = sign;
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            const Vec3 c = n * 0.5f;
            const uint32_t i0 = b.Add(c - u * 0.5f - v * 0.5f, {0, 0});
            const uint32_t i1 = b.Add(c + u * 0.5f - v * 0.5f, {1, 0});
            const uint32_t i2 = b.Add(c + u * 0.5f + v * 0.5f, {1, 1});
            const uint32_t i3 = b.Add(c - u * 0.5f + v * 0.5f, {0, 1});
            b.Quad(i0, i1, i2, i3, n);
        }
    }
    return b.Build("box");
}

// Needs at least three sides to enclose a volume. The wall and the caps add their own rim
// vertices, so the normals of one do not bend those of the other.
std::shared_ptr<Mesh> Cylinder(int sides) {
    Builder b;
    for (int i = 0; i < sides; ++i) {
        const float a0 = Angle(i, sides), a1 = Angle(i + 1, sides);
        const Vec3 p0(0.5f * std::cos(a0), 0, 0.5f * std::sin(a0));
        const Vec3 p1(0.5f * std::cos(a1), 0, 0.5f * std::sin(a1));
        const float u0 = static_cast<float>(i) / static_cast<float>(sides);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(sides);
        const uint32_t lo0 = b.Add(p0 + Vec3(0, -0.5f, 0), {u0, 0}),
                       lo1 = b.Add(p1 + Vec3(0, -0.5f, 0), {u1, 0});
        const uint32_t hi0 = b.Add(p0 + Vec3(0, 0.5f, 0), {u0, 1}),
                       hi1 = b.Add(p1 + Vec3(0, 0.5f, 0), {u1, 1});
        // The sum of the two rim points, both at y = 0, points straight out through the middle of
        // this side.
        b.Quad(lo0, lo1, hi1, hi0, p0 + p1);
    }
    for (float sign : {-1.0f, 1.0f}) {
        const uint32_t centre = b.Add(Vec3(0, 0.5f * sign, 0), {0.5f, 0.5f});
        for (int i = 0; i < sides; ++i) {
            const float a0 = Angle(i, sides), a1 = Angle(i + 1, sides);
            // The rim's cosine and sine also place the texture coordinates, so each cap shows a
            // disc cut from the texture: angle 0 lands on (1, 0.5).
            const uint32_t r0 = b.Add(Vec3(0.5f * std::cos(a0), 0.5f * sign, 0.5f * std::sin(a0)),
                                      {0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)});
            const uint32_t r1 = b.Add(Vec3(0.5f * std::cos(a1), 0.5f * sign, 0.5f * std::sin(a1)),
                                      {0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1)});
            b.Triangle(centre, r0, r1, Vec3(0, sign, 0));
        }
    }
    return b.Build("cylinder");
}

std::shared_ptr<Mesh> Cone(int sides) {
    Builder b;
    const Vec3 tip(0, 0.5f, 0);
    const uint32_t base = b.Add(Vec3(0, -0.5f, 0), {0.5f, 0.5f});
    for (int i = 0; i < sides; ++i) {
        const float a0 = Angle(i, sides), a1 = Angle(i + 1, sides);
        const Vec3 p0(0.5f * std::cos(a0), -0.5f, 0.5f * std::sin(a0));
        const Vec3 p1(0.5f * std::cos(a1), -0.5f, 0.5f * std::sin(a1));
        const float u0 = static_cast<float>(i) / static_cast<float>(sides);
        // The tip is added afresh for every side, since one shared tip would average the normals
        // of all sides. All three corners have the same u, so a side samples a single column of
        // the texture.
        const uint32_t s0 = b.Add(p0, {u0, 0}), s1 = b.Add(p1, {u0, 0}), t = b.Add(tip, {u0, 1});
        const Vec3 mid = (p0 + p1) * 0.5f;
        // The slope falls 1 over a radius of 0.5, so its normal rises half as much as it goes out:
        // 0.25 up for about 0.5 outward.
        b.Triangle(s0, s1, t, Vec3(mid.x, 0.25f, mid.z));
        const uint32_t c0 = b.Add(p0, {0, 0}), c1 = b.Add(p1, {1, 0});
        b.Triangle(base, c0, c1, Vec3(0, -1, 0));
    }
    return b.Build("cone");
}

// Lays out a grid of stacks + 1 rows from the south pole to the north, each with slices + 1
// points, the last repeating the first for the seam. The defaults give 11 rows of 17, or 187
// vertices. At least two stacks are needed, as a single one would have both its triangles skipped
// below.
std::shared_ptr<Mesh> Sphere(int slices, int stacks) {
    Builder b;
    auto point = [](float lat, float lon) {
        return Vec3(0.5f * std::cos(lat) * std::cos(lon), 0.5f * std::sin(lat),
                    0.5f * std::cos(lat) * std::sin(lon));
    };
    std::vector<uint32_t> grid;
    for (int j = 0; j <= stacks; ++j) {
        const float lat = -kPi / 2 + kPi * static_cast<float>(j) / static_cast<float>(stacks);
        for (int i = 0; i <= slices; ++i)
            grid.push_back(b.Add(point(lat, Angle(i, slices)),
                                 {static_cast<float>(i) / static_cast<float>(slices),
                                  static_cast<float>(j) / static_cast<float>(stacks)}));
    }
    const int row = slices + 1;
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            // Row j starts at j * row. With 17 points to a row, the cell at j = 1, i = 2 has the
            // corners 19, 20, 36 and 37.
            const uint32_t a = grid[static_cast<size_t>(j * row + i)],
                           c = grid[static_cast<size_t>(j * row + i + 1)];
            const uint32_t d = grid[static_cast<size_t>((j + 1) * row + i)];
            const uint32_t e = grid[static_cast<size_t>((j + 1) * row + i + 1)];
            const Vec3 out = b.At(a) + b.At(c) + b.At(d) + b.At(e);
            // At the poles a whole row falls on one point, so one triangle of each cell there has
            // no area: a and c meet in the first stack, d and e in the last. Leaving them out
            // keeps empty triangles from the normals.
            if (j > 0) b.Triangle(a, c, e, out);
            if (j < stacks - 1) b.Triangle(a, e, d, out);
        }
    return b.Build("sphere");
}

std::shared_ptr<Mesh> Torus(float major, float minor, int sides, int tube_sides) {
    Builder b;
    std::vector<uint32_t> grid;
    for (int i = 0; i <= sides; ++i) {
        const float a = Angle(i, sides);
        const Vec3 centre(major * std::cos(a), major * std::sin(a), 0);
        const Vec3 radial(std::cos(a), std::sin(a), 0);
        for (int k = 0; k <= tube_sides; ++k) {
            const float t = Angle(k, tube_sides);
            // The tube's circle lies in the plane of `radial` and z: t = 0 is the outer rim, half
            // a turn is the inner one. By default these are at radius 0.62 and 0.38.
            const Vec3 p = centre + minor * (radial * std::cos(t) + Vec3(0, 0, std::sin(t)));
            grid.push_back(b.Add(p, {static_cast<float>(i) / static_cast<float>(sides),
                                     static_cast<float>(k) / static_cast<float>(tube_sides)}));
        }
    }
    const int row = tube_sides + 1;
    for (int i = 0; i < sides; ++i)
        for (int k = 0; k < tube_sides; ++k) {
            const uint32_t a = grid[static_cast<size_t>(i * row + k)],
                           c = grid[static_cast<size_t>(i * row + k + 1)];
            const uint32_t d = grid[static_cast<size_t>((i + 1) * row + k)];
            const uint32_t e = grid[static_cast<size_t>((i + 1) * row + k + 1)];
            const Vec3 mid = (b.At(a) + b.At(c) + b.At(d) + b.At(e)) * 0.25f;
            const Vec3 ring(mid.x, mid.y, 0);
            // Out is measured from the nearest point of the tube's centre circle, not from the
            // origin, which would turn the inner half inside out. A face centre at (0.4, 0, 0)
            // with major 0.5 gives (-0.1, 0, 0), towards the hole. The length check avoids
            // normalizing a zero vector on the z axis.
            const Vec3 out = mid - (glm::length(ring) > 0 ? glm::normalize(ring) * major : Vec3(0));
            b.Quad(a, c, e, d, out);
        }
    return b.Build("torus");
}

// Every part's mesh must be set. Normals and vertex colours already in a part's mesh are not read:
// the normals are recalculated at the end and the colour comes from the part.
std::shared_ptr<Mesh> Merge(const std::string& name, const std::vector<MergePart>& parts) {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Vec4> colours;
    std::vector<uint32_t> triangles;
    for (const MergePart& part : parts) {
        const Mat4 m = TRS(part.position, EulerToQuat(part.euler), part.scale);
        // Taken before this part's vertices are added, it shifts the part's indices: after a
        // 24-vertex box, index 0 of the next part becomes 24.
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const Vec3& v : part.mesh->vertices()) vertices.push_back(Vec3(m * Vec4(v, 1)));
        uvs.insert(uvs.end(), part.mesh->uvs().begin(), part.mesh->uvs().end());
        // A part without texture coordinates is padded with zeros, so that the following part's
        // coordinates still line up with its vertices. The colour resize below fills only the
        // newly added entries, leaving earlier parts' colours alone.
        uvs.resize(vertices.size(), Vec2(0));
        colours.resize(vertices.size(), part.colour);
        // A mirroring scale turns the winding inside out; swap to keep the fronts outside.
        const bool mirrored = part.scale.x * part.scale.y * part.scale.z < 0;
        const auto& tri = part.mesh->triangles();
        for (size_t t = 0; t + 2 < tri.size(); t += 3) {
            triangles.push_back(base + tri[t]);
            triangles.push_back(base + tri[mirrored ? t + 2 : t + 1]);
            triangles.push_back(base + tri[mirrored ? t + 1 : t + 2]);
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uvs));
    mesh->SetColors(std::move(colours));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

// Every component of `size` must be non-zero, as the vertices are divided by it. For size (2, 1,
// 1) a normal of (0.707, 0.707, 0) is stored as (0.894, 0.447, 0); drawing at that scale halves x
// to 0.447, equal to y again, which restores the slant. Recalculating normals after the shrink
// would lose this.
std::shared_ptr<Mesh> MergeToUnit(const std::string& name, const std::vector<MergePart>& parts,
                                  const Vec3& size) {
    std::shared_ptr<Mesh> mesh = Merge(name, parts);  // normals of the full-size shape
    std::vector<Vec3> normals = mesh->normals();
    std::vector<Vec3> vertices = mesh->vertices();
    for (Vec3& v : vertices) v /= size;
    // Shrinking by the size turns the normals by its inverse: the renderer's inverse
    // transpose of the piece's scale brings them back.
    for (Vec3& n : normals) n = glm::normalize(n * size);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    return mesh;
}

// Writes a fresh vertex for every index, in the same order, so the winding stays and the new
// indices simply count up. The default sphere's 288 triangles become 864 vertices. The source mesh
// is left unchanged.
std::shared_ptr<Mesh> Faceted(const Mesh& mesh) {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Vec4> colours;
    std::vector<uint32_t> triangles;
    // Optional channels are used only if they have one entry per vertex, since they are read with
    // the vertex index. Missing texture coordinates become zeros; missing colours stay unset.
    const bool has_uv = mesh.uvs().size() == mesh.vertices().size();
    const bool has_colour = mesh.colors().size() == mesh.vertices().size();
    for (uint32_t i : mesh.triangles()) {
        triangles.push_back(static_cast<uint32_t>(vertices.size()));
        vertices.push_back(mesh.vertices()[i]);
        uvs.push_back(has_uv ? mesh.uvs()[i] : Vec2(0));
        if (has_colour) colours.push_back(mesh.colors()[i]);
    }
    auto out = std::make_shared<Mesh>();
    out->name = mesh.name + "_faceted";
    out->SetVertices(std::move(vertices));
    out->SetUVs(std::move(uvs));
    if (has_colour) out->SetColors(std::move(colours));
    out->SetTriangles(std::move(triangles));
    out->RecalculateNormals();
    return out;
}

// Each call makes a new material, even for a name used before, so keep the pointer to share one.
// An alpha below 1 switches on blending; otherwise the material's default mode stays.
std::shared_ptr<Material> Colour(const std::string& name, const Vec4& colour) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = colour;
    if (colour.w < 1.0f) m->blend = BlendMode::Alpha;
    return m;
}

// Position, angles and scale are relative to the parent. The mesh comes in by shared pointer, so
// several children can use one.
GameObject& AddMeshChild(GameObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                         std::shared_ptr<Material> material, const Vec3& position,
                         const Vec3& euler, const Vec3& scale) {
    GameObject& child = parent.AddChild(name);
    child.transform().SetLocalPosition(position);
    child.transform().SetLocalEulerAngles(euler);
    child.transform().SetLocalScale(scale);
    child.AddComponent<MeshFilter>().mesh = std::move(mesh);
    child.AddComponent<MeshRenderer>().materials = {std::move(material)};
    return child;
}

}  // namespace tr::shapes
