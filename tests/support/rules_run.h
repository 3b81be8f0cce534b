// The start of every test of the rules: the rules' host with a program folder of the test's
// own, a clock the test sets and a fixed year, with no kit behind them; then the run as the
// program starts it.
#pragma once

#include <cstdint>
#include <string>

#include "game/career/run_state.h"
#include "game/world/host.h"

struct TestHost {
    static inline std::string Folder = ".";
    static inline uint32_t Now = 100000;
    static constexpr int Year = 2026;

    // Backslashes become slashes and runs of slashes one, as the game's own host makes them.
    static std::string PathOf(const char* relative)
    {
        std::string path = Folder + "/";
        for (const char* c = relative; *c != '\0'; ++c) {
            const char character = *c == '\\' ? '/' : *c;
            if (character == '/' && path.back() == '/')
                continue;
            path += character;
        }
        return path;
    }

    // Connects the host with its folder and its clock at its first reading.
    static void Connect(const std::string& folder = ".")
    {
        Folder = folder;
        Now = 100000;
        Host host;
        host.programPath = [](const char* relative) { return PathOf(relative); };
        host.milliseconds = [] { return Now; };
        host.currentYear = [] { return Year; };
        ConnectHost(host);
    }
};

inline void StartRulesRun(const std::string& folder = ".")
{
    TestHost::Connect(folder);
    ResetRunState();
}
