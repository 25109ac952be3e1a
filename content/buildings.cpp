// The buildings beside the track. Each model (the first child) is one merged mesh whose
// front, with its lit band of windows, faces the model's -x; the scenery generator turns
// it a quarter turn so that the front faces the track. One object per model keeps the
// hundreds of copies a long track needs cheap.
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

constexpr Vec4 kWindows{1.0f, 0.88f, 0.50f, 1};

}  // namespace

int BuildingTemplateCount() { return static_cast<int>(Designs().size()); }

TemplateList BuildBuildingTemplates(Scene& scene) {
    const std::shared_ptr<const Mesh> box = shapes::Box();
    const auto material = shapes::Colour("building", {1, 1, 1, 1});  // colours from the mesh
    TemplateList out;
    for (const Design& d : Designs()) {
        std::vector<shapes::MergePart> parts;
        for (const Block& b : d.blocks) {
            parts.push_back({box, b.at, Vec3(0), b.size, d.colour});
            parts.push_back({box, b.at + Vec3(-b.size.x * 0.5f - 0.5f, b.size.y * 0.3f, 0), Vec3(0),
                             Vec3(1, 6, b.size.z * 0.7f), kWindows});
        }
        GameObject& root = scene.CreateTemplate(std::string("Building") + d.name);
        GameObject& model = root.AddChild("Model");
        model.AddComponent<MeshFilter>().mesh =
            shapes::Merge(std::string("building_") + d.name, parts);
        MeshRenderer& renderer = model.AddComponent<MeshRenderer>();
        renderer.materials = {material};
        // They stand beyond the tunnel's walls: nothing the camera sees receives their
        // shadows, and they are the largest casters. Nor do they receive any: only the
        // runner and the track's objects cast, and those shadows fall on the tunnel.
        renderer.castShadows = false;
        renderer.receiveShadows = false;
        // Much of them hides behind the tunnel's raised edges, drawn before them.
        renderer.drawLast = true;
        out.emplace_back(&root);
    }
    return out;
}

}  // namespace tr
