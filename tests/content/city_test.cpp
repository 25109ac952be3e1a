// The buildings seen over the tunnel's edges: enough kinds, each one draw, varied in height
// and colour, with lit windows, and never brighter than the rings.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "content/track_templates.h"
#include "platform/engine.h"
#include "platform/mesh.h"
#include "platform/scene.h"

namespace tr::test {
namespace {

float Grey(const Vec4& c) { return 0.299f * c.x + 0.587f * c.y + 0.114f * c.z; }

class City : public ::testing::Test {
  protected:
    Engine engine;
    TemplateList kinds = BuildBuildingTemplates(engine.scene());

    static const Mesh& ModelMesh(const GameObject& building) {
        return *building.transform().children().front()->GetComponent<MeshFilter>()->mesh;
    }
};

TEST_F(City, AtLeastSixKindsEachOneMergedDrawCastingNoShadowAndDrawnLast) {
    ASSERT_GE(kinds.size(), 6u);
    EXPECT_EQ(static_cast<int>(kinds.size()), BuildingTemplateCount());
    std::set<const Mesh*> meshes;
    for (const Ref<GameObject>& k : kinds) {
        std::vector<MeshRenderer*> renderers;
        k->GetComponentsInChildren(renderers);
        ASSERT_EQ(renderers.size(), 1u) << k->name() << ": windows and all in one mesh";
        const GameObject& model = *k->transform().children().front();
        EXPECT_EQ(renderers[0], model.GetComponent<MeshRenderer>()) << "on the turned model";
        EXPECT_TRUE(renderers[0]->drawLast);
        EXPECT_FALSE(renderers[0]->castShadows);
        EXPECT_FALSE(renderers[0]->receiveShadows);
        meshes.insert(&ModelMesh(*k));
        // About thirty copies stand in view: at a thousand vertices a kind they would already
        // outweigh the tunnel, the course and the runner together.
        EXPECT_LT(ModelMesh(*k).vertices().size(), 1000u) << k->name();
    }
    EXPECT_EQ(meshes.size(), kinds.size());
}

TEST_F(City, KindsDifferInHeightAndColour) {
    std::vector<float> tops;
    std::vector<Vec3> means;
    for (const Ref<GameObject>& k : kinds) {
        const Mesh& m = ModelMesh(*k);
        tops.push_back(m.boundsMax().y);
        Vec3 sum(0);
        for (const Vec4& c : m.colors()) sum += Vec3(c);
        means.push_back(sum / static_cast<float>(m.colors().size()));
    }
    const auto [low, high] = std::minmax_element(tops.begin(), tops.end());
    EXPECT_GT(*high - *low, 150.0f) << "from low blocks to towers";
    // Every kind shows a few storeys over the tunnel's raised edges, which reach up to about
    // 10 units under the track's height where the buildings stand, 120 units out.
    EXPECT_GT(*low, 20.0f);
    for (size_t a = 0; a < means.size(); ++a)
        for (size_t b = a + 1; b < means.size(); ++b)
            EXPECT_GT(glm::length(means[a] - means[b]), 0.02f) << a << " and " << b;
}

TEST_F(City, LitWindowsWhereTheyShowAndNothingBrighterThanARing) {
    for (const Ref<GameObject>& k : kinds) {
        const Mesh& m = ModelMesh(*k);
        int lit = 0, hidden = 0;
        float brightest = 0;
        for (size_t i = 0; i < m.colors().size(); ++i) {
            const float g = Grey(m.colors()[i]);
            brightest = std::max(brightest, g);
            const bool warm_light = g > 0.58f;  // walls stay darker than this
            if (!warm_light) continue;
            if (m.vertices()[i].y < -75.0f)
                ++hidden;
            else
                ++lit;
        }
        EXPECT_GE(lit, 4 * 20) << k->name() << ": at least twenty lit windows or bands";
        EXPECT_EQ(hidden, 0) << k->name() << ": none behind the tunnel's edges";
        // Rings are the brightest thing on screen: gold (1, 0.8, 0.2) is about 0.79 in grey.
        EXPECT_LT(brightest, 0.79f) << k->name();
    }
}

}  // namespace
}  // namespace tr::test
