/*
 * Builds three perpendicular axes with z towards the main camera and sets them as the object's
 * world rotation.
 */
#include "obstacles/face_camera_controller.h"

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/transform.h"

namespace tr {

void FaceCameraController::Update() {
    if (!camera_) camera_ = Ref<Camera>(Camera::Main(scene()));
    const Camera* camera = camera_.get();
    if (!camera) return;
    Transform& t = transform();
    const Vec3 to_camera = camera->transform().position() - t.position();
    const Vec3 up_hint(0, -1, 0);
    const Vec3 right = glm::cross(up_hint, to_camera);
    // A cross product this close to zero has no usable direction, and normalizing it would divide
    // by almost nothing.
    if (glm::dot(right, right) < 1e-12f) return;
    // Columns: the object's x, y and z axes in world space.
    const Vec3 forward = glm::normalize(to_camera);
    const Vec3 x = glm::normalize(right);
    const Vec3 y = glm::cross(forward, x);
    t.SetRotation(glm::quat_cast(Mat3(x, y, forward)));
}

}  // namespace tr
