/*
 * Sets the game's global variables by hand, runs one update, key check or draw, and compares the
 * globals afterwards. Clicks made with Click take effect in the next UpdateScreen, where an open
 * overlay takes the click before the buttons can; Escape and F2 go through HandleGlobalKeys
 * instead. The arrow tests move a simulated clock, Now, so repeat delays are exact to the
 * millisecond. Since state is global, the tables that need a fresh start call SetUp again for each
 * row, and tests that change the program folder, the glyph watcher or WorldUnusable put them back.
 */
#include "game/screens/screen_state.h"

#include <memory>
#include <string>
#include <vector>

#include "game/screens/game_loop.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "support/spine_fixture.h"
#include "support/temp_folder.h"
#include "world/world_fixture.h"

namespace {

using OverlayTest = SpineTest;

// The screen check inside the loop also proves that a click closes no more than one overlay. If
// two went at once, the third click would find nothing open, reach button 3 and lead to
// FinanceScreen.
TEST_F(OverlayTest, OneClickClosesOneOverlayInOrder)
{
    SetTopMenu();
    TipOfTheMonth = 4;
    PopupId = 7;
    ManagerSkillsWindow = 1;
    // Every click lands on top-menu button 3; none of them may reach it.
    for (int step = 0; step < 3; ++step) {
        Click(180, 40);
        UpdateScreen();
        EXPECT_EQ(ScreenId, BoxersScreen);
    }
    EXPECT_EQ(TipOfTheMonth, 0);
    EXPECT_EQ(PopupId, 0);
    EXPECT_EQ(ManagerSkillsWindow, 0);
    // ClickSample belongs to a button press, so a click used up by an overlay must not play it.
    EXPECT_EQ(Plays(ClickSample), 0);

    // The same point once more, now with nothing open. It shows that the three earlier clicks did
    // lie on a working button and were held back by the overlays alone.
    Click(180, 40);
    UpdateScreen();
    EXPECT_EQ(ScreenId, FinanceScreen);
    EXPECT_EQ(Plays(ClickSample), 1);
}

TEST_F(OverlayTest, TheClickThatClosesAnOverlayReachesNoButton)
{
    const struct {
        int16_t tip, popup;
        uint8_t window;
        int16_t tipAfter, popupAfter;
        // The first three rows open one overlay each. The last opens a popup and the skills window
        // together: the popup goes from 3 to 0 while the window stays 1, so the popup has
        // precedence.
        uint8_t windowAfter;
    } cases[] = {{2, 0, 0, 0, 0, 0}, {0, 3, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {0, 3, 1, 0, 0, 1}};
    for (const auto& c : cases) {
        SetUp();
        SetTopMenu();
        TipOfTheMonth = c.tip;
        PopupId = c.popup;
        ManagerSkillsWindow = c.window;
        Click(450, 40);  // top-menu button 6, the in-game menu
        UpdateScreen();
        EXPECT_EQ(ScreenId, BoxersScreen);
        EXPECT_EQ(InGameMenuOpen, 0);
        EXPECT_EQ(TipOfTheMonth, c.tipAfter);
        EXPECT_EQ(PopupId, c.popupAfter);
        EXPECT_EQ(ManagerSkillsWindow, c.windowAfter);
    }
}

TEST_F(OverlayTest, SkillsWindowAreaOnManagementScreensOnly)
{
    const struct {
        int16_t screen;
        int16_t x, y;
        // The opening points run from 490,64 to 760,85, and x 761 is already outside. The last two
        // rows use 600,70, which opens the window on FinanceScreen, to show that the screen
        // matters as well as the position.
        uint8_t open;
    } cases[] = {
        {BoxersScreen, 490, 64, 1},  {SearchScreen, 760, 85, 1}, {FinanceScreen, 600, 70, 1},
        {BoxersScreen, 761, 70, 0},  {PreFightScreen, 600, 70, 0}, {LoadSaveScreen, 600, 70, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        ScreenId = c.screen;
        Click(c.x, c.y);
        UpdateScreen();
        EXPECT_EQ(ManagerSkillsWindow, c.open) << c.screen << " " << c.x << "," << c.y;
        // Where the window opened, a second click on the same spot must close it again and not
        // reopen it in the same update.
        if (c.open) {
            Click(c.x, c.y);
            UpdateScreen();
            EXPECT_EQ(ManagerSkillsWindow, 0);
        }
    }
}

TEST_F(OverlayTest, TopMenuButtonsAndReentry)
{
    const struct {
        int16_t from;
        int16_t x;
        // The row from SearchScreen to SearchScreen presses the button of the screen already
        // shown. The screen number can't reveal a re-entry there, so the cleared buttons and hover
        // checked below stand as the evidence.
        int16_t to;
    } cases[] = {
        {BoxersScreen, 30, PreFightScreen}, {FinanceScreen, 105, BoxersScreen},
        {BoxersScreen, 180, FinanceScreen}, {SearchScreen, 255, RankingsScreen},
        {RankingsScreen, 330, SearchScreen}, {SearchScreen, 330, SearchScreen},
        {LoadSaveScreen, 105, BoxersScreen},
    };
    for (const auto& c : cases) {
        SetUp();
        ScreenId = c.from;
        SetTopMenu();
        Click(c.x, 40);
        UpdateScreen();
        EXPECT_EQ(ScreenId, c.to) << c.from << " x " << c.x;
        EXPECT_EQ(Plays(ClickSample), 1);
        // Entering a screen turns every button off and forgets the hover (record 49: no
        // screen's entry sets it, while the built screens set their own top menu).
        EXPECT_EQ(ButtonTable[49].state, -1);
        EXPECT_EQ(HoveredButton, 0);
        EXPECT_EQ(PreviousHoveredButton, -1);
    }
}

// Opening the menu records the screen it was opened from in ReturnScreen, which is where a later
// Escape goes back to.
TEST_F(OverlayTest, InGameMenuFromTheTopMenu)
{
    ScreenId = FinanceScreen;
    SetTopMenu();
    Click(450, 40);
    UpdateScreen();
    EXPECT_EQ(ScreenId, LoadSaveScreen);
    EXPECT_EQ(ReturnScreen, FinanceScreen);
    EXPECT_EQ(InGameMenuOpen, 1);
}

// The fields up to gameOver are the state before the key press, and those ending in After are the
// state expected once it was handled.
struct EscapeCase {
    const char* name;
    int16_t screen;
    uint8_t menuOpen;
    int16_t returnScreen;
    uint8_t gameOver;
    int16_t screenAfter;
    uint8_t menuOpenAfter;
    int16_t returnAfter;
};

using EscapeTest = SpineTest;

// A returnScreen of 1 leads to MainMenuScreen, as the sixth row shows. That return is taken only
// from LoadSaveScreen: from BoxersScreen with the same values, Escape opens the menu again and
// makes BoxersScreen the new return screen.
TEST_F(EscapeTest, InGameMenuToggle)
{
    const EscapeCase cases[] = {
        {"opens from a management screen", FinanceScreen, 0, 1, 0, LoadSaveScreen, 1, FinanceScreen},
        {"opens from the pre-fight screen", PreFightScreen, 0, 1, 0, LoadSaveScreen, 1, PreFightScreen},
        {"closes back", LoadSaveScreen, 1, FinanceScreen, 0, FinanceScreen, 0, FinanceScreen},
        {"left by the top menu, returns", BoxersScreen, 1, FinanceScreen, 0, FinanceScreen, 0, FinanceScreen},
        {"from the main menu, enters again", LoadSaveScreen, 0, 1, 0, LoadSaveScreen, 1, 1},
        {"from the main menu, back to it", LoadSaveScreen, 1, 1, 0, MainMenuScreen, 0, 1},
        {"a career never closes to the main menu", BoxersScreen, 1, 1, 0, LoadSaveScreen, 1, BoxersScreen},
        {"game over ignores Escape", BoxersScreen, 0, 1, 1, BoxersScreen, 0, 1},
        {"main menu", MainMenuScreen, 0, 1, 0, MainMenuScreen, 0, 1},
        {"new manager", NewManagerScreen, 0, 1, 0, NewManagerScreen, 0, 1},
        {"corner", CornerScreen, 0, 1, 0, CornerScreen, 0, 1},
        {"fight", FightScreen, 0, 1, 0, FightScreen, 0, 1},
        {"fight result", FightResultScreen, 0, 1, 0, FightResultScreen, 0, 1},
    };
    for (const EscapeCase& c : cases) {
        SetUp();
        ScreenId = c.screen;
        InGameMenuOpen = c.menuOpen;
        ReturnScreen = c.returnScreen;
        GameOver = c.gameOver;
        // Starts with a popup number that is neither 0 nor -1, so that both a popup reset by
        // Escape and one left alone can be told apart below.
        PopupId = c.gameOver ? 13 : 4;
        input.keys[24] = true;  // the kit's id of Escape
        HandleGlobalKeys();
        EXPECT_EQ(ScreenId, c.screenAfter) << c.name;
        EXPECT_EQ(InGameMenuOpen, c.menuOpenAfter) << c.name;
        EXPECT_EQ(ReturnScreen, c.returnAfter) << c.name;
        // Both comparisons are needed. Entering the menu again on LoadSaveScreen changes only the
        // open flag, from 0 to 1, while a career sent from BoxersScreen to LoadSaveScreen with the
        // flag already 1 changes only the screen. Either counts as an action and must set PopupId
        // to -1.
        const bool acted = c.screenAfter != c.screen || c.menuOpenAfter != c.menuOpen;
        EXPECT_EQ(PopupId, acted ? -1 : (c.gameOver ? 13 : 4)) << c.name;
        EXPECT_EQ(GameOver, c.gameOver) << c.name;
    }
}

TEST_F(EscapeTest, HeldEscapeTogglesOnce)
{
    ScreenId = RankingsScreen;
    TipOfTheMonth = 5;
    ManagerSkillsWindow = 1;
    input.keys[KeyEscape] = true;
    HandleGlobalKeys();
    // The wait for the release pumped; the next frames see the key up.
    EXPECT_GE(input.pumps, 1);
    HandleGlobalKeys();
    HandleGlobalKeys();
    EXPECT_EQ(ScreenId, LoadSaveScreen);
    EXPECT_EQ(InGameMenuOpen, 1);
    // Opening the menu by Escape also drops a tip and the skills window, without spending a click
    // on each as UpdateScreen does.
    EXPECT_EQ(TipOfTheMonth, 0);
    EXPECT_EQ(ManagerSkillsWindow, 0);
}

// On FightScreen the key moves CurrentRound to one below the fight's round count: 12 rounds give
// 11. On the other two screens the round stays at 2.
TEST_F(EscapeTest, F2EndsTheFightAfterThisRound)
{
    Fights[3].rounds = 12;
    FightState.CurrentFight = 3;
    const struct {
        int16_t screen;
        int16_t roundAfter;
    } cases[] = {{FightScreen, 11}, {CornerScreen, 2}, {BoxersScreen, 2}};
    for (const auto& c : cases) {
        ScreenId = c.screen;
        FightState.CurrentRound = 2;
        input.keys[11] = true;  // the kit's id of F2
        HandleGlobalKeys();
        EXPECT_EQ(FightState.CurrentRound, c.roundAfter) << c.screen;
    }
}

using ArrowTest = SpineTest;

// Holds an arrow for a while, one frame a millisecond; returns the gaps between its acts.
std::vector<uint32_t> HoldArrow(int shrink, int floor, uint32_t milliseconds)
{
    std::vector<uint32_t> gaps;
    // The first gap is measured from here, so it equals the real waiting time only if the caller
    // has set LastStepTime to Now beforehand.
    uint32_t last = SpineTest::Now;
    RepeatDelay = 200;  // what the drawers set while the button is up
    for (uint32_t t = 0; t < milliseconds; ++t) {
        ++SpineTest::Now;
        if (ArrowRepeatDue(shrink, floor)) {
            gaps.push_back(SpineTest::Now - last);
            last = SpineTest::Now;
        }
    }
    return gaps;
}

TEST_F(ArrowTest, RepeatSpeedsUpToItsFloor)
{
    const struct {
        const char* name;
        int shrink;
        int floor;
        // The delay must be exceeded, not just reached, so 200 gives a first gap of 201. Each act
        // then takes shrink off, as in 176 and 151 for a shrink of 25. Once the delay is down to
        // 100 it goes straight to the floor, which is why the minima go from 101 to 51 without a
        // 91 between.
        std::vector<uint32_t> gaps;
    } cases[] = {
        {"new manager and boxers", 25, 100, {201, 176, 151, 126, 101, 101, 101}},
        {"search minima", 10, 50, {201, 191, 181, 171, 161, 151, 141, 131, 121, 111, 101, 51, 51}},
        {"search offer terms", 10, 100, {201, 191, 181, 171, 161, 151, 141, 131, 121, 111, 101, 101}},
    };
    for (const auto& c : cases) {
        LastStepTime = Now;
        std::vector<uint32_t> gaps = HoldArrow(c.shrink, c.floor, 2000);
        // Two seconds yield more gaps than the table lists, and the surplus at the floor speed is
        // cut off. Too few gaps would be padded with zeros and fail the comparison.
        gaps.resize(c.gaps.size());
        EXPECT_EQ(gaps, c.gaps) << c.name;
    }
}

// Unsigned subtraction makes the wrap harmless: 0x10 - 0xFFFFFF00 is 0x110, or 272 ms, which
// exceeds the delay of 200. The act then stores the new time and shortens the delay by 25 to 175.
TEST_F(ArrowTest, ActsAtOnceWhenLongIdleAndAcrossClockWrap)
{
    LastStepTime = 0xFFFFFF00u;
    Now = 0x10;  // the 32-bit clock wrapped: 0x110 ms have passed
    RepeatDelay = 200;
    EXPECT_TRUE(ArrowRepeatDue(25, 100));
    EXPECT_EQ(LastStepTime, 0x10u);
    EXPECT_EQ(RepeatDelay, 175);
}

TEST_F(ArrowTest, LimitSoundAtMostEvery750Milliseconds)
{
    LastStepTime = Now;
    int sounds = 0;
    for (int t = 0; t < 3000; ++t) {
        ++Now;
        sounds += ArrowLimitSoundDue();
    }
    // The sound needs more than 750 ms since the last one, hence steps of 751. A fourth would come
    // at 3004 ms, after the loop has ended.
    EXPECT_EQ(sounds, 3);  // at 751, 1502 and 2253 ms
}

}  // namespace

namespace {

using EntryTest = SpineTest;

// EnterScreen is called directly, without a click. Of these four screens NewManagerScreen alone
// empties the picture slots, but each of them switches the buttons off.
TEST_F(EntryTest, MenuLevelEntriesFreeEveryPicture)
{
    const struct {
        int16_t screen;
        bool kept;
    } cases[] = {{NewManagerScreen, false}, {BoxersScreen, true}, {LoadSaveScreen, true}, {FinanceScreen, true}};
    for (const auto& c : cases) {
        PictureSlots[6].picture = std::make_unique<KGraphic>();
        PictureSlots[99].picture = std::make_unique<KGraphic>();
        ButtonTable[45].state = 1;
        ScreenId = c.screen;
        EXPECT_TRUE(EnterScreen());
        EXPECT_EQ(PictureSlots[6].picture != nullptr, c.kept) << c.screen;
        EXPECT_EQ(PictureSlots[99].picture != nullptr, c.kept) << c.screen;
        EXPECT_EQ(ButtonTable[45].state, -1);
    }
    // The last row keeps its pictures, so they are released here and not left in the global slots
    // for later tests.
    FreePictureSlots();
}

class GameOverTest : public SpineTest {
protected:
    // Runs before the folder member is destroyed, so the program folder no longer points at the
    // temporary directory by the time that directory goes away.
    void TearDown() override
    {
        SetProgramFolderForTests("");
        SpineTest::TearDown();
    }
    TempFolder folder;
};

// A click that closes popup 13 while GameOver is set does more than close it: it builds a new
// world from the data files and leaves the running career, including the open in-game menu.
TEST_F(GameOverTest, ClosingClickMakesANewWorldAndShowsTheMainMenu)
{
    world_fixture::WriteDataFiles(folder);
    SetProgramFolderForTests(folder.Path());
    ScreenId = FinanceScreen;
    InGameMenuOpen = 1;
    PopupId = 13;
    GameOver = 1;
    BankBalance = -5000;
    Click(400, 300);
    UpdateScreen();
    EXPECT_EQ(ScreenId, MainMenuScreen);
    EXPECT_EQ(GameOver, 0);
    EXPECT_EQ(PopupId, 0);
    // The balance of -5000 is a marker. Any other value shows that the world was really rebuilt
    // and not just the screen changed.
    EXPECT_NE(BankBalance, -5000);
    EXPECT_FALSE(WorldUnusable);
}

TEST_F(GameOverTest, UnusableDataEndsTheProgram)
{
    SetProgramFolderForTests(folder.Path());  // no data files at all
    ScreenId = BoxersScreen;
    PopupId = 13;
    GameOver = 1;
    Click(400, 300);
    UpdateScreen();
    EXPECT_TRUE(WorldUnusable);
    EXPECT_EQ(QuitRequested, 1);
    // The flag is global and would otherwise carry over into the tests that follow.
    WorldUnusable = false;
}

// The texts drawn in one frame, glyphs on one line joined.
std::vector<std::string> Texts;
const Glyph* LastGlyphTable = GameGlyphTable;
int LastY = -1, LastEnd = 0;

// Starts a new text when the line changes or when a glyph begins more than one pixel past the end
// of the last. After a glyph at x 100 with an advance of 8, one at 109 still joins and one at 110
// starts anew. Texts may be cleared between frames while LastY and LastEnd keep old values, so the
// empty check has to come first.
void CollectText(int index, int x, int y)
{
    const Glyph& g = LastGlyphTable[index];
    if (Texts.empty() || y != LastY || x > LastEnd + 1)
        Texts.emplace_back();
    Texts.back() += static_cast<char>(g.code);
    LastY = y;
    LastEnd = x + g.advance;
}

using OverlayDrawTest = SpineTest;

TEST_F(OverlayDrawTest, TheTipHidesThePopupAndTheSkillsWindow)
{
    LoadFont(GameFont, "gfx\\no-such-font.tga", GameGlyphTable);
    SetGlyphWatcher(CollectText);
    // Compares whole joined texts, so a longer text that merely contains the wanted words doesn't
    // count.
    auto drawn = [](const std::string& text) {
        for (const std::string& t : Texts)
            if (t == text)
                return true;
        return false;
    };
    ScreenId = FinanceScreen;
    ManagerSkillsWindow = 1;
    // Months count from 0, so 2 is shown as MAR.
    GameMonth = 2;
    GameYear = 2031;

    TipOfTheMonth = 3;
    Texts.clear();
    DrawScreen();
    EXPECT_TRUE(drawn("Tip of the Month"));
    EXPECT_TRUE(drawn("MAR 2031"));
    EXPECT_TRUE(drawn("for 6 months the game is over!"));
    EXPECT_FALSE(drawn("Manager Skills"));

    TipOfTheMonth = 0;
    Texts.clear();
    DrawScreen();
    EXPECT_FALSE(drawn("Tip of the Month"));
    EXPECT_TRUE(drawn("Manager Skills"));
    EXPECT_TRUE(drawn("Negotiating"));

    // The watcher is removed first, so that drawing in later tests no longer adds to Texts.
    SetGlyphWatcher(nullptr);
    FreeFont(GameFont);
}

}  // namespace
