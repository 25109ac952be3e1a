/*
 * Each Start draws one angle and applies it once: two hand it to an Obstacle1Controller on the
 * same object, the third writes its own transform.
 */
#include "obstacles/start_pose_controllers.h"

#include "obstacles/obstacle1_controller.h"
#include "platform/game_object.h"
#include "platform/random.h"

namespace tr {

void Block1Controller::Start() {
    float r = Random::Global().Range(-Range, Range);
    // With Step 10, a draw of 17.3 becomes 10 and -17.3 becomes -10; Step 0 skips the division.
    if (Step != 0) r = Step * static_cast<float>(static_cast<int>(r / Step));
    if (auto* obstacle = gameObject().GetComponent<Obstacle1Controller>())
        obstacle->SetStartRotation(Vec3(0, 0, r));
}

void Tree1Controller::Start() {
    const int a = Random::Global().Range(-15, 15);
    if (auto* obstacle = gameObject().GetComponent<Obstacle1Controller>())
        obstacle->SetStartRotation(Vec3(0, 0, static_cast<float>(a)));
}

void Boulder1Controller::Start() {
    const int a = Random::Global().Range(-60, 60);
    transform().SetLocalEulerAngles(Vec3(0, 0, static_cast<float>(a)));
}

}  // namespace tr
