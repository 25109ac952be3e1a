#pragma once
// The runner's effect objects, each off until the runner switches it on: the trail under its
// feet, the rocket of the win sequence, the shield bubble, the dash's speed streaks and the
// explosion of a lost run. Children of the runner object (local units: the runner is scaled
// by ten, so 0.1 is one world unit); particle sizes and speeds are in world units.
namespace tr {

class GameObject;
class PlayerController;

void BuildRunnerEffects(GameObject& runner, PlayerController& player);

}  // namespace tr
