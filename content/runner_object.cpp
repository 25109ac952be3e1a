// The runner object: the character with its contact collider, its effect objects, the
// reward labels, and the templates it copies (skins, lost ring, bonus brick).
//
// Scale: the runner object is scaled by kRunnerScale, so a model about one unit tall
// stands ten world units high and its feet, at local y -0.46 from the object, touch the
// tunnel wall five units below the runner's track circle.
#include <string>

#include "content/builders.h"
#include "content/runner_effect_objects.h"
#include "content/runner_skins.h"
#include "content/runner_templates.h"
#include "names/animator_triggers.h"
#include "names/tags.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/text_label.h"
#include "runner/player_controller.h"
#include "runner/reward_text_controller.h"
#include "ui/strings.h"

namespace tr {
namespace {

constexpr float kRunnerScale = 10.0f;

// The states the runner's triggers lead to, each named after its trigger. A one-shot state
// runs back into "Run".
std::shared_ptr<const AnimatorController> RunnerAnimations() {
    using namespace triggers;
    const auto name = [](AnimatorTrigger t) { return std::string(t.name); };
    auto c = std::make_shared<AnimatorController>();
    c->states = {{name(kIdle), 2.0f, true, ""},
                 {name(kRun), 0.5f, true, ""},
                 {name(kFalling), 0.77f, false, name(kRun)},
                 {name(kHit), 0.4f, false, name(kRun)},
                 {name(kDeath), 1.0f, false, ""}};
    // Death holds until a new model is put on; everything else answers every trigger.
    for (AnimatorTrigger from : {kIdle, kRun, kFalling, kHit})
        for (AnimatorTrigger to : {kRun, kIdle, kFalling, kHit, kDeath})
            c->transitions.push_back({name(to), name(from), name(to)});
    c->transitions.push_back({name(kIdle), name(kDeath), name(kIdle)});
    return c;
}

RewardTextController& RewardLabel(GameObject& runner, const std::string& name,
                                  const std::string& text, const Vec4& colour, float height) {
    GameObject& o = runner.AddChild(name);
    o.SetActive(false);
    o.transform().SetLocalPosition({0, height, 3});
    TextLabel& label = o.AddComponent<TextLabel>();
    label.text = text;
    label.size = 5;
    label.color = colour;
    o.AddComponent<RewardTextAnimation>().rise = 0.5f;  // local units: 5 world units
    return o.AddComponent<RewardTextController>();
}

}  // namespace

GameObject& BuildRunner(Scene& scene) {
    GameObject& runner = scene.CreateObject("Player");
    runner.SetTag(tags::kPlayer);
    runner.transform().SetLocalScale(Vec3(kRunnerScale));
    PlayerController& player = runner.AddComponent<PlayerController>();
    // The contact body: a sphere round the figure's middle.
    runner.AddComponent<Rigidbody>();
    SphereCollider& body = runner.AddComponent<SphereCollider>();
    body.center = {0, 0.05f, 0};
    body.radius = 0.4f;

    const auto animations = RunnerAnimations();
    for (int i = 0; i < kRunnerSkins; ++i)
        player.PlayerModels.push_back(BuildSkin(scene, i, animations));
    BuildRunnerEffects(runner, player);
    player.DistanceTextEffect = Ref<RewardTextController>(
        &RewardLabel(runner, "DistanceText", "", {1, 0.9f, 0.3f, 1}, 1.6f));
    player.ShieldTextEffect = Ref<RewardTextController>(
        &RewardLabel(runner, "ShieldText", Strings::Get("SHIELD"), {0.4f, 0.8f, 1, 1}, 1.2f));
    player.LostRing = BuildLostRingTemplate(scene);
    player.BonusBrickPrefab = BuildBonusBrickTemplate(scene);
    return runner;
}

}  // namespace tr
