/*
 * Runs the corner between rounds, where the player sets three choices for the fight and starts the
 * next round. EnterCornerScreen loads the picture sheet, shows the current choices on their
 * buttons and calls the recovery step; DrawCornerScreen then paints damage, condition and scores,
 * and UpdateCornerScreen steps a clicked choice or goes to the fight. The choices live in
 * FightState, so they carry over from one visit to the next.
 */
#include "game/screens/corner_screen.h"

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
#include "shared/pointer_helpers.h"

namespace {

// Indexed by the stored choice value. The button pictures on the sheet follow the same order, so
// names and pictures must be reordered together.
const char* const StrategyNames[CornerChoiceCount] = {"Strike High", "Mixed", "Strike Low"};
const char* const StyleNames[CornerChoiceCount] = {"Offensive", "Defensive", "Movement"};
const char* const ActionNames[CornerChoiceCount] = {"Normal", "Heal", "Incite"};

// Gives the FightState field behind a choice button, so a change through the pointer is a change
// to the fight. Callers use the result without a null test and must pass only the three choice
// buttons.
int16_t* ChoiceOf(int button)
{
    switch (button) {
    case StrategyButton:
        return &FightState.Strategy;
    case StyleButton:
        return &FightState.FightingStyle;
    case CornerActionButton:
        return &FightState.CornerAction;
    default:
        return nullptr;
    }
}

int ChoiceIndex(int16_t value)
{
    // A value outside the range counts as choice 0, which keeps the name tables and picture
    // positions within bounds.
    return value >= 0 && value < CornerChoiceCount ? value : 0;
}

// The button's picture shows the choice's current value.
void SetChoiceButton(int button)
{
    const int value = ChoiceIndex(*ChoiceOf(button));
    // Values run across the sheet and buttons down it: value 2 of the second button takes its
    // picture from 622, 699 and sits at y 278.
    const int row = button - StrategyButton;
    SetButton(button, static_cast<int16_t>(312 + 155 * value), static_cast<int16_t>(600 + 99 * row), 152, 97, 603,
              static_cast<int16_t>(146 + 132 * row), 1, 1, CornerSlot);
}

void DrawScoreRow(int16_t who, const char* name, int y)
{
    // Rounds are stored from 0, so with CurrentRound 3 the last one is index 2: "This Round" shows
    // that card and the total adds cards 0..2. The MaxRounds tests keep both reads inside
    // JudgeCards.
    const int last = FightState.CurrentRound - 1;
    int total = 0;
    for (int round = 0; round <= last && round < MaxRounds; ++round)
        total += FightState.JudgeCards[who][round][0];
    char text[64];
    std::snprintf(text, sizeof text, "%s", name);
    Centered(text, 240, 350, y);
    if (last >= 0 && last < MaxRounds)
        DrawNumber(GameFont, FightState.JudgeCards[who][last][0], 375, 475, y, 0);
    DrawNumber(GameFont, total, 475, 575, y, 0);
}

void DrawScores()
{
    if (FightState.CurrentRound == 0) {
        Centered("Starting the Fight", 0, 800, 440);
        Centered("No scores to show yet", 0, 800, 470);
        return;
    }
    FillRectangle(240, 473, 555, 488, 0.0f, 0.0f, 0.6f, 1.0f);
    FillRectangle(240, 488, 555, 503, 0.6f, 0.0f, 0.0f, 1.0f);
    Centered("Current Score Situation", 0, 800, 440);
    Centered("Boxer Name", 240, 350, 460);
    Centered("This Round", 375, 475, 460);
    Centered("TOTAL", 475, 575, 460);
    const Fight* fight = IsFight(FightState.CurrentFight) ? &Fights[FightState.CurrentFight] : nullptr;
    DrawScoreRow(PlayerBoxer, SurnameOf(fight ? BoxerOrNull(fight->boxerA) : nullptr), 475);
    DrawScoreRow(Opponent, SurnameOf(fight ? BoxerOrNull(fight->boxerB) : nullptr), 490);
}

}  // namespace

void EnterCornerScreen()
{
    LoadPictureSlot(CornerSlot, "gfx\\STARLET.jpg");
    for (int button = StrategyButton; button <= CornerActionButton; ++button)
        SetChoiceButton(button);
    SetButton(StartRoundButton, 2, 998, 149, 19, 318, 510, 1, 1, CornerSlot);
    ButtonCount = 5;
    // Belongs to entering, not drawing: it must run once per visit and not every frame.
    RecoverInCorner();
}

void DrawCornerScreen()
{
    CopySlotRegion(CornerSlot, 0, 0, 800, 600, 0, 0);
    for (int b = StrategyButton; b <= StartRoundButton; ++b)
        BlendButton(b, 0.8f);
    for (int i = 0; i < DamageSpotCount; ++i) {
        const int v = FightState.DamageSpots[i];
        const int top = 130 * i;
        // The bar shrinks as damage grows, being 150 - v pixels wide: a spot at 60 leaves 90.
        CopySlotRegion(CornerSlot, 157, 1003, static_cast<float>(307 - v), 1013, 43, 125 + top);
        const float row = static_cast<float>(100 * i);
        // Up to 40 no injury picture is drawn, 41..75 takes the first and anything above 75 the
        // second.
        if (v > 40 && v < 76)
            CopySlotRegion(CornerSlot, 0, 600 + row, 151, 697 + row, 42, 21 + top);
        if (v > 75)
            CopySlotRegion(CornerSlot, 156, 600 + row, 308, 697 + row, 42, 21 + top);
    }
    Centered(StrategyNames[ChoiceIndex(FightState.Strategy)], 600, 755, 256);
    Centered(StyleNames[ChoiceIndex(FightState.FightingStyle)], 600, 755, 389);
    Centered(ActionNames[ChoiceIndex(FightState.CornerAction)], 600, 755, 520);

    const Boxer* player =
        IsFight(FightState.CurrentFight) ? BoxerOrNull(Fights[FightState.CurrentFight].boxerA) : nullptr;
    if (player) {
        // Each point is 14.2 pixels, so a fitness of 5 gives a bar 71 pixels wide.
        FillRectangle(608, 69, 608 + 14.2f * static_cast<float>(player->fitness), 85, 1.0f, 0.0f, 0.0f, 1.0f);
        FillRectangle(608, 99, 608 + 14.2f * static_cast<float>(player->morale), 115, 1.0f, 0.0f, 0.0f, 1.0f);
    }
    Centered("FITNESS", 600, 755, 72);
    Centered("MORALE", 600, 755, 102);
    Centered("BOXER", 600, 755, 30);
    Centered("CONDITIONS", 600, 755, 45);
    DrawScores();
    const int round = FightState.CurrentRound;
    // Round pictures are stacked 59 pixels apart: round 3 copies the rows from 186 to 245. Before
    // the first round there is none to show.
    if (round > 0)
        CopySlotRegion(CornerSlot, 811, static_cast<float>(9 + 59 * round), 891, static_cast<float>(68 + 59 * round), 380, 340);
    DrawStatusAndHelp();
    DrawHoveredButton();
}

void UpdateCornerScreen()
{
    if (MouseClick != 1 || HoveredButton < StrategyButton || HoveredButton > StartRoundButton)
        return;
    const int button = HoveredButton;
    PlaySound(ClickSample);
    // Waiting for the release makes one press advance a choice by a single step.
    WaitMouseUp();
    if (button == StartRoundButton) {
        GoToScreen(FightScreen);
        return;
    }
    // Steps to the next value and wraps from the last to 0. An out-of-range value counts as 0 and
    // so becomes 1. The button is set again afterwards because its picture depends on the new
    // value.
    int16_t* choice = ChoiceOf(button);
    *choice = static_cast<int16_t>((ChoiceIndex(*choice) + 1) % CornerChoiceCount);
    SetChoiceButton(button);
}
