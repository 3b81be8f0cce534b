#include "game/saves/saved_games.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/career/run_state.h"
#include "game/fight/fight_state.h"
#include "game/world/host.h"
#include "game/world/tables.h"
#include "shared/atomic_write.h"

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

// Skills and potentials as the game itself leaves them, with room. At the top: a career
// lasts at most 43 years (a manager of 18 retires at 61), 516 month advances, and the one
// rise without a ceiling, the skill improvement event, adds at most 1 to a potential a
// month: 99 + 516 = 615; a trained skill never passes its potential and charisma never
// changes. At the bottom: generation gives -1 at worst, and a boxer who retires just after
// the year's decline is left at most 4 under the floors of 1 and 2. Inside these every
// float converts to a whole number wherever the game draws, steps a fighter or advances a
// month.
constexpr float LowestSkill = -100.0f;
constexpr float HighestSkill = 1000.0f;
constexpr int LowestPotential = -100;
constexpr int HighestPotential = 1000;
// Below 5 the value formula divides by nothing.
constexpr int YoungestBoxer = 5;
constexpr int HighestFitness = 10;

// The file after the summary, in order. Blocks 24 and 29 carry copies of values that
// earlier blocks hold too: the later copy is the one a load keeps.
const std::vector<Segment>& Segments()
{
    // Built once, on the first call. Order and sizes are the file format: an entry moved, added or
    // resized shifts what follows it and breaks existing saves. Together with the summary the
    // sizes must come to SaveSlotFileLength, the length the save buffer is made to.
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
        // The summary takes bytes 0 to 254, so ManagedBoxerCount starts at 255 and, after four
        // 2-byte values, ManagerName at 263. Such odd offsets leave values unaligned, so they are
        // copied out with memcpy and not read in place.
        size_t offset = SlotSummaryLength;
        for (const auto& [table, size] : order) {
            list.push_back({table, size, offset});
            offset += size;
        }
        return list;
    }();
    return segments;
}

// The bytes a load would leave in the `size` bytes at `live`, read from the file: every
// block that covers a part of them, in the file's order, so that a later copy wins.
void StageBytes(const unsigned char* file, const void* live, size_t size, void* out)
{
    const auto begin = reinterpret_cast<uintptr_t>(live);
    std::memcpy(out, live, size);
    for (const Segment& segment : Segments()) {
        const auto start = reinterpret_cast<uintptr_t>(segment.table);
        const uintptr_t from = std::max(begin, start);
        const uintptr_t to = std::min(begin + size, start + segment.size);
        if (from < to)
            std::memcpy(static_cast<unsigned char*>(out) + (from - begin), file + segment.offset + (from - start),
                        to - from);
    }
}

// The value a load would leave in `live`.
template <class T>
T Staged(const unsigned char* file, const T& live)
{
    T value;
    StageBytes(file, &live, sizeof(T), &value);
    return value;
}

// The whole table a load would leave, staged once rather than entry by entry.
template <class T, size_t N>
std::vector<T> StagedTable(const unsigned char* file, const T (&live)[N])
{
    std::vector<T> table(N);
    StageBytes(file, live, sizeof live, table.data());
    return table;
}

size_t OffsetOf(const void* table)
{
    for (const Segment& segment : Segments())
        if (segment.table == table)
            return segment.offset;
    // 0 is also where the summary starts, so callers must pass a table that begins a segment.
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

bool SkillFits(float skill)
{
    // NaN fails both comparisons.
    return skill >= LowestSkill && skill <= HighestSkill;
}

bool BoxerFits(const Boxer& b)
{
    if (b.index >= static_cast<uint32_t>(BoxerCount) || !Within(b.firstName, 1, FirstNameCount) ||
        !Within(b.surname, 0, SurnameCount) || !Within(b.nation, 1, NationCount) || !Within(b.personality, 0, 4) ||
        !Within(b.portrait, 1, 38) || !Within(b.weightClass, 1, WeightClassCount) || !Within(b.rank, 1, BoxerCount) ||
        b.age < YoungestBoxer || !Within(b.fitness, 0, HighestFitness))
        return false;
    for (int s = 0; s < SkillCount; ++s)
        if (!SkillFits(b.skills[s]) || !Within(b.potentials[s], LowestPotential, HighestPotential))
            return false;
    return true;
}

bool FightFits(const Fight& f)
{
    const bool winnerFits = f.winner == -1 || f.winner == DrawWinner || Within(f.winner, 0, BoxerCount - 1);
    if (!IsBoxerOrNone(f.boxerA) || !IsBoxerOrNone(f.boxerB) || !Within(f.month, 0, 11) || !winnerFits ||
        !Within(f.rounds, 0, MaxRounds) || !Within(f.koRound, 0, MaxRounds) || !Within(f.tkoRound, 0, MaxRounds))
        return false;
    // An arranged fight is always of 12, 10 or 8 rounds; a free record keeps what it had.
    return f.boxerA == -1 || f.rounds == 8 || f.rounds == 10 || f.rounds == 12;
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
    if (!IsBoxerOrNone(Staged(file, SelectedBoxer)) || !Within(Staged(file, SelectedSlot), -1, SlotCount - 1) ||
        !Within(Staged(file, ScreenTab), SkillsTab, ManageTab))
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
    const std::vector<int16_t> list = StagedTable(file, SearchList);
    for (int i = 0; i < found; ++i)
        if (!Within(list[i], 0, BoxerCount - 1))
            return false;
    if (!Within(Staged(file, KitCursor), 0, 3) || !Within(Staged(file, ChosenKit), 0, 3) ||
        !Within(Staged(file, HealthCursor), 0, 2) || !Within(Staged(file, ChosenHealth), 0, 2) ||
        !Within(Staged(file, RankingsClass), 1, WeightClassCount))
        return false;
    for (int16_t entry : StagedTable(file, ClassTop100))
        if (!IsBoxerOrNone(entry))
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
    // Every skill starts at 1 and no rule lowers one; the scouting draws divide by scouting + 1.
    for (int skill : {manager.training, manager.scouting, manager.charisma, manager.negotiating, manager.luck})
        if (skill < 1)
            return false;

    for (const Boxer& b : StagedTable(file, Boxers))
        if (!BoxerFits(b))
            return false;
    for (const Fight& f : StagedTable(file, Fights))
        if (!FightFits(f))
            return false;
    for (int16_t result : StagedTable(file, LastResults))
        if (!Within(result, 0, 3))
            return false;
    return true;
}

// A regular file of the slot opened for reading, or -1. A pipe in the slot's place would
// hold the open, or the read, until some other program wrote to it.
int OpenSlotFile(int slot)
{
    if (!Within(slot, 0, SaveSlotCount - 1))
        return -1;
    const int descriptor = open(SaveSlotPath(slot).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

std::string SaveSlotPath(int slot)
{
    char name[32];
    std::snprintf(name, sizeof name, "save\\slot%d", slot);
    return ProgramPath(name);
}

void RemoveStaleSaveTemporaries()
{
    std::vector<std::string> slots;
    for (int slot = 0; slot < SaveSlotCount; ++slot)
        slots.push_back(SaveSlotPath(slot));
    RemoveStaleTemporaries(slots);
}

std::vector<unsigned char> SavedGameBytes()
{
    Bytes file(static_cast<size_t>(SaveSlotFileLength), 0);
    const char* month = Within(GameMonth, 0, 11) ? MonthNames[GameMonth] : "";
    // The name field may have lost its zero; the summary never reads past it.
    std::snprintf(reinterpret_cast<char*>(file.data()), SlotSummaryLength, "%.*s (%s %d)",
                  static_cast<int>(sizeof ManagerName), ManagerName, month, GameYear);
    for (const Segment& segment : Segments())
        std::memcpy(file.data() + segment.offset, segment.table, segment.size);
    return file;
}

SlotSave SaveGameSlot(int slot)
{
    if (!Within(slot, 0, SaveSlotCount - 1))
        return SlotSave::NoFolder;
    RemoveStaleSaveTemporaries();
    const Bytes file = SavedGameBytes();
    // The career goes to a file beside the slot and replaces it in one rename, so a save
    // that fails or is cut short leaves the old slot whole.
    WriteFailure failure = WriteFailure::None;
    if (WriteFileAtomically(SaveSlotPath(slot), file.data(), file.size(), &failure))
        return SlotSave::Saved;
    return failure == WriteFailure::WriteCutShort ? SlotSave::WriteFailed : SlotSave::NoFolder;
}

long ReadSlotFile(int slot, void* buffer, size_t size)
{
    const int descriptor = OpenSlotFile(slot);
    if (descriptor < 0)
        return -1;
    size_t done = 0;
    while (done < size) {
        const ssize_t got = read(descriptor, static_cast<unsigned char*>(buffer) + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    close(descriptor);
    return static_cast<long>(done);
}

SlotLoad LoadGameSlot(int slot)
{
    RemoveStaleSaveTemporaries();
    // One byte more than a save holds tells a longer file from a whole one.
    Bytes file(static_cast<size_t>(SaveSlotFileLength) + 1);
    const long length = ReadSlotFile(slot, file.data(), file.size());
    if (length < 0)
        return SlotLoad::NoFile;
    return LoadSavedGame(file.data(), static_cast<size_t>(length));
}

SlotLoad LoadSavedGame(const unsigned char* bytes, size_t length)
{
    if (length != static_cast<size_t>(SaveSlotFileLength) || !SavedValuesFit(bytes))
        return SlotLoad::Damaged;
    for (const Segment& segment : Segments())
        std::memcpy(segment.table, bytes + segment.offset, segment.size);
    ResetUnsavedCareer();
    return SlotLoad::Loaded;
}
