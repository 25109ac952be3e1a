#include "platform/level_of_detail.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/mesh.h"

namespace tr {
namespace {

TEST(LevelOfDetail, TheFirstLevelThatReachesTheDistanceAtTheQualityLevelDraws) {
    // A full mesh drawn near at High and Ultra and nowhere at Low and Medium, then a simple
    // one drawn short of 800 units at every level.
    LevelOfDetail lod;
    lod.levels = {{nullptr, {0, 0, 200, 300}}, {nullptr, {800, 800, 800, 800}}};
    struct Case {
        float distance;
        int quality;
        int want;
    };
    const Case cases[] = {
        // High and Ultra: the full mesh near, the simple one beyond, nothing from 800 on.
        {0, 2, 0},
        {199, 2, 0},
        {200, 2, 1},
        {250, 3, 0},
        {300, 3, 1},
        {800, 2, -1},
        // Low and Medium: only the simple one (a reach of 0 draws nowhere, even at 0).
        {0, 0, 1},
        {10, 1, 1},
        {799, 0, 1},
        // Out of range: below Low counts as Low, above Ultra as Ultra.
        {10, -1, 1},
        {250, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lod.Chosen(c.distance, c.quality), c.want) << c.distance << " " << c.quality;
}

struct LiveLod : ::testing::Test {
    Engine engine;
    GameObject& camera = engine.scene().CreateObject("Camera");

    LiveLod() { camera.AddComponent<Camera>().isMain = true; }

    // A template with one renderer drawn up to 100 units at High, 40 at Low.
    GameObject& Template() {
        GameObject& t = engine.scene().CreateTemplate("Thing");
        MeshRenderer& r = t.AddComponent<MeshRenderer>();
        t.AddComponent<LevelOfDetail>().levels = {{Ref<MeshRenderer>(&r), {40, 40, 100, 100}}};
        return t;
    }
};

TEST_F(LiveLod, ACopySwitchesItsOwnRendererByTheCameraDistanceAndQuality) {
    GameObject& tmpl = Template();
    GameObject& near = engine.scene().Instantiate(tmpl);
    GameObject& far = engine.scene().Instantiate(tmpl);
    near.transform().SetPosition({0, 30, 40});  // 50 from the camera
    far.transform().SetPosition({0, 0, 150});
    engine.settings().qualityLevel = 2;
    engine.Tick(0.02f);
    EXPECT_TRUE(near.GetComponent<MeshRenderer>()->enabled);
    EXPECT_FALSE(far.GetComponent<MeshRenderer>()->enabled);
    EXPECT_TRUE(tmpl.GetComponent<MeshRenderer>()->enabled) << "the template is left alone";

    // The camera comes closer to the far one and the quality drops to Low.
    camera.transform().SetPosition({0, 0, 120});
    engine.settings().qualityLevel = 0;
    engine.Tick(0.02f);
    EXPECT_FALSE(near.GetComponent<MeshRenderer>()->enabled);  // 100 units away now
    EXPECT_TRUE(far.GetComponent<MeshRenderer>()->enabled);    // 30 units away
}

}  // namespace
}  // namespace tr
