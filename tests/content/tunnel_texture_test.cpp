// The tunnel texture as the mesh builder's texture coordinates use it: four bands in v, each
// wrapping in u once per lane; the cross zone, the finish and a bonus level's lanes must
// differ from the ordinary lanes even where only the band's average colour is seen (far off,
// on the smallest mip levels) and even in grey.
#include "content/tunnel_texture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tr::test {
namespace {

struct Rgb {
    float r = 0, g = 0, b = 0;
    float Grey() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

Rgb Pixel(const Texture& t, int x, int y) {
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4;
    return {t.pixels()[i] / 255.0f, t.pixels()[i + 1] / 255.0f, t.pixels()[i + 2] / 255.0f};
}

Rgb Mean(const Texture& t, int band) {
    const int h = t.height() / 4;
    Rgb sum;
    for (int y = band * h; y < (band + 1) * h; ++y)
        for (int x = 0; x < t.width(); ++x) {
            const Rgb p = Pixel(t, x, y);
            sum.r += p.r, sum.g += p.g, sum.b += p.b;
        }
    const float n = static_cast<float>(h * t.width());
    return {sum.r / n, sum.g / n, sum.b / n};
}

float Distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

TEST(TunnelTexture, FourSquareBandsThatWrapAcrossEachLaneAndMeetAtADarkJoint) {
    for (TunnelStyle style : {TunnelStyle::Ordinary, TunnelStyle::Bonus}) {
        const auto tex = MakeTunnelTexture(style);
        ASSERT_EQ(tex->height(), 4 * tex->width());
        EXPECT_TRUE(tex->repeat);
        const int w = tex->width(), h = tex->height() / 4;
        for (int band = 0; band < 4; ++band) {
            for (int y = band * h + 3; y < (band + 1) * h - 3; y += 7) {
                if (band == 3) {
                    // The chequer: an even number of squares across a lane, so that it runs
                    // on into the next one.
                    EXPECT_GT(Distance(Pixel(*tex, w / 4, y), Pixel(*tex, 3 * w / 4, y)), 0.5f)
                        << y;
                    continue;
                }
                if (band == 1) {
                    // The hazard stripes repeat every half lane, so that they run on unbroken
                    // into the next lane.
                    const auto amber = [&](int x) {
                        const Rgb p = Pixel(*tex, x, y);
                        return p.r > p.b + 0.2f;
                    };
                    for (int x : {20, 40})
                        EXPECT_EQ(amber(x), amber(x + w / 2)) << "row " << y << " x " << x;
                    continue;
                }
                // A lane's right edge meets the next lane's left edge: no break at the wrap.
                EXPECT_LT(Distance(Pixel(*tex, 0, y), Pixel(*tex, w - 1, y)), 0.1f)
                    << "band " << band << " row " << y;
            }
            // The first and last rows of every band are the same dark joint.
            for (int x = 0; x < w; x += 9) {
                EXPECT_LT(Pixel(*tex, x, band * h).Grey(), 0.1f) << band;
                EXPECT_LT(Pixel(*tex, x, (band + 1) * h - 1).Grey(), 0.1f) << band;
            }
        }
    }
}

TEST(TunnelTexture, CrossZoneFinishAndBonusLanesReadApartFromAfarAndInGrey) {
    const auto ordinary = MakeTunnelTexture(TunnelStyle::Ordinary);
    const auto bonus = MakeTunnelTexture(TunnelStyle::Bonus);
    const Rgb lane = Mean(*ordinary, 0), cross = Mean(*ordinary, 1), finish = Mean(*ordinary, 3);
    const Rgb bonus_lane = Mean(*bonus, 0);
    // Cobalt lanes; the amber of the hazard stripes; the finish's neutral chequer.
    EXPECT_GT(lane.b, lane.r + 0.2f);
    EXPECT_GT(cross.r, cross.b + 0.2f);
    EXPECT_LT(std::abs(finish.r - finish.b), 0.15f);
    // Magenta: red and blue both well above green.
    EXPECT_GT(bonus_lane.r, bonus_lane.g + 0.15f);
    EXPECT_GT(bonus_lane.b, bonus_lane.g + 0.15f);
    EXPECT_GT(Distance(lane, bonus_lane), 0.25f);
    // In grey the cross zone and the finish are both clearly lighter than the lanes.
    EXPECT_GT(cross.Grey(), lane.Grey() + 0.1f);
    EXPECT_GT(finish.Grey(), lane.Grey() + 0.1f);
    // Only the ordinary band differs between the two styles.
    EXPECT_EQ(Distance(Mean(*bonus, 1), cross), 0.0f);
    EXPECT_EQ(Distance(Mean(*bonus, 3), finish), 0.0f);
}

TEST(TunnelTexture, LanesCarryBrightDividersAtTheirEdgesAndChevronsDownTheMiddle) {
    const auto tex = MakeTunnelTexture();
    const int w = tex->width(), row = 40;  // a row between the joints
    const float panel = Pixel(*tex, w / 4, row).Grey();
    // The dividers a few pixels in from each edge, with a dark seam at the very edge.
    EXPECT_GT(Pixel(*tex, 4, row).Grey(), panel + 0.25f);
    EXPECT_GT(Pixel(*tex, w - 5, row).Grey(), panel + 0.25f);
    EXPECT_LT(Pixel(*tex, 0, row).Grey(), Pixel(*tex, 4, row).Grey() - 0.3f);
    // Down the middle some rows are lit by a chevron and some are not; a chevron's tip is
    // ahead of its arms (v grows in the running direction).
    int tip = -1;
    for (int y = 2; y < w - 2 && tip < 0; ++y)
        if (Pixel(*tex, w / 2, y).Grey() > panel + 0.15f) tip = y;
    ASSERT_GE(tip, 0) << "no chevron down the lane's middle";
    int arm = -1;
    for (int y = 2; y < w - 2 && arm < 0; ++y)
        if (Pixel(*tex, w / 2 + 18, y).Grey() > Pixel(*tex, w / 2 + 18, 40).Grey() + 0.1f) arm = y;
    ASSERT_GE(arm, 0);
    EXPECT_LT(arm, tip) << "arms behind the tip";
}

}  // namespace
}  // namespace tr::test
