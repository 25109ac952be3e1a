// `tunnel-runner course --level N [--json | --svg FILE]`: the designers' view of a level. The
// level is planned exactly as a level start plans it (same seed, same draws) and the plan is
// printed or drawn; no game scene is built.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/commands.h"
#include "app/course_picture.h"
#include "content/track_templates.h"
#include "core/game_manager.h"
#include "platform/random.h"
#include "track/level_plan.h"
#include "track/tunnel_generator.h"

namespace tr {

namespace {

// The switch has no default label, so compilers that check enum switches can point out a kind
// added without a name here. A value outside the enum leaves the switch and gives "?", so printf's
// %s below never gets a null pointer.
const char* KindName(CourseKind kind) {
    switch (kind) {
        case CourseKind::Obstacle:
            return "obstacle";
        case CourseKind::Rings:
            return "rings";
        case CourseKind::Wall:
            return "wall";
        case CourseKind::Cross:
            return "cross";
        case CourseKind::Finish:
            return "finish";
    }
    return "?";
}

// Adding zero prints a negative zero as 0.
nlohmann::json Triple(const Vec3& v) {
    const Vec3 w = v + Vec3(0.0f);
    return nlohmann::json::array({w.x, w.y, w.z});
}

// Writes `text` to `path`, checking the write and the close. Empty on success, else why not.
std::string WriteWholeFile(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return std::strerror(errno);
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    const int write_errno = errno;
    if (std::fclose(f) != 0 || !written) {
        const std::string why = std::strerror(written ? errno : write_errno);
        std::remove(path.c_str());
        return why;
    }
    return "";
}

}  // namespace

int RunCourseCommand(const Options& options) {
    const int shown = options.level.value_or(1);
    const int index = LevelIndexFromShown(shown);
    // A generator of its own: printing a plan leaves the engine's generator alone.
    Random random;
    const LevelPlan plan =
        PlanLevel({index, GameManager::IsBonusLevel(index), index}, BuildingTemplateCount(),
                  TunnelGenerator::kDefaultSegmentRadius, random);
    const bool bonus = plan.level.bonus;
    const float finish = plan.Layout().MaxDistance();
    const int buildings = static_cast<int>(plan.scenery.size());

    if (!options.svg.empty()) {
        const std::string why =
            WriteWholeFile(options.svg, CoursePicture(plan, shown, ReadCourseParts()));
        if (!why.empty()) {
            std::fprintf(stderr, "tunnel-runner: cannot write %s: %s\n", options.svg.c_str(),
                         why.c_str());
            return 1;
        }
    } else if (options.json) {
        nlohmann::json records = nlohmann::json::array();
        for (const CoursePlacement& r : plan.course)
            records.push_back({{"slot", r.slot},
                               {"distance", r.distance},
                               {"kind", KindName(r.kind)},
                               {"pattern", r.pattern},
                               {"rings", r.rings},
                               {"position", Triple(r.position)},
                               {"rotation", Triple(r.rotation)}});
        const nlohmann::json doc = {{"level", shown},
                                    {"bonus", bonus},
                                    {"segments", plan.run_segments},
                                    {"finish_distance", finish},
                                    {"records", records},
                                    {"buildings", buildings}};
        std::cout << doc.dump(2) << "\n";
    } else {
        std::printf("level %d%s: %d segments, finish at %.0f\n", shown, bonus ? " (bonus)" : "",
                    plan.run_segments, finish);
        std::printf("%4s %8s  %-8s %7s %5s  %-28s %s\n", "slot", "distance", "kind", "pattern",
                    "rings", "position", "rotation");
        for (const CoursePlacement& r : plan.course) {
            const Vec3 p = r.position + Vec3(0.0f), e = r.rotation + Vec3(0.0f);
            std::printf("%4d %8.0f  %-8s %7d %5d  (%7.1f, %7.1f, %7.1f)  (%6.1f, %6.1f, %6.1f)\n",
                        r.slot, r.distance, KindName(r.kind), r.pattern, r.rings, p.x, p.y, p.z,
                        e.x, e.y, e.z);
        }
        std::printf("%zu records, %d buildings\n", plan.course.size(), buildings);
    }
    std::cout.flush();
    return 0;
}

}  // namespace tr
