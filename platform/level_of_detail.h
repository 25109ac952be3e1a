#pragma once
// Level of detail: which of an object's renderers draw, by the main camera's distance from
// the object and the quality level, looked at every frame. Each level names one renderer
// and, for each quality level, how far it reaches: it draws short of that distance (a reach
// of 0 never draws). The first level that reaches the distance draws, the others do not;
// beyond them all nothing does. So one level with a shorter reach at the lower quality
// levels leaves far detail out there, and two levels (a full mesh reaching nowhere at the
// low levels, a simple one reaching everywhere) swap a mesh by quality.
#include <array>
#include <limits>
#include <vector>

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace tr {

class MeshRenderer;

class LevelOfDetail : public ComponentOf<LevelOfDetail> {
  public:
    static constexpr float kEverywhere = std::numeric_limits<float>::infinity();
    static constexpr float kNowhere = 0.0f;
    struct Level {
        Ref<MeshRenderer> renderer;
        std::array<float, 4> reach;  // world units, for quality levels 0 Low .. 3 Ultra
    };
    std::vector<Level> levels;

    // The level drawn at `distance` and `quality`, or -1 for none.
    int Chosen(float distance, int quality) const;

    void Start() override { Apply(); }
    void Update() override { Apply(); }
    void RemapRefs(const CloneMap& map) override {
        for (Level& l : levels) map.Remap(l.renderer);
    }

  private:
    void Apply();
    Ref<Camera> viewer_;  // the main camera
};

}  // namespace tr
