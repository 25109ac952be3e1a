// Engine components reach the engine whose scene they live in, whichever engine was made last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/null_sound_device.h"
#include "platform/particle_system.h"

namespace tr {
namespace {

// Fills the scene of the older of two engines and checks that its components do not reach the
// newest one. The engines differ in quality, and only the older is ticked, so a component using
// the wrong one gives another burst size, contact count or frame time. Touched adds to the test's
// own counter through a pointer that starts null and must be set before the tick.
struct Touched : ComponentOf<Touched> {
    int* count = nullptr;
    void OnTriggerEnter(GameObject& /*other*/) override { ++*count; }
};

TEST(OwnEngine, ComponentsUseTheEngineOfTheirSceneNotTheNewestOne) {
    Engine first;   // quality 2: bursts in full
    Engine newest;  // the current engine from here on
    newest.settings().qualityLevel = 0;
    Scene& scene = first.scene();

    int contacts = 0;
    GameObject& runner = scene.CreateObject("Runner");
    runner.AddComponent<Rigidbody>();
    runner.AddComponent<SphereCollider>().radius = 1;
    runner.AddComponent<Touched>().count = &contacts;
    GameObject& ring = scene.CreateObject("Ring");
    // The centres are 1.5 apart and the radii add up to 2, so the spheres already overlap and a
    // single tick is enough for the contact.
    ring.transform().SetPosition({0, 0, 1.5f});
    ring.AddComponent<SphereCollider>().radius = 1;

    GameObject& model = scene.CreateObject("Model");
    Animator& anim = model.AddComponent<Animator>();
    auto states = std::make_shared<AnimatorController>();
    states->states = {{"Idle", 10.0f, true, ""}};
    anim.controller = states;
    anim.Rebind();

    GameObject& fx = scene.CreateObject("Sparks");
    ParticleSystem& sparks = fx.AddComponent<ParticleSystem>();
    sparks.Configure({.burst = 10, .playOnAwake = false});
    sparks.Play();
    EXPECT_EQ(sparks.particles().size(), 10u) << "first's quality, not newest's (4)";

    scene.CreateObject("Speaker").AddComponent<AudioSource>();
    EXPECT_EQ(static_cast<NullSoundDevice&>(first.sound()).sourceCount(), 1u);
    EXPECT_EQ(static_cast<NullSoundDevice&>(newest.sound()).sourceCount(), 0u);

    first.Tick(0.05f);
    EXPECT_EQ(contacts, 1) << "the colliders joined first's physics";
    EXPECT_NEAR(anim.stateTime(), 0.05f, 1e-6f) << "first's frame time, not newest's (0)";
}

}  // namespace
}  // namespace tr
