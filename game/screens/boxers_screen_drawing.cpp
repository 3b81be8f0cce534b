/*
 * Paints the boxers screen afresh each frame, from the background up to the list of managed
 * boxers. DrawBoxersScreen picks the left panel by BoxerView and the lower panel by ScreenTab, and
 * checks the selected boxer and slot once, so the functions it calls index the tables without
 * testing again. The selection, tab and buttons are set up by the screen's entry and update code;
 * the drawing here reads them and itself changes only RepeatDelay. Later calls paint over earlier
 * ones, so their order matters.
 */
#include <cstdio>
#include <initializer_list>

#include "game/screens/boxers_screen.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/services/screen_buttons.h"
#include "game/services/status_help.h"
#include "game/world/names.h"
#include "game/world/tables.h"
#include "kit/graphic.h"
#include "kit/input.h"

namespace {

// Weights and class limits are stored in pounds and divided by this only for display: 154 lbs
// shows as 69.9 kgs for a boxer's weight and as 69.85 for a class limit.
constexpr double PoundsPerKilogram = 2.20462262;

// Chosen by the world's generator, 0..4.
const char* const PersonalityNames[5] = {"Calm", "Aggressive", "Nervous", "Proud", "Lazy"};

// Indexed like the second dimension of TrainingPlan: entries 0..2 form the left column of the
// training tab and 3..5 the right. Changing the order would put names beside the wrong levels.
const char* const ExerciseNames[TrainingLevelCount] = {"Running", "Speed Bag", "Rope",
                                                       "Weights", "Sparring", "Heavy Bag"};

// The chosen tab's button shown pressed: its highlight copied solid.
void CopyButton(int index)
{
    // CopySlotRegion takes corners while a button stores a size, hence the sums. The first tab
    // button, at 920, 338 and 101 by 26, copies the region up to 1021, 364.
    const Button& b = ButtonTable[index];
    CopySlotRegion(b.slot, b.srcX, b.srcY, static_cast<float>(b.srcX + b.width), static_cast<float>(b.srcY + b.height),
                   b.x, b.y);
}

void HelpLine(const char* text, int y)
{
    Centered(text, 0, 800, y);
}

void DrawBoxerName(const Boxer& b, int y)
{
    char name[64];
    if (b.nation == NationWithoutSurnames)
        std::snprintf(name, sizeof name, "%s", FirstNameOf(b));
    else
        std::snprintf(name, sizeof name, "%s %s", FirstNameOf(b), SurnameOf(b));
    Centered(name, 45, 300, y);
}

// Draws one fight as a coloured band 25 pixels high with two lines of text, seen from boxerA's
// side. Rows are 26 pixels apart, so row 2 has its band at 183..208 and its lines at 184 and 196.
// The first line is drawn before the band, which is translucent and leaves it readable.
void DrawFightRow(const Fight& fight, int row)
{
    const int boxer = fight.boxerA;
    const int opponent = fight.boxerB;
    char text[96];
    const char* month = MonthNameOf(fight.month);
    // An opponent who is not a valid boxer leaves the space after "vs." blank. Otherwise %.1s cuts
    // the first name to its initial.
    if (IsBoxer(opponent)) {
        std::snprintf(text, sizeof text, "(%s/%d) vs. %.1s. %s", month, fight.year, FirstNameOf(Boxers[opponent]),
                      SurnameOf(Boxers[opponent]));
    } else {
        std::snprintf(text, sizeof text, "(%s/%d) vs. ", month, fight.year);
    }
    Centered(text, 45, 300, 132 + 26 * row);
    const float y1 = static_cast<float>(131 + 26 * row);
    const float y2 = static_cast<float>(156 + 26 * row);
    // An arranged fight not yet played has no result to show: a grey band, no second line.
    if (fight.winner == -1) {
        FillRectangle(45, y1, 301, y2, 0.3f, 0.3f, 0.3f, 0.6f);
        return;
    }
    const char* outcome;
    if (fight.winner == boxer) {
        FillRectangle(45, y1, 301, y2, 0, 0.8f, 0, 0.6f);
        outcome = "VICTORY";
    } else if (fight.winner == DrawWinner) {
        FillRectangle(45, y1, 301, y2, 0, 0, 0.6f, 0.6f);
        outcome = "DRAW";
    } else {
        FillRectangle(45, y1, 301, y2, 1, 0, 0, 0.6f);
        outcome = "LOST";
    }
    // A draw skips both knockout texts and takes the decision line, whatever the round fields
    // hold. For the others a T.K.O. round is looked at before a K.O. round.
    const bool draw = fight.winner == DrawWinner;
    if (!draw && fight.tkoRound > 0)
        std::snprintf(text, sizeof text, "%s by T.K.O. at %d round", outcome, fight.tkoRound);
    else if (!draw && fight.koRound > 0)
        std::snprintf(text, sizeof text, "%s by K.O. at %d round", outcome, fight.koRound);
    else
        std::snprintf(text, sizeof text, "%s by %s (%d-%d)", outcome, fight.unanimous == 1 ? "Unanim.Dec." : "Split Dec.",
                      fight.pointsA / 3, fight.pointsB / 3);
    Centered(text, 45, 300, 144 + 26 * row);
}

void DrawLastFights(int boxer)
{
    int row = 0;
    // Goes from the highest index down and stops at nine rows, as many as fit: row 8 ends at 364,
    // inside the panel's bottom edge at 366, while a tenth would end at 390. Only fights that hold
    // him as boxerA count, which is what lets DrawFightRow take boxerA's side.
    for (int f = FightCount - 1; f >= 0 && row < 9; --f) {
        if (Fights[f].boxerA == boxer)
            DrawFightRow(Fights[f], row++);
    }
}

void DrawLeftPanel(int boxer)
{
    const Boxer& b = Boxers[boxer];
    if (BoxerView == PortraitView) {
        // The portrait goes down first, then a translucent strip over its lowest 17 pixels, then
        // the name on that strip.
        DrawPictureSlot(PortraitSlot, 45, 110, DrawOpaque, 0, 1);
        BlendSlotRegion(MenuSlot, 700, 1005, 956, 1022, 45, 349, 0.6f);
        DrawBoxerName(b, 351);
        return;
    }
    FillRectangle(45, 110, 301, 366, 0, 0, 0, 1);
    FillRectangle(45, 110, 301, 128, 1, 1, 1, 0.5f);
    DrawBoxerName(b, 115);
    DrawLastFights(boxer);
}

// The share of a boxer's potential that the manager's scouting reveals. Each bound belongs to the
// higher step: 10 gives 0.7, while 9 gives 0.5.
double ScoutingFactor()
{
    const int scouting = TheManager.scouting;
    if (scouting >= 15)
        return 1.0;
    if (scouting >= 10)
        return 0.7;
    if (scouting >= 5)
        return 0.5;
    return 0.3;
}

void DrawSkillsTab(const Boxer& b)
{
    CopySlotRegion(MenuSlot, 0, 841, 375, 959, 44, 375);
    Centered("Actual / Potential Boxer Skills", 55, 402, 379);
    struct Row {
        int skill, x0, y1, valueX1;
    };
    // Four skills fill the left column and three the right; the free eighth place takes the
    // boxer's hand.
    const Row rows[] = {
        {Strength, 50, 400, 202}, {Agility, 50, 423, 202},  {Endurance, 50, 446, 202}, {Charisma, 50, 469, 202},
        {Quickness, 234, 400, 385}, {Stamina, 234, 423, 385}, {Technique, 234, 446, 385},
    };
    const double s = ScoutingFactor();
    for (const Row& row : rows) {
        const float x0 = static_cast<float>(row.x0);
        const float y1 = static_cast<float>(row.y1);
        const float y2 = y1 + 18;
        // The darker potential bar is drawn first and the actual skill over it, both at 1.5 pixels
        // a point. With potential 90, skill 50 and scouting 12, the bars are 95.5 and 75 pixels
        // wide, so 20.5 dark pixels show. With poor scouting the skill bar can hide the potential
        // completely.
        FillRectangle(x0, y1, static_cast<float>(x0 + 1 + b.potentials[row.skill] * 1.5 * s), y2, 0.4f, 0, 0, 1);
        FillRectangle(x0, y1, static_cast<float>(x0 + b.skills[row.skill] * 1.5), y2, 0.7f, 0, 0, 1);
        DrawNumber(GameFont, static_cast<int>(b.skills[row.skill]), row.valueX1, row.valueX1 + 27, row.y1 + 3, 0);
    }
    Centered(b.hand == 0 ? "HAND LEFT" : "HAND RIGHT", 234, 406, 472);
    if (PointerWithin(230, 465, 408, 482))
        HelpLine("This is the boxer favourite hand, he'll strike better with that one.", 550);
}

void DrawTrainingTab()
{
    CopySlotRegion(MenuSlot, 453, 601, 828, 719, 44, 375);
    Centered("This Month Training Schedule", 55, 405, 379);
    const int slot = SelectedSlot;
    char text[64];
    std::snprintf(text, sizeof text, "Training points left to assign <%d>", TrainingPoints[slot]);
    DrawTextLeft(GameFont, text, 60, 472, 0);
    // Relies on the arrows and the reset button having consecutive numbers.
    for (int button = FirstTrainingArrow; button <= ResetTrainingButton; ++button)
        BlendButton(button, 0.8f);
    // Each pass draws one line of both columns: i = 1 gives Speed Bag on the left and, from index
    // 4, Sparring on the right.
    for (int i = 0; i < 3; ++i) {
        const int y = 403 + 23 * i;
        Centered(ExerciseNames[i], 80, 130, y);
        DrawNumber(GameFont, TrainingPlan[slot][i], 180, 214, y, 0);
        Centered(ExerciseNames[3 + i], 260, 320, y);
        DrawNumber(GameFont, TrainingPlan[slot][3 + i], 364, 398, y, 0);
    }
    struct Area {
        int x1, y1, x2, y2;
        const char* line;
    };
    // The areas must not overlap: their help texts share one line at y 550 and would print over
    // each other.
    static const Area areas[] = {
        {49, 397, 225, 412, "Running increases the boxer's endurance skill."},
        {49, 421, 225, 439, "Speed bag increases the boxer's quickness skill."},
        {49, 444, 225, 460, "Rope increases the boxer's agility skill."},
        {233, 397, 416, 412, "Weights increases the boxer's strength skill."},
        {233, 421, 416, 439, "Sparring increases the boxer's tecnique skill."},
        {233, 444, 416, 460, "Heavy bag increases the boxer's stamina skill."},
    };
    for (const Area& a : areas) {
        if (PointerWithin(a.x1, a.y1, a.x2, a.y2))
            HelpLine(a.line, 550);
    }
}

void DrawBiographyTab(const Boxer& b)
{
    CopySlotRegion(MenuSlot, 453, 721, 828, 839, 44, 375);
    Centered("Boxer's Biography", 55, 405, 379);
    char text[96];
    std::snprintf(text, sizeof text, "Place of Birth <%s>", NationLongNameOf(b.nation));
    Centered(text, 55, 405, 403);
    Centered("Age", 50, 95, 426);
    DrawNumber(GameFont, b.age, 100, 120, 426, 0);
    Centered("Height", 110, 215, 426);
    std::snprintf(text, sizeof text, "%d cm", b.height);
    Centered(text, 200, 260, 426);
    Centered("Weight", 250, 340, 426);
    std::snprintf(text, sizeof text, "%.1f kgs", b.weight / PoundsPerKilogram);
    Centered(text, 350, 400, 426);
    Centered("Boxer's Personality", 0, 285, 449);
    // A personality outside 0..4 prints as blank instead of reading past the names.
    Centered(b.personality >= 0 && b.personality < 5 ? PersonalityNames[b.personality] : "", 285, 365, 449);
    // Classes count from 1, so the last valid index is WeightClassCount itself. A boxer outside
    // that range gets no class line.
    if (b.weightClass >= 1 && b.weightClass <= WeightClassCount) {
        const WeightClass& wc = WeightClasses[b.weightClass];
        std::snprintf(text, sizeof text, "%s - Limit %.2f kgs (%d lbs)", wc.name, wc.limit / PoundsPerKilogram, wc.limit);
        Centered(text, 55, 405, 472);
    }
    if (PointerWithin(44, 374, 414, 489)) {
        HelpLine("Here you can see the boxer's biography, like place of birth, age, weight, etc.", 540);
        HelpLine("The personality type influences his behaviour in and outside the ring.", 560);
    }
}

void DrawManageTab(const Boxer& b)
{
    CopySlotRegion(MenuSlot, 453, 841, 828, 959, 44, 375);
    for (int y : {399, 417, 453})
        BlendSlotRegion(MenuSlot, 459, 815, 595, 831, 52, y, 0.7f);
    Centered("Manage This Boxer", 50, 420, 379);
    Centered("Fitness", 50, 190, 402);
    // One picture per point, 18 pixels apart: fitness 5 puts the last at x 264, and 0 draws none.
    // The picture is the one EnterBoxersScreen loaded into SkillPointSlot.
    for (int k = 0; k < b.fitness; ++k)
        DrawPictureSlot(SkillPointSlot, 192 + 18 * k, 399, DrawBlended, 0, 1);
    Centered("Morale", 50, 190, 419);
    for (int k = 0; k < b.morale; ++k)
        DrawPictureSlot(SkillPointSlot, 192 + 18 * k, 417, DrawBlended, 0, 1);
    DrawTextLeft(GameFont, "Talk with him to improve morale", 65, 437, 0);
    Centered("Contract", 50, 190, 455);
    char text[64];
    std::snprintf(text, sizeof text, "%d months, %d%% shares", b.contractMonths, b.shares);
    Centered(text, 200, 410, 455);
    DrawTextLeft(GameFont, "Cancel It", 65, 473, 0);
    DrawTextLeft(GameFont, "Renew It", 245, 473, 0);
    for (int button = TalkButton; button <= RenewContractButton; ++button)
        BlendButton(button, 0.8f);
}

void DrawManagedList()
{
    // Counts only the boxers drawn, so an empty entry leaves no gap in the list. The 110 + 65 *
    // row here has to agree with the button positions set in EnterBoxersScreen, or the text would
    // leave its button.
    int row = 0;
    for (int16_t boxer : TheManager.managedBoxers) {
        if (!IsBoxer(boxer))
            continue;
        const Boxer& b = Boxers[boxer];
        const int y = 110 + 65 * row;
        BlendButton(FirstBoxerRowButton + row, 0.8f);
        char text[96];
        std::snprintf(text, sizeof text, "%s %s (%s)", FirstNameOf(b), SurnameOf(b), NationShortNameOf(b.nation));
        DrawTextLeft(GameFont, text, 450, y + 12, 0);
        DrawNumber(GameFont, b.rank, 703, 742, y + 12, 0);
        std::snprintf(text, sizeof text, "W %d", b.wins);
        Centered(text, 459, 475, y + 34);
        std::snprintf(text, sizeof text, "D %d", b.draws);
        Centered(text, 510, 539, y + 34);
        std::snprintf(text, sizeof text, "L %d", b.losses);
        Centered(text, 580, 586, y + 34);
        std::snprintf(text, sizeof text, "KO %d", b.koWins);
        Centered(text, 630, 647, y + 34);
        std::snprintf(text, sizeof text, "$ %d", b.value);
        DrawTextLeft(GameFont, text, 675, y + 34, 0);
        ++row;
    }
}

}  // namespace

void DrawBoxersScreen()
{
    CopySlotRegion(MenuSlot, 0, 0, 800, 600, 0, 0);
    DrawPictureSlot(LeftPanelSlot, 36, 100, DrawOpaque, 0, 1);
    DrawPictureSlot(RightPanelSlot, 546, 100, DrawOpaque, 0, 1);
    // One pixel larger on each side than the left panel, so a white frame remains around it. With
    // no boxer to show, the whole area stays white.
    FillRectangle(44, 109, 302, 367, 1, 1, 1, 1);

    const int boxer = SelectedBoxer;
    // With no boxer left (the last one retired) the free fight records must not be listed.
    const bool shown = IsBoxer(boxer);
    if (shown)
        DrawLeftPanel(boxer);

    // This strip lies under the view and tab buttons, so it must be drawn before them.
    CopySlotRegion(MenuSlot, 800, 209, 917, 467, 303, 110);
    // The range test keeps an unexpected ScreenTab from copying some other button.
    if (ScreenTab >= SkillsTab && ScreenTab <= ManageTab)
        CopyButton(SkillsTabButton + ScreenTab - SkillsTab);
    BlendButton(PortraitViewButton, 0.6f);
    BlendButton(FightsViewButton, 0.6f);

    if (shown && IsSlot(SelectedSlot)) {
        const Boxer& b = Boxers[boxer];
        switch (ScreenTab) {
        case SkillsTab:
            DrawSkillsTab(b);
            break;
        case TrainingTab:
            DrawTrainingTab();
            break;
        case BiographyTab:
            DrawBiographyTab(b);
            break;
        case ManageTab:
            DrawManageTab(b);
            break;
        default:
            break;
        }
    }

    DrawHoveredButton();
    DrawStatusAndHelp();
    // While the mouse button is up the delay goes back to 200, so a new press does not inherit the
    // delay left by the last one.
    if (!LeftButtonPressed())
        RepeatDelay = 200;
    DrawManagedList();
}
