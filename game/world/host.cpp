/*
 * Keeps one copy of the connected Host and forwards each question to its function pointer, so
 * ConnectHost has to run before the other calls.
 */
#include "game/world/host.h"

#include <cassert>

namespace {

Host Connected;

}  // namespace

void ConnectHost(const Host& host)
{
    // A whole copy, so the caller's Host may go out of scope.
    Connected = host;
}

std::string ProgramPath(const char* relative)
{
    assert(Connected.programPath && "the host is connected before any rule runs");
    return Connected.programPath(relative);
}

uint32_t HostMilliseconds()
{
    assert(Connected.milliseconds && "the host is connected before any rule runs");
    return Connected.milliseconds();
}

int HostYear()
{
    assert(Connected.currentYear && "the host is connected before any rule runs");
    return Connected.currentYear();
}
