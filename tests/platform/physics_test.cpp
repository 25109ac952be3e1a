/*
 * Checks the overlap of bare shapes first, then the reporting of contacts in a live engine. A
 * probe on the bodies and boxes writes "receiver<other" to a log that the fixture owns; the tests
 * place objects, run a physics step and read the log. Moving an object changes nothing in the log
 * until the next step, and a pair is reported when its overlap begins, not while it lasts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/collider.h"
#include "platform/engine.h"

namespace tr {
namespace {

// Records the contacts its object is told about.
struct ContactProbe : ComponentOf<ContactProbe> {
    std::vector<std::string>* log = nullptr;
    Ref<GameObject> kill;  // destroyed at once at the first contact
    void OnTriggerEnter(GameObject& other) override {
        if (log) log->push_back(gameObject().name() + "<" + other.name());
        if (GameObject* k = kill.get()) k->scene()->DestroyImmediate(*k);
    }
};

struct ShapeCase {
    const char* what;
    WorldSphere s;
    WorldBox b;
    bool overlap;
};

// Takes half extents, while the size of a BoxCollider is the full width: a wall of size 1 at z =
// 10 starts at 9.5.
WorldBox AxisBox(Vec3 c, Vec3 half) {
    return {c, {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}, half};
}

TEST(Collider, SphereBoxCases) {
    const float r45 = 0.70710678f;
    // Turned 45 degrees about z, so its corners lie on the x and y axes at 1.414 and its side
    // faces stay 1 from the centre.
    WorldBox turned{{0, 0, 0}, {Vec3(r45, r45, 0), Vec3(-r45, r45, 0), Vec3(0, 0, 1)}, {1, 1, 1}};
    // Touching counts as overlap. In the corner case the nearest point is (1, 1) and 1.131 away,
    // more than the radius of 1. Against the turned corner, 2.5 - 1.414 = 1.086 is apart and 2.4 -
    // 1.414 = 0.986 reaches; the turned face is 2.263 - 1 = 1.263 away, within 1.3.
    const ShapeCase cases[] = {
        {"face, just touching", {{2, 0, 0}, 1}, AxisBox({0, 0, 0}, {1, 1, 1}), true},
        {"face, just apart", {{2.01f, 0, 0}, 1}, AxisBox({0, 0, 0}, {1, 1, 1}), false},
        {"corner, inside the bounds but apart",
         {{1.8f, 1.8f, 0}, 1},
         AxisBox({0, 0, 0}, {1, 1, 1}),
         false},
        {"corner of a turned box", {{2.5f, 0, 0}, 1}, turned, false},
        {"corner of a turned box reaching", {{2.4f, 0, 0}, 1}, turned, true},
        {"face of a turned box", {{1.6f, 1.6f, 0}, 1.3f}, turned, true},
        {"centre inside", {{0.2f, 0.1f, 0}, 0.01f}, AxisBox({0, 0, 0}, {1, 1, 1}), true},
    };
    for (const ShapeCase& c : cases) EXPECT_EQ(SphereBoxOverlap(c.s, c.b), c.overlap) << c.what;

    // Boxes: a turned box's corner against a face.
    WorldBox a = AxisBox({0, 0, 0}, {1, 1, 1});
    WorldBox b = turned;
    b.center = {2.5f, 0, 0};
    EXPECT_FALSE(BoxesOverlap(a, b));
    b.center = {2.3f, 0, 0};
    EXPECT_TRUE(BoxesOverlap(a, b)) << "the turned box's corner reaches x = 2.3 - 1.414";
}

class PhysicsTest : public ::testing::Test {
  protected:
    GameObject& Body(const char* name, float radius) {
        GameObject& o = engine.scene().CreateObject(name);
        o.AddComponent<Rigidbody>();
        o.AddComponent<SphereCollider>().radius = radius;
        o.AddComponent<ContactProbe>().log = &log;
        return o;
    }
    GameObject& Box(const char* name, Vec3 pos, Vec3 size) {
        GameObject& o = engine.scene().CreateObject(name);
        o.transform().SetPosition(pos);
        o.AddComponent<BoxCollider>().size = size;
        o.AddComponent<ContactProbe>().log = &log;
        return o;
    }
    void Step() { engine.Tick(engine.time().fixedDelta); }

    // Members are destroyed in reverse order, so the log must stay above the engine, whose probes
    // hold a pointer to it.
    std::vector<std::string> log;  // outlives the engine
    Engine engine;
};

TEST_F(PhysicsTest, ContactIsReportedOnceWhenItBeginsToBothObjects) {
    GameObject& runner = Body("Runner", 1);
    GameObject& wall = Box("Wall", {0, 0, 10}, {4, 4, 1});
    Step();
    EXPECT_TRUE(log.empty());

    runner.transform().SetPosition(
        {0, 0, 8.6f});  // the sphere reaches z = 9.6, the box starts at 9.5
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Runner<Wall", "Wall<Runner"}));
    Step();
    runner.transform().SetPosition({0, 0, 9.5f});
    Step();
    EXPECT_EQ(log.size(), 2u) << "still touching: no new contact";

    runner.transform().SetPosition({0, 0, 12});
    // The step while apart is what ends the contact; moving away and back between two steps would
    // go unnoticed.
    Step();
    runner.transform().SetPosition({0, 0, 10});
    Step();
    EXPECT_EQ(log.size(), 4u) << "touching again begins again";
    EXPECT_EQ(engine.physics().currentPairCount(), 1u);

    wall.SetActive(false);
    Step();
    wall.SetActive(true);
    Step();
    EXPECT_EQ(log.size(), 6u) << "a collider switched off and on begins again";
}

TEST_F(PhysicsTest, CollidersOfTemplateCopiesFollowTheirObjectsTransformAndScale) {
    GameObject& runner = Body("Runner", 0.5f);
    GameObject& tmpl = engine.scene().CreateTemplate("Ring");
    GameObject& mesh = tmpl.AddChild("Mesh");
    mesh.AddComponent<SphereCollider>().radius = 1;
    mesh.transform().SetLocalPosition({0, 2, 0});
    mesh.AddComponent<ContactProbe>().log = &log;

    GameObject& parent = engine.scene().CreateObject("Parent");
    parent.transform().SetPosition({100, 0, 0});
    parent.transform().SetLocalScale({3, 3, 3});
    // The parent's scale of 3 turns the mesh's height of 2 into 6 and its radius of 1 into 3. With
    // the runner's radius of 0.5, contact begins at y = 9.5, between the two heights tried.
    engine.scene().Instantiate(tmpl, &parent);
    // The copy's sphere: centre (100, 6, 0), radius 3.
    runner.transform().SetPosition({100, 9.6f, 0});
    Step();
    EXPECT_TRUE(log.empty());
    runner.transform().SetPosition({100, 9.4f, 0});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Runner<Mesh", "Mesh<Runner"}));
    EXPECT_EQ(engine.physics().registeredColliderCount(), 2u)
        << "the template's own collider is inert";
}

TEST_F(PhysicsTest, ContactsWithObjectsDestroyedByAnEarlierHandlerAreDropped) {
    GameObject& runner = Body("Runner", 1);
    GameObject& model = runner.AddChild("Model");
    model.AddComponent<BoxCollider>();  // the runner's own subtree never counts
    Box("A", {0, 0, 0.5f}, {1, 1, 1});
    GameObject& b = Box("B", {0, 0, -0.5f}, {1, 1, 1});
    // Both boxes overlap the runner in the same step. A's contact is handled first and destroys B,
    // so the runner's contact with B must not reach a handler.
    runner.GetComponent<ContactProbe>()->kill = Ref<GameObject>(&b);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Runner<A", "A<Runner"}));
    EXPECT_EQ(engine.scene().Find("B"), nullptr);
    Step();
    EXPECT_EQ(engine.physics().currentPairCount(), 1u);
}

TEST_F(PhysicsTest, TwoBodiesReportTheirContactOnce) {
    GameObject& a = Body("A", 1);
    GameObject& b = Body("B", 1);
    // The centres are 1.5 apart and the radii add up to 2. Either body could find the other, yet
    // the pair counts once.
    b.transform().SetPosition({1.5f, 0, 0});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A<B", "B<A"}));
    (void)a;
}

TEST_F(PhysicsTest, NoStepNoContactWhileTimeStands) {
    Body("Runner", 1);
    Box("Wall", {0, 0, 0}, {1, 1, 1});
    engine.time().timeScale = 0;
    engine.Tick(0.05f);
    EXPECT_TRUE(log.empty());
    engine.time().timeScale = 1;
    Step();
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace tr
