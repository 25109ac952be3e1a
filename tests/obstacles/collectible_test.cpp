/*
 * Builds pick-ups by hand in a running game scene and follows them through touch, reward, effect,
 * disposal and restore; two further tests check that particle effects grow with their objects. A
 * touch is delivered through the scene and has to pass the pick-up's tag list and ignore flag,
 * while a direct Collect goes around both. Either way the rings go to the manager's runner. Parts
 * attached after the component was created need a second Awake call to be noticed.
 */
#include "obstacles/collectible.h"

#include "obstacles/particle_scaler.h"
#include "platform/particle_system.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"

namespace tr::test {
namespace {

class CollectibleTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Frame();
        runner = manager().PlayerController.get();
        // Touches come from a plain tagged object, so a reward shows that rings go to the
        // manager's runner and not to whatever did the touching.
        other = &scene().CreateObject("Toucher");
        other->SetTag("Player");
    }
    // A pick-up like the track's rings: mesh child, optional spark effect.
    Collectible& Make(const std::string& tag, bool effect) {
        GameObject& obj = scene().CreateObject("Pickup");
        obj.SetTag(tag);
        GameObject& mesh = obj.AddChild("Mesh");
        Collectible& c = obj.AddComponent<Collectible>();
        c.MeshObject = Ref<GameObject>(&mesh);
        if (effect) {
            GameObject& fx = obj.AddChild("Fx");
            ParticleSystem& ps = fx.AddComponent<ParticleSystem>();
            ps.playOnAwake = false;
            ps.looping = false;
            ps.burst = 5;
            // With looping off, emission ends after 0.05 s and sparks living 0.3 s are gone by
            // about 0.35 s, so a test can wait out the effect.
            ps.duration = 0.05f;
            ps.startLifetime = 0.3f;
            c.PickupEffect = Ref<ParticleSystem>(&ps);
            c.Awake();  // the effect was set after the component was created
        }
        return c;
    }
    PlayerController* runner = nullptr;
    GameObject* other = nullptr;
};

TEST_F(CollectibleTest, TagsDecideTheRewardAndOnlyTheFirstCollectCounts) {
    struct Case {
        std::string tag;
        int rings;
    } cases[] = {{"coin", 1}, {"gold", 5}, {"Untagged", 0}};
    for (const Case& c : cases) {
        runner->SetTotalRings(0);
        Collectible& pickup = Make(c.tag, false);
        pickup.CollideWithTags = {"Player", "Player"};  // listed twice, collected once
        int raised = 0;
        pickup.OnCollected.AddListener([&](GameObject&) { ++raised; });
        scene().DeliverTrigger(pickup.gameObject(), *other);
        // Collects again by the direct route, after the touch; the counts below must still show
        // one pick-up.
        pickup.Collect();
        // A tag without a reward is still collected and raises the event; it just pays nothing.
        EXPECT_EQ(runner->TotalRings(), c.rings) << c.tag;
        EXPECT_EQ(raised, 1) << c.tag;
        EXPECT_FALSE(pickup.MeshObject->activeSelf());
    }
}

TEST_F(CollectibleTest, TagFilterAndIgnoreCollisions) {
    Collectible& filtered = Make("coin", false);
    filtered.CollideWithTags = {"Enemy"};
    scene().DeliverTrigger(filtered.gameObject(), *other);
    EXPECT_FALSE(filtered.IsCollected());

    Collectible& ignoring = Make("coin", false);
    ignoring.IgnoreCollisions = true;
    scene().DeliverTrigger(ignoring.gameObject(), *other);
    EXPECT_FALSE(ignoring.IsCollected());
    ignoring.Collect();
    EXPECT_TRUE(ignoring.IsCollected()) << "a direct call still collects";

    Collectible& anyone = Make("coin", false);  // no tag list: any object collects
    scene().DeliverTrigger(anyone.gameObject(), *other);
    EXPECT_TRUE(anyone.IsCollected());
}

TEST_F(CollectibleTest, DisposesAfterItsEffectAndRestoreAfterDestructionLogs) {
    Collectible& plain = Make("coin", false);
    plain.Collect();
    Frame();
    EXPECT_FALSE(plain.gameObject().activeSelf()) << "no effect: disposed in its first frame";

    Collectible& sparkling = Make("coin", true);
    EXPECT_FALSE(sparkling.PickupEffect->gameObject().activeSelf()) << "hidden at creation";
    sparkling.Collect();
    EXPECT_TRUE(sparkling.PickupEffect->isPlaying());
    Frame();
    EXPECT_TRUE(sparkling.gameObject().activeSelf()) << "waits for the sparks";
    Frames(30);
    EXPECT_FALSE(sparkling.gameObject().activeSelf());

    Collectible& doomed = Make("gold", false);
    doomed.DestroyOnCollected = true;
    // The plain reference dangles once the object is destroyed; the Ref turns false instead and
    // can still be tested.
    Ref<Collectible> ref(&doomed);
    bool destroyed_event = false;
    doomed.OnDestroyed.AddListener([&](GameObject&) { destroyed_event = true; });
    doomed.Collect();
    Frames(2);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(destroyed_event);

    Collectible& restored = Make("coin", false);
    // No frame runs between the two calls, so the pick-up is restored before it would be disposed
    // of.
    restored.Collect();
    restored.Restore();
    EXPECT_FALSE(restored.IsCollected());
    EXPECT_TRUE(restored.MeshObject->activeSelf());
}

TEST_F(CollectibleTest, RestoreOfADestroyedCollectibleLogsAnError) {
    Collectible& c = Make("coin", false);
    // Calling it by hand marks the component as destroyed while the object stays alive, so that
    // Restore can be called on it at all.
    c.OnDestroy();  // as the engine does just before the object goes
    c.Restore();
    EXPECT_EQ(log.Count("error: a collectible cannot be restored"), 1);
}

TEST_F(CollectibleTest, ScalerFollowsTheWorldSize) {
    GameObject& fx = scene().CreateObject("Fx");
    ParticleSystem& ps = fx.AddComponent<ParticleSystem>();
    ParticleScaler& scaler = fx.AddComponent<ParticleScaler>();
    // The recorded values are filled in by hand: scale 1, size 2, speed 10. At scale 2 the ratio
    // is 2 / 1, which gives 4 and 20.
    scaler.initialWorldScale = Vec3(1);
    scaler.initialStartSize = 2;
    scaler.initialStartSpeed = 10;
    fx.transform().SetLocalScale(Vec3(2));
    scaler.ApplyScale();
    EXPECT_FLOAT_EQ(ps.startSize, 4);
    EXPECT_FLOAT_EQ(ps.startSpeed, 20);
}

// Recorded at one size, then shown at another: the scaler and every one below it follow.
TEST_F(CollectibleTest, ScalersOfAWholeEffectRecordAndFollowTogether) {
    GameObject& top = scene().CreateObject("Burst");
    GameObject& inner = top.AddChild("Inner");
    ParticleSystem* effects[] = {&top.AddComponent<ParticleSystem>(),
                                 &inner.AddComponent<ParticleSystem>()};
    ParticleScaler& scaler = top.AddComponent<ParticleScaler>();
    inner.AddComponent<ParticleScaler>();
    for (ParticleSystem* ps : effects) {
        ps->startSize = 3;
        ps->startSpeed = 12;
    }
    // Recorded while both objects stand at scale 1. Recording after the resize would make the
    // ratio 1 and leave the effects at their old size.
    scaler.UploadInitialValuesChildren();
    // Just the parent is scaled, and the child inherits the 2 in its world size. Each effect is
    // multiplied once: 3 becomes 6 and 12 becomes 24.
    top.transform().SetLocalScale(Vec3(2));
    scaler.ApplyScaleChildren();
    for (ParticleSystem* ps : effects) {
        EXPECT_FLOAT_EQ(ps->startSize, 6);
        EXPECT_FLOAT_EQ(ps->startSpeed, 24);
    }
}

TEST_F(CollectibleTest, RestoreShowsTheShadowOnlyIfItWasShownAtCreation) {
    for (bool shown : {true, false}) {
        GameObject& obj = scene().CreateObject("Pickup");
        obj.SetTag("coin");
        GameObject& mesh = obj.AddChild("Mesh");
        GameObject& shadow = obj.AddChild("Shadow");
        // Must come before the Awake call below, which notes whether the shadow is shown; Restore
        // goes back to that state.
        shadow.SetActive(shown);
        Collectible& c = obj.AddComponent<Collectible>();
        c.MeshObject = Ref<GameObject>(&mesh);
        c.ShadowObject = Ref<GameObject>(&shadow);
        c.Awake();  // the shadow was set after the component was created
        int restored = 0;
        // Adds 1 if the event names this very object, so a wrong one would leave the count at 0.
        c.OnRestored.AddListener([&](GameObject& o) { restored += &o == &obj; });
        c.Collect();
        EXPECT_FALSE(shadow.activeSelf());
        c.Restore();
        EXPECT_EQ(shadow.activeSelf(), shown);
        EXPECT_TRUE(mesh.activeSelf());
        EXPECT_EQ(restored, 1);
    }
}

}  // namespace
}  // namespace tr::test
