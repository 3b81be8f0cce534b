/*
 * Plays the search screen frame by frame: a draw, then hover, pointer and click set by hand, then
 * an update, with checks on the list, the filters, the offer terms and the sounds. Frame and
 * Release are the two halves of a mouse press, and the repeat delay depends on their order,
 * because drawing with the button up restores the first delay. Time passes only when a test moves
 * SpineTest::Now. The list in SearchList is built from skills and minima that the helpers arrange,
 * so a test knows exactly which boxers it holds.
 */
#include "game/screens/search_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "game/career/search_list.h"
#include "game/fight/fight_state.h"
#include "game/services/buttons.h"
#include "support/drawn_text.h"
#include "screens/career_screen_fixture.h"

namespace {

class SearchScreenTest : public CareerScreenTest {
protected:
    void SetUp() override
    {
        CareerScreenTest::SetUp();
        // Opens the filters wide. ListOnly and ListFirst then raise the first minimum alone, which
        // leaves strength to decide who is listed.
        std::fill(std::begin(SearchMinima), std::end(SearchMinima), int16_t{1});
        TheManager.reputation = 9;
    }
    // Lists exactly the boxers given: they alone are strong enough.
    void ListOnly(std::initializer_list<int> boxers)
    {
        for (int b : boxers)
            Boxers[b].skills[Strength] = 70.0f;
        SearchMinima[0] = 60;
        BuildSearchList();
    }
    // Lists boxers 0 to count - 1, so that a boxer's number equals its position counted from 0
    // when the order is unchanged.
    void ListFirst(int count)
    {
        for (int b = 0; b < count; ++b)
            Boxers[b].skills[Strength] = 70.0f;
        SearchMinima[0] = 60;
        BuildSearchList();
    }
    // One frame with the left button down on `button` (0: only the pointer).
    void Frame(int button, int16_t x = 0, int16_t y = 0)
    {
        // The button must be down before the draw. Drawing with it up would reset the repeat delay
        // in each frame, and a held arrow would never speed up.
        spine.input.leftButton = true;
        DrawSearchScreen();
        // Hover, pointer and click are set after the draw, so the update works with these values
        // whatever the draw left in them.
        HoveredButton = static_cast<int16_t>(button);
        PointerX = x;
        PointerY = y;
        MouseClick = 1;
        spine.input.leftButton = true;
        UpdateSearchScreen();
    }
    // A frame with the button up: the drawer restores the first repeat delay.
    void Release()
    {
        spine.input.leftButton = false;
        MouseClick = 0;
        DrawSearchScreen();
    }
    std::vector<int> Listed() const { return std::vector<int>(SearchList, SearchList + SearchCount); }
    bool Drawn(const std::string& text) const
    {
        for (const DrawnText& t : TextCapture::Texts())
            if (t.text == TextCapture::Visible(text))
                return true;
        return false;
    }
    // Holds `button` one frame a millisecond until `done`; the times between steps of `value`.
    std::vector<uint32_t> HoldAndTime(int button, const int16_t& value, int frames)
    {
        // The value is passed by reference because it is a global that changes inside Frame. The
        // clock moves after the frame, so a step taken in the very first frame gives a gap of 0.
        std::vector<uint32_t> gaps;
        uint32_t last = SpineTest::Now;
        int16_t seen = value;
        for (int i = 0; i < frames; ++i) {
            Frame(button);
            // Only real changes are recorded. A press refused at a limit leaves no gap, which lets
            // the number of gaps stand for the number of steps.
            if (value != seen) {
                gaps.push_back(SpineTest::Now - last);
                last = SpineTest::Now;
                seen = value;
            }
            ++SpineTest::Now;
            if (!spine.input.leftButton)
                break;  // the handler waited for the release
        }
        return gaps;
    }
};

TEST_F(SearchScreenTest, EntryKeepsTheSearchAndShowsTheFilters)
{
    for (int free : {0, 1}) {
        // The two filters are given opposite values in each pass, so a picture tied to the wrong
        // flag would show. Source x 411 is the picture for on and 384 the one for off.
        FreeOnly = static_cast<uint8_t>(free);
        InterestedOnly = static_cast<uint8_t>(1 - free);
        ListFirst(5);
        SearchSelection = 3;
        OfferYears = 2;
        Enter(SearchScreen);
        EXPECT_EQ(ButtonCount, 32);
        EXPECT_EQ(ButtonTable[25].srcX, free ? 411 : 384);
        EXPECT_EQ(ButtonTable[26].srcX, free ? 384 : 411);
        EXPECT_EQ(SearchSelection, 3);
        EXPECT_EQ(SearchMinima[0], 60);
        EXPECT_EQ(OfferYears, 2);
    }
    // The filter's picture follows a toggle.
    FreeOnly = 0;
    Enter(SearchScreen);
    Frame(25);
    EXPECT_EQ(FreeOnly, 1);
    EXPECT_EQ(ButtonTable[25].srcX, 411);
    EXPECT_EQ(FindHoveredButton(50, 350), 25);
}

TEST_F(SearchScreenTest, HeldMinimumSpeedsUpToFiftyMillisecondsAndStopsAtOneHundred)
{
    Enter(SearchScreen);
    Release();
    // Going from 1 to 100 takes 99 steps: one at once, ten with gaps from 191 down to 101, and 88
    // with a gap of 51. That is about six seconds, well within the 10000 frames allowed.
    const std::vector<uint32_t> gaps = HoldAndTime(10, SearchMinima[0], 10000);
    std::vector<uint32_t> expected{0};  // at once: long since the last step
    for (uint32_t delay = 190; delay >= 100; delay -= 10)
        expected.push_back(delay + 1);
    while (expected.size() < gaps.size())
        expected.push_back(51);
    EXPECT_EQ(gaps, expected);
    EXPECT_EQ(SearchMinima[0], 100);
    EXPECT_EQ(gaps.size(), 99u);
    EXPECT_EQ(spine.Plays(CancelSample), 1) << "once, then it waits for the release";
    EXPECT_FALSE(spine.input.leftButton);

    // At the bottom a lower arrow only sounds.
    SpineTest::Played.clear();
    Release();
    Frame(13);
    EXPECT_EQ(SearchMinima[3], 1);
    EXPECT_EQ(spine.Plays(CancelSample), 1);

    // Charisma has its own pair, below the others.
    Release();
    // Moves the clock past any repeat delay, so the next press acts in its first frame.
    SpineTest::Now += 1000;
    Frame(20);
    EXPECT_EQ(SearchMinima[6], 2);
    // Confirms that the other arrows touched nothing else: the first minimum still stands at 100
    // and the rest at 1.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(SearchMinima[i], i == 0 ? 100 : 1) << i;
}

TEST_F(SearchScreenTest, HeldOfferTermsStepEveryHundredMillisecondsAtTheFastest)
{
    Enter(SearchScreen);
    Release();
    const std::vector<uint32_t> yearGaps = HoldAndTime(30, OfferYears, 3000);
    // Five steps lead to the limit of 5 years, so the hold ends long before the delay reaches its
    // floor.
    EXPECT_EQ(yearGaps, (std::vector<uint32_t>{0, 191, 181, 171, 161}));
    EXPECT_EQ(OfferYears, 5);
    EXPECT_EQ(spine.Plays(CancelSample), 1);
    EXPECT_FALSE(spine.input.leftButton) << "it waited for the release";

    Release();
    SpineTest::Now += 1000;
    const std::vector<uint32_t> shareGaps = HoldAndTime(31, OfferShares, 10000);
    ASSERT_EQ(shareGaps.size(), 50u);
    // Gap 0 is the immediate step and gaps 1 to 10 shrink from 191 to 101. From there the speed
    // stays the same up to gap 49, unlike the minima, which go on to 51.
    EXPECT_EQ(shareGaps[10], 101u);
    EXPECT_EQ(shareGaps[49], 101u);
    EXPECT_EQ(OfferShares, 50);

    Release();
    OfferYears = 1;
    SpineTest::Played.clear();
    SpineTest::Now += 1000;
    Frame(28);
    // A single step from 1 to 0 is enough for the limit sound; no further press against the limit
    // is needed.
    EXPECT_EQ(OfferYears, 0);
    EXPECT_EQ(spine.Plays(CancelSample), 1);
}

TEST_F(SearchScreenTest, HeadersSortTheListByNameOrByTheColumnsSkill)
{
    std::strcpy(Surnames[2].name, "Adams");
    SurnameCount = 2;
    ListOnly({3, 4, 5, 6});
    const float skills[4] = {10, 40, 30, 20};
    // Rotates the four values by skill, so neighbouring columns need different orders. For skill 0
    // boxers 3 to 6 get 71, 101, 91 and 81, for skill 1 they get 101, 91, 81 and 71. The added 61
    // keeps them all above the strength minimum of 60.
    for (int i = 0; i < 4; ++i)
        for (int s = 0; s < SkillCount; ++s)
            Boxers[3 + i].skills[s] = skills[(i + s) % 4] + 61;
    Boxers[5].surname = 2;
    Enter(SearchScreen);
    struct Column {
        int16_t x;
        int skill;
    };
    for (const Column c : {Column{561, Strength}, Column{592, Quickness}, Column{620, Agility},
                           Column{650, Stamina}, Column{676, Endurance}, Column{705, Technique},
                           Column{740, Charisma}}) {
        Release();
        Frame(0, c.x, 110);
        const std::vector<int> listed = Listed();
        // Stops here if the list has another length, since the loop below indexes four entries.
        ASSERT_EQ(listed.size(), 4u);
        // Skill columns sort with the highest value first. Equal neighbours would be accepted.
        for (int i = 1; i < 4; ++i)
            EXPECT_GE(Boxers[listed[i - 1]].skills[c.skill], Boxers[listed[i]].skills[c.skill]) << "x " << c.x;
    }
    Release();
    Frame(0, 500, 110);
    EXPECT_EQ(Listed()[0], 5) << "Adams first";
}

TEST_F(SearchScreenTest, PagesAndRowClicks)
{
    TextCapture capture;
    struct Case {
        int count;
        const char* label;
        int scrollAfterNext;
    };
    // A page holds 20 rows. With 21 boxers the next button scrolls to 20 and stays there on a
    // second press; with exactly 20 there is no second page, so the press only sounds.
    for (const Case c : {Case{21, "Showing page 1/2", 20}, Case{20, "Showing page 1", 0}}) {
        SetUp();
        ListFirst(c.count);
        Enter(SearchScreen);
        capture.Clear();
        Release();
        EXPECT_TRUE(Drawn(c.label)) << c.count;
        Frame(24);
        EXPECT_EQ(SearchScroll, c.scrollAfterNext) << c.count;
        EXPECT_EQ(spine.Plays(CancelSample), c.scrollAfterNext == 0 ? 1 : 0);
        Frame(24);
        EXPECT_EQ(SearchScroll, c.scrollAfterNext) << c.count;
        if (c.count == 21) {
            capture.Clear();
            Release();
            EXPECT_TRUE(Drawn("Showing page 2/2"));
            // Rows are 17 pixels high and start at y 124, and 8 more lands inside the row. The
            // first row of page two is entry 20 of the list, because the scroll offset is added to
            // the row.
            Frame(0, 500, 124 + 8);
            EXPECT_EQ(SearchSelection, 20) << "the 21st boxer";
        }
        TearDown();
    }
    // Each pass above ended with its own TearDown, so the fixture is set up again here, also for
    // the TearDown that the test framework runs at the end.
    SetUp();
    ListOnly({7, 8, 9});
    Enter(SearchScreen);
    // Three boxers fill rows 0 to 2. Row 3 lies inside the list area but has no entry behind it,
    // and must not select anything.
    Frame(0, 500, 124 + 17 * 3 + 8);
    EXPECT_EQ(SearchSelection, -1) << "an empty row";
    Frame(0, 500, 124 + 17 * 2 + 8);
    EXPECT_EQ(SearchSelection, 9);
    // A new search keeps the selection.
    Frame(21);
    EXPECT_EQ(SearchSelection, 9);
    // The list has grown from three entries to all boxers, so the search did run while the
    // selection stayed.
    EXPECT_EQ(SearchCount, BoxerCount);
}

TEST_F(SearchScreenTest, ScoutingPatternIsTheBoxersOwnFrameAfterFrame)
{
    TextCapture capture;
    ListOnly({40, 41});
    Enter(SearchScreen);
    // Reduces a row to seven marks, ? for a hidden value and # for a shown one. The x limit leaves
    // out the name at the left of the row.
    const auto rowPattern = [&](int row) {
        std::string pattern;
        for (const DrawnText& t : TextCapture::Texts())
            if (t.y == 126 + 17 * row && t.x >= 560)
                pattern += t.text == "?" ? '?' : '#';
        return pattern;
    };
    for (int scouting : {2, 6, 9}) {
        TheManager.scouting = static_cast<int16_t>(scouting);
        std::string first;
        for (int frame = 0; frame < 3; ++frame) {
            // Moves the clock between frames. A pattern drawn from a clock seed would flicker,
            // while one seeded by the boxer stays the same.
            SpineTest::Now += 29;
            capture.Clear();
            Release();
            EXPECT_EQ(RandomState(), SpineTest::Now) << "reseeded from the clock";
            const std::string pattern = rowPattern(1);
            ASSERT_EQ(pattern.size(), 7u);
            if (frame == 0)
                first = pattern;
            EXPECT_EQ(pattern, first) << scouting;
        }
        // The same boxer on another row hides the same values.
        std::swap(SearchList[0], SearchList[1]);
        capture.Clear();
        Release();
        EXPECT_EQ(rowPattern(0), first) << scouting;
        // Swaps back, so the next scouting value starts with boxer 41 on row 1 again.
        std::swap(SearchList[0], SearchList[1]);
        if (scouting == 2) {
            EXPECT_EQ(first, "???????");
        }
    }
}

TEST_F(SearchScreenTest, AnAcceptedOfferSignsIntoTheNextSlot)
{
    // Two signed boxers fill slots 0 and 1, so the new one must land in slot 2. Their portraits 4
    // and 5 count as taken and may not be given out again.
    Sign(900, 12);
    Boxers[900].portrait = 4;
    Sign(901, 12);
    Boxers[901].portrait = 5;
    // Ranks 95..100 of class 10: the first of them not the player's takes the signing's rank.
    for (int b = 1000; b < 1006; ++b)
        Boxers[b].rank = static_cast<int16_t>(b - 905);
    // Rules out the first two candidates for the exchange of ranks, 95 by its manager and 96 by
    // its class. Boxer 1002 with rank 97 is the next in line and takes over rank 120 from the new
    // signing.
    Boxers[1000].managerId = ManagedByPlayer;
    Boxers[1001].weightClass = 9;
    ListOnly({1000, 1001, 1002, 30});
    Boxers[30].value = 0;
    Boxers[30].managerId = RetiredBoxer;
    Boxers[30].rank = 120;
    SearchSelection = 30;
    OfferYears = 3;
    OfferShares = 15;
    // Points left over in the slot, which the signing must replace by 25 and not add to.
    TrainingPoints[2] = 3;
    Enter(SearchScreen);
    Frame(27);
    EXPECT_EQ(PopupId, 21);
    EXPECT_EQ(TheManager.managedBoxers[2], 30);
    EXPECT_EQ(ManagedBoxerCount, 3);
    EXPECT_EQ(TrainingPoints[2], 25);
    const Boxer& b = Boxers[30];
    EXPECT_EQ(b.managerId, ManagedByPlayer);
    // Three years are stored as 36 months.
    EXPECT_EQ(b.contractMonths, 36);
    EXPECT_EQ(b.shares, 15);
    EXPECT_GE(b.portrait, 1);
    EXPECT_LE(b.portrait, 37);
    EXPECT_NE(b.portrait, 4);
    EXPECT_NE(b.portrait, 5);
    EXPECT_EQ(b.rank, 97) << "rank 95 is the player's and 96 in another class";
    EXPECT_EQ(Boxers[1002].rank, 120);
    EXPECT_EQ(SearchSelection, -1);
    EXPECT_EQ(std::count(SearchList, SearchList + SearchCount, 30), 0);
    // After the signed boxer is taken out, the list must still be in surname order: no entry may
    // sort before its predecessor.
    for (int i = 1; i < SearchCount; ++i)
        ASSERT_FALSE(CompareBoxers(SearchList[i], SearchList[i - 1], SortBySurname)) << i;
    EXPECT_EQ(OfferYears, 3) << "the terms stay for the next offer";
    EXPECT_EQ(BankBalance, 1000) << "no money changes hands";
}

TEST_F(SearchScreenTest, OffersAreRefusedWithTheirPopups)
{
    struct Case {
        const char* what;
        int selection, years, shares, managed, value, popup;
    };
    // The order of the checks shows in two rows. Six boxers with no years give popup 20, so the
    // terms are tested before the full stable, which alone gives popup 7.
    const Case cases[] = {
        {"no boxer", -1, 2, 10, 0, 0, 20},       {"no years", 30, 0, 10, 0, 0, 20},
        {"no shares", 30, 2, 0, 0, 0, 20},       {"no years, six boxers", 30, 0, 10, 6, 0, 20},
        {"six boxers", 30, 2, 10, 6, 0, 7},      {"asks too much", 30, 5, 50, 0, 30000, 22},
        {"already his own", 500, 2, 10, 1, 0, 20},
    };
    for (const Case& c : cases) {
        SetUp();
        TheManager.reputation = 0;
        for (int k = 0; k < c.managed; ++k)
            Sign(500 + k, 12);
        Boxers[30].value = static_cast<int16_t>(c.value);
        SearchSelection = static_cast<int16_t>(c.selection);
        OfferYears = static_cast<int16_t>(c.years);
        OfferShares = static_cast<int16_t>(c.shares);
        Enter(SearchScreen);
        Frame(27);
        EXPECT_EQ(PopupId, c.popup) << c.what;
        EXPECT_EQ(Boxers[30].managerId, FreeBoxer) << c.what;
        // Boxer 500 must appear once if any were signed at the start. In the last row, where he is
        // the one selected, a second entry would mean he had been signed twice.
        EXPECT_EQ(std::count(TheManager.managedBoxers, TheManager.managedBoxers + SlotCount, int16_t{500}),
                  c.managed > 0 ? 1 : 0)
            << c.what;
        EXPECT_EQ(ManagedBoxerCount, c.managed) << c.what;
        // Popup 22, where the boxer asks too much, is the one refusal in the table that also plays
        // the sound.
        EXPECT_EQ(spine.Plays(CancelSample), c.popup == 22 ? 1 : 0) << c.what;
        TearDown();
    }
}

}  // namespace
