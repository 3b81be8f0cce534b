// A program folder with data files and a save folder, and a career made by the game's own
// rules in it, for the tests of saving, loading and the load/save screen.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/career/career_start.h"
#include "game/career/month_advance.h"
#include "game/fight/fight_state.h"
#include "game/saves/saved_games.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "game/world/world_generation.h"
#include "saves/career_player.h"
#include "saves/save_layout.h"
#include "support/rules_run.h"
#include "support/temp_folder.h"
#include "world/world_fixture.h"

namespace saves_fixture {

using namespace save_layout;

// Every table a saved game holds, each once.
inline std::vector<std::pair<void*, size_t>> SavedTables()
{
    // The pointers are not const because ScribbleOverSavedTables writes through them. The order
    // only fixes how Snapshot lines the bytes up and need not match the file. A table newly added
    // to the save has to be listed here too, or the tests would not notice it being lost.
    return {{&ManagedBoxerCount, 2}, {&BankBalance, 2}, {&GameMonth, 2}, {&GameYear, 2},
            {ManagerName, sizeof ManagerName}, {&SelectedBoxer, 2}, {&ScreenTab, 2},
            {TrainingPlan, sizeof TrainingPlan}, {&SelectedSlot, 2}, {TrainingPoints, sizeof TrainingPoints},
            {SearchMinima, sizeof SearchMinima}, {SearchList, sizeof SearchList}, {&SearchCount, 2},
            {MonthlyIncome, sizeof MonthlyIncome}, {MonthlyExpenses, sizeof MonthlyExpenses},
            {&KitCursor, 2}, {&HealthCursor, 2}, {KitPrices, sizeof KitPrices},
            {HealthPrices, sizeof HealthPrices}, {&AdvertOffer, sizeof AdvertOffer},
            {&FightState.SavedMatchSpeed, 2}, {&ChosenHealth, 2}, {&ChosenKit, 2}, {&RankingsClass, 2},
            {ClassTop100, sizeof ClassTop100}, {FightSet, sizeof FightSet}, {&ChosenOpponent, 2},
            {&FreeOnly, 1}, {&InterestedOnly, 1}, {&SearchSelection, 2}, {&ScheduledFight, 2},
            {&FightEarnings, 2}, {&ManagerSkillsWindow, 1}, {TalkedThisMonth, sizeof TalkedThisMonth},
            {&TheManager, sizeof TheManager}, {Boxers, sizeof Boxers}, {Fights, sizeof Fights},
            {LastResults, sizeof LastResults}};
}

// Joins the raw bytes of the tables, so two snapshots are equal only if every saved value is.
// Comparisons go through EXPECT_TRUE, which keeps a failure from printing both strings.
inline std::string Snapshot()
{
    std::string bytes;
    for (const auto& [table, size] : SavedTables())
        bytes.append(static_cast<const char*>(table), size);
    return bytes;
}

// Overwrites every saved byte, values in range or not: a load must replace them all.
inline void ScribbleOverSavedTables()
{
    // A 16-bit field becomes 0x5A5A, or 23130, far outside most of the ranges a load accepts.
    for (const auto& [table, size] : SavedTables())
        std::memset(table, 0x5A, size);
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Copies the bytes because many fields stand at odd offsets such as 255, where reading through an
// int16_t pointer would be misaligned. Offset + 2 must not pass the end; nothing checks it.
inline int16_t I16At(const std::string& bytes, size_t offset)
{
    int16_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 2);
    return value;
}

// Overwrites two bytes in place and never grows the string, so it must already reach past offset +
// 1.
inline void PutI16(std::string& bytes, size_t offset, int16_t value)
{
    std::memcpy(&bytes[offset], &value, 2);
}

// The career with a fight arranged for its first boxer, saved into `slot`: the file the
// damage tables start from. Returns the fight.
inline int SaveCareerWithAFight(int slot)
{
    const int fight = ArrangeFightFor(TheManager.managedBoxers[0], 2400);
    EXPECT_EQ(SaveGameSlot(slot), SlotSave::Saved);
    return fight;
}

// A full disc as far as the program can tell: a file written past this many bytes fails
// there (EFBIG), until the limit goes out of scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, SIG_DFL);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

// Runs `work` in a child process: true when it returned within the time, false when it was
// still waiting (the child is then killed), so a call that blocks fails its test instead of
// hanging it.
inline bool FinishesWithin(std::chrono::milliseconds time, const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + time;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}

}  // namespace saves_fixture

// A quick-started career three months on, in a program folder of its own with a save folder.
// The caller has pointed the rules' host at Path() first: the test host, or the kit's folder.
struct CareerFolder {
    void SetUp()
    {
        world_fixture::WriteDataFiles(folder);
        std::filesystem::create_directories(SaveFolder());
        SeedRandom(4321);
        ASSERT_TRUE(NewWorld());
        QuickStartCareer();
        for (int month = 0; month < 3; ++month)
            AdvanceMonth();
        PopupId = 0;
        GameOver = 0;
    }
    const std::string& Path() const { return folder.Path(); }
    std::string SaveFolder() const { return folder.Path() + "/save"; }
    std::string SlotFile(int slot) const { return SaveFolder() + "/slot" + std::to_string(slot); }

    TempFolder folder;
};

class SavesTest : public testing::Test {
protected:
    void SetUp() override
    {
        StartRulesRun(career.Path());
        career.SetUp();
    }
    std::string SaveFolder() const { return career.SaveFolder(); }
    std::string SlotFile(int slot) const { return career.SlotFile(slot); }

    CareerFolder career;
};
