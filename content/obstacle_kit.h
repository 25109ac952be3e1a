#pragma once
// What the obstacle patterns are built from: shared meshes and materials, and one small
// builder per kind of piece. A pattern is a template root whose first child, "Body", carries
// the Obstacle1Controller (and whatever moves the whole pattern); pieces that must stay put
// when the body flies away after a hit (rewards, loose props) go on the root's later children.
//
// Positions are in the pattern's frame at its segment start: +y towards the ceiling, +z along
// the track, the tunnel floor about 49 units below the axis (see OnWall).
#include <memory>
#include <string>

#include "audio/e_clip.h"
#include "content/obstacle_looks.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/mesh.h"

namespace tr {

class Scene;

struct ObstacleKit {
    ObstacleKit();
    ObstacleLooks look;                                  // the dangers' merged meshes
    std::shared_ptr<Mesh> sphere, band, nugget, emblem;  // the rewards' and helpers'
    // props: white, lit, flat; the colour is the mesh's. see_through: the same with the
    // vertex colours' alpha. The rest are the glowing or see-through rewards and helpers.
    std::shared_ptr<Material> props, see_through, ghost, gold, shield, glass;
};

// A pattern's template root "Obstacle<number>" and its first child "Body", which carries the
// Obstacle1Controller. Returns the body.
GameObject& PatternBody(Scene& scene, int number);
// A later child of the pattern's root, for pieces that do not fly with the body.
GameObject& LoosePart(GameObject& body, const std::string& name);

// Where a piece `height` tall stands on the floor at wall angle `theta` (degrees), `z` along.
Vec3 OnFloor(float theta, float height, float z);

enum class Shape { Box, Sphere };
// A visible piece with a trigger collider of the same unit size (untagged: a hit).
GameObject& Solid(GameObject& parent, const std::string& name, const std::shared_ptr<Mesh>& mesh,
                  const std::shared_ptr<Material>& material, const Vec3& position,
                  const Vec3& euler, const Vec3& size, Shape shape = Shape::Box);
// A piece `size` big standing on the floor at wall angle theta, turned to stand upright on
// the wall, drawn with `mesh` in the props material.
GameObject& FloorBlock(GameObject& parent, const ObstacleKit& kit,
                       const std::shared_ptr<Mesh>& mesh, float theta, float z, const Vec3& size);

// The looping sound of a spinning or rolling pattern, on its root (it follows the body).
void AddSpinSound(GameObject& body, eClip clip);

// Rewards: a gold nugget ("gold", 5 rings) and a shield pick-up ("shield") at a position.
GameObject& GoldNugget(GameObject& parent, const ObstacleKit& kit, const Vec3& position);
GameObject& ShieldPickup(GameObject& parent, const ObstacleKit& kit, const Vec3& position);
// A glass pane that only a dash breaks ("smash"): an ordinary hit otherwise. It shatters
// into shards when the dash goes through.
GameObject& SmashPane(GameObject& parent, const ObstacleKit& kit, const Vec3& position,
                      const Vec3& size);

// Monster models, feet at the origin, each with an animator that knows "Idle", "Jump" and
// "Attack" and a MonsterPose that answers them. The first kind is a horned brute, the second
// a worm, the third an imp.
GameObject& MonsterModel(GameObject& parent, const ObstacleKit& kit, int kind,
                         const Vec3& position);

}  // namespace tr
