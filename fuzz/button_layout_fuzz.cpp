// The button layout reader over any bytes: whole records only, each field as the file
// stores it after the text-mode line ends, nothing past the records asked for; the start-up
// check takes exactly the layouts whose buttons all lie on the screen; and the two screens
// that read a layout can be entered, pointed at and drawn with it, whatever it holds.
#include "fuzz/fuzz_support.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/game_fuzz_support.h"
#include "game/screens/game_loop.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/screen_number.h"
#include "kit/input.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

FakeInput Input;
bool Started = false;

const TempFolder& ProgramFolder()
{
    static TempFolder folder;
    return folder;
}

// A world from the shipped data files, in a folder whose layout files are the input.
void StartOnce()
{
    if (Started)
        return;
    Started = true;
    std::filesystem::create_directories(ProgramFolder().File("data"));
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PUGNARA_DIST_DIR) + "/data"))
        if (entry.path().extension() == ".ini")
            std::filesystem::create_symlink(entry.path(),
                                            ProgramFolder().File("data/" + entry.path().filename().string()));
    StartGameIn(ProgramFolder().Path(), Input, 7);
}

// The reader's promise, made plainly: a CR before an LF dropped, the data ended at 0x1A,
// then whole 24-byte records of nine little-endian fields and three kept as they are.
Bytes TextModeData(const uint8_t* data, size_t size)
{
    Bytes read;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0x1A)
            break;
        if (data[i] == 0x0D && i + 1 < size && data[i + 1] == 0x0A)
            continue;
        read.push_back(data[i]);
    }
    return read;
}

Button RecordAt(const Bytes& read, size_t r)
{
    const unsigned char* raw = read.data() + 24 * r;
    int16_t fields[12];
    for (int f = 0; f < 12; ++f)
        fields[f] = static_cast<int16_t>(raw[2 * f] | raw[2 * f + 1] << 8);
    Button button;
    std::memcpy(&button, fields, sizeof button);
    return button;
}

bool SameButton(const Button& a, const Button& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool OnTheScreen(const Button& b)
{
    return b.width > 0 && b.height > 0 && b.x >= 0 && b.y >= 0 && b.x + b.width <= 800 && b.y + b.height <= 600;
}

void CheckDecoding(const uint8_t* data, size_t size)
{
    const Bytes read = TextModeData(data, size);
    for (int count : {1, 4, 5, ButtonTableSize}) {
        Button records[ButtonTableSize + 1];
        std::memset(records, 0xA5, sizeof records);
        Button untouched;
        std::memset(&untouched, 0xA5, sizeof untouched);
        const int whole = DecodeButtonLayout(data, static_cast<int>(size), records, count);
        const size_t expected = std::min<size_t>(read.size() / 24, static_cast<size_t>(count));
        FUZZ_CHECK(whole == static_cast<int>(expected));
        for (int r = 0; r <= ButtonTableSize; ++r)
            FUZZ_CHECK(SameButton(records[r], r < whole ? RecordAt(read, static_cast<size_t>(r)) : untouched));
    }
    for (int count : {4, 5}) {
        bool usable = read.size() / 24 >= static_cast<size_t>(count);
        for (int r = 1; usable && r < count; ++r)
            usable = OnTheScreen(RecordAt(read, static_cast<size_t>(r)));
        FUZZ_CHECK((CheckButtonLayout(data, static_cast<int>(size), count) == LayoutUsable) == usable);
    }
}

void WriteLayoutFiles(const uint8_t* data, size_t size)
{
    for (const char* name : {"/data/GUI1", "/data/GUI2"}) {
        std::ofstream out(ProgramFolder().Path() + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
}

// Frames with the pointer on each corner and the middle of each button, and off them all.
void PointAtEveryButton()
{
    std::vector<std::pair<int, int>> points = {{-1, -1}, {400, 300}, {0, 0}, {799, 599}};
    for (int b = 0; b < ButtonCount && b < ButtonTableSize; ++b) {
        const Button& button = ButtonTable[b];
        points.push_back({button.x, button.y});
        points.push_back({button.x + button.width, button.y + button.height});
        points.push_back({button.x + button.width / 2, button.y + button.height / 2});
    }
    for (const auto& [x, y] : points) {
        Input.cursorX = static_cast<int16_t>(x);
        Input.cursorY = static_cast<int16_t>(y);
        Input.leftButton = false;
        DrawScreen();
        MouseClick = 0;
        UpdateScreen();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartOnce();
    CheckDecoding(data, size);
    WriteLayoutFiles(data, size);
    GoToScreen(MainMenuScreen);
    PointAtEveryButton();
    // The main menu's first button, wherever the layout put it, opens the new-manager screen
    // with the same layout.
    GoToScreen(NewManagerScreen);
    PointAtEveryButton();
    return 0;
}
