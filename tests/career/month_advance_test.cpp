/*
 * Drives Advance, the step from one month to the next, and checks what it leaves in the career's
 * globals. Sign gives a boxer a slot and a contract, the test sets balance, bills, ages or plans,
 * and then Advance runs once or many times. Several steps of one advance can raise a message, and
 * PopupId shows which one stood at the end. Bills are charged for the month being left and booked
 * anew for the month entered, so it matters whether GameMonth is read before or after the call.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "career/career_fixture.h"
#include "game/career/message_texts.h"

namespace {

std::string Line(int id, size_t index)
{
    // An index past the last line gives a marker text, so a missing line fails the comparison
    // instead of reading outside the vector.
    const std::vector<PopupLine> lines = PopupLines(id);
    return index < lines.size() ? lines[index].text : "<none>";
}

} // namespace

TEST_F(CareerTest, RedMonthsCountOverTheCareerAndTheSixthIsBankruptcy)
{
    // 200 months outlast the eleven advances below, so no contract ends in between.
    Sign(7, 200);
    std::vector<std::string> warnings;
    for (int red = 1; red <= 6; ++red) {
        BankBalance = -5000;
        Advance();
        if (red < 6) {
            ASSERT_EQ(PopupId, 12) << red;
            EXPECT_EQ(MonthsInRed, red);
            warnings.push_back(Line(12, 1));
            EXPECT_EQ(GameOver, 0);
            // A month in credit between leaves the count alone.
            BankBalance = 5000;
            Advance();
            EXPECT_EQ(MonthsInRed, red);
        } else {
            EXPECT_EQ(PopupId, 13);
            EXPECT_EQ(GameOver, 1);
            EXPECT_EQ(MonthsInRed, 0);
        }
    }
    // The text shows 7 - MonthsInRed: 7 - 1 = 6 after the first red month, 7 - 5 = 2 after the
    // fifth.
    EXPECT_EQ(warnings.front(), "You have 6 month(s) left to get some money");
    EXPECT_EQ(warnings.back(), "You have 2 month(s) left to get some money");
}

TEST_F(CareerTest, TheOnlyBoxersContractEndsTheCareerAndStopsTheAdvance)
{
    Sign(7, 1);
    // Month 11 makes the stop visible: had the advance gone on, the month would have wrapped to 0
    // and the year and both ages would have risen.
    GameMonth = 11;
    Advance();
    EXPECT_EQ(PopupId, 33);
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(GameMonth, 11);
    EXPECT_EQ(GameYear, 2030);
    EXPECT_EQ(TheManager.age, 30);
    EXPECT_EQ(Boxers[7].age, 25);
}

TEST_F(CareerTest, TwoContractsEndingInOneAdvance)
{
    Sign(10, 1);
    Sign(11, 9);
    Sign(12, 1);
    LastResults[9] = 1;
    BankBalance = -100;  // a red month too: the contract's popup comes later and wins
    Advance();
    // Boxer 10 leaves slot 0 first, so 11 moves down to slot 0 and 12 to slot 1, where the
    // count-down finds him next. Both releases raise popup 32, and the later one decides
    // PopupBoxer.
    EXPECT_EQ(PopupId, 32);
    EXPECT_EQ(PopupBoxer, 12);
    EXPECT_EQ(Line(32, 0), "Your boxer Smith Joe");
    EXPECT_EQ(ManagedBoxerCount, 1);
    EXPECT_EQ(TheManager.managedBoxers[0], 11);
    EXPECT_EQ(TheManager.managedBoxers[1], -1);
    for (int released : {10, 12}) {
        EXPECT_EQ(Boxers[released].managerId, FreeBoxer);
        EXPECT_EQ(Boxers[released].contractMonths, 0);
    }
    EXPECT_EQ(LastResults[9], 1);
}

// The closing click of a game-over message ends the career, so no later step of the same
// advance may put another message over it; the rest of the advance runs as ever.
TEST_F(CareerTest, BankruptcyKeepsItsMessageThroughTheRestOfTheAdvance)
{
    struct Case {
        const char* name;
        int contracts[2];  // months left; 0: no boxer in that slot
        int month;
        int managerAge;
        int monthAfter;
        int boxersAfter;
    };
    // In the second row month and boxer count stay as they were: the end of the only contract
    // stops the advance and leaves the boxer counted. The third row passes the turn of the year,
    // where an age of 61 would otherwise raise popup 41.
    const Case cases[] = {
        {"a contract ends", {9, 1}, 4, 30, 5, 1},
        {"the only boxer's contract ends: the advance stops", {1, 0}, 4, 30, 4, 1},
        {"the manager turns 61", {9, 9}, 11, 60, 0, 2},
    };
    for (const Case& c : cases) {
        // The career lives in globals, so each row starts again from the fixture's state.
        SetUp();
        for (int k = 0; k < 2; ++k)
            if (c.contracts[k] > 0)
                Sign(30 + k, c.contracts[k]);
        // With 5 red months already counted, this one is the sixth and means bankruptcy.
        MonthsInRed = 5;
        BankBalance = -500;
        GameMonth = static_cast<int16_t>(c.month);
        TheManager.age = static_cast<int16_t>(c.managerAge);
        Advance();
        EXPECT_EQ(PopupId, BankruptcyMessage) << c.name;
        EXPECT_EQ(GameOver, 1) << c.name;
        EXPECT_EQ(MonthsInRed, 0) << c.name;
        EXPECT_EQ(GameMonth, c.monthAfter) << c.name;
        EXPECT_EQ(ManagedBoxerCount, c.boxersAfter) << c.name;
    }
    // Holds for the last row only, and shows that the turn of the year did run beneath the
    // bankruptcy message.
    EXPECT_EQ(TheManager.age, 61);
}

TEST_F(CareerTest, ABoxerMovingDownASlotSkipsThisMonthsCountDown)
{
    const int first = Sign(20, 1);
    // Both contracts are in their last month, yet only the first ends: the release moves boxer 21
    // into the slot already handled, so his count-down waits for the next advance.
    const int second = Sign(21, 1);
    TrainingPoints[second] = 7;
    TrainingPlan[second][2] = 4;
    AdvertOffer.amount[second] = 120;
    AdvertOffer.months[second] = 3;
    AdvertOffer.kind[second] = 2;
    Advance();
    EXPECT_EQ(PopupId, 32);
    EXPECT_EQ(PopupBoxer, 20);
    EXPECT_EQ(TheManager.managedBoxers[first], 21);
    EXPECT_EQ(Boxers[21].contractMonths, 1);
    // His slot's tables moved with him; the slot he left is empty.
    EXPECT_EQ(TrainingPoints[0], 7);
    EXPECT_EQ(TrainingPlan[0][2], 4);
    EXPECT_EQ(AdvertOffer.amount[0], 120);
    EXPECT_EQ(AdvertOffer.months[0], 3);
    EXPECT_EQ(TheManager.managedBoxers[1], -1);
    // An emptied slot goes back to 25 points, not 0, while its plan and offer are zeroed.
    EXPECT_EQ(TrainingPoints[1], 25);
    EXPECT_EQ(TrainingPlan[1][2], 0);
    EXPECT_EQ(AdvertOffer.amount[1], 0);
    Advance();
    EXPECT_EQ(PopupId, 33);
    EXPECT_EQ(GameOver, 1);
}

TEST_F(CareerTest, DecayFollowsTheEquipmentBill)
{
    // The expected change is (bill - 30) / 400: 3 $ gives -27 / 400 = -0.0675, 30 $ breaks even
    // and 41 $ gives 11 / 400 = 0.0275.
    struct Case {
        int bill;
        double change;
    };
    // Kit 0 for one boxer costs 3 $; the Champion Kit 26..41 $.
    const Case cases[] = {{3, -0.0675}, {26, -0.01}, {30, 0.0}, {41, 0.0275}};
    for (const Case& c : cases) {
        SetUp();
        Sign(3, 50);
        // Written to the month being left, since the decay goes by that month's bill and not by
        // the one booked during the advance.
        MonthlyExpenses[GameMonth][1] = static_cast<int16_t>(c.bill);
        Advance();
        for (int skill : {Strength, Endurance, Agility, Quickness, Stamina, Technique})
            EXPECT_NEAR(Boxers[3].skills[skill], 50.0 + c.change, 1e-4) << c.bill << " skill " << skill;
        EXPECT_FLOAT_EQ(Boxers[3].skills[Charisma], 10.0f);
    }
}

TEST_F(CareerTest, TrainingRaisesItsSkillUpToThePotential)
{
    const int slot = Sign(3, 50);
    MonthlyExpenses[GameMonth][1] = 30;  // no decay
    TrainingPlan[slot][3] = 9;           // Weights: strength
    TrainingPlan[slot][0] = 9;           // Running: endurance
    // Even the smallest gain, 45 / 124 = 0.36, would take 79.9 past the potential of 80, so the
    // result is exactly 80 whatever is drawn.
    Boxers[3].skills[Endurance] = 79.9f;
    Advance();
    // 9 x Training 5 over 75..124.
    EXPECT_GE(Boxers[3].skills[Strength], 50.0f + 45.0f / 124.0f - 1e-4f);
    EXPECT_LE(Boxers[3].skills[Strength], 50.0f + 45.0f / 75.0f + 1e-4f);
    EXPECT_FLOAT_EQ(Boxers[3].skills[Endurance], 80.0f);
    EXPECT_FLOAT_EQ(Boxers[3].skills[Agility], 50.0f);
}

TEST_F(CareerTest, TheTurnOfTheYearAgesAndDeclinesManagedBoxersOnly)
{
    Sign(3, 50);
    Sign(4, 50);
    Boxers[3].age = 33;  // 34 after his birthday: declines
    Boxers[4].age = 32;  // 33: does not
    Boxers[5].age = 33;  // not the player's: never ages
    // Index 11 is the month being left. A bill of 30 cancels the decay, so what is lost below
    // comes from the birthday alone.
    MonthlyExpenses[11][1] = 30;
    GameMonth = 11;
    Advance();
    EXPECT_EQ(GameMonth, 0);
    EXPECT_EQ(GameYear, 2031);
    EXPECT_EQ(TheManager.age, 31);
    EXPECT_EQ(Boxers[3].age, 34);
    EXPECT_EQ(Boxers[4].age, 33);
    EXPECT_EQ(Boxers[5].age, 33);
    for (int skill : {Agility, Endurance, Quickness, Strength, Stamina}) {
        const float lost = 50.0f - Boxers[3].skills[skill];
        EXPECT_GE(lost, 1.0f);
        EXPECT_LE(lost, 4.0f);
        EXPECT_GE(80 - Boxers[3].potentials[skill], 1);
        EXPECT_LE(80 - Boxers[3].potentials[skill], 4);
    }
    const float techniqueLost = 50.0f - Boxers[3].skills[Technique];
    EXPECT_GE(techniqueLost, 1.0f);
    EXPECT_LE(techniqueLost, 2.0f);
    EXPECT_FLOAT_EQ(Boxers[3].skills[Charisma], 10.0f);
    EXPECT_FLOAT_EQ(Boxers[4].skills[Strength], 50.0f);
    // The year-end value: skills x (20 - class) / (age / 5).
    float sum = 0;
    for (float s : Boxers[3].skills)
        sum += s;
    // The sum is taken after the decline. If five skills lost 2 each and technique 1, it is 310 -
    // 11 = 299, and 299 x 10 / 6 is cut to 498. The divisor is 34 / 5 = 6 in whole numbers.
    EXPECT_EQ(Boxers[3].value, static_cast<int16_t>(sum * 10.0f / 6.0f));
    EXPECT_EQ(Boxers[5].value, 0);
}

TEST_F(CareerTest, RetirementNoticeNeedsTwoBoxersAndRetirementFollowsAYearLater)
{
    TheManager.charisma = 0;  // below every draw but 0
    Sign(3, 100);
    Boxers[3].age = 36;
    // Going back to month 11 before each call makes every advance a turn of the year, so he is 37,
    // 38, 39 and 40 after the four calls.
    GameMonth = 11;
    Advance();
    EXPECT_EQ(Boxers[3].retiring, 0) << "never told while he is the only boxer";

    Sign(4, 100);
    GameMonth = 11;
    Advance();
    ASSERT_EQ(PopupId, 27);
    EXPECT_EQ(PopupBoxer, 3);
    EXPECT_EQ(Boxers[3].retiring, 1);
    EXPECT_EQ(Line(27, 0), "Your boxer Smith Joe");

    // A popup raised earlier in the advance holds his retirement back a year.
    BankBalance = -10;
    GameMonth = 11;
    Advance();
    EXPECT_EQ(PopupId, 12);
    EXPECT_EQ(Boxers[3].managerId, ManagedByPlayer);

    BankBalance = 1000;
    GameMonth = 11;
    Advance();
    EXPECT_EQ(PopupId, 28);
    EXPECT_EQ(PopupBoxer, 3);
    EXPECT_EQ(Boxers[3].managerId, RetiredBoxer);
    EXPECT_EQ(Boxers[3].contractMonths, 0);
    EXPECT_EQ(Line(28, 2), "at the age of 40 years.");
    EXPECT_EQ(ManagedBoxerCount, 1);
    EXPECT_EQ(TheManager.managedBoxers[0], 4);
}

TEST_F(CareerTest, TheLastBoxerCanRetireAndTheCareerGoesOn)
{
    Sign(3, 100);
    Boxers[3].retiring = 1;
    GameMonth = 11;
    Advance();
    EXPECT_EQ(PopupId, 28);
    EXPECT_EQ(ManagedBoxerCount, 0);
    // The last boxer's retirement leaves the career running, unlike the end of the only contract,
    // which raises popup 33 and sets GameOver.
    EXPECT_EQ(GameOver, 0);
    EXPECT_EQ(TheManager.managedBoxers[0], -1);
    for (int month = 0; month < 24; ++month)
        Advance();
    EXPECT_EQ(GameOver, 0);
}

TEST_F(CareerTest, AdvertOffersComeOnlyOnceTheMonthsAreOver)
{
    const int slot = Sign(3, 100);
    Boxers[3].weightClass = 17;  // rnd(5) always below a charisma of 99
    Boxers[3].skills[Charisma] = 99.0f;
    Advance();
    const int amount = AdvertOffer.amount[slot];
    const int months = AdvertOffer.months[slot];
    ASSERT_GE(months, 1);
    ASSERT_LE(months, 12);
    EXPECT_GE(AdvertOffer.kind[slot], 1);
    EXPECT_LE(AdvertOffer.kind[slot], 6);
    EXPECT_GT(amount, 0);
    EXPECT_EQ(amount % months, 0) << "the amount is for all the months";
    // Not accepted: it stands unchanged.
    for (int month = 0; month < 3; ++month)
        Advance();
    EXPECT_EQ(AdvertOffer.amount[slot], amount);
    EXPECT_EQ(AdvertOffer.months[slot], months);
    // Accepted: it counts down, and a new one comes only at 0.
    AdvertOffer.accepted[slot] = 1;
    // The round with left at 0 checks nothing inside the loop, because the advance that uses up
    // the offer already puts a fresh one in its place. An offer of 3 months shows 2, then 1, then
    // the new offer.
    for (int left = months - 1; left >= 0; --left) {
        Advance();
        if (left > 0) {
            EXPECT_EQ(AdvertOffer.months[slot], left);
            EXPECT_EQ(AdvertOffer.accepted[slot], 1);
        }
    }
    EXPECT_EQ(AdvertOffer.accepted[slot], 0) << "a fresh offer replaced the finished one";
    EXPECT_GE(AdvertOffer.months[slot], 1);
}

TEST_F(CareerTest, FanClubIsBookedAndBanked)
{
    Sign(3, 100);
    Sign(4, 100);
    Advance();
    EXPECT_EQ(MonthlyIncome[GameMonth][2], 0) << "every charisma below 25";

    Boxers[3].skills[Charisma] = 99.0f;  // 1 + 3 + 3 = 7
    Boxers[4].skills[Charisma] = 99.0f;
    std::set<int> seen;
    for (int month = 0; month < 60; ++month) {
        const int before = BankBalance;
        // Both bills are read before the call, while GameMonth is still the month they are charged
        // for. The fan income is read after it, because the advance books it under the month
        // entered.
        const int bills = MonthlyExpenses[GameMonth][1] + MonthlyExpenses[GameMonth][2];
        Advance();
        const int fans = MonthlyIncome[GameMonth][2];
        seen.insert(fans);
        const int donation = PopupId == 15 ? RandomEventValue * 100 : 0;
        ASSERT_EQ(BankBalance, before - bills + fans + donation);
    }
    EXPECT_EQ(*seen.begin(), 0);
    // Both boxers reach the 7, yet the booked figure tops out at 6: one draw below 7, not the sum
    // of two.
    EXPECT_EQ(*seen.rbegin(), 6);
}

TEST_F(CareerTest, ReputationFollowsTheLastTenResults)
{
    struct Case {
        std::vector<int> results;
        int before, after;
    };
    // Six 1s against three 2s lift 3 to 4, and six 2s against a single 1 lower it to 2. Five of
    // each change nothing, nor do ten zeros. The rows starting at 9 and 0 check that the value
    // stays put at either end.
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 2, 2, 2, 2, 2}, 3, 3},
        {{1, 1, 1, 1, 1, 1, 2, 2, 2, 3}, 3, 4},
        {{2, 2, 2, 2, 2, 2, 1, 0, 0, 0}, 3, 2},
        {{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 9, 9},
        {{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        Sign(3, 100);
        std::copy(c.results.begin(), c.results.end(), LastResults);
        TheManager.reputation = static_cast<int16_t>(c.before);
        Advance();
        EXPECT_EQ(TheManager.reputation, c.after) << c.before;
    }
}

TEST_F(CareerTest, RandomEventsHitOnlyManagedBoxers)
{
    // With no boxer, only the donation can happen.
    std::set<int> raised;
    for (int month = 0; month < 3000; ++month) {
        Advance();
        raised.insert(PopupId);
    }
    EXPECT_TRUE(raised.count(15));
    for (int id : {16, 17, 18})
        EXPECT_FALSE(raised.count(id)) << id;

    Sign(3, 30000);
    Sign(4, 30000);
    std::set<int> hit;
    for (int month = 0; month < 3000; ++month) {
        // Put back every round, so that a 1 left by an earlier event can't pass for this month's.
        Boxers[3].morale = Boxers[4].morale = 5;
        Boxers[3].fitness = Boxers[4].fitness = 6;
        Advance();
        if (PopupId < 16 || PopupId > 18)
            continue;
        ASSERT_GE(RandomEventValue, 0);
        ASSERT_LT(RandomEventValue, 2);
        // For popups 16 to 18 RandomEventValue is a slot number, for popup 15 the donation in
        // hundreds of dollars, so it can only be read together with PopupId.
        const Boxer& boxer = Boxers[TheManager.managedBoxers[RandomEventValue]];
        if (PopupId == 16) {
            EXPECT_EQ(boxer.morale, 1);
        }
        if (PopupId == 17) {
            EXPECT_EQ(boxer.fitness, 1);
        }
        EXPECT_EQ(Line(PopupId, 1), "Your boxer Smith Joe");
        hit.insert(PopupId);
    }
    EXPECT_EQ(hit.size(), 3u);
}

TEST_F(CareerTest, TheCareerEndsAtSixtyOne)
{
    Sign(3, 1000);
    TheManager.age = 60;
    GameMonth = 5;
    Advance();
    EXPECT_EQ(PopupId, 40);
    EXPECT_EQ(CareerEndWarned, 1);
    Advance();
    EXPECT_NE(PopupId, 40) << "warned once per career";

    GameMonth = 11;
    BankBalance = -50;  // popup 12 first, replaced by the end of the career
    Advance();
    EXPECT_EQ(TheManager.age, 61);
    EXPECT_EQ(PopupId, 41);
    EXPECT_EQ(GameOver, 1);
    // Worked out at run time, since the years are counted from the host's clock and not from a
    // fixed year.
    EXPECT_EQ(Line(41, 2), "He will retire now, after " + std::to_string(GameYear - HostYear()) + " years");
}

TEST_F(CareerTest, FloorsKeepTrainedSkillsButNotCharisma)
{
    Sign(3, 100);
    for (int s = 0; s < SkillCount; ++s) {
        Boxers[3].skills[s] = 0.2f;
        Boxers[3].potentials[s] = 1;
    }
    // Has to follow the loop, which writes charisma too. The advance leaves this 0.5 and the
    // potential of 0 alone, while the other skills are lifted to at least 1 and their potentials
    // to 2.
    Boxers[3].skills[Charisma] = 0.5f;
    Boxers[3].potentials[Charisma] = 0;
    Advance();
    for (int skill : {Strength, Endurance, Agility, Quickness, Stamina, Technique}) {
        EXPECT_GE(Boxers[3].skills[skill], 1.0f);
        EXPECT_EQ(Boxers[3].potentials[skill], 2);
    }
    EXPECT_FLOAT_EQ(Boxers[3].skills[Charisma], 0.5f);
    EXPECT_EQ(Boxers[3].potentials[Charisma], 0);
    EXPECT_EQ(SelectedBoxer, -1);
}

TEST_F(CareerTest, PricesFollowTheNumberOfBoxers)
{
    for (int b = 0; b < 3; ++b)
        Sign(b, 100);
    Advance();
    EXPECT_EQ(KitPrices[0], 9);
    EXPECT_GE(KitPrices[1], 15);
    EXPECT_LE(KitPrices[1], 30);
    // 21..36 per boxer, then 5 once.
    EXPECT_GE(KitPrices[3], 21 * 3 + 5);
    EXPECT_LE(KitPrices[3], 36 * 3 + 5);
    // One price per boxer is multiplied by 3 before the 5 is added: at 25 each that is 3 x 25 + 5
    // = 80, and 80 - 5 divides by 3.
    EXPECT_EQ((KitPrices[3] - 5) % 3, 0);
    EXPECT_EQ(HealthPrices[0], 6);
    EXPECT_EQ(HealthPrices[1], 33);
    EXPECT_EQ(HealthPrices[2], 66);
    // This month's bills are the prices of the choices in use.
    ChosenKit = 3;
    ChosenHealth = 2;
    Advance();
    EXPECT_EQ(MonthlyExpenses[GameMonth][1], KitPrices[3]);
    EXPECT_EQ(MonthlyExpenses[GameMonth][2], 66);
}

TEST_F(CareerTest, MoneyNeverWraps)
{
    struct Case {
        int start;
        long long change;
        int result;
    };
    // Sums outside the 16-bit range stop at its ends: 32600 + 500 = 33100 becomes 32767, and
    // -32700 - 500 = -33200 becomes -32768. The last row has a change too large for 32 bits, so it
    // must not be narrowed before the limit is applied.
    const Case cases[] = {
        {32600, 500, 32767}, {-32700, -500, -32768}, {100, -50, 50}, {-32768, 32767, -1},
        {32767, 1LL << 40, 32767},
    };
    for (const Case& c : cases) {
        int16_t cell = static_cast<int16_t>(c.start);
        AddMoney(cell, c.change);
        EXPECT_EQ(cell, c.result) << c.start << " + " << c.change;
    }
    // A deep debt and the month's bills stay at the bottom of the range.
    Sign(3, 100);
    BankBalance = -32760;
    MonthlyExpenses[GameMonth][1] = 30;
    MonthlyExpenses[GameMonth][2] = 22;
    Advance();
    // -32760 - 30 - 22 = -32812 would wrap round to +32724. The 500 leaves room for money the same
    // advance may pay in.
    EXPECT_LE(BankBalance, -32768 + 500);
    EXPECT_LT(BankBalance, 0);
}

// The draws and their order are part of the game: a career from a fixed seed never changes
// unnoticed. Four boxers of mixed classes, ages and ranks, six turns of the year: releases,
// a retirement notice, two retirements, decline, offers and an event. The figure was checked
// month by month against a separate replay of the month's rules.
TEST_F(CareerTest, ACareerFromAFixedSeedIsAlwaysTheSame)
{
    struct Start {
        int boxer, contract, age, weightClass, rank;
        float charisma;
        uint8_t retiring;
    };
    const Start starts[] = {
        {100, 40, 34, 1, 12, 60.0f, 0}, {101, 13, 22, 9, 45, 30.0f, 0},
        {102, 30, 37, 17, 80, 90.0f, 1}, {103, 25, 30, 5, 150, 45.0f, 0},
    };
    for (const Start& s : starts) {
        const int slot = Sign(s.boxer, s.contract);
        Boxer& b = Boxers[s.boxer];
        b.age = static_cast<int16_t>(s.age);
        b.weightClass = static_cast<int16_t>(s.weightClass);
        b.rank = static_cast<int16_t>(s.rank);
        b.skills[Charisma] = s.charisma;
        b.retiring = s.retiring;
        for (int level = 0; level < TrainingLevelCount; ++level)
            TrainingPlan[slot][level] = static_cast<int16_t>((slot + level) % 10);
    }
    TheManager.charisma = 20;
    TheManager.training = 12;
    ChosenKit = 2;
    ChosenHealth = 1;
    GameMonth = 9;
    const int16_t results[10] = {1, 1, 2, 1, 3, 1, 1, 0, 2, 1};
    std::copy(std::begin(results), std::end(results), LastResults);
    // Seeded after all the set-up, so the fixed sequence of draws starts with the first advance.
    SeedRandom(2024);

    uint64_t hash = 1469598103934665603ull;
    // Takes a field's raw bytes one at a time, xor then multiply as in FNV-1a. The figure
    // therefore depends on the order of the calls and on the size and layout of each field mixed
    // in.
    const auto mix = [&hash](const void* field, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(field);
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    for (int month = 0; month < 72 && GameOver == 0; ++month) {
        // The fights' purses keep the bank in credit, contracts but boxer 101's are renewed,
        // and now and then an offer is taken.
        AddMoney(BankBalance, 120);
        // Contracts under 3 months get 12 more, and boxer 101 is left out so that his 13 months
        // run down and a release takes place.
        for (int slot = 0; slot < ManagedBoxerCount; ++slot) {
            Boxer& b = Boxers[TheManager.managedBoxers[slot]];
            if (b.contractMonths < 3 && TheManager.managedBoxers[slot] != 101)
                b.contractMonths = static_cast<int16_t>(b.contractMonths + 12);
        }
        if (month % 5 == 0)
            AdvertOffer.accepted[0] = 1;
        Advance();
        mix(&PopupId, sizeof PopupId);
        mix(&BankBalance, sizeof BankBalance);
    }
    for (const Boxer& b : Boxers) {
        // Two ranges per boxer, index to hand and skills to retiring, leave out the bytes that lie
        // between them. A field added inside either range changes the figure.
        mix(&b.index, offsetof(Boxer, hand) + 1 - offsetof(Boxer, index));
        mix(&b.skills, offsetof(Boxer, retiring) + 1 - offsetof(Boxer, skills));
    }
    mix(&TheManager, offsetof(Manager, reservedTail));
    mix(MonthlyIncome, sizeof MonthlyIncome);
    mix(MonthlyExpenses, sizeof MonthlyExpenses);
    mix(AdvertOffer.amount, sizeof AdvertOffer.amount);
    mix(AdvertOffer.kind, sizeof AdvertOffer.kind);
    mix(AdvertOffer.months, sizeof AdvertOffer.months);
    mix(AdvertOffer.accepted, sizeof AdvertOffer.accepted);
    mix(KitPrices, sizeof KitPrices);
    // The generator's state goes in last, which catches an added or dropped draw even when no
    // career value shows it.
    const uint32_t state = RandomState();
    mix(&state, sizeof state);
    EXPECT_EQ(hash, 1055472566462818250ull);
}
