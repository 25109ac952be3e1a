/*
 * Turns the live scene into flat lists for one frame, and holds the box and plane arithmetic that
 * goes with them. Gather empties the lists, stores the quality level for Visit to read, walks
 * depth first from each root, then sorts cameras and canvases. The lists borrow raw pointers from
 * the scene's components, so they own nothing and must be gathered again once the scene changes.
 */
#include "platform/gles/frame_contents.h"

#include <algorithm>
#include <typeinfo>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace tr::gl {

void TransformBox(const Mat4& m, const Vec3& center, const Vec3& extent, Vec3& out_center,
                  Vec3& out_extent) {
    // Each column's absolute value scaled by its half extent adds up to the new half extent, so
    // the result encloses the turned box. A quarter turn about z takes (2, 1, 1) to (1, 2, 1).
    const Mat3 a(m);
    out_extent = glm::abs(a[0]) * extent.x + glm::abs(a[1]) * extent.y + glm::abs(a[2]) * extent.z;
    out_center = Vec3(m * Vec4(center, 1));
}

Frustum Frustum::FromMatrix(const Mat4& m) {
    // Gribb-Hartmann: planes from the rows of the matrix (GL clip space, -w <= z <= w).
    auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    Frustum f;
    // Inside is the positive side. The planes stay unnormalised, which Intersects tolerates
    // because both of its terms scale alike.
    f.planes[0] = row(3) + row(0);
    f.planes[1] = row(3) - row(0);
    f.planes[2] = row(3) + row(1);
    f.planes[3] = row(3) - row(1);
    f.planes[4] = row(3) + row(2);
    f.planes[5] = row(3) - row(2);
    return f;
}

bool Frustum::Intersects(const Vec3& c, const Vec3& e) const {
    for (const Vec4& p : planes) {
        const float d = p.x * c.x + p.y * c.y + p.z * c.z + p.w;
        const float r = std::abs(p.x) * e.x + std::abs(p.y) * e.y + std::abs(p.z) * e.z;
        // Rejects only a box wholly behind one plane: for plane (1, 0, 0, 1), centre x -3 with
        // half extent 1 gives -2 + 1 < 0. A box just outside a corner can still pass.
        if (d + r < 0) return false;
    }
    return true;
}

void FrameContents::Gather(const Scene& scene, int quality) {
    quality_ = quality;
    meshes.clear();
    labels.clear();
    particles.clear();
    cameras.clear();
    canvases.clear();
    light = nullptr;
    for (const auto& root : scene.roots()) Visit(*root);
    // Stable, so equal depths keep their order in the walk.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::stable_sort(canvases.begin(), canvases.end(), [](const UiCanvas* a, const UiCanvas* b) {
        return a->sortOrder < b->sortOrder;
    });
}

void FrameContents::Visit(const GameObject& obj) {
    if (!obj.activeSelf() || obj.IsPendingDestroy()) return;
    const MeshFilter* filter = nullptr;
    const MeshRenderer* renderer = nullptr;
    for (const auto& c : obj.components()) {
        if (!c->enabled) continue;
        // Exact types: a cheap test on every component of every visible object.
        const Component& comp = *c;
        const std::type_info& t = typeid(comp);
        if (t == typeid(MeshFilter))
            filter = static_cast<const MeshFilter*>(c.get());
        else if (t == typeid(MeshRenderer))
            renderer = static_cast<const MeshRenderer*>(c.get());
        else if (t == typeid(TextLabel))
            labels.push_back(static_cast<const TextLabel*>(c.get()));
        else if (t == typeid(ParticleSystem))
            particles.push_back(static_cast<const ParticleSystem*>(c.get()));
        else if (t == typeid(Camera))
            cameras.push_back(static_cast<Camera*>(c.get()));
        else if (t == typeid(Light) && !light)
            light = static_cast<const Light*>(c.get());
        else if (t == typeid(UiCanvas)) {
            // A canvas's subtree is the screen layer's: no world objects below it.
            canvases.push_back(static_cast<const UiCanvas*>(c.get()));
            // Leaves before the mesh step as well, so a mesh on the canvas's own object is
            // dropped.
            return;
        }
    }
    // Decided after the loop because filter and renderer may come in either order.
    // MarkFocusOccluders dereferences materials[0] unchecked and relies on this test.
    if (filter && renderer && filter->mesh && !renderer->materials.empty() &&
        renderer->materials[0] && renderer->minQualityLevel <= quality_) {
        const Mat4& m = obj.transform().localToWorld();
        const Mesh& mesh = *filter->mesh;
        const Vec3 lc = (mesh.boundsMin() + mesh.boundsMax()) * 0.5f;
        const Vec3 le = (mesh.boundsMax() - mesh.boundsMin()) * 0.5f;
        MeshItem item{renderer, &filter->mesh, m, Vec3(0), Vec3(0), 1};
        TransformBox(m, lc, le, item.center, item.extent);
        meshes.push_back(item);
    }
    for (const auto& child : obj.transform().children()) Visit(*child);
}

}  // namespace tr::gl
