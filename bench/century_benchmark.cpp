// A century of play: the bot of the long-run test plays a hundred years of careers through
// the screens (quick start, signings, fights arranged and played as instant results, month
// advances, a new career after each game over), checking the tables after every month.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tests/support/century_bot.h"

namespace {

void Century(benchmark::State& state)
{
    if (!std::filesystem::exists(std::string(PUGNARA_DIST_DIR) + "/data/nation.ini")) {
        state.SkipWithError("no shipped data files; build the assets target first");
        return;
    }
    for (auto _ : state) {
        CenturyBot bot;
        if (!bot.Start(PUGNARA_DIST_DIR, 1)) {
            state.SkipWithError("no new world from the shipped data files");
            return;
        }
        bot.Play(100 * 12);
        state.counters["months"] = bot.monthsPlayed;
        state.counters["careers"] = bot.careers;
        state.counters["signings"] = bot.signings;
        state.counters["fights"] = bot.fightsPlayed;
        state.counters["violations"] = bot.violations;
    }
}

}  // namespace

BENCHMARK(Century)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
