#pragma once
// The tunnel object's track generator. (The track issue fills in the layout, the mesh and
// the queries; the spine needs only Generate.)
#include "platform/component.h"

namespace tr {

class TunnelGenerator : public ComponentOf<TunnelGenerator> {
public:
    static constexpr float SegmentLength = 125.0f;
    void Generate(int level) { Level = level; }
    int Level = 0;
};

}  // namespace tr
