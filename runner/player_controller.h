#pragma once
// The runner. (The runner issue fills in motion, hits and the win sequence.)
#include <vector>

#include "platform/component.h"

namespace tr {

class GameObject;

class PlayerController : public ComponentOf<PlayerController> {
public:
    std::vector<Ref<GameObject>> PlayerModels;
    float Distance = 0;
    bool InMenu = false;

    void ResetPlayer(bool /*reset_speed*/, bool menu) {
        InMenu = menu;
        _TotalRings = 0;
    }
    int TotalRings() const { return _TotalRings; }
    void SetTotalRings(int v) { _TotalRings = v; }
    int GetTotalRingsWithBonus() const { return _TotalRings; }
    int SkinCount() const { return static_cast<int>(PlayerModels.size()); }

private:
    int _TotalRings = 0;
};

}  // namespace tr
