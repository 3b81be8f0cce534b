/*
 * Keeps the table of the current screen's buttons, finds the one under the pointer, times held
 * arrows and reads button layouts from files. Screens fill ButtonTable through SetButton or
 * ReadButtonLayoutFile and set ButtonCount, which decides how many records can be hovered.
 * UpdateHoveredButton turns the sampled pointer position into HoveredButton; DrawHoveredButton
 * then samples the mouse button and draws the highlight. Layout bytes pass through
 * DecodeButtonLayout both when a screen loads them and when the start-up check examines them, so
 * the two agree on what a record is.
 */
#include "game/services/buttons.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/services/picture_slots.h"
#include "game/services/screen_number.h"
#include "game/services/sounds.h"
#include "game/world/tables.h"
#include "kit/input.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"

Button ButtonTable[ButtonTableSize];
int16_t ButtonCount;
uint8_t MouseClick;
int16_t PointerX;
int16_t PointerY;
int16_t HoveredButton;
int16_t PreviousHoveredButton;
int16_t RepeatDelay;

void SetButton(int index, int16_t srcX, int16_t srcY, int16_t width, int16_t height, int16_t x,
               int16_t y, int16_t state, int16_t highlight, int16_t slot)
{
    if (index < 0 || index >= ButtonTableSize)
        return;
    Button& button = ButtonTable[index];
    button.srcX = srcX;
    button.srcY = srcY;
    button.width = width;
    button.height = height;
    button.x = x;
    button.y = y;
    button.state = state;
    button.highlight = highlight;
    button.slot = slot;
}

void DrawHoveredButton()
{
    // Sampled before the early returns below, so clicks off any button, such as on a list row, are
    // noticed too.
    MouseClick = LeftButtonPressed() ? 1 : 0;
    if (HoveredButton <= 0 || HoveredButton >= ButtonTableSize)
        return;
    const Button& button = ButtonTable[HoveredButton];
    // A slot number out of range (a damaged layout file) leaves the button without a
    // highlight; it still reacts.
    if (button.state == -1 || button.highlight != 1 || button.slot < 0 || button.slot >= PictureSlotCount)
        return;
    KGraphic* picture = PictureSlots[button.slot].picture.get();
    if (!picture)
        return;
    picture->CopyRegion(button.srcX, button.srcY, static_cast<float>(button.srcX + button.width),
                        static_cast<float>(button.srcY + button.height), button.x, button.y);
}

bool PointerWithin(int x1, int y1, int x2, int y2)
{
    return PointInRect(PointerX, PointerY, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                       static_cast<float>(y2));
}

void BlendButton(int index, float alpha)
{
    if (index < 0 || index >= ButtonTableSize)
        return;
    const Button& b = ButtonTable[index];
    BlendSlotRegion(b.slot, b.srcX, b.srcY, static_cast<float>(b.srcX + b.width), static_cast<float>(b.srcY + b.height),
                    b.x, b.y, alpha);
}

int FindHoveredButton(int pointerX, int pointerY)
{
    // Limits the search to the table even if ButtonCount is larger.
    const int last = ButtonCount < ButtonTableSize ? ButtonCount : ButtonTableSize;
    // Where areas overlap or share an edge, the lower number wins.
    for (int i = 1; i < last; ++i) {
        const Button& b = ButtonTable[i];
        // Edges included: the area is one pixel wider and taller than the highlight.
        if (b.state > -1 && pointerX >= b.x && pointerX <= b.x + b.width && pointerY >= b.y &&
            pointerY <= b.y + b.height)
            return i;
    }
    return 0;
}

void UpdateHoveredButton()
{
    // Remembered only while on a button, so crossing empty space does not clear it.
    if (HoveredButton > 0)
        PreviousHoveredButton = HoveredButton;
    HoveredButton = static_cast<int16_t>(FindHoveredButton(PointerX, PointerY));
    // Off a button and back onto it is silent; another button, or the first hover after
    // entering a screen, sounds.
    if (HoveredButton > 0 && HoveredButton != PreviousHoveredButton)
        PlaySound(OverSample);
}

void SetSkillArrowGrid(int first)
{
    constexpr int16_t Columns[4] = {163, 212, 347, 396};
    for (int16_t i = 0; i < 3; ++i) {
        const auto y = static_cast<int16_t>(399 + 23 * i);
        for (int column = 0; column < 4; ++column) {
            const auto srcX = static_cast<int16_t>(column % 2 == 0 ? 922 : 941);
            // Numbers run down a column before moving right: column 2, i = 1 is first + 7, at x
            // 347 and y 422. SkillArrowOf undoes this numbering, so the two must change together.
            SetButton(first + 3 * column + i, srcX, 209, 18, 20, Columns[column], y, 1, 1, MenuSlot);
        }
    }
}

SkillArrow SkillArrowOf(int button, int first)
{
    // For first + 10: column 1, offset 10 - 6 = 4, so row 3 + 1 = 4 and up, since 4 >= 3.
    const int column = button - first >= 6 ? 1 : 0;
    const int offset = button - first - 6 * column;  // 0..2 down, 3..5 up
    return {3 * column + offset % 3, offset >= 3};
}

bool ArrowRepeatDue(int shrink, int floor)
{
    const uint32_t now = ElapsedMilliseconds();
    // A negative delay counts as 0; cast to unsigned as it is, it would become huge and stop the
    // repeat.
    if (now - LastStepTime <= static_cast<uint32_t>(RepeatDelay > 0 ? RepeatDelay : 0))
        return false;
    LastStepTime = now;
    int delay = RepeatDelay - shrink;
    // With shrink 10 and floor 50, a delay of 200 falls by 10 a step to 100; the next would be 90,
    // so it jumps to 50 and stays there, because 40 is again below 100.
    if (delay < 100)
        delay = floor;
    RepeatDelay = static_cast<int16_t>(delay);
    return true;
}

bool ArrowLimitSoundDue()
{
    const uint32_t now = ElapsedMilliseconds();
    // Shares LastStepTime with ArrowRepeatDue, so the step that reached the limit also holds back
    // the sound for 750 ms.
    if (now - LastStepTime <= 750)
        return false;
    LastStepTime = now;
    return true;
}

int DecodeButtonLayout(const unsigned char* stored, int storedLength, Button* records, int count)
{
    if (!stored || !records || storedLength <= 0 || count <= 0)
        return 0;
    const size_t wanted = static_cast<size_t>(count) * sizeof(Button);
    std::vector<unsigned char> data;
    data.reserve(wanted);
    // Stops once enough bytes are decoded, so bytes after the wanted records are ignored.
    for (int i = 0; i < storedLength && data.size() < wanted; ++i) {
        const unsigned char byte = stored[i];
        if (byte == 0x1A)
            break;  // end of a text-mode file
        // Only a CR directly before an LF is dropped; a lone CR is data and is kept.
        if (byte == 0x0D && i + 1 < storedLength && stored[i + 1] == 0x0A)
            continue;  // the CR that text mode put before every LF
        data.push_back(byte);
    }
    // Division drops an incomplete record at the end: 60 bytes give 2 records, and the other 12
    // are unused.
    const int whole = static_cast<int>(data.size() / sizeof(Button));
    for (int r = 0; r < whole; ++r) {
        const unsigned char* raw = data.data() + static_cast<size_t>(r) * sizeof(Button);
        int16_t fields[9];
        for (int f = 0; f < 9; ++f)
            fields[f] = static_cast<int16_t>(raw[2 * f] | (raw[2 * f + 1] << 8));
        Button& button = records[r];
        button.srcX = fields[0];
        button.srcY = fields[1];
        button.width = fields[2];
        button.height = fields[3];
        button.x = fields[4];
        button.y = fields[5];
        button.state = fields[6];
        button.highlight = fields[7];
        button.slot = fields[8];
        // The nine fields take 18 bytes, so the reserved values start at byte 18 and fill the
        // record's last 6.
        std::memcpy(button.reserved, raw + 18, sizeof button.reserved);
    }
    return whole;
}

namespace {

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;

std::string LayoutFileName(int screenId)
{
    char name[32];
    std::snprintf(name, sizeof name, "data\\GUI%d", screenId);
    return name;
}

// False when there is no file to read.
bool ReadStoredLayout(int screenId, std::vector<unsigned char>& stored)
{
    // Binary mode hands over the bytes as stored; DecodeButtonLayout does the line-end work
    // itself, and having it done twice could drop data.
    std::ifstream file(ProgramRelativePath(LayoutFileName(screenId).c_str()), std::ios::binary);
    if (!file)
        return false;
    stored.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

bool InsideTheScreen(const Button& button)
{
    // A button may touch the edge: x 780 with width 20 ends at 800 and passes. The sums are made
    // as int, so large 16-bit fields cannot wrap into range.
    return button.width > 0 && button.height > 0 && button.x >= 0 && button.y >= 0 &&
           button.x + button.width <= ScreenWidth && button.y + button.height <= ScreenHeight;
}

}  // namespace

int ReadButtonLayoutFile(int screenId, int count)
{
    // The clamp matters because the records go straight into ButtonTable.
    if (count > ButtonTableSize)
        count = ButtonTableSize;
    std::vector<unsigned char> stored;
    if (!ReadStoredLayout(screenId, stored))
        return 0;
    // Records beyond the returned number keep what they held before.
    return DecodeButtonLayout(stored.data(), static_cast<int>(stored.size()), ButtonTable, count);
}

ButtonLayoutCheck CheckButtonLayout(const unsigned char* stored, int storedLength, int count)
{
    if (count > ButtonTableSize)
        count = ButtonTableSize;
    Button records[ButtonTableSize] = {};
    // Decoded into a local array, so checking a file leaves the live ButtonTable untouched.
    if (DecodeButtonLayout(stored, storedLength, records, count) < count)
        return LayoutCutShort;
    // Record 0 is never used.
    for (int r = 1; r < count; ++r)
        if (!InsideTheScreen(records[r]))
            return LayoutOffScreen;
    return LayoutUsable;
}

bool CheckButtonLayoutFiles(std::string* problem)
{
    const struct {
        int screenId;
        int count;
    } layouts[] = {{MainMenuScreen, 5}, {NewManagerScreen, 4}};
    // Stops at the first bad layout, so problem describes one file; it may be null when only the
    // result is wanted.
    for (const auto& layout : layouts) {
        std::vector<unsigned char> stored;
        const ButtonLayoutCheck check =
            ReadStoredLayout(layout.screenId, stored)
                ? CheckButtonLayout(stored.data(), static_cast<int>(stored.size()), layout.count)
                : LayoutMissing;
        if (check == LayoutUsable)
            continue;
        if (problem) {
            const std::string file = "The data file " + LayoutFileName(layout.screenId);
            if (check == LayoutMissing)
                *problem = file + " could not be read.";
            else if (check == LayoutCutShort)
                *problem = file + " needs " + std::to_string(layout.count) + " whole button records.";
            else
                *problem = file + " places a button outside the screen.";
        }
        return false;
    }
    return true;
}

void ResetButtons()
{
    for (Button& button : ButtonTable)
        button = Button{};
    ButtonCount = 0;
    MouseClick = 0;
    PointerX = PointerY = 0;
    HoveredButton = 0;
    // No button has number 0, so the next button hovered counts as a new one and sounds.
    PreviousHoveredButton = 0;
    RepeatDelay = 300;
}
