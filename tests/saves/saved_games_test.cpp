#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "game/fight/fight_runner.h"
#include "saves/saves_fixture.h"

using namespace saves_fixture;

using SavedGameTest = SavesTest;

TEST_F(SavedGameTest, WholeCareerComesBackByteForByte)
{
    // Two years on, with a fight played and one arranged, so every table has been worked.
    for (int f = 0; f < 2; ++f) {
        Fight& fight = Fights[f];
        fight = Fight{};
        fight.boxerA = TheManager.managedBoxers[f];
        fight.boxerB = static_cast<int16_t>(2400 + f);
        fight.month = static_cast<int16_t>((GameMonth + 1) % 12);
        fight.year = GameYear;
        fight.winner = -1;
        fight.rounds = 8;
        fight.purse = 900;
    }
    ASSERT_GT(RunWholeFight(0, 1, 14), 0);
    ASSERT_NE(Fights[0].winner, -1);
    for (int month = 0; month < 24; ++month)
        AdvanceMonth();
    FightState.SavedMatchSpeed = 2;
    AdvertOffer.months[1] = 7;
    SearchCount = 2;
    SearchList[0] = 17;
    SearchList[1] = 2499;
    const std::string saved = Snapshot();
    ASSERT_TRUE(SaveGameSlot(3));
    EXPECT_EQ(std::filesystem::file_size(SlotFile(3)), 480112u);

    ScribbleOverSavedTables();
    MonthsInRed = 4;
    ASSERT_EQ(SlotLoad::Loaded, LoadGameSlot(3));
    EXPECT_TRUE(Snapshot() == saved);
    EXPECT_EQ(MonthsInRed, 4);  // not in the file
}

// Where the values stand in the file: the layout every earlier save has.
TEST_F(SavedGameTest, FileLayout)
{
    std::strcpy(ManagerName, "Abcdefghijklmnopqrstuvwxyz12345");  // 31 characters
    GameMonth = 11;
    GameYear = 2030;
    ManagedBoxerCount = 2;
    BankBalance = -1234;
    KitCursor = 3;
    ChosenHealth = 2;
    FreeOnly = 1;
    ChosenOpponent = 1999;
    SearchList[0] = 11;
    SearchList[1] = 22;
    AdvertOffer.months[0] = 5;
    AdvertOffer.months[1] = 6;
    FightState.SavedMatchSpeed = 1;
    TheManager.managedBoxers[1] = 812;
    TheManager.titlesLost = 3;
    Boxers[7].nation = 44;
    Boxers[7].morale = 9;
    Fights[12].purse = 3100;
    Fights[12].rounds = 10;
    LastResults[9] = 2;
    ASSERT_TRUE(SaveGameSlot(0));
    const std::string file = ReadFile(SlotFile(0));
    ASSERT_EQ(file.size(), 480112u);

    EXPECT_STREQ(file.c_str(), "Abcdefghijklmnopqrstuvwxyz12345 (DEC 2030)");
    EXPECT_EQ(file.compare(263, 32, ManagerName, 32), 0);
    EXPECT_EQ(file[263 + 31], '\0');
    const struct {
        size_t offset;
        int16_t value;
    } fields[] = {
        {255, 2},          {257, -1234},      {259, 11},           {261, 2030},
        {5593, 3},         {5653, 1},         {5655, 5},           {5657, 6},
        {5659, 2},         {5871, 1999},      {5873, 11},          {5875, 22},
        {399, 11},         {401, 22},         {5892 + 8 + 2, 812}, {5892 + 40, 3},
        {10092 + 7 * 92 + 16, 44}, {10092 + 7 * 92 + 86, 9}, {240092 + 12 * 24 + 20, 3100},
        {240092 + 12 * 24 + 22, 10}, {480092 + 18, 2},
    };
    for (const auto& field : fields)
        EXPECT_EQ(I16At(file, field.offset), field.value) << "offset " << field.offset;
    EXPECT_EQ(file[5877], 1);
}

// Blocks that hold a value twice: the later copy is the one that stays.
TEST_F(SavedGameTest, LaterCopyWins)
{
    SearchCount = 2;
    ASSERT_TRUE(SaveGameSlot(1));
    std::string file = ReadFile(SlotFile(1));
    PutI16(file, 399, 100);   // SearchList[0], first copy
    PutI16(file, 5873, 200);  // its copy after FightSet
    PutI16(file, 5637, 3);    // AdvertOffer.months[1], first copy
    PutI16(file, 5657, 8);
    WriteFile(SlotFile(1), file);
    ASSERT_EQ(SlotLoad::Loaded, LoadGameSlot(1));
    EXPECT_EQ(SearchList[0], 200);
    EXPECT_EQ(AdvertOffer.months[1], 8);
}

TEST_F(SavedGameTest, SavingOverASlotReplacesItWhole)
{
    WriteFile(SlotFile(5), std::string(600000, 'x'));
    ASSERT_TRUE(SaveGameSlot(5));
    const std::string file = ReadFile(SlotFile(5));
    EXPECT_EQ(file.size(), 480112u);
    EXPECT_EQ(file.find("xxxx"), std::string::npos);
}

// A file the game did not write, or one cut short: the running career stays exactly as it was.
TEST_F(SavedGameTest, DamagedFilesAreRefusedAndChangeNothing)
{
    ASSERT_TRUE(SaveGameSlot(2));
    const std::string good = ReadFile(SlotFile(2));
    struct Case {
        const char* what;
        size_t length;   // the file cut or padded to this length
        size_t offset;   // where a bad value goes, 0 none
        int16_t value;
    };
    const Case cases[] = {
        {"empty", 0, 0, 0},
        {"summary only", 255, 0, 0},
        {"one byte short", 480111, 0, 0},
        {"one byte long", 480113, 0, 0},
        {"seven boxers managed", 480112, 255, 7},
        {"month 12", 480112, 259, 12},
        {"selected boxer 2500", 480112, 295, 2500},
        {"training level 10", 480112, 299 + 14, 10},
        {"search count 2501", 480112, 5399, 2501},
        {"listed boxer outside the world", 480112, 5873 + 2, -1},  // the copy a load keeps
        {"kit 4", 480112, 5661, 4},
        {"health care cursor 3", 480112, 5595, 3},
        {"rankings class 18", 480112, 5663, 18},
        {"ranked boxer 3000", 480112, 5665 + 2 * 40, 3000},
        {"scheduled fight 10000", 480112, 5881, 10000},
        {"empty first managed slot", 480112, 5892 + 8, -1},
        {"manager nation 61", 480112, 5892 + 20, 61},
        {"boxer nation 0", 480112, 10092 + 100 * 92 + 16, 0},
        {"boxer weight class 18", 480112, 10092 + 2499 * 92 + 74, 18},
        {"boxer first name past the list", 480112, 10092 + 5 * 92 + 4, 2000},
        {"boxer surname below 0", 480112, 10092 + 5 * 92 + 6, -2},
        {"fight opponent 2500", 480112, 240092 + 9999 * 24 + 2, 2500},
        {"fight winner 5000", 480112, 240092 + 3 * 24 + 8, 5000},
        {"fight of 13 rounds", 480112, 240092 + 3 * 24 + 22, 13},
        {"last result 4", 480112, 480092, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = good;
        PutI16(file, 5399, 2);  // two search entries, so the list's values count
        if (c.offset)
            PutI16(file, c.offset, c.value);
        file.resize(c.length, '\0');
        WriteFile(SlotFile(2), file);
        const std::string before = Snapshot();
        // Damaged, so the screen tells the player; nothing is taken.
        EXPECT_EQ(LoadGameSlot(2), SlotLoad::Damaged);
        EXPECT_TRUE(Snapshot() == before);
    }

    // A name without its zero would be drawn past its field.
    std::string file = good;
    std::memset(&file[263], 'A', 32);
    WriteFile(SlotFile(2), file);
    const std::string before = Snapshot();
    EXPECT_EQ(LoadGameSlot(2), SlotLoad::Damaged);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(SavedGameTest, MissingSlotFileLoadsNothingQuietly)
{
    const std::string before = Snapshot();
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadGameSlot(6), SlotLoad::NoFile);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(SavedGameTest, NoSaveFolderIsToldAndWritesNothing)
{
    std::filesystem::remove_all(SaveFolder());
    const std::string before = Snapshot();
    // Failed, so the screen tells the player where the folder belongs.
    EXPECT_FALSE(SaveGameSlot(4));
    EXPECT_FALSE(std::filesystem::exists(SaveFolder()));
    EXPECT_TRUE(Snapshot() == before);
}

// A save that fails part-way (a full disc) is reported and leaves the old slot whole.
TEST_F(SavedGameTest, FailedSaveKeepsTheOldSlot)
{
    ASSERT_TRUE(SaveGameSlot(7));
    const std::string old = ReadFile(SlotFile(7));
    BankBalance = 777;
    for (long cut : {0L, 1000L, 480111L}) {
        SCOPED_TRACE(cut);
        SetSaveFailureForTests(cut);
        EXPECT_FALSE(SaveGameSlot(7));
        EXPECT_TRUE(ReadFile(SlotFile(7)) == old);
        EXPECT_FALSE(std::filesystem::exists(SlotFile(7) + ".tmp"));
    }
}

// A save cut off by a crash leaves its half-written file beside the slot; the slot still
// loads, and the next save goes through.
TEST_F(SavedGameTest, HalfWrittenFileOfACrashIsHarmless)
{
    ASSERT_TRUE(SaveGameSlot(8));
    const std::string saved = Snapshot();
    WriteFile(SlotFile(8) + ".tmp", std::string(1000, '\x7f'));
    ScribbleOverSavedTables();
    ASSERT_EQ(SlotLoad::Loaded, LoadGameSlot(8));
    EXPECT_TRUE(Snapshot() == saved);
    BankBalance = 99;
    ASSERT_TRUE(SaveGameSlot(8));
    BankBalance = 0;
    ASSERT_EQ(SlotLoad::Loaded, LoadGameSlot(8));
    EXPECT_EQ(BankBalance, 99);
    EXPECT_FALSE(std::filesystem::exists(SlotFile(8) + ".tmp"));
}
