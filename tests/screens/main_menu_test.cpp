/*
 * Checks the main menu by setting the hovered button and the click directly, then running one
 * update. Each test starts on the menu of a world freshly built from data files in a temporary
 * folder with a fixed random seed. What a click did is read back from the global screen, quit flag
 * and list of played samples.
 */
#include <gtest/gtest.h>

#include "../world/world_fixture.h"
#include "game/screens/main_menu.h"
#include "support/spine_fixture.h"

namespace {

class MainMenuTest : public SpineTest {
protected:
    void SetUp() override
    {
        SpineTest::SetUp();
        world_fixture::WriteDataFiles(folder);
        SetProgramFolderForTests(folder.Path());
        SeedRandom(11);
        ASSERT_TRUE(NewWorld());
        ScreenId = MainMenuScreen;
        EnterScreen();
    }
    void TearDown() override
    {
        SetProgramFolderForTests("");
        SpineTest::TearDown();
    }
    void ClickButton(int16_t button)
    {
        HoveredButton = button;
        MouseClick = 1;
        // The mouse button goes in pressed, so a test can see that it is up again once the update
        // returns.
        input.leftButton = true;
        UpdateMainMenuScreen();
    }

    TempFolder folder;
};

} // namespace

TEST_F(MainMenuTest, EachButtonLeadsWhereItSays)
{
    struct Case {
        int16_t button;
        int16_t screen;
        uint8_t quit;
    };
    const Case cases[] = {
        {1, NewManagerScreen, 0},
        {2, LoadSaveScreen, 0},
        {3, BoxersScreen, 0},
        {4, MainMenuScreen, 1},
    };
    for (const Case& c : cases) {
        ScreenId = MainMenuScreen;
        // The previous case's click may have left the menu, so each case enters it again with the
        // quit flag and samples cleared.
        EnterScreen();
        QuitRequested = 0;
        Played.clear();
        ClickButton(c.button);
        EXPECT_EQ(ScreenId, c.screen) << c.button;
        EXPECT_EQ(QuitRequested, c.quit) << c.button;
        EXPECT_EQ(Plays(ClickSample), 1) << c.button;
        EXPECT_FALSE(input.leftButton) << "waited for the release";
    }
    EXPECT_EQ(ReturnScreen, MainMenuScreen) << "the load/save screen returns to the menu";
}

TEST_F(MainMenuTest, NothingHappensWithoutAClickOnAButton)
{
    HoveredButton = 0;
    MouseClick = 1;
    UpdateMainMenuScreen();
    HoveredButton = 3;
    MouseClick = 0;
    UpdateMainMenuScreen();
    EXPECT_EQ(ScreenId, MainMenuScreen);
    EXPECT_TRUE(Played.empty());
    EXPECT_EQ(ManagedBoxerCount, 2);
    // A started career would have put a signed boxer's index or -1 here.
    EXPECT_EQ(TheManager.managedBoxers[0], 0) << "no career was started";
}
