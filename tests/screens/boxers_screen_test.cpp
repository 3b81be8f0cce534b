/*
 * Drives the boxers screen as a player would, one frame at a time, and checks the game's global
 * tables, the button table, the sounds and the drawn texts. The fixtures build on each other: the
 * base one signs boxers and presses buttons by number, one adds held arrows on a clock set by
 * hand, and another gathers glyphs into texts. A test signs its boxers first and then enters the
 * screen, since entry picks the boxer on show and lays out the rows. Button numbers from 19 up
 * depend on the open tab, so a tab button is pressed before them.
 */
#include "game/screens/boxers_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/career/contracts.h"
#include "game/screens/main_menu.h"
#include "game/services/game_font.h"
#include "game/services/status_help.h"
#include "kit/sound.h"
#include "screens/career_screen_fixture.h"

namespace {

// The texts drawn in one frame, glyphs on one line and touching each other joined.
std::vector<std::string> Texts;
// Where the glyph before stood: its line, and the x at which its advance ended. They carry over
// from call to call, so Draw resets the line before each frame.
int LastY = -1, LastEnd = 0;

// Called for each glyph drawn. A new text begins on another y or after a gap of more than one
// pixel: after a glyph at x 100 with an advance of 8, the next one joins at 108 or 109 and starts
// a new text at 110.
void CollectText(int index, int x, int y)
{
    const Glyph& g = GameGlyphTable[index];
    if (Texts.empty() || y != LastY || x > LastEnd + 1)
        Texts.emplace_back();
    Texts.back() += static_cast<char>(g.code);
    LastY = y;
    LastEnd = x + g.advance;
}

// Matches a whole text, not a part of one, so looking for "57" is not satisfied by "157" or by "W
// 57".
bool Drawn(const std::string& text)
{
    for (const std::string& t : Texts)
        if (t == text)
            return true;
    return false;
}

class BoxersScreenTest : public CareerScreenTest {
protected:
    // One frame's input with the left button down on `button`.
    void Press(int button)
    {
        // The hovered button is set directly, with no pointer position involved, so a press works
        // whatever the layout. Where the buttons lie is checked apart from this, through
        // FindHoveredButton.
        HoveredButton = static_cast<int16_t>(button);
        MouseClick = 1;
        // Left for the screen to clear: a button that clicks once takes the press and sets this
        // false, while tabs and arrows leave it true. Tests read it afterwards to tell the two
        // kinds apart.
        spine.input.leftButton = true;
        UpdateBoxersScreen();
    }
    void SignFour()
    {
        // They fill slots 0 to 3 in this order, each with a contract of 12 months.
        for (int boxer : {10, 11, 12, 13})
            Sign(boxer, 12);
    }
};

TEST_F(BoxersScreenTest, EntryStopsTheThemeAndShowsTheFirstBoxer)
{
    SignFour();
    PlayThemeMusic();
    ASSERT_TRUE(ThemeMusicPlaying());
    ScreenTab = 3;
    BoxerView = 1;
    SelectedBoxer = -1;  // as the month advance leaves it
    SelectedSlot = 2;
    Enter(BoxersScreen);
    EXPECT_FALSE(ThemeMusicPlaying());
    EXPECT_EQ(ScreenTab, 1);
    EXPECT_EQ(BoxerView, 1) << "the view is kept";
    EXPECT_EQ(SelectedBoxer, 10);
    EXPECT_EQ(SelectedSlot, 0);
    // Thirteen fixed buttons, 0 to 12, and then one row for each signed boxer: 13 + 4 = 17. The
    // rows lie 65 pixels apart and row k is button 13 + k.
    EXPECT_EQ(ButtonCount, 17);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(FindHoveredButton(500, 130 + 65 * k), 13 + k) << k;

    // A boxer already on show stays on show.
    SelectedBoxer = 12;
    SelectedSlot = 2;
    Enter(BoxersScreen);
    EXPECT_EQ(SelectedBoxer, 12);
    EXPECT_EQ(SelectedSlot, 2);
}

// Boxer numbers start at 0 and an empty slot holds -1, so a test for "greater than 0" anywhere in
// the screen would lose this boxer.
TEST_F(BoxersScreenTest, BoxerZeroHasHisRowAndTabsLikeAnyOther)
{
    Sign(0, 12);
    Enter(BoxersScreen);
    EXPECT_EQ(SelectedBoxer, 0);
    EXPECT_EQ(FindHoveredButton(500, 130), 13);
    Press(12);
    EXPECT_EQ(ScreenTab, 4);
    EXPECT_EQ(FindHoveredButton(330, 440), 19);
}

TEST_F(BoxersScreenTest, TabsSwitchAtOnceAndBringTheirButtons)
{
    // All six slots are filled so that the last row, button 18, exists. It must stay reachable on
    // every tab, next to the tab's own buttons, which start at 19.
    for (int boxer : {10, 11, 12, 13, 14, 15})
        Sign(boxer, 12);
    Enter(BoxersScreen);
    struct Case {
        int button;
        int16_t tab;
        int trainingArrow, talk, sixthRow;  // what the pointer finds there
    };
    // The tab is the button number less 8. A 0 means the pointer finds no button there, so the
    // arrows of tab 2 and the talk button of tab 4 must go when their tab closes.
    const Case cases[] = {
        {10, 2, 22, 0, 18},
        {12, 4, 0, 19, 18},
        {9, 1, 0, 0, 18},
        {11, 3, 0, 0, 18},
    };
    for (const Case& c : cases) {
        SpineTest::Played.clear();
        Press(c.button);
        EXPECT_EQ(ScreenTab, c.tab) << c.button;
        EXPECT_TRUE(SpineTest::Played.empty()) << c.button;
        EXPECT_TRUE(spine.input.leftButton) << "a tab does not wait for the release";
        EXPECT_EQ(FindHoveredButton(214, 401), c.trainingArrow) << c.button;
        EXPECT_EQ(FindHoveredButton(330, 440), c.talk) << c.button;
        EXPECT_EQ(FindHoveredButton(500, 110 + 65 * 5 + 20), c.sixthRow) << c.button;
    }
}

TEST_F(BoxersScreenTest, ViewAndBoxerButtonsClickOnce)
{
    SignFour();
    TalkedThisMonth[2] = 1;
    Enter(BoxersScreen);
    Press(12);
    // The talk button's picture tells whether the boxer on show has had his talk: row 712 while it
    // is still to come, 734 once it is done. Only slot 2 is marked here, so the first boxer shows
    // 712.
    EXPECT_EQ(ButtonTable[19].srcY, 712);

    Press(15);
    EXPECT_EQ(SelectedSlot, 2);
    EXPECT_EQ(SelectedBoxer, 12);
    EXPECT_EQ(ButtonTable[19].srcY, 734) << "the talk button shows this boxer's talk";
    EXPECT_FALSE(spine.input.leftButton);
    Press(8);
    EXPECT_EQ(BoxerView, 1);
    Press(7);
    EXPECT_EQ(BoxerView, 0);
    // The boxer row and the two view buttons sound once each; the tab press before them is silent.
    EXPECT_EQ(spine.Plays(ClickSample), 3);
}

class TrainingTest : public BoxersScreenTest {
protected:
    void SetUp() override
    {
        BoxersScreenTest::SetUp();
        Sign(10, 12);
        Enter(BoxersScreen);
        Press(10);
        // No frame is drawn in these tests, so the delay the drawer would set has to be put in by
        // hand. Without it a hold would start from whatever delay was left before.
        RepeatDelay = 200;  // the drawer's value while the button was up
    }
    // Holds `button` for `ms` milliseconds, one frame per millisecond; returns the times
    // (from the press) at which the level changed.
    std::vector<uint32_t> Hold(int button, int exercise, uint32_t ms)
    {
        std::vector<uint32_t> steps;
        const uint32_t start = SpineTest::Now;
        const int total = PlanTotal();
        for (uint32_t t = 0; t < ms; ++t) {
            // The clock moves by hand, so the step times come out exact and do not depend on the
            // machine. It stays at the last frame's time when the hold ends.
            SpineTest::Now = start + t;
            const int16_t before = TrainingPlan[0][exercise];
            Press(button);
            if (TrainingPlan[0][exercise] != before)
                steps.push_back(t);
            EXPECT_TRUE(spine.input.leftButton) << "an arrow does not wait for the release";
        }
        EXPECT_EQ(PlanTotal(), total) << "levels and points always add up to the same";
        return steps;
    }
    // Free points plus the levels of slot 0. An arrow moves one point between the two, so this sum
    // must not change; the reset button is what may change it.
    int PlanTotal() const
    {
        int total = TrainingPoints[0];
        for (int16_t level : TrainingPlan[0])
            total += level;
        return total;
    }
};

TEST_F(TrainingTest, AHeldArrowStepsFasterAndFaster)
{
    const std::vector<uint32_t> steps = Hold(23, 1, 700);
    // Each step takes 25 ms off the delay, down to 100, and the next comes once more than the
    // delay has passed. The first step leaves 175, so the second comes at 176; then 150 gives 327,
    // 125 gives 453, and 100 gives 554 and 655.
    const std::vector<uint32_t> expected = {0, 176, 327, 453, 554, 655};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(TrainingPlan[0][1], 6);
    EXPECT_EQ(TrainingPoints[0], 19);
    EXPECT_EQ(RepeatDelay, 100);
    EXPECT_EQ(spine.Plays(CancelSample), 0);
}

TEST_F(TrainingTest, EveryArrowMovesItsOwnExercise)
{
    const int ups[6] = {22, 23, 24, 28, 29, 30};
    const int downs[6] = {19, 20, 21, 25, 26, 27};
    for (int e = 0; e < 6; ++e) {
        // The clock stands still in this test, so without clearing the last step's time the repeat
        // delay would hold back every press after the first.
        LastStepTime = 0;
        Press(ups[e]);
        EXPECT_EQ(TrainingPlan[0][e], 1) << e;
    }
    EXPECT_EQ(TrainingPoints[0], 19);
    for (int e = 0; e < 6; ++e) {
        LastStepTime = 0;
        Press(downs[e]);
        EXPECT_EQ(TrainingPlan[0][e], 0) << e;
    }
    EXPECT_EQ(PlanTotal(), 25);
}

TEST_F(TrainingTest, AtTheLimitTheCancelSampleSoundsEvery750ms)
{
    TrainingPlan[0][3] = 8;
    TrainingPoints[0] = 1;
    // The one free point goes in at once and takes the level from 8 to 9, which meets both limits
    // together. A third sound would come at 2253 ms, after the hold has ended.
    const std::vector<uint32_t> steps = Hold(28, 3, 2000);
    EXPECT_EQ(steps, std::vector<uint32_t>{0});
    EXPECT_EQ(TrainingPlan[0][3], 9);
    EXPECT_EQ(TrainingPoints[0], 0);
    EXPECT_EQ(spine.Plays(CancelSample), 2) << "after 751 and 1502 ms";

    // No points left: another exercise cannot go up either.
    SpineTest::Played.clear();
    Hold(22, 0, 800);
    EXPECT_EQ(TrainingPlan[0][0], 0);
    EXPECT_EQ(spine.Plays(CancelSample), 1);
}

TEST_F(TrainingTest, DownArrowsAtZeroSoundOnlyOnTheRightColumn)
{
    // The left column's arrows are silent at level 0 and the right column's sound the cancel
    // sample. A hold of 700 ms is shorter than the 751 ms between two sounds, so at most one can
    // fit.
    const struct {
        int button, exercise, sounds;
    } cases[] = {{19, 0, 0}, {20, 1, 0}, {21, 2, 0}, {25, 3, 1}, {26, 4, 1}, {27, 5, 1}};
    for (const auto& c : cases) {
        SpineTest::Played.clear();
        LastStepTime = 0;
        Hold(c.button, c.exercise, 700);
        EXPECT_EQ(spine.Plays(CancelSample), c.sounds) << c.button;
        EXPECT_EQ(TrainingPoints[0], 25);
    }
}

TEST_F(TrainingTest, ResetGivesTheDaysOfTheMonth)
{
    TrainingPlan[0][2] = 4;
    TrainingPlan[0][5] = 9;
    TrainingPoints[0] = 12;
    GameMonth = 4;  // May, 31 days
    Press(31);
    // The old plan added up to 4 + 9 + 12 = 25. The new total is the month's 31 days, and since
    // the free points alone make up that total, every level has gone back to 0.
    EXPECT_EQ(TrainingPoints[0], 31);
    EXPECT_EQ(PlanTotal(), 31);
    EXPECT_TRUE(SpineTest::Played.empty());
}

TEST_F(BoxersScreenTest, TalkOncePerMonth)
{
    struct Case {
        int16_t charisma, morale;
        int popup;
        int16_t moraleAfter;
    };
    // A talk lifts morale by one, with popup 8. Morale already at 10 stays there and gives popup
    // 10, and with charisma 0 the talk fails with popup 9. All of them use up the month's talk.
    const Case cases[] = {
        {15, 9, 8, 10},
        {15, 10, 10, 10},
        {20, 3, 8, 4},
        {0, 5, 9, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        Sign(10, 12);
        Enter(BoxersScreen);
        Press(12);
        TheManager.charisma = c.charisma;
        Boxers[10].morale = c.morale;
        Press(19);
        EXPECT_EQ(PopupId, c.popup) << c.charisma << " " << c.morale;
        EXPECT_EQ(Boxers[10].morale, c.moraleAfter);
        EXPECT_EQ(TalkedThisMonth[0], 1);
        EXPECT_EQ(ButtonTable[19].srcY, 734);
        EXPECT_EQ(spine.Plays(ClickSample), 1);

        // The second talk of the month does nothing, not even a sound.
        PopupId = 0;
        Press(19);
        EXPECT_EQ(PopupId, 0);
        EXPECT_EQ(Boxers[10].morale, c.moraleAfter);
        EXPECT_EQ(spine.Plays(ClickSample), 1);
        TearDown();
    }
    // The loop ends with a TearDown, so the fixture is set up again for the one the test framework
    // runs after the test.
    SetUp();
}

TEST_F(BoxersScreenTest, AfterTheMonthAdvanceTheFirstBoxerIsShownWithHisOwnTalk)
{
    Sign(10, 12);
    Sign(11, 12);
    Enter(BoxersScreen);
    Press(12);
    Press(14);
    TheManager.charisma = 0;
    Press(19);
    EXPECT_EQ(TalkedThisMonth[1], 1);
    Advance();
    Enter(BoxersScreen);
    EXPECT_EQ(SelectedBoxer, 10);
    EXPECT_EQ(SelectedSlot, 0);
    Press(12);
    // The second boxer had his talk before the advance. Both boxers now show the picture of a talk
    // still to come, so the marks were cleared for every slot in use, not just for the one on
    // show.
    EXPECT_EQ(ButtonTable[19].srcY, 712) << "a new month, a new talk";
    Press(14);
    EXPECT_EQ(ButtonTable[19].srcY, 712);
}

TEST_F(BoxersScreenTest, CancelChargesThePenaltyAndClosesUpTheSlots)
{
    SignFour();
    Boxers[12].contractMonths = 11;
    Boxers[12].weightClass = 1;
    // Slot 3 belongs to boxer 13. Its plan, talk and advert get values of their own so the test
    // can see them move down to slot 2 with him when boxer 12 leaves.
    TrainingPlan[3][4] = 7;
    TrainingPoints[3] = 18;
    TalkedThisMonth[3] = 1;
    AdvertOffer.amount[3] = 300;
    AdvertOffer.kind[3] = 2;
    AdvertOffer.months[3] = 4;
    AdvertOffer.accepted[3] = 1;
    BankBalance = 50;
    SelectedBoxer = 12;
    SelectedSlot = 2;
    Enter(BoxersScreen);
    Press(12);
    // Whatever the help line left behind (here the rankings screen's fight cost), the click
    // charges this boxer's own penalty.
    CancelPenalty = 999;
    Press(20);

    // The penalty is taken even when the bank cannot cover it: 50 - 93 leaves -43.
    EXPECT_EQ(BankBalance, 50 - 93);
    EXPECT_EQ(CancelPenalty, 93);
    EXPECT_EQ(Boxers[12].managerId, FreeBoxer);
    EXPECT_EQ(Boxers[12].contractMonths, 0);
    EXPECT_EQ(ManagedBoxerCount, 3);
    const int16_t expected[SlotCount] = {10, 11, 13, -1, -1, -1};
    for (int slot = 0; slot < SlotCount; ++slot)
        EXPECT_EQ(TheManager.managedBoxers[slot], expected[slot]) << slot;
    EXPECT_EQ(TrainingPlan[2][4], 7);
    EXPECT_EQ(TrainingPoints[2], 18);
    EXPECT_EQ(TalkedThisMonth[2], 1);
    EXPECT_EQ(AdvertOffer.amount[2], 300);
    EXPECT_EQ(AdvertOffer.accepted[2], 1);
    // Slots left empty go back to a fresh plan of 25 free points with no advert, so the next boxer
    // signed into one inherits nothing.
    for (int slot = 3; slot < SlotCount; ++slot) {
        EXPECT_EQ(TrainingPoints[slot], 25);
        EXPECT_EQ(TrainingPlan[slot][4], 0);
        EXPECT_EQ(AdvertOffer.amount[slot], 0);
    }
    EXPECT_EQ(SelectedBoxer, 10);
    EXPECT_EQ(SelectedSlot, 0);
    EXPECT_EQ(ScreenTab, 1);
    EXPECT_EQ(ButtonCount, 16);
    EXPECT_EQ(spine.Plays(ClickSample), 1);
}

TEST_F(BoxersScreenTest, CancelRefusalsChangeNothing)
{
    struct Case {
        int boxers;
        uint8_t fightSet;
        int popup;
    };
    // A fight already set refuses with popup 35, and a last boxer with popup 11. The third case
    // has both reasons and gets 35, so the fight is looked at first.
    const Case cases[] = {{2, 1, 35}, {1, 0, 11}, {1, 1, 35}};
    for (const Case& c : cases) {
        SetUp();
        for (int k = 0; k < c.boxers; ++k)
            Sign(10 + k, 12);
        FightSet[0] = c.fightSet;
        Enter(BoxersScreen);
        Press(12);
        Press(20);
        EXPECT_EQ(PopupId, c.popup);
        EXPECT_EQ(spine.Plays(CancelSample), 1);
        EXPECT_EQ(spine.Plays(ClickSample), 0);
        EXPECT_EQ(BankBalance, 1000);
        EXPECT_EQ(ManagedBoxerCount, c.boxers);
        EXPECT_EQ(Boxers[10].managerId, ManagedByPlayer);
        EXPECT_EQ(Boxers[10].contractMonths, 12);
        TearDown();
    }
    SetUp();
}

TEST_F(BoxersScreenTest, RenewalNeedsEightMonthsOrFewer)
{
    Sign(10, 9);
    Enter(BoxersScreen);
    Press(12);
    Press(21);
    EXPECT_EQ(PopupId, 25);
    EXPECT_EQ(Boxers[10].contractMonths, 9);
    EXPECT_EQ(Boxers[10].shares, 5);

    TheManager.negotiating = 6;
    bool seen[12] = {};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        Boxers[10].contractMonths = 8;
        Press(21);
        ASSERT_EQ(PopupId, 24);
        const int added = Boxers[10].contractMonths - 8;
        // These two stop the test on a wrong length before it is used as an index, so nothing is
        // written outside the array.
        ASSERT_GE(added, 6);
        ASSERT_LE(added, 11);
        seen[added] = true;
    }
    for (int added = 6; added <= 11; ++added)
        EXPECT_TRUE(seen[added]) << added;
}

TEST_F(BoxersScreenTest, RenewedSharesFollowNegotiatingAndRank)
{
    struct Case {
        int16_t rank, negotiating, shares;
        int rise, fall;  // the two possible outcomes
    };
    // At rank 47 the changes are +3 or -2, +1 or -1, and +1 or -2 for negotiating 2, 5 and 8; at
    // rank 5 the shares stay put. The last two cases meet the bounds: 49 + 3 stops at 50 and 4 - 2
    // stops at 3.
    const Case cases[] = {
        {47, 2, 20, 23, 18}, {47, 5, 20, 21, 19}, {47, 8, 20, 21, 18},
        {5, 2, 20, 20, 20},  {47, 2, 49, 50, 47}, {47, 2, 4, 7, 3},
    };
    Sign(10, 4);
    Enter(BoxersScreen);
    Press(12);
    for (const Case& c : cases) {
        TheManager.negotiating = c.negotiating;
        Boxers[10].rank = c.rank;
        int rises = 0, falls = 0;
        for (uint32_t seed = 1; seed <= 90; ++seed) {
            SeedRandom(seed);
            // Each renewal adds months and moves the shares, so both are put back. Otherwise the
            // contract would soon pass 8 months and the next press would be refused.
            Boxers[10].contractMonths = 4;
            Boxers[10].shares = c.shares;
            Press(21);
            const int shares = Boxers[10].shares;
            ASSERT_TRUE(shares == c.rise || shares == c.fall) << c.rank << " " << c.negotiating << " -> " << shares;
            rises += shares == c.rise;
            falls += shares == c.fall;
        }
        // With equal outcomes every press counts as a rise and a fall alike, so the comparison
        // below could not hold.
        if (c.rise == c.fall)
            continue;
        EXPECT_GT(rises, 0);
        EXPECT_GT(falls, rises) << "a fall is the likelier outcome";
    }
}

class BoxersDrawingTest : public BoxersScreenTest {
protected:
    void SetUp() override
    {
        BoxersScreenTest::SetUp();
        // The picture names no file: the tests read the text through the glyph watcher and need no
        // image.
        LoadFont(GameFont, "gfx\\no-such-font.tga", GameGlyphTable);
        SetGlyphWatcher(CollectText);
    }
    void TearDown() override
    {
        // The watcher goes first, so no glyph drawn later reaches CollectText.
        SetGlyphWatcher(nullptr);
        FreeFont(GameFont);
        BoxersScreenTest::TearDown();
    }
    void Draw()
    {
        Texts.clear();
        LastY = -1;
        DrawBoxersScreen();
    }
    void AddFight(int index, int opponent, int16_t winner, int16_t ko, int16_t tko, uint8_t unanimous, int16_t a,
                  int16_t b)
    {
        // Boxer 10 is always side A. All fights share one date, so only their place in the table
        // tells older from newer. Months count from 0, so 2 is shown as MAR.
        Fight& f = Fights[index];
        f.boxerA = 10;
        f.boxerB = static_cast<int16_t>(opponent);
        f.month = 2;
        f.year = 2030;
        f.winner = winner;
        f.koRound = ko;
        f.tkoRound = tko;
        f.unanimous = unanimous;
        f.pointsA = a;
        f.pointsB = b;
    }
};

TEST_F(BoxersDrawingTest, StatisticsShowTheLastNineFightsWithTheirResults)
{
    Sign(10, 12);
    std::strcpy(FirstNames[3].name, "Kim");
    std::strcpy(Surnames[2].name, "Park");
    Boxers[20].firstName = 3;
    Boxers[20].surname = 2;
    // Older fights first in the table; the five newest carry the results looked at.
    for (int i = 0; i < 6; ++i)
        AddFight(100 + i, 21, 10, 3, 0, 0, 0, 0);
    AddFight(200, 20, 10, 4, 0, 0, 0, 0);
    AddFight(201, 20, 20, 0, 7, 0, 0, 0);
    // With both rounds filled in, the T.K.O. is the one shown. In the same way the draw below has
    // a K.O. round and is still shown as a decision.
    AddFight(202, 20, 10, 5, 6, 0, 0, 0);
    AddFight(203, 20, 20, 0, 0, 0, 340, 350);
    AddFight(204, 20, DrawWinner, 2, 0, 1, 342, 342);
    AddFight(205, 20, 10, 0, 0, 1, 351, 330);
    Enter(BoxersScreen);
    BoxerView = 1;
    Draw();
    EXPECT_TRUE(Drawn("(MAR/2030) vs. K. Park"));
    // The points shown are a third of those stored, rounded down: 351 and 330 give 117-110, while
    // 340 and 350 give 113-116.
    EXPECT_TRUE(Drawn("VICTORY by Unanim.Dec. (117-110)"));
    EXPECT_TRUE(Drawn("DRAW by Unanim.Dec. (114-114)"));
    EXPECT_TRUE(Drawn("LOST by Split Dec. (113-116)"));
    EXPECT_TRUE(Drawn("VICTORY by T.K.O. at 6 round"));
    EXPECT_TRUE(Drawn("LOST by T.K.O. at 7 round"));
    EXPECT_TRUE(Drawn("VICTORY by K.O. at 4 round"));
    int oldest = 0;
    for (const std::string& t : Texts)
        oldest += t == "VICTORY by K.O. at 3 round";
    EXPECT_EQ(oldest, 3) << "nine rows: six newest, then three of the older ones";
}

TEST_F(BoxersDrawingTest, NamesTabsAndTheRepeatDelay)
{
    Sign(10, 12);
    Sign(11, 12);
    std::strcpy(FirstNames[3].name, "Pedro");
    Boxers[10].firstName = 3;
    Boxers[10].surname = 0;
    Boxers[10].nation = 9;
    std::strcpy(Nations[9].shortName, "MEX");
    Boxers[10].rank = 57;
    Boxers[10].wins = 12;
    Boxers[10].koWins = 8;
    Boxers[10].value = 4321;
    Boxers[10].contractMonths = 14;
    Boxers[10].shares = 7;
    TrainingPoints[0] = 17;
    Enter(BoxersScreen);

    Draw();
    EXPECT_TRUE(Drawn("Pedro"));
    EXPECT_TRUE(Drawn("Pedro  (MEX)")) << "an empty surname in the list";
    EXPECT_TRUE(Drawn("57"));
    EXPECT_TRUE(Drawn("W 12"));
    EXPECT_TRUE(Drawn("KO 8"));
    EXPECT_TRUE(Drawn("$ 4321"));
    EXPECT_TRUE(Drawn("Actual / Potential Boxer Skills"));

    Press(10);
    spine.input.leftButton = true;
    // A value the drawer would not set itself, so the checks show whether it kept the delay or put
    // it back to 200.
    RepeatDelay = 150;
    Draw();
    EXPECT_TRUE(Drawn("Training points left to assign <17>"));
    EXPECT_TRUE(Drawn("Heavy Bag"));
    EXPECT_EQ(RepeatDelay, 150) << "not reset while the button is held";
    spine.input.leftButton = false;
    Draw();
    EXPECT_EQ(RepeatDelay, 200);

    Press(12);
    Draw();
    EXPECT_TRUE(Drawn("14 months, 7% shares"));
    EXPECT_TRUE(Drawn("Talk with him to improve morale"));
}

TEST_F(BoxersDrawingTest, NoBoxerLeftDrawsAndClicksSafely)
{
    // The last boxer retired: no slot is filled and the free fight records hold boxer -1.
    SelectedBoxer = -1;
    Enter(BoxersScreen);
    EXPECT_EQ(ButtonCount, 13);
    // This view lists fights by boxer number, so with -1 selected the free records could pass for
    // his fights.
    BoxerView = 1;
    Draw();
    EXPECT_FALSE(Drawn("Actual / Potential Boxer Skills"));
    Press(12);
    for (int button : {19, 20, 21}) {
        Press(button);
        EXPECT_EQ(PopupId, 0);
    }
    EXPECT_EQ(BankBalance, 1000);
}

}  // namespace
