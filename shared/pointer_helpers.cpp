#include "shared/pointer_helpers.h"

#include "kit/display.h"
#include "kit/input.h"

bool PointInRect(float px, float py, float x1, float y1, float x2, float y2)
{
    return px >= x1 && px <= x2 && py >= y1 && py <= y2;
}

void WaitMouseUp()
{
    // A close box or SIGTERM while the button is held must still end the program.
    do
        PumpOneMessage();
    while (LeftButtonPressed() && !QuitPendingOnDisplay());
}
