// The overlays drawn over the current screen: the message window of PopupId, the tip of the
// month and the manager-skills window. One click closes the one on show.
#pragma once

#include <cstdint>

// Tip 1..9 on show over the screen after a month advance, 0 none.
extern int16_t TipOfTheMonth;

// Called by DrawScreen after the screen's own drawing while PopupId > 0 and no tip is on show.
void DrawPopup();
void DrawTipOfTheMonth();
void DrawManagerSkillsWindow();
// The five manager skills, a row each from y `top`, their points from x `pointsX` and their
// names centred between labelX1 and labelX2: in the window and on the month overview.
void DrawManagerSkillRows(int pointsX, int top, int labelX1, int labelX2);

// Puts the picture of a random event (a message the month advance reported) into its slot,
// for the message window to show; any other message changes nothing.
void ShowEventPicture(int event);

void ResetPopups();
