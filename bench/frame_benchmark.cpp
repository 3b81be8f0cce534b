// The CPU cost of one frame of a busy screen: a full-screen picture, 50 lines of text and
// 30 blended regions, drawn and presented on SDL's offscreen driver. The kit skips a frame
// that shows just what the screen shows, so a small box moves every frame, as the pointer
// or a fighter would: each iteration is drawn and swapped.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/presents.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "kit/display.h"
#include "kit/graphic.h"
#include "kit/system.h"

namespace {

enum Parts { Picture = 1, Text = 2, Regions = 4, Everything = 7 };

// Clears, draws the chosen parts of the busy screen and presents.
void Frame(benchmark::State& state, int parts)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    InitSystemTools();
    SetProgramFolderForTests(PUGNARA_DIST_DIR);
    KDisplay display;
    if (!display.OpenDisplay(800, 600, 0, true, "PUGNARA")) {
        state.SkipWithError("no offscreen display");
        return;
    }
    if (!LoadPictureSlot(0, "gfx\\mainmenu.jpg") || !LoadPictureSlot(17, "gfx\\BOXERS.png")) {
        state.SkipWithError("the shipped pictures are missing");
        return;
    }
    LoadFont(GameFont, "gfx\\font.tga", GameGlyphTable);
    KGraphic* sheet = PictureSlots[17].picture.get();
    char line[64];
    const uint64_t presentsBefore = PresentedFrames();
    int frame = 0;
    for (auto _ : state) {
        display.SetViewTransform(0, 0, 0, 1, true);
        if (parts & Picture)
            DrawPictureSlot(0, 0, 0, DrawOpaque, 0, 1.0f);
        for (int i = 0; (parts & Text) && i < 50; ++i) {
            std::snprintf(line, sizeof line, "Line %d of the Boxers list: $%d", i, 1000 * i);
            DrawTextLeft(GameFont, line, 20, 10 + 11 * i, 0);
        }
        for (int i = 0; (parts & Regions) && i < 30; ++i)
            sheet->BlendRegionTransformed(static_cast<float>(125 * (i % 8)), 0, static_cast<float>(125 * (i % 8) + 125),
                                          125, static_cast<float>(25 * i), 300, static_cast<float>(12 * i), 1.0f, 0.8f);
        FillRectangle(static_cast<float>(frame % 700), 580, static_cast<float>(frame % 700 + 10), 590, 1, 1, 1, 1);
        ++frame;
        display.PresentFrame(false);
    }
    state.counters["presents/frame"] = static_cast<double>(PresentedFrames() - presentsBefore) / frame;
    FreeFont(GameFont);
    FreePictureSlots();
    SetProgramFolderForTests("");
}

void BusyFrame(benchmark::State& state)
{
    Frame(state, Everything);
}

// Where a busy frame's time goes: the baseline, and each part alone.
void EmptyFrame(benchmark::State& state)
{
    Frame(state, 0);
}

void TextOnlyFrame(benchmark::State& state)
{
    Frame(state, Text);
}

void RegionsOnlyFrame(benchmark::State& state)
{
    Frame(state, Regions);
}

}  // namespace

// Process CPU time, so the software renderer's own threads are counted too.
BENCHMARK(BusyFrame)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyFrame)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TextOnlyFrame)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RegionsOnlyFrame)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
