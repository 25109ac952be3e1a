#pragma once
// The headless game with the runner at hand: starts a level, switches the runner's contacts
// off where a test wants pure motion.
#include <cmath>

#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"
#include "track/tunnel_generator.h"
#include "ui/ui_controller.h"

namespace tr::test {

class RunnerFixture : public GameFixture {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    PlayerController& player() { return *manager().PlayerController; }
    TunnelGenerator& track() { return *manager().TunnelGenerator; }
    UIController& ui() { return archon().UIController(); }
    Transform& camera() { return Camera::Main(scene())->transform(); }

    // The scene's first frame (menu course), then level `level` (0-based) is started.
    void StartLevel(int level, bool contacts = true) {
        Frame();
        archon().StartGame(level);
        SetContacts(contacts);
    }
    void SetContacts(bool on) { player().gameObject().GetComponent<Rigidbody>()->enabled = on; }
    void Unblock() { archon().InputBlockTimer = 0; }

    // Runs frames until `done` holds (at most `limit`); returns the frames run.
    template <class Pred>
    int RunUntil(Pred done, int limit, float dt = kDt) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frame(dt);
        }
        return limit;
    }
};

inline void ExpectNear(const Vec3& a, const Vec3& b, float tol, const char* what = "") {
    EXPECT_NEAR(glm::length(a - b), 0.0f, tol)
        << what << " (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
        << ", " << b.z << ")";
}

}  // namespace tr::test
