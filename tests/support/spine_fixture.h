// Puts the spine in a known state, with fake input and a clock the test sets.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/fight/fight_state.h"
#include "game/screens/game_loop.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/popups.h"
#include "game/services/rules_host.h"
#include "game/services/screen_buttons.h"
#include "game/services/sounds.h"
#include "game/world/messages.h"
#include "game/world/tables.h"
#include "kit/input.h"
#include "kit/system.h"

class SpineTest : public testing::Test {
public:
    static inline uint32_t Now = 0;
    static inline std::vector<SampleId> Played;

protected:
    void SetUp() override
    {
        // The main menu's entry starts the theme: a device that needs no sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ConnectRulesToKit();
        ResetRun();
        ScreenId = BoxersScreen;
        PreviousHoveredButton = -1;
        Now = 100000;
        Played.clear();
        SetClockForTests([] { return Now; });
        SetSoundWatcher([](SampleId sample, int percent) {
            if (percent == -1)
                Played.push_back(sample);
        });
        SetFakeInput(&input);
    }
    void TearDown() override
    {
        SetFakeInput(nullptr);
        SetSoundWatcher(nullptr);
        SetClockForTests(nullptr);
    }
    // The player presses the left button at (x, y), as the drawer of this frame saw it.
    void Click(int16_t x, int16_t y)
    {
        input.cursorX = x;
        input.cursorY = y;
        input.leftButton = true;
        MouseClick = 1;
    }
    int Plays(SampleId sample) const
    {
        int n = 0;
        for (SampleId s : Played)
            n += s == sample;
        return n;
    }
    // The six top-menu buttons of the management screens.
    void SetTopMenu()
    {
        SetTopMenuButtons();
        ButtonCount = 7;
    }

    FakeInput input;
};

// The same spine set-up as a member of a fixture that stands on another base (the career
// tables, which it resets before they are made): Start and Stop run it around each test.
struct SpineHarness : SpineTest {
    void TestBody() override {}
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    using SpineTest::Click;
    using SpineTest::input;
    using SpineTest::Plays;
};
