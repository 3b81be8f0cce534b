// A career screen under test: the spine in its known state, then a hand-made career.
#pragma once

#include <cstdint>

#include "career/career_fixture.h"
#include "game/screens/screen_state.h"
#include "support/spine_fixture.h"

// Over any career fixture, whose own SetUp it replaces: the spine's start resets the whole
// run, so the career is made after it.
template <class Career>
class CareerScreenFixture : public Career {
protected:
    void SetUp() override
    {
        spine.Start();
        Career::MakeQuietCareer();
    }
    void TearDown() override
    {
        spine.Stop();
        Career::TearDown();
    }
    static void Enter(int16_t screen) { GoToScreen(screen); }

    SpineHarness spine;
};

using CareerScreenTest = CareerScreenFixture<CareerTest>;
