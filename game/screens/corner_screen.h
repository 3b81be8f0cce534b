// The player's corner before every round: the bars restored, the corner action applied, the
// three choices and the judges' score so far, and the button that starts the round.
#pragma once

// Run by EnterScreen whenever the corner is entered.
void EnterCornerScreen();
void DrawCornerScreen();
// The choice buttons and "start round".
void UpdateCornerScreen();
