#pragma once
// What one frame draws, gathered in one walk over the live scene: objects switched off are
// skipped with their whole subtree. Pointers are valid for the frame's Render call only.
#include <memory>
#include <vector>

#include "platform/camera.h"
#include "platform/math.h"
#include "platform/mesh.h"
#include "platform/particle_system.h"
#include "platform/text_label.h"
#include "platform/ui_layer.h"

namespace tr {
class Scene;
class GameObject;
}  // namespace tr

namespace tr::gl {

struct MeshItem {
    const MeshRenderer* renderer;
    const std::shared_ptr<Mesh>* mesh;
    Mat4 model;
    Vec3 center, extent;  // world-space bounding box
    float alpha = 1;      // below 1: drawn see-through in the view being drawn
};

// The box around a box (centre, half extent) moved by an affine matrix.
void TransformBox(const Mat4& m, const Vec3& center, const Vec3& extent, Vec3& out_center,
                  Vec3& out_extent);

// A plane test for bounding boxes: a frustum (six planes) or a light's box.
struct Frustum {
    Vec4 planes[6];
    static Frustum FromMatrix(const Mat4& view_proj);
    bool Intersects(const Vec3& center, const Vec3& extent) const;
};

struct FrameContents {
    std::vector<MeshItem> meshes;
    std::vector<const TextLabel*> labels;
    std::vector<const ParticleSystem*> particles;
    std::vector<Camera*> cameras;           // by ascending depth
    const Light* light = nullptr;           // the first active light
    std::vector<const UiCanvas*> canvases;  // by ascending sort order

    // Leaves out the meshes whose renderer asks for a higher quality level than `quality`.
    void Gather(const Scene& scene, int quality);

  private:
    void Visit(const GameObject& obj);
    int quality_ = 0;
};

}  // namespace tr::gl
