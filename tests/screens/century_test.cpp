#include <gtest/gtest.h>

#include <string>

#include "support/century_bot.h"

// Forty years of careers played through the screens on the shipped world: every month the
// slots stay packed, the counts agree, every index names a record and no class rank is
// held twice. The benchmark plays the whole century.
TEST(CenturyTest, FortyYearsOfCareersKeepTheTablesWhole)
{
    CenturyBot bot;
    ASSERT_TRUE(bot.Start(PUGNARA_DIST_DIR, 1)) << "no shipped data files";
    bot.Play(40 * 12);
    std::string found;
    for (const std::string& violation : bot.firstViolations)
        found += violation + "\n";
    EXPECT_EQ(bot.violations, 0) << found;
    EXPECT_EQ(bot.monthsPlayed, 40 * 12);
    EXPECT_GT(bot.careers, 1) << "a game over starts a new career";
    EXPECT_GT(bot.signings, 0);
    EXPECT_GT(bot.fightsPlayed, 0);
}
