/*
 * Checks QuickStartCareer, which turns a new world into a career ready to play, with a manager,
 * his name, two signed boxers and a filled search list. The details are drawn, so the first test
 * repeats its checks for five seeds and mostly tests ranges. The second fills the name tables
 * itself to force a manager's name that is too long.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../world/world_fixture.h"
#include "game/career/career_start.h"
#include "game/career/search_list.h"

TEST_F(WorldTest, QuickStartMakesACareerWithTwoLightRankedBoxers)
{
    for (uint32_t seed : {1u, 2u, 3u, 99u, 31337u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        ASSERT_TRUE(NewWorld());
        const int month = GameMonth;
        QuickStartCareer();
        EXPECT_EQ(GameMonth, month);
        const int skills[] = {TheManager.training, TheManager.scouting, TheManager.charisma,
                              TheManager.negotiating, TheManager.luck};
        int sum = 0;
        for (int skill : skills) {
            EXPECT_GE(skill, 1);
            sum += skill;
        }
        EXPECT_EQ(sum, 26);
        EXPECT_GE(TheManager.reputation, 0);
        EXPECT_LE(TheManager.reputation, 1);

        // A first name (never empty), one space and a surname.
        const std::string name = ManagerName;
        const size_t space = name.find(' ');
        ASSERT_NE(space, std::string::npos);
        EXPECT_GT(space, 0u);
        EXPECT_NE(name.find("-name"), std::string::npos);
        // "-surname" does not contain "-name", so one part of the name can't satisfy both
        // searches.
        EXPECT_NE(name.find("-surname", space), std::string::npos);

        ASSERT_EQ(ManagedBoxerCount, 2);
        const int first = TheManager.managedBoxers[0];
        const int second = TheManager.managedBoxers[1];
        ASSERT_NE(first, second);
        for (int slot = 2; slot < SlotCount; ++slot)
            EXPECT_EQ(TheManager.managedBoxers[slot], -1);
        for (int boxer : {first, second}) {
            ASSERT_GE(boxer, 0);
            ASSERT_LT(boxer, 2450);
            const Boxer& b = Boxers[boxer];
            EXPECT_EQ(b.managerId, ManagedByPlayer);
            EXPECT_GE(b.weightClass, 15);
            EXPECT_GE(b.rank, 91);
            EXPECT_LE(b.rank, 100);
            EXPECT_GE(b.contractMonths, 12);
            EXPECT_LE(b.contractMonths, 23);
            EXPECT_GE(b.shares, 2);
            EXPECT_LE(b.shares, 9);
            EXPECT_GE(b.portrait, 1);
            EXPECT_LE(b.portrait, 37);
        }
        EXPECT_NE(Boxers[first].portrait, Boxers[second].portrait);
        // The search screen starts with the full list, by name.
        // Everyone else with every skill at 1 or more: nearly the whole world.
        EXPECT_GT(SearchCount, 2400);
        for (int k = 0; k < SearchCount; ++k)
            ASSERT_NE(Boxers[SearchList[k]].managerId, ManagedByPlayer);
        // Asks only that no entry sorts before the one ahead of it; equal surnames may stand in
        // either order.
        for (int k = 1; k < SearchCount; ++k)
            ASSERT_FALSE(CompareBoxers(SearchList[k], SearchList[k - 1], SortBySurname));
    }
}

TEST_F(WorldTest, QuickStartNameIsCutToTheNameField)
{
    // Names are numbered from 1 up to and including the count, so entry 0 is left alone. Every
    // entry gets the same long text, which makes the result independent of the draw.
    for (int k = 1; k <= FirstNameCount; ++k)
        std::strcpy(FirstNames[k].name, "Bartholomewsonjacob");  // 19 characters
    for (int k = 1; k <= SurnameCount; ++k)
        std::strcpy(Surnames[k].name, "Vanderwoodenshoesss");
    QuickStartCareer();
    EXPECT_EQ(std::strlen(ManagerName), 31u);
    // 19 + 1 + 19 = 39 characters are cut to 31: the whole first name, the space and 11 letters of
    // the surname. The terminator takes a 32nd byte.
    EXPECT_STREQ(ManagerName, "Bartholomewsonjacob Vanderwoode");
}
