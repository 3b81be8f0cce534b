#include "game/services/popups.h"

#include <gtest/gtest.h>

#include "game/world/messages.h"
#include "support/spine_fixture.h"

// Drawing without a display draws nothing and never fails, whatever the message number.
TEST_F(SpineTest, EveryPopupDrawsWithoutADisplay)
{
    for (int id = 1; id <= 45; ++id) {
        PopupId = static_cast<int16_t>(id);
        DrawPopup();
    }
}
