// The saved-game loader over any bytes: a refusal leaves every table byte for byte as it
// was; a file it takes saves again to the same bytes and can be played on: every
// management screen entered and drawn on each of its tabs, pointed at and clicked, a month
// advanced and a fight begun. The summary's bytes, which the loader ignores, choose where
// the pointer goes.
#include "fuzz/fuzz_support.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/game_fuzz_support.h"
#include "game/career/career_start.h"
#include "game/career/month_advance.h"
#include "game/fight/fight_runner.h"
#include "game/saves/saved_games.h"
#include "game/screens/game_loop.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/screen_number.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "kit/input.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

FakeInput Input;
// A career a few months on, as the game saved it: every input starts from it.
Bytes StartingCareer;

// A program folder with the shipped data files and nothing else: no picture to load, no
// save folder to write into.
const TempFolder& ProgramFolder()
{
    static TempFolder folder;
    return folder;
}

void StartOnce()
{
    if (!StartingCareer.empty())
        return;
    std::filesystem::create_directory_symlink(std::string(PUGNARA_DIST_DIR) + "/data", ProgramFolder().File("data"));
    StartGameIn(ProgramFolder().Path(), Input, 2024);
    QuickStartCareer();
    for (int month = 0; month < 14; ++month) {
        AdvanceMonth();
        PopupId = 0;
    }
    GoToScreen(BoxersScreen);
    StartingCareer = SavedGameBytes();
}

// What a save of the loaded file must hold: the file itself, with the summary made anew
// and the two values that the file holds twice in both places as the later copy has them.
Bytes AsSavedAgain(const uint8_t* data, size_t size, const Bytes& saved)
{
    Bytes expected(data, data + size);
    std::memcpy(expected.data(), saved.data(), SlotSummaryLength);
    std::memcpy(&expected[399], &expected[5873], 4);   // SearchList[0..1]
    std::memcpy(&expected[5635], &expected[5655], 4);  // AdvertOffer.months[0..1]
    return expected;
}

// Draws a frame and runs the screen's input with the pointer at the summary's next two
// bytes, clicking when the third is odd.
void Frame(const uint8_t*& pointer, const uint8_t* end)
{
    if (end - pointer >= 3) {
        Input.cursorX = static_cast<int16_t>(pointer[0] * 800 / 256);
        Input.cursorY = static_cast<int16_t>(pointer[1] * 600 / 256);
        Input.leftButton = (pointer[2] & 1) != 0;
        pointer += 3;
    } else {
        Input.leftButton = false;
    }
    DrawScreen();
    MouseClick = Input.leftButton ? 1 : 0;
    UpdateScreen();
    PopupId = 0;
}

void PlayOn(const uint8_t* data)
{
    // The same draws for the same file, whatever was played before it.
    SeedRandom(2024);
    const uint8_t* pointer = data;
    const uint8_t* const end = data + SlotSummaryLength;
    const int16_t screens[] = {BoxersScreen, FinanceScreen, RankingsScreen, SearchScreen, PreFightScreen};
    for (int16_t screen : screens) {
        GoToScreen(screen);
        const int tabs = screen == BoxersScreen ? 4 : screen == FinanceScreen ? 3 : 1;
        for (int16_t tab = 1; tab <= tabs; ++tab) {
            if (tabs > 1)
                ScreenTab = tab;
            Frame(pointer, end);
            // A click may have left the management screens (the in-game menu, the main menu).
            if (!IsManagementScreen(ScreenId))
                GoToScreen(screen);
        }
    }
    PopupId = 0;
    AdvanceMonth();
    PopupId = 0;
    GameOver = 0;
    GoToScreen(BoxersScreen);
    Frame(pointer, end);
    // The start of the first fight the file holds between two boxers.
    for (int16_t f = 0; f < FightCount; ++f) {
        if (IsBoxer(Fights[f].boxerA) && IsBoxer(Fights[f].boxerB)) {
            StartHeadlessFight(f);
            RunFightTicks(400);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartOnce();
    // A refusal leaves the tables as they were, so only a file taken and played on needs
    // the starting career back.
    static bool played = true;
    static Bytes before;
    if (played) {
        FUZZ_CHECK(LoadSavedGame(StartingCareer.data(), StartingCareer.size()) == SlotLoad::Loaded);
        GoToScreen(BoxersScreen);
        before = SavedGameBytes();
        played = false;
    }
    if (LoadSavedGame(data, size) != SlotLoad::Loaded) {
        FUZZ_CHECK(SavedGameBytes() == before);
        return 0;
    }
    played = true;
    const Bytes saved = SavedGameBytes();
    FUZZ_CHECK(saved == AsSavedAgain(data, size, saved));
    PlayOn(data);
    return 0;
}
