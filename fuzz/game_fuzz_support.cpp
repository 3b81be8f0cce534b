/*
 * Sets up the game's global state step by step, seeding the random numbers before the world is
 * made, and aborts if none comes.
 */
#include "fuzz/game_fuzz_support.h"

#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "game/screens/game_loop.h"
#include "game/services/rules_host.h"
#include "game/world/random.h"
#include "game/world/world_generation.h"
#include "kit/system.h"

void StartGameIn(const std::string& programFolder, FakeInput& input, uint32_t seed)
{
    // The last 0 keeps a driver the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SetProgramFolderForTests(programFolder);
    ConnectRulesToKit();
    ResetRun();
    SetFakeInput(&input);
    SeedRandom(seed);
    FUZZ_CHECK(NewWorld());
}
