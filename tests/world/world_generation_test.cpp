/*
 * Makes whole worlds from small data files and from the shipped ones and checks the boxers, names,
 * ranks and career values that come out. The rules for the boxers stand in one function, which
 * runs on a first world, on a second made over a used one, and on the shipped data. All of it
 * works on global tables, so the fixture writes its files, connects the host, seeds the draws and
 * makes a new world before each of its tests. The remaining tests cover month lengths, the refusal
 * of broken files and a hash that pins the draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "world/world_fixture.h"

namespace {

// Kept apart from the game's own table so that an error there cannot hide itself. Nation 23 is
// found in the row of culture 4; nation 2 is in no row and falls through to 3.
int CultureOfNation(int nation)
{
    // Independent restatement of the culture table, row by row.
    const std::vector<std::pair<int, std::vector<int>>> rows = {
        {1, {9}},
        {2, {6, 12, 14, 22, 26, 32, 42, 44, 45, 47, 55}},
        {4, {4, 7, 20, 23, 34, 40, 53}},
        {5, {3, 21, 51}},
        {6, {25}},
        {7, {29}},
        {8, {31}},
        {9, {1, 5, 10, 11, 13, 33, 41, 43, 48, 57, 58}},
    };
    for (const auto& [culture, nations] : rows) {
        if (std::find(nations.begin(), nations.end(), nation) != nations.end())
            return culture;
    }
    return 3;
}

bool HasOwnPortraitSet(int nation)
{
    return nation == 8 || nation == 15 || nation == 23 || nation == 30 || nation == 36 || nation == 60;
}

// Every rule a generated world keeps, whatever its data files.
void ExpectWorldInvariants()
{
    // The first 1700 boxers fill the classes in blocks of 100: boxer 99 is in class 1, boxer 100
    // in class 2, boxer 1699 in class 17. Boxers after them may be in any class.
    for (int i = 0; i < 1700; ++i)
        ASSERT_EQ(Boxers[i].weightClass, i / 100 + 1) << "boxer " << i;
    std::vector<std::vector<int>> ranksOfClass(18);
    for (int i = 0; i < BoxerCount; ++i) {
        const Boxer& b = Boxers[i];
        SCOPED_TRACE("boxer " + std::to_string(i));
        // Fatal checks, because the class is used as an index below. A failure ends this function,
        // not the test that called it.
        ASSERT_GE(b.weightClass, 1);
        ASSERT_LE(b.weightClass, 17);
        const int limit = WeightClasses[b.weightClass].limit;
        // Class 17 has no lighter class to bound it from below, so its range is the 9 pounds under
        // its limit, limit included. The others reach from the next class's limit to just under
        // their own: with the fixture's limits class 5 holds 160 to 167 and class 17 holds 99 to
        // 108.
        if (b.weightClass == 17) {
            EXPECT_LE(b.weight, limit);
            EXPECT_GE(b.weight, limit - 9);
        } else {
            EXPECT_LT(b.weight, limit);
            EXPECT_GE(b.weight, WeightClasses[b.weightClass + 1].limit);
        }
        EXPECT_GE(b.height, 160);
        EXPECT_LE(b.height, 205);
        EXPECT_GE(b.age, 16);
        EXPECT_LE(b.age, 39);
        EXPECT_EQ(b.managerId, FreeBoxer);
        EXPECT_GE(b.fitness, 5);
        EXPECT_LE(b.fitness, 8);
        EXPECT_GE(b.morale, 1);
        EXPECT_LE(b.morale, 8);
        for (int s = 0; s < SkillCount; ++s) {
            EXPECT_LE(b.potentials[s], 99);
            EXPECT_LE(b.skills[s], b.potentials[s]);
        }
        ASSERT_GE(b.nation, 1);
        ASSERT_LE(b.nation, 60);
        const int culture = CultureOfNation(b.nation);
        ASSERT_GE(b.firstName, 1);
        ASSERT_LE(b.firstName, FirstNameCount);
        EXPECT_EQ(FirstNames[b.firstName].culture, culture);
        // Culture 1 has no surname file; its boxers keep surname 0, the entry with the empty name.
        if (culture == 1) {
            EXPECT_EQ(b.surname, 0);
        } else {
            ASSERT_GE(b.surname, 1);
            ASSERT_LE(b.surname, SurnameCount);
            EXPECT_EQ(Surnames[b.surname].culture, culture);
        }
        // The two ranges share portraits 29 and 30, so those numbers fit a boxer of any nation.
        if (HasOwnPortraitSet(b.nation)) {
            EXPECT_GE(b.portrait, 29);
            EXPECT_LE(b.portrait, 38);
        } else {
            EXPECT_GE(b.portrait, 1);
            EXPECT_LE(b.portrait, 30);
        }
        EXPECT_EQ(b.index, static_cast<uint32_t>(i));
        EXPECT_GE(b.koWins, 0);
        EXPECT_LE(b.koWins, b.wins);
        EXPECT_GE(b.draws, 0);
        // At most rand%age+1 bouts (4..11 when under 19), plus 50 - rank/2.
        const int most = (b.age < 19 ? 11 : b.age) + 50 - b.rank / 2;
        // Low ranks can push the limit below zero: age 30 at rank 170 gives 30 + 50 - 85 = -5,
        // which means no bouts at all.
        EXPECT_LE(b.wins + b.draws + b.losses, std::max(most, 0));
        ranksOfClass[static_cast<size_t>(b.weightClass)].push_back(b.rank);
    }
    EXPECT_EQ(Boxers[0].losses, 0) << "nobody has a value below the best before the first boxer";
    for (int c = 1; c <= 17; ++c) {
        std::vector<int>& ranks = ranksOfClass[static_cast<size_t>(c)];
        EXPECT_GE(ranks.size(), 100u);
        std::sort(ranks.begin(), ranks.end());
        // Once sorted, the ranks must read 1, 2, 3 and so on, so a gap, a double or a rank of 0
        // fails.
        for (size_t k = 0; k < ranks.size(); ++k)
            ASSERT_EQ(ranks[k], static_cast<int>(k + 1)) << "class " << c;
    }
    for (const Fight& f : Fights) {
        ASSERT_EQ(f.boxerA, -1);
        ASSERT_EQ(f.winner, -1);
    }
}

} // namespace

TEST_F(WorldTest, GeneratedWorldKeepsEveryInvariant)
{
    // The counts are the sums of the sections in the fixture's first-name and surname files, so
    // they change with NameFileShapes.
    EXPECT_EQ(FirstNameCount, 387);
    EXPECT_EQ(SurnameCount, 5621);
    EXPECT_EQ(Surnames[0].name[0], '\0');
    ExpectWorldInvariants();
}

TEST_F(WorldTest, ResetsTheCareerAndKeepsTheMonth)
{
    EXPECT_STREQ(ManagerName, "New Manager");
    EXPECT_EQ(TheManager.age, 25);
    EXPECT_GE(TheManager.nation, 1);
    EXPECT_LE(TheManager.nation, 60);
    for (int16_t skill : {TheManager.training, TheManager.scouting, TheManager.charisma,
                          TheManager.negotiating, TheManager.luck})
        EXPECT_EQ(skill, 1);
    EXPECT_EQ(BankBalance, 225);
    EXPECT_EQ(SkillPoints, 20);
    EXPECT_EQ(ManagedBoxerCount, 2);
    EXPECT_EQ(GameYear, HostYear());
    EXPECT_EQ(GameMonth, 4);
    EXPECT_EQ(GameOver, 0);
    for (int m = 0; m < 4; ++m) {
        EXPECT_GE(MonthlyIncome[m][0], 5);
        EXPECT_LE(MonthlyIncome[m][0], 14);
        EXPECT_EQ(MonthlyIncome[m][2], 0);
        EXPECT_GE(MonthlyExpenses[m][3], 1);
        EXPECT_LE(MonthlyExpenses[m][3], 5);
    }
}

TEST_F(WorldTest, SecondWorldLeavesNothingOfTheFirst)
{
    // Copied before the marks are made. SetUp used seed 1234 as well, so the second world has to
    // match this copy byte for byte; any mark left over, or any draw that depends on the old
    // state, shows up.
    std::vector<Boxer> first(Boxers, Boxers + BoxerCount);
    // A career leaves its marks everywhere a new world resets.
    Boxers[5].managerId = ManagedByPlayer;
    Boxers[5].wins = 300;
    Fights[3].boxerA = 5;
    Fights[3].winner = 5;
    TrainingPlan[2][3] = 9;
    TrainingPoints[1] = 0;
    GameOver = 1;
    MonthsInRed = 4;
    BankBalance = -900;
    GameYear = 2099;
    SeedRandom(1234);
    ASSERT_TRUE(NewWorld());
    EXPECT_EQ(0, std::memcmp(first.data(), Boxers, sizeof Boxers));
    EXPECT_EQ(TrainingPlan[2][3], 0);
    EXPECT_EQ(TrainingPoints[1], 25);
    EXPECT_EQ(GameOver, 0);
    EXPECT_EQ(MonthsInRed, 0);
    EXPECT_EQ(BankBalance, 225);
    EXPECT_EQ(GameYear, HostYear());
    ExpectWorldInvariants();
}

TEST_F(WorldTest, PickBoxerNameReachesEveryEntryOfTheCultureAndNoOther)
{
    // Three english first names (entries 1..3) and two spanish surnames, last ones included.
    FirstNameCount = 4;
    SurnameCount = 3;
    // Entries count from 1. First names 1, 2 and 4 and surnames 2 and 3 are of culture 3, so the
    // draw has to skip an entry in the middle, skip one at the start and still reach the last.
    FirstNames[1].culture = 3;
    FirstNames[2].culture = 3;
    FirstNames[3].culture = 9;
    FirstNames[4].culture = 3;
    Surnames[1].culture = 9;
    Surnames[2].culture = 3;
    Surnames[3].culture = 3;
    std::set<int> firstNames;
    std::set<int> surnames;
    Boxers[0].nation = 2;  // english
    // Enough draws to meet each of so few entries, and the fixed seed makes the outcome the same
    // on every run.
    for (int draw = 0; draw < 400; ++draw) {
        PickBoxerName(0);
        firstNames.insert(Boxers[0].firstName);
        surnames.insert(Boxers[0].surname);
    }
    EXPECT_EQ(firstNames, (std::set<int>{1, 2, 4}));
    EXPECT_EQ(surnames, (std::set<int>{2, 3}));
    Boxers[0].nation = 9;  // chinese: no surname, and no draw for it
    // Now the only first name of culture 1, so the result is certain whatever is drawn.
    FirstNames[2].culture = 1;
    PickBoxerName(0);
    EXPECT_EQ(Boxers[0].firstName, 2);
    EXPECT_EQ(Boxers[0].surname, 0);
}

TEST(DaysInMonth, FollowsTheGregorianCalendar)
{
    struct Case {
        int month, year, days;
    };
    // Months count from 0, so 1 is February. The year 2000 is a leap year because 400 divides it;
    // 2100 is not, as 100 divides it but 400 does not.
    const Case cases[] = {
        {0, 2005, 31}, {1, 2005, 28}, {1, 2072, 29}, {1, 2076, 29}, {1, 2100, 28},
        {1, 2000, 29}, {1, 2003, 28}, {3, 2010, 30}, {10, 2010, 30}, {11, 2010, 31},
    };
    for (const Case& c : cases) {
        GameMonth = static_cast<int16_t>(c.month);
        GameYear = static_cast<int16_t>(c.year);
        EXPECT_EQ(DaysInMonth(), c.days) << c.month << "/" << c.year;
    }
    // GameMonth is global and outlives this test; 4 is the month the career test expects after a
    // new world.
    GameMonth = 4;
}

// A broken data file stops the world with a message naming that file, never a hang.
TEST(NewWorldDataFiles, RefusesUnusableFilesNamingThem)
{
    using namespace world_fixture;
    // Class 16 is heavier than class 15, which would leave class 15 no weight that is under 115
    // and at least 118.
    const int rising[17] = {260, 200, 190, 175, 168, 160, 154, 147, 140,
                            135, 130, 126, 122, 118, 115, 118, 108};
    const int tooLight[17] = {260, 200, 190, 175, 168, 160, 154, 147, 140,
                              135, 130, 126, 122, 118, 115, 112, 11};
    struct Case {
        const char* what;
        const char* file;  // written with `bytes`; nullptr bytes removes it
        const char* bytes;
        std::string content;
        const char* named;
    };
    // A 0 goes to all 60 nations at once, in Data1 for the heavy case and Data2 for the light one.
    const Case cases[] = {
        {"missing nations", "data/nation.ini", nullptr, "", "nation.ini"},
        {"empty nations", "data/nation.ini", "", "", "nation.ini"},
        {"no heavy chance", "data/nation.ini", "x", NationFile(0, 5), "nation.ini"},
        {"no light chance", "data/nation.ini", "x", NationFile(5, 0), "nation.ini"},
        {"limits rise", "data/weights.ini", "x", WeightsFile(rising), "weights.ini"},
        {"lightest too light", "data/weights.ini", "x", WeightsFile(tooLight), "weights.ini"},
        {"missing weights", "data/weights.ini", nullptr, "", "weights.ini"},
        {"missing surnames", "data/japanese-surname.ini", nullptr, "", "japanese-surname.ini"},
        {"empty first names", "data/chinese-name.ini", "x", "[1]\r\nN=\r\n", "chinese-name.ini"},
        {"no surnames", "data/east-surname.ini", "x", "[99]\r\nN=Nobody\r\n", "east-surname.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WriteDataFiles(folder);
        // `bytes` only chooses between removing and writing; what is written is `content`. Since
        // each pass starts from a full set of good files, just one file is broken and the message
        // can be tied to it.
        if (!c.bytes)
            std::filesystem::remove(std::filesystem::path(folder.Path()) / c.file);
        else
            folder.Write(c.file, c.content);
        // Has to come after the folder is made and before NewWorld, since it points the host at
        // this pass's files.
        StartRulesRun(folder.Path());
        std::string message;
        EXPECT_FALSE(NewWorld(&message));
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
    }
}

// The shipped files, which the build makes before this test: the real counts and the same rules.
TEST(ShippedWorld, KeepsEveryInvariant)
{
    ASSERT_TRUE(std::filesystem::exists(std::string(PUGNARA_DIST_DIR) + "/data/nation.ini")) << PUGNARA_DIST_DIR;
    StartRulesRun(PUGNARA_DIST_DIR);
    SeedRandom(77);
    ASSERT_TRUE(NewWorld());
    EXPECT_EQ(FirstNameCount, 387);
    EXPECT_EQ(SurnameCount, 5621);
    ExpectWorldInvariants();
}

// The draws and their order are part of the game: a world from a fixed seed and fixed data
// files never changes unnoticed.
TEST_F(WorldTest, AWorldFromAFixedSeedIsAlwaysTheSame)
{
    SeedRandom(2024);
    ASSERT_TRUE(NewWorld());
    // Hashes in the FNV-1a manner, XOR with a byte and then multiply, so the order of the bytes
    // counts as well as their values.
    uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](const void* field, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(field);
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    // Field by field, so the padding of the record does not count.
    for (const Boxer& b : Boxers) {
        // Each call takes a run of neighbouring fields, from the first named to the first byte of
        // the last. Moving, adding or resizing a field within a run changes the hash even when the
        // draws stay the same.
        mix(&b.index, offsetof(Boxer, hand) + 1 - offsetof(Boxer, index));
        mix(&b.skills, offsetof(Boxer, retiring) + 1 - offsetof(Boxer, skills));
    }
    // Holds only for this seed, these fixture files and this order of draws; a deliberate change
    // to any of them needs a new number here.
    EXPECT_EQ(hash, 14385987733003641487ull);
}
