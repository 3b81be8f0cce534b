/*
 * Draws the message window, the tip of the month and the manager-skills window straight over the
 * screen already painted. Frames and pictures come from the picture slots, the words from the
 * message and tip tables, and PopupId, TipOfTheMonth and TheManager are read afresh in each call.
 * An event's picture appears in the message window when ShowEventPicture has filled the event slot
 * beforehand.
 */
#include "game/services/popups.h"

#include <cstdio>

#include "game/career/message_texts.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/world/messages.h"
#include "game/world/names.h"
#include "game/world/tables.h"
#include "kit/graphic.h"

int16_t TipOfTheMonth;

namespace {

// Row n holds tip n + 1. A null pointer stands for a missing fourth line, which the drawing loop
// skips.
const char* const TipLines[9][4] = {
    {"Remember to train your boxers", "or their skills will get poor", "as time passes.", nullptr},
    {"If your boxer fitness isn't", "really high, better wait some", "time before fighting again.", nullptr},
    {"Watch the cash in your bank", "balance, if it goes in red", "for 6 months the game is over!", nullptr},
    {"Advertising is a good way to", "earn cash. You can accept the", "first offer made or wait and",
     "see if a better one shows up."},
    {"Your old boxers (over 35 years", "old) can retire soon, so don't", "invest too much on those.", nullptr},
    {"You won't be much successfull in", "hiring new boxers until your", "fame is below average.", nullptr},
    {"After a fight, the boxer's", "fitness value will go down.", "Train him or wait some months",
     "to raise it again."},
    {"Fights in lower weights can", "be very long and annoying.", "But as you go up in ranks,",
     "you'll see more KO's."},
    {"Remember to renew the boxers", "contract in time, or you", "will lose them!", nullptr},
};

}  // namespace

void DrawManagerSkillsWindow()
{
    KGraphic* menu = PictureSlots[MenuSlot].picture.get();
    // Without the menu picture the frame is left out, but the title and the rows are still drawn.
    if (menu) {
        menu->BlendRegionTransformed(0, 1015, 375, 1024, 229, 318, 0, 1, 0.6f);
        menu->BlendRegionTransformed(1000, 0, 1005, 110, 599, 210, 0, 1, 0.6f);
        menu->CopyRegion(453, 841, 828, 959, 224, 205);
        menu->CopyRegion(328, 712, 339, 724, 584, 208);
        // Five strips at y 229, 247, 265, 283 and 301, one behind each row that
        // DrawManagerSkillRows places from the same top, 229.
        for (int i = 0; i < 5; ++i)
            menu->BlendRegionTransformed(459, 815, 565, 831, 230, static_cast<float>(229 + 18 * i), 0, 1, 0.7f);
    }
    Centered("Manager Skills", 235, 585, 209);
    DrawManagerSkillRows(337, 229, 235, 330);
}

void DrawManagerSkillRows(int pointsX, int top, int labelX1, int labelX2)
{
    struct Row {
        const char* label;
        int value;
        int pointsY;
        int labelY;
    };
    // The offsets are set by hand and are not an even 18 apart: points at 0, 18, 37, 55 and 73,
    // names one or two pixels lower.
    const Row rows[5] = {
        {"Training", TheManager.training, 0, 2},
        {"Scouting", TheManager.scouting, 18, 20},
        {"Charisma", TheManager.charisma, 37, 38},
        {"Negotiating", TheManager.negotiating, 55, 56},
        {"Luck", TheManager.luck, 73, 74},
    };
    for (const Row& row : rows) {
        // One picture per point, 12 pixels apart: from x 337 a value of 3 draws at 337, 349 and
        // 361, and zero draws none.
        for (int i = 0; i < row.value; ++i)
            DrawPictureSlot(SkillPointSlot, pointsX + 12 * i, top + row.pointsY, DrawBlended, 0, 1.0f);
        Centered(row.label, labelX1, labelX2, top + row.labelY);
    }
}

void DrawTipOfTheMonth()
{
    DrawPictureSlot(CalendarSlot, 272, 172, DrawOpaque, 0, 1.0f);
    char date[64];
    std::snprintf(date, sizeof date, "%s %d", MonthNameOf(GameMonth), GameYear);
    Centered(date, 0, 800, 305);
    Centered("Tip of the Month", 0, 800, 330);
    // The value minus one indexes TipLines, so outside 1..9 the drawing ends with the calendar,
    // date and heading.
    if (TipOfTheMonth < 1 || TipOfTheMonth > 9)
        return;
    for (int line = 0; line < 4; ++line) {
        const char* text = TipLines[TipOfTheMonth - 1][line];
        if (text)
            Centered(text, 0, 800, 350 + 15 * line);
    }
}

void DrawPopup()
{
    const PictureSlot& shadow = PictureSlots[MenuSlot];
    // Two half-transparent strips, 5 pixels thick and shifted 5 pixels, form the shadow along the
    // window's right and bottom edges.
    if (shadow.picture) {
        shadow.picture->BlendRegionTransformed(435, 675, 440, 775, 600, 255, 0, 1, 0.5f);
        shadow.picture->BlendRegionTransformed(0, 1015, 395, 1020, 205, 350, 0, 1, 0.5f);
    }
    // The order matters, as each rectangle covers part of the one before: a white border 2 pixels
    // wide, the blue body, then a black title bar one pixel shorter than the white one under it,
    // which leaves a thin white line.
    FillRectangle(200, 250, 600, 350, 1, 1, 1, 1);
    FillRectangle(202, 252, 598, 348, 0, 0.4f, 1, 1);
    FillRectangle(202, 252, 598, 276, 1, 1, 1, 1);
    FillRectangle(202, 252, 598, 275, 0, 0, 0, 1);
    Centered("Click mouse button to close this window", 300, 500, 257);

    int left = 300;
    // The picture takes the left side, so the text is centred between 360 and 500 instead of 300
    // and 500.
    if (IsEventMessage(PopupId)) {
        DrawPictureSlot(EventSlot, 205, 280, DrawOpaque, 0, 1);
        left = 360;
    }
    for (const PopupLine& line : PopupLines(PopupId))
        Centered(line.text.c_str(), left, 500, line.y);
}

void ShowEventPicture(int event)
{
    static const char* const Pictures[] = {"gfx//random01.jpg", "gfx//random02.jpg", "gfx//random03.jpg",
                                           "gfx//random04.jpg"};
    if (!IsEventMessage(event))
        return;
    // An occupied slot keeps its picture whatever file is asked for, so without this the previous
    // event's picture would stay.
    FreePictureSlot(EventSlot);
    LoadPictureSlot(EventSlot, Pictures[event - FirstEventMessage]);
}

void ResetPopups()
{
    TipOfTheMonth = 0;
}
