#include "game/screens/search_screen.h"

#include <cstdint>
#include <cstdio>

#include "game/world/names.h"
#include "game/career/search_list.h"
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
#include "kit/input.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"

namespace {

constexpr int16_t MenuSlot = 6;
constexpr int16_t RanksSlot = 12;
constexpr int NoSurnameNation = 9;

const char* const ReputationNames[10] = {"Unknown", "Bad",  "Poor",      "Below Average", "Average",
                                         "Above Average", "Good", "Very Good", "Great", "Excellent"};

bool IsBoxer(int boxer)
{
    return boxer >= 0 && boxer < BoxerCount;
}

void BlendButton(int index, float alpha)
{
    const Button& b = ButtonTable[index];
    BlendSlotRegion(b.slot, b.srcX, b.srcY, static_cast<float>(b.srcX + b.width), static_cast<float>(b.srcY + b.height),
              b.x, b.y, alpha);
}

void Line(float x1, float y1, float x2, float y2, float alpha)
{
    StrokeLine(x1, y1, x2, y2, 1, 1, 1, alpha);
}

void Centered(const char* text, int x1, int x2, int y)
{
    DrawTextCentered(GameFont, text, x1, x2, y, 0);
}

// One draw per shown value: seeded by the boxer, so his hidden values stay hidden alike.
bool ScoutedValueShown()
{
    return NextRandom() % (TheManager.scouting + 1) + 3 > 5;
}

void SetFilterButtons()
{
    SetButton(25, FreeOnly == 1 ? 411 : 384, 37, 25, 25, 45, 345, 1, 1, RanksSlot);
    SetButton(26, InterestedOnly == 1 ? 411 : 384, 37, 25, 25, 240, 345, 1, 1, RanksSlot);
}

void DrawFixedParts()
{
    CopySlotRegion(MenuSlot, 0, 0, 800, 600, 0, 0);
    DrawPictureSlot(8, 36, 100, DrawOpaque, 0, 1.0f);
    DrawPictureSlot(9, 546, 100, DrawOpaque, 0, 1.0f);
    CopySlotRegion(MenuSlot, 0, 841, 375, 959, 44, 375);
    CopySlotRegion(MenuSlot, 1, 959, 327, 1012, 432, 105);
    CopySlotRegion(MenuSlot, 328, 680, 349, 701, 470, 469);
    CopySlotRegion(MenuSlot, 350, 680, 371, 701, 700, 469);
    CopySlotRegion(MenuSlot, 0, 841, 375, 859, 44, 131);
    for (int i = 0; i < 9; ++i)
        CopySlotRegion(MenuSlot, 1, 977, 327, 1013, 432, 157 + 34 * i);
    for (int i = 0; i < 4; ++i) {
        BlendSlotRegion(RanksSlot, 0, 486, 375, 512, 44, 149 + 26 * i, 0.6f);
        CopySlotRegion(MenuSlot, 157, 865, 185, 884, 180, 399 + 23 * i);
        if (i < 3)
            CopySlotRegion(MenuSlot, 157, 865, 185, 884, 365, 399 + 23 * i);
    }
    Line(44, 106, 419, 106, 1);
    Line(44, 105, 44, 123, 1);
    Line(44, 123, 419, 123, 1);
    Line(419, 105, 419, 123, 1);
    BlendButton(25, 0.8f);
    BlendButton(26, 0.8f);
    DrawTextLeft(GameFont, "Free boxers only", 77, 352, 0);
    DrawTextLeft(GameFont, "Interested boxers", 275, 352, 0);
    DrawTextLeft(GameFont, "Your reputation as manager is", 50, 109, 0);
    const int reputation = TheManager.reputation;
    Centered(reputation >= 0 && reputation < 10 ? ReputationNames[reputation] : "", 280, 415, 109);
    Centered("Search Boxer by Skill", 55, 402, 379);
    for (int b = 7; b <= 22; ++b)
        BlendButton(b, 0.8f);
    for (int i = 0; i < 3; ++i) {
        BlendSlotRegion(RanksSlot, 0, 486, 375, 512, 44, 149 + 26 * (i + 4), 0.6f);
        DrawNumber(GameFont, SearchMinima[i], 180, 210, 403 + 23 * i, 0);
        DrawNumber(GameFont, SearchMinima[3 + i], 365, 395, 403 + 23 * i, 0);
    }
    BlendSlotRegion(RanksSlot, 0, 486, 375, 494, 44, 331, 0.6f);
    Line(44, 340, 419, 340, 0.8f);
    DrawNumber(GameFont, SearchMinima[6], 180, 210, 472, 0);
    BlendButton(27, 0.8f);
    BlendSlotRegion(RanksSlot, 0, 451, 375, 457, 44, 279, 0.9f);
    BlendSlotRegion(RanksSlot, 0, 451, 375, 470, 44, 260, 0.9f);
    BlendSlotRegion(RanksSlot, 0, 451, 50, 469, 70, 303, 0.9f);
    BlendSlotRegion(RanksSlot, 0, 451, 63, 469, 198, 303, 0.9f);
    Line(75, 303, 125, 303, 0.8f);
    Line(75, 322, 125, 322, 0.8f);
    Line(198, 303, 270, 303, 0.8f);
    Line(198, 322, 270, 322, 0.8f);
    Line(44, 260, 419, 260, 0.8f);
    Line(44, 285, 419, 285, 0.8f);
    CopySlotRegion(RanksSlot, 378, 68, 512, 90, 138, 261);
    CopySlotRegion(RanksSlot, 378, 93, 512, 115, 270, 261);
    DrawNumber(GameFont, OfferYears, 85, 118, 307, 0);
    char shares[16];
    std::snprintf(shares, sizeof shares, "%d %%", OfferShares);
    Centered(shares, 200, 256, 307);
    const char* const barLabels[7] = {"STR", "QUI", "AGI", "STA", "END", "TEC", "CHA"};
    for (int k = 0; k < 7; ++k)
        Centered(barLabels[k], 65 + 50 * k, 95 + 50 * k, 240);
    Centered("Duration", 50, 150, 287);
    Centered("Year(s)", 50, 150, 325);
    Centered("Shares on Fights", 150, 310, 287);
    Centered("Percentage", 150, 310, 325);
}

void DrawList()
{
    if (SearchCount <= 0)
        return;
    char text[64];
    const int page = SearchScroll / 20 + 1;
    const int pages = (SearchCount + 19) / 20;
    if (pages > 1)
        std::snprintf(text, sizeof text, "Showing page %d/%d", page, pages);
    else
        std::snprintf(text, sizeof text, "Showing page %d", page);
    Centered(text, 490, 700, 474);
    const uint32_t e = ElapsedMilliseconds() - FightState.LastClockTime;
    float highlight = e <= 1000 ? static_cast<float>(e) / 1000.0f : 1.0f - static_cast<float>(e - 1000) / 1000.0f;
    if (highlight > 0.3f)
        highlight = 0.3f;
    // Columns in the order of the scouting draws: strength, agility, endurance, quickness,
    // stamina, technique, charisma.
    struct Column {
        int skill, x1, x2;
    };
    const Column columns[7] = {{Strength, 568, 580}, {Agility, 620, 640},   {Endurance, 678, 695},
                               {Quickness, 590, 615}, {Stamina, 650, 665},  {Technique, 703, 730},
                               {Charisma, 727, 757}};
    for (int r = 0; r < 20; ++r) {
        const int p = SearchScroll + r;
        if (p < 0 || p >= SearchCount)
            break;
        const int b = SearchList[p];
        if (!IsBoxer(b))
            continue;
        const Boxer& boxer = Boxers[b];
        const float y0 = static_cast<float>(124 + 17 * r);
        const float y1 = static_cast<float>(140 + 17 * r);
        const int y = 126 + 17 * r;
        if (boxer.rank > 100)
            FillRectangle(433, y0, 756, y1, 0, 0, 1, 0.5f);
        if (PointInRect(PointerX, PointerY, 433, static_cast<int>(y0), 755, static_cast<int>(y1)))
            FillRectangle(433, y0, 756, y1, 1, 1, 1, highlight);
        if (boxer.nation == NoSurnameNation)
            std::snprintf(text, sizeof text, "%s", FirstNameOf(boxer));
        else
            std::snprintf(text, sizeof text, "%s %.1s.", SurnameOf(boxer), FirstNameOf(boxer));
        DrawTextLeft(GameFont, text, 435, y, 0);
        SeedRandom(static_cast<uint32_t>(b));
        for (const Column& column : columns) {
            if (ScoutedValueShown())
                DrawNumber(GameFont, static_cast<int>(boxer.skills[column.skill]), column.x1, column.x2, y, 0);
            else
                Centered("?", column.x1, column.x2, y);
        }
        SeedRandom(ElapsedMilliseconds());
    }
}

void DrawSelection()
{
    if (!IsBoxer(SearchSelection))
        return;
    const int b = SearchSelection;
    const Boxer& boxer = Boxers[b];
    const int skills[7] = {Strength, Quickness, Agility, Stamina, Endurance, Technique, Charisma};
    SeedRandom(static_cast<uint32_t>(b));
    for (int k = 0; k < 7; ++k) {
        const bool shown = ScoutedValueShown();
        // A hidden skill is shown distorted, 0.5 to 1.4 times its height.
        float f = static_cast<float>(NextRandom() % 10) / 10.0f + 0.5f;
        if (shown)
            f = 1;
        const float x = static_cast<float>(65 + 50 * k);
        FillRectangle(x, 235, x + 13, 235 - boxer.skills[skills[k]] / 1.75f * f, 1, 0, 0, 1);
        FillRectangle(x + 17, 235, x + 30, 235 - static_cast<float>(boxer.potentials[skills[k]]) / 1.75f * f, 0, 0, 1,
                      1);
    }
    const char* weightClass =
        boxer.weightClass >= 1 && boxer.weightClass <= WeightClassCount ? WeightClasses[boxer.weightClass].name : "";
    char text[128];
    if (boxer.nation == NoSurnameNation)
        std::snprintf(text, sizeof text, "%s, age %d, %s", FirstNameOf(boxer), boxer.age, weightClass);
    else
        std::snprintf(text, sizeof text, "%s %s, age %d, %s", SurnameOf(boxer), FirstNameOf(boxer), boxer.age,
                      weightClass);
    Centered(text, 130, 330, 135);
    SeedRandom(ElapsedMilliseconds());
}

// Held arrows step on the auto-repeat; at its limit a minimum sounds once and waits for
// the release.
void StepMinimum(int entry, bool raise)
{
    int16_t& value = SearchMinima[entry];
    if ((raise ? value < 100 : value > 1) && ArrowRepeatDue(10, 50))
        value = static_cast<int16_t>(value + (raise ? 1 : -1));
    if (value == (raise ? 100 : 1)) {
        PlaySound(CancelSample);
        WaitMouseUp();
    }
}

// The offer terms are the same but step at most every 100 ms, and wait before they sound.
void StepTerm(int16_t& value, int limit, bool raise)
{
    if ((raise ? value < limit : value > 0) && ArrowRepeatDue(10, 100))
        value = static_cast<int16_t>(value + (raise ? 1 : -1));
    if (value == (raise ? limit : 0)) {
        WaitMouseUp();
        PlaySound(CancelSample);
    }
}

void NextPage(int step)
{
    WaitMouseUp();
    SearchScroll = static_cast<int16_t>(SearchScroll + step);
    if (SearchScroll < 0) {
        SearchScroll = 0;
        PlaySound(CancelSample);
    } else if (step > 0 && SearchScroll >= SearchCount) {
        SearchScroll = static_cast<int16_t>(SearchScroll - step);
        PlaySound(CancelSample);
    } else {
        PlaySound(ClickSample);
    }
}

void SignBoxer(int b)
{
    int slot = 0;
    while (slot < SlotCount && TheManager.managedBoxers[slot] != -1)
        ++slot;
    // A stable whose count disagrees with its slots: no boxer without a slot.
    if (slot == SlotCount) {
        PopupId = 7;
        return;
    }
    PopupId = 21;
    Boxer& boxer = Boxers[b];
    boxer.managerId = ManagedByPlayer;
    boxer.contractMonths = static_cast<int16_t>(OfferYears * 12);
    boxer.shares = OfferShares;
    TheManager.managedBoxers[slot] = static_cast<int16_t>(b);
    TrainingPoints[slot] = 25;
    ++ManagedBoxerCount;
    if (ManagedBoxerCount > 1) {
        // A face no other boxer of the stable has.
        bool taken = true;
        while (taken) {
            boxer.portrait = static_cast<int16_t>(NextRandom() % 37 + 1);
            taken = false;
            for (int other : TheManager.managedBoxers)
                taken = taken || (other != b && IsBoxer(other) && Boxers[other].portrait == boxer.portrait);
        }
    }
    // An unranked signing enters the rankings near the bottom of his class.
    if (boxer.rank > 100) {
        for (int i = 0; i < BoxerCount; ++i) {
            Boxer& other = Boxers[i];
            if (other.rank >= 95 && other.rank <= 100 && other.weightClass == boxer.weightClass &&
                other.managerId != ManagedByPlayer) {
                const int16_t rank = other.rank;
                other.rank = boxer.rank;
                boxer.rank = rank;
                break;
            }
        }
    }
    BuildSearchList();
    SortSearchList(SortBySurname);
    SearchSelection = -1;
}

}  // namespace

void EnterSearchScreen()
{
    LoadPictureSlot(RanksSlot, "gfx\\RANKS.jpg");
    // Present after every career start; asked for again so the screen never lacks them.
    LoadPictureSlot(MenuSlot, "gfx\\menu.jpg");
    LoadPictureSlot(8, "gfx\\PANLEFT01.jpg");
    LoadPictureSlot(9, "gfx\\PANRIGHT02.jpg");
    SetTopMenuButtons();
    for (int16_t i = 0; i < 3; ++i) {
        const int16_t y = static_cast<int16_t>(399 + 23 * i);
        SetButton(7 + i, 922, 209, 18, 20, 163, y, 1, 1, MenuSlot);
        SetButton(10 + i, 941, 209, 18, 20, 212, y, 1, 1, MenuSlot);
        SetButton(13 + i, 922, 209, 18, 20, 347, y, 1, 1, MenuSlot);
        SetButton(16 + i, 941, 209, 18, 20, 396, y, 1, 1, MenuSlot);
    }
    SetButton(19, 922, 209, 18, 20, 163, 468, 1, 1, MenuSlot);
    SetButton(20, 941, 209, 18, 20, 212, 468, 1, 1, MenuSlot);
    SetButton(21, 922, 305, 88, 20, 326, 468, 1, 1, MenuSlot);
    SetButton(22, 922, 284, 88, 20, 233, 468, 1, 1, MenuSlot);
    SetButton(23, 378, 680, 21, 21, 470, 469, 1, 1, MenuSlot);
    SetButton(24, 400, 680, 21, 21, 700, 469, 1, 1, MenuSlot);
    SetFilterButtons();
    SetButton(27, 344, 752, 85, 18, 325, 305, 1, 1, MenuSlot);
    SetButton(28, 922, 209, 18, 20, 65, 302, 1, 1, MenuSlot);
    SetButton(29, 922, 209, 18, 20, 180, 302, 1, 1, MenuSlot);
    SetButton(30, 941, 209, 18, 20, 120, 302, 1, 1, MenuSlot);
    SetButton(31, 941, 209, 18, 20, 260, 302, 1, 1, MenuSlot);
    ButtonCount = 32;
}

void DrawSearchScreen()
{
    const uint32_t now = ElapsedMilliseconds();
    if (now - FightState.LastClockTime > 2000)
        FightState.LastClockTime = now;
    if (!LeftButtonPressed())
        RepeatDelay = 200;
    DrawFixedParts();
    DrawList();
    DrawSelection();
    for (int b = 28; b <= 31; ++b)
        BlendButton(b, 0.8f);
    DrawStatusAndHelp();
    DrawHoveredButton();
}

void MakeContractOffer()
{
    WaitMouseUp();
    PlaySound(ClickSample);
    // A selection kept from an earlier career may name one of this career's own boxers:
    // signing him again would put him in two slots.
    const bool own = IsBoxer(SearchSelection) && Boxers[SearchSelection].managerId == ManagedByPlayer;
    if (SearchSelection == -1 || own || OfferYears == 0 || OfferShares == 0) {
        PopupId = 20;
        return;
    }
    if (ManagedBoxerCount >= SlotCount) {
        PopupId = 7;
        return;
    }
    if (!IsBoxer(SearchSelection))
        return;
    const Boxer& boxer = Boxers[SearchSelection];
    // The draws in this order: years, then the value's divisor, then the rank's.
    const int16_t offer = static_cast<int16_t>(OfferYears * (NextRandom() % 5 + 5) + OfferShares +
                                               TheManager.negotiating * 3 + TheManager.reputation * 25);
    const int32_t valueDemand = boxer.value / (NextRandom() % 15 + 11);
    const int32_t demand = valueDemand + (150 - boxer.rank) / (NextRandom() % 5 + 2);
    if (offer > demand) {
        SignBoxer(SearchSelection);
        return;
    }
    PopupId = 22;
    PlaySound(CancelSample);
}

void UpdateSearchScreen()
{
    if (MouseClick != 1)
        return;
    if (PointInRect(PointerX, PointerY, 433, 124, 755, 459)) {
        PlaySound(ClickSample);
        WaitMouseUp();
        const int position = SearchScroll + (PointerY - 124) / 17;
        if (position >= 0 && position < SearchCount)
            SearchSelection = SearchList[position];
    }
    if (PointInRect(PointerX, PointerY, 430, 100, 556, 118)) {
        PlaySound(ClickSample);
        SortSearchList(SortBySurname);
        WaitMouseUp();
    }
    if (PointInRect(PointerX, PointerY, 560, 100, 755, 118)) {
        PlaySound(ClickSample);
        SortSearchList((PointerX - 560) / 28 + 2);
        WaitMouseUp();
    }
    const int button = HoveredButton;
    if (button <= 0)
        return;
    if (button >= 7 && button <= 20) {
        // 7..9 lower, 10..12 raise minima 0..2; 13..15 lower, 16..18 raise 3..5; 19, 20 charisma.
        const int column = button >= 19 ? 2 : button >= 13 ? 1 : 0;
        const int offset = button - 7 - 6 * column;
        const int entry = column == 2 ? 6 : 3 * column + offset % 3;
        StepMinimum(entry, column == 2 ? offset == 1 : offset >= 3);
    }
    switch (button) {
    case 21:
        PlaySound(ClickSample);
        WaitMouseUp();
        for (int16_t& minimum : SearchMinima)
            minimum = 1;
        BuildSearchList();
        break;
    case 22:
        WaitMouseUp();
        PlaySound(ClickSample);
        BuildSearchList();
        SortSearchList(SortBySurname);
        SearchScroll = 0;
        break;
    case 23: NextPage(-20); break;
    case 24: NextPage(20); break;
    case 25:
    case 26:
        WaitMouseUp();
        PlaySound(ClickSample);
        if (button == 25)
            FreeOnly = FreeOnly == 1 ? 0 : 1;
        else
            InterestedOnly = InterestedOnly == 1 ? 0 : 1;
        BuildSearchList();
        break;
    case 27: MakeContractOffer(); break;
    case 28: StepTerm(OfferYears, 5, false); break;
    case 30: StepTerm(OfferYears, 5, true); break;
    case 29: StepTerm(OfferShares, 50, false); break;
    case 31: StepTerm(OfferShares, 50, true); break;
    default: break;
    }
    if (button >= 7 && button <= 31) {
        ButtonTable[25].srcX = FreeOnly == 1 ? 411 : 384;
        ButtonTable[26].srcX = InterestedOnly == 1 ? 411 : 384;
    }
}
