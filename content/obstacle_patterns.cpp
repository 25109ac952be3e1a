// The 25 obstacle patterns, by number. Their difficulties (the lowest level each appears on)
// come from the pattern catalogue; the patterns get busier in that order:
//   0 a block, 1 a pair, 2 a low fence to jump, 3 a barrier (raised, tilted, then bobbing
//   with the level), 9 a swinging pair, 4 a spinning bar, 5 a rolling boulder, 6 the swaying
//   monster, 10 ghosts, 11 the hopping monster, 15 falling ice, 7 slamming doors, 12 sliding
//   doors before a shield, 13 pulsing orbs at a random tilt, 16 the circling imps, 17 trees
//   round a spinning star, 18 a smash pane before gold, 8 a pillar slalom under an eye,
//   14 two barriers round a shield, 19 a big boulder and a rolling mine, 20 a spinning cross
//   before gold, and the mixes 21 to 24.
// Every pattern leaves a way through at track speed: round it on the wall, over it in a jump,
// under it, or (a smash pane) through it in a dash.
// Rewards lie at most 90 units along: the streaming destroys a pattern once the runner is
// 100 units past its start, and a dashing runner covers almost 9 units a frame at 30 fps.

#include "content/obstacle_kit.h"
#include "content/shapes.h"
#include "content/track_templates.h"
#include "obstacles/back_forth_controller.h"
#include "obstacles/barrier1_controller.h"
#include "obstacles/face_camera_controller.h"
#include "obstacles/ghost_controller.h"
#include "obstacles/ice_controller.h"
#include "obstacles/monster2_controller.h"
#include "obstacles/monster3_controller.h"
#include "obstacles/monster_controller.h"
#include "obstacles/obstacle1_controller.h"
#include "obstacles/open_controller.h"
#include "obstacles/ring_controller.h"
#include "obstacles/roll_controller.h"
#include "obstacles/roll_launcher.h"
#include "obstacles/scale_controller.h"
#include "obstacles/slammer_controller.h"
#include "obstacles/spin_controller.h"
#include "obstacles/start_pose_controllers.h"
#include "platform/scene.h"

namespace tr {

namespace {

Obstacle1Controller& Track(GameObject& body) { return *body.GetComponent<Obstacle1Controller>(); }

// A block that swings along the wall round angle theta (the swing follows the tangent there).
void SwingingBlock(GameObject& parent, const ObstacleKit& kit, float theta, float z, float range,
                   float speed) {
    GameObject& anchor = parent.AddChild("Anchor");
    anchor.transform().SetLocalEulerAngles(Vec3(0, 0, theta));
    GameObject& block =
        Solid(anchor, "Block", kit.look.slider, kit.props, Vec3(0), Vec3(0), kBlockSize);
    BackForthController& swing = block.AddComponent<BackForthController>();
    swing.Axis = "x";
    swing.Offset = Vec3(0, -(kFloor - kBlockSize.y * 0.5f), z);
    swing.Range = range;
    swing.Speed = speed;
}

// A beam across the trough whose height (and, later, tilt and bob) the level decides.
void Barrier(GameObject& body, const ObstacleKit& kit, float z) {
    GameObject& slot = body.AddChild("Slot");
    slot.transform().SetLocalPosition(Vec3(0, 0, z));
    GameObject& beam =
        Solid(slot, "Beam", kit.look.beam, kit.props, Vec3(0, -50, 0), Vec3(0), kBeamSize);
    Barrier1Controller& barrier = body.AddComponent<Barrier1Controller>();
    barrier.Block = Ref<GameObject>(&beam);
}

// Bars through the axis, turned about it by the obstacle's spin.
void SpinningBars(GameObject& body, const ObstacleKit& kit, int bars, float degrees_per_step) {
    Track(body).Speed = Vec3(0, 0, degrees_per_step);
    for (int i = 0; i < bars; ++i)
        Solid(body, "Bar", kit.look.bar, kit.props, Vec3(0, 0, 60),
              Vec3(0, 0, 90.0f * static_cast<float>(i)), kBarSize);
    shapes::AddMeshChild(body, "Hub", kit.look.hub, kit.props, Vec3(0, 0, 60), Vec3(90, 0, 0),
                         kHubSize);
    AddSpinSound(body, eClip::Spinning);
}

// A boulder that waits, then rolls at the runner along the wall, turning as it goes.
void RollingBoulder(GameObject& body, const ObstacleKit& kit, float radius, float speed) {
    Obstacle1Controller& track = Track(body);
    track.Roll = true;
    track.RollOffset = radius;
    track.RollSpeed = speed;
    track.Speed = Vec3(-speed / radius * 57.29578f * 0.02f, 0, 0);  // rolls without slipping
    GameObject& rock = Solid(body, "Rock", kit.look.boulder, kit.props, Vec3(0), Vec3(0),
                             Vec3(2 * radius), Shape::Sphere);
    rock.AddComponent<Boulder1Controller>();
    AddSpinSound(body, eClip::Rolling);
}

void Ghost(GameObject& parent, const ObstacleKit& kit, float x, float z) {
    GameObject& ghost = Solid(parent, "Ghost", kit.look.ghost, kit.ghost, Vec3(x, -30, z), Vec3(0),
                              kGhostSize, Shape::Sphere);
    ghost.AddComponent<GhostController>().Offset = -30;
}

void PulsingOrb(GameObject& parent, const ObstacleKit& kit, float theta, float z) {
    GameObject& orb = Solid(parent, "Orb", kit.look.urchin, kit.props, OnWall(theta, kFloor - 7, z),
                            Vec3(0), Vec3(10), Shape::Sphere);
    ScaleController& pulse = orb.AddComponent<ScaleController>();
    pulse.Speed = 3;
    pulse.Range = 4;  // 10 to 14 across
}

void FallingIce(GameObject& parent, const ObstacleKit& kit) {
    IceController& ice = parent.AddComponent<IceController>();
    const Vec3 starts[] = {{-30, 100, -20}, {12, 62, 14}, {30, 25, 36}, {-8, -12, -34}};
    for (const Vec3& at : starts) {
        // Pointing down: the cone's tip is its +y.
        GameObject& icicle = Solid(parent, "Icicle", kit.look.icicle, kit.see_through, at,
                                   Vec3(0, 0, 180), kIcicleSize);
        ice.Particles.emplace_back(&icicle);
    }
}

void SlammingDoors(GameObject& body, const ObstacleKit& kit) {
    SlammerController& slam = body.AddComponent<SlammerController>();
    for (const char* name : {"DoorLeft", "DoorRight"}) {
        GameObject& door = body.AddChild(name);
        Solid(door, "Panel", kit.look.slammer, kit.props, Vec3(0), Vec3(0), kSlammerSize);
        slam.Doors.emplace_back(&door);
    }
}

void Tree(GameObject& parent, const ObstacleKit& kit, float theta, float z) {
    GameObject& tree = parent.AddChild("Tree");
    tree.transform().SetLocalPosition(OnWall(theta, kFloor, z));
    tree.transform().SetLocalEulerAngles(Vec3(0, 0, theta));
    Solid(tree, "Trunk", kit.look.trunk, kit.props, Vec3(0, 6, 0), Vec3(0), kTrunkSize);
    Solid(tree, "Crown", kit.look.crown, kit.props, Vec3(0, 20, 0), Vec3(0), kCrownSize);
}

void Eye(GameObject& parent, const ObstacleKit& kit, const Vec3& at) {
    GameObject& eye =
        Solid(parent, "Eye", kit.look.eye, kit.props, at, Vec3(0), Vec3(10), Shape::Sphere);
    eye.AddComponent<FaceCameraController>();
}

// ---- the patterns ----

void Block(GameObject& body, const ObstacleKit& kit) {
    FloorBlock(body, kit, kit.look.block, 0, 60, kBlockSize);
}

void Pair(GameObject& body, const ObstacleKit& kit) {
    for (float theta : {-30.0f, 30.0f})
        FloorBlock(body, kit, kit.look.block, theta, 60, kBlockSize);
}

void Fence(GameObject& body, const ObstacleKit& kit) {
    for (float theta : {-24.0f, 0.0f, 24.0f})
        FloorBlock(body, kit, kit.look.hurdle, theta, 60, kHurdleSize);
}

void OneBarrier(GameObject& body, const ObstacleKit& kit) { Barrier(body, kit, 60); }

void SwingingPair(GameObject& body, const ObstacleKit& kit) {
    for (float theta : {-25.0f, 25.0f}) SwingingBlock(body, kit, theta, 60, 12, 1.6f);
}

void SpinningBar(GameObject& body, const ObstacleKit& kit) { SpinningBars(body, kit, 1, 1.2f); }

void Boulder(GameObject& body, const ObstacleKit& kit) { RollingBoulder(body, kit, 12, 200); }

void SwayingMonster(GameObject& body, const ObstacleKit& kit) {
    MonsterController& monster = body.AddComponent<MonsterController>();
    monster.Monster = Ref<GameObject>(&MonsterModel(body, kit, 0, Vec3(0, -5, 60)));
}

void Ghosts(GameObject& body, const ObstacleKit& kit) {
    Ghost(body, kit, -28, 40);
    Ghost(body, kit, 0, 75);
    Ghost(body, kit, 28, 40);
}

void HoppingMonster(GameObject& body, const ObstacleKit& kit) {
    Monster2Controller& monster = body.AddComponent<Monster2Controller>();
    monster.Monster = Ref<GameObject>(&MonsterModel(body, kit, 1, Vec3(0, -11, 60)));
}

void Ice(GameObject& body, const ObstacleKit& kit) { FallingIce(body, kit); }

void Slammer(GameObject& body, const ObstacleKit& kit) { SlammingDoors(body, kit); }

void SlidingDoors(GameObject& body, const ObstacleKit& kit) {
    for (int side : {-1, 1}) {
        GameObject& door =
            Solid(body, "Door", side < 0 ? kit.look.door_left : kit.look.door_right, kit.props,
                  Vec3(16.0f * static_cast<float>(side), 0, 60), Vec3(0), kDoorSize);
        door.AddComponent<OpenController>().Amount = 30 * side;
    }
    ShieldPickup(LoosePart(body, "Reward"), kit, OnWall(0, kFloor - 6, 90));
}

void TiltedOrbs(GameObject& body, const ObstacleKit& kit) {
    Block1Controller& tilt = body.AddComponent<Block1Controller>();
    tilt.Step = 5;
    for (float theta : {-40.0f, 0.0f, 40.0f}) PulsingOrb(body, kit, theta, 60);
}

void CirclingImps(GameObject& body, const ObstacleKit& kit) {
    GameObject& nest = body.AddChild("Nest");
    nest.transform().SetLocalPosition(Vec3(0, -20, 60));
    Monster3Controller& group = body.AddComponent<Monster3Controller>();
    for (int i = 0; i < 2; ++i) group.Monsters.emplace_back(&MonsterModel(nest, kit, 2, Vec3(0)));
}

void TreesAndStar(GameObject& body, const ObstacleKit& kit) {
    body.AddComponent<Tree1Controller>();
    Tree(body, kit, -45, 40);
    Tree(body, kit, 45, 80);
    GameObject& star = body.AddChild("Star");
    star.transform().SetLocalPosition(OnWall(0, 38, 60));
    SpinController& spin = star.AddComponent<SpinController>();
    spin.Axis = "z";
    spin.Speed = 3;
    for (float turn : {0.0f, 90.0f})
        Solid(star, "Blade", kit.look.blade, kit.props, Vec3(0), Vec3(0, 0, turn), kBladeSize);
}

void PaneAndGold(GameObject& body, const ObstacleKit& kit) {
    // Steer round it at the wall, or jump, dash through and take the nugget behind.
    SmashPane(body, kit, Vec3(0, -17, 60), {56, 66, 3});
    GoldNugget(LoosePart(body, "Reward"), kit, Vec3(0, -28, 90));
}

void Slalom(GameObject& body, const ObstacleKit& kit) {
    const float thetas[] = {-45, -15, 15, 45}, zs[] = {0, 30, 60, 90};
    for (int i = 0; i < 4; ++i) {
        Solid(body, "Pillar", kit.look.pillar, kit.props, OnFloor(thetas[i], kPillarSize.y, zs[i]),
              Vec3(0, 0, thetas[i]), kPillarSize);
        // A warning beacon turning above each pillar's top.
        GameObject& hoop = shapes::AddMeshChild(
            body, "Hoop", kit.look.beacon, kit.props,
            OnWall(thetas[i], kFloor - kPillarSize.y - 6, zs[i]), Vec3(0, 0, thetas[i]), Vec3(10));
        hoop.AddComponent<RingController>().Speed = Vec3(0, 6, 0);
    }
    Eye(body, kit, Vec3(0, -8, 50));
}

void TwoBarriers(GameObject& body, const ObstacleKit& kit) {
    Barrier(body, kit, 25);
    Barrier(body, kit, 95);
    ShieldPickup(LoosePart(body, "Reward"), kit, OnWall(0, kFloor - 6, 60));
}

void BigBoulderAndMine(GameObject& body, const ObstacleKit& kit) {
    RollingBoulder(body, kit, 16, 160);
    GameObject& mine = Solid(LoosePart(body, "Mine"), "Mine", kit.look.mine, kit.props,
                             Vec3(0, -45, 60), Vec3(0), Vec3(10), Shape::Sphere);
    RollLauncher& launch = mine.AddComponent<RollLauncher>();
    launch.Ahead = 120;
    launch.Angle = 0.75f;
    launch.RollSpeed = 30;
    mine.AddComponent<RollController>();
}

void SpinningCross(GameObject& body, const ObstacleKit& kit) {
    SpinningBars(body, kit, 2, -1.5f);
    GoldNugget(LoosePart(body, "Reward"), kit, OnWall(0, kFloor - 8, 90));
}

void MonsterAndGhosts(GameObject& body, const ObstacleKit& kit) {
    HoppingMonster(body, kit);
    GameObject& props = LoosePart(body, "Props");
    Ghost(props, kit, -34, 95);
    Ghost(props, kit, 34, 95);
}

void ImpsAndOrbs(GameObject& body, const ObstacleKit& kit) {
    CirclingImps(body, kit);
    GameObject& props = LoosePart(body, "Props");
    for (float theta : {-48.0f, 48.0f}) PulsingOrb(props, kit, theta, 110);
    GoldNugget(props, kit, OnWall(0, kFloor - 8, 90));
}

void BoulderAndSwings(GameObject& body, const ObstacleKit& kit) {
    RollingBoulder(body, kit, 12, 200);
    GameObject& props = LoosePart(body, "Props");
    for (float theta : {-35.0f, 35.0f}) SwingingBlock(props, kit, theta, 90, 10, 2.0f);
    ShieldPickup(props, kit, OnWall(0, kFloor - 6, 75));
}

void SlammerAndIce(GameObject& body, const ObstacleKit& kit) {
    SlammingDoors(body, kit);
    GameObject& props = LoosePart(body, "Props");
    FallingIce(props, kit);
    GoldNugget(props, kit, OnWall(0, kFloor - 8, 90));
}

using Builder = void (*)(GameObject& body, const ObstacleKit& kit);
const Builder kPatterns[25] = {
    Block,          Pair,
    Fence,          OneBarrier,
    SpinningBar,    Boulder,
    SwayingMonster, Slammer,
    Slalom,         SwingingPair,
    Ghosts,         HoppingMonster,
    SlidingDoors,   TiltedOrbs,
    TwoBarriers,    Ice,
    CirclingImps,   TreesAndStar,
    PaneAndGold,    BigBoulderAndMine,
    SpinningCross,  MonsterAndGhosts,
    ImpsAndOrbs,    BoulderAndSwings,
    SlammerAndIce,
};

}  // namespace

TemplateList BuildObstaclePatterns(Scene& scene) {
    const ObstacleKit kit;
    TemplateList out;
    for (int i = 0; i < 25; ++i) {
        GameObject& body = PatternBody(scene, i);
        kPatterns[i](body, kit);
        out.emplace_back(body.transform().parent());
    }
    return out;
}

}  // namespace tr
