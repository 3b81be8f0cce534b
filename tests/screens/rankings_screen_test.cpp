/*
 * Checks the rankings screen, where the player picks one of his boxers, looks for an opponent in a
 * weight class, and sets or cancels their fight. The tests fill the global boxer and fight tables,
 * enter the screen, and run frames made of one draw followed by one input step. That order
 * matters, because drawing looks up the selected boxer's set fight, shows its opponent and decides
 * which buttons are live, and the input step acts on that. Refusals are told apart by popup number
 * and by the sound played.
 */
#include "game/screens/rankings_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "game/career/arranging.h"
#include "game/career/contracts.h"
#include "game/fight/fight_state.h"
#include "game/services/buttons.h"
#include "game/services/status_help.h"
#include "support/drawn_text.h"
#include "screens/career_screen_fixture.h"

namespace {

// Class 10 holds ranks 1..100 in boxers 0..99; class 11 one boxer of each rank in 100..199.
class RankingsScreenTest : public CareerScreenTest {
protected:
    void SetUp() override
    {
        CareerScreenTest::SetUp();
        for (int i = 0; i < 200; ++i) {
            // Gives a simple mapping the tests count on: in class 10 the boxer of rank r is r - 1,
            // and in class 11 it is r + 99. Rank 46 is thus boxer 45 or boxer 145.
            Boxers[i].rank = static_cast<int16_t>(i % 100 + 1);
            Boxers[i].weightClass = i < 100 ? 10 : 11;
        }
        std::strcpy(WeightClasses[10].name, "Lightweight");
        std::strcpy(WeightClasses[11].name, "Featherweight");
        std::strcpy(Nations[2].longName, "Cuba");
        OwnBoxer = 50;  // rank 51, page 3
        Sign(OwnBoxer, 24);
    }
    // One frame: the drawer, then the input with the button down on `button`.
    void Press(int button)
    {
        // Drawing first refreshes ScheduledFight, CancelPenalty and ChosenOpponent. Without it a
        // press right after arranging or cancelling would work with the previous frame's values.
        DrawRankingsScreen();
        HoveredButton = static_cast<int16_t>(button);
        MouseClick = 1;
        spine.input.leftButton = true;
        UpdateRankingsScreen();
    }
    // A click on list row `row` (0..19).
    void ClickRow(int row)
    {
        DrawRankingsScreen();
        // With no button hovered, the click is left to the list, which finds the row from the
        // pointer.
        HoveredButton = 0;
        PointerX = 500;
        // Rows are 17 pixels high from y 124, and 8 more lands inside the row: row 5 is clicked at
        // y 217.
        PointerY = static_cast<int16_t>(124 + 17 * row + 8);
        MouseClick = 1;
        spine.input.leftButton = true;
        UpdateRankingsScreen();
        // Moves the pointer off the list, so later presses by button number do not also point at a
        // row.
        PointerX = PointerY = 0;
    }
    // Chooses the boxer of rank `rank` in the listed class.
    void ChooseRank(int rank)
    {
        // Pages start at multiples of 20, and the integer division finds the start: rank 46 gives
        // 45 / 20 * 20 = 40, and the row is 45 % 20 = 5.
        RankingsScroll = static_cast<int16_t>((rank - 1) / 20 * 20);
        ClickRow((rank - 1) % 20);
    }
    int FreeFights() const
    {
        // A boxerA of -1 marks a free record, the same value that cancelling writes back.
        return static_cast<int>(std::count_if(std::begin(Fights), std::end(Fights),
                                              [](const Fight& f) { return f.boxerA == -1; }));
    }
    bool Drawn(const std::string& text) const
    {
        // Captured texts add up until Clear is called, so a test that wants to judge one frame
        // clears the capture before drawing it.
        for (const DrawnText& t : TextCapture::Texts())
            if (t.text == TextCapture::Visible(text))
                return true;
        return false;
    }

    int OwnBoxer = 0;
};

TEST_F(RankingsScreenTest, EntryShowsTheFirstBoxersClassAndPageAndTheNextMonth)
{
    struct Case {
        int month, year, dateMonth, dateYear;
    };
    for (const Case c : {Case{4, 2030, 5, 2030}, Case{11, 2030, 0, 2031}}) {
        GameMonth = static_cast<int16_t>(c.month);
        GameYear = static_cast<int16_t>(c.year);
        // Stale values that entry must replace: the class and opponent left from an earlier visit,
        // and no boxer selected.
        RankingsClass = 3;
        ChosenOpponent = 7;
        SelectedBoxer = -1;
        Enter(RankingsScreen);
        EXPECT_EQ(SelectedBoxer, OwnBoxer);
        EXPECT_EQ(SelectedSlot, 0);
        EXPECT_EQ(ChosenOpponent, -1);
        EXPECT_EQ(RankingsClass, 10);
        // Rank 51 is on the page that starts at (51 - 1) / 20 * 20 = 40.
        EXPECT_EQ(RankingsScroll, 40);
        EXPECT_EQ(ButtonCount, 17);
        EXPECT_EQ(FightDateMonth, c.dateMonth);
        EXPECT_EQ(FightDateYear, c.dateYear);
        for (int p = 0; p < 100; ++p)
            ASSERT_EQ(ClassTop100[p], p) << p;
    }
    // An unranked boxer leaves the page where it was.
    Boxers[OwnBoxer].rank = 140;
    // Rank 140 has no page in a list of 100, so the scroll must keep this value, which differs
    // from the 40 of the cases above.
    RankingsScroll = 80;
    Enter(RankingsScreen);
    EXPECT_EQ(RankingsScroll, 80);
}

TEST_F(RankingsScreenTest, PurseFollowsRanksCharismaAndWeight)
{
    struct Case {
        int rankA, rankB;
        float charismaA, charismaB;
        int weightClass, purse;
    };
    for (const Case c : {Case{95, 90, 30.0f, 40.0f, 17, 20}, Case{1, 6, 80.0f, 75.5f, 1, 200},
                         Case{51, 50, 10.0f, 10.0f, 10, 60}}) {
        // Both boxers start as copies of the same record, so the purse varies only with the rank,
        // charisma and class set below. Their indexes lie beyond the 200 ranked boxers.
        Boxers[300] = Boxers[0];
        Boxers[301] = Boxers[0];
        Boxers[300].rank = static_cast<int16_t>(c.rankA);
        Boxers[301].rank = static_cast<int16_t>(c.rankB);
        Boxers[300].skills[Charisma] = c.charismaA;
        Boxers[301].skills[Charisma] = c.charismaB;
        Boxers[300].weightClass = Boxers[301].weightClass = static_cast<int16_t>(c.weightClass);
        EXPECT_EQ(FightPurse(300, 301), c.purse) << c.rankA << " v " << c.rankB;
    }
}

TEST_F(RankingsScreenTest, ArrangingWritesTheFightAndTheDrawerShowsItWithTheCancelButton)
{
    TextCapture capture;
    Enter(RankingsScreen);
    Press(12);  // two months ahead
    ChooseRank(46);
    ASSERT_EQ(ChosenOpponent, 45);
    const int before = FreeFights();
    Fights[0].boxerA = 7;  // record 0 is taken: the fight goes into record 1
    Press(13);
    EXPECT_EQ(PopupId, 0);
    const Fight& f = Fights[1];
    EXPECT_EQ(f.boxerA, OwnBoxer);
    EXPECT_EQ(f.boxerB, 45);
    EXPECT_EQ(f.month, 6);
    EXPECT_EQ(f.year, 2030);
    EXPECT_EQ(f.winner, -1);
    EXPECT_EQ(f.purse, FightPurse(OwnBoxer, 45));
    EXPECT_TRUE(f.rounds == 8 || f.rounds == 10 || f.rounds == 12) << f.rounds;
    // Two records fewer are free: the one taken by hand above and the one the arranged fight went
    // into.
    EXPECT_EQ(FreeFights(), before - 2);
    EXPECT_EQ(FightSet[0], 1);

    // Forgets the opponent on purpose, so that the value checked after drawing can only come from
    // the set fight.
    ChosenOpponent = -1;
    capture.Clear();
    DrawRankingsScreen();
    EXPECT_EQ(ScheduledFight, 1);
    EXPECT_EQ(CancelPenalty, f.purse / 2);
    EXPECT_EQ(ChosenOpponent, 45) << "the set fight's opponent is on show";
    EXPECT_TRUE(Drawn("JUL 2030"));
    EXPECT_TRUE(Drawn(std::to_string(f.purse) + " $"));
    // The set and cancel buttons share this spot. Button 16 answers here while a fight is set, and
    // 13 otherwise.
    EXPECT_EQ(FindHoveredButton(230, 465), 16) << "the cancel button replaces the set button";
    EXPECT_EQ(FindHoveredButton(110, 420), 0) << "the date buttons are off";
}

TEST_F(RankingsScreenTest, CancellingChargesHalfThePurseOnceAndKeepsTheOpponent)
{
    Enter(RankingsScreen);
    ChooseRank(49);
    Press(13);
    const int purse = Fights[0].purse;
    ASSERT_GT(purse, 0);
    SpineTest::Played.clear();
    Press(16);
    EXPECT_EQ(BankBalance, 1000 - purse / 2);
    EXPECT_EQ(Fights[0].boxerA, -1);
    EXPECT_EQ(Fights[0].boxerB, -1);
    EXPECT_EQ(Fights[0].winner, -1);
    EXPECT_EQ(FightSet[0], 0);
    EXPECT_EQ(ChosenOpponent, 48);
    EXPECT_EQ(spine.Plays(CancelSample), 1);

    // The next frame offers the set button again; nothing is charged twice.
    DrawRankingsScreen();
    // The lookup of the set fight happens in the drawer, so the cancellation shows in
    // ScheduledFight after this draw.
    EXPECT_EQ(ScheduledFight, -1);
    EXPECT_EQ(FindHoveredButton(230, 465), 13);
    // An input step without a new press: the earlier click must not still be pending and charge
    // again.
    UpdateRankingsScreen();
    EXPECT_EQ(BankBalance, 1000 - purse / 2);

    // The opponent is still chosen: the set button alone arranges again.
    Press(13);
    EXPECT_EQ(Fights[0].boxerB, 48);
    EXPECT_EQ(FightSet[0], 1);

    // A cancel that would take the bank below its floor stops there.
    BankBalance = -32760;
    Press(16);
    EXPECT_EQ(BankBalance, -32768);
}

TEST_F(RankingsScreenTest, ChoosingAnOpponentIsRefusedWithItsPopup)
{
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture the fixture; the boxer's index
        // is passed in instead.
        void (*arrange)(int own);
        int popup;
    };
    const Case cases[] = {
        {"fight already set", [](int) { FightSet[0] = 1; }, 4},
        {"fitness 2", [](int own) { Boxers[own].fitness = 2; }, 34},
        {"fought this month",
         [](int own) {
             Fights[9] = Fight{};
             Fights[9].boxerA = static_cast<int16_t>(own);
             Fights[9].boxerB = 3;
             // Month 5 of 2030 is where the fight date stands on entry. The fight has a winner, so
             // a bout already fought on that date blocks the boxer just the same.
             Fights[9].month = 5;
             Fights[9].year = 2030;
             Fights[9].winner = 3;
         },
         30},
    };
    for (const Case& c : cases) {
        SetUp();
        Enter(RankingsScreen);
        // Applied after entry, so the refusal must come from the state at the click and not from
        // something remembered on entering.
        c.arrange(OwnBoxer);
        SpineTest::Played.clear();
        ChooseRank(40);
        EXPECT_EQ(PopupId, c.popup) << c.what;
        EXPECT_EQ(ChosenOpponent, -1) << c.what;
        EXPECT_EQ(spine.Plays(CancelSample), 1) << c.what;
        EXPECT_EQ(spine.Plays(ClickSample), 0) << c.what;
        TearDown();
    }

    // The player's own boxers are not opponents.
    SetUp();
    Enter(RankingsScreen);
    Sign(20, 12);
    // First makes a valid choice, boxer 45. The refused click on the player's own boxer 20 must
    // then also clear it, since -1 is expected below.
    ChooseRank(46);
    ChooseRank(21);
    EXPECT_EQ(PopupId, 1);
    EXPECT_EQ(ChosenOpponent, -1);
}

TEST_F(RankingsScreenTest, ThePanelAndTheChoiceAgreeOnFitness)
{
    TextCapture capture;
    for (int fitness : {2, 3}) {
        Boxers[OwnBoxer].fitness = static_cast<int16_t>(fitness);
        PopupId = 0;
        Enter(RankingsScreen);
        // ChooseRank draws before it clicks, so the panel text checked below comes from that one
        // frame and can be compared with what the click did.
        capture.Clear();
        ChooseRank(48);
        const bool ready = fitness >= 3;
        // The limit is 3: at fitness 2 the panel says no and the click is refused, at 3 both
        // accept. A change to one check without the other fails here.
        EXPECT_EQ(Drawn("This boxer is ready to fight"), ready);
        EXPECT_EQ(Drawn("This boxer can't fight now"), !ready);
        EXPECT_EQ(ChosenOpponent, ready ? 47 : -1);
    }
}

TEST_F(RankingsScreenTest, SettingTheFightIsRefusedWithItsPopup)
{
    struct Case {
        const char* what;
        int opponent;  // -1 none
        int popup;     // 0 arranged
    };
    // Own boxer rank 51: 46 is 5 places better, 45 six places; 100 is far worse.
    const Case cases[] = {
        {"no opponent", -1, 6},        {"other class", 140, 3}, {"six places better", 44, 2},
        {"five places better", 45, 0}, {"far worse", 99, 0},    {"opponent busy that month", 47, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        Enter(RankingsScreen);
        // Makes boxer 47 busy on the chosen date, as boxerB of a fight between two others. The
        // date is set by Enter, so this has to follow it.
        Fights[30].boxerA = 120;
        Fights[30].boxerB = 47;
        Fights[30].month = FightDateMonth;
        Fights[30].year = FightDateYear;
        // Written directly, skipping the checks made when a row is clicked, so that the set
        // button's own refusals are reached.
        ChosenOpponent = static_cast<int16_t>(c.opponent);
        SpineTest::Played.clear();
        Press(13);
        EXPECT_EQ(PopupId, c.popup) << c.what;
        EXPECT_EQ(FightSet[0], c.popup == 0 ? 1 : 0) << c.what;
        EXPECT_EQ(Fights[0].boxerA, c.popup == 0 ? OwnBoxer : -1) << c.what;
        // These refusals show a popup without the cancel sound, unlike those for choosing an
        // opponent.
        EXPECT_EQ(spine.Plays(CancelSample), 0) << c.what;
        TearDown();
    }
}

TEST_F(RankingsScreenTest, DatesStayOneToTwelveMonthsAhead)
{
    // From DEC 2030 the earliest date is JAN 2031 and the latest DEC 2031. Eleven steps cover that
    // span, and a step beyond either end plays the cancel sound and leaves the date alone.
    GameMonth = 11;
    Enter(RankingsScreen);
    ASSERT_EQ(FightDateMonth, 0);
    ASSERT_EQ(FightDateYear, 2031);
    Press(11);
    EXPECT_EQ(spine.Plays(CancelSample), 1);
    EXPECT_EQ(FightDateMonth, 0);
    for (int i = 0; i < 11; ++i)
        Press(12);
    EXPECT_EQ(FightDateMonth, 11);
    EXPECT_EQ(FightDateYear, 2031);
    EXPECT_EQ(spine.Plays(CancelSample), 1);
    Press(12);
    EXPECT_EQ(spine.Plays(CancelSample), 2);
    EXPECT_EQ(FightDateMonth, 11);
    for (int i = 0; i < 11; ++i)
        Press(11);
    EXPECT_EQ(FightDateMonth, 0);
    EXPECT_EQ(FightDateYear, 2031);
    EXPECT_EQ(spine.Plays(CancelSample), 2);
}

TEST_F(RankingsScreenTest, ClassesWrapAndPagesStopAtTheEnds)
{
    Enter(RankingsScreen);
    // The classes run from 1 to 17 and wrap both ways, while the pages further down stop at their
    // ends.
    RankingsClass = 17;
    Press(7);
    EXPECT_EQ(RankingsClass, 1);
    Press(8);
    EXPECT_EQ(RankingsClass, 17);
    EXPECT_EQ(RankingsScroll, 40) << "the page is kept";
    RankingsClass = 10;
    Press(7);
    EXPECT_EQ(RankingsClass, 11);
    EXPECT_EQ(ClassTop100[0], 100) << "the new class is listed";

    SpineTest::Played.clear();
    // From 40 the two presses reach 80, the last page of 100 ranks; the third is refused with the
    // sound.
    Press(15);
    Press(15);
    EXPECT_EQ(RankingsScroll, 80);
    Press(15);
    EXPECT_EQ(RankingsScroll, 80);
    EXPECT_EQ(spine.Plays(CancelSample), 1);
    // Four presses go from 80 back to 0, and the fifth is the refused one that brings the count to
    // 2.
    for (int i = 0; i < 5; ++i)
        Press(14);
    EXPECT_EQ(RankingsScroll, 0);
    EXPECT_EQ(spine.Plays(CancelSample), 2);
}

TEST_F(RankingsScreenTest, ChangingBoxerFollowsHisClassPageAndSetFight)
{
    Sign(130, 12);  // class 11, rank 31
    Enter(RankingsScreen);
    ChooseRank(48);
    Press(13);  // slot 0 has its fight
    Press(10);
    EXPECT_EQ(SelectedSlot, 1);
    EXPECT_EQ(SelectedBoxer, 130);
    EXPECT_EQ(RankingsClass, 11);
    // Boxer 130 has rank 31, so his page starts at 30 / 20 * 20 = 20.
    EXPECT_EQ(RankingsScroll, 20);
    EXPECT_EQ(ChosenOpponent, -1);
    SpineTest::Played.clear();
    // Slot 1 is the player's last boxer. Unlike the classes, the slots do not wrap, so both ends
    // refuse with the cancel sound.
    Press(10);
    EXPECT_EQ(spine.Plays(CancelSample), 1);
    EXPECT_EQ(SelectedSlot, 1);
    Press(9);
    EXPECT_EQ(SelectedBoxer, OwnBoxer);
    EXPECT_EQ(RankingsClass, 10);
    EXPECT_EQ(ChosenOpponent, 47) << "his set fight's opponent";
    Press(9);
    EXPECT_EQ(spine.Plays(CancelSample), 2);
    EXPECT_EQ(SelectedSlot, 0);
}

TEST_F(RankingsScreenTest, ScoutingHidesTheSamePatternEveryFrameAndReseedsFromTheClock)
{
    TextCapture capture;
    const auto opponentValues = [&] {
        std::string pattern;
        for (const DrawnText& t : TextCapture::Texts())
            if (t.y == 331 || t.y == 345 || t.y == 359)
                if (t.text == "?" || std::isdigit(static_cast<unsigned char>(t.text[0])))
                    pattern += t.text == "?" ? "?" : "#";
        return pattern;
    };
    for (int scouting : {1, 2, 5, 9}) {
        TheManager.scouting = static_cast<int16_t>(scouting);
        Enter(RankingsScreen);
        ChooseRank(48);
        std::string first;
        for (int frame = 0; frame < 3; ++frame) {
            // Moves the clock between frames. If the hidden values were picked from a clock seed,
            // the pattern could flicker from frame to frame.
            SpineTest::Now += 37;
            capture.Clear();
            DrawRankingsScreen();
            // The drawer fixes the seed to get a stable pattern, so it must put the clock back
            // afterwards; otherwise later random draws in the game would repeat.
            EXPECT_EQ(RandomState(), SpineTest::Now) << "seeded from the clock after the opponent";
            const std::string pattern = opponentValues();
            ASSERT_EQ(pattern.size(), 6u) << scouting;
            if (frame == 0)
                first = pattern;
            EXPECT_EQ(pattern, first) << "scouting " << scouting << " frame " << frame;
        }
        // Scouting 1 and 2 hide all six values and 9 shows at least one. For 5 only the stability
        // across frames is required.
        if (scouting <= 2) {
            EXPECT_EQ(first, "??????");
        }
        if (scouting == 9) {
            EXPECT_NE(first, "??????");
        }
    }
}

TEST_F(RankingsScreenTest, ACareerWithoutBoxersListsAClassAndArrangesNothing)
{
    // Removes the boxer in all three places that record him: the manager's slot, the count and the
    // boxer's own managerId.
    TheManager.managedBoxers[0] = -1;
    ManagedBoxerCount = 0;
    Boxers[OwnBoxer].managerId = FreeBoxer;
    RankingsClass = 11;
    Enter(RankingsScreen);
    EXPECT_EQ(SelectedBoxer, -1);
    EXPECT_EQ(RankingsClass, 11);
    EXPECT_EQ(ClassTop100[0], 100);
    ChooseRank(30);
    EXPECT_EQ(ChosenOpponent, -1);
    // Presses each button from 7 to 16 with no boxer selected. None may use the -1 as an index,
    // write a fight or charge the bank.
    for (int button = 7; button <= 16; ++button)
        Press(button);
    EXPECT_EQ(FightSet[0], 0);
    EXPECT_EQ(std::count_if(std::begin(Fights), std::end(Fights), [](const Fight& f) { return f.boxerA != -1; }), 0);
    EXPECT_EQ(BankBalance, 1000);
}

}  // namespace
