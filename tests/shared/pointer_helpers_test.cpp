#include "shared/pointer_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "kit/display.h"
#include "kit/input.h"

namespace {

TEST(PointInRect, EdgesAreInside)
{
    const struct {
        float px, py, x1, y1, x2, y2;
        bool inside;
    } cases[] = {
        {433, 124, 433, 124, 755, 459, true},
        {755, 459, 433, 124, 755, 459, true},
        {755.5f, 300, 433, 124, 755, 459, false},
        {432.9f, 300, 433, 124, 755, 459, false},
        {500, 459.1f, 433, 124, 755, 459, false},
        {10, 10, 10, 10, 10, 10, true},   // a degenerate rectangle holds its one point
        {10, 11, 10, 10, 10, 10, false},
        {15, 15, 20, 20, 10, 10, false},  // reversed corners hold nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointInRect(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.inside) << c.px << "," << c.py;
}

TEST(WaitMouseUp, PumpsAtLeastOnceAndUntilTheButtonIsUp)
{
    FakeInput input;
    SetFakeInput(&input);
    WaitMouseUp();
    EXPECT_EQ(input.pumps, 1);

    // The fake lets go of the button at the first pump.
    input.leftButton = true;
    WaitMouseUp();
    EXPECT_FALSE(input.leftButton);
    EXPECT_EQ(input.pumps, 2);

    input.leftButton = true;
    input.heldPumps = 2;
    WaitMouseUp();
    EXPECT_EQ(input.pumps, 5);
    SetFakeInput(nullptr);
}

// Closing the window while the button is still down ends the wait, so the program can
// quit; no pump would ever let go of a button held outside a dead window.
TEST(WaitMouseUp, EndsWhenTheWindowIsClosing)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    KDisplay display;
    if (!display.OpenDisplay(80, 60, 0, true, "PUGNARA"))
        GTEST_SKIP() << "no GL context can be made here";
    FakeInput input;
    input.leftButton = true;
    input.heldPumps = 1000;
    SetFakeInput(&input);
    display.RequestQuit();
    WaitMouseUp();
    EXPECT_EQ(input.pumps, 1);
    EXPECT_TRUE(input.leftButton);
    SetFakeInput(nullptr);
}

}  // namespace
