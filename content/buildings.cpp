// The buildings beside the track. The model (first child) is drawn facing its own -x; the
// scenery generator turns it a quarter turn so that its front faces the track.
#include "content/shapes.h"
#include "content/track_templates.h"
#include "platform/scene.h"

namespace tr {

namespace {

struct Block {
    Vec3 at, size;
};

struct Design {
    const char* name;
    Vec4 colour;
    std::vector<Block> blocks;
};

const std::vector<Design>& Designs() {
    static const std::vector<Design> designs = {
        {"Tower",
         {0.55f, 0.58f, 0.65f, 1},
         {{{0, -120, 0}, {50, 300, 50}}, {{0, 40, 0}, {30, 20, 30}}}},
        {"Block",
         {0.70f, 0.62f, 0.50f, 1},
         {{{0, -170, 0}, {80, 220, 70}}, {{-15, -40, 0}, {40, 40, 50}}}},
        {"Twin",
         {0.45f, 0.50f, 0.60f, 1},
         {{{-18, -140, 0}, {30, 280, 40}},
          {{18, -160, 0}, {30, 240, 40}},
          {{0, -200, 0}, {70, 40, 44}}}},
        {"Spire",
         {0.60f, 0.52f, 0.62f, 1},
         {{{0, -150, 0}, {40, 260, 40}}, {{0, -5, 0}, {12, 30, 12}}}},
    };
    return designs;
}

}  // namespace

TemplateList BuildBuildingTemplates(Scene& scene) {
    const auto box = shapes::Box();
    const auto windows = shapes::Colour("building_windows", {0.95f, 0.85f, 0.45f, 1});
    windows->emission = Vec3(0.6f, 0.5f, 0.2f);
    TemplateList out;
    for (const Design& d : Designs()) {
        GameObject& root = scene.CreateTemplate(std::string("Building") + d.name);
        GameObject& model = root.AddChild("Model");
        const auto wall = shapes::Colour(std::string("building_") + d.name, d.colour);
        for (const Block& b : d.blocks) {
            shapes::AddMeshChild(model, "Block", box, wall, b.at, Vec3(0), b.size);
            // A lit band of windows on the front (-x) face.
            shapes::AddMeshChild(model, "Windows", box, windows,
                                 b.at + Vec3(-b.size.x * 0.5f - 0.5f, b.size.y * 0.3f, 0), Vec3(0),
                                 Vec3(1, 6, b.size.z * 0.7f));
        }
        out.emplace_back(&root);
    }
    return out;
}

}  // namespace tr
