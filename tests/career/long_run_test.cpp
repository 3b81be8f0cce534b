/*
 * Plays ten thousand months of random manager decisions against the real month advance and checks
 * the career state after each one. A month first changes the shared global tables as a player
 * would, with signings, releases, training, contract renewals, adverts and purses, then calls
 * AdvanceMonth and tests the result. Each signed boxer's slot carries values computed from his
 * index, so a table that fails to move with him is noticed. When a career ends, a new world and a
 * new quick start follow and the loop goes on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "../world/world_fixture.h"
#include "game/career/career_start.h"
#include "game/career/message_texts.h"
#include "game/career/month_advance.h"

namespace {

// What the test stamps into a boxer's per-slot tables when it signs him, so the tables can
// be seen to move with him.
int16_t Stamp(int boxer)
{
    // Boxer 48 gives 2 here and 8 in the training plan; two boxers match in both only if their
    // indices differ by a multiple of 230.
    return static_cast<int16_t>(boxer % 23);
}

// The slot must already hold its boxer. Column 5 suits the stamp because the random plan edits
// below reach only columns 0 to 4.
void StampSlot(int slot)
{
    const int boxer = TheManager.managedBoxers[slot];
    TrainingPoints[slot] = Stamp(boxer);
    TrainingPlan[slot][5] = static_cast<int16_t>(boxer % 10);
}

void ExpectCareerInvariants(int month)
{
    SCOPED_TRACE("month " + std::to_string(month));
    int filled = 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int boxer = TheManager.managedBoxers[slot];
        if (boxer == -1)
            continue;
        // Empty slots do not raise the count, so boxers in slots 0 and 2 fail at slot 2, where
        // filled is still 1.
        ASSERT_EQ(slot, filled) << "slots are packed from 0";
        ASSERT_GE(boxer, 0);
        ASSERT_LT(boxer, BoxerCount);
        ASSERT_EQ(Boxers[boxer].managerId, ManagedByPlayer);
        ASSERT_EQ(TrainingPoints[slot], Stamp(boxer));
        ASSERT_EQ(TrainingPlan[slot][5], boxer % 10);
        ASSERT_GE(Boxers[boxer].fitness, 0);
        ASSERT_LE(Boxers[boxer].fitness, 10);
        ++filled;
    }
    ASSERT_EQ(filled, ManagedBoxerCount);
    int owned = 0;
    // Counting from the boxers' side finds one still marked as managed without a slot, or one
    // boxer held in two slots.
    for (const Boxer& b : Boxers)
        owned += b.managerId == ManagedByPlayer;
    ASSERT_EQ(owned, ManagedBoxerCount);
    ASSERT_GE(GameMonth, 0);
    ASSERT_LE(GameMonth, 11);
    ASSERT_GE(TheManager.reputation, 0);
    ASSERT_LE(TheManager.reputation, 9);
    ASSERT_GE(MonthsInRed, 0);
    ASSERT_LE(MonthsInRed, 5);
    if (PopupId == 27 || PopupId == 28 || PopupId == 32) {
        ASSERT_GE(PopupBoxer, 0);
        ASSERT_LT(PopupBoxer, BoxerCount);
    }
    if (PopupId >= 16 && PopupId <= 18) {
        ASSERT_GE(RandomEventValue, 0);
        ASSERT_LT(RandomEventValue, ManagedBoxerCount);
    }
    if (PopupId > 0) {
        ASSERT_FALSE(PopupLines(PopupId).empty()) << PopupId;
    }
}

} // namespace

// Ten thousand months of careers with random signings, releases, choices and results.
TEST_F(WorldTest, TenThousandMonthsKeepEveryInvariant)
{
    // The fixed seed repeats the same draws, so an added or removed draw shifts all later choices.
    std::mt19937 player(7);
    const auto chance = [&](int n) { return static_cast<int>(player() % static_cast<unsigned>(n)); };
    QuickStartCareer();
    StampSlot(0);
    StampSlot(1);
    int careers = 1;
    for (int month = 0; month < 10000; ++month) {
        if (chance(8) == 0 && ManagedBoxerCount < SlotCount) {
            const int boxer = chance(BoxerCount);
            if (Boxers[boxer].managerId == FreeBoxer) {
                const int slot = ManagedBoxerCount++;
                TheManager.managedBoxers[slot] = static_cast<int16_t>(boxer);
                Boxers[boxer].managerId = ManagedByPlayer;
                Boxers[boxer].contractMonths = static_cast<int16_t>(chance(60) + 1);
                StampSlot(slot);
            }
        }
        // A release needs at least two boxers, so this step never empties the stable itself.
        if (chance(20) == 0 && ManagedBoxerCount > 1) {
            const int slot = chance(ManagedBoxerCount);
            const int boxer = TheManager.managedBoxers[slot];
            Boxers[boxer].managerId = FreeBoxer;
            Boxers[boxer].contractMonths = 0;
            --ManagedBoxerCount;
            CloseUpSlots(slot);
        }
        for (int slot = 0; slot < ManagedBoxerCount; ++slot) {
            if (chance(4) == 0)
                TrainingPlan[slot][chance(5)] = static_cast<int16_t>(chance(10));
            Boxer& boxer = Boxers[TheManager.managedBoxers[slot]];
            // With under 3 months left, two times in three a year is added, so 2 becomes 14;
            // otherwise contracts can run down.
            if (boxer.contractMonths < 3 && chance(3) != 0)
                boxer.contractMonths = static_cast<int16_t>(boxer.contractMonths + 12);
            if (AdvertOffer.months[slot] > 0 && AdvertOffer.accepted[slot] == 0 && chance(2) == 0) {
                AdvertOffer.accepted[slot] = 1;
                AddMoney(BankBalance, AdvertOffer.amount[slot]);
            }
        }
        ChosenKit = static_cast<int16_t>(chance(4));
        ChosenHealth = static_cast<int16_t>(chance(3));
        for (int k = 0; k < 9; ++k)
            LastResults[k] = LastResults[k + 1];
        LastResults[9] = static_cast<int16_t>(chance(4));
        // The fights of the month bring their purses.
        const int purse = chance(300);
        AddMoney(MonthlyIncome[GameMonth][0], purse);
        AddMoney(BankBalance, purse);
        // Now and then the balance is put 67 short of the 16-bit maximum, or near the minimum,
        // where a wrap would show as a jump of about 65,000.
        if (chance(300) == 0)
            BankBalance = static_cast<int16_t>(chance(2) ? 32700 : -32700);

        // Read after purses and advert money, so the limit covers only what AdvanceMonth moves.
        const int before = BankBalance;
        PopupId = 0;
        AdvanceMonth();
        // No wrap: a month moves the bank by a few hundred dollars at most.
        ASSERT_LT(std::abs(BankBalance - before), 1000) << "month " << month;
        ExpectCareerInvariants(month);

        if (GameOver == 1) {
            // The player is told why the career ends before the click that ends it.
            EXPECT_TRUE(PopupId == BankruptcyMessage || PopupId == NoBoxersLeftMessage ||
                        PopupId == EndOfCareerMessage)
                << "month " << month << ": message " << PopupId;
            // The closing click of the popup makes a new world and a new quick start.
            ASSERT_TRUE(NewWorld());
            EXPECT_EQ(MonthsInRed, 0);
            QuickStartCareer();
            StampSlot(0);
            StampSlot(1);
            ++careers;
        }
    }
    // At least one career must have ended, or the restart path was never run.
    EXPECT_GT(careers, 1);
}
