#pragma once
// A level's track in the real scene with the runner switched off: the runner stands where a
// test puts it (its distance and position are plain values then), nothing streams in, and
// only the objects a test makes move. The runner starts far above the track.
#include <string>

#include "platform/transform.h"
#include "runner/player_controller.h"
#include "tests/support/game_fixture.h"
#include "track/tunnel_generator.h"

namespace tr::test {

class ObstacleFixture : public GameFixture {
  protected:
    static constexpr float kStep = 0.02f;  // one frame of this length runs one physics step

    // The level index the fixture starts.
    virtual int Level() const { return 2; }

    void SetUp() override {
        GameFixture::SetUp();
        Frame();
        manager().StartGame(Level());
        Frame();
        runner().gameObject().SetActive(false);
        runner().Distance = 0;
        runner().transform().SetPosition(Vec3(0, 50000, 0));  // far from everything
    }

    PlayerController& runner() { return *manager().PlayerController; }
    TunnelGenerator& track() { return *manager().TunnelGenerator; }

    // A stand-in for a placed course object: a root at the track's start, and the first child
    // "Body" that the components under test go on.
    GameObject& Body(const std::string& name = "Obstacle") {
        GameObject& root = scene().CreateObject(name);
        return root.AddChild("Body");
    }
    // Frames of one physics step each.
    void Steps(int n) { Frames(n, kStep); }

    Vec3 Centre(float d) { return *track().GetTrackSegmentPositionAtDistance(d); }
    // A track-frame offset at distance d turned into world space.
    Vec3 TrackOffset(float d, const Vec3& local) {
        return RotateByEuler(track().GetTrackSegmentRotationAtDistance(d), local);
    }
};

}  // namespace tr::test
