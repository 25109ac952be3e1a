// Touch movement in the reference screen's pixels: 1080 over the screen's shorter side, so a
// 1080-pixel-wide portrait phone counts as before and every other screen, density or window
// counts the same physical swipe the same.
#include <gtest/gtest.h>

#include "platform/screen.h"

namespace tr {
namespace {

TEST(TouchScale, TheReferenceScreensShorterSideOverTheScreens) {
    // Worked out by hand: 1080 / min(width, height).
    const struct {
        int width, height;
        float dpi, scale;
    } cases[] = {
        {1080, 1920, 1, 1.0f},  // the reference phone: as before, exactly
        {720, 1280, 1, 1.5f},
        {1440, 2560, 3.5f, 0.75f},  // the density does not enter: pixels do
        {1280, 720, 1, 1.5f},       // landscape: the height is the shorter side
        {2340, 1080, 2.6f, 1.0f},
        {1, 1, 1, 1080.0f},
    };
    for (const auto& c : cases) {
        const Screen s{c.width, c.height, c.dpi};
        EXPECT_FLOAT_EQ(s.TouchScale(), c.scale) << c.width << " x " << c.height;
    }
}

// The same physical swipe on a page 390 x 844 CSS pixels wide at densities 1, 2 and 3, and on
// a 720 x 1280 point window at 1 and 2 (HiDPI): the pixels it crosses grow with the density,
// the reference pixels stay.
TEST(TouchScale, TheSameSwipeAtEveryDensityIsTheSameInReferencePixels) {
    const struct {
        int points_w, points_h;
        float dpi, swipe_points, reference;
    } cases[] = {
        {390, 844, 1, 100, 100 * 1080.0f / 390},  // 276.92
        {390, 844, 2, 100, 100 * 1080.0f / 390},
        {390, 844, 3, 100, 100 * 1080.0f / 390},
        {720, 1280, 1, 100, 150},
        {720, 1280, 2, 100, 150},
    };
    for (const auto& c : cases) {
        const Screen s{int(float(c.points_w) * c.dpi), int(float(c.points_h) * c.dpi), c.dpi};
        const float pixels = c.swipe_points * c.dpi;
        EXPECT_NEAR(pixels * s.TouchScale(), c.reference, 1e-3f)
            << c.points_w << " x " << c.points_h << " at " << c.dpi;
    }
}

TEST(TouchScale, ReplaysRecordedBeforeTheRuleCountTheScreensOwnPixels) {
    Screen s{720, 1280, 1};
    s.touchInOwnPixels = true;
    EXPECT_EQ(s.TouchScale(), 1.0f);
}

}  // namespace
}  // namespace tr
