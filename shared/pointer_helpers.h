// The two pointer operations every screen's hover and click logic stands on.
#pragma once

// Both bounds of both axes are inclusive; a reversed rectangle contains nothing.
bool PointInRect(float px, float py, float x1, float y1, float x2, float y2);

class KGraphic;

// The pointer picture's top left at (x, y) over its shadow, two pixels down and right at half
// alpha: both programs draw their pointer so. An absent picture draws nothing.
void DrawPointer(KGraphic* pointer, KGraphic* shadow, int x, int y);

// Called right after a click was acted on, so one press acts once: pumps window messages
// (at least one) until the left button is up or the window is closing. No frame is drawn
// meanwhile.
void WaitMouseUp();
