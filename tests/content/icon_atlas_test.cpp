// The icon atlas: every icon draws something in its own cell, and the cells past the last icon
// stay clear, so linear sampling at an icon's edge never picks up a neighbour's pixels.
#include <gtest/gtest.h>

#include "content/screens/icons.h"

namespace tr {
namespace {

TEST(IconAtlas, EachIconInksItsCellAndTheSpareCellsStayClear) {
    const Texture& atlas = *IconAtlas();
    constexpr int kCell = 128, kColumns = 4;  // as the atlas is laid out
    ASSERT_EQ(atlas.width(), kCell * kColumns);
    const int cells = kColumns * (atlas.height() / kCell);
    ASSERT_GE(cells, int(Icon::Count));
    for (int i = 0; i < cells; ++i) {
        int inked = 0;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                const size_t at = (size_t((i / kColumns) * kCell + y) * size_t(atlas.width()) +
                                   size_t((i % kColumns) * kCell + x)) *
                                  4;
                inked += atlas.pixels()[at + 3] > 127;
            }
        if (i < int(Icon::Count))
            EXPECT_GT(inked, kCell * kCell / 20) << "icon " << i;
        else
            EXPECT_EQ(inked, 0) << "spare cell " << i;
    }
}

// Sides of powers of two let the renderer make the mip levels itself: for other sizes the
// driver's own mip making compiles a shader on the first frame.
TEST(IconAtlas, SidesArePowersOfTwo) {
    const Texture& atlas = *IconAtlas();
    for (int side : {atlas.width(), atlas.height()}) EXPECT_EQ(side & (side - 1), 0) << side;
}

}  // namespace
}  // namespace tr
