// The city beside the track: eight kinds of building, each one merged mesh (one draw per
// kind however many copies stand in view) with its windows in the same mesh as vertex
// colours. The model's -z faces the track once the scenery generator has turned it a
// quarter turn; its origin is at the track's height, and everything below about 70 units
// under it hides behind the tunnel's raised edges, so windows start above that and the
// walls stop not far below.
//
// What it costs: one draw per kind in view, and a few hundred vertices a kind. Windows sit
// mostly on the ends (one of which faces the camera), and a floor's neighbouring lit windows
// share one pane. Low and Medium draw only the buildings near the camera.
//
// The material is unlit: the facades carry a shading baked from a fixed light, and the lit
// windows keep their warm colour on every side, as they would at dusk. They stay below the
// rings' brightness (the city is background: mid values, low contrast).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/shapes.h"
#include "content/track_templates.h"
#include "platform/level_of_detail.h"
#include "platform/scene.h"

namespace tr {

namespace {

enum class Part { Box, Cylinder, Cone, Sphere };

// One solid piece of a building: a shape at `at` (its centre), sized `size`, tinted.
struct Piece {
    Part part;
    Vec3 at, size;
    float tone = 1;  // times the kind's wall colour; above 1 reads as a lit sign
    bool windows = false;
    Vec4 own{0};  // a colour of its own (neon, lights) instead of the wall's, when alpha > 0
};

struct Design {
    const char* name;
    Vec4 wall;
    Vec4 window;  // the lit windows' main colour; some are cooler
    float floor;  // window rows every this many units
    float bay;    // window columns every this many units
    float lit;    // share of windows lit
    std::vector<Piece> pieces;
};

constexpr Vec4 kWarm{0.92f, 0.70f, 0.38f, 1};
constexpr Vec4 kCool{0.62f, 0.74f, 0.86f, 1};
constexpr Vec4 kRed{1.0f, 0.18f, 0.12f, 1};
constexpr Vec4 kPink{1.0f, 0.35f, 0.75f, 1};
constexpr Vec4 kCyan{0.30f, 0.90f, 1.0f, 1};
constexpr float kHiddenBelow = -70.0f;  // no windows under this height
// Nothing under this: it would hide behind the tunnel's edges anyway, and hidden pixels still
// cost the rasteriser their depth test.
constexpr float kBase = -130.0f;
// How far from the camera buildings still stand at quality levels 0 Low and 1 Medium.
constexpr float kLowCityReach = 450.0f;
constexpr float kMediumCityReach = 650.0f;

Piece Block(Vec3 at, Vec3 size, float tone = 1, bool windows = true) {
    return {Part::Box, at, size, tone, windows, Vec4(0)};
}
Piece Lamp(Part part, Vec3 at, Vec3 size, Vec4 colour) {
    return {part, at, size, 1, false, colour};
}

const std::vector<Design>& Designs() {
    static const std::vector<Design> designs = {
        // A slim office tower with an antenna and its red warning light.
        {"Tower",
         {0.30f, 0.36f, 0.50f, 1},
         kCool,
         9,
         7,
         0.45f,
         {Block({0, -25, 0}, {46, 210, 46}), Block({0, 85, 0}, {34, 10, 34}, 0.8f, false),
          Block({0, 115, 0}, {2, 50, 2}, 0.7f, false),
          Lamp(Part::Box, {0, 141, 0}, {4, 4, 4}, kRed)}},
        // A wide brick apartment block with a water tank on its roof.
        {"Block",
         {0.52f, 0.30f, 0.25f, 1},
         kWarm,
         10,
         9,
         0.55f,
         {Block({0, -130, 0}, {90, 300, 70}),
          Block({-20, 25, 0}, {40, 10, 40}, 0.8f, false),
          {Part::Cylinder, {20, 37, 5}, {16, 20, 16}, 0.65f, false, Vec4(0)},
          Block({20, 23, 5}, {14, 8, 14}, 0.5f, false)}},
        // Two towers joined by a sky bridge.
        {"Twin",
         {0.28f, 0.31f, 0.38f, 1},
         kWarm,
         9,
         8,
         0.4f,
         {Block({-24, -110, 0}, {34, 340, 44}), Block({24, -125, 0}, {34, 310, 44}),
          Block({0, 10, 0}, {14, 14, 30}, 0.9f, false),
          Lamp(Part::Box, {0, 10, -15.5f}, {14, 3, 1}, kCyan)}},
        // A stone tower stepping back towards a spire.
        {"Spire",
         {0.58f, 0.50f, 0.40f, 1},
         kWarm,
         11,
         9,
         0.5f,
         {Block({0, -140, 0}, {60, 300, 60}),
          Block({0, 35, 0}, {44, 50, 44}),
          Block({0, 77, 0}, {30, 34, 30}),
          {Part::Cone, {0, 124, 0}, {24, 60, 24}, 0.9f, false, Vec4(0)}}},
        // A round glass tower banded with lit floors and a neon halo.
        {"Round",
         {0.20f, 0.38f, 0.42f, 1},
         kCool,
         0,
         0,
         0,
         {{Part::Cylinder, {0, -110, 0}, {56, 320, 56}, 1, false, Vec4(0)},
          {Part::Cylinder, {0, 55, 0}, {46, 10, 46}, 0.8f, false, Vec4(0)},
          Lamp(Part::Cylinder, {0, 40, 0}, {58, 3, 58}, kCyan)}},
        // A stepped block with a pink neon crown.
        {"Stepped",
         {0.40f, 0.34f, 0.48f, 1},
         kWarm,
         10,
         8,
         0.5f,
         {Block({0, -160, 0}, {96, 260, 76}), Block({0, -5, 0}, {72, 50, 56}),
          Block({0, 40, 0}, {48, 40, 36}), Lamp(Part::Box, {0, 61, 0}, {50, 2, 38}, kPink)}},
        // A low, long slab with a lit sign on its roof.
        {"Slab",
         {0.60f, 0.56f, 0.50f, 1},
         kWarm,
         8,
         7,
         0.6f,
         {Block({0, -100, 0}, {100, 240, 40}), Block({10, 26, 0}, {60, 12, 30}, 0.8f, false),
          Lamp(Part::Box, {-25, 30, -8}, {36, 12, 2}, kPink),
          Block({-25, 23, -6}, {2, 6, 2}, 0.5f, false)}},
        // A very tall, thin mast with a lit pod near its top.
        {"Needle",
         {0.45f, 0.45f, 0.52f, 1},
         kWarm,
         0,
         0,
         0,
         {{Part::Cylinder, {0, -60, 0}, {16, 480, 16}, 1, false, Vec4(0)},
          {Part::Sphere, {0, 120, 0}, {44, 30, 44}, 0.9f, false, Vec4(0)},
          Lamp(Part::Cylinder, {0, 120, 0}, {46, 5, 46}, kWarm),
          Block({0, 170, 0}, {3, 70, 3}, 0.7f, false),
          Lamp(Part::Sphere, {0, 206, 0}, {5, 5, 5}, kRed)}},
    };
    return designs;
}

std::shared_ptr<const Mesh> ShapeOf(Part part) {
    static const std::shared_ptr<const Mesh> box = shapes::Box(), cylinder = shapes::Cylinder(12),
                                             cone = shapes::Cone(12),
                                             sphere = shapes::Sphere(10, 6);
    switch (part) {
        case Part::Cylinder:
            return cylinder;
        case Part::Cone:
            return cone;
        case Part::Sphere:
            return sphere;
        case Part::Box:
            break;
    }
    return box;
}

// A unit square facing the model's -z (clockwise seen from there, the engine's front).
std::shared_ptr<const Mesh> Pane() {
    static const std::shared_ptr<const Mesh> pane = [] {
        auto m = std::make_shared<Mesh>();
        m->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        m->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        m->SetTriangles({3, 2, 1, 3, 1, 0});
        m->RecalculateNormals();
        return m;
    }();
    return pane;
}

// The same small hash everywhere, so a building kind always has the same lit windows.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// The lit windows of one block, from the hidden line up to the roof.
void AddWindows(const Design& d, const Piece& p, uint32_t seed,
                std::vector<shapes::MergePart>& out) {
    const float bottom = std::max(p.at.y - p.size.y * 0.5f, kHiddenBelow);
    const float top = p.at.y + p.size.y * 0.5f - d.floor * 0.5f;
    const int rows = static_cast<int>((top - bottom) / d.floor);
    // Which way a face looks, the turn that makes a pane face it, the face's width.
    struct Face {
        Vec3 normal;
        float turn, width;
        float share;  // of the design's lit windows
    };
    // Mostly on the model's ends: turned to the track, one of them faces the camera coming
    // along it (the left buildings' -x, the right ones' +x). The side towards the track is
    // mostly seen edge-on, but squarely where the track turns: fewer of its windows are lit.
    // The side away from the track is hardly ever seen and has none.
    const Face faces[] = {{{-1, 0, 0}, 90, p.size.z, 1.0f},
                          {{1, 0, 0}, -90, p.size.z, 1.0f},
                          {{0, 0, -1}, 0, p.size.x, 0.4f}};
    for (uint32_t f = 0; f < 3; ++f) {
        const Face& face = faces[f];
        const int columns = static_cast<int>((face.width - d.bay * 0.5f) / d.bay);
        if (columns < 1) continue;
        const Vec3 along = face.normal.z != 0 ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        const float depth = face.normal.z != 0 ? p.size.z : p.size.x;
        const auto lit = [&](int r, int c) {
            const uint32_t h =
                Hash(seed * 4 + f, static_cast<uint32_t>(r), static_cast<uint32_t>(c));
            return static_cast<float>(h % 1000) < d.lit * face.share * 1000.0f;
        };
        for (int r = 0; r < rows; ++r) {
            // Neighbouring lit windows of a floor make one pane, as a lit office does: far
            // fewer triangles for the same picture.
            for (int c = 0; c < columns;) {
                if (!lit(r, c)) {
                    ++c;
                    continue;
                }
                int run = 1;
                while (c + run < columns && lit(r, c + run)) ++run;
                const uint32_t h =
                    Hash(seed * 4 + f + 2, static_cast<uint32_t>(r), static_cast<uint32_t>(c));
                const float x =
                    (static_cast<float>(c) + (run - 1) * 0.5f - (columns - 1) * 0.5f) * d.bay;
                const float y = bottom + (static_cast<float>(r) + 0.5f) * d.floor;
                const Vec3 at =
                    Vec3(p.at.x, y, p.at.z) + along * x + face.normal * (depth * 0.5f + 0.3f);
                // Most windows warm, one in five a cooler light; a little spread in brightness.
                const Vec4 base = (h >> 10) % 5 == 0 ? kCool : d.window;
                const float shade = 0.85f + 0.15f * static_cast<float>((h >> 14) % 8) / 7.0f;
                out.push_back({Pane(), at, Vec3(0, face.turn, 0),
                               Vec3(d.bay * (static_cast<float>(run) - 0.45f), d.floor * 0.55f, 1),
                               Vec4(Vec3(base) * shade, 1)});
                c += run;
            }
        }
    }
}

// A ring of eight panes round the y axis, radius 0.5 and height 1, open at both ends: a lit
// band round a round tower costs no caps that the tower hides anyway.
std::shared_ptr<const Mesh> Hoop() {
    static const std::shared_ptr<const Mesh> hoop = [] {
        constexpr int kSides = 8;
        const float width = 2 * 0.5f * std::tan(kPi / kSides);
        std::vector<shapes::MergePart> panes;
        for (int k = 0; k < kSides; ++k) {
            const float turn = 360.0f * static_cast<float>(k) / kSides;
            const float a = turn * kDeg2Rad;
            // The pane faces -z turned by `turn` about y: outwards from the axis.
            panes.push_back({Pane(), Vec3(-std::sin(a), 0, -std::cos(a)) * 0.5f, Vec3(0, turn, 0),
                             Vec3(width, 1, 1), Vec4(1)});
        }
        return std::shared_ptr<const Mesh>(shapes::Merge("hoop", panes));
    }();
    return hoop;
}

// A round tower's windows: lit bands round it, every `step` units.
void AddBands(const Piece& p, const Vec4& colour, float step, std::vector<shapes::MergePart>& out) {
    const std::shared_ptr<const Mesh> band = Hoop();
    const float bottom = std::max(p.at.y - p.size.y * 0.5f, kHiddenBelow);
    for (float y = bottom + 6; y < p.at.y + p.size.y * 0.5f - 8; y += step)
        out.push_back({band, Vec3(p.at.x, y, p.at.z), Vec3(0),
                       Vec3(p.size.x + 0.8f, 4, p.size.z + 0.8f), colour});
}

// Facades shaded by a fixed light from above and the track's side, baked into the colours.
void BakeShading(Mesh& mesh, size_t from) {
    const Vec3 light = glm::normalize(Vec3(-0.45f, 0.8f, -0.4f));
    std::vector<Vec4> colours = mesh.colors();
    for (size_t i = from; i < colours.size(); ++i) {
        const float lambert = std::max(glm::dot(mesh.normals()[i], light), 0.0f);
        const float shade = 0.55f + 0.45f * lambert;
        colours[i] = Vec4(Vec3(colours[i]) * shade, colours[i].w);
    }
    mesh.SetColors(std::move(colours));
}

std::shared_ptr<Mesh> BuildingMesh(const Design& d, uint32_t kind) {
    std::vector<shapes::MergePart> lights, walls;
    for (size_t i = 0; i < d.pieces.size(); ++i) {
        Piece p = d.pieces[i];
        if (const float bottom = p.at.y - p.size.y * 0.5f; bottom < kBase) {
            p.size.y -= kBase - bottom;
            p.at.y += (kBase - bottom) * 0.5f;
        }
        if (p.own.w > 0) {
            lights.push_back({ShapeOf(p.part), p.at, Vec3(0), p.size, p.own});
            continue;
        }
        walls.push_back({ShapeOf(p.part), p.at, Vec3(0), p.size,
                         Vec4(glm::min(Vec3(d.wall) * p.tone, Vec3(1)), 1)});
        if (p.windows) AddWindows(d, p, kind * 16 + static_cast<uint32_t>(i), lights);
        // The round kinds (no window grid) band their first piece: the tower at every
        // floor or so, the thin mast more sparsely.
        if (p.part == Part::Cylinder && d.floor == 0 && i == 0)
            AddBands(p, d.window, p.size.x > 30 ? 16.0f : 30.0f, lights);
    }
    // Lights first: they sit just in front of the walls, whose pixels behind them then fail
    // the depth test instead of being shaded twice.
    const size_t unshaded = [&] {
        size_t n = 0;
        for (const auto& part : lights) n += part.mesh->vertices().size();
        return n;
    }();
    std::vector<shapes::MergePart> all = lights;
    all.insert(all.end(), walls.begin(), walls.end());
    auto mesh = shapes::Merge(std::string("building_") + d.name, all);
    BakeShading(*mesh, unshaded);
    return mesh;
}

}  // namespace

int BuildingTemplateCount() { return static_cast<int>(Designs().size()); }

TemplateList BuildBuildingTemplates(Scene& scene) {
    auto material = shapes::Colour("building", {1, 1, 1, 1});  // colours from the mesh
    material->lit = false;                                     // shading baked in
    TemplateList out;
    uint32_t kind = 0;
    for (const Design& d : Designs()) {
        GameObject& root = scene.CreateTemplate(std::string("Building") + d.name);
        GameObject& model = root.AddChild("Model");
        model.AddComponent<MeshFilter>().mesh = BuildingMesh(d, kind++);
        MeshRenderer& renderer = model.AddComponent<MeshRenderer>();
        renderer.materials = {material};
        // They stand beyond the tunnel's walls: nothing the camera sees receives their
        // shadows, and they are the largest casters. Nor do they receive any: only the
        // runner and the track's objects cast, and those shadows fall on the tunnel.
        renderer.castShadows = false;
        renderer.receiveShadows = false;
        // Much of them hides behind the tunnel's raised edges, drawn before them.
        renderer.drawLast = true;
        // The lower quality levels leave the far city out: small on screen, it still costs
        // its triangles.
        model.AddComponent<LevelOfDetail>().levels = {
            {Ref<MeshRenderer>(&renderer),
             {kLowCityReach, kMediumCityReach, LevelOfDetail::kEverywhere,
              LevelOfDetail::kEverywhere}}};
        out.emplace_back(&root);
    }
    return out;
}

}  // namespace tr
