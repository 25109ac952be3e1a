#pragma once
// The course as a picture: a level's plan unrolled along the track, distance across and the
// wall angle up and down (0, the floor, in the middle; the runner's reach of 63 degrees either
// way shaded). Each planned placement is one SVG group of class "placement", drawn from the
// parts of the template it names: obstacle parts, rings, gold, shields, the wall with its
// cost, the cross objects, the finish line.
#include <string>
#include <vector>

#include "track/level_plan.h"

namespace tr {

// One part of a course template, in the frame the template is placed in.
struct PatternPart {
    enum class Kind { Hazard, ThroughAxis, Ring, Gold, Shield };
    Kind kind = Kind::Hazard;
    float along = 0;  // world units along the track from the placement's distance
    float angle = 0;  // wall angle, degrees, 0 at the bottom, positive towards +x
};
using PatternParts = std::vector<PatternPart>;

// The parts of every course template, by kind and pattern number.
struct CourseParts {
    std::vector<PatternParts> obstacles, rings;
    PatternParts wall, cross;
};

// Builds the course templates in an engine of its own (no renderer, no sound, memory store)
// and reads where their parts stand. Draws nothing from any random generator.
CourseParts ReadCourseParts();

// The SVG document for `plan`, level `shown` (1-based).
std::string CoursePicture(const LevelPlan& plan, int shown, const CourseParts& parts);

}  // namespace tr
