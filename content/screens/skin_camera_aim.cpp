#include "content/screens/skin_camera_aim.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace tr {

ScreenRect SkinCameraAim::FreeRect(const Screen& screen) const {
    const ScreenRect whole{Vec2(0), Vec2(float(screen.width), float(screen.height))};
    ScreenRect r = whole;
    for (const Ref<UiRect>& w : Below)
        if (w) r.min.y = std::max(r.min.y, UiLayout::Resolve(*w, screen).max.y);
    for (const Ref<UiRect>& w : Above)
        if (w) r.max.y = std::min(r.max.y, UiLayout::Resolve(*w, screen).min.y);
    for (const Ref<UiRect>& w : Sides) {
        if (!w) continue;
        const ScreenRect s = UiLayout::Resolve(*w, screen);
        if (s.center().x < whole.center().x)
            r.min.x = std::max(r.min.x, s.max.x);
        else
            r.max.x = std::min(r.max.x, s.min.x);
    }
    return r.max.x > r.min.x && r.max.y > r.min.y ? r : whole;
}

void SkinCameraAim::Update() {
    Camera* cam = gameObject().GetComponent<Camera>();
    const GameObject* stage = Stage.get();
    if (!cam || !stage) return;
    const Screen& screen = engine().screen();
    const Transform& frame = stage->transform();
    Transform& t = transform();

    // Turn to the box's middle.
    const Vec3 from = t.position();
    const Vec3 look = frame.TransformPoint(BoxCenter) - from;
    const float pitch = std::atan2(-look.y, std::sqrt(look.x * look.x + look.z * look.z));
    const float yaw = std::atan2(look.x, look.z);
    t.SetEulerAngles(Vec3(pitch, yaw, 0) * kRad2Deg);

    // The box's corners as tangents of the view's angles, right and up.
    const Quat to_view = glm::inverse(t.rotation());
    Vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
        const Vec3 v = to_view * (frame.TransformPoint(BoxCenter + corner * BoxHalfSize) - from);
        if (v.z <= cam->nearClip) return;  // the camera stands in the box: leave it be
        lo = glm::min(lo, Vec2(v.x, v.y) / v.z);
        hi = glm::max(hi, Vec2(v.x, v.y) / v.z);
    }

    // The free part in normalised device units (-1 to 1 across the picture).
    if (screen.width != free_width_ || screen.height != free_height_) {
        free_ = FreeRect(screen);
        free_width_ = screen.width;
        free_height_ = screen.height;
    }
    const ScreenRect& free = free_;
    const Vec2 size(float(screen.width), float(screen.height));
    const Vec2 ndc_min = free.min / size * 2.0f - 1.0f, ndc_max = free.max / size * 2.0f - 1.0f;
    const float aspect = screen.aspect();
    // A picture of half-height tangent tan_v maps tangent x to x / (tan_v aspect) in ndc:
    // the narrowest lens that still fits the box's span into the free part's, both ways.
    const float tan_v = std::max((hi.x - lo.x) / ((ndc_max.x - ndc_min.x) * Fill * aspect),
                                 (hi.y - lo.y) / ((ndc_max.y - ndc_min.y) * Fill));
    cam->horizontalFieldOfView = 0;
    cam->fieldOfView = 2.0f * std::atan(tan_v) * kRad2Deg;
    // The lens shift adds to the tangents: the box's middle lands on the free part's.
    const Vec2 mid = (lo + hi) * 0.5f, target = (ndc_min + ndc_max) * 0.5f;
    cam->lensShift = Vec2(target.x * tan_v * aspect - mid.x, target.y * tan_v - mid.y);
}

}  // namespace tr
