// gen_interface: the 2D interface art of both programs and the two button layout files.
#include <cstdio>
#include <thread>
#include <vector>

#include "interface/paint.h"
#include "interface/pictures.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_interface <program folder>\n");
        return 2;
    }
    if (!LoadFaces())
        return 1;
    const std::string dist = argv[1];
    using Maker = bool (*)(const std::string&);
    const Maker makers[] = {MakeFont, MakePointers, MakeEngineLogo, MakeMainMenu, MakeButtonLayouts,
                            MakeNewManager, MakeSkillIcons, MakeCareerAtlas, MakePanels,
                            MakeFinancePanel, MakeRankings, MakeLoadSave, MakeCalendar, MakeLauncher};
    // Every picture is independent: draw them side by side.
    std::vector<char> results(sizeof makers / sizeof makers[0], 0);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = makers[i](dist) ? 1 : 0; });
    for (std::thread& t : threads)
        t.join();
    for (char ok : results)
        if (!ok)
            return 1;
    return 0;
}
