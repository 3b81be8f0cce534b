// Writes the seed corpus of the game's own loaders: saved games made by the game's rules
// from careers of a world of the shipped data files, with the damaged files of mended faults
// made from them, and button layouts as the asset generator writes them and as damaged.
// Run as `game_seed_maker <program folder> fuzz/corpus`; the files are committed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/seed_files.h"
#include "game/career/career_start.h"
#include "game/career/month_advance.h"
#include "game/saves/saved_games.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "game/world/world_generation.h"
#include "saves/career_player.h"
#include "saves/save_layout.h"
#include "support/rules_run.h"

namespace {

using Bytes = std::vector<unsigned char>;

const auto& Write = WriteSeed;

using namespace save_layout;

void NewWorldOrExit()
{
    std::string problem;
    if (!NewWorld(&problem)) {
        std::fprintf(stderr, "no world from the data files: %s\n", problem.c_str());
        std::exit(1);
    }
}

void MakeSavedGameSeeds()
{
    SeedRandom(77);
    NewWorldOrExit();
    // The state a save before any career wrote: boxer 0 in every slot.
    Write("saved_game", "seed-new-world", SavedGameBytes());

    QuickStartCareer();
    AdvanceMonth();
    PopupId = 0;
    const int fight = ArrangeFightFor(TheManager.managedBoxers[0], 2400);
    SelectedBoxer = TheManager.managedBoxers[0];
    const Bytes quick = SavedGameBytes();
    Write("saved_game", "seed-quick-start", quick);

    // Edges of what the game writes, together in one file: some of the edge values, one to
    // a field.
    const int boxer = TheManager.managedBoxers[0];
    const std::vector<FieldChange> values = EdgeValues(boxer, fight);
    Bytes edges = quick;
    for (const char* what : {"strength 1000", "technique -100", "strength potential 1000", "agility potential -100",
                             "fitness 0", "age 5", "scouting 1", "boxers screen tab 4", "fight of 12 rounds"}) {
        const auto change = std::find_if(values.begin(), values.end(),
                                         [&](const FieldChange& value) { return value.what == what; });
        if (change == values.end()) {
            std::fprintf(stderr, "no edge value \"%s\"\n", what);
            std::exit(1);
        }
        std::memcpy(&edges[change->offset], change->bytes.data(), change->bytes.size());
    }
    Write("saved_game", "seed-edges", edges);

    // Damaged files the loader refuses: regress-* loaded before and then crashed the game
    // (a division by zero, floats past every whole number), seed-refused-* hold a value
    // that would be read as an index or a divisor.
    const struct {
        const char* name;
        size_t offset;
        Bytes value;
    } refused[] = {
        {"regress-scouting-minus-one", ManagerAt + 24, {0xff, 0xff}},
        {"seed-refused-training-zero", ManagerAt + 22, {0, 0}},
        {"regress-strength-nan", BoxerAt(boxer, 32), {0x00, 0x00, 0xc0, 0x7f}},
        {"regress-stamina-infinite", BoxerAt(boxer, 32 + 4 * Stamina), {0x00, 0x00, 0x80, 0x7f}},
        {"regress-agility-1e30", BoxerAt(boxer, 32 + 4 * Agility), {0xca, 0xf2, 0x49, 0x71}},
        {"seed-refused-potential-32767", BoxerAt(boxer, 60 + 2 * Quickness), {0xff, 0x7f}},
        {"seed-refused-screen-tab-zero", 297, {0, 0}},
        {"seed-refused-fitness-eleven", BoxerAt(boxer, 84), {11, 0}},
        {"seed-refused-first-name-zero", BoxerAt(boxer, 4), {0, 0}},
        {"seed-refused-nine-rounds", FightAt(fight, 22), {9, 0}},
        {"seed-refused-boxer-aged-four", BoxerAt(boxer, 8), {4, 0}},
    };
    for (const auto& damage : refused) {
        Bytes file = quick;
        std::memcpy(&file[damage.offset], damage.value.data(), damage.value.size());
        Write("saved_game", damage.name, file);
    }

    // Twenty years on.
    CareerPlayer player(3);
    for (int month = 0; month < 240 && GameOver == 0; ++month)
        player.PlayMonth();
    PopupId = 0;
    GameOver = 0;
    SelectedBoxer = TheManager.managedBoxers[0];
    Write("saved_game", "seed-twenty-years", SavedGameBytes());
}

// A layout as the asset generator stores it: each LF byte after a CR.
Bytes Stored(const std::vector<int16_t>& fields)
{
    Bytes stored;
    for (int16_t field : fields) {
        const auto value = static_cast<uint16_t>(field);
        for (const auto byte : {static_cast<unsigned char>(value & 0xff), static_cast<unsigned char>(value >> 8)}) {
            if (byte == 0x0a)
                stored.push_back(0x0d);
            stored.push_back(byte);
        }
    }
    return stored;
}

void MakeButtonLayoutSeeds(const std::string& programFolder)
{
    Write("button_layout", "seed-main-menu", ReadWholeFile(programFolder + "/data/GUI1"));
    Write("button_layout", "seed-new-manager", ReadWholeFile(programFolder + "/data/GUI2"));
    // Values with LF bytes in them, stored with their CR.
    Write("button_layout", "seed-line-ends",
          Stored({10, 266, 2570, 13, 100, 100, 1, 1, 0, 0, 0, 0, 0, 10, 20, 20, 3338, 10, 1, 1, 1, 0, 0, 0}));
    // A file cut inside its second record, and one whose data ends early at a 0x1A byte.
    Bytes cut = Stored({0, 0, 50, 20, 300, 200, 1, 1, 0, 0, 0, 0, 5, 5});
    Write("button_layout", "seed-cut-short", cut);
    Bytes ended = Stored({0, 0, 50, 20, 300, 200, 1, 1, 0, 0, 0, 0});
    ended.push_back(0x1a);
    ended.insert(ended.end(), 24, 0x33);
    Write("button_layout", "seed-end-of-data", ended);
    // Buttons off, highlights off, slots past the picture table, sizes below nothing.
    Write("button_layout", "seed-odd-values",
          Stored({-1, -1, -50, -20, 32767, -32768, -1, 0, 99, 1, 2, 3, 0, 0, 800, 600, 0, 0, 1, 2, -1, 0, 0, 0}));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <corpus folder>\n", argv[0]);
        return 2;
    }
    SeedCorpus = argv[2];
    StartRulesRun(argv[1]);
    MakeSavedGameSeeds();
    MakeButtonLayoutSeeds(argv[1]);
    return 0;
}
