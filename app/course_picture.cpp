// Draws a level's plan as an SVG picture. Every number is formatted with one decimal, so the
// same plan gives the same bytes.
#include "app/course_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>

#include "content/track_templates.h"
#include "names/tags.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace tr {

namespace {

constexpr float kUnitsToPx = 0.3f;  // across: pixels per world unit of distance
constexpr float kDegToPx = 1.0f;    // up and down: pixels per degree of wall angle
// The strip is a full turn high: 360 px at one pixel a degree, from y = 56 down to y = 416.
constexpr float kLeft = 70, kTop = 56, kStrip = 360 * kDegToPx;
constexpr float kAxisRadius = 15;   // parts this near the axis reach every angle
constexpr float kRunnerReach = 63;  // degrees either way the runner can turn
constexpr float kGridStep = 1000;   // world units between distance marks

// Distance 0 falls on the left margin, and 1000 units give 70 + 300 = 370.
float X(float distance) { return kLeft + distance * kUnitsToPx; }
// SVG's y grows downward, so the angle is subtracted to put positive angles in the upper half: 180
// gives 56, 0 gives 236 and -180 gives 416.
float Y(float angle) { return kTop + (180.0f - angle) * kDegToPx; }

// Wall angle in (-180, 180].
float WrapAngle(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    // Exactly -180 comes out as 180, so the seam at the top of the tunnel has one value and is
    // drawn at one edge of the strip. An angle of 190 comes out as -170.
    return degrees;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Runs vsnprintf twice, first with no buffer to learn the length, then into a string of that size,
// so long pieces such as the style sheet are not cut off.
std::string Format(const char* format, ...) {
    va_list args, again;
    va_start(args, format);
    // The first vsnprintf uses up its va_list, so the second pass needs a copy taken before it.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    // One byte more than the text, because vsnprintf also writes a terminating null; pop_back
    // drops it again. A negative n, which reports a formatting error, counts as 0 and the result
    // is an empty string.
    std::string out(static_cast<size_t>(std::max(n, 0)) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, again);
    va_end(again);
    out.pop_back();
    return out;
}

// Walks the template's object tree depth first and lists its parts in that order. Positions are
// taken in the root's frame, so where the template stands in the scene does not matter.
PatternParts ReadParts(GameObject& root) {
    PatternParts parts;
    const Mat4 to_local = glm::inverse(root.transform().localToWorld());
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        PatternPart part;
        bool keep = true;
        // The tag is looked at first, so a tagged pickup is kept with or without a collider. An
        // untagged object counts as a part if it has a collider, and then stays a Hazard, the
        // default kind.
        if (o.CompareTag(tags::kCoin))
            part.kind = PatternPart::Kind::Ring;
        else if (o.CompareTag(tags::kGold))
            part.kind = PatternPart::Kind::Gold;
        else if (o.CompareTag(tags::kShield))
            part.kind = PatternPart::Kind::Shield;
        else
            keep = o.GetComponent<Collider>() != nullptr;
        // The root is the frame itself and gives no part even if it has a tag or a collider; its
        // children are still visited.
        if (keep && &o != &root) {
            const Vec3 p = Vec3(to_local * Vec4(o.transform().position(), 1));
            part.along = p.z;
            // With -y as the second argument, straight down is 0 and +x is 90 degrees. A part at x
            // = 10, y = -10 gives 45.
            part.angle = WrapAngle(std::atan2(p.x, -p.y) * kRad2Deg);
            // Close to the axis the angle says little about what a part blocks, so a hazard there
            // is drawn over the full height. At x = 3, y = 4 the radius is 5, under the limit of
            // 15. Pickups keep their kind.
            if (part.kind == PatternPart::Kind::Hazard && std::hypot(p.x, p.y) < kAxisRadius)
                part.kind = PatternPart::Kind::ThroughAxis;
            parts.push_back(part);
        }
        // Children are visited even when this object was not kept, since a plain grouping object
        // may hold the parts.
        for (const auto& child : o.transform().children()) walk(*child);
    };
    walk(root);
    return parts;
}

// Keeps the order of the list, because Placement uses the pattern number as an index into the
// result.
std::vector<PatternParts> ReadAll(const TemplateList& templates) {
    std::vector<PatternParts> out;
    for (const Ref<GameObject>& t : templates) out.push_back(ReadParts(*t.get()));
    return out;
}

// The class names have to match those written by PartShape, Placement, Legend and CoursePicture. A
// shape whose class has no rule here falls back to SVG's default black fill.
const char* kStyle =
    "text{font-family:DejaVu Sans,sans-serif;font-size:10px;fill:#ddd}"
    ".title{font-size:16px;font-weight:bold}.label{font-size:9px}"
    ".cost{font-size:12px;font-weight:bold;fill:#fff}"
    ".hazard{fill:#e04040}.axis{fill:#e04040;opacity:.35}.ring{fill:#f4d03f}"
    ".gold{fill:#ff9800;stroke:#fff3;stroke-width:1}.shield{fill:#39a0ff}"
    ".wall{fill:#9e9e9e}.crossobj{fill:#b06be0}.finish{stroke:#fff;stroke-width:3;"
    "stroke-dasharray:6 6}.tick{stroke:#fff2;stroke-width:1}";

// One part as a small shape at its distance and angle.
std::string PartShape(const PatternPart& part, float distance, const char* hazard_class) {
    const float x = X(distance + part.along), y = Y(part.angle);
    switch (part.kind) {
        case PatternPart::Kind::Ring:
            return Format("<circle class=\"ring\" cx=\"%.1f\" cy=\"%.1f\" r=\"3\"/>", x, y);
        case PatternPart::Kind::Gold:
            // The path starts at the diamond's top corner, 6 px above the centre, then runs to the
            // right, bottom and left corners, which leaves it centred on (x, y).
            return Format("<path class=\"gold\" d=\"M%.1f %.1fl6 6l-6 6l-6 -6z\"/>", x, y - 6);
        case PatternPart::Kind::Shield:
            return Format("<circle class=\"shield\" cx=\"%.1f\" cy=\"%.1f\" r=\"6\"/>", x, y);
        // Ignores the part's angle and spans the whole strip. The class is compared as a string,
        // by content, and "hazard" is swapped for the fainter "axis"; walls and cross objects keep
        // their own class.
        case PatternPart::Kind::ThroughAxis:
            // A wall or a cross object fills the tunnel's section; a bar through the axis
            // sweeps it.
            return Format(
                "<rect class=\"%s\" x=\"%.1f\" y=\"%.1f\" width=\"6\" "
                "height=\"%.1f\"/>",
                std::string(hazard_class) == "hazard" ? "axis" : hazard_class, x - 3, kTop, kStrip);
        case PatternPart::Kind::Hazard:
            break;
    }
    // Plain hazards end up here. Half the size of 7 is taken off so that the square is centred on
    // its point.
    return Format("<rect class=\"%s\" x=\"%.1f\" y=\"%.1f\" width=\"7\" height=\"7\"/>",
                  hazard_class, x - 3.5f, y - 3.5f);
}

// Turns one planned placement into a group: the switch picks the template's parts, the hazard
// class and the label, then the drawing below uses them. A pattern number outside its list makes
// at() throw std::out_of_range.
std::string Placement(const CoursePlacement& p, const CourseParts& parts) {
    const PatternParts* shape = nullptr;
    const char* kind = "finish";
    const char* hazard = "hazard";
    std::string label;
    switch (p.kind) {
        case CourseKind::Obstacle:
            kind = "obstacle";
            shape = &parts.obstacles.at(static_cast<size_t>(p.pattern));
            label = Format("O%d", p.pattern);
            break;
        case CourseKind::Rings:
            kind = "rings";
            shape = &parts.rings.at(static_cast<size_t>(p.pattern));
            label = Format("R%d", p.pattern);
            break;
        case CourseKind::Wall:
            kind = "wall";
            shape = &parts.wall;
            hazard = "wall";
            label = "W";
            break;
        case CourseKind::Cross:
            kind = "cross";
            shape = &parts.cross;
            hazard = "crossobj";
            label = "X";
            break;
        case CourseKind::Finish:
            break;
    }
    std::string out = Format(
        "<g class=\"placement\" data-kind=\"%s\" data-pattern=\"%d\" data-slot=\"%d\" "
        "data-distance=\"%.1f\">",
        kind, p.pattern, p.slot, p.distance);
    const float x = X(p.distance);
    // The finish has no template, so shape is still null here; this branch has to stay apart from
    // the one that dereferences it.
    if (p.kind == CourseKind::Finish) {
        out += Format("<line class=\"finish\" x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>", x,
                      kTop - 8, x, kTop + kStrip + 8);
        out += Format("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">finish</text>", x,
                      kTop + kStrip + 22);
    } else {
        // SVG paints later elements over earlier ones, so the tick goes first and the parts lie on
        // top of it.
        out += Format("<line class=\"tick\" x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>", x,
                      kTop, x, kTop + kStrip);
        for (const PatternPart& part : *shape) out += PartShape(part, p.distance, hazard);
        out += Format("<text class=\"label\" x=\"%.1f\" y=\"%.1f\">%s</text>", x + 1,
                      kTop + kStrip + 12, label.c_str());
        if (p.kind == CourseKind::Wall)
            out += Format(
                "<text class=\"cost\" x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">"
                "%d</text>",
                x, kTop - 6, p.rings);
    }
    return out + "</g>\n";
}

// Each swatch is drawn around the origin and moved into place by its group's translate, so the
// entries need no positions of their own.
std::string Legend(float y) {
    struct Entry {
        std::string swatch;
        const char* text;
    };
    // CoursePicture reserves 9 columns of 200 px for these nine entries; another entry needs a
    // larger minimum width there.
    const Entry entries[] = {
        {"<rect class=\"hazard\" x=\"-3.5\" y=\"-3.5\" width=\"7\" height=\"7\"/>",
         "obstacle part (Onn: pattern)"},
        {"<rect class=\"axis\" x=\"-2\" y=\"-8\" width=\"4\" height=\"16\"/>", "through the axis"},
        {"<circle class=\"ring\" r=\"3\"/>", "ring (Rnn: pattern)"},
        {"<path class=\"gold\" d=\"M0 -6l6 6l-6 6l-6 -6z\"/>", "gold"},
        {"<circle class=\"shield\" r=\"6\"/>", "shield"},
        {"<rect class=\"wall\" x=\"-3.5\" y=\"-3.5\" width=\"7\" height=\"7\"/>",
         "wall (W), its cost above"},
        {"<rect fill=\"#5a3d7a\" x=\"-6\" y=\"-6\" width=\"12\" height=\"12\"/>",
         "cross zone, X: cross object"},
        {"<rect fill=\"#2f4f4f\" x=\"-6\" y=\"-6\" width=\"12\" height=\"12\"/>",
         "runner's reach (63 degrees)"},
        {"<line class=\"finish\" x1=\"0\" y1=\"-8\" x2=\"0\" y2=\"8\"/>", "finish"},
    };
    std::string out = "<g class=\"legend\">";
    float x = kLeft;
    for (const Entry& e : entries) {
        out += Format("<g transform=\"translate(%.1f %.1f)\">", x, y) + e.swatch +
               Format("<text x=\"12\" y=\"4\">%s</text></g>", e.text);
        x += 200;
    }
    return out + "</g>\n";
}

}  // namespace

// The engine has to outlive the reading, as the templates are built in its scene. The parts are
// plain numbers and kinds, so the result stays valid after the engine is gone.
CourseParts ReadCourseParts() {
    Engine engine;
    Scene& scene = engine.scene();
    CourseParts parts;
    parts.obstacles = ReadAll(BuildObstaclePatterns(scene));
    parts.rings = ReadAll(BuildRingPatterns(scene));
    parts.wall = ReadParts(*BuildWallTemplate(scene).get());
    parts.cross = ReadParts(*BuildCrossObjectTemplate(scene).get());
    return parts;
}

std::string CoursePicture(const LevelPlan& plan, int shown, const CourseParts& parts) {
    const float finish = plan.Layout().MaxDistance();
    // A short course still has to leave room for the legend, 70 + 1800 = 1870 px. A finish at
    // 10000 gives 70 + 3000 + 60 = 3130 instead.
    const float width = std::max(X(finish) + 60, kLeft + 9 * 200.0f);
    const float legend_y = kTop + kStrip + 44;
    const float height = legend_y + 24;
    // A literal percent sign is doubled in the format. The style sheet goes in as an argument, so
    // its own text is not read as a format.
    std::string out = Format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
        "viewBox=\"0 0 %.0f %.0f\">\n<style>%s</style>\n"
        "<rect width=\"100%%\" height=\"100%%\" fill=\"#1b1d24\"/>\n",
        width, height, width, height, kStyle);
    out += Format(
        "<text class=\"title\" x=\"%.1f\" y=\"22\">Level %d%s: %d segments, finish at "
        "%.0f, %zu placements</text>\n",
        kLeft, shown, plan.level.bonus ? " (bonus)" : "", plan.run_segments, finish,
        plan.course.size());
    // The tunnel, the runner's reach, the cross zones.
    out += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#262a33\"/>\n",
                  kLeft, kTop, X(finish) - kLeft, kStrip);
    // Runs from Y(63) = 173 over 126 px to 299, which is Y(-63).
    out += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#2f4f4f\"/>\n",
                  kLeft, Y(kRunnerReach), X(finish) - kLeft, 2 * kRunnerReach * kDegToPx);
    // The segments are taken in blocks of kCrossRepeat, and the last three of each block are
    // shaded. The loop takes each block whose first segment belongs to the run.
    for (int block = 0; block * kCrossRepeat < plan.run_segments; ++block) {
        const float from =
            kSegmentLength * static_cast<float>(block * kCrossRepeat + kCrossRepeat - 3);
        out += Format(
            "<rect class=\"crosszone\" x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" "
            "height=\"%.1f\" fill=\"#5a3d7a\" opacity=\".6\"/>\n",
            X(from), kTop, 3 * kSegmentLength * kUnitsToPx, kStrip);
    }
    // Angle marks on the left, distance marks above.
    for (const int a : {180, 90, 63, 0, -63, -90, -180})
        out += Format("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%d°</text>\n", kLeft - 6,
                      Y(static_cast<float>(a)) + 4, a);
    // Marks stand every 1000 units, or 300 px, and are labelled at a quarter of a metre per unit,
    // so the second one reads 250 m.
    for (float d = 0; d <= finish; d += kGridStep)
        out += Format("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%.0f m</text>\n", X(d),
                      kTop - 24, d * 0.25f);
    // Placements follow the backgrounds so that they are painted over them; where two overlap, the
    // later one in the plan is on top.
    for (const CoursePlacement& p : plan.course) out += Placement(p, parts);
    out += Legend(legend_y);
    return out + "</svg>\n";
}

}  // namespace tr
