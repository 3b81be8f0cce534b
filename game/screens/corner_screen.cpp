#include "game/screens/corner_screen.h"

#include <cstdio>

#include "game/world/names.h"
#include "game/fight/fight_round.h"
#include "game/fight/fight_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/screens/screen_state.h"
#include "game/services/sounds.h"
#include "game/services/status_help.h"
#include "game/world/tables.h"
#include "kit/graphic.h"
#include "shared/pointer_helpers.h"

namespace {

constexpr int CornerSlot = 14;

const char* const StrategyNames[3] = {"Strike High", "Mixed", "Strike Low"};
const char* const StyleNames[3] = {"Offensive", "Defensive", "Movement"};
const char* const ActionNames[3] = {"Normal", "Heal", "Incite"};

int16_t* ChoiceOf(int button)
{
    switch (button) {
    case 1:
        return &FightState.Strategy;
    case 2:
        return &FightState.FightingStyle;
    case 3:
        return &FightState.CornerAction;
    default:
        return nullptr;
    }
}

int ChoiceIndex(int16_t value)
{
    return value >= 0 && value <= 2 ? value : 0;
}

// The button's picture shows the choice's current value.
void SetChoiceButton(int button)
{
    const int value = ChoiceIndex(*ChoiceOf(button));
    SetButton(button, static_cast<int16_t>(312 + 155 * value), static_cast<int16_t>(600 + 99 * (button - 1)), 152,
              97, 603, static_cast<int16_t>(146 + 132 * (button - 1)), 1, 1, CornerSlot);
}

void Centered(const char* text, int x1, int x2, int y)
{
    DrawTextCentered(GameFont, text, x1, x2, y, 0);
}

const Boxer* BoxerOrNull(int16_t index)
{
    return index >= 0 && index < BoxerCount ? &Boxers[index] : nullptr;
}

const char* SurnameOf(const Boxer* boxer)
{
    return boxer ? ::SurnameOf(*boxer) : "";
}

void DrawScoreRow(int16_t who, const char* name, int y)
{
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
    const bool fightKnown = FightState.CurrentFight >= 0 && FightState.CurrentFight < FightCount;
    const Fight* fight = fightKnown ? &Fights[FightState.CurrentFight] : nullptr;
    DrawScoreRow(PlayerBoxer, SurnameOf(fight ? BoxerOrNull(fight->boxerA) : nullptr), 475);
    DrawScoreRow(Opponent, SurnameOf(fight ? BoxerOrNull(fight->boxerB) : nullptr), 490);
}

}  // namespace

void EnterCornerScreen()
{
    LoadPictureSlot(CornerSlot, "gfx\\STARLET.jpg");
    for (int button = 1; button <= 3; ++button)
        SetChoiceButton(button);
    SetButton(4, 2, 998, 149, 19, 318, 510, 1, 1, CornerSlot);
    ButtonCount = 5;
    RecoverInCorner();
}

void DrawCornerScreen()
{
    CopySlotRegion(CornerSlot, 0, 0, 800, 600, 0, 0);
    if (KGraphic* picture = PictureSlots[CornerSlot].picture.get())
        for (int b = 1; b <= 4; ++b) {
            const Button& button = ButtonTable[b];
            picture->BlendRegionTransformed(button.srcX, button.srcY, button.srcX + button.width,
                                            button.srcY + button.height, button.x, button.y, 0.0f, 1.0f, 0.8f);
        }
    for (int i = 0; i < DamageSpotCount; ++i) {
        const int v = FightState.DamageSpots[i];
        const int top = 130 * i;
        CopySlotRegion(CornerSlot, 157, 1003, static_cast<float>(307 - v), 1013, 43, 125 + top);
        const float row = static_cast<float>(100 * i);
        if (v > 40 && v < 76)
            CopySlotRegion(CornerSlot, 0, 600 + row, 151, 697 + row, 42, 21 + top);
        if (v > 75)
            CopySlotRegion(CornerSlot, 156, 600 + row, 308, 697 + row, 42, 21 + top);
    }
    Centered(StrategyNames[ChoiceIndex(FightState.Strategy)], 600, 755, 256);
    Centered(StyleNames[ChoiceIndex(FightState.FightingStyle)], 600, 755, 389);
    Centered(ActionNames[ChoiceIndex(FightState.CornerAction)], 600, 755, 520);

    const bool fightKnown = FightState.CurrentFight >= 0 && FightState.CurrentFight < FightCount;
    const Boxer* player = fightKnown ? BoxerOrNull(Fights[FightState.CurrentFight].boxerA) : nullptr;
    if (player) {
        FillRectangle(608, 69, 608 + 14.2f * static_cast<float>(player->fitness), 85, 1.0f, 0.0f, 0.0f, 1.0f);
        FillRectangle(608, 99, 608 + 14.2f * static_cast<float>(player->morale), 115, 1.0f, 0.0f, 0.0f, 1.0f);
    }
    Centered("FITNESS", 600, 755, 72);
    Centered("MORALE", 600, 755, 102);
    Centered("BOXER", 600, 755, 30);
    Centered("CONDITIONS", 600, 755, 45);
    DrawScores();
    const int round = FightState.CurrentRound;
    if (round > 0)
        CopySlotRegion(CornerSlot, 811, static_cast<float>(9 + 59 * round), 891, static_cast<float>(68 + 59 * round), 380, 340);
    DrawStatusAndHelp();
    DrawHoveredButton();
}

void UpdateCornerScreen()
{
    if (MouseClick != 1 || HoveredButton < 1 || HoveredButton > 4)
        return;
    const int button = HoveredButton;
    PlaySound(ClickSample);
    WaitMouseUp();
    if (button == 4) {
        ScreenId = FightScreen;
        EnterScreen();
        return;
    }
    int16_t* choice = ChoiceOf(button);
    *choice = static_cast<int16_t>((ChoiceIndex(*choice) + 1) % 3);
    SetChoiceButton(button);
}
