/*
 * Checks the text lines that PopupLines gives for a message id. The call takes only the id, and
 * the values in the text come from the career's globals, so a test sets those first, asks for an
 * id and compares single lines. It also pins down which ids have no lines at all.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "career/career_fixture.h"
#include "game/career/message_texts.h"
#include "game/career/search_list.h"

namespace {

std::vector<std::string> Texts(int id)
{
    std::vector<std::string> texts;
    for (const PopupLine& line : PopupLines(id))
        texts.push_back(line.text);
    return texts;
}

} // namespace

TEST_F(CareerTest, PopupsShowTheCurrentValues)
{
    std::strcpy(FirstNames[3].name, "Pedro");
    FirstNames[3].culture = 9;
    Boxers[40].rank = 17;
    Boxers[41].rank = 30;
    ChosenOpponent = 40;
    SelectedBoxer = 41;
    Boxers[41].contractMonths = 24;
    Boxers[41].shares = 12;
    MonthsInRed = 1;
    RandomEventValue = 3;
    OfferYears = 2;
    OfferShares = 15;
    Boxers[8].age = 37;
    PopupBoxer = 8;

    struct Case {
        int id;
        size_t line;
        std::string text;
    };
    // The figures trace to the globals set above: MonthsInRed 1 gives 7 - 1 = 6 months left,
    // RandomEventValue 3 gives 3 x 100 = 300 $, and the 24 months and 12 % belong to Boxers[41],
    // the selected boxer.
    const Case cases[] = {
        {2, 0, "The opponent you have chosen has a rank of 17"},
        {2, 2, "The higher rank you can challenge is 25"},
        {12, 1, "You have 6 month(s) left to get some money"},
        {15, 2, " of 300 $ from someone who think"},
        {21, 1, "this boxer for 2 year(s) and"},
        {21, 2, "15 % shares for each fight."},
        {24, 3, "24 months and 12 % shares"},
        {27, 0, "Your boxer Smith Joe"},
        {28, 2, "at the age of 37 years."},
        {32, 0, "Your boxer Smith Joe"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> texts = Texts(c.id);
        // Ends the test before the index below could run past a message with fewer lines.
        ASSERT_GT(texts.size(), c.line) << c.id;
        EXPECT_EQ(texts[c.line], c.text) << c.id;
    }

    // The event popups name the boxer of the slot hit.
    Sign(50, 10);
    Sign(51, 10);
    Boxers[51].surname = 0;
    Boxers[51].firstName = 2;
    RandomEventValue = 1;
    // Slot 1 holds boxer 51, the second one signed. His empty surname still leaves its separating
    // space, hence the two blanks; popup 5 shows the same name without it.
    EXPECT_EQ(Texts(17)[1], "Your boxer  Li");

    GameYear = static_cast<int16_t>(HostYear() + 35);
    EXPECT_EQ(Texts(41)[2], "He will retire now, after 35 years");
}

TEST_F(CareerTest, PopupFiveNamesTheOpponentsOtherFight)
{
    FightDateMonth = 6;
    FightDateYear = 2030;
    ChosenOpponent = 300;
    EXPECT_EQ(Texts(5)[2], "") << "no such fight: a blank line";
    Fights[0] = Fight{12, 300, 5, 2030, -1, 0, 0, 0, 0, 0, 0, 12};  // another month
    // Matches the opponent, month and year asked for, so the name shown is that of the fight's
    // other boxer, 13.
    Fights[2] = Fight{13, 300, 6, 2030, -1, 0, 0, 0, 0, 0, 0, 12};
    Boxers[13].rank = 44;
    EXPECT_EQ(Texts(5)[2], "Smith Joe (rank 44)");
    Boxers[13].nation = 9;
    Boxers[13].firstName = 2;
    Boxers[13].surname = 0;
    EXPECT_EQ(Texts(5)[2], "Li (rank 44)");
}

TEST_F(CareerTest, EveryMessageHasItsLinesAndUnknownIdsHaveNone)
{
    for (int id = 1; id <= 41; ++id) {
        const bool silent = id == 23 || (id >= 36 && id <= 39);
        EXPECT_EQ(PopupLines(id).empty(), silent) << id;
    }
    for (int id : {0, -1, 42, 300})
        EXPECT_TRUE(PopupLines(id).empty()) << id;
    EXPECT_EQ(Texts(13)[0], "BANKRUPCY DECLARED!");
    EXPECT_EQ(Texts(33)[1], "Even the last boxer has leaved you!");
}
