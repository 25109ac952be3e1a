/*
 * Checks the scene model: copying a template, the order of hooks within a frame, destruction,
 * parent and child transforms, and the Euler angle convention. In the hook cases Probe components
 * write "label:hook" entries into one vector, Engine::Tick runs a frame, and the whole vector is
 * compared, so a missing, extra or reordered call fails. The log is cleared between frames to keep
 * each comparison to one frame. The Math cases work on plain vectors and need no engine.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"

namespace tr {
namespace {

// Records its hooks into a shared log, and points at another component and object.
struct Probe : ComponentOf<Probe> {
    std::vector<std::string>* calls = nullptr;
    std::string label;
    Ref<GameObject> target;
    Ref<Probe> peer;
    // AddComponent runs Awake before the test can set `calls`.
    void Note(const char* hook) {
        if (calls) calls->push_back(label + ":" + hook);
    }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("Fixed"); }
    void OnDestroy() override { Note("Destroy"); }
    // Redirects the references of a fresh copy. One that points into the template's tree is
    // changed to the matching part of the copy, and one that points elsewhere stays. A Ref member
    // left out here would go on pointing into the template.
    void RemapRefs(const CloneMap& m) override {
        m.Remap(target);
        m.Remap(peer);
    }
};

TEST(Scene, InstantiateRemapsReferencesInsideTheCopyAndKeepsOutsideOnes) {
    std::vector<std::string> calls;  // outlives the engine, whose teardown still calls hooks
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& outside = scene.CreateObject("Outside");
    GameObject& tmpl = scene.CreateTemplate("Pattern");
    GameObject& mesh = tmpl.AddChild("Mesh");
    Probe& inner = mesh.AddComponent<Probe>();
    inner.calls = &calls;
    inner.label = "inner";
    Probe& root = tmpl.AddComponent<Probe>();
    root.calls = &calls;
    root.label = "root";
    root.target = Ref<GameObject>(nullptr);
    EXPECT_TRUE(calls.empty()) << "template components never run";

    // References set after the tree exists (templates are not live, Ref from shared_ptr).
    root.peer = Ref<Probe>(&inner);
    root.target = Ref<GameObject>(&mesh);
    inner.target = Ref<GameObject>(&outside);

    GameObject& copy = scene.Instantiate(tmpl);
    Probe* copy_root = copy.GetComponent<Probe>();
    Probe* copy_inner = copy.transform().GetChild(0).GetComponent<Probe>();
    ASSERT_TRUE(copy_root && copy_inner);
    EXPECT_EQ(copy_root->target.get(), &copy.transform().GetChild(0));
    EXPECT_EQ(copy_root->peer.get(), copy_inner);
    EXPECT_EQ(copy_inner->target.get(), &outside);
    // The copies carry the log pointer and label set on the template, so their Awake is recorded.
    // The parent comes before its child, although the inner component was added first.
    EXPECT_EQ(calls, (std::vector<std::string>{"root:Awake", "inner:Awake"}));
}

TEST(Scene, LifecycleOrderAndInactiveObjects) {
    std::vector<std::string> calls;  // outlives the engine, whose teardown still calls hooks
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& a = scene.CreateObject("A");
    Probe& pa = a.AddComponent<Probe>();
    pa.calls = &calls;
    pa.label = "a";
    GameObject& b = scene.CreateObject("B");
    b.SetActive(false);
    Probe& pb = b.AddComponent<Probe>();
    pb.calls = &calls;
    pb.label = "b";
    calls.clear();

    engine.Tick(0.02f);  // one physics step exactly
    // Start comes before the first physics step, and the physics step before Update. B is off and
    // leaves no entry, not even Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Start", "a:Fixed", "a:Update"}));
    calls.clear();
    b.SetActive(true);
    engine.Tick(0.01f);  // no physics step owed
    // B starts right before its own first Update, not in an earlier pass over all objects, so A's
    // Update comes ahead of it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Update", "b:Start", "b:Update"}));
}

// A phase passes over a switched-off copy as a whole, and over started components that have
// no hook of their own; neither shortcut may skip anything that should run.
TEST(Scene, PhasesSkipOnlyWhatIsOff) {
    std::vector<std::string> calls;
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& tmpl = scene.CreateTemplate("Copy");
    GameObject& part = tmpl.AddChild("Part");
    Probe& probe = part.AddComponent<Probe>();
    probe.label = "part";
    probe.calls = &calls;
    tmpl.AddComponent<Probe>().label = "root";
    GameObject& copy = scene.Instantiate(tmpl);
    // The root probe got no log on the template, so its Awake went unrecorded; the part's log
    // pointer came along with the copy.
    copy.GetComponent<Probe>()->calls = &calls;
    copy.SetActive(false);
    GameObject& stage = scene.CreateObject("Stage");
    calls.clear();
    // Three frames of 0.005 s make 0.015 s, short of the 0.02 s step. A fourth would bring the sum
    // up to a step and could add "Fixed" entries.
    engine.Tick(0.005f);  // no physics step owed in these frames
    EXPECT_TRUE(calls.empty()) << "the copy is off";

    // Moved out of the switched-off copy, the part runs on its own.
    copy.transform().GetChild(0).SetParent(&stage);
    // The part was never switched off itself, just its parent was, so it has its Start still to
    // come.
    engine.Tick(0.005f);
    EXPECT_EQ(calls, (std::vector<std::string>{"part:Start", "part:Update"}));
    calls.clear();
    copy.SetActive(true);
    engine.Tick(0.005f);
    // The root starts on its first active frame, while the part started a frame ago and must not
    // start twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"root:Start", "root:Update", "part:Update"}));
}

TEST(Scene, OnlyTypesWithTheirOwnHooksRunThem) {
    struct StartOnly : ComponentOf<StartOnly> {};
    // Overrides the hook with an empty body: what counts is that the type has its own override,
    // not what the override does.
    struct Stepper : ComponentOf<Stepper> {
        void FixedUpdate() override {}
    };
    Engine engine;
    GameObject& obj = engine.scene().CreateObject("Obj");
    const Component& plain = obj.AddComponent<StartOnly>();
    const Component& stepper = obj.AddComponent<Stepper>();
    const Component& probe = obj.AddComponent<Probe>();
    EXPECT_FALSE(plain.RunsUpdate() || plain.RunsFixedUpdate());
    EXPECT_FALSE(stepper.RunsUpdate());
    EXPECT_TRUE(stepper.RunsFixedUpdate());
    EXPECT_TRUE(probe.RunsUpdate() && probe.RunsFixedUpdate());
    engine.Tick(0.01f);
    EXPECT_TRUE(plain.HasStarted()) << "started all the same";
}

TEST(Scene, DestroyWaitsForTheEndOfTheFrameAndRefsThenTestAsNone) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& parent = scene.CreateObject("P");
    GameObject& child = parent.AddChild("C");
    Ref<GameObject> rp(&parent), rc(&child);
    scene.Destroy(parent);
    EXPECT_TRUE(rp) << "still there until the frame ends";
    engine.Tick(0.016f);
    EXPECT_FALSE(rp);
    EXPECT_FALSE(rc) << "children go with their parent";

    GameObject& now = scene.CreateObject("Now");
    Ref<GameObject> rn(&now);
    // Takes effect within the call, with no Tick needed, and the lookup by name must forget the
    // object too.
    scene.DestroyImmediate(now);
    EXPECT_FALSE(rn);
    EXPECT_EQ(scene.Find("Now"), nullptr);
}

TEST(Scene, WorldTransformsFollowTheParent) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& parent = scene.CreateObject("P");
    GameObject& child = parent.AddChild("C");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    child.transform().SetLocalPosition({0, 0, 5});
    const Vec3 p = child.transform().position();
    // A yaw of 90 turns local +z into world +x, so (0, 0, 5) becomes (5, 0, 0), and the parent's
    // (10, 0, 0) is added.
    EXPECT_NEAR(p.x, 15, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    child.transform().SetPosition({0, 0, 0});
    // The world origin lies at (-10, 0, 0) from the parent; with world x being local z, that is
    // -10 on local z.
    EXPECT_NEAR(child.transform().localPosition().z, -10, 1e-4)
        << "world setter goes through the parent";

    GameObject& other = scene.CreateObject("O");
    other.transform().SetPosition({1, 2, 3});
    // Changing the parent keeps the world position, so the local one must be worked out anew: (1,
    // 2, 3) is (-9, 2, 3) from the parent, which its yaw turns into a local (-3, 2, -9).
    other.SetParent(&parent);
    EXPECT_NEAR(glm::length(other.transform().position() - Vec3(1, 2, 3)), 0, 1e-4);
}

TEST(Math, EulerRuleIsYThenXThenZ) {
    // Forward turned by (x, y, 0) points along (cos x sin y, -sin x, cos x cos y).
    const Vec3 f = RotateByEuler({30, 40, 0}, {0, 0, 1});
    const float x = 30 * kDeg2Rad, y = 40 * kDeg2Rad;
    // About (0.557, -0.5, 0.663): a positive x angle tips the forward direction downwards.
    EXPECT_NEAR(f.x, std::cos(x) * std::sin(y), 1e-5);
    EXPECT_NEAR(f.y, -std::sin(x), 1e-5);
    EXPECT_NEAR(f.z, std::cos(x) * std::cos(y), 1e-5);
    // z is applied first: roll then pitch.
    const Vec3 r = RotateByEuler({90, 0, 90}, {1, 0, 0});
    // The roll takes (1, 0, 0) to (0, 1, 0), and the pitch takes that to (0, 0, 1). In the other
    // order the pitch would leave the x axis alone and the result would be (0, 1, 0).
    EXPECT_NEAR(r.x, 0, 1e-5);
    EXPECT_NEAR(r.y, 0, 1e-5);
    EXPECT_NEAR(r.z, 1, 1e-5);
    // The quaternion and the direct rotation must follow the same order, so a vector turned by
    // either ends in the same place.
    const Quat q = EulerToQuat({20, 30, 40});
    const Vec3 qv = q * Vec3(0.3f, -0.5f, 0.8f);
    const Vec3 mv = RotateByEuler({20, 30, 40}, {0.3f, -0.5f, 0.8f});
    EXPECT_NEAR(glm::length(qv - mv), 0, 1e-5);
}

TEST(Math, EulerReadBackRanges) {
    // In these cases x keeps its sign, while y and z come back between 0 and 360: -45 reads as
    // 315, -10 as 350 and 370 as 10.
    struct Case {
        Vec3 in, out;
    } cases[] = {
        {{-30, -45, -10}, {-30, 315, 350}},
        {{45, 45, 0}, {45, 45, 0}},
        {{0, 370, 0}, {0, 10, 0}},
    };
    for (auto& c : cases) {
        const Vec3 e = QuatToEuler(EulerToQuat(c.in));
        EXPECT_NEAR(e.x, c.out.x, 1e-3);
        EXPECT_NEAR(e.y, c.out.y, 1e-3);
        EXPECT_NEAR(e.z, c.out.z, 1e-3);
    }
}

}  // namespace
}  // namespace tr
