// `tunnel-runner course --level N [--json]`: the designers' view of a level. The level is
// started in a scene of its own exactly as the menus start it (same seed, same draws), with
// in-memory devices, and what the generators placed is printed.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/commands.h"
#include "content/game_scene.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "track/obstacle_generator.h"
#include "track/scenery_generator.h"
#include "track/tunnel_generator.h"

namespace tr {

namespace {

const char* KindName(ObstacleGenerator::Kind kind) {
    switch (kind) {
        case ObstacleGenerator::Kind::Obstacle:
            return "obstacle";
        case ObstacleGenerator::Kind::Rings:
            return "rings";
        case ObstacleGenerator::Kind::Wall:
            return "wall";
        case ObstacleGenerator::Kind::Cross:
            return "cross";
        case ObstacleGenerator::Kind::Finish:
            return "finish";
    }
    return "?";
}

struct Row {
    int slot;
    float distance;
    const char* kind;
    int pattern, rings;
    Vec3 position, rotation;
};

nlohmann::json Triple(const Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

}  // namespace

int RunCourseCommand(const Options& options) {
    const int shown = options.level.value_or(1);
    const int level = shown - 1;

    Log::SetQuiet(true);  // the printout is the only output
    Engine engine;
    BuildGameScene(engine);
    GameManager& manager = Archon::Instance().GameManager();
    manager.StartGame(level);
    const TunnelGenerator& tunnel = *manager.TunnelGenerator;
    const ObstacleGenerator& course = *tunnel.gameObject().GetComponent<ObstacleGenerator>();
    const SceneryGenerator& scenery = *tunnel.gameObject().GetComponent<SceneryGenerator>();

    std::vector<Row> rows;
    for (size_t i = 0; i < course.GetTrackObjects().size(); ++i) {
        const TrackObj& record = course.GetTrackObjects()[i];
        const ObstacleGenerator::Placement& what = course.GetPlacements()[i];
        // The track's Euler angles the object was turned by, not a read-back in 0 ... 360.
        const Vec3 rotation = what.kind == ObstacleGenerator::Kind::Finish
                                  ? tunnel.GetTrackSegmentRotationAtDistance(record.Distance)
                                  : tunnel.GetTrackSegmentStartRotationAtDistance(record.Distance);
        rows.push_back({static_cast<int>(record.Distance / TunnelGenerator::SegmentLength),
                        record.Distance, KindName(what.kind), what.pattern, what.rings,
                        record.Object->transform().position() + Vec3(0.0f), rotation + Vec3(0.0f)});
    }
    const int buildings = static_cast<int>(scenery.GetTrackObjects().size());

    if (options.json) {
        nlohmann::json records = nlohmann::json::array();
        for (const Row& r : rows)
            records.push_back({{"slot", r.slot},
                               {"distance", r.distance},
                               {"kind", r.kind},
                               {"pattern", r.pattern},
                               {"rings", r.rings},
                               {"position", Triple(r.position)},
                               {"rotation", Triple(r.rotation)}});
        const nlohmann::json doc = {{"level", shown},
                                    {"bonus", manager.BonusRound()},
                                    {"segments", tunnel.MaxRunRingCount},
                                    {"finish_distance", tunnel.GetMaxDistance()},
                                    {"records", records},
                                    {"buildings", buildings}};
        std::cout << doc.dump(2) << "\n";
    } else {
        std::printf("level %d%s: %d segments, finish at %.0f\n", shown,
                    manager.BonusRound() ? " (bonus)" : "", tunnel.MaxRunRingCount,
                    tunnel.GetMaxDistance());
        std::printf("%4s %8s  %-8s %7s %5s  %-28s %s\n", "slot", "distance", "kind", "pattern",
                    "rings", "position", "rotation");
        for (const Row& r : rows)
            std::printf("%4d %8.0f  %-8s %7d %5d  (%7.1f, %7.1f, %7.1f)  (%6.1f, %6.1f, %6.1f)\n",
                        r.slot, r.distance, r.kind, r.pattern, r.rings, r.position.x, r.position.y,
                        r.position.z, r.rotation.x, r.rotation.y, r.rotation.z);
        std::printf("%zu records, %d buildings\n", rows.size(), buildings);
    }
    std::cout.flush();
    return 0;
}

}  // namespace tr
