// The fight screen: one round of an interactive fight, from the bell to the corner or to the
// result. Its drawer also drives the round (fighter ticks, count, stop sequence, clock).
#pragma once

// Run by EnterScreen at the start of every round.
void EnterFightScreen();
// Called by DrawScreen every frame; may change ScreenId, and draws nothing more after a
// change to the result screen.
void DrawFightScreen();
// The three speed buttons.
void UpdateFightScreen();
