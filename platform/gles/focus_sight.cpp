#include "platform/gles/focus_sight.h"

#include <algorithm>
#include <limits>

#include "platform/game_object.h"

namespace tr::gl {
namespace {

bool Under(const GameObject& obj, const GameObject& root) {
    for (const GameObject* o = &obj; o; o = o->transform().parent())
        if (o == &root) return true;
    return false;
}

// The footprint on screen (normalised device units) of the part of a box in front of the
// near plane, and the box's nearest depth along the view.
struct Footprint {
    Vec2 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    float nearest = std::numeric_limits<float>::max();

    // The box [box_lo, box_hi] in the frame `model`.
    Footprint(const Mat4& view_proj, const Mat4& model, const Vec3& box_lo, const Vec3& box_hi,
              const Vec3& eye, const Vec3& forward, float near) {
        Vec3 world[8];
        float depth[8];
        for (int i = 0; i < 8; ++i) {
            const Vec3 local(i & 1 ? box_hi.x : box_lo.x, i & 2 ? box_hi.y : box_lo.y,
                             i & 4 ? box_hi.z : box_lo.z);
            world[i] = Vec3(model * Vec4(local, 1));
            depth[i] = glm::dot(world[i] - eye, forward);
            nearest = std::min(nearest, depth[i]);
            if (depth[i] >= near) Add(view_proj, world[i]);
        }
        // Where the edges cross the near plane.
        for (int i = 0; i < 8; ++i)
            for (int bit = 1; bit < 8; bit <<= 1) {
                const int j = i | bit;
                if (j == i || (depth[i] >= near) == (depth[j] >= near)) continue;
                const float t = (near - depth[i]) / (depth[j] - depth[i]);
                Add(view_proj, world[i] + (world[j] - world[i]) * t);
            }
    }
    bool Empty() const { return lo.x > hi.x; }
    bool Overlaps(const Footprint& o) const {
        return !Empty() && !o.Empty() && lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y &&
               o.lo.y <= hi.y;
    }

  private:
    void Add(const Mat4& view_proj, const Vec3& world) {
        const Vec4 clip = view_proj * Vec4(world, 1);
        const Vec2 ndc = Vec2(clip) / std::max(clip.w, 1e-6f);
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
};

}  // namespace

void MarkFocusOccluders(FrameContents& frame, const Camera& cam, const Mat4& view_proj) {
    for (MeshItem& item : frame.meshes) item.alpha = 1;
    const GameObject* focus = cam.focus.get();
    if (!focus || !focus->activeInHierarchy()) return;

    // The figure: the box round the focus's meshes drawn this frame.
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    bool any = false;
    for (const MeshItem& item : frame.meshes) {
        if (!Under(item.renderer->gameObject(), *focus)) continue;
        lo = glm::min(lo, item.center - item.extent);
        hi = glm::max(hi, item.center + item.extent);
        any = true;
    }
    if (!any) return;
    const Vec3 eye = cam.transform().position(), forward = cam.transform().forward();
    const Footprint figure(view_proj, Mat4(1), lo, hi, eye, forward, cam.nearClip);
    const float middle = glm::dot((lo + hi) * 0.5f - eye, forward);
    const float clearance = std::max(cam.focusClearance, 0.0f);

    for (MeshItem& item : frame.meshes) {
        const Material& m = *item.renderer->materials[0];
        if (m.blend != BlendMode::Opaque || !m.fadeBeforeFocus) continue;
        // Nothing of it is nearer than the figure's middle, or all of it is behind the eye.
        const float depth = glm::dot(item.center - eye, forward), reach = glm::length(item.extent);
        if (depth - reach > middle || depth + reach < cam.nearClip) continue;
        const Mesh& mesh = **item.mesh;
        const Vec3 mlo = mesh.boundsMin(), mhi = mesh.boundsMax();
        // The point of its box nearest the eye, in the mesh's frame, measured in the world.
        const Vec3 local_eye(glm::inverse(item.model) * Vec4(eye, 1));
        const Vec3 nearest(item.model * Vec4(glm::clamp(local_eye, mlo, mhi), 1));
        bool hides = glm::distance(nearest, eye) < clearance;
        if (!hides) {
            const Footprint box(view_proj, item.model, mlo, mhi, eye, forward, cam.nearClip);
            hides = box.nearest < middle && box.Overlaps(figure);
        }
        if (hides && !Under(item.renderer->gameObject(), *focus)) item.alpha = cam.seeThroughAlpha;
    }
}

}  // namespace tr::gl
