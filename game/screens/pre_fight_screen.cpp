/*
 * Shows the month's fights beside the manager's record, and lets the player fight them, take an
 * instant result or move on to the next month. The entry step lists the fights in MonthFights,
 * sets two buttons for each row and totals the results; drawing and clicks then work from those
 * stored values. A row number ties together the MonthFights entry, its play and instant buttons
 * and its place on screen, 64 pixels per row. The month can advance once no fight is listed.
 */
#include "game/screens/pre_fight_screen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/career/month_advance.h"
#include "game/fight/fight_state.h"
#include "game/fight/instant_result.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/services/popups.h"
#include "game/services/screen_buttons.h"
#include "game/services/sounds.h"
#include "game/services/status_help.h"
#include "game/world/messages.h"
#include "game/world/names.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "kit/graphic.h"
#include "shared/pointer_helpers.h"

// Each row holds an index into Fights, or -1 when empty. Rows fill from the top without gaps, so
// the first -1 ends the list.
int16_t MonthFights[MonthFightRows];

namespace {

// More fights of a month than rows can exist; the rest are listed as rows free up, so all
// of them are played before the month can end.
int ListMonthFights(int16_t rows[MonthFightRows])
{
    // Writes only the rows it finds a fight for, so the caller must first set the others to -1.
    int n = 0;
    for (int f = 0; f < FightCount && n < MonthFightRows; ++f)
        if (IsFightOfTheMonth(Fights[f]))
            rows[n++] = static_cast<int16_t>(f);
    return n;
}

void Left(const char* text, int x, int y)
{
    DrawTextLeft(GameFont, text, x, y, 0);
}

void Number(int value, int x1, int x2, int y)
{
    DrawNumber(GameFont, value, x1, x2, y, 0);
}

void Box(float x1, float y1, float x2, float y2, float r, float g, float b)
{
    FillRectangle(x1, y1, x2, y2, r, g, b, 1);
}

void BlackLine(float x1, float y1, float x2, float y2)
{
    StrokeLine(x1, y1, x2, y2, 0, 0, 0, 1);
}

// "%.1s" prints just the first letter: Adam Stone against Carl Reed becomes "A. Stone - C. Reed".
// When one of the two is from NationWithoutSurnames, that boxer appears by first name alone. Text
// longer than the buffer is cut off.
void FormatPairing(const Boxer& a, const Boxer& b, char* text, size_t size)
{
    if (b.nation == NationWithoutSurnames)
        std::snprintf(text, size, "%.1s. %s - %s", FirstNameOf(a), SurnameOf(a), FirstNameOf(b));
    else if (a.nation == NationWithoutSurnames)
        std::snprintf(text, size, " %s - %.1s. %s", FirstNameOf(a), FirstNameOf(b), SurnameOf(b));
    else
        std::snprintf(text, size, "%.1s. %s - %.1s. %s", FirstNameOf(a), SurnameOf(a), FirstNameOf(b),
                      SurnameOf(b));
}

// The rows as the entry listed them: nothing changes the fights while the screen stays.
int ListedFightCount()
{
    int n = 0;
    while (n < MonthFightRows && MonthFights[n] >= 0)
        ++n;
    return n;
}

void DrawFightRows()
{
    const int n = ListedFightCount();
    char text[96];
    for (int r = 0; r < n; ++r) {
        const Fight& fight = Fights[MonthFights[r]];
        // A fight without two valid boxers gets no text, which keeps the Boxers lookups in range;
        // its two button pictures are still drawn below.
        if (!IsBoxer(fight.boxerA) || !IsBoxer(fight.boxerB))
            continue;
        const Boxer& a = Boxers[fight.boxerA];
        const Boxer& b = Boxers[fight.boxerB];
        // Weight classes count from 1. A number out of range leaves out the class name but not the
        // pairing and rounds.
        if (a.weightClass >= 1 && a.weightClass <= WeightClassCount)
            Centered(WeightClasses[a.weightClass].name, 440, 750, 114 + 64 * r);
        FormatPairing(a, b, text, sizeof text);
        Centered(text, 440, 750, 133 + 64 * r);
        std::snprintf(text, sizeof text, "Rounds: %d", fight.rounds);
        Centered(text, 440, 750, 150 + 64 * r);
    }
    // These pictures sit exactly where EnterPreFightScreen sets the play and instant buttons, so a
    // change of position or picture region has to be made in both places.
    for (int r = 0; r < n; ++r) {
        BlendSlotRegion(MenuSlot, 378, 926, 410, 958, 434, 124 + 64 * r, 0.8f);
        BlendSlotRegion(MenuSlot, 416, 926, 448, 958, 724, 124 + 64 * r, 0.8f);
    }
    for (int r = n; r < MonthFightRows; ++r)
        Centered("NO MATCH SCHEDULED", 440, 755, 133 + 64 * r);
}

void DrawManagerSkills()
{
    CopySlotRegion(MenuSlot, 453, 841, 828, 959, 47, 105);
    for (int i = 0; i < 5; ++i)
        BlendSlotRegion(MenuSlot, 459, 815, 565, 831, 52, 129 + 18 * i, 0.7f);
    char text[96];
    std::snprintf(text, sizeof text, "%s (%s) Manager Skills", ManagerName, NationShortNameOf(TheManager.nation));
    Centered(text, 47, 425, 109);
    DrawManagerSkillRows(160, 129, 95, 115);
}

void DrawLastResults()
{
    struct Look {
        float outer[3];
        float inner[3];
        const char* letter;
    };
    // In the order of the result values, because `result - 1` picks the entry: 1 shows W, 2 L and
    // 3 D.
    const Look looks[3] = {
        {{0, 0.3f, 0}, {0, 0.6f, 0}, "W"},
        {{0.3f, 0, 0}, {0.6f, 0, 0}, "L"},
        {{0, 0, 0.3f}, {0, 0, 0.6f}, "D"},
    };
    // Empty entries take no column, so the newest result is always the rightmost.
    int c = 0;
    for (int16_t result : LastResults) {
        if (result <= 0)
            continue;
        // Counts filled columns from 1: the first box spans x 65 to 95 and a tenth would span 380
        // to 410.
        ++c;
        // A value above DrawResult has no look in the table; it keeps its column, which stays
        // blank.
        if (result > DrawResult)
            continue;
        const Look& look = looks[result - 1];
        const int x1 = 30 + 35 * c;
        const int x2 = 60 + 35 * c;
        Box(static_cast<float>(x1), 275, static_cast<float>(x2), 295, look.outer[0], look.outer[1], look.outer[2]);
        Box(static_cast<float>(x1 + 1), 276, static_cast<float>(x2 - 1), 294, look.inner[0], look.inner[1],
            look.inner[2]);
        Centered(look.letter, x1, x2, 280);
    }
}

// Won and lost rows by KO, TKO, unanimous and split, over the fights of the boxers the
// player manages now; a fight counts in every column whose condition it meets. Counted on
// entry, not over the whole fight table every frame.
int ResultCounts[2][4];

void CountDetailedResults()
{
    std::memset(ResultCounts, 0, sizeof ResultCounts);
    for (const Fight& fight : Fights) {
        // The player's boxer is looked for in boxerA alone, so "won" here means that boxerA won.
        if (!IsBoxer(fight.boxerA) || Boxers[fight.boxerA].managerId != ManagedByPlayer)
            continue;
        // Row 0 is won and row 1 lost. A winner that is neither boxer, as in a draw, gives -1 and
        // the fight counts nowhere.
        const int row = fight.winner == fight.boxerA ? 0 : fight.winner == fight.boxerB ? 1 : -1;
        if (row < 0)
            continue;
        // The unanimous flag matters only when the fight had no knockout of either kind. A fight
        // with koRound 3 and unanimous 0 adds one to KO and nothing to Split.
        const bool onPoints = fight.koRound < 1 && fight.tkoRound < 1;
        ResultCounts[row][0] += fight.koRound > 0;
        ResultCounts[row][1] += fight.tkoRound > 0;
        ResultCounts[row][2] += fight.unanimous == 1 && onPoints;
        ResultCounts[row][3] += fight.unanimous == 0 && onPoints;
    }
}

void DrawDetailedResults()
{
    for (int c = 0; c < 4; ++c) {
        const int x0 = 132 + 70 * c;
        Number(ResultCounts[0][c], x0, x0 + 68, 350);
        Number(ResultCounts[1][c], x0, x0 + 68, 370);
    }
}

// Each later box is painted over the one before, which leaves a thin border, so the order within a
// column matters. Columns are 68 wide at steps of 70: the first spans 132 to 200 and the second
// starts at 202.
void DrawColumns()
{
    for (int c = 0; c < 4; ++c) {
        const float x0 = static_cast<float>(132 + 70 * c);
        Box(x0, 320, x0 + 68, 390, 0, 0, 0);
        Box(x0 + 1, 321, x0 + 67, 389, 0.3f, 0.4f, 0.5f);
        Box(x0 + 2, 322, x0 + 66, 342, 0.2f, 0.3f, 0.4f);
        Box(x0 + 11, 347, x0 + 58, 364, 0, 0.2f, 0);
        Box(x0 + 12, 348, x0 + 57, 363, 0.1f, 0.5f, 0.2f);
        Box(x0 + 11, 367, x0 + 58, 384, 0.1f, 0, 0);
        Box(x0 + 12, 368, x0 + 57, 383, 0.5f, 0.2f, 0.1f);
    }
    const char* const heads[4] = {"KO", "TKO", "Unanim.", "Split"};
    for (int c = 0; c < 4; ++c)
        Centered(heads[c], 132 + 70 * c, 200 + 70 * c, 327);
}

// Draws from the back forwards, panel first and text last. The career's final year comes from the
// present one: a manager aged 25 in 2000 gets "DECEMBER 2035".
void DrawCareer()
{
    char text[64];
    FillRectangle(48, 230, 422, 458, 1, 1, 1, 0.2f);
    CopySlotRegion(MenuSlot, 453, 841, 828, 859, 47, 230);
    Centered("Manager Career Statistics", 40, 430, 234);
    Centered("Last 10 Matches Result", 40, 430, 255);
    BlackLine(120, 269, 350, 269);
    BlackLine(120, 253, 350, 253);
    DrawLastResults();
    Centered("Detailed Fight Results", 40, 430, 303);
    BlackLine(150, 317, 320, 317);
    BlackLine(150, 301, 320, 301);
    Box(52, 347, 130, 364, 0, 0, 0);
    std::snprintf(text, sizeof text, "Won: %d", TheManager.wins);
    Left(text, 60, 350);
    Box(52, 367, 130, 384, 0, 0, 0);
    std::snprintf(text, sizeof text, "Lost: %d", TheManager.losses);
    Left(text, 60, 370);
    // Must come before DrawDetailedResults, or the filled boxes would cover the counts.
    DrawColumns();
    DrawDetailedResults();

    Left("Title Fights", 85, 400);
    BlackLine(55, 414, 200, 414);
    BlackLine(55, 398, 200, 398);
    Left("WON", 210, 400);
    Left("LOST", 317, 400);
    Box(260, 397, 300, 414, 0.1f, 0.1f, 0.3f);
    Box(370, 397, 410, 414, 0.1f, 0.1f, 0.3f);
    Number(TheManager.titlesWon, 260, 300, 400);
    Number(TheManager.titlesLost, 370, 410, 400);
    BlackLine(55, 414, 160, 414);
    BlackLine(55, 398, 160, 398);

    Left("Total Earnings From Fights", 85, 420);
    Box(321, 417, 410, 434, 0.1f, 0.1f, 0.3f);
    BlackLine(55, 434, 320, 434);
    BlackLine(55, 418, 320, 418);
    std::snprintf(text, sizeof text, "%d $", FightEarnings);
    DrawTextRight(GameFont, text, 400, 420, 0);

    Left("Career Ending", 77, 440);
    Box(201, 437, 410, 454, 0.1f, 0.1f, 0.3f);
    BlackLine(55, 454, 200, 454);
    BlackLine(55, 438, 200, 438);
    // The career ends in the December after the manager's sixtieth birthday.
    std::snprintf(text, sizeof text, "DECEMBER %d", GameYear + 60 - TheManager.age);
    Centered(text, 200, 410, 440);
}

}  // namespace

void EnterPreFightScreen()
{
    SetTopMenuButtons();
    // Clears last time's list before the new one is written; with fewer fights this month, old
    // entries would otherwise remain below the new ones and block the advance.
    for (int16_t& row : MonthFights)
        row = -1;
    SetButton(AdvanceMonthButton, 344, 792, 85, 32, 339, 462, 1, 1, MenuSlot);
    ButtonCount = 20;
    const int n = ListMonthFights(MonthFights);
    // Buttons are set just for rows that hold a fight: row 0 at y 124, row 2 at y 252.
    for (int k = 0; k < n; ++k) {
        const int16_t y = static_cast<int16_t>(124 + 64 * k);
        SetButton(FirstPlayButton + k, 378, 926, 32, 32, 434, y, 1, 1, MenuSlot);
        SetButton(FirstInstantButton + k, 416, 926, 32, 32, 724, y, 1, 1, MenuSlot);
    }
    // DrawDetailedResults reads these totals every frame without recounting, so they are as fresh
    // as the last entry.
    CountDetailedResults();
}

void DrawPreFightScreen()
{
    CopySlotRegion(MenuSlot, 0, 0, 800, 600, 0, 0);
    DrawPictureSlot(LeftPanelSlot, 36, 100, DrawOpaque, 0, 1.0f);
    DrawPictureSlot(RightPanelSlot, 546, 100, DrawOpaque, 0, 1.0f);
    // Shades every second row to set the fights apart.
    for (int k = 0; k < MonthFightRows; k += 2)
        FillRectangle(433, static_cast<float>(107 + 64 * k), 757, static_cast<float>(171 + 64 * k), 1, 1, 1, 0.2f);
    DrawFightRows();
    BlendSlotRegion(MenuSlot, 344, 792, 429, 824, 339, 462, 0.8f);
    DrawManagerSkills();
    Centered("Proceed to the next month", 10, 370, 465);
    Centered("(You need to play all remaining fights)", 10, 370, 480);
    DrawCareer();
    DrawStatusAndHelp();
    DrawHoveredButton();
}

void UpdatePreFightScreen()
{
    if (MouseClick != 1)
        return;
    // Button numbers run on from FirstPlayButton and FirstInstantButton, so subtracting the first
    // one gives the row. The check for -1 keeps an empty row from being passed on as a fight
    // index.
    const int b = HoveredButton;
    if (b == AdvanceMonthButton) {
        TryAdvanceMonth();
    } else if (b >= FirstInstantButton && b < FirstInstantButton + MonthFightRows) {
        if (MonthFights[b - FirstInstantButton] >= 0)
            PlayInstantResult(MonthFights[b - FirstInstantButton]);
    } else if (b >= FirstPlayButton && b < FirstPlayButton + MonthFightRows) {
        if (MonthFights[b - FirstPlayButton] >= 0)
            StartInteractiveFight(MonthFights[b - FirstPlayButton]);
    }
}

// Stops at the first obstacle: a fight still listed, then a contract with less than two months to
// run. The month advances when neither holds it back.
void TryAdvanceMonth()
{
    WaitMouseUp();
    for (int16_t row : MonthFights) {
        if (row >= 0) {
            PopupId = FightsLeftMessage;
            PlaySound(ClickSample);
            return;
        }
    }
    // The warning is shown once a month; the next click on the button advances.
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int boxer = TheManager.managedBoxers[slot];
        // ContractWarningShown lets the second click through even though the contract is still
        // short. IsBoxer comes first because an empty slot must not be used as an index into
        // Boxers.
        if (IsBoxer(boxer) && Boxers[boxer].contractMonths < 2 && ContractWarningShown == 0) {
            ContractWarningShown = 1;
            // With a single boxer under management the warning is the one about losing the last of
            // them.
            PopupId = ManagedBoxerCount < 2 ? OnlyBoxerLeavingMessage : ContractsExpiringMessage;
            return;
        }
    }
    PlaySound(ClickSample);
    LoadPictureSlot(CalendarSlot, "gfx\\CALENDAR.jpg");
    TipOfTheMonth = static_cast<int16_t>(Rnd(9) + 1);
    ShowEventPicture(AdvanceMonth());
    // The screen goes to itself because its entry step is what lists the new month's fights, sets
    // their buttons and recounts the results.
    GoToScreen(PreFightScreen);
}

void StartInteractiveFight(int16_t fight)
{
    PlaySound(ClickSample);
    WaitMouseUp();
    // If the fight cannot be started the player stays here with the list unchanged.
    // PlayInstantResult treats a false result the same way.
    if (StartFight(fight))
        GoToScreen(CornerScreen);
}

void PlayInstantResult(int16_t fight)
{
    PlaySound(ClickSample);
    WaitMouseUp();
    if (DecideInstantResult(fight))
        GoToScreen(FightResultScreen);
}

void ResetPreFightScreen()
{
    // Empty is -1 rather than 0, because 0 is the index of a real fight.
    for (int16_t& row : MonthFights)
        row = -1;
    std::memset(ResultCounts, 0, sizeof ResultCounts);
}
