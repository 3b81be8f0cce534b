// gen_rendered: the fighters and scene pictures, rendered from nothing.
#include <chrono>
#include <cstdio>
#include <string>

#include "rendered.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    const std::string gfx = std::string(argv[1]) + "/gfx";
    struct Step {
        const char* name;
        bool (*make)(const std::string&);
    };
    const Step steps[] = {
        {"fighters", MakeFighterSheets},
        {"fight screen", MakeFightScreen},
        {"corner screen", MakeCornerScreen},
        {"results and events", MakeResultScreens},
    };
    bool ok = true;
    // A step that fails doesn't stop the ones after it, so one run reports the outcome and time of
    // each picture set. The steady clock keeps a change of system time out of the measured
    // milliseconds.
    for (const Step& step : steps) {
        const auto start = std::chrono::steady_clock::now();
        const bool done = step.make(gfx);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::printf("%s: %s in %lld ms\n", step.name, done ? "written" : "FAILED", static_cast<long long>(ms.count()));
        // One failure holds until the end and turns the exit code to 1; 2 is kept for the missing
        // argument.
        ok = ok && done;
    }
    return ok ? 0 : 1;
}
