#include "game/saves/saved_games.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/fight/fight_state.h"
#include "game/world/host.h"
#include "game/world/tables.h"

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "saved games are the tables' own bytes, which are little-endian in the file"
#endif

namespace {

// One run of bytes of the file, straight from or into one table.
struct Segment {
    void* table;
    size_t size;
    size_t offset;  // in the file
};

using Bytes = std::vector<unsigned char>;

long SaveFailureAfter = -1;

// The file after the summary, in order. Blocks 24 and 29 carry copies of values that
// earlier blocks hold too: the later copy is the one a load keeps.
const std::vector<Segment>& Segments()
{
    static const std::vector<Segment> segments = [] {
        const std::pair<void*, size_t> order[] = {
            {&ManagedBoxerCount, 2},
            {&BankBalance, 2},
            {&GameMonth, 2},
            {&GameYear, 2},
            {ManagerName, sizeof ManagerName},
            {&SelectedBoxer, 2},
            {&ScreenTab, 2},
            {TrainingPlan, sizeof TrainingPlan},
            {&SelectedSlot, 2},
            {TrainingPoints, sizeof TrainingPoints},
            {SearchMinima, sizeof SearchMinima},
            {SearchList, sizeof SearchList},
            {&SearchCount, 2},
            {MonthlyIncome, sizeof MonthlyIncome},
            {MonthlyExpenses, sizeof MonthlyExpenses},
            {&KitCursor, 2},
            {&HealthCursor, 2},
            {KitPrices, sizeof KitPrices},
            {HealthPrices, sizeof HealthPrices},
            {AdvertOffer.amount, sizeof AdvertOffer.amount},
            {AdvertOffer.kind, sizeof AdvertOffer.kind},
            {AdvertOffer.months, sizeof AdvertOffer.months},
            {AdvertOffer.accepted, sizeof AdvertOffer.accepted},
            {&FightState.SavedMatchSpeed, 2},
            {AdvertOffer.months, 2 * sizeof AdvertOffer.months[0]},
            {&ChosenHealth, 2},
            {&ChosenKit, 2},
            {&RankingsClass, 2},
            {ClassTop100, sizeof ClassTop100},
            {FightSet, sizeof FightSet},
            {&ChosenOpponent, 2},
            {SearchList, 2 * sizeof SearchList[0]},
            {&FreeOnly, 1},
            {&InterestedOnly, 1},
            {&SearchSelection, 2},
            {&ScheduledFight, 2},
            {&FightEarnings, 2},
            {&ManagerSkillsWindow, 1},
            {TalkedThisMonth, sizeof TalkedThisMonth},
            {&TheManager, sizeof TheManager},
            {Boxers, sizeof Boxers},
            {Fights, sizeof Fights},
            {LastResults, sizeof LastResults},
        };
        std::vector<Segment> list;
        size_t offset = SlotSummaryLength;
        for (const auto& [table, size] : order) {
            list.push_back({table, size, offset});
            offset += size;
        }
        return list;
    }();
    return segments;
}

// The value a load would leave in `live`, read from the file's bytes.
template <class T>
T Staged(const unsigned char* file, const T& live)
{
    T value = live;
    const auto* address = reinterpret_cast<const unsigned char*>(&live);
    for (const Segment& segment : Segments()) {
        const auto* start = static_cast<const unsigned char*>(segment.table);
        if (address >= start && address + sizeof(T) <= start + segment.size)
            std::memcpy(&value, file + segment.offset + static_cast<size_t>(address - start), sizeof(T));
    }
    return value;
}

size_t OffsetOf(const void* table)
{
    for (const Segment& segment : Segments())
        if (segment.table == table)
            return segment.offset;
    return 0;
}

bool Within(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool IsBoxerOrNone(int value)
{
    return Within(value, -1, BoxerCount - 1);
}

// Every value the game later uses to reach into a table, checked before anything of the
// file is taken: a damaged or foreign file must not load half-way.
bool SavedValuesFit(const unsigned char* file)
{
    const auto* name = file + OffsetOf(ManagerName);
    if (!std::memchr(name, 0, sizeof ManagerName))
        return false;
    const int count = Staged(file, ManagedBoxerCount);
    if (!Within(count, 0, SlotCount) || !Within(Staged(file, GameMonth), 0, 11))
        return false;
    if (!IsBoxerOrNone(Staged(file, SelectedBoxer)) || !Within(Staged(file, SelectedSlot), -1, SlotCount - 1))
        return false;
    for (int slot = 0; slot < SlotCount; ++slot) {
        for (int level = 0; level < TrainingLevelCount; ++level)
            if (!Within(Staged(file, TrainingPlan[slot][level]), 0, 9))
                return false;
        if (!Within(Staged(file, AdvertOffer.kind[slot]), 0, 6))
            return false;
    }
    const int found = Staged(file, SearchCount);
    if (!Within(found, 0, BoxerCount))
        return false;
    for (int i = 0; i < found; ++i)
        if (!Within(Staged(file, SearchList[i]), 0, BoxerCount - 1))
            return false;
    if (!Within(Staged(file, KitCursor), 0, 3) || !Within(Staged(file, ChosenKit), 0, 3) ||
        !Within(Staged(file, HealthCursor), 0, 2) || !Within(Staged(file, ChosenHealth), 0, 2) ||
        !Within(Staged(file, RankingsClass), 1, WeightClassCount))
        return false;
    for (const int16_t& entry : ClassTop100)
        if (!IsBoxerOrNone(Staged(file, entry)))
            return false;
    if (!IsBoxerOrNone(Staged(file, ChosenOpponent)) || !IsBoxerOrNone(Staged(file, SearchSelection)) ||
        !Within(Staged(file, ScheduledFight), -1, FightCount - 1))
        return false;

    const Manager manager = Staged(file, TheManager);
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int boxer = manager.managedBoxers[slot];
        if (slot < count ? !Within(boxer, 0, BoxerCount - 1) : !IsBoxerOrNone(boxer))
            return false;
    }
    if (!Within(manager.nation, 1, NationCount) || !Within(manager.reputation, 0, 9))
        return false;

    for (const Boxer& live : Boxers) {
        const Boxer b = Staged(file, live);
        if (b.index >= static_cast<uint32_t>(BoxerCount) || !Within(b.firstName, 0, FirstNameCount) ||
            !Within(b.surname, 0, SurnameCount) || !Within(b.nation, 1, NationCount) ||
            !Within(b.personality, 0, 4) || !Within(b.portrait, 1, 38) ||
            !Within(b.weightClass, 1, WeightClassCount) || !Within(b.rank, 1, BoxerCount))
            return false;
    }
    for (const Fight& live : Fights) {
        const Fight f = Staged(file, live);
        const bool winnerFits = f.winner == -1 || f.winner == DrawWinner || Within(f.winner, 0, BoxerCount - 1);
        if (!IsBoxerOrNone(f.boxerA) || !IsBoxerOrNone(f.boxerB) || !Within(f.month, 0, 11) || !winnerFits ||
            !Within(f.rounds, 0, MaxRounds) || !Within(f.koRound, 0, MaxRounds) || !Within(f.tkoRound, 0, MaxRounds))
            return false;
    }
    for (const int16_t& result : LastResults)
        if (!Within(Staged(file, result), 0, 3))
            return false;
    return true;
}

// Writes all of the bytes and forces them to the disc.
bool WriteWhole(int descriptor, const Bytes& bytes)
{
    size_t total = bytes.size();
    bool failAfterwards = false;
    if (SaveFailureAfter >= 0 && static_cast<size_t>(SaveFailureAfter) < total) {
        total = static_cast<size_t>(SaveFailureAfter);
        failAfterwards = true;
    }
    size_t done = 0;
    while (done < total) {
        const ssize_t written = write(descriptor, bytes.data() + done, total - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return !failAfterwards && fsync(descriptor) == 0;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

std::string SaveSlotPath(int slot)
{
    char name[32];
    std::snprintf(name, sizeof name, "save\\slot%d", slot);
    return ProgramPath(name);
}

void SetSaveFailureForTests(long bytesBeforeFailure)
{
    SaveFailureAfter = bytesBeforeFailure;
}

bool SaveGameSlot(int slot)
{
    if (!Within(slot, 0, SaveSlotCount - 1))
        return false;
    Bytes file(static_cast<size_t>(SaveSlotFileLength), 0);
    const char* month = Within(GameMonth, 0, 11) ? MonthNames[GameMonth] : "";
    // The name field may have lost its zero; the summary never reads past it.
    std::snprintf(reinterpret_cast<char*>(file.data()), SlotSummaryLength, "%.*s (%s %d)",
                  static_cast<int>(sizeof ManagerName), ManagerName, month, GameYear);
    for (const Segment& segment : Segments())
        std::memcpy(file.data() + segment.offset, segment.table, segment.size);

    // The career goes to a file beside the slot and replaces it in one rename, so a save
    // that fails or is cut short leaves the old slot whole.
    const std::string path = SaveSlotPath(slot);
    const std::string temporary = path + ".tmp";
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    const bool written = WriteWhole(descriptor, file);
    const bool closed = close(descriptor) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disc with the folder.
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

SlotLoad LoadGameSlot(int slot)
{
    if (!Within(slot, 0, SaveSlotCount - 1))
        return SlotLoad::NoFile;
    std::FILE* stream = std::fopen(SaveSlotPath(slot).c_str(), "rb");
    if (!stream)
        return SlotLoad::NoFile;
    // One byte more than a save holds tells a longer file from a whole one.
    Bytes file(static_cast<size_t>(SaveSlotFileLength) + 1);
    const size_t length = std::fread(file.data(), 1, file.size(), stream);
    std::fclose(stream);
    return LoadSavedGame(file.data(), length);
}

SlotLoad LoadSavedGame(const unsigned char* bytes, size_t length)
{
    if (length != static_cast<size_t>(SaveSlotFileLength) || !SavedValuesFit(bytes))
        return SlotLoad::Damaged;
    for (const Segment& segment : Segments())
        std::memcpy(segment.table, bytes + segment.offset, segment.size);
    return SlotLoad::Loaded;
}
