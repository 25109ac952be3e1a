/*
 * Places a barrier block by random draws at the start, then bobs it on later levels. Start leaves
 * the drawn position in BasePosition, and Update moves that copy and writes it back to the block.
 */
#include "obstacles/barrier1_controller.h"

#include <cmath>

#include "obstacles/course_view.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/random.h"

namespace tr {

void Barrier1Controller::Start() {
    GameObject* block = Block.get();
    if (!block) return;
    const int level = CurrentCourse().round;
    const int k = Random::Global().Range(0, 3);
    block->transform().SetLocalPosition(Vec3(0, static_cast<float>(20 * k - 50), 0));
    if (level >= 4 && Random::Global().Range(0, 10) >= 5) {
        const int t = Random::Global().Range(-4, 4);
        block->transform().SetLocalEulerAngles(Vec3(0, 0, static_cast<float>(10 * t)));
    }
    // Read back only after the block is placed: Update writes this whole vector, so a stale one
    // would throw the block to another height.
    BasePosition = block->transform().localPosition();
}

void Barrier1Controller::Update() {
    if (CurrentCourse().round < 6) return;
    const float dt = engine().time().delta;
    if (dt == 0) return;
    GameObject* block = Block.get();
    if (!block) return;
    // The phase starts at 0, so the block first rises, then sinks back to about its drawn height.
    BasePosition.y += 0.4f * std::sin(Angle);
    block->transform().SetLocalPosition(BasePosition);
    Angle += 2 * dt;
}

}  // namespace tr
