/*
 * Runs and draws one round of an interactive fight. Entry starts the round, loads the ring and the
 * two boxer sheets, and sets up the speed buttons. Each frame the drawer first advances the round
 * by the elapsed time, then paints the fighters, figures, clock, count and commentary from
 * FightState, so drawing is also what moves the fight along. Clicks affect the round through
 * MatchSpeed alone.
 */
#include "game/screens/fight_screen.h"

#include <cstdio>

#include "game/fight/fight_round.h"
#include "game/fight/fight_state.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/services/screen_buttons.h"
#include "game/services/sounds.h"
#include "game/services/status_help.h"
#include "game/world/names.h"
#include "game/world/tables.h"
#include "kit/graphic.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"

namespace {

// srcX is the button's left edge in the ring picture and x its left edge on screen. Entry and
// drawing both read this table, so the clickable area and the painted button stay together; the
// heights 645 and 428 are repeated in both places and must change together.
struct SpeedButton {
    int16_t srcX;
    int16_t x;
};
// NORMAL, QUICK, FAST: buttons 1..3.
constexpr SpeedButton SpeedButtons[3] = {{8, 512}, {108, 612}, {208, 712}};

const char* WeightClassOf(const Boxer* boxer)
{
    return boxer ? WeightClassNameOf(*boxer) : "";
}

// Checks the index before touching Fights; a null result means there is no current fight, and the
// callers here test for it.
const Fight* CurrentFightOrNull()
{
    return IsFight(FightState.CurrentFight) ? &Fights[FightState.CurrentFight] : nullptr;
}

void DrawFighter(int16_t who)
{
    const Fighter& fighter = FightState.Fighters[who];
    const bool onCanvas = fighter.action == Down || fighter.action == GetUp;
    const int slot = onCanvas ? FallingSlot : StandingSlot;
    // The shift applies to frames 0 to 8: the player's frame 4 uses cell 13, while the opponent's
    // uses cell 4. Frames from 9 up, and everything on the falling sheet, are used unchanged.
    int16_t cell = fighter.frame;
    // The player's boxer's walking cells follow the opponent's on the sheet.
    if (!onCanvas && who == PlayerBoxer && cell < 9)
        cell = static_cast<int16_t>(cell + 9);
    // Both fighters can share one slot, and a slot holds a single frame, so it has to be set right
    // before each draw.
    PictureSlots[slot].frame = cell;
    DrawPictureSlot(slot, static_cast<int>(fighter.x), static_cast<int>(fighter.y), DrawTransformed, fighter.facing,
                    onCanvas ? 0.9f : 1.0f);
}

void DrawRoundStats(int16_t who, int left)
{
    // CurrentRound counts from 0, and this test must come before it is used as an index; outside
    // the range no figures are drawn.
    const int round = FightState.CurrentRound;
    if (round < 0 || round >= MaxRounds)
        return;
    const RoundStat& stat = FightState.RoundStats[who][round];
    DrawNumber(GameFont, stat.missed, left, left + 23, 17, 0);
    DrawNumber(GameFont, stat.landed, left, left + 23, 47, 0);
    DrawNumber(GameFont, stat.knockdowns, left, left + 23, 77, 0);
}

// The format keeps just the first letter of the first name, so John Smith appears as "J. Smith".
void DrawName(const Boxer* boxer, int x1, int x2)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1s. %s", FirstNameOf(boxer), SurnameOf(boxer));
    Centered(text, x1, x2, 110);
}

// The value is the bar's height in pixels, growing up from y 370: 80 puts the top at 290.
void DrawBar(float value, int x1)
{
    FillRectangle(static_cast<float>(x1), 370.0f - value, static_cast<float>(x1 + 13), 370.0f, 1.0f, 1.0f, 1.0f, 0.7f);
}

void DrawBars(int16_t who, int left)
{
    const Fighter& fighter = FightState.Fighters[who];
    DrawBar(fighter.power, left);
    DrawBar(fighter.energy, left + 50);
    DrawBar(fighter.speed, left + 100);
}

void DrawClock()
{
    // The bar shrinks with the clock at 1.19 pixels a second: 120 seconds gives 142.8 pixels and
    // the text 02 : 00.
    FillRectangle(550.0f, 139.0f, 550.0f + 1.19f * static_cast<float>(FightState.RoundClock), 158.0f, 1.0f, 0.0f, 0.0f,
                  0.7f);
    char text[40];
    std::snprintf(text, sizeof text, "ROUND TIME %02d : %02d", FightState.RoundClock / 60, FightState.RoundClock % 60);
    Centered(text, 525, 790, 143);
}

void DrawCommentary(const Fight* fight)
{
    const Boxer* opponent = fight ? BoxerOrNull(fight->boxerB) : nullptr;
    const Boxer* player = fight ? BoxerOrNull(fight->boxerA) : nullptr;
    const Boxer* winner = nullptr;
    // A winner matching neither boxer leaves the pointer null, as it is before the fight is
    // decided.
    if (fight && fight->winner == fight->boxerA)
        winner = player;
    else if (fight && fight->winner == fight->boxerB)
        winner = opponent;
    const char* a = SurnameOf(player);
    const char* b = SurnameOf(opponent);
    const char* w = SurnameOf(winner);
    const int roundNumber = FightState.CurrentRound + 1;
    char first[96] = "";
    char second[96] = "";
    char third[96] = "";
    // Each punch comment has three wordings, numbered base, base + 1 and base + 2, so the two
    // values after each base must not be given to another comment handled here. A value without a
    // case draws nothing.
    switch (FightState.CommentaryLine) {
    case RoundIntroduction:
        std::snprintf(first, sizeof first, "This is round %d of %d of the fight between", roundNumber,
                      fight ? fight->rounds : 0);
        std::snprintf(second, sizeof second, "%.1s. %s and %.1s. %s", FirstNameOf(opponent), b, FirstNameOf(player),
                      a);
        std::snprintf(third, sizeof third, "For the %s category", WeightClassOf(player));
        break;
    case OpponentPunchComment:
        std::snprintf(first, sizeof first, "Woah, what a punch by %s", b);
        std::snprintf(second, sizeof second, "surely %s felt it!", a);
        std::snprintf(third, sizeof third, "The fight is starting to get hot!");
        break;
    case OpponentPunchComment + 1:
        std::snprintf(first, sizeof first, "Powerful punch by %s", b);
        std::snprintf(second, sizeof second, "%s is shaken!", a);
        std::snprintf(third, sizeof third, "He seems very aggressive now!");
        break;
    case OpponentPunchComment + 2:
        std::snprintf(first, sizeof first, "Awesome hit by %s", b);
        std::snprintf(second, sizeof second, "%s seems about to go down!", a);
        std::snprintf(third, sizeof third, "I wouldn't like to be in his place!");
        break;
    case PlayerPunchComment:
        std::snprintf(first, sizeof first, "Woah, what a punch by %s", a);
        std::snprintf(second, sizeof second, "surely %s felt it!", b);
        std::snprintf(third, sizeof third, "I wouldn't like to be in his place!");
        break;
    case PlayerPunchComment + 1:
        std::snprintf(first, sizeof first, "Powerful punch by %s", a);
        std::snprintf(second, sizeof second, "%s is shaken!", b);
        std::snprintf(third, sizeof third, "The fight is starting to get hot!");
        break;
    case PlayerPunchComment + 2:
        std::snprintf(first, sizeof first, "Awesome hit by %s", a);
        std::snprintf(second, sizeof second, "%s seems about to go down!", b);
        std::snprintf(third, sizeof third, "He seems very aggressive now!");
        break;
    case OpponentDownComment:
    case PlayerDownComment:
        // Two lines, lower than the others.
        std::snprintf(first, sizeof first, "%s is down!!! he's down!!!",
                      FightState.CommentaryLine == OpponentDownComment ? b : a);
        Centered(first, 100, 500, 530);
        Centered("The referee starts counting!!!", 100, 500, 560);
        // Returns early because the shared code after the switch would draw three lines at other
        // heights.
        return;
    case KnockOutComment:
        std::snprintf(first, sizeof first, "The fight is over! We have a winner!");
        std::snprintf(second, sizeof second, "%s won the fight by K.O.", w);
        std::snprintf(third, sizeof third, "in round number %d !", roundNumber);
        break;
    case StoppingComment:
        std::snprintf(first, sizeof first, "The referee is stopping the fight!");
        std::snprintf(second, sizeof second, "%s is beating up his opponent ", w);
        std::snprintf(third, sizeof third, "too hard, this may be a T.K.O.!");
        break;
    case TechnicalKnockOutComment:
        std::snprintf(first, sizeof first, "Yes, the fight is over! What a massacre!");
        std::snprintf(second, sizeof second, "%s won the fight by T.K.O.", w);
        std::snprintf(third, sizeof third, "in round number %d !", roundNumber);
        break;
    default:
        return;
    }
    Centered(first, 100, 500, 520);
    Centered(second, 100, 500, 540);
    Centered(third, 100, 500, 560);
}

}  // namespace

void EnterFightScreen()
{
    FreePictureSlot(CornerSlot);
    StartRound();
    LoadPictureSlot(RingSlot, "gfx\\FIGHT.jpg");
    LoadPictureSlot(StandingSlot, "gfx\\BOXERS.png");
    LoadPictureSlot(FallingSlot, "gfx\\DOWN.png");
    // These sizes define the cells that the frame numbers set in DrawFighter refer to; the two
    // sheets have different grids.
    PictureSlots[StandingSlot].cellWidth = 125;
    PictureSlots[StandingSlot].cellHeight = 125;
    PictureSlots[FallingSlot].cellWidth = 160;
    PictureSlots[FallingSlot].cellHeight = 260;
    // The loop relies on the three speed buttons having consecutive numbers in the same order as
    // the table.
    for (int b = 0; b < 3; ++b)
        SetButton(NormalSpeedButton + b, SpeedButtons[b].srcX, 645, 78, 40, SpeedButtons[b].x, 428, 1, 1, RingSlot);
    // One past the highest button number used here, since the speed buttons are 1 to 3.
    ButtonCount = 4;
    PlaySound(BellSample);
}

void DrawFightScreen()
{
    SetSmoothing(true);
    CopySlotRegion(RingSlot, 0, 0, 800, 600, 0, 0);
    // This call advances the round, so drawing twice in one frame would advance it twice. The
    // callback asks for the corner screen, yet the rest of this function still runs unless the
    // turn is FightIsOver. Queued sounds are played before that early return, so those of the last
    // frame are still heard.
    const RoundTurn turn = RunRoundFrame(ElapsedMilliseconds(), [] { GoToScreen(CornerScreen); });
    PlayQueuedSounds();
    if (turn == FightIsOver) {
        GoToScreen(FightResultScreen);
        return;
    }

    // The opponent goes first, so the player's boxer is painted on top where they overlap.
    DrawFighter(Opponent);
    DrawFighter(PlayerBoxer);
    const Fight* fight = CurrentFightOrNull();
    DrawName(fight ? BoxerOrNull(fight->boxerB) : nullptr, 500, 650);
    DrawRoundStats(Opponent, 527);
    DrawName(fight ? BoxerOrNull(fight->boxerA) : nullptr, 650, 800);
    DrawRoundStats(PlayerBoxer, 677);
    DrawBars(Opponent, 519);
    DrawBars(PlayerBoxer, 669);
    DrawClock();
    // Each flash value picks its own 125 pixel wide piece of the ring picture: 1 starts at x 375,
    // 2 at x 500. Zero or less leaves the background as it is.
    if (FightState.CrowdFlash > 0) {
        const float left = 250.0f + 125.0f * static_cast<float>(FightState.CrowdFlash);
        CopySlotRegion(RingSlot, left, 625, left + 125.0f, 725, 0, 502);
    }
    // The count chooses the overlay by range: 0 to 9 a cell from a grid, 10 up to just below
    // RefereeStopped one fixed region, above 105 another. A negative count draws none.
    const int16_t count = FightState.RefereeCount;
    if (count > 9 && count < RefereeStopped)
        BlendSlotRegion(FallingSlot, 381, 866, 500, 914, 190, 220, 1.0f);
    if (count > 105)
        BlendSlotRegion(FallingSlot, 385, 920, 492, 957, 195, 220, 1.0f);
    if (count >= 0 && count <= 9) {
        // The cells run down the columns, three to each: 7 gives column 2, row 1, so the source is
        // x 256 to 375 and y 866 to 914.
        const float column = static_cast<float>(count / 3);
        const float row = static_cast<float>(count % 3);
        BlendSlotRegion(FallingSlot, 6 + 125 * column, 818 + 48 * row, 125 + 125 * column, 866 + 48 * row, 190, 220, 1.0f);
    }
    DrawCommentary(fight);
    DrawStatusAndHelp();
    DrawHoveredButton();
    // Painted last, blended at 0.8 over whatever the hovered button drew.
    for (const SpeedButton& button : SpeedButtons)
        BlendSlotRegion(RingSlot, button.srcX, 645, button.srcX + 78, 685, button.x, 428, 0.8f);
}

void UpdateFightScreen()
{
    // The range test also bounds the speed computed below, because the button number is
    // subtracted: each button further along lowers MatchSpeed by one.
    if (MouseClick != 1 || HoveredButton < NormalSpeedButton || HoveredButton > FastSpeedButton)
        return;
    PlaySound(ClickSample);
    WaitMouseUp();
    // NORMAL 3, QUICK 2, FAST 1.
    FightState.MatchSpeed = static_cast<int16_t>(NormalSpeed + NormalSpeedButton - HoveredButton);
}
