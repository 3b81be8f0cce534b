/*
 * Puts global state back by calling each module's own reset; both entry points share
 * ResetCareerRules, but only ResetRunState touches the tables, messages, sounds, generator and
 * fight.
 */
#include "game/career/run_state.h"

#include "game/career/contracts.h"
#include "game/career/search_list.h"
#include "game/fight/fight_result.h"
#include "game/fight/fight_state.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/sound_queue.h"
#include "game/world/tables.h"

namespace {

// The rules' own values of a career that no saved game holds.
void ResetCareerRules()
{
    ResetFightResult();
    ResetSearch();
    ResetContracts();
}

}  // namespace

void ResetRunState()
{
    ResetTables();
    ResetMessages();
    DropQueuedSounds();
    SeedRandom(0);
    ResetFightState();
    ResetCareerRules();
}

void ResetUnsavedCareer()
{
    MonthsInRed = 0;
    CareerEndWarned = 0;
    ContractWarningShown = 0;
    GameOver = 0;
    ResetCareerRules();
    // Raised, not cleared: the loaded career counts as under way.
    CareerStarted = 1;
}
