/*
 * Puts the career into a known state, draws one frame with DrawStatusAndHelp and compares the
 * texts that TextCapture recorded with the expected ones, position included. A test first sets the
 * global screen, tab, pointer and hovered button, then calls Draw or HelpDrawn, and only then
 * looks at the result, because Shows reads the last frame drawn. Help lines are compared as one
 * ordered list, while the strip, header and skill labels are looked up one by one. The contract
 * test also follows CancelPenalty, a global that the drawing itself updates.
 */
#include "game/services/status_help.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/career/contracts.h"
#include "support/drawn_text.h"
#include "support/spine_fixture.h"

namespace {

// One expected help line. It has no x because centering works that out, and it only points at its
// text, so a string built at run time must outlive it.
struct Line {
    int y;
    const char* text;
};

class StatusHelpTest : public SpineTest {
protected:
    // Besides running before each test, this is called by hand for each row of the help table, so
    // whatever a row's setup changes here goes back to its default before the next row.
    void SetUp() override
    {
        SpineTest::SetUp();
        // A boxerA of -1 marks a free record and a winner of -1 an unplayed fight, so the table
        // starts without any fight and a test adds the one it needs.
        for (Fight& f : Fights)
            f = Fight{-1, -1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0};
        for (Boxer& b : Boxers)
            b = Boxer{};
        // Nobody belongs to the player at first; a test that needs a managed boxer sets managerId
        // itself, as the pre-fight test does for boxer 10.
        for (Boxer& b : Boxers)
            b.managerId = FreeBoxer;
        TheManager = Manager{};
        TheManager.age = 44;
        TheManager.wins = 3;
        TheManager.draws = 1;
        TheManager.losses = 2;
        // An index into Nations, whose short name is filled in next and turns up in brackets after
        // the manager's name in the header.
        TheManager.nation = 7;
        std::strcpy(Nations[7].shortName, "ITA");
        std::strcpy(ManagerName, "Rocco Bianchi");
        BankBalance = -1200;
        // Months count from 0, so 4 is May and 11 is December, which the header shows as DEC.
        GameMonth = 4;
        GameYear = 2031;
        ScreenTab = 1;
        NationListOpen = 0;
        // State 1 here means no fight is set on the rankings screen; rows that want the texts for
        // a fight already set change it to -1.
        ButtonTable[11].state = 1;
        FightState.Strategy = 0;
        FightState.FightingStyle = 0;
        FightState.CornerAction = 0;
        // The contract test writes its months and weight class into this boxer, so the index has
        // to be a valid one.
        SelectedBoxer = 5;
        CancelPenalty = 0;
    }
    // The hovered button is given by hand and not worked out from the position, because the help
    // depends on both: some texts belong to a button number, others to an area of the screen. With
    // 0 no button is hovered and only the areas can answer.
    void Point(int x, int y, int hovered = 0)
    {
        PointerX = static_cast<int16_t>(x);
        PointerY = static_cast<int16_t>(y);
        HoveredButton = static_cast<int16_t>(hovered);
    }
    std::vector<DrawnText> Draw()
    {
        // Clearing first limits the record to this one frame, so texts of an earlier row can't
        // satisfy or spoil a comparison.
        capture.Clear();
        DrawStatusAndHelp();
        return TextCapture::Texts();
    }
    // The help lines of one frame in the order drawn: everything near the bottom but the
    // status strip.
    std::vector<DrawnText> HelpDrawn()
    {
        // The highest help line expected here is at 480, in the fight round statistics, while the
        // lowest skill label is at 472 and so stays out. The strip is told apart by its exact
        // height of 512, which no expected help line uses; the nearest are at 510 and 520.
        std::vector<DrawnText> help;
        for (const DrawnText& t : Draw())
            if (t.y >= 480 && t.y != 512)
                help.push_back(t);
        return help;
    }
    // Builds the expected texts through TextCapture, so they compare directly with recorded ones.
    // The default span is the full 800-pixel width; fight-screen help is centered between 500 and
    // 800 instead.
    static std::vector<DrawnText> Centered(const std::vector<Line>& lines, int x1 = 0, int x2 = 800)
    {
        std::vector<DrawnText> out;
        for (const Line& l : lines)
            out.push_back(TextCapture::Centered(l.text, x1, x2, l.y));
        return out;
    }
    // Searches the last frame without drawing, so Draw must come first. Other texts on the frame
    // don't matter, which suits the strip and the labels but would miss an unwanted extra line.
    bool Shows(const DrawnText& expected)
    {
        for (const DrawnText& t : TextCapture::Texts())
            if (t == expected)
                return true;
        return false;
    }
    TextCapture capture;
};

TEST_F(StatusHelpTest, HelpLinesPerScreenControlAndState)
{
    // A row with no lines demands silence, which is how the edges of an area are pinned down. The
    // strength area answers at (51, 399) and at (228, 414), so both corners belong to it, while x
    // 50 and x 229 give nothing.
    const struct {
        const char* name;
        int16_t screen;
        int16_t tab;
        int x, y, hovered;
        // Left empty when the defaults from SetUp will do; otherwise it changes the few globals
        // that the row is about.
        std::function<void()> setup;
        // Order counts, not just content. Where a button lies over an area both texts are drawn,
        // even at the same height, and the rows state which comes first: for the offer button the
        // skill bars' text precedes the button's own.
        std::vector<Line> lines;
        // The two bounds come last and have defaults, so just the fight-screen rows need to spell
        // them out.
        int x1 = 0;
        int x2 = 800;
    } cases[] = {
        {"boxers skills-tab button", BoxersScreen, 3, 320, 245, 9, {},
         {{540, "Click here to show the boxer's various skills."},
          {560, "NOTE: if you don't train them (using the train menu) they'll go down slowly in time."}}},
        {"boxers row, inside the right-hand area of the skills tab", BoxersScreen, 1, 440, 115, 13, {},
         {{535, "Click here to change the current boxer shown on the left."},
          {550, "The rank is his position in his category, while the numbers shown the following statistics:"},
          {565, "wins, draws, losses, K.O. and value of the boxer expressed in $ (game currency)"}}},
        {"strength area, top-left corner", BoxersScreen, 1, 51, 399, 0, {},
         {{540, "Strength is how much strong the boxer is. A high value means that he will be able to hit the"},
          {560, "opponents with powerful punches, so he will be more likely to win by K.O."}}},
        {"strength area, bottom-right corner", BoxersScreen, 1, 228, 414, 0, {},
         {{540, "Strength is how much strong the boxer is. A high value means that he will be able to hit the"},
          {560, "opponents with powerful punches, so he will be more likely to win by K.O."}}},
        {"one pixel left of the strength area", BoxersScreen, 1, 50, 399, 0, {}, {}},
        {"between strength and quickness", BoxersScreen, 1, 229, 405, 0, {}, {}},
        {"technique area on the search screen", SearchScreen, 1, 400, 450, 0, {},
         {{540, "The boxer's Tecnique skill influences how good he is at hitting the opponents. A high value"},
          {560, "will mean that he will fight well even if he is extremely tired."}}},
        {"skill areas are off on the training tab", BoxersScreen, 2, 60, 405, 0, {}, {}},
        {"talk on the manage tab", BoxersScreen, 4, 330, 440, 19, {},
         {{540, "You can try to raise the boxer morale using your manager CHARISMA skill."},
          {560, "You may try that once per month for every boxer."}}},
        {"manage-tab buttons are not explained on other tabs", BoxersScreen, 2, 330, 440, 19, {}, {}},
        {"renew on the manage tab", BoxersScreen, 4, 330, 470, 21, {},
         {{540, "You can try to renew this boxer's contract now."},
          {560, "The contract conditions will depend on your negotiating skill."}}},
        {"search button over the result list: both draw, in table order", SearchScreen, 1, 500, 440, 22, {},
         {{550, "Do the search with the selected parameters."},
          {535, "This is the list showing the search result, you can order the list clicking on the"},
          {550, "desired parameters in the top bar. To select a boxer simply click on his name."},
          {565, "The boxers in blue are unranked boxers that can be quickly managed."}}},
        {"offer button over the skill bars: the later entry is drawn last", SearchScreen, 1, 200, 200, 27, {},
         {{535, "Here you see the selected boxer's actual skill in RED and the potential skill in BLUE."},
          {550, "The RED bar is the number showed in the list on the right, the BLUE is the potential skill."},
          {565, "The accuracy of those values depends on your manager scouting skill."},
          {535, "Click Ok to offer those contract conditions to the selected boxer."},
          {550, "Based on your fame, charisma, and negotiating skill he will accept or deny your offer."},
          {565, "You can always try later, or offer him different conditions."}}},
        {"interested-boxers toggle", SearchScreen, 1, 416, 364, 0, {},
         {{540, "Check this button to show only boxers that are interested in being managed by you."},
          {560, "This is influenced by your charisma and reputation. Having the same nationality helps too."}}},
        {"finance summary button", FinanceScreen, 1, 600, 120, 8, {},
         {{550, "Click here to show the expenditure summary."}}},
        {"finance left panel", FinanceScreen, 1, 243, 490, 0, {},
         {{535, "Use the top arrows to change the category."},
          {550, "Use the down arrows to choose from selected category."},
          {565, "NOTE: the base-prices increase as you have more boxers under your management!"}}},
        {"rankings date arrows while no fight is set", RankingsScreen, 1, 98, 407, 0, {},
         {{540, "Use the arrows to choose the date of the fight."},
          {560, "The minimum you can set is one month, and the maximum is one year. "}}},
        {"rankings date once a fight is set", RankingsScreen, 1, 100, 420, 0, [] { ButtonTable[11].state = -1; },
         {{550, "This is the official date set for this fight."}}},
        {"rankings purse once a fight is set", RankingsScreen, 1, 380, 435, 0, [] { ButtonTable[11].state = -1; },
         {{540, "This is the money you will get for this fight."},
          {560, "NOTE: the higher categories will have better purses for the fights."}}},
        {"rankings purse while no fight is set", RankingsScreen, 1, 380, 435, 0, {}, {}},
        {"rankings cancel shows the cancel cost", RankingsScreen, 1, 600, 470, 16, [] { CancelPenalty = 250; },
         {{540, "Cancel this fight and pay a penalty."},
          {560, "The penalty will be of 250 $, click only if you're sure!"}}},
        {"rankings weight-class arrows", RankingsScreen, 1, 390, 131, 0, {},
         {{535, "Use the arrows to change the current weight category."},
          {550, "This will change the ranking list on the right and allow you to browse all the boxers."},
          {565, "To choose an opponent, simply click on the arrows under \"Select one of your boxers\"."}}},
        {"corner strategy, strike low", CornerScreen, 1, 700, 300, 1, [] { FightState.Strategy = 2; },
         {{555, "Click here to switch your boxer strategy."},
          {570, "Strike Low: your boxer will try to hit the opponent in the body"}}},
        {"corner fighting style, defensive", CornerScreen, 1, 700, 330, 2, [] { FightState.FightingStyle = 1; },
         {{555, "Click here to switch your boxer fighting style."},
          {570, "Defensive: your boxer will be on the defensive and will fight back"}}},
        {"corner action, heal", CornerScreen, 1, 700, 360, 3, [] { FightState.CornerAction = 1; },
         {{555, "Click here to choose your actions."}, {570, "Heal: you heal the physical injuries of your boxer"}}},
        {"corner picture; button 4 is the round start, not the top menu", CornerScreen, 1, 322, 192, 4, {},
         {{565, "Here is ... ehm, nice, isn't she?"}, {565, "Click here to finish and start next round."}}},
        {"corner body", CornerScreen, 1, 193, 528, 0, {},
         {{555, "Shown here is the boxer's body damage."},
          {570, "A high damage in this point will lower endurance and quickness."}}},
        {"fight speed QUICK", FightScreen, 1, 100, 550, 2, {},
         {{510, "Click this button to set the"}, {530, "match speed to QUICK."}}, 500, 800},
        {"fight power bar of the second boxer", FightScreen, 1, 700, 415, 0, {},
         {{490, "The lightning indicates the power of"},
          {510, "this boxer, it is a sum of his physical"},
          {530, "strength and his fighting tecnique."},
          {550, "It influences the damage done and the"},
          {570, "chance to hit the opponent."}},
         500, 800},
        {"fight speed bar at the right edge", FightScreen, 1, 800, 160, 0, {},
         {{510, "The shoe indicates the speed of"},
          {530, "this boxer, it is a sum of his agility"},
          {550, "and his quickness."}},
         500, 800},
        {"fight round statistics", FightScreen, 1, 500, 5, 0, {},
         {{480, "The boxer with RED gloves is your"},
          {500, "opponent, while the boxer with BLUE"},
          {520, "gloves is your boxer."},
          {540, "The values shown are, from top:"},
          {560, "punches missed, punches landed,"},
          {580, "knockout suffered in current round."}},
         500, 800},
        {"pre-fight instant result", PreFightScreen, 1, 600, 300, 15, {},
         {{550, "Click here to play this match with instant result."}}},
        {"pre-fight last results", PreFightScreen, 1, 45, 385, 0, {},
         {{540, "Here you see the last 10 fight results, from right (most recent) to left."},
          {560, "In the table below you can see a detailed report for your win and lost fights."}}},
        {"pre-fight advance", PreFightScreen, 1, 600, 450, 19, {},
         {{540, "Click here to advance time by one month."},
          {560, "You need to play all scheduled match before advancing to next month."}}},
        {"load/save: top-menu help", LoadSaveScreen, 1, 300, 40, 2, {},
         {{540, "Here you can manage your boxers. You can view their stats, their biography, and train them."},
          {560, "You can also talk with your boxers, see their fitness or stop managing them."}}},
        {"top menu finance", FinanceScreen, 1, 300, 40, 3, {},
         {{550, "Analyze your financial situation here. See the various sources of income and expenses."}}},
        {"manager-skills hint", FinanceScreen, 1, 760, 85, 0, {},
         {{550, "Click here to open a window showing your manager skills"}}},
        {"no hint on the load/save screen", LoadSaveScreen, 1, 600, 70, 0, {}, {}},
        {"no hint on the pre-fight screen", PreFightScreen, 1, 600, 70, 0, {}, {}},
        {"new manager, second skill row", NewManagerScreen, 1, 380, 302, 0, {},
         {{535, "Scouting is really important because let you judge carefully a boxer potential."},
          {550, "This applies both on boxers that are under your control (you'll be able to see clearly their"},
          {565, "limits) and to boxers available for recruiting (you'll be able to judge them better)."}}},
        {"new manager, rows silent while the nationality list is open", NewManagerScreen, 1, 500, 302, 0,
         [] { NationListOpen = 1; }, {}},
        {"skills window row 3; the hovered finance button stays silent", FinanceScreen, 1, 224, 281, 8,
         [] { ManagerSkillsWindow = 1; },
         {{535, "Negotiating skill is really important for a manager. You can get better price for"},
          {550, "boxers, better offers from advertisers and matches' higher prizes."}}},
        {"skills window open: top-menu help still shows", BoxersScreen, 4, 300, 40, 5,
         [] { ManagerSkillsWindow = 1; }, {{550, "Search the whole database and look for other boxers to manage."}}},
        {"skills window open: the manage tab stays silent", BoxersScreen, 4, 330, 440, 19,
         [] { ManagerSkillsWindow = 1; }, {}},
    };
    for (const auto& c : cases) {
        // Without this a row would inherit its predecessor's changes, such as the -1 in
        // ButtonTable[11] that switches the rankings texts.
        SetUp();
        ScreenId = c.screen;
        // Must follow SetUp, which puts the tab back to 1.
        ScreenTab = c.tab;
        Point(c.x, c.y, c.hovered);
        // An empty std::function throws when called, hence the test. The setup runs last so that
        // it can override anything set above.
        if (c.setup)
            c.setup();
        EXPECT_EQ(HelpDrawn(), Centered(c.lines, c.x1, c.x2)) << c.name;
    }
}

TEST_F(StatusHelpTest, StripAndHeaderOnTheManagementScreensOnly)
{
    // The last month of the year, to check the top end of the month names as well as the
    // zero-based count.
    GameMonth = 11;
    // The first three texts form the strip at height 512 and the last two the header at 71. The
    // negative balance is expected with its minus sign in front of the number and the currency
    // sign behind it.
    const std::vector<DrawnText> strip = {
        TextCapture::Right("Bank Balance: -1200 $", 765, 512),
        TextCapture::Left("Your Age: 44", 38, 512),
        TextCapture::Left("Career Statistics: Wins (3) Draws (1) Losses (2)", 185, 512),
        TextCapture::Left("Rocco Bianchi (ITA)", 500, 71),
        TextCapture::Right("DEC 2031", 754, 71),
    };
    // The false rows matter as much as the true ones: each text must be absent there, so a strip
    // leaking onto the fight or corner screen fails.
    const struct {
        int16_t screen;
        bool shown;
    } cases[] = {
        {BoxersScreen, true}, {FinanceScreen, true}, {RankingsScreen, true}, {SearchScreen, true},
        {PreFightScreen, true}, {LoadSaveScreen, true}, {NewManagerScreen, false}, {CornerScreen, false},
        {FightScreen, false},
    };
    for (const auto& c : cases) {
        ScreenId = c.screen;
        // One frame serves all five lookups below, and only the screen differs between rows, so no
        // reset is needed here.
        Draw();
        for (const DrawnText& t : strip)
            EXPECT_EQ(Shows(t), c.shown) << "screen " << c.screen << ": " << t;
    }
}

TEST_F(StatusHelpTest, SkillLabelsOnTheSkillsTabAndTheSearchScreen)
{
    // Two columns, at x 55 and x 240, with rows 23 pixels apart starting at 403.
    const std::vector<DrawnText> labels = {
        TextCapture::Left("STRENGTH", 55, 403),  TextCapture::Left("AGILITY", 55, 426),
        TextCapture::Left("ENDURANCE", 55, 449), TextCapture::Left("CHARISMA", 55, 472),
        TextCapture::Left("QUICKNESS", 240, 403), TextCapture::Left("STAMINA", 240, 426),
        TextCapture::Left("TECHNIQUE", 240, 449),
    };
    // The search screen shows the labels even with tab 3, while the boxers screen shows them on
    // tab 1 but not on tab 3. The row with window 1 pins that an open skills window doesn't hide
    // them, although it does silence the manage tab's help.
    const struct {
        int16_t screen;
        int16_t tab;
        uint8_t window;
        bool shown;
    } cases[] = {
        {BoxersScreen, 1, 0, true}, {BoxersScreen, 1, 1, true}, {SearchScreen, 3, 0, true},
        {BoxersScreen, 3, 0, false}, {FinanceScreen, 1, 0, false}, {FightScreen, 1, 0, false},
    };
    for (const auto& c : cases) {
        ScreenId = c.screen;
        ScreenTab = c.tab;
        // Written for every row, so the open window of the second one doesn't carry over to the
        // third.
        ManagerSkillsWindow = c.window;
        Draw();
        for (const DrawnText& t : labels)
            EXPECT_EQ(Shows(t), c.shown) << "screen " << c.screen << " tab " << c.tab << ": " << t;
    }
}

TEST_F(StatusHelpTest, PreFightButtonTellsOfAFightLeftNextMonth)
{
    // This line is expected in every row; a fight left to play only adds two more below it.
    const std::vector<DrawnText> always = Centered({{535, "Click here to go to the Pre-Fight screen."}});
    const std::vector<DrawnText> withFightLeft =
        Centered({{535, "Click here to go to the Pre-Fight screen."},
                  {550, "You have a fight left to play before ending the month."},
                  {565, "Go to the ranking screen to see fight details."}});
    // A fight counts when it is dated next month, has no winner and involves the player's boxer.
    // December is the special case: 11 wraps to month 0, and the fight's year must then be later
    // than the current one. One or two years ahead both count, but January of the same year
    // doesn't, and neither does next January seen from November.
    const struct {
        const char* name;
        int16_t gameMonth;
        int16_t fightMonth;
        // Added to GameYear when the record is built, so the rows don't depend on the starting
        // year.
        int16_t yearsAhead;
        int16_t winner;
        // Boxer 10 is the player's, 20 belongs to another manager, and -1 makes the record a free
        // one, which must be ignored even though its date fits.
        int16_t boxerA;
        bool fightLeft;
    } cases[] = {
        {"next month, unplayed, the player's", 4, 5, 0, -1, 10, true},
        {"next month, already played", 4, 5, 0, 10, 10, false},
        {"next month, a boxer of another manager", 4, 5, 0, -1, 20, false},
        {"this month", 4, 4, 0, -1, 10, false},
        {"two months ahead", 4, 6, 0, -1, 10, false},
        {"December, January of next year", 11, 0, 1, -1, 10, true},
        {"December, January of a later year", 11, 0, 2, -1, 10, true},
        {"December, January of this year", 11, 0, 0, -1, 10, false},
        {"November, January of next year", 10, 0, 1, -1, 10, false},
        {"free record dated next month", 4, 5, 0, -1, -1, false},
    };
    ScreenId = RankingsScreen;
    // Set once before the loop, which works because this test doesn't call SetUp between rows.
    Boxers[10].managerId = ManagedByPlayer;
    Boxers[20].managerId = 3;
    for (const auto& c : cases) {
        GameMonth = c.gameMonth;
        Fight& f = Fights[FightCount - 1];  // the last record: the scan covers the whole table
        // Each row overwrites the same record, so at most one fight exists at a time. Boxer 30 is
        // left unmanaged and can't make the fight the player's. The cast is needed because the sum
        // is an int, which braces won't narrow to int16_t.
        f = Fight{c.boxerA, 30, c.fightMonth, static_cast<int16_t>(GameYear + c.yearsAhead), c.winner, 0, 0, 0,
                  0, 0, 0, 0};
        Point(40, 40, 1);
        EXPECT_EQ(HelpDrawn(), c.fightLeft ? withFightLeft : always) << c.name;
    }
}

TEST_F(StatusHelpTest, ContractPenaltyIsWhatTheCancelHelpShows)
{
    // The amounts agree with months * (18 - weightClass) / 2 in whole numbers: 11 months in class
    // 1 give 11 * 17 / 2 = 93, and 36 months in class 2 give 36 * 16 / 2 = 288. Halves are
    // dropped, so 1 month in class 17 costs 0.
    const struct {
        int16_t months;
        int16_t weightClass;
        int16_t penalty;
    } cases[] = {
        {11, 1, 93}, {5, 17, 2}, {0, 9, 0}, {36, 2, 288}, {1, 17, 0},
    };
    ScreenId = BoxersScreen;
    ScreenTab = 4;
    for (const auto& c : cases) {
        Boxers[SelectedBoxer].contractMonths = c.months;
        Boxers[SelectedBoxer].weightClass = c.weightClass;
        // No row expects a negative amount, so a leftover -7 shows that the drawing didn't store
        // its result, even in the rows where the penalty is 0.
        CancelPenalty = -7;
        Point(150, 475, 20);
        // Held in a named string because the expected line keeps only a pointer to its characters.
        const std::string second = "You'll have to pay a penalty of " + std::to_string(c.penalty) + " $ to do this.";
        EXPECT_EQ(HelpDrawn(), Centered({{540, "Click here to cancel the contract with this boxer."},
                                         {560, second.c_str()}}))
            << c.months << " months, class " << c.weightClass;
        // Has to come after HelpDrawn, since drawing the help is what stores the amount; the text
        // and the global must agree.
        EXPECT_EQ(CancelPenalty, c.penalty) << c.months << " months, class " << c.weightClass;
    }

    // Off the button, or with the skills window over it, the last amount stays for the click.
    Boxers[SelectedBoxer].contractMonths = 20;
    // Three ways for the cancel help not to apply: another button hovered, another tab, or the
    // skills window open.
    for (auto state : {std::function<void()>([this] { Point(150, 475, 19); }),
                       std::function<void()>([this] { ScreenTab = 2; Point(150, 475, 20); }),
                       std::function<void()>([this] { ManagerSkillsWindow = 1; Point(150, 475, 20); })}) {
        // The state that would show the cancel help is restored first, and state() then breaks one
        // condition of it. In the opposite order these lines would undo the change of tab or
        // window.
        ScreenTab = 4;
        ManagerSkillsWindow = 0;
        // The boxer still has class 17 from the last row above, so 20 months would come to 20 * 1
        // / 2 = 10; the 55 would be replaced if the amount were worked out again.
        CancelPenalty = 55;
        state();
        Draw();
        EXPECT_EQ(CancelPenalty, 55);
    }
}

}  // namespace
