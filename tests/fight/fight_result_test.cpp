/*
 * Checks what happens between the end of a bout and the return to the pre-fight screen, using one
 * bout whose result each case arranges afresh. Entering the result screen books the outcome into
 * records, potentials and ranks; drawing it turns the same bout into text; a click then pays the
 * purse. The tests work on the game's globals, so Decide has to come before EnterResult, and
 * PurseDue goes back to 0 before each new result so that the same bout is booked again.
 */
#include "game/fight/fight_result_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "career/career_fixture.h"
#include "fight/fight_fixture.h"
#include "game/fight/pre_fight_screen.h"
#include "game/world/rankings.h"
#include "support/drawn_text.h"
#include "support/spine_fixture.h"

namespace {

using Spine = SpineHarness;

constexpr int16_t Player = 130;
constexpr int16_t Rival = 131;
constexpr int16_t Bout = 40;

// A ranked class (boxers 0..119 hold ranks 1..120), the player's boxer against a rival.
class FightResultTest : public CareerTest {
protected:
    // Order matters: the career data and the spine come first, then the names, the bout and the
    // globals that point at it. The bout starts with winner -1, undecided, until Decide fills it
    // in.
    void SetUp() override
    {
        CareerTest::SetUp();
        spine.Start();
        for (int i = 0; i < 120; ++i)
            Boxers[i].rank = static_cast<int16_t>(i + 1);
        std::strcpy(WeightClasses[10].name, "Middleweight");
        std::strcpy(FirstNames[3].name, "Amadou");
        std::strcpy(Surnames[2].name, "Kone");
        Boxers[Player].firstName = 3;
        Boxers[Player].surname = 2;
        Sign(Player, 12);
        Boxers[Player].shares = 10;
        Fight fight{};
        fight.boxerA = Player;
        fight.boxerB = Rival;
        fight.month = 5;
        fight.year = 2030;
        fight.winner = -1;
        fight.rounds = 12;
        fight.purse = 1000;
        Fights[Bout] = fight;
        FightState.CurrentFight = Bout;
        // Both are globals that outlive a test. With nothing due and no fight marked as recorded,
        // the first entry books the bout.
        PurseDue = 0;
        RecordedFight = -1;
    }
    void TearDown() override
    {
        PurseDue = 0;
        RecordedFight = -1;
        spine.Stop();
        CareerTest::TearDown();
    }
    // Goes through SetRankInClass because writing the rank directly would leave two holders of one
    // place, and the rank test counts the holders.
    static void Rank(int boxer, int rank) { SetRankInClass(boxer, rank); }
    // Arranges a finished bout. Points are sums that the screen shows divided by 3: 324 and 288
    // appear as 108 and 96, and 360 as 120. The higher sum goes to the winner, a draw levels both,
    // and the stoppage comes last because it overrides either with 0.
    void Decide(int16_t winner, int16_t ko = 0, int16_t tko = 0)
    {
        Fight& fight = Fights[Bout];
        fight.winner = winner;
        fight.koRound = ko;
        fight.tkoRound = tko;
        fight.pointsA = 324;
        fight.pointsB = 288;
        fight.unanimous = 1;
        if (winner == Rival)
            std::swap(fight.pointsA, fight.pointsB);
        if (winner == DrawWinner)
            fight.pointsA = fight.pointsB = 360;
        // A stoppage leaves the points as they were arranged.
        if (ko > 0 || tko > 0)
            fight.pointsA = fight.pointsB = 0;
    }
    void EnterResult()
    {
        ScreenId = FightResultScreen;
        EnterScreen();
    }
    // While a TextCapture lives.
    static std::vector<std::string> DrawnLines()
    {
        // Emptied first so that the result holds the lines of this one draw, in the order they
        // were drawn.
        TextCapture::Texts().clear();
        DrawFightResultScreen();
        std::vector<std::string> lines;
        for (const DrawnText& t : TextCapture::Texts())
            lines.push_back(t.text);
        return lines;
    }

    Spine spine;
};

// Each case enters the same result twice. The first entry books it; the second finds the purse
// still due and must change nothing, so every total stays at 0 or 1.
TEST_F(FightResultTest, EntryRecordsTheOutcomeOnceOnBothBoxersAndTheManager)
{
    // The prefixes a, b and m stand for the player's boxer, the rival and the manager. A K.O. win
    // is counted in addition to the win, and a T.K.O. adds none. The code last is what the entry
    // appends to LastResults: 1 for a win, 2 for a loss, 3 for a draw.
    struct Case {
        const char* name;
        int16_t winner, ko, tko;
        int aWins, aDraws, aLosses, aKo, bWins, bDraws, bLosses, bKo;
        int mWins, mDraws, mLosses;
        int16_t last;
    };
    const Case cases[] = {
        {"win by K.O.", Player, 4, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1},
        {"win by T.K.O. is no K.O. win", Player, 0, 6, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1},
        {"win on points", Player, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1},
        {"loss by K.O.", Rival, 3, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 2},
        {"loss by T.K.O.", Rival, 0, 2, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 2},
        {"draw", DrawWinner, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int16_t b : {Player, Rival}) {
            Boxers[b].wins = Boxers[b].draws = Boxers[b].losses = Boxers[b].koWins = 0;
        }
        TheManager.wins = TheManager.draws = TheManager.losses = 0;
        // The ten results move one place to the left and the new one takes the last place: 1, 2, 1
        // at the end becomes 1, 2, 1, 3 after a draw.
        const int16_t before[10] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 1};
        std::copy(before, before + 10, LastResults);
        Decide(c.winner, c.ko, c.tko);
        PurseDue = 0;
        SelectedBoxer = Player;
        EnterResult();
        EnterResult();  // a second entry of the same result
        const Boxer& a = Boxers[Player];
        const Boxer& b = Boxers[Rival];
        EXPECT_EQ(SelectedBoxer, -1);
        EXPECT_EQ(std::vector<int>({a.wins, a.draws, a.losses, a.koWins}),
                  std::vector<int>({c.aWins, c.aDraws, c.aLosses, c.aKo}));
        EXPECT_EQ(std::vector<int>({b.wins, b.draws, b.losses, b.koWins}),
                  std::vector<int>({c.bWins, c.bDraws, c.bLosses, c.bKo}));
        EXPECT_EQ(std::vector<int>({TheManager.wins, TheManager.draws, TheManager.losses}),
                  std::vector<int>({c.mWins, c.mDraws, c.mLosses}));
        const std::vector<int16_t> expected = {0, 0, 0, 0, 0, 0, 1, 2, 1, c.last};
        EXPECT_EQ(std::vector<int16_t>(LastResults, LastResults + 10), expected) << "the oldest drops out";
    }
}

// On a win each potential draws 0 or 1 and adds it, held at 99. With draws of 1, 98 becomes 99 and
// 99 stays; with draws of 0 nothing moves.
TEST_F(FightResultTest, AWinRaisesEachPotentialByNoneOrOneUpTo99)
{
    const int16_t start[SkillCount] = {99, 98, 98, 50, 50, 10, 0};
    struct Case {
        int draw;  // every potential's rnd(2)
        std::vector<int16_t> after;
    };
    const Case cases[] = {
        {1, {99, 99, 99, 51, 51, 11, 1}},
        {0, {99, 98, 98, 50, 50, 10, 0}},
    };
    for (const Case& c : cases) {
        std::copy(start, start + SkillCount, Boxers[Player].potentials);
        PurseDue = 0;
        Decide(Player);
        // Seeded right before the entry, or other draws could use up the SkillCount numbers that
        // are meant for the potentials.
        SeedRandom(SeedFor(std::vector<Draw>(SkillCount, Exactly(2, c.draw))));
        EnterResult();
        EXPECT_EQ(std::vector<int16_t>(Boxers[Player].potentials, Boxers[Player].potentials + SkillCount), c.after)
            << c.draw;
    }
    // A loss or a draw leaves them alone.
    for (int16_t winner : {Rival, static_cast<int16_t>(DrawWinner)}) {
        std::copy(start, start + SkillCount, Boxers[Player].potentials);
        PurseDue = 0;
        Decide(winner);
        EnterResult();
        EXPECT_TRUE(std::equal(start, start + SkillCount, Boxers[Player].potentials)) << winner;
    }
}

// A place change is draw + 1, so 0 to 2 gives one to three places. A winner's climb is drawn
// before the loser's drop. When the belt changes hands, the winner climbs first and then exchanges
// with the champion: the 7th drawing 1 climbs to 5, so the beaten champion ends at 5. A climb that
// would reach 1 without beating the champion, or a drop past 100, is not made at all.
TEST_F(FightResultTest, RanksClimbDropAndChangeHandsWithTheTitle)
{
    struct Case {
        const char* name;
        int16_t winner;
        int rankA, rankB;
        std::vector<Draw> draws;  // the potentials' draws on a win, then each climb or drop in order
        int afterA, afterB;
        int titlesWon, titlesLost;
    };
    const std::vector<Draw> potentials(SkillCount, Any(2));
    // On a win the potentials use up their draws first, so the rank draws have to stand behind
    // them in the list.
    auto win = [&](std::vector<Draw> more) {
        std::vector<Draw> all = potentials;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Case cases[] = {
        {"win at 3 by one place", Player, 3, 50, win({Exactly(3, 0)}), 2, 50, 0, 0},
        {"win at 3 never climbs to 1", Player, 3, 50, win({Exactly(3, 1)}), 3, 50, 0, 0},
        {"win at 2 over a rival", Player, 2, 50, win({}), 2, 50, 0, 0},
        {"beating the champion", Player, 5, 1, win({Exactly(3, 0)}), 1, 4, 1, 0},
        {"the champion keeps his belt", Player, 1, 9, win({}), 1, 9, 0, 0},
        {"unranked climbs into the top 100", Player, 102, 50, win({Exactly(3, 1)}), 100, 50, 0, 0},
        {"losing to the champion", Rival, 10, 1, {Exactly(3, 2)}, 13, 1, 0, 0},
        {"the champion loses to the 7th", Rival, 1, 7, {Exactly(3, 1)}, 5, 1, 0, 1},
        {"a drop stops at 100", Rival, 99, 50, {Exactly(3, 0), Exactly(3, 0)}, 100, 49, 0, 0},
        {"a drop never leaves the top 100", Rival, 99, 50, {Exactly(3, 0), Exactly(3, 1)}, 99, 49, 0, 0},
        {"unranked loser stays", Rival, 104, 50, {Exactly(3, 0), Exactly(3, 2)}, 104, 49, 0, 0},
        {"a draw moves nobody", DrawWinner, 5, 1, {}, 5, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rank(Player, c.rankA);
        Rank(Rival, c.rankB);
        TheManager.titlesWon = TheManager.titlesLost = 0;
        Decide(c.winner);
        PurseDue = 0;
        SeedRandom(c.draws.empty() ? 1 : SeedFor(c.draws));
        EnterResult();
        EXPECT_EQ(Boxers[Player].rank, c.afterA);
        EXPECT_EQ(Boxers[Rival].rank, c.afterB);
        EXPECT_EQ(TheManager.titlesWon, c.titlesWon);
        EXPECT_EQ(TheManager.titlesLost, c.titlesLost);
        // Ranks are only ever exchanged: every one of 1..120 is still held once.
        std::vector<int> held(121, 0);
        for (const Boxer& b : Boxers)
            if (b.weightClass == 10 && b.rank >= 1 && b.rank <= 120)
                ++held[b.rank];
        EXPECT_EQ(std::count(held.begin() + 1, held.end(), 1), 120);
    }
}

// The score is put opponent first, so a won bout reads 96 - 108 and a lost one 108 - 96. A
// stoppage shows the round in place of the score, and a change of champion replaces the first
// line.
TEST_F(FightResultTest, TheScreenTellsTheOutcomeWithTheScoreOpponentFirst)
{
    struct Case {
        const char* name;
        int16_t winner, ko, tko;
        int rankA, rankB;
        std::vector<std::string> lines;
    };
    const std::string money80 = "You get 800 $ out of this match, of which 80 $ goes to the boxer.";
    const Case cases[] = {
        {"win on points", Player, 0, 0, 40, 50,
         {"CONGRATULATIONS! Your boxer Amadou Kone won the fight", "By UNANIMOUS decision, score 96 - 108 !",
          money80}},
        {"new champion by K.O.", Player, 7, 0, 30, 1,
         {"FANTASTIC! Your boxer Amadou Kone is now the Middleweight CHAMPION!", "By K.O. in round number 7 !",
          money80}},
        {"loss by T.K.O.", Rival, 0, 3, 40, 50,
         {"BAD LUCK! Your boxer Amadou Kone lost the fight", "By T.K.O. in round number 3 !",
          "You get 200 $ out of this match, of which 20 $ goes to the boxer."}},
        {"title lost", Rival, 0, 0, 1, 9,
         {"TERRIBLE! Your boxer Amadou Kone has lost the Middleweight title belt!",
          "By SPLIT decision, score 108 - 96 !",
          "You get 200 $ out of this match, of which 20 $ goes to the boxer."}},
        {"draw", DrawWinner, 0, 0, 40, 50,
         {"Your boxer Amadou Kone fought well but only manage to get a draw.",
          "It was a UNANIMOUS decision, with score 120 - 120 !",
          "You get 500 $ out of this match, of which 50 $ goes to the boxer."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rank(Player, c.rankA);
        Rank(Rival, c.rankB);
        Decide(c.winner, c.ko, c.tko);
        Fights[Bout].unanimous = c.winner == Rival ? 0 : 1;
        PurseDue = 0;
        EnterResult();
        TextCapture capture;
        std::vector<std::string> expected;
        for (const std::string& line : c.lines)
            expected.push_back(TextCapture::Visible(line));
        expected.push_back(TextCapture::Visible("CLICK MOUSE BUTTON TO CONTINUE"));
        EXPECT_EQ(DrawnLines(), expected);
    }
}

// The manager's part is 80, 50 or 20 percent of the purse for a win, draw or loss, and the boxer's
// share comes off it: 800 - 80 = 720. A lost purse of 4 gives a part of 0, and the boxer's least
// pay of 1 $ makes it -1. In the last case 24000 - 1 = 23999 is booked as earnings in full, while
// 32000 + 23999 stops at 32767, the largest int16_t.
TEST_F(FightResultTest, TheClickPaysTheManagersPartOnceAndSaturates)
{
    struct Case {
        const char* name;
        int16_t winner, purse, shares, bank;
        int16_t bankAfter, earningsAfter;
    };
    const Case cases[] = {
        {"win", Player, 1000, 10, 0, 720, 720},
        {"draw", DrawWinner, 1000, 10, 0, 450, 450},
        {"loss", Rival, 1000, 10, 0, 180, 180},
        {"a part of 0 still pays the boxer 1 $", Rival, 4, 10, 0, -1, -1},
        {"the bank saturates", Player, 30000, 0, 32000, 32767, 23999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decide(c.winner);
        Fights[Bout].purse = c.purse;
        Boxers[Player].shares = c.shares;
        BankBalance = c.bank;
        FightEarnings = 0;
        std::memset(MonthlyIncome, 0, sizeof MonthlyIncome);
        SpineTest::Played.clear();
        PurseDue = 0;
        EnterResult();
        EXPECT_EQ(BankBalance, c.bank) << "no money before the click";
        spine.Click(400, 300);
        UpdateScreen();
        EXPECT_EQ(BankBalance, c.bankAfter);
        EXPECT_EQ(FightEarnings, c.earningsAfter);
        EXPECT_EQ(MonthlyIncome[GameMonth][0], c.earningsAfter);
        EXPECT_EQ(ScreenId, PreFightScreen);
        EXPECT_EQ(spine.Plays(ClickSample), 1);
        EXPECT_FALSE(spine.input.leftButton) << "the click waited for the release";
        // The click has used up the amount due, so a second call must leave the bank as it is.
        PayFightPurse();  // nothing is due any more
        EXPECT_EQ(BankBalance, c.bankAfter);
    }
}

}  // namespace
