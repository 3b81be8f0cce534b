/*
 * Drives the new manager screen frame by frame, through typed keys, held arrows and button clicks,
 * and checks the global career state they leave. The clock is moved by hand, one tick a frame, so
 * the timing of repeated steps is exact. Drawing is part of the control path: tests draw before
 * they read the secret name's money or the scroll position of the nation list. A second fixture
 * adds a few boxers who may be signed and follows the start button into the first month of the
 * career.
 */
#include "game/screens/new_manager_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "game/fight/fight_state.h"
#include "game/services/buttons.h"
#include "game/services/status_help.h"
#include "support/drawn_text.h"
#include "screens/career_screen_fixture.h"
#include "support/temp_folder.h"

namespace {

struct Point {
    int16_t x, y;
};
constexpr Point AgeDown{500, 170};
constexpr Point AgeUp{525, 170};
constexpr Point TrainingMinus{690, 288};
// With the nation list open, this same place lies on the list's slider, which the nation list test
// relies on.
constexpr Point TrainingPlus{719, 288};
constexpr Point LuckPlus{719, 415};

class NewManagerTest : public CareerScreenTest {
protected:
    void SetUp() override
    {
        CareerScreenTest::SetUp();
        // Nations count from 1, and the numbered names let a test tell from the drawn text which
        // row it is looking at.
        for (int n = 1; n <= NationCount; ++n)
            std::snprintf(Nations[n].longName, sizeof Nations[n].longName, "Land %d", n);
        // Set after the base set-up, these values are the ones the tests count from: 20 points in
        // the pool, every skill at 1, and age 25 with its 225 in the bank and two boxers.
        TheManager.age = 25;
        TheManager.nation = 7;
        TheManager.training = TheManager.scouting = TheManager.charisma = 1;
        TheManager.negotiating = TheManager.luck = 1;
        SkillPoints = 20;
        BankBalance = 225;
        ManagedBoxerCount = 2;
        std::strcpy(ManagerName, "New Manager");
        ScreenId = NewManagerScreen;
        SetProgramFolderForTests(folder.Path());
    }
    void TearDown() override
    {
        SetProgramFolderForTests("");
        CareerScreenTest::TearDown();
    }
    // One key press as the player makes it; '^' before a letter holds Shift, '<' is
    // Backspace and '\n' Return.
    void Type(const std::string& keys)
    {
        bool shift = false;
        for (char c : keys) {
            if (c == '^') {
                shift = true;
                continue;
            }
            // Holds only for the letters a to z, as capitals are written with '^'; the other
            // characters replace this value below.
            int key = KeyA + (c - 'a');
            if (c == ' ')
                key = KeySpace;
            else if (c == '.')
                key = KeyFullStop;
            else if (c == '<')
                key = KeyBackspace;
            else if (c == '\n')
                key = KeyReturn;
            spine.input.keys[key] = true;
            spine.input.keys[KeyLeftShift] = shift;
            TypeManagerName();
            // A '^' covers one key only, so "^ava" types "Ava".
            shift = false;
            // Return waits for nothing: the player lets go before the next key.
            for (bool& down : spine.input.keys)
                down = false;
        }
    }
    // One frame of the game with the left button held on a place of the screen.
    void Hold(Point at, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            // One tick is one millisecond, so the number of frames is also the time held: 2000
            // frames are two seconds.
            ++SpineTest::Now;
            PointerX = at.x;
            PointerY = at.y;
            spine.input.leftButton = true;
            DrawNewManagerScreen();
            // No button is hovered, so the press can only act through the pointer's place.
            HoveredButton = 0;
            MouseClick = 1;
            spine.input.leftButton = true;
            UpdateNewManagerScreen();
        }
    }
    // A frame with the mouse button up ends the hold, which puts the repeat delay back to 200 for
    // the next one.
    void Release()
    {
        ++SpineTest::Now;
        spine.input.leftButton = false;
        MouseClick = 0;
        DrawNewManagerScreen();
        UpdateNewManagerScreen();
    }
    // Button 0 with a place stands for a click beside the buttons, as on a row or the slider of
    // the nation list. Unlike Hold, this neither draws nor moves the clock.
    void ClickButton(int16_t button, Point at = {0, 0})
    {
        PointerX = at.x;
        PointerY = at.y;
        HoveredButton = button;
        MouseClick = 1;
        spine.input.leftButton = true;
        UpdateNewManagerScreen();
        MouseClick = 0;
    }
    // Ages reached while the age arrow is held, each with the money and boxers it gives.
    struct AgeStep {
        int16_t age, bank, boxers;
    };
    std::vector<AgeStep> HoldAgeUntil(Point arrow, int16_t age)
    {
        std::vector<AgeStep> steps;
        // The frame limit ends the loop if the arrow stops short of the wanted age; the callers
        // then notice by the number of steps.
        for (int i = 0; i < 20000 && TheManager.age != age; ++i) {
            const int16_t before = TheManager.age;
            Hold(arrow);
            if (TheManager.age != before)
                steps.push_back({TheManager.age, BankBalance, ManagedBoxerCount});
        }
        return steps;
    }
    // Compares the text and its y only, so a test need not know the column.
    bool Drawn(const std::string& text, int y) const
    {
        for (const DrawnText& t : TextCapture::Texts())
            if (t.text == TextCapture::Visible(text) && t.y == y)
                return true;
        return false;
    }

    TempFolder folder;
};

TEST_F(NewManagerTest, TypedNameKeyByKey)
{
    TextCapture capture;
    const struct {
        const char* keys;
        const char* name;
        int16_t cursor;
    } cases[] = {
        {"b", "b", 1},                        // the first key replaces "New Manager"
        {"^ava ^kombrel", "Ava Kombrel", 11},  // Shift gives capitals
        {"abc<<d", "ad", 2},
        {"<", "", 0},                         // even Backspace first clears the whole name
        {"\n", "", 0},                        // Return alone clears and types nothing
        {"\nx", "x", 1},
        {"ab\ncd", "abcd", 4},                // Return mid-name does nothing
        {"a.b", "a.b", 3},
        {"a^.b", "a.b", 3},                   // Shift makes capitals only
        {"a^ b", "a b", 3},
    };
    for (const auto& c : cases) {
        // The copy below writes only the short name and its end, so the rest of the field is
        // zeroed first to leave nothing of the previous case behind.
        std::memset(ManagerName, 0, sizeof ManagerName);
        std::strcpy(ManagerName, "New Manager");
        // Cursor 0 marks a name not yet typed on, which the next key clears as a whole. That is
        // why "\nx" gives "x": Return clears the name but leaves the cursor at 0.
        NameCursor = 0;
        Type(c.keys);
        EXPECT_STREQ(ManagerName, c.name) << "keys " << c.keys;
        EXPECT_EQ(NameCursor, c.cursor) << "keys " << c.keys;
    }
}

TEST_F(NewManagerTest, NameStaysWithinItsFieldAndItsBytes)
{
    TextCapture capture;
    // Letters of different widths, because two limits apply: 31 characters, and a width of 270 in
    // the game font. Sixty keys are more than the field can hold in any case.
    for (const char letter : {'i', 'm', 'w'}) {
        std::memset(ManagerName, 0, sizeof ManagerName);
        NameCursor = 0;
        Type(std::string(60, letter));
        const std::string name = ManagerName;
        SCOPED_TRACE(name);
        ASSERT_LE(name.size(), 31u);
        EXPECT_EQ(ManagerName[31], 0);
        // The last key may overhang the field; everything before it fits.
        const std::string kept = name.substr(0, name.size() - 1);
        // A key is taken only while the text before it still fits, so the name without its last
        // letter is never wider than 270.
        EXPECT_LE(TextWidth(GameFont, kept.c_str(), 0), 270);
        EXPECT_EQ(name.find_first_not_of(letter), std::string::npos);
        // A further key replaces the last character of a full name; a name already too
        // wide takes no more.
        const bool full = TextWidth(GameFont, ManagerName, 0) <= 270;
        Type("a");
        EXPECT_EQ(std::strlen(ManagerName), name.size());
        EXPECT_EQ(ManagerName[name.size() - 1], full ? 'a' : letter);
        // Backspace takes exactly the last character, and nothing hidden comes back.
        Type("<b");
        EXPECT_EQ(std::string(ManagerName), kept + "b");
    }
}

TEST_F(NewManagerTest, SecretNameGivesTheMoneyOnlyWithItsCapitals)
{
    TextCapture capture;
    Type("ava kombrel");
    DrawNewManagerScreen();
    EXPECT_EQ(BankBalance, 225);
    // Back to an untouched name, so the next key replaces the lower-case one instead of adding to
    // it.
    NameCursor = 0;
    Type("^ava ^kombrel");
    DrawNewManagerScreen();
    EXPECT_EQ(BankBalance, 10000);
    EXPECT_EQ(TheManager.reputation, 6);
    // It holds against an age change while the name matches.
    Hold(AgeUp, 400);
    DrawNewManagerScreen();
    EXPECT_EQ(BankBalance, 10000);
}

TEST_F(NewManagerTest, AgeSetsMoneyAndBoxersAndStopsAtItsLimits)
{
    std::vector<AgeStep> down = HoldAgeUntil(AgeDown, 18);
    // From 25 down to 18 is seven steps, the first being 24. So index 4 is age 20 and the last but
    // one is age 19.
    ASSERT_EQ(down.size(), 7u);
    EXPECT_EQ(down.back().bank, 30);
    EXPECT_EQ(down.back().boxers, 1);
    EXPECT_EQ(down[down.size() - 2].bank, 45);
    EXPECT_EQ(down[4].age, 20);
    EXPECT_EQ(down[4].bank, 80);
    EXPECT_EQ(down[4].boxers, 2);
    // Without letting go, the second hold would begin with the shortened delay of the first.
    Release();
    std::vector<AgeStep> up = HoldAgeUntil(AgeUp, 40);
    ASSERT_EQ(up.size(), 22u);
    const struct {
        int16_t age, bank, boxers;
    } expected[] = {{19, 45, 1}, {25, 225, 2}, {30, 420, 3}, {35, 665, 3}, {40, 960, 4}};
    for (const auto& e : expected) {
        // The climb starts at 18, so its first step is age 19, at index 0; age 25 is at index 6.
        const AgeStep& s = up[e.age - 19];
        EXPECT_EQ(s.age, e.age);
        EXPECT_EQ(s.bank, e.bank) << "age " << e.age;
        EXPECT_EQ(s.boxers, e.boxers) << "age " << e.age;
    }
    // Held at the limit: nothing moves and the cancel sample sounds at most every 750 ms.
    SpineTest::Played.clear();
    Hold(AgeUp, 2000);
    EXPECT_EQ(TheManager.age, 40);
    const int cancels = spine.Plays(CancelSample);
    // With 750 ms between them, 2000 ms have room for cancels at about 0, 750 and 1500. Two are
    // enough if the first comes late.
    EXPECT_GE(cancels, 2);
    EXPECT_LE(cancels, 3);
    EXPECT_EQ(spine.Plays(ClickSample), 0);
}

TEST_F(NewManagerTest, HeldArrowStepsFasterAndFaster)
{
    Release();
    std::vector<uint32_t> gaps;
    uint32_t last = SpineTest::Now;
    // From 20 points down to 12 makes eight steps, and so eight gaps.
    for (int i = 0; i < 2000 && SkillPoints > 12; ++i) {
        const int16_t before = SkillPoints;
        Hold(TrainingPlus);
        if (SkillPoints != before) {
            gaps.push_back(SpineTest::Now - last);
            last = SpineTest::Now;
        }
    }
    ASSERT_EQ(gaps.size(), 8u);
    // After the first step each wait is 25 ms shorter, never below 100 ms.
    const std::vector<uint32_t> later(gaps.begin() + 1, gaps.end());
    // A step comes on the first tick past the wait, hence one more than the delay: 200 - 25 = 175
    // gives 176, then 151 and 126, and 101 from there on.
    EXPECT_EQ(later, (std::vector<uint32_t>{176, 151, 126, 101, 101, 101, 101}));
    EXPECT_EQ(TheManager.training, 9);
    Release();
    EXPECT_EQ(RepeatDelay, 200);
}

TEST_F(NewManagerTest, SkillPointsMoveBetweenPoolAndSkills)
{
    // Training already stands at its lowest value, 1, so holding minus gives no point back and
    // only sounds the cancel sample.
    Hold(TrainingMinus, 1000);
    EXPECT_EQ(TheManager.training, 1);
    EXPECT_EQ(SkillPoints, 20);
    EXPECT_GE(spine.Plays(CancelSample), 1);
    Release();
    Hold(LuckPlus, 20000);
    // All 20 points of the pool on top of the starting 1.
    EXPECT_EQ(TheManager.luck, 21);  // no upper limit
    EXPECT_EQ(SkillPoints, 0);
    Release();
    Hold(TrainingPlus, 300);
    // With the pool empty, plus has nothing to move.
    EXPECT_EQ(TheManager.training, 1);
}

TEST_F(NewManagerTest, StartNeedsEveryPointSpent)
{
    // One point left is enough to refuse the start. The click is still heard, but the screen, the
    // boxers and the month stay as they were.
    SkillPoints = 1;
    ClickButton(2);
    EXPECT_EQ(spine.Plays(ClickSample), 1);
    EXPECT_EQ(ScreenId, NewManagerScreen);
    EXPECT_EQ(ManagedBoxerCount, 2);
    EXPECT_EQ(GameMonth, 4);
}

TEST_F(NewManagerTest, ResetRestoresTheNewManager)
{
    TheManager.age = 40;
    TheManager.luck = 9;
    SkillPoints = 12;
    BankBalance = 960;
    ManagedBoxerCount = 4;
    std::strcpy(ManagerName, "Somebody");
    NameCursor = 8;
    ClickButton(1);
    EXPECT_EQ(TheManager.age, 25);
    EXPECT_EQ(TheManager.luck, 1);
    EXPECT_EQ(SkillPoints, 20);
    EXPECT_EQ(BankBalance, 225);
    EXPECT_EQ(ManagedBoxerCount, 2);
    EXPECT_STREQ(ManagerName, "New Manager");
    EXPECT_EQ(NameCursor, 0);
    // The nation is drawn anew on a reset, so only its range can be checked.
    EXPECT_GE(TheManager.nation, 1);
    EXPECT_LE(TheManager.nation, 60);
}

TEST_F(NewManagerTest, NationListOpensNearTheNationAndPicksARow)
{
    TextCapture capture;
    const struct {
        int16_t nation, first;
    } cases[] = {{3, 1}, {30, 25}, {60, 50}};
    for (const auto& c : cases) {
        TheManager.nation = c.nation;
        ClickButton(3);
        ASSERT_EQ(NationListOpen, 1);
        capture.Clear();
        DrawNewManagerScreen();
        EXPECT_EQ(NationListTop, c.first);
        for (int k = 0; k <= 10; ++k)
            EXPECT_TRUE(Drawn("Land " + std::to_string(c.first + k), 213 + 21 * k)) << c.nation << " row " << k;
        // The row after the eleventh must not be drawn.
        EXPECT_FALSE(Drawn("Land " + std::to_string(c.first + 11), 213 + 21 * 11));
        ClickButton(3);
        EXPECT_EQ(NationListOpen, 0);
    }
    // While open, the age and skill arrows do nothing; a row click picks and closes.
    TheManager.nation = 30;
    ClickButton(3);
    DrawNewManagerScreen();
    Hold(AgeUp, 300);
    Hold(TrainingPlus, 300);  // under the list's slider: it scrolls the list
    EXPECT_EQ(TheManager.age, 25);
    EXPECT_EQ(SkillPoints, 20);
    // The slider turns the pointer's height into the first row: 81 below the top at 207 gives 810
    // / 44, cut to 18.
    EXPECT_EQ(NationListTop, (288 - 207) * 10 / 44);
    // Rows are 21 high, so 87 below the top falls in row 4, counted from 0, and the choice is 18 +
    // 4 = 22.
    ClickButton(0, {600, 207 + 21 * 4 + 3});
    EXPECT_EQ(TheManager.nation, (288 - 207) * 10 / 44 + 4);
    EXPECT_EQ(NationListOpen, 0);
}

TEST_F(NewManagerTest, SliderScrollsTheList)
{
    ClickButton(3);
    // 44 below the slider's top is 440 / 44, so the list starts at 10. A click on the slider
    // scrolls without picking, and the list stays open.
    ClickButton(0, {725, 207 + 44});
    EXPECT_EQ(NationListTop, 10);
    EXPECT_EQ(NationListOpen, 1);
}

class CareerStartTest : public NewManagerTest {
protected:
    void SetUp() override
    {
        NewManagerTest::SetUp();
        // Ten boxers a new manager may get, and one beyond the drawn range.
        for (int i = 0; i < 10; ++i) {
            // Indices 100, 137 and so on up to 433, in weight classes 15 to 17 and ranks 91 to
            // 100. All share portrait 5, so a changed portrait can be recognised.
            Boxer& b = Boxers[100 + 37 * i];
            b.weightClass = static_cast<int16_t>(15 + i % 3);
            b.rank = static_cast<int16_t>(91 + i);
            b.portrait = 5;
        }
        // Matches the others in class and rank, so only its index keeps it from being signed.
        Boxers[2470].weightClass = 16;
        Boxers[2470].rank = 95;
        // The start button refuses while points are left.
        SkillPoints = 0;
    }
    bool Eligible(int k) const { return k >= 100 && k < 100 + 37 * 10 && (k - 100) % 37 == 0; }
};

TEST_F(CareerStartTest, StartSignsTheBoxersAndAdvancesOneMonth)
{
    const struct {
        int16_t age, boxers;
    } cases[] = {{18, 1}, {25, 2}, {40, 4}};
    for (const auto& c : cases) {
        // Every case needs a fresh world, as a start signs boxers and moves the month on, so the
        // fixture is set up and taken down by hand inside the loop.
        SetUp();
        TheManager.age = c.age;
        ManagedBoxerCount = c.boxers;
        ClickButton(2);
        SCOPED_TRACE(c.age);
        EXPECT_EQ(ScreenId, BoxersScreen);
        EXPECT_EQ(GameMonth, 5);
        EXPECT_EQ(ManagedBoxerCount, c.boxers);
        std::set<int> portraits;
        for (int n = 0; n < SlotCount; ++n) {
            const int k = TheManager.managedBoxers[n];
            // Slots beyond the signed boxers must hold -1, because 0 is itself a boxer's index.
            if (n >= c.boxers) {
                EXPECT_EQ(k, -1);
                continue;
            }
            ASSERT_TRUE(Eligible(k)) << k;
            const Boxer& b = Boxers[k];
            EXPECT_EQ(b.managerId, ManagedByPlayer);
            // Signed for 12..23 months, one of which the first advance has run.
            EXPECT_GE(b.contractMonths, 11);
            EXPECT_LE(b.contractMonths, 22);
            EXPECT_GE(b.shares, 2);
            EXPECT_LE(b.shares, 9);
            portraits.insert(b.portrait);
            // A lone boxer keeps his own portrait. Several get new ones from 1 to 37, and since
            // all began with 5, the set below reaches the full count only if these differ.
            if (c.boxers == 1)
                EXPECT_EQ(b.portrait, 5);
            else
                EXPECT_TRUE(b.portrait >= 1 && b.portrait <= 37);
        }
        EXPECT_EQ(portraits.size(), static_cast<size_t>(c.boxers));
        // Whole division: ages 18 and 25 give 0 or 1, age 40 gives 1 or 2.
        EXPECT_GE(TheManager.reputation, c.age / 30);
        EXPECT_LE(TheManager.reputation, c.age / 30 + 1);
        TearDown();
    }
    // gtest runs TearDown once more after the body, so the fixture is left set up for it.
    SetUp();
}

TEST_F(CareerStartTest, WorldWithTooFewStartingBoxersStillStarts)
{
    // Moves all but boxer 100 out of the accepted ranks. The start must then stop looking, and
    // lower the count from the four that age 40 gives to the one it could sign.
    for (int i = 1; i < 10; ++i)
        Boxers[100 + 37 * i].rank = 150;
    TheManager.age = 40;
    ManagedBoxerCount = 4;
    ClickButton(2);
    EXPECT_EQ(ScreenId, BoxersScreen);
    EXPECT_EQ(ManagedBoxerCount, 1);
    EXPECT_EQ(TheManager.managedBoxers[0], 100);
    EXPECT_EQ(TheManager.managedBoxers[1], -1);
}

TEST_F(NewManagerTest, EntryReadsItsButtonsFromTheLayoutFile)
{
    // A value that neither entry would give, so the checks show that entering the screen really
    // rewrote the table.
    ButtonTable[2].state = 7;
    EnterScreen();
    EXPECT_EQ(ButtonCount, 4);
    EXPECT_EQ(ButtonTable[2].state, -1);  // no file: no live buttons

    // Room for records 0 to 2 of 24 bytes each. Button 2 is read from offset 48, while button 3
    // would begin at 72, just where the file ends.
    std::string bytes(24 * 3, '\0');
    const int16_t start[9] = {250, 640, 160, 36, 490, 491, 1, 1, 5};
    std::memcpy(&bytes[24 * 2], start, sizeof start);
    folder.Write("data/GUI2", bytes);
    EnterScreen();
    EXPECT_EQ(ButtonTable[2].x, 490);
    EXPECT_EQ(ButtonTable[2].y, 491);
    EXPECT_EQ(ButtonTable[2].state, 1);
    EXPECT_EQ(ButtonTable[3].state, -1);  // the short file ends before it
    EXPECT_EQ(FindHoveredButton(500, 500), 2);
}

}  // namespace
