#include "shared/pointer_helpers.h"

#include "kit/display.h"
#include "kit/graphic.h"
#include "kit/input.h"

bool PointInRect(float px, float py, float x1, float y1, float x2, float y2)
{
    return px >= x1 && px <= x2 && py >= y1 && py <= y2;
}

void DrawPointer(KGraphic* pointer, KGraphic* shadow, int x, int y)
{
    const auto left = static_cast<float>(x);
    const auto top = static_cast<float>(y);
    if (shadow)
        shadow->BlendRegionTransformed(0, 0, 32, 32, left + 2, top + 2, 0, 1, 0.5f);
    if (pointer)
        pointer->BlendRegion(0, 0, 32, 32, left, top);
}

void WaitMouseUp()
{
    // A close box or SIGTERM while the button is held must still end the program.
    do
        PumpOneMessage();
    while (LeftButtonPressed() && !QuitPendingOnDisplay());
}
