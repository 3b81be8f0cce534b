// The fight result: entering it shows the outcome's picture and records the decided fight
// once; its click pays the purse and returns to the month overview.
#pragma once

// Entry step of the result screen: the picture, then the records (RecordFightResult).
void EnterFightResultScreen();
// The outcome's picture and its three lines; no status strip, no hovered button.
void DrawFightResultScreen();
// Any click: LeaveFightResult.
void UpdateFightResultScreen();
// The purse paid (PayFightPurse), then back to the month overview.
void LeaveFightResult();
