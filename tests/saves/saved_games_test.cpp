#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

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
    ASSERT_EQ(SaveGameSlot(3), SlotSave::Saved);
    EXPECT_EQ(std::filesystem::file_size(SlotFile(3)), 480112u);
    const std::vector<unsigned char> bytes = SavedGameBytes();
    EXPECT_TRUE(ReadFile(SlotFile(3)) == std::string(bytes.begin(), bytes.end()));

    ScribbleOverSavedTables();
    ASSERT_EQ(SlotLoad::Loaded, LoadGameSlot(3));
    EXPECT_TRUE(Snapshot() == saved);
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
    ASSERT_EQ(SaveGameSlot(0), SlotSave::Saved);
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
    ASSERT_EQ(SaveGameSlot(1), SlotSave::Saved);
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
    ASSERT_EQ(SaveGameSlot(5), SlotSave::Saved);
    const std::string file = ReadFile(SlotFile(5));
    EXPECT_EQ(file.size(), 480112u);
    EXPECT_EQ(file.find("xxxx"), std::string::npos);
}


// A file the game did not write, or one cut short: the running career stays exactly as it was.
TEST_F(SavedGameTest, DamagedFilesAreRefusedAndChangeNothing)
{
    const int boxer = TheManager.managedBoxers[0];
    const int fight = SaveCareerWithAFight(2);
    const std::string good = ReadFile(SlotFile(2));
    const size_t skills = BoxerAt(boxer, 32);
    const size_t potentials = BoxerAt(boxer, 60);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        std::string what;
        size_t length;  // the file cut or padded to this length
        FieldChange change;
    };
    const size_t whole = 480112;
    const Case cases[] = {
        {"empty", 0, {}},
        {"summary only", 255, {}},
        {"one byte short", 480111, {}},
        {"one byte long", 480113, {}},
        {"seven boxers managed", whole, {"", 255, I16Bytes(7)}},
        {"month 12", whole, {"", 259, I16Bytes(12)}},
        {"selected boxer 2500", whole, {"", 295, I16Bytes(2500)}},
        {"boxers screen tab 0", whole, {"", 297, I16Bytes(0)}},
        {"boxers screen tab 5", whole, {"", 297, I16Bytes(5)}},
        {"training level 10", whole, {"", 299 + 14, I16Bytes(10)}},
        {"search count 2501", whole, {"", 5399, I16Bytes(2501)}},
        {"listed boxer outside the world", whole, {"", 5873 + 2, I16Bytes(-1)}},  // the copy a load keeps
        {"kit 4", whole, {"", 5661, I16Bytes(4)}},
        {"health care cursor 3", whole, {"", 5595, I16Bytes(3)}},
        {"rankings class 18", whole, {"", 5663, I16Bytes(18)}},
        {"ranked boxer 3000", whole, {"", 5665 + 2 * 40, I16Bytes(3000)}},
        {"scheduled fight 10000", whole, {"", 5881, I16Bytes(10000)}},
        {"empty first managed slot", whole, {"", ManagerAt + 8, I16Bytes(-1)}},
        {"manager nation 61", whole, {"", ManagerAt + 20, I16Bytes(61)}},
        {"training skill 0", whole, {"", ManagerAt + 22, I16Bytes(0)}},
        {"scouting -1", whole, {"", ManagerAt + 24, I16Bytes(-1)}},
        {"charisma 0", whole, {"", ManagerAt + 26, I16Bytes(0)}},
        {"negotiating -32768", whole, {"", ManagerAt + 28, I16Bytes(-32768)}},
        {"luck 0", whole, {"", ManagerAt + 30, I16Bytes(0)}},
        {"boxer nation 0", whole, {"", BoxerAt(100, 16), I16Bytes(0)}},
        {"boxer weight class 18", whole, {"", BoxerAt(2499, 74), I16Bytes(18)}},
        {"boxer first name 0", whole, {"", BoxerAt(5, 4), I16Bytes(0)}},
        {"boxer first name past the list", whole, {"", BoxerAt(5, 4), I16Bytes(2000)}},
        {"boxer surname below 0", whole, {"", BoxerAt(5, 6), I16Bytes(-2)}},
        {"boxer aged 4", whole, {"", BoxerAt(boxer, 8), I16Bytes(4)}},
        {"boxer aged -1", whole, {"", BoxerAt(2000, 8), I16Bytes(-1)}},
        {"fitness -1", whole, {"", BoxerAt(boxer, 84), I16Bytes(-1)}},
        {"fitness 11", whole, {"", BoxerAt(7, 84), I16Bytes(11)}},
        {"strength NaN", whole, {"", skills + 4 * Strength, F32Bytes(nan)}},
        {"technique infinite", whole, {"", skills + 4 * Technique, F32Bytes(infinity)}},
        {"agility minus infinite", whole, {"", skills + 4 * Agility, F32Bytes(-infinity)}},
        {"charisma 1e30", whole, {"", skills + 4 * Charisma, F32Bytes(1e30f)}},
        {"stamina -1e30", whole, {"", BoxerAt(1234, 32 + 4 * Stamina), F32Bytes(-1e30f)}},
        {"endurance just past the top", whole, {"", skills + 4 * Endurance, F32Bytes(1000.5f)}},
        {"quickness just under the bottom", whole, {"", skills + 4 * Quickness, F32Bytes(-100.5f)}},
        {"strength potential 1001", whole, {"", potentials + 2 * Strength, I16Bytes(1001)}},
        {"technique potential 32767", whole, {"", potentials + 2 * Technique, I16Bytes(32767)}},
        {"stamina potential -101", whole, {"", BoxerAt(42, 60 + 2 * Stamina), I16Bytes(-101)}},
        {"fight opponent 2500", whole, {"", FightAt(9999, 2), I16Bytes(2500)}},
        {"fight winner 5000", whole, {"", FightAt(3, 8), I16Bytes(5000)}},
        {"fight of 13 rounds", whole, {"", FightAt(3, 22), I16Bytes(13)}},
        {"arranged fight of 9 rounds", whole, {"", FightAt(fight, 22), I16Bytes(9)}},
        {"arranged fight of no rounds", whole, {"", FightAt(fight, 22), I16Bytes(0)}},
        {"last result 4", whole, {"", 480092, I16Bytes(4)}},
        {"name without its zero", whole, {"", 263, std::string(32, 'A')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = good;
        PutI16(file, 5399, 2);  // two search entries, so the list's values count
        file.replace(c.change.offset, c.change.bytes.size(), c.change.bytes);
        file.resize(c.length, '\0');
        WriteFile(SlotFile(2), file);
        const std::string before = Snapshot();
        // Damaged, so the screen tells the player; nothing is taken.
        EXPECT_EQ(LoadGameSlot(2), SlotLoad::Damaged);
        EXPECT_TRUE(Snapshot() == before);
    }
}

// The edges of what the game writes load as they stand.
TEST_F(SavedGameTest, EdgeValuesLoad)
{
    const int boxer = TheManager.managedBoxers[0];
    const int fight = SaveCareerWithAFight(2);
    const std::string good = ReadFile(SlotFile(2));
    for (const FieldChange& change : EdgeValues(boxer, fight)) {
        SCOPED_TRACE(change.what);
        std::string file = good;
        file.replace(change.offset, change.bytes.size(), change.bytes);
        ScribbleOverSavedTables();
        ASSERT_EQ(LoadSavedGame(reinterpret_cast<const unsigned char*>(file.data()), file.size()), SlotLoad::Loaded);
        const std::vector<unsigned char> saved = SavedGameBytes();
        EXPECT_TRUE(std::string(saved.begin(), saved.end()) == file);
    }
}

// A player's careers from a manager of 18 to the end, every way the game lets him play them:
// full stables, the dearest equipment, adverts taken, a fight a month. Every year's save
// loads back: the checks refuse nothing the game itself writes.
TEST_F(SavedGameTest, SavesOfLongCareersAllLoadBack)
{
    CareerPlayer player(11);
    int careers = 0;
    int saves = 0;
    for (int month = 0; careers < 3 && month < 2000; ++month) {
        if (month == 0 || GameOver == 1) {
            ASSERT_TRUE(NewWorld());
            TheManager.age = 18;
            StartNewManagerCareer();
            ++careers;
        }
        PopupId = 0;
        player.PlayMonth();
        const uint8_t over = GameOver;
        if (GameMonth == 0 || over == 1) {
            SCOPED_TRACE("career " + std::to_string(careers) + ", " + std::to_string(GameYear));
            const std::vector<unsigned char> file = SavedGameBytes();
            const std::string before = Snapshot();
            ASSERT_EQ(LoadSavedGame(file.data(), file.size()), SlotLoad::Loaded);
            ASSERT_TRUE(Snapshot() == before);
            ++saves;
        }
        // The load starts a career afresh; this one ends as it was going to.
        GameOver = over;
    }
    EXPECT_EQ(careers, 3);
    EXPECT_GT(saves, 60);
}

// What the file does not hold starts afresh with the loaded career: nothing of the one
// played before carries into it.
TEST_F(SavedGameTest, ALoadLeavesNothingOfTheCareerBefore)
{
    // Career Y, twice: a month into the red, and a manager of 60 not yet warned.
    BankBalance = -500;
    ASSERT_EQ(SaveGameSlot(1), SlotSave::Saved);
    BankBalance = 20000;
    TheManager.age = 60;
    ASSERT_EQ(SaveGameSlot(2), SlotSave::Saved);

    // Career X had five red month-ends and had shown both warnings.
    const auto playCareerX = [] {
        MonthsInRed = 5;
        CareerEndWarned = 1;
        ContractWarningShown = 1;
    };
    playCareerX();
    ASSERT_EQ(LoadGameSlot(1), SlotLoad::Loaded);
    EXPECT_EQ(MonthsInRed, 0);
    EXPECT_EQ(CareerEndWarned, 0);
    EXPECT_EQ(ContractWarningShown, 0);
    // Y's first red month-end, not X's sixth.
    PopupId = 0;
    AdvanceMonth();
    EXPECT_EQ(GameOver, 0);
    EXPECT_EQ(MonthsInRed, 1);

    playCareerX();
    ASSERT_EQ(LoadGameSlot(2), SlotLoad::Loaded);
    PopupId = 0;
    AdvanceMonth();
    EXPECT_EQ(PopupId, CareerEndingMessage);
}

TEST_F(SavedGameTest, MissingSlotFileLoadsNothingQuietly)
{
    const std::string before = Snapshot();
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadGameSlot(6), SlotLoad::NoFile);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(Snapshot() == before);
}

// A pipe, a folder or a device in a slot's place is no saved game, and reading it never
// waits: a pipe with no writer would hold the open or the read for ever.
TEST_F(SavedGameTest, OnlyRegularFilesAreRead)
{
    ASSERT_EQ(SaveGameSlot(0), SlotSave::Saved);
    ASSERT_EQ(mkfifo(SlotFile(1).c_str(), 0644), 0);
    std::filesystem::create_directory(SlotFile(2));
    std::filesystem::create_symlink("/dev/zero", SlotFile(3));
    std::filesystem::create_symlink(SlotFile(0), SlotFile(4));  // a link to a save is the save
    const std::string before = Snapshot();
    for (int slot : {1, 2, 3}) {
        SCOPED_TRACE(slot);
        // Waiting here would hold the test for ever: the check stops it first.
        ASSERT_TRUE(FinishesWithin(std::chrono::seconds(5), [slot] {
            char summary[SlotSummaryLength];
            if (ReadSlotFile(slot, summary, sizeof summary) != -1 || LoadGameSlot(slot) != SlotLoad::NoFile)
                _exit(1);
        }));
        EXPECT_EQ(LoadGameSlot(slot), SlotLoad::NoFile);
        EXPECT_TRUE(Snapshot() == before);
    }
    EXPECT_EQ(LoadGameSlot(4), SlotLoad::Loaded);
}

TEST_F(SavedGameTest, NoSaveFolderIsToldAndWritesNothing)
{
    const std::string before = Snapshot();
    std::filesystem::remove_all(SaveFolder());
    // Failed, so the screen tells the player where the folder belongs.
    EXPECT_EQ(SaveGameSlot(4), SlotSave::NoFolder);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder()));
    // A file where the folder belongs cannot take a new file either.
    WriteFile(SaveFolder(), "not a folder");
    EXPECT_EQ(SaveGameSlot(4), SlotSave::NoFolder);
    EXPECT_EQ(ReadFile(SaveFolder()), "not a folder");
    EXPECT_TRUE(Snapshot() == before);
}

// The names in the save folder beside the slots, the slots' own files left out.
std::vector<std::string> OtherNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!(name.size() == 5 && name.compare(0, 4, "slot") == 0))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A save that fails part-way (a full disc) says so, leaves the old slot whole and leaves
// nothing beside it.
TEST_F(SavedGameTest, FailedSaveKeepsTheOldSlot)
{
    ASSERT_EQ(SaveGameSlot(7), SlotSave::Saved);
    const std::string old = ReadFile(SlotFile(7));
    BankBalance = 777;
    for (rlim_t room : {rlim_t{0}, rlim_t{1000}, rlim_t{480111}}) {
        SCOPED_TRACE(room);
        {
            FileSizeLimit full(room);
            EXPECT_EQ(SaveGameSlot(7), SlotSave::WriteFailed);
        }
        EXPECT_TRUE(ReadFile(SlotFile(7)) == old);
        EXPECT_TRUE(OtherNames(SaveFolder()).empty());
    }
    ASSERT_EQ(SaveGameSlot(7), SlotSave::Saved);
}

// A link planted beside a slot or in its place is never written through: the slot ends up a
// file of its own and what the links point at stays as it was.
TEST_F(SavedGameTest, ASaveNeverWritesThroughALink)
{
    const std::string precious = career.folder.Write("precious", "the player's own file");
    for (const std::string& planted : {SlotFile(3) + ".tmp", SlotFile(3)})
        std::filesystem::create_symlink(precious, planted);
    ASSERT_EQ(SaveGameSlot(3), SlotSave::Saved);
    EXPECT_EQ(ReadFile(precious), "the player's own file");
    EXPECT_FALSE(std::filesystem::is_symlink(SlotFile(3)));
    EXPECT_EQ(std::filesystem::file_size(SlotFile(3)), 480112u);
    EXPECT_TRUE(std::filesystem::is_symlink(SlotFile(3) + ".tmp"));  // not ours to remove
}

// Two games saving the same slot at the same time: each save works and the slot is always
// one of them whole.
TEST_F(SavedGameTest, TwoGamesSavingOneSlot)
{
    constexpr int Rounds = 300;
    const pid_t other = fork();
    if (other == 0) {
        BankBalance = 1111;
        int failures = 0;
        for (int i = 0; i < Rounds; ++i)
            failures += SaveGameSlot(3) != SlotSave::Saved;
        _exit(failures == 0 ? 0 : 1);
    }
    BankBalance = 2222;
    int failures = 0;
    for (int i = 0; i < Rounds; ++i) {
        failures += SaveGameSlot(3) != SlotSave::Saved;
        ASSERT_EQ(LoadGameSlot(3), SlotLoad::Loaded);
        EXPECT_TRUE(BankBalance == 1111 || BankBalance == 2222) << BankBalance;
        BankBalance = 2222;
    }
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other game's saves failed";
    EXPECT_TRUE(OtherNames(SaveFolder()).empty());
}

// What saves cut off by the end of their program left: removed at the folder's next use,
// never a name that is not ours, nor the file of a save still being written.
TEST_F(SavedGameTest, LeftOversOfCutOffSavesAreRemoved)
{
    const auto plant = [this] {
        std::filesystem::remove_all(SaveFolder());
        std::filesystem::create_directories(SaveFolder());
        for (const char* name : {"slot4.Ab3xYz", "slot0.000000", "slot9.zzzzzz"})
            WriteFile(SaveFolder() + "/" + name, std::string(1000, '\x7f'));
        // A save killed mid-way: its program held the file's lock until it ended.
        const pid_t killed = fork();
        if (killed == 0) {
            const int file = open((SaveFolder() + "/slot2.KiLLed").c_str(), O_CREAT | O_WRONLY, 0600);
            flock(file, LOCK_EX);
            pause();
        }
        while (!std::filesystem::exists(SaveFolder() + "/slot2.KiLLed"))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        kill(killed, SIGKILL);
        waitpid(killed, nullptr, 0);

        // Not ours: other lengths and letters, other names, not regular files.
        for (const char* name : {"slot4.tmp", "slot4.Ab3xY", "slot4.Ab3xYz1", "slot4.Ab3x-z", "slot10.Ab3xYz",
                                 "slotA.Ab3xYz", "other.Ab3xYz", "slot4Ab3xYzz", "notes.txt"})
            WriteFile(SaveFolder() + "/" + name, "kept");
        std::filesystem::create_directory(SaveFolder() + "/slot5.AAAAAA");
        std::filesystem::create_symlink(career.folder.File("nowhere"), SaveFolder() + "/slot6.BBBBBB");
        mkfifo((SaveFolder() + "/slot7.CCCCCC").c_str(), 0644);
    };
    const std::vector<std::string> kept = {"notes.txt",     "other.Ab3xYz",  "slot10.Ab3xYz", "slot4.Ab3x-z",
                                           "slot4.Ab3xY",   "slot4.Ab3xYz1", "slot4.tmp",     "slot4Ab3xYzz",
                                           "slot5.AAAAAA",  "slot6.BBBBBB",  "slot7.CCCCCC",  "slot8.DDDDDD",
                                           "slotA.Ab3xYz"};
    const std::pair<const char*, std::function<void()>> uses[] = {
        {"save", [] { EXPECT_EQ(SaveGameSlot(1), SlotSave::Saved); }},
        {"load", [] { EXPECT_EQ(LoadGameSlot(1), SlotLoad::NoFile); }},
    };
    for (const auto& [use, run] : uses) {
        SCOPED_TRACE(use);
        plant();
        // A save under way in another game holds its lock.
        const int writing = open((SaveFolder() + "/slot8.DDDDDD").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_EQ(flock(writing, LOCK_EX), 0);
        run();
        close(writing);
        EXPECT_EQ(OtherNames(SaveFolder()), kept);
    }
}
