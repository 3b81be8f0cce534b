/*
 * Checks the pre-fight screen by writing fights, boxers and career values into the game's global
 * tables, entering the screen, and then reading back the rows, hit areas, drawn text and state
 * changes. Enter must come after the tables are filled, since the tests take the month's list from
 * that call. Input goes in through Press, which names a button by number, or through pointer
 * clicks and UpdateScreen, which follow whichever screen is current. Row k answers to button 7 + k
 * for the interactive fight and 13 + k for the instant result, and button 19 advances the month.
 */
#include "game/screens/pre_fight_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fight/fight_fixture.h"
#include "fight/fight_result_fixture.h"
#include "game/fight/fight_result.h"
#include "game/screens/fight_result_screen.h"
#include "game/services/buttons.h"
#include "screens/career_screen_fixture.h"
#include "support/drawn_text.h"

namespace {

// Builds on the fight result fixture because an instant result leaves this screen for the result
// screen, so both need their state prepared.
class PreFightTest : public CareerScreenFixture<FightResultTest> {
protected:
    void SetUp() override
    {
        CareerScreenFixture::SetUp();
        SignPlayer();
    }
    void TearDown() override
    {
        // PurseDue is a global and outlives the test object, so a test that ends with a purse
        // pending must not hand it to the next one.
        PurseDue = 0;
        CareerScreenFixture::TearDown();
    }
    static void Arrange(int index, int month, int year, int16_t boxerA = Player, int16_t rounds = 12)
    {
        Fight& fight = Fights[index];
        // Starts from a blank record, so a winner, stoppage round or points left by an earlier
        // case cannot leak in. Loops that arrange the same index again rely on this.
        fight = Fight{};
        fight.boxerA = boxerA;
        fight.boxerB = Rival;
        fight.month = static_cast<int16_t>(month);
        fight.year = static_cast<int16_t>(year);
        // -1 marks a fight not yet played. Any other value, DrawWinner included, takes it off the
        // list.
        fight.winner = -1;
        fight.rounds = rounds;
        fight.purse = 500;
    }
    // One frame's input with the left button down on `button`.
    void Press(int button)
    {
        // Sets the hovered button directly, so the result does not depend on pointer coordinates.
        // The hit areas are checked separately through FindHoveredButton.
        HoveredButton = static_cast<int16_t>(button);
        MouseClick = 1;
        spine.input.leftButton = true;
        UpdatePreFightScreen();
    }
    std::vector<int16_t> Listed() const { return std::vector<int16_t>(MonthFights, MonthFights + MonthFightRows); }
    static bool Shows(const DrawnText& text)
    {
        const std::vector<DrawnText>& texts = TextCapture::Texts();
        // Compares the whole DrawnText, so a right string drawn at the wrong place does not count
        // as shown.
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(PreFightTest, AFightDatedNextMonthIsDueNow)
{
    struct Case {
        const char* name;
        int gameMonth, gameYear, month, year;
        bool listed;
    };
    // Months count from 0, so 4 is MAY and 11 is DEC. For DEC the wanted month is 0 and the year
    // must be later than the current one: 2031 and 2033 pass, 2030 does not.
    const Case cases[] = {
        {"MAY lists JUN", 4, 2030, 5, 2030, true},
        {"not this month's date", 4, 2030, 4, 2030, false},
        {"not two months ahead", 4, 2030, 6, 2030, false},
        {"not next year's JUN", 4, 2030, 5, 2031, false},
        {"NOV lists DEC of the same year", 10, 2030, 11, 2030, true},
        {"DEC lists JAN of the next year", 11, 2030, 0, 2031, true},
        {"DEC lists JAN of any later year", 11, 2030, 0, 2033, true},
        {"DEC does not list JAN of its own year", 11, 2030, 0, 2030, false},
        {"DEC does not list DEC", 11, 2030, 11, 2030, false},
        {"JAN lists FEB", 0, 2031, 1, 2031, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMonth = static_cast<int16_t>(c.gameMonth);
        GameYear = static_cast<int16_t>(c.gameYear);
        // Each case overwrites record 50, so there is a single candidate and row 0 holds either 50
        // or -1.
        Arrange(50, c.month, c.year);
        Enter(PreFightScreen);
        EXPECT_EQ(MonthFights[0], c.listed ? 50 : -1);
        // The row's two buttons exist only with a fight behind them: x 440 finds the interactive
        // one, x 730 the instant one, and an empty row answers 0.
        EXPECT_EQ(FindHoveredButton(440, 130), c.listed ? 7 : 0);
        EXPECT_EQ(FindHoveredButton(730, 130), c.listed ? 13 : 0);
    }
    // Neither a played fight nor one of a boxer who has left the player is due.
    GameMonth = 4;
    GameYear = 2030;
    Arrange(50, 5, 2030);
    Fights[50].winner = Rival;
    Arrange(51, 5, 2030, Rival);
    Enter(PreFightScreen);
    EXPECT_EQ(Listed(), std::vector<int16_t>(6, -1));
}

TEST_F(PreFightTest, SixRowsInTableOrderAndTheRestWhenRowsFreeUp)
{
    // Seven due fights for six rows, written out of order. The list must come back by ascending
    // record number, which leaves 9999 as the one that does not fit.
    const int indexes[] = {900, 12, 4000, 7, 300, 9999, 55};
    for (int index : indexes)
        Arrange(index, 5, 2030);
    Enter(PreFightScreen);
    EXPECT_EQ(Listed(), (std::vector<int16_t>{7, 12, 55, 300, 900, 4000}));
    EXPECT_EQ(ButtonCount, 20);
    for (int k = 0; k < 6; ++k) {
        // Rows are 64 pixels apart: for k = 2 the points at y 258 must find buttons 9 and 15.
        EXPECT_EQ(FindHoveredButton(440, 130 + 64 * k), 7 + k);
        EXPECT_EQ(FindHoveredButton(730, 130 + 64 * k), 13 + k);
    }
    // A draw also counts as played, so record 12 drops out, the later rows move up and 9999 gets
    // the sixth row.
    Fights[12].winner = DrawWinner;
    Enter(PreFightScreen);
    EXPECT_EQ(Listed(), (std::vector<int16_t>{7, 55, 300, 900, 4000, 9999}));
}

TEST_F(PreFightTest, RowsNameTheClassTheBoxersAndTheRounds)
{
    Boxers[Rival].firstName = 1;  // Joe Smith
    Arrange(20, 5, 2030, Player, 10);
    Arrange(21, 5, 2030);
    Arrange(22, 5, 2030, Player, 8);
    // Copied after Rival's first name is set. The nation and first name are then changed on the
    // copy alone, so rows 0 and 1 still read J. Smith.
    Boxers[140] = Boxers[Rival];
    Fights[22].boxerB = 140;
    Boxers[140].nation = 9;
    Boxers[140].firstName = 2;  // Li, a first name only
    Enter(PreFightScreen);
    TextCapture capture;
    DrawPreFightScreen();
    EXPECT_TRUE(Shows(TextCapture::Centered("Middleweight", 440, 750, 114)));
    EXPECT_TRUE(Shows(TextCapture::Centered("A. Kone - J. Smith", 440, 750, 133)));
    EXPECT_TRUE(Shows(TextCapture::Centered("Rounds: 10", 440, 750, 150)));
    // Each text line of a row moves down by 64 per row: the rounds line at 150 becomes 214 in row
    // 1, and the names line at 133 becomes 261 in row 2.
    EXPECT_TRUE(Shows(TextCapture::Centered("Rounds: 12", 440, 750, 214)));
    EXPECT_TRUE(Shows(TextCapture::Centered("A. Kone - Li", 440, 750, 261)));
    for (int r = 3; r < 6; ++r)
        EXPECT_TRUE(Shows(TextCapture::Centered("NO MATCH SCHEDULED", 440, 755, 133 + 64 * r))) << r;
    EXPECT_FALSE(Shows(TextCapture::Centered("NO MATCH SCHEDULED", 440, 755, 133 + 64 * 2)));

    // The opponent's first name alone when he is of nation 9, the player's when his boxer is.
    Boxers[140].nation = 2;
    // Nation 9 replaces initial and surname by the first name, and now applies to the other side.
    // No new Enter is needed, because the names are read from Boxers at drawing time.
    Boxers[Player].nation = 9;
    capture.Clear();
    DrawPreFightScreen();
    EXPECT_TRUE(Shows(TextCapture::Centered(" Amadou - L. Smith", 440, 750, 261)));
}

TEST_F(PreFightTest, CareerPanelShowsTheLastResultsOldestLeftAndTheDetailedCounts)
{
    // The newest result is in the last slot, and 0 means no result. Just the final three are
    // filled, with 1, 2 and 3 drawn as W, L and D from left to right.
    const int16_t results[10] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
    std::copy(results, results + 10, LastResults);
    TheManager.wins = 4;
    TheManager.losses = 2;
    TheManager.titlesWon = 1;
    TheManager.titlesLost = 3;
    FightEarnings = 1234;
    struct Past {
        int16_t boxerA, winner, ko, tko;
        uint8_t unanimous;
    };
    // A win or loss falls into one of four columns: knockout, technical knockout, unanimous, or
    // neither mark. The last record is a knockout win for its own boxerA, yet the knockout count
    // stays at 1 because that boxer is not the player's.
    const Past past[] = {
        {Player, Player, 3, 0, 0},      {Player, Player, 0, 5, 0},  {Player, Player, 0, 0, 1},
        {Player, Player, 0, 0, 0},      {Player, Player, 0, 0, 0},  {Player, Rival, 0, 0, 1},
        {Player, DrawWinner, 0, 0, 0},  // draws are not counted
        {Rival, Rival, 2, 0, 0},        // not the player's boxer
    };
    int index = 100;
    for (const Past& p : past) {
        Arrange(index, 1, 2030, p.boxerA);
        Fights[index].winner = p.winner == Rival ? Fights[index].boxerB : p.winner;
        if (p.winner == Player)
            Fights[index].winner = p.boxerA;
        Fights[index].koRound = p.ko;
        Fights[index].tkoRound = p.tko;
        Fights[index].unanimous = p.unanimous;
        ++index;
    }
    Enter(PreFightScreen);
    TextCapture capture;
    DrawPreFightScreen();
    const char* letters[3] = {"W", "L", "D"};
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(Shows(TextCapture::Centered(letters[c - 1], 30 + 35 * c, 60 + 35 * c, 280))) << c;
    // The totals come from TheManager while the four columns are counted from Fights. The numbers
    // differ on purpose, 4 against 1 + 1 + 1 + 2 = 5, so mixing up the sources would show.
    EXPECT_TRUE(Shows(TextCapture::Left("Won: 4", 60, 350)));
    EXPECT_TRUE(Shows(TextCapture::Left("Lost: 2", 60, 370)));
    const int won[4] = {1, 1, 1, 2};
    const int lost[4] = {0, 0, 1, 0};
    for (int c = 0; c < 4; ++c) {
        const int x0 = 132 + 70 * c;
        EXPECT_TRUE(Shows(TextCapture::Centered(std::to_string(won[c]), x0, x0 + 68, 350))) << c;
        EXPECT_TRUE(Shows(TextCapture::Centered(std::to_string(lost[c]), x0, x0 + 68, 370))) << c;
    }
    EXPECT_TRUE(Shows(TextCapture::Centered("1", 260, 300, 400)));
    EXPECT_TRUE(Shows(TextCapture::Centered("3", 370, 410, 400)));
    EXPECT_TRUE(Shows(TextCapture::Right("1234 $", 400, 420)));
    EXPECT_TRUE(Shows(TextCapture::Centered("DECEMBER 2060", 200, 410, 440)));
}

TEST_F(PreFightTest, TheAdvanceWaitsForEveryListedFight)
{
    Arrange(50, 5, 2030);
    Enter(PreFightScreen);
    Press(19);
    EXPECT_EQ(PopupId, 29);
    EXPECT_EQ(spine.Plays(ClickSample), 1);
    EXPECT_EQ(GameMonth, 4);
    EXPECT_EQ(TipOfTheMonth, 0);
    // The press is used up even when the advance is refused, so the same click cannot act again in
    // the next frame.
    EXPECT_FALSE(spine.input.leftButton);

    // With nothing left to play the month moves on once, and the new month is listed.
    Fights[50].winner = Rival;
    // Month 6 is two months ahead of month 4 and not yet due. Once the month moves to 5 it is next
    // month's fight and must appear in row 0 without the test entering again.
    Arrange(51, 6, 2030);
    PopupId = 0;
    SpineTest::Played.clear();
    Enter(PreFightScreen);
    Press(19);
    EXPECT_EQ(GameMonth, 5);
    EXPECT_EQ(Boxers[Player].contractMonths, 11);
    EXPECT_GE(TipOfTheMonth, 1);
    EXPECT_LE(TipOfTheMonth, 9);
    EXPECT_EQ(spine.Plays(ClickSample), 1);
    EXPECT_EQ(ScreenId, PreFightScreen);
    EXPECT_EQ(MonthFights[0], 51);
}

TEST_F(PreFightTest, ExpiringContractsAreWarnedOfOnceAMonth)
{
    struct Case {
        const char* name;
        std::vector<int> contracts;  // of the player's boxers, Player's first
        int16_t popup;
    };
    // A contract with 1 month left triggers the warning and one with 2 does not. The popup differs
    // by whether the expiring boxer is the player's only one.
    const Case cases[] = {
        {"the only boxer", {1}, 31},
        {"one of several", {9, 1}, 14},
        {"no contract below 2", {2, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases reset themselves with SetUp and TearDown, in addition to the framework's own
        // calls. Both must therefore stand being run twice in a row.
        SetUp();
        GameMonth = 4;
        Boxers[Player].contractMonths = static_cast<int16_t>(c.contracts[0]);
        for (size_t i = 1; i < c.contracts.size(); ++i)
            Sign(static_cast<int>(140 + i), c.contracts[i]);
        Enter(PreFightScreen);
        Press(19);
        if (c.popup != 0) {
            EXPECT_EQ(PopupId, c.popup);
            EXPECT_EQ(ContractWarningShown, 1);
            EXPECT_TRUE(SpineTest::Played.empty()) << "the warning is silent";
            EXPECT_EQ(GameMonth, 4) << "the warning does not advance";
            EXPECT_EQ(TipOfTheMonth, 0);
            // Stands for the player closing the popup. ContractWarningShown is still 1, so the
            // second press goes through to the advance, which plays the single click counted
            // below.
            PopupId = 0;
            Press(19);
        }
        EXPECT_EQ(spine.Plays(ClickSample), 1);
        EXPECT_GE(TipOfTheMonth, 1);
        EXPECT_EQ(ContractWarningShown, 0) << "the advance cleared it";
        TearDown();
    }
}

TEST_F(PreFightTest, InstantResultDecidesFromTheSkillSums)
{
    struct Case {
        const char* name;
        float playerSkill, rivalSkill;  // each of the seven skills
        int16_t rounds;
        std::vector<Draw> draws;
        char winner;  // 'A', 'B' or 'D'
        int16_t ko, tko;
        uint8_t unanimous;
        int16_t pointsA, pointsB;
    };
    // Any value from 3 to 69 out of 70 leaves a close fight to the points; 2 or less turns it into
    // a stoppage, as later cases show.
    const Draw decision{70, 3, 69};
    // The lead is the difference of the seven-skill sums: 52.8 against 50 gives 19.6 and counts as
    // close, while 52.9 gives 20.3. Decision points follow the rounds, 27 each for the winner and
    // 24 for the loser, so 12 rounds give 324 to 288; a draw gives 30 each. A stoppage round is
    // drawn from one less than the scheduled rounds, plus 1: with 8 rounds, a draw of 6 out of 7
    // means round 7.
    const Case cases[] = {
        {"close, the player unanimously", 52.8f, 50, 12, {Exactly(2, 0), Exactly(50, 24), {30, 0, 16}, decision, Exactly(9, 7)},
         'A', 0, 0, 1, 324, 288},
        {"close, the opponent split", 50, 50.7f, 12, {Exactly(2, 1), Exactly(50, 25), {30, 18, 29}, decision, {9, 0, 6}},
         'B', 0, 0, 0, 288, 324},
        {"close, a draw", 50, 50, 12, {Any(2), Exactly(50, 3), Exactly(30, 17), decision, {9, 0, 6}}, 'D', 0, 0, 0, 360, 360},
        {"the stronger by 20 wins 40 in 80", 52.9f, 50, 10, {Any(2), Exactly(80, 39), decision, Exactly(9, 8)},
         'A', 0, 0, 1, 270, 240},
        {"the weaker by 20 wins the other 40", 52.9f, 50, 10, {Any(2), Exactly(80, 40), decision, Exactly(9, 0)},
         'B', 0, 0, 0, 240, 270},
        {"from 80 on the stronger always wins, by stoppage", 50, 61.5f, 12,
         {Any(2), Exactly(80, 79), Exactly(9, 7), Exactly(11, 10)}, 'B', 11, 0, 0, 0, 0},
        {"from 41 always a stoppage, never in the last round", 55.9f, 50, 8,
         {Any(2), {80, 0, 40}, {9, 0, 6}, Exactly(7, 6)}, 'A', 0, 7, 0, 0, 0},
        {"at 40 a decision can still be a stoppage", 50, 55.8f, 8,
         {Any(2), {80, 0, 39}, Exactly(70, 2), Exactly(9, 8), Exactly(7, 0)}, 'B', 1, 0, 0, 0, 0},
        {"a draw that carries a T.K.O.", 50, 50, 12, {Any(2), Any(50), Exactly(30, 17), Exactly(70, 0), {9, 0, 6}, Exactly(11, 4)},
         'D', 0, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int s = 0; s < SkillCount; ++s) {
            Boxers[Player].skills[s] = c.playerSkill;
            Boxers[Rival].skills[s] = c.rivalSkill;
        }
        Arrange(60, 5, 2030, Player, c.rounds);
        FightSet[0] = 1;
        FightSet[1] = 1;
        LastResults[9] = 0;
        const uint32_t seed = SeedFor(c.draws);
        // The case's draws must begin with the button's own first one. Anything that takes a
        // random number between here and the press, such as a new draw on entry, would shift the
        // sequence and break the cases.
        SeedRandom(seed);
        // The first draw, 0 or 1, becomes the boxer's fitness of 1 or 2 after the fight.
        const int fitness = DrawValues(seed, c.draws)[0] + 1;
        Enter(PreFightScreen);
        Press(13);
        const Fight& fight = Fights[60];
        const int16_t winner = c.winner == 'A' ? Player : c.winner == 'B' ? Rival : DrawWinner;
        EXPECT_EQ(fight.winner, winner);
        EXPECT_EQ(fight.koRound, c.ko);
        EXPECT_EQ(fight.tkoRound, c.tko);
        EXPECT_EQ(fight.unanimous, c.unanimous);
        EXPECT_EQ(fight.pointsA, c.pointsA);
        EXPECT_EQ(fight.pointsB, c.pointsB);
        EXPECT_EQ(Boxers[Player].fitness, fitness);
        EXPECT_EQ(FightSet[0], 0);
        EXPECT_EQ(FightSet[1], 1) << "another slot's flag stays";
        EXPECT_EQ(FightState.CurrentFight, 60);
        EXPECT_EQ(ScreenId, FightResultScreen);
        EXPECT_EQ(LastResults[9], c.winner == 'A' ? 1 : c.winner == 'B' ? 2 : 3) << "the result was recorded";
        // TearDown runs once, after the last case, so the pending purse has to be cleared here
        // between cases.
        PurseDue = 0;
    }
}

TEST_F(PreFightTest, InteractiveFightStartsCleanInTheCorner)
{
    Arrange(70, 5, 2030);
    Arrange(71, 5, 2030);
    // Leaves traces of an earlier fight in the shared fight state, so the checks below fail if
    // starting a fight skips a reset.
    FightSet[0] = 1;
    FightState.CurrentFight = 3;
    FightState.CurrentRound = 5;
    FightState.RoundStats[1][11].landed = 9;
    FightState.JudgeCards[0][4][2] = 10;
    FightState.DamageSpots[NoseSpot] = 40;
    PurseDue = 1;
    Enter(PreFightScreen);
    // Button 8 is row 1, so record 71 must be chosen although 70 is also due.
    Press(8);
    EXPECT_EQ(FightState.CurrentFight, 71);
    EXPECT_EQ(FightState.CurrentRound, 0);
    EXPECT_EQ(FightState.RoundStats[1][11].landed, 0);
    EXPECT_EQ(FightState.JudgeCards[0][4][2], 0);
    // Cleared before the corner's entry, which may add up to 6 to every spot.
    EXPECT_LE(FightState.DamageSpots[NoseSpot], 6);
    EXPECT_EQ(FightSet[0], 0);
    EXPECT_EQ(PurseDue, 0);
    EXPECT_EQ(ScreenId, CornerScreen);
    EXPECT_EQ(spine.Plays(ClickSample), 1);
    EXPECT_EQ(Fights[71].winner, -1);
}

// The instant road as a player clicks it: the row's button, the result, the click back.
TEST_F(PreFightTest, InstantRoadComesBackWithThePurseAndAnEmptyList)
{
    Arrange(80, 5, 2030);
    Boxers[Player].shares = 10;
    BankBalance = 100;
    Enter(PreFightScreen);
    spine.Click(730, 130);
    UpdateScreen();
    ASSERT_EQ(ScreenId, FightResultScreen);
    // Computed from the fight as it was decided. The bank still holds 100 here, because the purse
    // is paid by the click that leaves the result screen.
    const PurseSplit split = SplitPurse(Fights[80], 10);
    EXPECT_EQ(BankBalance, 100);
    spine.Click(400, 300);
    UpdateScreen();
    EXPECT_EQ(ScreenId, PreFightScreen);
    EXPECT_EQ(BankBalance, 100 + split.part - split.share);
    EXPECT_EQ(Listed(), std::vector<int16_t>(6, -1));
    // This point hits the advance button. The played fight has left the list, so the month moves
    // on instead of being held back by the popup.
    spine.Click(380, 470);
    UpdateScreen();
    EXPECT_EQ(GameMonth, 5) << "nothing left to play";
}

}  // namespace
