#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "game/fight/fight_runner.h"
#include "game/screens/game_loop.h"
#include "game/screens/load_save_screen.h"
#include "saves/saves_fixture.h"
#include "support/century_bot.h"
#include "support/drawn_text.h"
#include "support/spine_fixture.h"

using namespace saves_fixture;

namespace {

constexpr int16_t LoadX = 450, LoadY = 375;
constexpr int16_t SaveX = 450, SaveY = 408;
constexpr int16_t BackX = 450, BackY = 440;

}  // namespace

class LoadSaveScreenTest : public SpineTest {
protected:
    void SetUp() override
    {
        SpineTest::SetUp();
        SetProgramFolderForTests(career.Path());
        career.SetUp();
        SelectedSaveSlot = -1;
    }
    void Enter(int16_t returnScreen, uint8_t menuOpen)
    {
        ReturnScreen = returnScreen;
        InGameMenuOpen = menuOpen;
        ScreenId = LoadSaveScreen;
        EnterScreen();
    }
    // One frame's input with the button pressed at (x, y).
    void ClickAt(int16_t x, int16_t y)
    {
        Click(x, y);
        UpdateScreen();
    }
    // The in-game menu's button back to the main menu, then the main menu's resume button:
    // the screen as a player finds it before any career.
    void EnterBeforeAnyCareer()
    {
        ASSERT_TRUE(NewWorldThenMainMenu());
        Enter(MainMenuScreen, 0);
    }
    void PressEscape()
    {
        input.keys[KeyEscape] = true;
        HandleGlobalKeys();
        input.keys[KeyEscape] = false;
    }

    CareerFolder career;
};

TEST_F(LoadSaveScreenTest, ListsEverySlot)
{
    std::strcpy(ManagerName, "New Manager");
    GameMonth = 4;
    GameYear = 2025;
    ASSERT_EQ(SaveGameSlot(3), SlotSave::Saved);
    WriteFile(career.SlotFile(5), "AB");  // shorter than a summary
    Enter(MainMenuScreen, 0);

    TextCapture capture;
    DrawLoadSaveScreen();
    for (int slot = 0; slot < 10; ++slot) {
        const std::string expected = slot == 3   ? "New Manager (MAY 2025)"
                                     : slot == 5 ? "ABpty Savegame Slot"
                                                 : "Empty Savegame Slot";
        EXPECT_EQ(std::string(SlotSummaries[slot]), expected);
        const DrawnText row = TextCapture::Centered(expected, 0, 800, 153 + 20 * slot);
        EXPECT_NE(std::find(capture.Texts().begin(), capture.Texts().end(), row), capture.Texts().end()) << row;
    }
}

// From the main menu the screen has no top menu; as the in-game menu it has.
TEST_F(LoadSaveScreenTest, TopMenuOnlyInACareer)
{
    for (int16_t from : {MainMenuScreen, FinanceScreen}) {
        Enter(from, from == MainMenuScreen ? 0 : 1);
        EXPECT_EQ(ButtonCount, 10);
        for (int b = 1; b <= 9; ++b)
            EXPECT_EQ(ButtonTable[b].state, b >= 7 || from != MainMenuScreen ? 1 : -1) << from << " button " << b;
        EXPECT_EQ(FindHoveredButton(140, 40), from == MainMenuScreen ? 0 : 2);
        EXPECT_EQ(FindHoveredButton(LoadX, LoadY), 7);
    }
}

TEST_F(LoadSaveScreenTest, ClickOnTheListChoosesARow)
{
    const struct {
        int16_t x, y, chosen;
    } clicks[] = {{300, 149, 0}, {300, 168, 0}, {300, 169, 1}, {260, 250, 5}, {530, 345, 9},
                  {259, 200, 4}, {531, 200, 4}, {300, 148, 4}, {300, 346, 4}};
    for (const auto& c : clicks) {
        Enter(MainMenuScreen, 0);
        SelectedSaveSlot = 4;
        ClickAt(c.x, c.y);
        EXPECT_EQ(SelectedSaveSlot, c.chosen) << c.x << ", " << c.y;
        EXPECT_EQ(ScreenId, LoadSaveScreen);
    }
}

TEST_F(LoadSaveScreenTest, LoadOrSaveWithNoSlotChosen)
{
    ASSERT_EQ(SaveGameSlot(0), SlotSave::Saved);
    const std::string before = Snapshot();
    for (auto [x, y] : {std::pair{LoadX, LoadY}, std::pair{SaveX, SaveY}}) {
        Enter(MainMenuScreen, 0);
        Played.clear();
        PopupId = 0;
        ClickAt(x, y);
        EXPECT_EQ(PopupId, 19);
        EXPECT_EQ(ScreenId, LoadSaveScreen);
        EXPECT_EQ(Plays(ClickSample), 1);
        EXPECT_EQ(SelectedSaveSlot, -1);
    }
    EXPECT_TRUE(Snapshot() == before);
    for (int slot = 1; slot < 10; ++slot)
        EXPECT_FALSE(std::filesystem::exists(career.SlotFile(slot)));
}

// The in-game menu: save from the finance screen, play on, load it back; the menu stays
// "open", so Escape on the boxers screen returns to where the menu was opened.
TEST_F(LoadSaveScreenTest, SaveAndLoadAsTheInGameMenu)
{
    ScreenId = FinanceScreen;
    OpenInGameMenu();
    ClickAt(300, 149 + 20 * 6);
    ASSERT_EQ(SelectedSaveSlot, 6);
    ClickAt(SaveX, SaveY);
    EXPECT_EQ(ScreenId, BoxersScreen);
    // As the boxers screen's entry left it, after the save and after the load alike.
    const std::string career6 = Snapshot();
    EXPECT_EQ(InGameMenuOpen, 1);
    EXPECT_EQ(std::filesystem::file_size(career.SlotFile(6)), 480112u);

    BankBalance = 5;
    TheManager.age = 59;
    AdvanceMonth();
    PopupId = 0;
    TipOfTheMonth = 0;
    Enter(BoxersScreen, 1);
    EXPECT_NE(std::string(SlotSummaries[6]), "Empty Savegame Slot");
    ClickAt(LoadX, LoadY);
    EXPECT_EQ(ScreenId, BoxersScreen);
    EXPECT_TRUE(Snapshot() == career6);

    ReturnScreen = FinanceScreen;
    PressEscape();
    EXPECT_EQ(ScreenId, FinanceScreen);
    EXPECT_EQ(InGameMenuOpen, 0);
}

// Loading an empty or a damaged slot changes nothing and stays on the screen, with the
// cancel sample: from the main menu there is no career to go on with, and in a career the
// player chooses again.
TEST_F(LoadSaveScreenTest, LoadOfAnUnusableSlot)
{
    WriteFile(career.SlotFile(2), std::string(480112, '\xff'));
    for (bool inACareer : {false, true}) {
        for (int16_t slot : {int16_t{1}, int16_t{2}}) {
            SCOPED_TRACE(std::string(inACareer ? "in a career, slot " : "from the main menu, slot ") +
                         std::to_string(slot));
            if (inACareer) {
                GoToScreen(BoxersScreen);
                Enter(FinanceScreen, 1);
            } else {
                EnterBeforeAnyCareer();
            }
            const std::string before = Snapshot();
            const uint8_t careerBefore = CareerStarted;
            SelectedSaveSlot = slot;
            Played.clear();
            testing::internal::CaptureStderr();
            ClickAt(LoadX, LoadY);
            const std::string message = testing::internal::GetCapturedStderr();
            EXPECT_EQ(message.empty(), slot == 1) << message;
            if (slot == 2) {
                EXPECT_NE(message.find("Load / Save Error: This savegame is damaged and was not loaded."),
                          std::string::npos)
                    << message;
            }
            EXPECT_EQ(ScreenId, LoadSaveScreen);
            EXPECT_EQ(Plays(CancelSample), 1);
            EXPECT_TRUE(Snapshot() == before);
            EXPECT_EQ(CareerStarted, careerBefore);
        }
    }
}

// Before any career the tables hold only the new world: a save would write that empty
// career over the slot, so it is refused and the slot is not touched. A career loaded from
// the main menu is a career, and saves.
TEST_F(LoadSaveScreenTest, SaveBeforeAnyCareerIsRefused)
{
    ASSERT_EQ(SaveGameSlot(3), SlotSave::Saved);
    const std::string saved = ReadFile(career.SlotFile(3));
    EnterBeforeAnyCareer();
    for (int16_t slot : {int16_t{3}, int16_t{4}}) {
        SCOPED_TRACE(slot);
        SelectedSaveSlot = slot;
        Played.clear();
        ClickAt(SaveX, SaveY);
        EXPECT_EQ(ScreenId, LoadSaveScreen);
        EXPECT_EQ(Plays(CancelSample), 1);
    }
    EXPECT_TRUE(ReadFile(career.SlotFile(3)) == saved);
    EXPECT_FALSE(std::filesystem::exists(career.SlotFile(4)));
    // Nothing of a save went on beside the slots either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(career.SaveFolder()), {}), 1);

    SelectedSaveSlot = 3;
    ClickAt(LoadX, LoadY);
    ASSERT_EQ(ScreenId, BoxersScreen);
    Enter(BoxersScreen, 1);
    SelectedSaveSlot = 4;
    Played.clear();
    ClickAt(SaveX, SaveY);
    EXPECT_EQ(ScreenId, BoxersScreen);
    EXPECT_EQ(Plays(CancelSample), 0);
    EXPECT_EQ(std::filesystem::file_size(career.SlotFile(4)), 480112u);
    EXPECT_STREQ(ReadFile(career.SlotFile(4)).c_str(), saved.c_str());  // the loaded career's summary
}

// A save that cannot be written tells the player why; the old slot stays and the career
// goes on.
TEST_F(LoadSaveScreenTest, AFailedSaveIsTold)
{
    ASSERT_EQ(SaveGameSlot(4), SlotSave::Saved);
    const std::string old = ReadFile(career.SlotFile(4));
    BankBalance = 1234;
    const struct {
        const char* what;
        bool folderAway;  // else the disc takes no more than 1,000 bytes
        const char* message;
    } cases[] = {
        {"no save folder", true,
         "Can't find save directory: Please create a 'save' directory in the application folder"},
        {"a full disc", false, "Load / Save Error: The game could not be saved. The disc may be full."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string folder = career.SaveFolder();
        if (c.folderAway)
            std::filesystem::rename(folder, folder + "-away");
        Enter(FinanceScreen, 1);
        SelectedSaveSlot = 4;
        testing::internal::CaptureStderr();
        {
            FileSizeLimit full(c.folderAway ? RLIM_INFINITY : 1000);
            ClickAt(SaveX, SaveY);
        }
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_EQ(ScreenId, BoxersScreen);
        if (c.folderAway)
            std::filesystem::rename(folder + "-away", folder);
        EXPECT_TRUE(ReadFile(career.SlotFile(4)) == old);
    }
}

// A pipe in a slot's place reads as an empty slot at once: the list never waits for a writer.
TEST_F(LoadSaveScreenTest, APipeInASlotsPlaceListsAsEmpty)
{
    ASSERT_EQ(mkfifo(career.SlotFile(6).c_str(), 0644), 0);
    ASSERT_TRUE(FinishesWithin(std::chrono::seconds(5), [this] { Enter(FinanceScreen, 1); }));
    Enter(FinanceScreen, 1);
    EXPECT_STREQ(SlotSummaries[6], "Empty Savegame Slot");
}

// Listing the slots is a use of the save folder: what a save cut off by the end of the
// program left there goes.
TEST_F(LoadSaveScreenTest, ListingRemovesWhatACutOffSaveLeft)
{
    WriteFile(career.SlotFile(5) + ".x7Yq2Z", std::string(4096, '\0'));
    WriteFile(career.SlotFile(5) + ".notes", "kept");
    Enter(MainMenuScreen, 0);
    EXPECT_FALSE(std::filesystem::exists(career.SlotFile(5) + ".x7Yq2Z"));
    EXPECT_TRUE(std::filesystem::exists(career.SlotFile(5) + ".notes"));
}

// Every file of the edges of what the game writes loads from the screen and plays on: each
// management screen entered and drawn on each of its tabs, a month advanced, the arranged
// fight played and its result shown. Run in the sanitizer build, nothing may be reported.
TEST_F(LoadSaveScreenTest, EveryEdgeOfASaveCanBePlayedOn)
{
    const int boxer = TheManager.managedBoxers[0];
    GoToScreen(BoxersScreen);
    const int fight = SaveCareerWithAFight(2);
    const std::string good = ReadFile(career.SlotFile(2));
    TextCapture capture;
    for (const FieldChange& change : EdgeValues(boxer, fight)) {
        SCOPED_TRACE(change.what);
        std::string file = good;
        file.replace(change.offset, change.bytes.size(), change.bytes);
        WriteFile(career.SlotFile(2), file);
        EnterBeforeAnyCareer();
        SelectedSaveSlot = 2;
        ClickAt(LoadX, LoadY);
        ASSERT_EQ(ScreenId, BoxersScreen);
        for (int16_t screen : {BoxersScreen, FinanceScreen, RankingsScreen, SearchScreen, PreFightScreen}) {
            GoToScreen(screen);
            for (int16_t tab = 1; tab <= (screen == BoxersScreen ? 4 : screen == FinanceScreen ? 3 : 1); ++tab) {
                if (screen == BoxersScreen || screen == FinanceScreen)
                    ScreenTab = tab;
                capture.Clear();
                DrawScreen();
                MouseClick = 0;
                UpdateScreen();
            }
        }
        PopupId = 0;
        AdvanceMonth();
        PopupId = 0;
        GoToScreen(BoxersScreen);
        DrawScreen();
        ASSERT_GT(RunWholeFight(static_cast<int16_t>(fight), 1, 14), 0);
        GoToScreen(FightResultScreen);
        DrawScreen();
    }
}

// Back to the main menu: the career is gone, a fresh world waits, the chosen slot stays.
TEST_F(LoadSaveScreenTest, BackToTheMainMenuMakesANewWorld)
{
    Enter(PreFightScreen, 1);
    SelectedSaveSlot = 2;
    BankBalance = 31000;
    ClickAt(BackX, BackY);
    EXPECT_EQ(ScreenId, MainMenuScreen);
    EXPECT_STREQ(ManagerName, "New Manager");
    EXPECT_EQ(BankBalance, 225);
    EXPECT_EQ(ManagedBoxerCount, 2);
    EXPECT_EQ(SelectedSaveSlot, 2);
    Enter(MainMenuScreen, InGameMenuOpen);
    EXPECT_EQ(SelectedSaveSlot, 2);
}

// Escape on the screen reached from the main menu: the first press enters it again, still
// without the top menu; the second returns to the main menu.
TEST_F(LoadSaveScreenTest, EscapeFromTheMainMenuPath)
{
    Enter(MainMenuScreen, 0);
    PressEscape();
    EXPECT_EQ(ScreenId, LoadSaveScreen);
    EXPECT_EQ(ButtonTable[1].state, -1);
    PressEscape();
    EXPECT_EQ(ScreenId, MainMenuScreen);
}

// The careers of a player who never tires, played through the screens on the shipped
// world: the save of every year loads back as it was. The load's checks refuse nothing
// the game itself writes.
TEST(LongCareerSavesTest, EveryYearOfACenturyLoadsBack)
{
    CenturyBot bot;
    ASSERT_TRUE(bot.Start(PUGNARA_DIST_DIR, 2));
    for (int year = 1; year <= 100; ++year) {
        bot.Play(12 * year);
        SCOPED_TRACE("year " + std::to_string(year));
        const std::vector<unsigned char> file = SavedGameBytes();
        const std::string before = Snapshot();
        // What the load starts afresh goes back after it, so the careers go on as they were.
        const int16_t red = MonthsInRed;
        const uint8_t warned = CareerEndWarned, contracts = ContractWarningShown, over = GameOver,
                      started = CareerStarted;
        ASSERT_EQ(LoadSavedGame(file.data(), file.size()), SlotLoad::Loaded);
        EXPECT_TRUE(Snapshot() == before);
        MonthsInRed = red;
        CareerEndWarned = warned;
        ContractWarningShown = contracts;
        GameOver = over;
        CareerStarted = started;
    }
    EXPECT_EQ(bot.violations, 0);
    EXPECT_EQ(bot.monthsPlayed, 100 * 12);
    EXPECT_GT(bot.careers, 1);
    EXPECT_GT(bot.fightsPlayed, 0);
}
