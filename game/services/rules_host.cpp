/*
 * Builds a Host from the kit's path, clock and year functions and passes it to ConnectHost.
 */
#include "game/services/rules_host.h"

#include "game/world/host.h"
#include "kit/system.h"

void ConnectRulesToKit()
{
    Host host;
    host.programPath = [](const char* relative) { return ProgramRelativePath(relative); };
    host.milliseconds = ElapsedMilliseconds;
    host.currentYear = CurrentYear;
    ConnectHost(host);
}
