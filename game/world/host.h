// The three things the rules ask of the program they run in: where its files are, the
// millisecond clock and the calendar year. The game connects them to the kit at start-up,
// the rules' tests to a folder and a clock of their own; nothing else of the rules reaches
// outside the tables.
#pragma once

#include <cstdint>
#include <string>

struct Host {
    // The full path of a program-relative name such as "data\nation.ini".
    std::string (*programPath)(const char* relative) = nullptr;
    // Monotonic milliseconds; only differences mean something.
    uint32_t (*milliseconds)() = nullptr;
    int (*currentYear)() = nullptr;
};

// Called once before any rule runs.
void ConnectHost(const Host& host);

std::string ProgramPath(const char* relative);
uint32_t HostMilliseconds();
int HostYear();
