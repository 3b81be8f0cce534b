#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/screens/game_loop.h"
#include "game/screens/load_save_screen.h"
#include "saves/saves_fixture.h"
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
    void TearDown() override
    {
        career.TearDown();
        SpineTest::TearDown();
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
    ASSERT_TRUE(SaveGameSlot(3));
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
    ASSERT_TRUE(SaveGameSlot(0));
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

// Loading an empty or a damaged slot changes nothing, and the career goes on.
TEST_F(LoadSaveScreenTest, LoadOfAnUnusableSlot)
{
    WriteFile(career.SlotFile(2), std::string(480112, '\xff'));
    ScreenId = BoxersScreen;
    EnterScreen();
    const std::string before = Snapshot();
    for (int16_t slot : {int16_t{1}, int16_t{2}}) {
        Enter(FinanceScreen, 1);
        SelectedSaveSlot = slot;
        testing::internal::CaptureStderr();
        ClickAt(LoadX, LoadY);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(message.empty(), slot == 1) << message;
        if (slot == 2) {
            EXPECT_NE(message.find("Load / Save Error: This savegame is damaged and was not loaded."), std::string::npos)
                << message;
        }
        EXPECT_EQ(ScreenId, BoxersScreen);
        EXPECT_TRUE(Snapshot() == before);
    }
}

// A save that cannot be written (no save folder, a full disc) tells the player where the
// folder belongs; the career goes on.
TEST_F(LoadSaveScreenTest, AFailedSaveIsTold)
{
    std::filesystem::remove_all(career.SaveFolder());
    Enter(FinanceScreen, 1);
    SelectedSaveSlot = 4;
    testing::internal::CaptureStderr();
    ClickAt(SaveX, SaveY);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("Can't find save directory: Please create a 'save' directory in the application folder"),
              std::string::npos)
        << message;
    EXPECT_EQ(ScreenId, BoxersScreen);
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
