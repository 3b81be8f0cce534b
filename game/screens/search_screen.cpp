/*
 * Draws and runs the screen where boxers are searched by minimum skills and offered a contract.
 * EnterSearchScreen loads the pictures and lays out the buttons; after that each frame draws first
 * and updates second, because the drawer's last call, DrawHoveredButton, samples the MouseClick
 * that UpdateSearchScreen tests. A click can pick a row of SearchList, sort the list, turn a page,
 * step a value or rebuild the list. The picked boxer is kept in SearchSelection, which
 * DrawSelection shows as bars. Filters, minima and offer terms live in shared variables, so the
 * next frame shows whatever a click has changed.
 */
#include "game/screens/search_screen.h"

#include <cstdint>
#include <cstdio>

#include "game/career/search_list.h"
#include "game/career/signing.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/list_rows.h"
#include "game/services/picture_slots.h"
#include "game/services/screen_buttons.h"
#include "game/services/sounds.h"
#include "game/services/status_help.h"
#include "game/world/names.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "kit/graphic.h"
#include "kit/input.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"

namespace {

const char* const ReputationNames[10] = {"Unknown", "Bad",  "Poor",      "Below Average", "Average",
                                         "Above Average", "Good", "Very Good", "Great", "Excellent"};

void Line(float x1, float y1, float x2, float y2, float alpha)
{
    StrokeLine(x1, y1, x2, y2, 1, 1, 1, alpha);
}

void SetFilterButtons()
{
    // The source column selects the look: 411 when the filter is 1, 384 for other values.
    // UpdateSearchScreen repeats this choice after a click, so both places must change together.
    SetButton(FreeOnlyButton, FreeOnly == 1 ? 411 : 384, 37, 25, 25, 45, 345, 1, 1, RanksSlot);
    SetButton(InterestedOnlyButton, InterestedOnly == 1 ? 411 : 384, 37, 25, 25, 240, 345, 1, 1, RanksSlot);
}

void DrawFixedParts()
{
    // The 800 x 600 background covers the whole last frame, so it must come first; panels, strips,
    // lines and text are then laid over it in that order of need.
    CopySlotRegion(MenuSlot, 0, 0, 800, 600, 0, 0);
    DrawPictureSlot(LeftPanelSlot, 36, 100, DrawOpaque, 0, 1.0f);
    DrawPictureSlot(RightPanelSlot, 546, 100, DrawOpaque, 0, 1.0f);
    CopySlotRegion(MenuSlot, 0, 841, 375, 959, 44, 375);
    CopySlotRegion(MenuSlot, 1, 959, 327, 1012, 432, 105);
    CopySlotRegion(MenuSlot, 328, 680, 349, 701, 470, 469);
    CopySlotRegion(MenuSlot, 350, 680, 371, 701, 700, 469);
    CopySlotRegion(MenuSlot, 0, 841, 375, 859, 44, 131);
    // The strips are 36 pixels high and placed 34 apart, so neighbours overlap by 2 pixels and
    // leave no gap.
    for (int i = 0; i < 9; ++i)
        CopySlotRegion(MenuSlot, 1, 977, 327, 1013, 432, 157 + 34 * i);
    for (int i = 0; i < 4; ++i) {
        // Four 26-pixel strips from y 149; the loop further down adds three more with i + 4.
        // Together they end at 149 + 7 * 26 = 331, where an 8-pixel strip closes the area.
        BlendSlotRegion(RanksSlot, 0, 486, 375, 512, 44, 149 + 26 * i, 0.6f);
        CopySlotRegion(MenuSlot, 157, 865, 185, 884, 180, 399 + 23 * i);
        if (i < 3)
            CopySlotRegion(MenuSlot, 157, 865, 185, 884, 365, 399 + 23 * i);
    }
    Line(44, 106, 419, 106, 1);
    Line(44, 105, 44, 123, 1);
    Line(44, 123, 419, 123, 1);
    Line(419, 105, 419, 123, 1);
    BlendButton(FreeOnlyButton, 0.8f);
    BlendButton(InterestedOnlyButton, 0.8f);
    DrawTextLeft(GameFont, "Free boxers only", 77, 352, 0);
    DrawTextLeft(GameFont, "Interested boxers", 275, 352, 0);
    DrawTextLeft(GameFont, "Your reputation as manager is", 50, 109, 0);
    const int reputation = TheManager.reputation;
    // The range test keeps a reputation outside 0..9 from reading past the ten names.
    Centered(reputation >= 0 && reputation < 10 ? ReputationNames[reputation] : "", 280, 415, 109);
    Centered("Search Boxer by Skill", 55, 402, 379);
    // Relies on the button numbers from FirstMinimumArrow to SearchButton being consecutive.
    for (int b = FirstMinimumArrow; b <= SearchButton; ++b)
        BlendButton(b, 0.8f);
    for (int i = 0; i < 3; ++i) {
        BlendSlotRegion(RanksSlot, 0, 486, 375, 512, 44, 149 + 26 * (i + 4), 0.6f);
        // Entries 0..2 are the left column, 3..5 the right and 6 the single box below, the same
        // numbering SkillArrowOf returns as its row.
        DrawNumber(GameFont, SearchMinima[i], 180, 210, 403 + 23 * i, 0);
        DrawNumber(GameFont, SearchMinima[3 + i], 365, 395, 403 + 23 * i, 0);
    }
    BlendSlotRegion(RanksSlot, 0, 486, 375, 494, 44, 331, 0.6f);
    Line(44, 340, 419, 340, 0.8f);
    DrawNumber(GameFont, SearchMinima[6], 180, 210, 472, 0);
    BlendButton(OfferButton, 0.8f);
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
    // Each label spans 30 pixels at a pitch of 50, matching the pair of bars DrawSelection stands
    // above it.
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
    // SearchScroll is a list position, not a page: 40 with 20 rows a page gives page 3.
    const int page = SearchScroll / ListRowCount + 1;
    // Rounds up, so a partly filled last page counts: 41 boxers give (41 + 19) / 20 = 3 pages.
    const int pages = (SearchCount + ListRowCount - 1) / ListRowCount;
    if (pages > 1)
        std::snprintf(text, sizeof text, "Showing page %d/%d", page, pages);
    else
        std::snprintf(text, sizeof text, "Showing page %d", page);
    Centered(text, 490, 700, 474);
    const uint32_t e = ElapsedMilliseconds() - LastClockTime;
    // The pointed row's highlight pulses over the 2000 ms after which DrawSearchScreen restarts
    // LastClockTime. It rises for a second and falls for a second, but the cap below flattens the
    // top: 0.2 at 200 ms, 0.3 from 300 to 1700 ms, 0.1 at 1900 ms.
    float highlight = e <= 1000 ? static_cast<float>(e) / 1000.0f : 1.0f - static_cast<float>(e - 1000) / 1000.0f;
    if (highlight > 0.3f)
        highlight = 0.3f;
    // Columns in the order of the scouting draws: strength, agility, endurance, quickness,
    // stamina, technique, charisma.
    struct Column {
        // The index into Boxer::skills, then the x range its number or question mark is drawn in.
        int skill, x1, x2;
    };
    const Column columns[7] = {{Strength, 568, 580}, {Agility, 620, 640},   {Endurance, 678, 695},
                               {Quickness, 590, 615}, {Stamina, 650, 665},  {Technique, 703, 730},
                               {Charisma, 727, 757}};
    for (int r = 0; r < ListRowCount; ++r) {
        const int p = SearchScroll + r;
        // The last page may be short, so drawing ends at the first position outside the list.
        if (p < 0 || p >= SearchCount)
            break;
        const int b = SearchList[p];
        // An entry that is no boxer leaves its row blank; the rows after it keep their places, so
        // clicks still match what is drawn.
        if (!IsBoxer(b))
            continue;
        const Boxer& boxer = Boxers[b];
        const ListRow row = ListRowAt(r);
        const int y = row.textY;
        if (boxer.rank > 100)
            FillRectangle(433, row.top, 756, row.bottom, 0, 0, 1, 0.5f);
        if (row.pointed)
            FillRectangle(433, row.top, 756, row.bottom, 1, 1, 1, highlight);
        DrawTextLeft(GameFont, RowName(boxer).c_str(), 435, y, 0);
        // Seeding with the boxer's index makes the draws below repeat in every frame; otherwise
        // the question marks would jump between columns while the player looks. For the same
        // reason the order of the columns must not change.
        SeedRandom(static_cast<uint32_t>(b));
        for (const Column& column : columns) {
            if (ScoutedValueShown())
                DrawNumber(GameFont, static_cast<int>(boxer.skills[column.skill]), column.x1, column.x2, y, 0);
            else
                Centered("?", column.x1, column.x2, y);
        }
        // Returns the generator to a time-based seed, so that later random numbers do not follow
        // from the last boxer drawn.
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
    // Seeded by the boxer as in DrawList, so the hidden skills and their distortion hold still
    // from frame to frame.
    SeedRandom(static_cast<uint32_t>(b));
    for (int k = 0; k < 7; ++k) {
        // The draw comes before Rnd, and Rnd runs even for a shown skill. Each skill thus goes
        // through the same calls whatever the result, and moving either one would change which
        // values appear.
        const bool shown = ScoutedValueShown();
        // A hidden skill is shown distorted, 0.5 to 1.4 times its height.
        float f = static_cast<float>(Rnd(10)) / 10.0f + 0.5f;
        if (shown)
            f = 1;
        const float x = static_cast<float>(65 + 50 * k);
        // Bars grow upwards from y 235. A skill of 70 is 70 / 1.75 = 40 pixels high when shown, so
        // it ends at y 195; hidden with f = 0.5 it is 20 pixels. The potential beside it uses the
        // same f, which keeps the ratio of the two bars true.
        FillRectangle(x, 235, x + 13, 235 - boxer.skills[skills[k]] / 1.75f * f, 1, 0, 0, 1);
        FillRectangle(x + 17, 235, x + 30, 235 - static_cast<float>(boxer.potentials[skills[k]]) / 1.75f * f, 0, 0, 1,
                      1);
    }
    char text[128];
    std::snprintf(text, sizeof text, "%s, age %d, %s", SurnameAndFirstName(boxer).c_str(), boxer.age,
                  WeightClassNameOf(boxer));
    Centered(text, 130, 330, 135);
    SeedRandom(ElapsedMilliseconds());
}

// Held arrows step on the auto-repeat; at its limit a minimum sounds once and waits for
// the release.
void StepMinimum(int entry, bool raise)
{
    int16_t& value = SearchMinima[entry];
    // The limit is tested before ArrowRepeatDue, which changes LastStepTime and RepeatDelay when
    // it returns true; at the limit neither is touched. Values stay within 1..100.
    if ((raise ? value < 100 : value > 1) && ArrowRepeatDue(10, 50))
        value = static_cast<int16_t>(value + (raise ? 1 : -1));
    // Tested after the step, so the step that reaches the limit sounds at once, and so does a
    // press on a value already there.
    if (value == (raise ? 100 : 1)) {
        PlaySound(CancelSample);
        WaitMouseUp();
    }
}

// The offer terms are the same but step at most every 100 ms, and wait before they sound.
void StepTerm(int16_t& value, int limit, bool raise)
{
    // Terms run from 0 to the limit, 5 for the years and 50 for the shares, where minima start at
    // 1.
    if ((raise ? value < limit : value > 0) && ArrowRepeatDue(10, 100))
        value = static_cast<int16_t>(value + (raise ? 1 : -1));
    if (value == (raise ? limit : 0)) {
        WaitMouseUp();
        PlaySound(CancelSample);
    }
}

void NextPage(int step)
{
    // Waiting for the release first makes one press turn one page; without it a held button would
    // run through the list.
    WaitMouseUp();
    SearchScroll = static_cast<int16_t>(SearchScroll + step);
    // Paging up from the first page gives -20, which is put back to 0 with the cancel sample.
    if (SearchScroll < 0) {
        SearchScroll = 0;
        PlaySound(CancelSample);
    } else if (step > 0 && SearchScroll >= SearchCount) {
        // Undoes the step when it would pass the end: with 45 boxers, 40 + 20 = 60 goes back to
        // 40. An empty list stays at 0 the same way.
        SearchScroll = static_cast<int16_t>(SearchScroll - step);
        PlaySound(CancelSample);
    } else {
        PlaySound(ClickSample);
    }
}

}  // namespace

void EnterSearchScreen()
{
    LoadPictureSlot(RanksSlot, "gfx\\RANKS.jpg");
    // Slots that already hold a picture are left alone by LoadPictureSlot, so entering the screen
    // again does not reload them.
    LoadCareerPictures();
    SetTopMenuButtons();
    // Takes twelve consecutive button numbers from FirstMinimumArrow; the two charisma arrows are
    // placed one by one because the grid has only six skills.
    SetSkillArrowGrid(FirstMinimumArrow);
    SetButton(CharismaDownButton, 922, 209, 18, 20, 163, 468, 1, 1, MenuSlot);
    SetButton(CharismaUpButton, 941, 209, 18, 20, 212, 468, 1, 1, MenuSlot);
    SetButton(ResetMinimaButton, 922, 305, 88, 20, 326, 468, 1, 1, MenuSlot);
    SetButton(SearchButton, 922, 284, 88, 20, 233, 468, 1, 1, MenuSlot);
    SetButton(SearchPageUpButton, 378, 680, 21, 21, 470, 469, 1, 1, MenuSlot);
    SetButton(SearchPageDownButton, 400, 680, 21, 21, 700, 469, 1, 1, MenuSlot);
    SetFilterButtons();
    SetButton(OfferButton, 344, 752, 85, 18, 325, 305, 1, 1, MenuSlot);
    SetButton(YearsDownButton, 922, 209, 18, 20, 65, 302, 1, 1, MenuSlot);
    SetButton(SharesDownButton, 922, 209, 18, 20, 180, 302, 1, 1, MenuSlot);
    SetButton(YearsUpButton, 941, 209, 18, 20, 120, 302, 1, 1, MenuSlot);
    SetButton(SharesUpButton, 941, 209, 18, 20, 260, 302, 1, 1, MenuSlot);
    // Makes buttons 1..31 live for FindHoveredButton; a button added with a higher number would
    // not react until this is raised.
    ButtonCount = 32;
}

void DrawSearchScreen()
{
    const uint32_t now = ElapsedMilliseconds();
    // Restarts the pulse before DrawList reads it, which keeps the highlight from falling far
    // below 0.
    if (now - LastClockTime > 2000)
        LastClockTime = now;
    // Letting go of the button restores the slow first repeat, so a new press does not go on at
    // the speed the last one reached.
    if (!LeftButtonPressed())
        RepeatDelay = 200;
    DrawFixedParts();
    DrawList();
    DrawSelection();
    // Drawn after the panel parts and the selection so that the arrows of the offer terms lie on
    // top.
    for (int b = YearsDownButton; b <= SharesUpButton; ++b)
        BlendButton(b, 0.8f);
    DrawStatusAndHelp();
    DrawHoveredButton();
}

void MakeContractOffer()
{
    // The release is awaited before the offer is made, so one press makes one offer.
    WaitMouseUp();
    PlaySound(ClickSample);
    if (OfferContract() == OfferOutcome::Refused)
        PlaySound(CancelSample);
}

void UpdateSearchScreen()
{
    if (MouseClick != 1)
        return;
    if (PointerOnList()) {
        PlaySound(ClickSample);
        WaitMouseUp();
        const int position = PointedListPosition(SearchScroll);
        // Rows below the end of a short page can be clicked too; the bounds test then keeps the
        // old selection.
        if (position >= 0 && position < SearchCount)
            SearchSelection = SearchList[position];
    }
    if (PointerWithin(430, 100, 556, 118)) {
        PlaySound(ClickSample);
        SortSearchList(SortBySurname);
        WaitMouseUp();
    }
    if (PointerWithin(560, 100, 755, 118)) {
        PlaySound(ClickSample);
        // Seven sort keys follow one another from SortByStrength, one for every 28 pixels: x 600
        // gives 40 / 28 = 1, the second key, and the right edge 755 gives 195 / 28 = 6, the last.
        SortSearchList((PointerX - 560) / 28 + SortByStrength);
        WaitMouseUp();
    }
    const int button = HoveredButton;
    if (button <= 0)
        return;
    if (button >= FirstMinimumArrow && button < CharismaDownButton) {
        // Works only with the same first number that was given to SetSkillArrowGrid.
        const SkillArrow arrow = SkillArrowOf(button, FirstMinimumArrow);
        StepMinimum(arrow.row, arrow.up);
    }
    // The seventh minimum, charisma, has its two arrows of its own.
    if (button == CharismaDownButton || button == CharismaUpButton)
        StepMinimum(6, button == CharismaUpButton);
    switch (button) {
    case ResetMinimaButton:
        PlaySound(ClickSample);
        WaitMouseUp();
        // 1 is the lowest value StepMinimum allows, so this is the widest search the arrows could
        // set.
        for (int16_t& minimum : SearchMinima)
            minimum = 1;
        BuildSearchList();
        break;
    case SearchButton:
        WaitMouseUp();
        PlaySound(ClickSample);
        BuildSearchList();
        // A new search starts from the first page in surname order, whatever sort or page was in
        // use.
        SortSearchList(SortBySurname);
        SearchScroll = 0;
        break;
    case SearchPageUpButton: NextPage(-ListRowCount); break;
    case SearchPageDownButton: NextPage(ListRowCount); break;
    case FreeOnlyButton:
    case InterestedOnlyButton:
        WaitMouseUp();
        PlaySound(ClickSample);
        if (button == FreeOnlyButton)
            FreeOnly = FreeOnly == 1 ? 0 : 1;
        else
            InterestedOnly = InterestedOnly == 1 ? 0 : 1;
        // Runs after the flag has flipped, so the list is built with the new filter.
        BuildSearchList();
        break;
    case OfferButton: MakeContractOffer(); break;
    case YearsDownButton: StepTerm(OfferYears, 5, false); break;
    case YearsUpButton: StepTerm(OfferYears, 5, true); break;
    case SharesDownButton: StepTerm(OfferShares, 50, false); break;
    case SharesUpButton: StepTerm(OfferShares, 50, true); break;
    default: break;
    }
    if (button >= FirstMinimumArrow && button <= SharesUpButton) {
        // Only the source column changes, so the button's place and state stay as set on entry.
        ButtonTable[FreeOnlyButton].srcX = FreeOnly == 1 ? 411 : 384;
        ButtonTable[InterestedOnlyButton].srcX = InterestedOnly == 1 ? 411 : 384;
    }
}
