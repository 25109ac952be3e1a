// World labels, particles and the screen layer, drawn offscreen for real.
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/text_label.h"
#include "platform/ui_layer.h"
#include "tests/render/render_fixture.h"

namespace tr::test {
namespace {

using Sprites = RenderTest;

bool Bright(const Vec3& c) { return c.x > 0.8f && c.y > 0.8f && c.z > 0.8f; }
bool Dark(const Vec3& c) { return c.x < 0.05f && c.y < 0.05f && c.z < 0.05f; }

TEST_F(Sprites, LabelTextIsDrawnWhereTheLabelStandsAndNowhereElse) {
    AddCamera();
    GameObject& obj = engine->scene().CreateObject("Label");
    obj.transform().SetPosition(Vec3(0, 0, 20));
    TextLabel& label = obj.AddComponent<TextLabel>();
    label.size = 2;  // capital height: about 28 pixels at this distance
    label.outlineColor = Vec4(0);
    label.text = "88";
    const Picture p = Render();
    const int cx = kWidth / 2, cy = kHeight / 2;
    const int inside = p.Count(cx - 30, cy - 20, cx + 30, cy + 20, Bright);
    EXPECT_GT(inside, 150);
    EXPECT_EQ(p.Count(0, 0, kWidth, kHeight, Bright), inside);
    // Empty text draws nothing.
    label.text = "";
    EXPECT_EQ(Render().Count(0, 0, kWidth, kHeight, Bright), 0);
}

TEST_F(Sprites, LabelOutlineSurroundsTheLetters) {
    AddCamera(Vec4(0, 0, 1, 1));
    GameObject& obj = engine->scene().CreateObject("Label");
    obj.transform().SetPosition(Vec3(0, 0, 20));
    TextLabel& label = obj.AddComponent<TextLabel>();
    label.size = 3;
    label.text = "I";
    label.outlineColor = Vec4(0, 0, 0, 1);
    label.outlineWidth = 0.1f;
    const Picture p = Render();
    EXPECT_GT(p.Count(0, 0, kWidth, kHeight, Bright), 50);
    EXPECT_GT(p.Count(0, 0, kWidth, kHeight, Dark), 30);
}

TEST_F(Sprites, ParticlesShowAsBillboardsAroundTheirEffect) {
    AddCamera();
    GameObject& obj = engine->scene().CreateObject("Effect");
    obj.transform().SetPosition(Vec3(0, 0, 30));
    ParticleSystem& ps = obj.AddComponent<ParticleSystem>();
    ps.startColor = ps.endColor = Vec4(1, 0.5f, 0, 1);
    ps.startSize = 3;
    ps.startSpeed = 0;
    ps.emissionRate = 0;
    ps.burst = 10;
    ps.additive = false;
    ps.Play();
    const Picture p = Render();
    EXPECT_EQ(ps.particles().size(), 10u);
    EXPECT_TRUE(Near(p.At(kWidth / 2, kHeight / 2), Vec3(1, 0.5f, 0), 0.1f));
    EXPECT_TRUE(Dark(p.At(5, 5)));
}

// A canvas with a red panel in the top-left quarter and a white label in its middle.
class ScreenLayer : public RenderTest {
  protected:
    void Build(float corner_radius) {
        AddCamera();
        GameObject& canvas_obj = engine->scene().CreateObject("Canvas");
        UiCanvas& canvas = canvas_obj.AddComponent<UiCanvas>();
        canvas.referenceSize = Vec2(kWidth, kHeight);
        GameObject& panel = engine->scene().CreateObject("Panel", &canvas_obj);
        UiRect& rect = panel.AddComponent<UiRect>();
        rect.anchorMin = Vec2(0, 0.5f);
        rect.anchorMax = Vec2(0.5f, 1);
        rect.size = Vec2(0);
        UiImage& image = panel.AddComponent<UiImage>();
        image.color = Vec4(1, 0, 0, 1);
        image.cornerRadius = corner_radius;
        GameObject& label = engine->scene().CreateObject("Label", &panel);
        label.AddComponent<UiRect>().Stretch();
        UiText& text = label.AddComponent<UiText>();
        text.text = "HI";
        text.fontSize = 30;
        text.color = Vec4(1, 1, 1, 1);
    }
};

TEST_F(ScreenLayer, PanelsAndTextDrawInTheirRectanglesOverTheScene) {
    Build(0);
    AddQuad(Vec3(0, 0, 10), 100, Plain(Vec4(0, 1, 0, 1), false));  // fills the view
    const Picture p = Render();
    EXPECT_TRUE(Near(p.At(5, kHeight - 5), Vec3(1, 0, 0)));           // the panel's corner
    EXPECT_TRUE(Near(p.At(kWidth - 5, kHeight - 5), Vec3(0, 1, 0)));  // beside it: the scene
    EXPECT_TRUE(Near(p.At(5, 5), Vec3(0, 1, 0)));
    const int text = p.Count(0, kHeight / 2, kWidth / 2, kHeight, Bright);
    EXPECT_GT(text, 60);
    EXPECT_EQ(p.Count(0, 0, kWidth, kHeight, Bright), text);
}

TEST_F(ScreenLayer, RoundedCornersLeaveTheCornerPixelsOut) {
    Build(20);
    const Picture p = Render();
    EXPECT_TRUE(Dark(p.At(1, kHeight - 2)));
    EXPECT_TRUE(Near(p.At(20, kHeight - 20), Vec3(1, 0, 0)));
}

// The panel covers x 0..90 and y 160..320 with corners of radius 20: every corner is cut
// along its circle (centres 20 in from both sides), and the edges between stay whole.
TEST_F(ScreenLayer, RoundedCornersCutAllFourCornersAndNothingElse) {
    Build(20);
    const Picture p = Render();
    const struct {
        int x, y;
        bool filled;
    } cases[] = {
        // 3 px in from both sides: 24 px from the circle's centre, outside it.
        {3, 163, false},
        {86, 163, false},
        {3, 316, false},
        {86, 316, false},
        // 8 px in from both sides: 17 px from the centre, inside.
        {8, 168, true},
        {81, 168, true},
        {8, 311, true},
        {81, 311, true},
        // The middles of the edges, one pixel in.
        {1, 240, true},
        {88, 240, true},
        {45, 161, true},
        {45, 318, true},
    };
    for (const auto& c : cases) {
        const Vec3 colour = p.At(c.x, c.y);
        if (c.filled)
            EXPECT_TRUE(Near(colour, Vec3(1, 0, 0))) << c.x << "," << c.y;
        else
            EXPECT_TRUE(Dark(colour)) << c.x << "," << c.y;
    }
}

// A translucent green backdrop (alpha 0.5) over the whole screen, over a picture of a red
// quad with half-transparent blue glass in front of its middle and an additive blue spot on
// its upper part, on a dark blue background; and a white panel in the top-left corner,
// drawn after the backdrop (on top of it) or before it (under it). Every colour is
// worked out as one blend after another: the backdrop mixes half of each colour with half
// green.
TEST_F(ScreenLayer, TranslucentBackdropDimsThePictureAsIfBlendedOverIt) {
    AddCamera(Vec4(0, 0, 0.5f, 1));
    AddQuad(Vec3(0, 0, 10), 4, Plain(Vec4(1, 0, 0, 1), false), "Red");
    auto glass = Plain(Vec4(0, 0, 1, 0.5f), false);
    glass->blend = BlendMode::Alpha;
    AddQuad(Vec3(0, 0, 8), 1, glass, "Glass");
    auto spot = Plain(Vec4(0, 0, 1, 1), false);
    spot->blend = BlendMode::Additive;
    AddQuad(Vec3(0, 1.5f, 9), 0.5f, spot, "Spot");  // 46 px above the middle, 8 px across
    GameObject& canvas_obj = engine->scene().CreateObject("Canvas");
    canvas_obj.AddComponent<UiCanvas>().referenceSize = Vec2(kWidth, kHeight);
    const auto add_image = [&](const char* name, const Vec4& colour, bool whole) {
        GameObject& obj = engine->scene().CreateObject(name, &canvas_obj);
        UiRect& rect = obj.AddComponent<UiRect>();
        if (whole) {
            rect.Stretch();
        } else {
            rect.anchorMin = rect.anchorMax = Vec2(0, 1);
            rect.pivot = Vec2(0, 1);
            rect.size = Vec2(20, 20);
        }
        obj.AddComponent<UiImage>().color = colour;
        return &obj;
    };
    struct Case {
        bool panel_first;
        Vec3 panel;
    };
    for (const Case& c : {Case{false, Vec3(1)}, Case{true, Vec3(0.5f, 1, 0.5f)}}) {
        if (GameObject* old = engine->scene().Find("Backdrop"))
            engine->scene().DestroyImmediate(*old);
        if (GameObject* old = engine->scene().Find("Panel")) engine->scene().DestroyImmediate(*old);
        if (c.panel_first) add_image("Panel", Vec4(1), false);
        add_image("Backdrop", Vec4(0, 1, 0, 0.5f), true);
        if (!c.panel_first) add_image("Panel", Vec4(1), false);
        const Picture p = Render();
        const int cx = kWidth / 2, cy = kHeight / 2;
        const char* order = c.panel_first ? "panel first" : "backdrop first";
        EXPECT_TRUE(Near(p.At(kWidth - 5, kHeight - 5), Vec3(0, 0.5f, 0.25f), 0.02f)) << order;
        EXPECT_TRUE(Near(p.At(cx, cy + 30), Vec3(0.5f, 0.5f, 0), 0.02f)) << order;
        EXPECT_TRUE(Near(p.At(cx, cy), Vec3(0.25f, 0.5f, 0.25f), 0.02f)) << order;
        EXPECT_TRUE(Near(p.At(cx, cy + 46), Vec3(0.5f, 0.5f, 0.5f), 0.02f)) << order;
        EXPECT_TRUE(Near(p.At(8, kHeight - 8), c.panel, 0.02f)) << order;
    }
}

// The opaque panel hides the scene under it from the meshes' depth test; the scene must
// still show right up to its edges and in its cut corners (panel: x 0..90, y 160..320 from
// the bottom, corners of radius 20): first a green quad filling the view, then the sky
// alone, which runs from black at the middle row to blue at the top.
TEST_F(ScreenLayer, SceneShowsRightUpToAnOpaquePanelAndInItsCutCorners) {
    Build(20);
    engine->scene().Find("Camera")->GetComponent<Camera>()->skyTop = Vec4(0, 0, 1, 1);
    GameObject& quad = AddQuad(Vec3(0, 0, 10), 100, Plain(Vec4(0, 1, 0, 1), false));
    const struct {
        int x, y;
        bool panel;
    } cases[] = {
        {3, 316, false},  {86, 316, false},  // cut top corners
        {45, 318, true},  {88, 300, true},   // the panel's top and right edges
        {91, 300, false}, {45, 158, false},  // just beside and below it
    };
    Picture p = Render();
    for (const auto& c : cases)
        EXPECT_TRUE(Near(p.At(c.x, c.y), c.panel ? Vec3(1, 0, 0) : Vec3(0, 1, 0)))
            << c.x << "," << c.y;
    quad.SetActive(false);
    p = Render();
    // The sky 300 rows up is 140 / 160 of the way to blue; 316 up, 156 / 160.
    EXPECT_TRUE(Near(p.At(91, 300), Vec3(0, 0, 0.875f))) << "beside the panel";
    EXPECT_TRUE(Near(p.At(3, 316), Vec3(0, 0, 0.975f))) << "a cut corner";
    EXPECT_TRUE(Near(p.At(88, 300), Vec3(1, 0, 0))) << "the panel";
}

// Over a green picture: a solid panel at full alpha (left half of the top half), a
// half-transparent blue panel drawn after it over its right half and beyond, and a quarter
// white panel in the bottom half. Each pixel is the one blend after another by hand: full
// alpha replaces what is under it, a translucent panel mixes with what was drawn before.
TEST_F(ScreenLayer, FullAlphaPanelsReplaceThePictureAndLaterTranslucentOnesStillBlend) {
    AddCamera();
    AddQuad(Vec3(0, 0, 10), 100, Plain(Vec4(0, 1, 0, 1), false));  // fills the view
    GameObject& canvas_obj = engine->scene().CreateObject("Canvas");
    canvas_obj.AddComponent<UiCanvas>().referenceSize = Vec2(kWidth, kHeight);
    const auto panel = [&](Vec2 lo, Vec2 hi, Vec4 colour) {
        GameObject& obj = engine->scene().CreateObject("Panel", &canvas_obj);
        UiRect& rect = obj.AddComponent<UiRect>();
        rect.Stretch();
        rect.anchorMin = lo;
        rect.anchorMax = hi;
        obj.AddComponent<UiImage>().color = colour;
    };
    panel(Vec2(0, 0.5f), Vec2(0.5f, 1), Vec4(0.2f, 0.4f, 0.6f, 1));
    panel(Vec2(0.25f, 0.5f), Vec2(0.75f, 1), Vec4(0, 0, 1, 0.5f));
    panel(Vec2(0, 0), Vec2(1, 0.5f), Vec4(1, 1, 1, 0.25f));
    const Picture p = Render();
    const struct {
        int x, y;
        Vec3 expected;
    } cases[] = {
        {20, 280, Vec3(0.2f, 0.4f, 0.6f)},  // the solid panel alone
        {70, 280, Vec3(0.1f, 0.2f, 0.8f)},  // half blue over it
        {120, 280, Vec3(0, 0.5f, 0.5f)},    // half blue over the green picture
        {160, 280, Vec3(0, 1, 0)},          // the picture
        {90, 80, Vec3(0.25f, 1, 0.25f)},    // a quarter white over the picture
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(p.At(c.x, c.y), c.expected, 0.02f)) << c.x << "," << c.y;
}

TEST_F(ScreenLayer, HiddenObjectsHideTheirSubtree) {
    Build(0);
    engine->scene().Find("Panel")->SetActive(false);
    const Picture p = Render();
    EXPECT_EQ(p.Count(0, 0, kWidth, kHeight, [](const Vec3& c) { return !Dark(c); }), 0);
}

}  // namespace
}  // namespace tr::test
