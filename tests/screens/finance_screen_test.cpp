/*
 * Works the finance screen through its buttons and reads back both the game tables and the
 * captured text. The left side picks a category (kit, adverts or health), moves that category's
 * cursor and confirms; the tabs choose which yearly chart is drawn. Confirming a kit or health
 * choice only writes the month's bill, while an accepted advert is paid into the bank at once.
 * Most tests click first and draw afterwards, since the drawing shows the state the clicks left.
 */
#include "game/screens/finance_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/services/buttons.h"
#include "support/drawn_text.h"
#include "screens/career_screen_fixture.h"

namespace {

class FinanceScreenTest : public CareerScreenTest {
protected:
    void SetUp() override
    {
        CareerScreenTest::SetUp();
        const int16_t kits[4] = {6, 20, 40, 90};
        std::copy(kits, kits + 4, KitPrices);
        const int16_t health[3] = {4, 15, 35};
        std::copy(health, health + 3, HealthPrices);
        Sign(10, 12);
        Sign(11, 12);
        Sign(12, 12);
        // Entry comes last because it sets up the buttons from the career.
        Enter(FinanceScreen);
    }
    // A click on a button as the previous frame's hover found it.
    void Click(int16_t button)
    {
        // The hover is set directly, so a test can press a button without drawing or pointing at
        // it, even one that is only a mark.
        HoveredButton = button;
        MouseClick = 1;
        spine.input.leftButton = true;
        UpdateFinanceScreen();
        MouseClick = 0;
    }
    void Draw()
    {
        TextCapture::Texts().clear();
        DrawFinanceScreen();
    }
    // Matches text and position together. DrawnAnywhere ignores the position, which makes it the
    // stricter check when a text must be absent.
    bool Drawn(const DrawnText& text) const
    {
        for (const DrawnText& t : TextCapture::Texts())
            if (t == text)
                return true;
        return false;
    }
    bool DrawnAnywhere(const std::string& text) const
    {
        for (const DrawnText& t : TextCapture::Texts())
            if (t.text == TextCapture::Visible(text))
                return true;
        return false;
    }
};

TEST_F(FinanceScreenTest, EntrySetsTheConfirmFromTheKitInUse)
{
    EXPECT_EQ(ButtonCount, 16);
    EXPECT_EQ(ScreenTab, 1);
    EXPECT_EQ(FinanceCategory, 0);
    // The kit on show is in use: the unseen confirm is still found first on the shared spot.
    EXPECT_EQ(ButtonTable[14].state, 0);
    // Buttons 14 and 15 share one spot. State 1 is shown, 0 is unseen but still found by the hover
    // search, and -1 is passed over, so the search reaches 15 only when 14 is at -1.
    EXPECT_EQ(ButtonTable[15].state, 1);
    EXPECT_EQ(FindHoveredButton(120, 448), 14);
    // Cursors are kept, category and tab are not.
    KitCursor = 2;
    HealthCursor = 1;
    FinanceCategory = 2;
    ScreenTab = 3;
    EnterScreen();
    EXPECT_EQ(KitCursor, 2);
    EXPECT_EQ(HealthCursor, 1);
    EXPECT_EQ(FinanceCategory, 0);
    EXPECT_EQ(ScreenTab, 1);
    EXPECT_EQ(ButtonTable[14].state, 1);
    EXPECT_EQ(ButtonTable[15].state, 0);
}

TEST_F(FinanceScreenTest, ArrowsWrapAround)
{
    const struct {
        int16_t category;
        int16_t button;
        int16_t start;
        int16_t expected;
    } cases[] = {
        {-1, 11, 2, 0}, {-1, 10, 0, 2}, {-1, 11, 0, 1},  // -1: the category itself
        {0, 13, 3, 0},  {0, 12, 0, 3},  {0, 13, 1, 2},
        {1, 13, 2, 0},  {1, 12, 0, 2},  {1, 12, 2, 1},   // three managed boxers
        {2, 12, 0, 2},  {2, 13, 2, 0},  {2, 13, 0, 1},
    };
    for (const auto& c : cases) {
        int16_t& value = c.category == -1 ? FinanceCategory
                         : c.category == 0 ? KitCursor
                         : c.category == 1 ? AdvertCursor
                                           : HealthCursor;
        FinanceCategory = c.category == -1 ? 0 : c.category;
        // Must follow the line above: for category -1 the reference is FinanceCategory itself, and
        // the start value would be overwritten by 0.
        value = c.start;
        Click(c.button);
        EXPECT_EQ(value, c.expected) << "category " << c.category << " button " << c.button << " from " << c.start;
    }
    EXPECT_EQ(spine.Plays(ClickSample), 12);
}

TEST_F(FinanceScreenTest, ConfirmedChoiceBecomesTheMonthsBill)
{
    // The bill starts at the price of kit 0. Two steps forward reach kit 2, and confirming
    // replaces 6 with 40 rather than adding up to 46.
    MonthlyExpenses[GameMonth][1] = 6;
    Click(13);
    Click(13);
    EXPECT_EQ(ButtonTable[14].state, 1);
    EXPECT_EQ(ButtonTable[15].state, -1);
    Click(14);
    EXPECT_EQ(ChosenKit, 2);
    EXPECT_EQ(MonthlyExpenses[GameMonth][1], 40);
    EXPECT_EQ(ButtonTable[14].state, -1);
    EXPECT_EQ(ButtonTable[15].state, 1);
    EXPECT_EQ(FindHoveredButton(120, 448), 15);
    // The chosen mark does nothing, not even a sound.
    SpineTest::Played.clear();
    Click(15);
    EXPECT_EQ(spine.Plays(ClickSample), 0);

    Click(11);
    Click(11);
    ASSERT_EQ(FinanceCategory, 2);
    // One step back from health choice 0 wraps to 2, priced 35. It has its own expense column, so
    // the kit's 40 stays.
    Click(12);
    Click(14);
    EXPECT_EQ(ChosenHealth, 2);
    EXPECT_EQ(MonthlyExpenses[GameMonth][2], 35);
    EXPECT_EQ(MonthlyExpenses[GameMonth][1], 40);
    EXPECT_EQ(BankBalance, 1000);  // the month advance pays the bills
}

TEST_F(FinanceScreenTest, AcceptedAdvertIsPaidOnceAndShownAsSponsored)
{
    TextCapture capture;
    // Offers are kept per managed boxer. Index 1 is the second one, reached by one click to the
    // advert category and one on its cursor.
    AdvertOffer.amount[1] = 300;
    AdvertOffer.kind[1] = 3;
    AdvertOffer.months[1] = 4;
    Click(11);
    Click(13);
    Draw();
    EXPECT_TRUE(Drawn(TextCapture::Centered("A whisky brand offered", 105, 180, 370)));
    EXPECT_TRUE(Drawn(TextCapture::Centered("the amount of 300 $", 105, 180, 390)));
    EXPECT_TRUE(Drawn(TextCapture::Centered("for 4 month(s).", 105, 180, 410)));
    EXPECT_TRUE(Drawn(TextCapture::Centered("Smith J.", 105, 180, 325)));
    EXPECT_EQ(ButtonTable[14].state, 1);
    Click(14);
    EXPECT_EQ(BankBalance, 1300);
    // Adverts have income column 1 to themselves; fight earnings go to column 0.
    EXPECT_EQ(MonthlyIncome[GameMonth][1], 300);
    EXPECT_EQ(AdvertOffer.accepted[1], 1);
    Draw();
    EXPECT_TRUE(Drawn(TextCapture::Centered("This boxer has already", 105, 180, 350)));
    EXPECT_TRUE(Drawn(TextCapture::Centered("a sponsor for 4 month(s)", 105, 180, 370)));
    EXPECT_FALSE(DrawnAnywhere("A whisky brand offered"));
    EXPECT_EQ(ButtonTable[14].state, -1);
    EXPECT_EQ(FindHoveredButton(120, 448), 15);
    // Once the months have run out only the name is left.
    AdvertOffer.months[1] = 0;
    Draw();
    EXPECT_FALSE(DrawnAnywhere("This boxer has already"));
    EXPECT_FALSE(DrawnAnywhere("This boxer got no"));
    EXPECT_TRUE(Drawn(TextCapture::Centered("Smith J.", 105, 180, 325)));
}

TEST_F(FinanceScreenTest, AdvertPaymentSaturates)
{
    // Both sums pass the int16_t limit, 32700 + 3000 and 32000 + 3000, and each must stop at 32767
    // instead of wrapping to a negative amount.
    BankBalance = 32700;
    MonthlyIncome[GameMonth][1] = 32000;
    AdvertOffer.amount[0] = 3000;
    AdvertOffer.kind[0] = 1;
    AdvertOffer.months[0] = 10;
    Click(11);
    Click(14);
    EXPECT_EQ(BankBalance, 32767);
    EXPECT_EQ(MonthlyIncome[GameMonth][1], 32767);
}

TEST_F(FinanceScreenTest, BoxerWithoutOfferAndCursorPastTheBoxers)
{
    TextCapture capture;
    Click(11);
    Draw();
    EXPECT_TRUE(Drawn(TextCapture::Centered("This boxer got no", 105, 180, 370)));
    EXPECT_TRUE(Drawn(TextCapture::Centered("offers this month.", 105, 180, 390)));
    // Boxers have left since the cursor was set: the first slot is shown and paid.
    AdvertCursor = 5;
    AdvertOffer.amount[0] = 50;
    AdvertOffer.kind[0] = 2;
    AdvertOffer.months[0] = 2;
    Draw();
    EXPECT_TRUE(Drawn(TextCapture::Centered("A gloves factory offered", 105, 180, 370)));
    Click(14);
    // The payment has to fall back to slot 0 just as the drawing does, or the player would accept
    // an offer other than the one shown.
    EXPECT_EQ(AdvertOffer.accepted[0], 1);
    EXPECT_EQ(AdvertOffer.accepted[5], 0);
    EXPECT_EQ(BankBalance, 1050);
}

TEST_F(FinanceScreenTest, IncomeChartScalesToTheBestMonth)
{
    TextCapture capture;
    // Month 0 makes the table beside the chart look back across the year's end, to row 11.
    GameMonth = 0;
    // A bar stands for the sum of a month's columns, so month 1 counts 30 + 10 = 40. The best
    // month, 80, gets the full 115 pixels and 40 gets 57.5. A label's top is 270 less the bar less
    // 14, cut to whole pixels: 270 - 57.5 - 14 gives 198.
    MonthlyIncome[0][0] = 10;
    MonthlyIncome[1][1] = 30;
    MonthlyIncome[1][3] = 10;
    MonthlyIncome[2][2] = 80;
    MonthlyIncome[11][0] = 7;
    Draw();
    // Bars of 14.375, 57.5 and 115 pixels, with their totals on top.
    EXPECT_TRUE(Drawn(TextCapture::Centered("10", 274, 305, 241)));
    EXPECT_TRUE(Drawn(TextCapture::Centered("40", 313, 344, 198)));
    EXPECT_TRUE(Drawn(TextCapture::Centered("80", 352, 383, 141)));
    EXPECT_TRUE(Drawn(TextCapture::Centered("0", 391, 422, 256)));
    // January: last month is December's row.
    EXPECT_TRUE(Drawn(TextCapture::Right("10 $", 580, 325)));
    EXPECT_TRUE(Drawn(TextCapture::Right("7 $", 705, 325)));
    EXPECT_TRUE(Drawn(TextCapture::Right("10 $", 580, 418)));
    EXPECT_TRUE(Drawn(TextCapture::Right("7 $", 705, 418)));
    EXPECT_TRUE(Drawn(TextCapture::Centered("Total Income", 280, 460, 417)));
}

TEST_F(FinanceScreenTest, ExpenditureAndProfitCharts)
{
    TextCapture capture;
    GameMonth = 1;
    MonthlyIncome[0][0] = 100;
    MonthlyExpenses[0][1] = 90;
    MonthlyExpenses[1][2] = 50;
    Click(8);
    ASSERT_EQ(ScreenTab, 2);
    Draw();
    EXPECT_TRUE(Drawn(TextCapture::Centered("Boxers Health", 280, 460, 369)));
    EXPECT_TRUE(Drawn(TextCapture::Right("50 $", 580, 369)));
    EXPECT_TRUE(Drawn(TextCapture::Centered("Total Expenditure", 280, 460, 417)));
    // January's 90 is the highest expenditure, so its bar has the full 115 pixels although the
    // current month is February.
    EXPECT_TRUE(Drawn(TextCapture::Centered("90", 274, 305, 270 - 115 - 14)));
    Click(9);
    Draw();
    // January's profit of 10 is scaled by the 100 its running sum reached; February's loss
    // of 50 hangs below the line.
    EXPECT_TRUE(Drawn(TextCapture::Centered("10", 274, 305, 226)));
    EXPECT_TRUE(Drawn(TextCapture::Centered("-50", 313, 344, 339)));
    EXPECT_TRUE(Drawn(TextCapture::Right("-50 $", 580, 418)));
    EXPECT_TRUE(Drawn(TextCapture::Right("10 $", 705, 418)));
    EXPECT_FALSE(DrawnAnywhere("Total Income"));
}

TEST_F(FinanceScreenTest, EmptyHistoryDrawsFlatBars)
{
    TextCapture capture;
    // These are the tab buttons, not ScreenTab values; button 8 opens tab 2. With nothing earned
    // or spent the best month is 0, and scaling must cope with that. A flat bar puts its label at
    // 270 - 14 = 256. For the profit chart the test asks only that drawing completes.
    for (int16_t tab : {int16_t{7}, int16_t{8}, int16_t{9}}) {
        Click(tab);
        Draw();
        EXPECT_TRUE(tab == 9 || Drawn(TextCapture::Centered("0", 274, 305, 256))) << tab;
    }
}

}  // namespace
