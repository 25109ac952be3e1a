#include "content/bonus_level_look.h"

#include "content/shapes.h"
#include "content/track_templates.h"
#include "content/tunnel_texture.h"
#include "core/archon.h"
#include "core/game_manager.h"
#include "platform/transform.h"
#include "track/track_layout.h"
#include "track/tunnel_generator.h"

namespace tr {

namespace {

// Over the track two segments in, where a bonus course places nothing yet.
constexpr float kBannerDistance = 2 * kSegmentLength;

GameObject& BuildBanner(GameObject& tunnel) {
    GameObject& banner = tunnel.AddChild("BonusBanner");
    // The track's shape is the same on every level: its start can be placed once, here.
    const std::vector<TrackSegment> chain =
        BuildTrackChain(4, TunnelGenerator::kDefaultSegmentRadius);
    const TrackLayout track(chain, 2);
    banner.transform().SetLocalPosition(*track.PositionAt(kBannerDistance));
    banner.transform().SetLocalEulerAngles(track.RotationAt(kBannerDistance));

    // Magenta posts on the floor's sides and a board across the top, white-rimmed.
    const auto box = shapes::Box();
    const Vec4 magenta{0.75f, 0.18f, 0.70f, 1}, white{0.95f, 0.92f, 0.98f, 1};
    std::vector<shapes::MergePart> frame;
    // Upright from the wall, 62 degrees round from the bottom, up to the board.
    for (float side : {-1.0f, 1.0f})
        frame.push_back({box, Vec3(44 * side, -4, 0), Vec3(0), Vec3(5, 42, 5), magenta});
    frame.push_back({box, Vec3(0, 30, 0), Vec3(0), Vec3(96, 26, 3), magenta});
    frame.push_back({box, Vec3(0, 43.5f, 0), Vec3(0), Vec3(98, 2, 4), white});
    frame.push_back({box, Vec3(0, 16.5f, 0), Vec3(0), Vec3(98, 2, 4), white});
    shapes::AddMeshChild(banner, "Frame", shapes::Merge("bonus_banner", frame),
                         shapes::Colour("bonus_banner", {1, 1, 1, 1}), Vec3(0));

    // Three glowing rings on the board, towards the runner: a level of rings.
    auto gold = shapes::Colour("bonus_rings", {1.0f, 0.82f, 0.22f, 1});
    gold->emission = {0.45f, 0.32f, 0.05f};
    std::vector<shapes::MergePart> rings;
    for (float x : {-28.0f, 0.0f, 28.0f})
        rings.push_back(
            {shapes::Torus(0.5f, 0.12f), Vec3(x, 30, -2.5f), Vec3(0), Vec3(18), Vec4(1)});
    shapes::AddMeshChild(banner, "Rings", shapes::Merge("bonus_banner_rings", rings), gold,
                         Vec3(0));
    banner.SetActive(false);
    return banner;
}

}  // namespace

void BonusLevelLook::Awake() {
    if (!Archon::Exists() || !Archon::Instance().GameManager().BonusRound()) return;
    if (TunnelGenerator* generator = gameObject().GetComponent<TunnelGenerator>();
        generator && BonusSurface && !generator->Materials.empty())
        generator->Materials[0] = BonusSurface;
    if (GameObject* banner = Banner.get()) banner->SetActive(true);
}

void AddBonusLevelLook(GameObject& tunnel) {
    BonusLevelLook& look = tunnel.AddComponent<BonusLevelLook>();
    auto surface = std::make_shared<Material>();
    surface->name = "tunnel";
    surface->texture = MakeTunnelTexture(TunnelStyle::Bonus);
    surface->fadeBeforeFocus = false;  // the camera runs inside it
    look.BonusSurface = surface;
    look.Banner = Ref<GameObject>(&BuildBanner(tunnel));
}

}  // namespace tr
