#include "game/screens/rankings_screen.h"

#include <cstdio>

#include "game/world/names.h"
#include "game/fight/fight_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/services/popups.h"
#include "game/screens/screen_state.h"
#include "game/services/sounds.h"
#include "game/services/status_help.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "kit/graphic.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"

int16_t RankingsScroll = 0;

namespace {

constexpr int16_t MenuSlot = 6;
constexpr int16_t RanksSlot = 12;
constexpr int NoSurnameNation = 9;

bool IsBoxer(int boxer)
{
    return boxer >= 0 && boxer < BoxerCount;
}

bool IsSlot(int slot)
{
    return slot >= 0 && slot < SlotCount;
}

void BlendButton(int index)
{
    const Button& b = ButtonTable[index];
    if (KGraphic* picture = PictureSlots[MenuSlot].picture.get())
        picture->BlendRegionTransformed(b.srcX, b.srcY, static_cast<float>(b.srcX + b.width),
                                        static_cast<float>(b.srcY + b.height), b.x, b.y, 0, 1, 0.8f);
}

void Centered(const char* text, int x1, int x2, int y)
{
    DrawTextCentered(GameFont, text, x1, x2, y, 0);
}

// The list shows the page that holds a ranked boxer; an unranked one leaves the page alone.
void ShowPageOf(int boxer)
{
    if (!IsBoxer(boxer))
        return;
    const int rank = Boxers[boxer].rank;
    if (rank >= 1 && rank <= 100)
        RankingsScroll = static_cast<int16_t>((rank - 1) / 20 * 20);
}

// True when the date month/year lies after the current month.
bool AfterThisMonth(int month, int year)
{
    return (year == GameYear && month > GameMonth) || year > GameYear;
}

// A fight to be played this month is dated the month after the current one.
bool IsThisMonthsDate(int month, int year)
{
    if (GameMonth == 11)
        return month == 0 && year > GameYear;
    return month == GameMonth + 1 && year == GameYear;
}

void DrawSixSkills(const Boxer& boxer, int firstY, bool scouted, int boxerIndex)
{
    const char* const labels[6] = {"STRENGTH", "AGILITY", "ENDURANCE", "QUICKNESS", "STAMINA", "TECHNIQUE"};
    const int skills[6] = {Strength, Agility, Endurance, Quickness, Stamina, Technique};
    if (scouted)
        SeedRandom(static_cast<uint32_t>(boxerIndex));
    for (int i = 0; i < 6; ++i) {
        const int y = firstY + 14 * (i % 3);
        const bool left = i < 3;
        DrawTextLeft(GameFont, labels[i], left ? 80 : 250, y, 0);
        const int x1 = left ? 180 : 365;
        const int x2 = left ? 219 : 395;
        // Hidden values stay hidden the same way every frame: the draws follow the boxer.
        const bool shown = !scouted || NextRandom() % (TheManager.scouting + 1) + 3 > 5;
        if (shown)
            DrawNumber(GameFont, static_cast<int>(boxer.skills[skills[i]]), x1, x2, y, 0);
        else
            Centered("?", x1, x2, y);
    }
    if (scouted)
        SeedRandom(ElapsedMilliseconds());
}

void DrawList()
{
    const uint32_t now = ElapsedMilliseconds();
    const uint32_t d = now - FightState.LastClockTime;
    float pulse = d <= 1000 ? static_cast<float>(d) / 1000.0f : 2.0f - static_cast<float>(d) / 1000.0f;
    if (pulse < 0.4f)
        pulse = 0.4f;
    for (int r = 0; r < 20; ++r) {
        const int n = RankingsScroll + r;
        if (n < 0 || n >= 100)
            break;
        const int b = ClassTop100[n];
        if (!IsBoxer(b))
            continue;
        const Boxer& boxer = Boxers[b];
        const float y0 = static_cast<float>(124 + 17 * r);
        const float y1 = static_cast<float>(140 + 17 * r);
        const int y = 126 + 17 * r;
        if (boxer.managerId == ManagedByPlayer) {
            if (b == SelectedBoxer)
                FillRectangle(433, y0, 756, y1, pulse, 0, 0, 1);
            else
                FillRectangle(433, y0, 756, y1, 0.3f, 0.3f, 0.3f, 1);
        }
        if (PointInRect(PointerX, PointerY, 433, static_cast<int>(y0), 755, static_cast<int>(y1)))
            FillRectangle(433, y0, 756, y1, 0, 0, 0, 1);
        if (b == ChosenOpponent)
            FillRectangle(433, y0, 756, y1, 0, pulse, 0, 1);
        DrawNumber(GameFont, boxer.rank, 435, 470, y, 0);
        char name[64];
        if (boxer.nation == NoSurnameNation)
            std::snprintf(name, sizeof name, "%s", FirstNameOf(boxer));
        else
            std::snprintf(name, sizeof name, "%s %.1s.", SurnameOf(boxer), FirstNameOf(boxer));
        DrawTextLeft(GameFont, name, 485, y, 0);
        DrawNumber(GameFont, boxer.wins, 630, 638, y, 0);
        DrawNumber(GameFont, boxer.draws, 665, 675, y, 0);
        DrawNumber(GameFont, boxer.losses, 700, 717, y, 0);
        DrawNumber(GameFont, boxer.koWins, 732, 747, y, 0);
    }
    char page[48];
    std::snprintf(page, sizeof page, "Showing page %d/%d", RankingsScroll / 20 + 1, 5);
    Centered(page, 490, 700, 474);
    if (d > 2000)
        FightState.LastClockTime = now;
}

void DrawSelectedBoxer()
{
    if (!IsBoxer(SelectedBoxer))
        return;
    const Boxer& boxer = Boxers[SelectedBoxer];
    char text[96];
    if (boxer.nation == NoSurnameNation)
        std::snprintf(text, sizeof text, "%s", FirstNameOf(boxer));
    else
        std::snprintf(text, sizeof text, "%s %s", SurnameOf(boxer), FirstNameOf(boxer));
    Centered(text, 130, 330, 189);
    std::snprintf(text, sizeof text, "%s %d", MonthNameOf(FightDateMonth), FightDateYear);
    Centered(text, 130, 334, 419);
    Centered(boxer.fitness >= 3 ? "This boxer is ready to fight" : "This boxer can't fight now", 130, 334, 215);
    DrawSixSkills(boxer, 232, false, SelectedBoxer);
}

void DrawChosenOpponent()
{
    if (!IsBoxer(ChosenOpponent))
        return;
    const Boxer& boxer = Boxers[ChosenOpponent];
    const char* nation = boxer.nation >= 1 && boxer.nation <= NationCount ? Nations[boxer.nation].longName : "";
    char text[128];
    if (boxer.nation == NoSurnameNation)
        std::snprintf(text, sizeof text, "%s, age %d, from %s", FirstNameOf(boxer), boxer.age, nation);
    else
        std::snprintf(text, sizeof text, "%s %s, age %d, from %s", SurnameOf(boxer), FirstNameOf(boxer), boxer.age,
                      nation);
    Centered(text, 130, 330, 316);
    DrawSixSkills(boxer, 331, true, ChosenOpponent);
}

// The selected boxer's fight set since the last month advance, with its date, purse and the
// cancel button in place of the date and set buttons.
void ShowScheduledFight()
{
    ButtonTable[11].state = ButtonTable[12].state = ButtonTable[13].state = 1;
    ButtonTable[16].state = -1;
    ScheduledFight = -1;
    if (!IsBoxer(SelectedBoxer) || !IsSlot(SelectedSlot) || FightSet[SelectedSlot] != 1 ||
        TheManager.managedBoxers[SelectedSlot] != SelectedBoxer)
        return;
    ButtonTable[11].state = ButtonTable[12].state = ButtonTable[13].state = -1;
    CopySlotRegion(RanksSlot, 0, 390, 375, 450, 47, 380);
    for (int f = 0; f < FightCount; ++f) {
        const Fight& fight = Fights[f];
        if (fight.boxerA != SelectedBoxer || !AfterThisMonth(fight.month, fight.year))
            continue;
        ScheduledFight = static_cast<int16_t>(f);
        FightCancelCost = static_cast<int16_t>(fight.purse / 2);
        ChosenOpponent = fight.boxerB;
        ButtonTable[16].state = 1;
        char text[48];
        std::snprintf(text, sizeof text, "%s %d", MonthNameOf(fight.month), fight.year);
        Centered(text, 65, 218, 418);
        std::snprintf(text, sizeof text, "%d $", fight.purse);
        DrawTextRight(GameFont, text, 360, 418, 0);
        return;
    }
}

// The first unplayed fight of the boxer: the opponent shown again when he is reselected.
int FirstUnplayedOpponent(int boxer)
{
    for (const Fight& fight : Fights)
        if (fight.boxerA == boxer && fight.winner == -1)
            return fight.boxerB;
    return -1;
}

void ShowBoxerOfSlot()
{
    SelectedBoxer = IsSlot(SelectedSlot) ? TheManager.managedBoxers[SelectedSlot] : -1;
}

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
    if (FightSet[SelectedSlot] == 1)
        return refuse(4);
    if (Boxers[SelectedBoxer].fitness < 3)
        return refuse(34);
    for (const Fight& fight : Fights)
        if (fight.boxerA == SelectedBoxer && fight.winner != -1 && IsThisMonthsDate(fight.month, fight.year))
            return refuse(30);
    PlaySound(ClickSample);
    WaitMouseUp();
    const int position = RankingsScroll + (PointerY - 124) / 17;
    if (position < 0 || position >= 100)
        return;
    ChosenOpponent = ClassTop100[position];
    if (IsBoxer(ChosenOpponent) && Boxers[ChosenOpponent].managerId == ManagedByPlayer) {
        PopupId = 1;
        PlaySound(CancelSample);
        ChosenOpponent = -1;
    }
}

void EarlierDate()
{
    WaitMouseUp();
    if (IsThisMonthsDate(FightDateMonth, FightDateYear)) {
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
    if (!IsBoxer(ChosenOpponent)) {
        PopupId = 6;
        return;
    }
    if (!IsBoxer(SelectedBoxer) || !IsSlot(SelectedSlot))
        return;
    const Boxer& own = Boxers[SelectedBoxer];
    const Boxer& opponent = Boxers[ChosenOpponent];
    if (own.weightClass != opponent.weightClass) {
        PopupId = 3;
        return;
    }
    if (own.rank - opponent.rank > 5) {
        PopupId = 2;
        return;
    }
    for (const Fight& fight : Fights) {
        if (fight.boxerB == ChosenOpponent && fight.month == FightDateMonth && fight.year == FightDateYear) {
            PopupId = 5;
            return;
        }
    }
    int free = -1;
    for (int f = 0; f < FightCount && free < 0; ++f)
        if (Fights[f].boxerA == -1)
            free = f;
    // A full fight table refuses quietly: nothing is written.
    if (free < 0) {
        PlaySound(CancelSample);
        return;
    }
    Fight& fight = Fights[free];
    fight.boxerA = SelectedBoxer;
    fight.boxerB = ChosenOpponent;
    fight.month = FightDateMonth;
    fight.year = FightDateYear;
    const int r = NextRandom() % 10;
    fight.rounds = r <= 2 ? 12 : r <= 6 ? 10 : 8;
    FightSet[SelectedSlot] = 1;
    fight.purse = FightPurse(SelectedBoxer, ChosenOpponent);
}

void CancelFight()
{
    WaitMouseUp();
    PlaySound(CancelSample);
    if (ScheduledFight < 0 || ScheduledFight >= FightCount || !IsSlot(SelectedSlot))
        return;
    Fight& fight = Fights[ScheduledFight];
    fight.boxerA = -1;
    fight.boxerB = -1;
    fight.month = 0;
    fight.year = 0;
    fight.winner = -1;
    AddMoney(BankBalance, -FightCancelCost);
    FightSet[SelectedSlot] = 0;
    // Freed now: a second click in the same frame finds nothing to cancel.
    ScheduledFight = -1;
}

void ScrollList(int step)
{
    WaitMouseUp();
    RankingsScroll = static_cast<int16_t>(RankingsScroll + step);
    if (RankingsScroll < 0) {
        RankingsScroll = 0;
        PlaySound(CancelSample);
    } else if (RankingsScroll >= 100) {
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
    int weightClass = RankingsClass + step;
    if (weightClass > WeightClassCount)
        weightClass = 1;
    if (weightClass < 1)
        weightClass = WeightClassCount;
    RankingsClass = static_cast<int16_t>(weightClass);
    FillClassTop100();
}

}  // namespace

void FillClassTop100()
{
    for (int p = 0; p < 100; ++p) {
        for (int i = 0; i < BoxerCount; ++i) {
            if (Boxers[i].rank == p + 1 && Boxers[i].weightClass == RankingsClass) {
                ClassTop100[p] = static_cast<int16_t>(i);
                break;
            }
        }
    }
}

int16_t FightPurse(int a, int b)
{
    const Boxer& own = Boxers[a];
    const Boxer& opponent = Boxers[b];
    const int ranks = (101 - own.rank) / 3 + (101 - opponent.rank) / 3;
    const float heavier = static_cast<float>(18 - own.weightClass) / 15.0f + 1.0f;
    const float p =
        (static_cast<float>(ranks) + own.skills[Charisma] / 5.0f + opponent.skills[Charisma] / 5.0f) * heavier + 5.0f;
    return static_cast<int16_t>(static_cast<int>(p) / 10 * 10);
}

void EnterRankingsScreen()
{
    SelectedBoxer = TheManager.managedBoxers[0];
    SelectedSlot = 0;
    ChosenOpponent = -1;
    LoadPictureSlot(3, "gfx\\SKILLPOINT.tga");
    LoadPictureSlot(RanksSlot, "gfx\\RANKS.jpg");
    // Present after every career start; asked for again so the screen never lacks them.
    LoadPictureSlot(MenuSlot, "gfx\\menu.jpg");
    LoadPictureSlot(8, "gfx\\PANLEFT01.jpg");
    LoadPictureSlot(9, "gfx\\PANRIGHT02.jpg");
    SetTopMenuButtons();
    SetButton(7, 384, 7, 25, 25, 74, 112, 1, 1, RanksSlot);
    SetButton(8, 411, 7, 25, 25, 366, 112, 1, 1, RanksSlot);
    SetButton(9, 384, 7, 25, 25, 99, 182, 1, 1, RanksSlot);
    SetButton(10, 411, 7, 25, 25, 341, 182, 1, 1, RanksSlot);
    SetButton(11, 384, 7, 25, 25, 99, 412, 1, 1, RanksSlot);
    SetButton(12, 411, 7, 25, 25, 341, 412, 1, 1, RanksSlot);
    SetButton(13, 344, 752, 85, 18, 190, 460, 1, 1, MenuSlot);
    SetButton(14, 378, 680, 21, 21, 470, 469, 1, 1, MenuSlot);
    SetButton(15, 400, 680, 21, 21, 700, 469, 1, 1, MenuSlot);
    SetButton(16, 344, 772, 85, 18, 190, 460, 0, 1, MenuSlot);
    ButtonCount = 17;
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
    DrawPictureSlot(8, 36, 100, DrawOpaque, 0, 1.0f);
    DrawPictureSlot(9, 546, 100, DrawOpaque, 0, 1.0f);
    CopySlotRegion(RanksSlot, 0, 0, 375, 390, 47, 105);
    if (RankingsClass >= 1 && RankingsClass <= WeightClassCount)
        Centered(WeightClasses[RankingsClass].name, 101, 361, 118);
    CopySlotRegion(MenuSlot, 331, 959, 658, 1012, 432, 105);
    for (int b = 13; b <= 16; ++b)
        if (ButtonTable[b].state > 0)
            BlendButton(b);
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
    if (PointInRect(PointerX, PointerY, 433, 124, 755, 459)) {
        ChooseOpponent();
        return;
    }
    switch (HoveredButton) {
    case 7: ChangeClass(1); break;
    case 8: ChangeClass(-1); break;
    case 9: ChangeSlot(-1); break;
    case 10: ChangeSlot(1); break;
    case 11: EarlierDate(); break;
    case 12: LaterDate(); break;
    case 13: SetFight(); break;
    case 14: ScrollList(-20); break;
    case 15: ScrollList(20); break;
    case 16: CancelFight(); break;
    default: break;
    }
}
