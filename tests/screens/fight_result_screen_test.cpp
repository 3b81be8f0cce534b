/*
 * Takes decided fights through the result screen, first to read the lines it draws, then to follow
 * the money once the player clicks. Each case writes its ranks or purse and the winner to the
 * shared game tables before entering the screen, and draws or clicks only afterwards. The cases of
 * a test share one career, so what an earlier case left in money, sounds or the due purse is
 * cleared by hand.
 */
#include "game/screens/fight_result_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fight/fight_result_fixture.h"
#include "screens/career_screen_fixture.h"
#include "support/drawn_text.h"

namespace {

class FightResultScreenTest : public CareerScreenFixture<FightResultTest> {
protected:
    void SetUp() override
    {
        // The base goes first: its spine start resets the whole run and would wipe a bout made
        // before it.
        CareerScreenFixture::SetUp();
        MakeBout();
    }
    // While a TextCapture lives.
    static std::vector<std::string> DrawnLines()
    {
        TextCapture::Texts().clear();
        DrawFightResultScreen();
        std::vector<std::string> lines;
        for (const DrawnText& t : TextCapture::Texts())
            lines.push_back(t.text);
        return lines;
    }
};

TEST_F(FightResultScreenTest, TheScreenTellsTheOutcomeWithTheScoreOpponentFirst)
{
    struct Case {
        const char* name;
        int16_t winner, ko, tko;
        // Rank 1 is the champion, so 30 beating 1 takes the belt and 1 losing to 9 gives it up.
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
        // The rival's wins count as split. The lost title shows that wording, while the T.K.O.
        // loss names the round instead.
        Fights[Bout].unanimous = c.winner == Rival ? 0 : 1;
        PurseDue = 0;
        Enter(FightResultScreen);
        TextCapture capture;
        std::vector<std::string> expected;
        for (const std::string& line : c.lines)
            expected.push_back(TextCapture::Visible(line));
        expected.push_back(TextCapture::Visible("CLICK MOUSE BUTTON TO CONTINUE"));
        EXPECT_EQ(DrawnLines(), expected);
    }
}

TEST_F(FightResultScreenTest, TheClickPaysTheManagersPartOnceAndSaturates)
{
    struct Case {
        const char* name;
        int16_t winner, purse, shares, bank;
        int16_t bankAfter, earningsAfter;
    };
    // The manager's part is 80 % of the purse for a win, 50 % for a draw and 20 % for a loss, less
    // the boxer's share: 1000 won at 10 gives 800 - 80 = 720. The boxer gets at least 1 $, so a
    // lost purse of 4 ends at -1. From 30000 the net is 24000 - 1 = 23999, and 32000 + 23999 stops
    // at 32767.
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
        // Played samples add up across cases, and the count below expects this case's click alone.
        SpineTest::Played.clear();
        PurseDue = 0;
        Enter(FightResultScreen);
        EXPECT_EQ(BankBalance, c.bank) << "no money before the click";
        spine.Click(400, 300);
        UpdateScreen();
        EXPECT_EQ(BankBalance, c.bankAfter);
        EXPECT_EQ(FightEarnings, c.earningsAfter);
        EXPECT_EQ(MonthlyIncome[GameMonth][0], c.earningsAfter);
        EXPECT_EQ(ScreenId, PreFightScreen);
        EXPECT_EQ(spine.Plays(ClickSample), 1);
        EXPECT_FALSE(spine.input.leftButton) << "the click waited for the release";
        PayFightPurse();  // nothing is due any more
        EXPECT_EQ(BankBalance, c.bankAfter);
    }
}

}  // namespace
