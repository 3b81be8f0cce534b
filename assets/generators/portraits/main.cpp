// gen_portraits: the 38 boxer portraits, sculpted and painted from nothing, one thread per portrait.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "portrait.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    const std::string gfx = std::string(argv[1]) + "/gfx/";
    const auto start = std::chrono::steady_clock::now();
    // next++ is atomic, so each portrait number goes to exactly one thread, and a slow portrait
    // holds up only its own worker.
    std::atomic<int> next{1};
    std::atomic<bool> ok{true};
    // hardware_concurrency may return 0 when the count is unknown; the max still leaves one
    // worker.
    const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&]() {
            for (int n = next++; n <= PortraitCount; n = next++) {
                char name[32];
                std::snprintf(name, sizeof name, "boxer%02d.jpg", n);
                // A failed write only clears ok: the other portraits are still made, and the exit
                // code becomes 1.
                if (!WriteJpeg(PaintPortrait(DesignBoxer(n), n), gfx + name, 92))
                    ok = false;
            }
        });
    // The lambdas refer to locals of main, so all threads must end before ok is read.
    for (std::thread& t : threads)
        t.join();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("portraits: %s in %lld ms\n", ok ? "written" : "FAILED", static_cast<long long>(ms.count()));
    return ok ? 0 : 1;
}
