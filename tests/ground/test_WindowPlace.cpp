// A stored window place kept within reach: the arithmetic, screen by screen.
#include "WindowSettings.h"

#include <gtest/gtest.h>

namespace {

// The title bar must stay reachable: its top within a screen, and a grip of it inside from left to
// right. Only the position may change.
TEST(KeepOnScreen, APlaceIsMovedOnlyAsFarAsItsTitleBarNeeds)
{
    const std::vector<TScreenArea> one{{0, 0, 1280, 1024}};
    // A second screen right of the first, lower and smaller.
    const std::vector<TScreenArea> two{{0, 0, 1280, 1024}, {1280, 200, 800, 600}};
    struct Case {
        const char* name;
        std::vector<TScreenArea> screens;
        int left, top, width;
        int keptLeft, keptTop;
    };
    // The grip is 40 pixels, and so is the room kept at the bottom: a top of 2000 becomes 1024 -
    // 40 = 984, and a left of 1300 becomes 1280 - 40 = 1240. Off the left edge, a 400 wide window
    // may go to -360. One narrower than the grip must be wholly inside, so -30 becomes 0. Without
    // screens the place is returned unchanged.
    const Case cases[] = {
        {"well inside", one, 300, 240, 400, 300, 240},
        {"the default corner", one, 0, 0, 400, 0, 0},
        {"title bar above the screen", one, 300, -10, 400, 300, 0},
        {"far above", one, 300, -5000, 400, 300, 0},
        {"below the bottom", one, 300, 2000, 400, 300, 984},
        {"a grip of it left of the screen", one, -360, 100, 400, -360, 100},
        {"less than a grip left of the screen", one, -390, 100, 400, -360, 100},
        {"right of the screen", one, 1300, 100, 400, 1240, 100},
        {"a window narrower than the grip", one, -30, 100, 20, 0, 100},
        {"on the second screen", two, 1500, 300, 400, 1500, 300},
        {"above the second screen's top", two, 1500, 190, 400, 1500, 200},
        {"where a gone third screen was", two, 2500, 300, 400, 2040, 300},
        {"no screens", {}, -9000, -9000, 400, -9000, -9000},
    };
    // Each place is tested against the screens of its own row.
    for (const Case& c : cases) {
        TWindowGeometry g;
        g.Left = c.left;
        g.Top = c.top;
        g.Width = c.width;
        g.Height = 300;
        const TWindowGeometry kept = KeepOnScreen(g, c.width, c.screens);
        EXPECT_EQ(kept.Left, c.keptLeft) << c.name;
        EXPECT_EQ(kept.Top, c.keptTop) << c.name;
        EXPECT_EQ(kept.Width, g.Width) << c.name;
        EXPECT_EQ(kept.Height, g.Height) << c.name;
    }
}

}   // namespace
