/*
 * Shows a weight class's top 100 in pages of 20 and lets the player pick an opponent, choose a
 * month and set or cancel a fight for one managed boxer. Entry selects the first managed slot,
 * proposes next month and fills ClassTop100; every change of class refills that table, which both
 * the drawn list and the clicks on it index from RankingsScroll. SelectedSlot, SelectedBoxer,
 * ChosenOpponent and the fight date are shared globals that link the draw step and the input step.
 * Drawing is not passive: its last stage looks up the boxer's arranged fight and switches the
 * buttons that the next input step reads.
 */
#include "game/screens/rankings_screen.h"

#include <cstdio>

#include "game/career/arranging.h"
#include "game/career/contracts.h"
#include "game/career/month_advance.h"
#include "game/career/search_list.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/list_rows.h"
#include "game/services/picture_slots.h"
#include "game/services/screen_buttons.h"
#include "game/services/sounds.h"
#include "game/services/status_help.h"
#include "game/world/messages.h"
#include "game/world/names.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "kit/graphic.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"

int16_t RankingsScroll;

namespace {

// The list shows the page that holds a ranked boxer; an unranked one leaves the page alone.
void ShowPageOf(int boxer)
{
    // Integer division finds the first position of the page: rank 47 gives 46 / 20 * 20 = 40, the
    // page of ranks 41 to 60. A rank outside 1 to 100 has no page.
    if (!IsBoxer(boxer))
        return;
    const int rank = Boxers[boxer].rank;
    if (rank >= 1 && rank <= 100)
        RankingsScroll = static_cast<int16_t>((rank - 1) / 20 * 20);
}

// The first three skills go in the left column and the other three in the right, 14 pixels apart.
// With scouted set, some values are replaced by a question mark; boxerIndex is used only as the
// random seed for that choice.
void DrawSixSkills(const Boxer& boxer, int firstY, bool scouted, int boxerIndex)
{
    const char* const labels[6] = {"STRENGTH", "AGILITY", "ENDURANCE", "QUICKNESS", "STAMINA", "TECHNIQUE"};
    const int skills[6] = {Strength, Agility, Endurance, Quickness, Stamina, Technique};
    // The seed must be set before the loop and the order of the six draws must stay fixed, or the
    // hidden values would change from frame to frame.
    if (scouted)
        SeedRandom(static_cast<uint32_t>(boxerIndex));
    for (int i = 0; i < 6; ++i) {
        const int y = firstY + 14 * (i % 3);
        const bool left = i < 3;
        DrawTextLeft(GameFont, labels[i], left ? 80 : 250, y, 0);
        const int x1 = left ? 180 : 365;
        const int x2 = left ? 219 : 395;
        // Hidden values stay hidden the same way every frame: the draws follow the boxer.
        const bool shown = !scouted || ScoutedValueShown();
        if (shown)
            DrawNumber(GameFont, static_cast<int>(boxer.skills[skills[i]]), x1, x2, y, 0);
        else
            Centered("?", x1, x2, y);
    }
    // Seeds from the clock again, so that random draws made after this one don't repeat the
    // sequence fixed by the boxer's index.
    if (scouted)
        SeedRandom(ElapsedMilliseconds());
}

// Draws the visible page of ClassTop100 and drives the pulse that marks the selected boxer and the
// chosen opponent.
void DrawList()
{
    const uint32_t now = ElapsedMilliseconds();
    const uint32_t d = now - LastClockTime;
    // Brightness rises for one second and falls for the next, never below 0.4: d = 700 gives 0.7,
    // d = 1500 gives 0.5, d = 1900 gives 0.1, raised to 0.4. After a long absence the formula goes
    // below zero, and the same floor catches it until LastClockTime restarts the cycle at the end
    // of this function.
    float pulse = d <= 1000 ? static_cast<float>(d) / 1000.0f : 2.0f - static_cast<float>(d) / 1000.0f;
    if (pulse < 0.4f)
        pulse = 0.4f;
    for (int r = 0; r < ListRowCount; ++r) {
        const int n = RankingsScroll + r;
        if (n < 0 || n >= 100)
            break;
        // An entry without a boxer leaves its row blank but keeps its place, so a row's number
        // still matches its list position when it is clicked.
        const int b = ClassTop100[n];
        if (!IsBoxer(b))
            continue;
        const Boxer& boxer = Boxers[b];
        const ListRow row = ListRowAt(r);
        const int y = row.textY;
        // The fills are drawn one over another, so their order sets the priority: a pointed row
        // covers the mark of a managed boxer, and the chosen opponent's pulse covers both. The
        // text comes after them.
        if (boxer.managerId == ManagedByPlayer) {
            if (b == SelectedBoxer)
                FillRectangle(433, row.top, 756, row.bottom, pulse, 0, 0, 1);
            else
                FillRectangle(433, row.top, 756, row.bottom, 0.3f, 0.3f, 0.3f, 1);
        }
        if (row.pointed)
            FillRectangle(433, row.top, 756, row.bottom, 0, 0, 0, 1);
        if (b == ChosenOpponent)
            FillRectangle(433, row.top, 756, row.bottom, 0, pulse, 0, 1);
        DrawNumber(GameFont, boxer.rank, 435, 470, y, 0);
        DrawTextLeft(GameFont, RowName(boxer).c_str(), 485, y, 0);
        DrawNumber(GameFont, boxer.wins, 630, 638, y, 0);
        DrawNumber(GameFont, boxer.draws, 665, 675, y, 0);
        DrawNumber(GameFont, boxer.losses, 700, 717, y, 0);
        DrawNumber(GameFont, boxer.koWins, 732, 747, y, 0);
    }
    char page[48];
    std::snprintf(page, sizeof page, "Showing page %d/%d", RankingsScroll / 20 + 1, 5);
    Centered(page, 490, 700, 474);
    if (d > 2000)
        LastClockTime = now;
}

// Shows the player's own boxer with all six values and the date now proposed for a fight. A
// fitness of 3 or more counts as ready in this text; nothing is blocked here.
void DrawSelectedBoxer()
{
    if (!IsBoxer(SelectedBoxer))
        return;
    const Boxer& boxer = Boxers[SelectedBoxer];
    Centered(SurnameAndFirstName(boxer).c_str(), 130, 330, 189);
    char text[96];
    std::snprintf(text, sizeof text, "%s %d", MonthNameOf(FightDateMonth), FightDateYear);
    Centered(text, 130, 334, 419);
    Centered(boxer.fitness >= 3 ? "This boxer is ready to fight" : "This boxer can't fight now", 130, 334, 215);
    DrawSixSkills(boxer, 232, false, SelectedBoxer);
}

// The opponent's skills are drawn as scouted values, with his own table index as the seed, so the
// same boxer shows the same gaps each time.
void DrawChosenOpponent()
{
    if (!IsBoxer(ChosenOpponent))
        return;
    const Boxer& boxer = Boxers[ChosenOpponent];
    char text[128];
    std::snprintf(text, sizeof text, "%s, age %d, from %s", SurnameAndFirstName(boxer).c_str(), boxer.age,
                  NationLongNameOf(boxer.nation));
    Centered(text, 130, 330, 316);
    DrawSixSkills(boxer, 331, true, ChosenOpponent);
}

// The selected boxer's fight set since the last month advance, with its date, purse and the
// cancel button in place of the date and set buttons.
void ShowScheduledFight()
{
    // Starts from the state without a fight, with the date and set buttons on and the cancel
    // button off. The early return below relies on this, and it also clears a ScheduledFight left
    // by another boxer.
    ButtonTable[EarlierDateButton].state = ButtonTable[LaterDateButton].state = ButtonTable[SetFightButton].state = 1;
    ButtonTable[CancelFightButton].state = -1;
    ScheduledFight = -1;
    // The slot must still hold the selected boxer, because FightSet is kept by slot and not by
    // boxer.
    if (!IsBoxer(SelectedBoxer) || !IsSlot(SelectedSlot) || FightSet[SelectedSlot] != 1 ||
        TheManager.managedBoxers[SelectedSlot] != SelectedBoxer)
        return;
    ButtonTable[EarlierDateButton].state = ButtonTable[LaterDateButton].state = ButtonTable[SetFightButton].state = -1;
    // Paints over the strip where DrawSelectedBoxer has just written the proposed date, so this
    // has to run after it. If no arranged fight is found next, the strip stays empty and all four
    // buttons stay off.
    CopySlotRegion(RanksSlot, 0, 390, 375, 450, 47, 380);
    const int16_t arranged = ArrangedFightOf(SelectedBoxer);
    if (arranged < 0)
        return;
    const Fight& fight = Fights[arranged];
    ScheduledFight = arranged;
    // Half the purse, rounded down: a purse of 1501 gives a penalty of 750.
    CancelPenalty = static_cast<int16_t>(fight.purse / 2);
    ChosenOpponent = fight.boxerB;
    ButtonTable[CancelFightButton].state = 1;
    char text[48];
    std::snprintf(text, sizeof text, "%s %d", MonthNameOf(fight.month), fight.year);
    Centered(text, 65, 218, 418);
    std::snprintf(text, sizeof text, "%d $", fight.purse);
    DrawTextRight(GameFont, text, 360, 418, 0);
}

void ShowBoxerOfSlot()
{
    SelectedBoxer = IsSlot(SelectedSlot) ? TheManager.managedBoxers[SelectedSlot] : -1;
}

// Moves to a neighbouring managed slot. A step past either end or onto an invalid slot keeps the
// current slot and only reads its boxer again.
void ChangeSlot(int step)
{
    WaitMouseUp();
    const int target = SelectedSlot + step;
    if (target < 0 || target >= ManagedBoxerCount || !IsSlot(target)) {
        PlaySound(CancelSample);
        ShowBoxerOfSlot();
        return;
    }
    PlaySound(ClickSample);
    SelectedSlot = static_cast<int16_t>(target);
    // SelectedBoxer has to be refreshed first, since the opponent lookup and the class change
    // below both work from it. The list then follows the boxer to his class and page.
    ShowBoxerOfSlot();
    ChosenOpponent = -1;
    if (FightSet[SelectedSlot] == 1)
        ChosenOpponent = static_cast<int16_t>(FirstUnplayedOpponent(SelectedBoxer));
    if (IsBoxer(SelectedBoxer)) {
        RankingsClass = Boxers[SelectedBoxer].weightClass;
        FillClassTop100();
        ShowPageOf(SelectedBoxer);
    }
}

// Handles a click on the list. The refusals are tested before the position is read, so a refused
// click leaves the earlier choice as it was.
void ChooseOpponent()
{
    const auto refuse = [](int16_t popup) {
        PlaySound(CancelSample);
        WaitMouseUp();
        PopupId = popup;
    };
    // No boxer to arrange for: the career can go on with none.
    if (!IsBoxer(SelectedBoxer) || !IsSlot(SelectedSlot)) {
        PlaySound(CancelSample);
        WaitMouseUp();
        return;
    }
    const int16_t refusal = OpponentRefusal();
    if (refusal != NoMessage)
        return refuse(refusal);
    PlaySound(ClickSample);
    WaitMouseUp();
    const int position = PointedListPosition(RankingsScroll);
    if (position < 0 || position >= 100)
        return;
    // A blank row stores its non-boxer value, which clears the choice. One of the player's own
    // boxers is refused only after being stored, so the choice is then set back to -1 and the
    // earlier opponent is lost.
    ChosenOpponent = ClassTop100[position];
    if (IsBoxer(ChosenOpponent) && Boxers[ChosenOpponent].managerId == ManagedByPlayer) {
        PopupId = OwnBoxersMessage;
        PlaySound(CancelSample);
        ChosenOpponent = -1;
    }
}

void EarlierDate()
{
    WaitMouseUp();
    // Stops at the current month, so the date can't move into the past.
    if (IsDueThisMonth(FightDateMonth, FightDateYear)) {
        PlaySound(CancelSample);
        return;
    }
    PlaySound(ClickSample);
    if (--FightDateMonth < 0) {
        FightDateMonth = 11;
        --FightDateYear;
    }
}

void LaterDate()
{
    WaitMouseUp();
    // Months are 0 to 11, and a date in another year is taken to be in the next one. With
    // GameMonth 9 and a date in month 1 the distance is 12 - 9 + 1 = 4. A distance of 11 may still
    // take one step, so the furthest date is the same month a year ahead, at distance 12.
    const int distance = FightDateYear == GameYear ? FightDateMonth - GameMonth : 12 - GameMonth + FightDateMonth;
    if (distance > 11) {
        PlaySound(CancelSample);
        return;
    }
    PlaySound(ClickSample);
    if (++FightDateMonth > 11) {
        FightDateMonth = 0;
        ++FightDateYear;
    }
}

void SetFight()
{
    WaitMouseUp();
    PlaySound(ClickSample);
    // A full fight table refuses quietly: nothing is written.
    if (ArrangeFight() == Arrangement::TableFull)
        PlaySound(CancelSample);
}

void CancelFight()
{
    // No fight is passed on: ShowScheduledFight has already stored it, with its penalty, during
    // the draw step.
    WaitMouseUp();
    PlaySound(CancelSample);
    CancelScheduledFight();
}

void ScrollList(int step)
{
    WaitMouseUp();
    RankingsScroll = static_cast<int16_t>(RankingsScroll + step);
    if (RankingsScroll < 0) {
        RankingsScroll = 0;
        PlaySound(CancelSample);
    } else if (RankingsScroll >= 100) {
        // Undoes a step past the last page: 80 + 20 = 100 goes back to 80. This 20, the one in
        // ShowPageOf and the one in the page text must agree with ListRowCount, the step of the
        // page buttons.
        RankingsScroll = static_cast<int16_t>(RankingsScroll - 20);
        PlaySound(CancelSample);
    } else {
        PlaySound(ClickSample);
    }
}

void ChangeClass(int step)
{
    PlaySound(ClickSample);
    WaitMouseUp();
    // Classes are numbered from 1 and wrap at both ends. The page, the selected boxer and the
    // chosen opponent are kept.
    int weightClass = RankingsClass + step;
    if (weightClass > WeightClassCount)
        weightClass = 1;
    if (weightClass < 1)
        weightClass = WeightClassCount;
    RankingsClass = static_cast<int16_t>(weightClass);
    FillClassTop100();
}

}  // namespace

void EnterRankingsScreen()
{
    SelectedBoxer = TheManager.managedBoxers[0];
    SelectedSlot = 0;
    ChosenOpponent = -1;
    LoadPictureSlot(SkillPointSlot, "gfx\\SKILLPOINT.tga");
    LoadPictureSlot(RanksSlot, "gfx\\RANKS.jpg");
    LoadCareerPictures();
    SetTopMenuButtons();
    SetButton(NextClassButton, 384, 7, 25, 25, 74, 112, 1, 1, RanksSlot);
    SetButton(PreviousClassButton, 411, 7, 25, 25, 366, 112, 1, 1, RanksSlot);
    SetButton(PreviousBoxerButton, 384, 7, 25, 25, 99, 182, 1, 1, RanksSlot);
    SetButton(NextBoxerButton, 411, 7, 25, 25, 341, 182, 1, 1, RanksSlot);
    SetButton(EarlierDateButton, 384, 7, 25, 25, 99, 412, 1, 1, RanksSlot);
    SetButton(LaterDateButton, 411, 7, 25, 25, 341, 412, 1, 1, RanksSlot);
    SetButton(SetFightButton, 344, 752, 85, 18, 190, 460, 1, 1, MenuSlot);
    SetButton(RankingsPageUpButton, 378, 680, 21, 21, 470, 469, 1, 1, MenuSlot);
    SetButton(RankingsPageDownButton, 400, 680, 21, 21, 700, 469, 1, 1, MenuSlot);
    SetButton(CancelFightButton, 344, 772, 85, 18, 190, 460, 0, 1, MenuSlot);
    ButtonCount = 17;
    // Proposes next month; from month 11 it wraps to month 0 of the following year.
    FightDateMonth = static_cast<int16_t>(GameMonth + 1);
    FightDateYear = GameYear;
    if (FightDateMonth > 11) {
        FightDateMonth = 0;
        ++FightDateYear;
    }
    if (IsBoxer(SelectedBoxer))
        RankingsClass = Boxers[SelectedBoxer].weightClass;
    // A career without boxers still lists a real class.
    if (RankingsClass < 1 || RankingsClass > WeightClassCount)
        RankingsClass = 1;
    FillClassTop100();
    ShowPageOf(SelectedBoxer);
}

void DrawRankingsScreen()
{
    CopySlotRegion(MenuSlot, 0, 0, 800, 600, 0, 0);
    DrawPictureSlot(LeftPanelSlot, 36, 100, DrawOpaque, 0, 1.0f);
    DrawPictureSlot(RightPanelSlot, 546, 100, DrawOpaque, 0, 1.0f);
    CopySlotRegion(RanksSlot, 0, 0, 375, 390, 47, 105);
    if (RankingsClass >= 1 && RankingsClass <= WeightClassCount)
        Centered(WeightClasses[RankingsClass].name, 101, 361, 118);
    CopySlotRegion(MenuSlot, 331, 959, 658, 1012, 432, 105);
    // Uses the button states left by the previous frame's ShowScheduledFight, or by the entry on
    // the first frame, because this frame's call comes later.
    for (int b = SetFightButton; b <= CancelFightButton; ++b)
        if (ButtonTable[b].state > 0)
            BlendButton(b, 0.8f);
    for (int i = 0; i < 9; ++i)
        CopySlotRegion(MenuSlot, 331, 977, 658, 1013, 432, 157 + 34 * i);
    DrawList();
    DrawSelectedBoxer();
    DrawChosenOpponent();
    ShowScheduledFight();
    DrawStatusAndHelp();
    DrawHoveredButton();
}

void UpdateRankingsScreen()
{
    if (MouseClick != 1)
        return;
    // The list is tested first, and a click on it never reaches the buttons.
    if (PointerOnList()) {
        ChooseOpponent();
        return;
    }
    switch (HoveredButton) {
    case NextClassButton: ChangeClass(1); break;
    case PreviousClassButton: ChangeClass(-1); break;
    case PreviousBoxerButton: ChangeSlot(-1); break;
    case NextBoxerButton: ChangeSlot(1); break;
    case EarlierDateButton: EarlierDate(); break;
    case LaterDateButton: LaterDate(); break;
    case SetFightButton: SetFight(); break;
    case RankingsPageUpButton: ScrollList(-ListRowCount); break;
    case RankingsPageDownButton: ScrollList(ListRowCount); break;
    case CancelFightButton: CancelFight(); break;
    default: break;
    }
}

void ResetRankingsScreen()
{
    RankingsScroll = 0;
}
