/*
 * Draws the text that depends on the current screen and the pointer: the status strip, the
 * top-menu highlight and the header, then help for whatever is hovered. Most help is data: each
 * HelpEntry ties a button range or pointer areas to its lines, and DrawHelpTable draws the entries
 * that match. DrawStatusAndHelp is the entry point and chooses what to draw from ScreenId,
 * ScreenTab and ManagerSkillsWindow on each call, so nothing about the last hover is remembered
 * here. The cancel-contract help is an exception to plain drawing, as it also stores
 * CancelPenalty.
 */
#include "game/services/status_help.h"

#include <cstdio>

#include "game/career/contracts.h"
#include "game/career/month_advance.h"
#include "game/fight/fight_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/services/screen_buttons.h"
#include "game/services/screen_number.h"
#include "game/world/names.h"
#include "game/world/tables.h"
#include "kit/graphic.h"

// Nonzero silences the skill-row help of the new-manager screen; the rows of the manager-skills
// window are not affected.
uint8_t NationListOpen;

namespace {

// Six is what the longest entry needs, the fight screen's text about the gloves and the counts.
constexpr int MaxHelpLines = 6;

// A null text ends a list of lines, so a default HelpLine serves as the terminator.
struct HelpLine {
    int16_t y;
    const char* text;
};

// Screen coordinates of two opposite corners, handed in this order to PointerWithin, which decides
// whether the edges count.
struct Area {
    int16_t x1, y1, x2, y2;
};

// One control's help: a button number, or (button 0) a pointer area; a second area
// covers the fight screen's bars, which exist once per boxer.
struct HelpEntry {
    // Both ends of the range count, so a single button appears as the same number twice.
    int16_t firstButton;
    int16_t lastButton;
    Area area;
    Area otherArea;
    HelpLine lines[MaxHelpLines];
};

constexpr Area NoArea = {1, 1, 0, 0};  // reversed: holds no point

// Line arguments left out become empty HelpLines, as do the fourth to sixth places of the entry,
// and their null text stops DrawHelpLines.
constexpr HelpEntry OnButton(int16_t button, HelpLine a, HelpLine b = {}, HelpLine c = {})
{
    return {button, button, NoArea, NoArea, {a, b, c}};
}

// One text for a run of neighbouring buttons, both ends included: 7 to 12 gives the six play
// buttons the same line.
constexpr HelpEntry OnButtons(int16_t first, int16_t last, HelpLine a, HelpLine b = {}, HelpLine c = {})
{
    return {first, last, NoArea, NoArea, {a, b, c}};
}

// Uses the empty button range 0 to -1. No number is both at least 0 and at most -1, so even a
// HoveredButton of 0 cannot match and the pointer alone decides.
constexpr HelpEntry InArea(Area area, HelpLine a, HelpLine b = {}, HelpLine c = {})
{
    return {0, -1, area, NoArea, {a, b, c}};
}

bool PointerIn(const Area& a)
{
    return PointerWithin(a.x1, a.y1, a.x2, a.y2);
}

// A hovered button is enough by itself; otherwise either area may hold the pointer. Button numbers
// repeat between screens (7 is the portrait view on one and the income tab on another), so the
// caller must already have chosen the table that belongs to the current screen.
bool Matches(const HelpEntry& entry)
{
    if (HoveredButton >= entry.firstButton && HoveredButton <= entry.lastButton)
        return true;
    return PointerIn(entry.area) || PointerIn(entry.otherArea);
}

// Stops after count lines or at the first one without text, whichever comes first. A line placed
// after an empty one would therefore not be drawn.
void DrawHelpLines(const HelpLine* lines, int count, int x1, int x2)
{
    for (int i = 0; i < count && lines[i].text; ++i)
        Centered(lines[i].text, x1, x2, lines[i].y);
}

// Every matching entry draws; a later line on the same y lands over an earlier one.
template <int N>
void DrawHelpTable(const HelpEntry (&table)[N], int x1 = 0, int x2 = 800)
{
    // The array's own type gives the size, so an entry added to a table is picked up with no count
    // to update.
    for (const HelpEntry& entry : table)
        if (Matches(entry))
            DrawHelpLines(entry.lines, MaxHelpLines, x1, x2);
}

void DrawStatusStrip()
{
    // One buffer serves all three texts, so each has to be drawn before the next is formatted.
    // snprintf cuts a text that would not fit.
    char text[96];
    std::snprintf(text, sizeof text, "Bank Balance: %d $", BankBalance);
    // The balance ends at x 765 and grows to the left, while the age and the record start at fixed
    // positions.
    DrawTextRight(GameFont, text, 765, 512, 0);
    std::snprintf(text, sizeof text, "Your Age: %d", TheManager.age);
    DrawTextLeft(GameFont, text, 38, 512, 0);
    std::snprintf(text, sizeof text, "Career Statistics: Wins (%d) Draws (%d) Losses (%d)", TheManager.wins,
                  TheManager.draws, TheManager.losses);
    DrawTextLeft(GameFont, text, 185, 512, 0);
}

// Row h - 1 belongs to top-menu button h, so the rows must stay in button order. An empty second
// line ends the row.
const HelpLine TopMenuHelp[6][2] = {
    {{535, "Click here to go to the Pre-Fight screen."}, {}},
    {{540, "Here you can manage your boxers. You can view their stats, their biography, and train them."},
     {560, "You can also talk with your boxers, see their fitness or stop managing them."}},
    {{550, "Analyze your financial situation here. See the various sources of income and expenses."}, {}},
    {{550, "View rankings and arrange a match with another boxer."}, {}},
    {{550, "Search the whole database and look for other boxers to manage."}, {}},
    {{550, "In this screen you'll be able to load or save a game and quit."}, {}},
};

void DrawTopMenu()
{
    const int h = HoveredButton;
    // Numbers from 7 up belong to the screen's own controls. The guard also keeps h within the six
    // rows of TopMenuHelp and the source strip within its column.
    if (h < FirstTopMenuButton || h > InGameMenuButton)
        return;
    // The highlight strips are stacked 33 pixels apart on the menu picture. For h = 3 the rows
    // from y 66 to 99 are copied, 199 pixels wide, to the same place at (522, 25) that the other
    // buttons use.
    CopySlotRegion(MenuSlot, 800, static_cast<float>(33 * (h - 1)), 999, static_cast<float>(33 * h), 522, 25);
    DrawHelpLines(TopMenuHelp[h - FirstTopMenuButton], 2, 0, 800);
    // The overview button has a single help line at y 535, which leaves 550 and 565 free for this
    // warning. A second line in its TopMenuHelp row would have to avoid both.
    if (h == OverviewMenuButton && PlayerHasFightOfTheMonth()) {
        Centered("You have a fight left to play before ending the month.", 0, 800, 550);
        Centered("Go to the ranking screen to see fight details.", 0, 800, 565);
    }
}

void DrawHeader()
{
    char text[96];
    // The precision stops the read at the size of ManagerName, so a name that fills the array with
    // no closing zero still prints correctly.
    std::snprintf(text, sizeof text, "%.*s (%s)", static_cast<int>(sizeof ManagerName), ManagerName,
                  NationShortNameOf(TheManager.nation));
    DrawTextLeft(GameFont, text, 500, 71, 0);
    std::snprintf(text, sizeof text, "%s %d", MonthNameOf(GameMonth), GameYear);
    DrawTextRight(GameFont, text, 754, 71, 0);
}

// In the order of the skill rows: training, scouting, charisma, negotiating, luck.
// DrawManagerSkillHelp uses the row number as the index, so this order and that of
// DrawManagerSkillRows must change together.
const HelpLine ManagerSkillHelp[5][3] = {
    {{535, "With a good training skill your boxers will train better under your control."},
     {550, "That doesn't mean that they will become for sure champions, only that they will"},
     {565, "maximize their potential skills better and faster."}},
    {{535, "Scouting is really important because let you judge carefully a boxer potential."},
     {550, "This applies both on boxers that are under your control (you'll be able to see clearly their"},
     {565, "limits) and to boxers available for recruiting (you'll be able to judge them better)."}},
    {{535, "Your charisma is essential to build strong motivations in your boxers."},
     {550, "This influences the boxers behaviour during the match, and also in their career in general:"},
     {565, "a strong motivation can convince a boxer to retire later."}},
    {{535, "Negotiating skill is really important for a manager. You can get better price for"},
     {550, "boxers, better offers from advertisers and matches' higher prizes."},
     {}},
    {{535, "Luck influences a bit of everything: but always remember you can't rely only on it"},
     {550, "to achieve a long and successfull career!"},
     {}},
};

void DrawManagerSkillHelp()
{
    // The rows of the new-manager screen stop reacting to the pointer while the nation list is
    // open.
    const bool rowsLive = ScreenId == NewManagerScreen && !NationListOpen;
    for (int i = 0; i < 5; ++i) {
        // Rows here are 30 pixels apart: for i = 2 the pointer must be between y 332 and 361.
        const bool onScreenRow = rowsLive && PointerWithin(380, 272 + 30 * i, 730, 301 + 30 * i);
        // Follows the 18-pixel step of the strips in DrawManagerSkillsWindow: for i = 2 it covers
        // y 263 to 278 around the strip drawn at 265. Moving the window means moving these numbers
        // too.
        const bool onWindowRow =
            ManagerSkillsWindow && PointerWithin(224, 227 + 18 * i, 610, 242 + 18 * i);
        if (onScreenRow || onWindowRow)
            DrawHelpLines(ManagerSkillHelp[i], 3, 0, 800);
    }
}

// The two places show the skills at the same coordinates, so one set of labels and one help table
// serve both. The boxers screen counts with its skills tab open, the search screen in any state.
bool ShowsSkillAreas()
{
    return (ScreenId == BoxersScreen && ScreenTab == SkillsTab) || ScreenId == SearchScreen;
}

// The labels are drawn whether or not they are hovered. Each lies inside its area in
// SkillAreaHelp: STRENGTH at (55, 403) falls in x 51 to 228, y 399 to 414, so labels and areas
// have to be moved together.
void DrawSkillLabels()
{
    DrawTextLeft(GameFont, "STRENGTH", 55, 403, 0);
    DrawTextLeft(GameFont, "AGILITY", 55, 426, 0);
    DrawTextLeft(GameFont, "ENDURANCE", 55, 449, 0);
    DrawTextLeft(GameFont, "CHARISMA", 55, 472, 0);
    DrawTextLeft(GameFont, "QUICKNESS", 240, 403, 0);
    DrawTextLeft(GameFont, "STAMINA", 240, 426, 0);
    DrawTextLeft(GameFont, "TECHNIQUE", 240, 449, 0);
}

// Stops at the boxer rows. The numbers from 19 up change their meaning with the tab and cannot be
// explained by a table that is used on all of them.
const HelpEntry BoxersHelp[] = {
    OnButton(PortraitViewButton, {550, "Click here to switch to boxer portrait view."}),
    OnButton(FightsViewButton, {550, "Click here to see detailed stats for the last 9 fights of this boxer."}),
    OnButton(SkillsTabButton, {540, "Click here to show the boxer's various skills."},
             {560, "NOTE: if you don't train them (using the train menu) they'll go down slowly in time."}),
    OnButton(TrainingTabButton, {540, "Click here to show the boxer's training menu."},
             {560, "Training a boxer benefit both his skills and also his fitness value."}),
    OnButton(BiographyTabButton, {550, "Click here to show the boxer's biography."}),
    OnButton(ManageTabButton, {540, "Click here to manage the boxer: you can change his contract, stop managing him,"},
             {560, "check his physical conditions and morale."}),
    OnButtons(FirstBoxerRowButton, FirstBoxerRowButton + SlotCount - 1,
              {535, "Click here to change the current boxer shown on the left."},
              {550, "The rank is his position in his category, while the numbers shown the following statistics:"},
              {565, "wins, draws, losses, K.O. and value of the boxer expressed in $ (game currency)"}),
};

// Must be called with the manage tab open, because on the training tab the numbers 19 to 21 are
// skill arrows and would bring up these contract texts.
void DrawManageTabHelp()
{
    switch (HoveredButton) {
    case TalkButton:
        Centered("You can try to raise the boxer morale using your manager CHARISMA skill.", 0, 800, 540);
        Centered("You may try that once per month for every boxer.", 0, 800, 560);
        break;
    case CancelContractButton: {
        // Hovering stores the penalty in the shared CancelPenalty, worked out again for the
        // selected boxer on each draw, so the amount shown is the amount stored. DrawRankingsHelp
        // prints the same variable.
        CancelPenalty = ContractPenaltyOf(SelectedBoxer);
        Centered("Click here to cancel the contract with this boxer.", 0, 800, 540);
        char text[96];
        std::snprintf(text, sizeof text, "You'll have to pay a penalty of %d $ to do this.", CancelPenalty);
        Centered(text, 0, 800, 560);
        break;
    }
    case RenewContractButton:
        Centered("You can try to renew this boxer's contract now.", 0, 800, 540);
        Centered("The contract conditions will depend on your negotiating skill.", 0, 800, 560);
        break;
    default:
        break;
    }
}

// Two columns, x 51 to 228 and 230 to 408, with rows that do not overlap. The pointer is thus in
// one area at most, which matters because all seven entries write at y 540 and 560.
const HelpEntry SkillAreaHelp[] = {
    InArea({51, 399, 228, 414},
           {540, "Strength is how much strong the boxer is. A high value means that he will be able to hit the"},
           {560, "opponents with powerful punches, so he will be more likely to win by K.O."}),
    InArea({230, 399, 408, 414},
           {540, "Quickness is the speed at which the boxer can throw punches. With a high value he will"},
           {560, "be able to hit the opponent at the right moment."}),
    InArea({51, 420, 228, 439},
           {540, "Agility influences the boxer mobility. A high value means that he will be able to"},
           {560, "move quickly on the ring to avoid opponets charges."}),
    InArea({230, 420, 408, 439},
           {540, "Stamina is how quickly the boxer regain lost endurance. A high value also means that"},
           {560, "he will be more likely to get up after he has been knocked down."}),
    InArea({51, 445, 228, 460},
           {540, "Endurance is the boxer resistance left. When the fight starts it is at maximum, then it"},
           {560, "goes down when the boxer get hit by opponents: if it reaches zero, the boxer is knocked down."}),
    InArea({230, 445, 408, 460},
           {540, "The boxer's Tecnique skill influences how good he is at hitting the opponents. A high value"},
           {560, "will mean that he will fight well even if he is extremely tired."}),
    InArea({51, 465, 228, 482},
           {540, "Charisma is a secondary skill for a boxer, but can help him build a image for the sponsors."},
           {560, "While it's not really important during the fight, it helps a lot outside the ring."}),
};

// The five areas do not overlap. An area added here should stay clear of them and of the explained
// buttons, since entries that match together write over each other around y 535 to 565.
const HelpEntry SearchHelp[] = {
    OnButton(SearchButton, {550, "Do the search with the selected parameters."}),
    OnButton(ResetMinimaButton, {550, "Reset all search parameters to zero."}),
    InArea({430, 100, 750, 460},
           {535, "This is the list showing the search result, you can order the list clicking on the"},
           {550, "desired parameters in the top bar. To select a boxer simply click on his name."},
           {565, "The boxers in blue are unranked boxers that can be quickly managed."}),
    InArea({41, 105, 413, 116}, {535, "A high reputation will allow you to sign up better boxers."},
           {550, "Your reputation as manager will be initially bad, but will eventually rise"},
           {565, "as you get more victories with your boxers."}),
    InArea({41, 342, 211, 364},
           {540, "Check this button to show only boxers that have no ranking and are free to manage."},
           {560, "Those will be easy to sign in even if they'll have bad starting skills."}),
    InArea({238, 342, 416, 364},
           {540, "Check this button to show only boxers that are interested in being managed by you."},
           {560, "This is influenced by your charisma and reputation. Having the same nationality helps too."}),
    InArea({45, 132, 415, 255},
           {535, "Here you see the selected boxer's actual skill in RED and the potential skill in BLUE."},
           {550, "The RED bar is the number showed in the list on the right, the BLUE is the potential skill."},
           {565, "The accuracy of those values depends on your manager scouting skill."}),
    OnButton(OfferButton, {535, "Click Ok to offer those contract conditions to the selected boxer."},
             {550, "Based on your fame, charisma, and negotiating skill he will accept or deny your offer."},
             {565, "You can always try later, or offer him different conditions."}),
};

// The category and choice buttons, 10 to 15, have no entry; the area at the left explains the
// arrows in its three lines.
const HelpEntry FinanceHelp[] = {
    OnButton(IncomeTabButton, {550, "Click here to show the income summary."}),
    OnButton(ExpenditureTabButton, {550, "Click here to show the expenditure summary."}),
    OnButton(ProfitTabButton, {550, "Click here to show the profit/loss summary."}),
    InArea({45, 109, 243, 490}, {535, "Use the top arrows to change the category."},
           {550, "Use the down arrows to choose from selected category."},
           {565, "NOTE: the base-prices increase as you have more boxers under your management!"}),
};

// Drawn first of the three rankings tables. The penalty text, which has to be formatted, and the
// date texts, which depend on a button's state, are drawn by DrawRankingsHelp between the tables.
const HelpEntry RankingsButtonHelp[] = {
    OnButton(SetFightButton, {540, "Confirm your choice and set this fight."},
             {560, "You can cancel it later, but it will cost you a penalty, so be careful."}),
    OnButton(RankingsPageUpButton, {550, "Go up in ranks by 20 positions."}),
    OnButton(RankingsPageDownButton, {550, "Go down in ranks by 20 positions."}),
};

// Four areas down the left side, from y 109 to 367. The date strip below them, from y 407, is
// handled in DrawRankingsHelp because its text changes with the fight.
const HelpEntry RankingsAreaHelp[] = {
    InArea({71, 109, 390, 131}, {535, "Use the arrows to change the current weight category."},
           {550, "This will change the ranking list on the right and allow you to browse all the boxers."},
           {565, "To choose an opponent, simply click on the arrows under \"Select one of your boxers\"."}),
    InArea({98, 179, 365, 202}, {535, "Use the arrows to select one of your boxers."},
           {550, "The ranking list will be changed based on the selected boxer category, so you can"},
           {565, "browse it and select a suitable opponent for the fight."}),
    InArea({45, 215, 416, 269},
           {540, "Here you see a brief summary of your boxer skills, and also a quick report on his conditions."},
           {560, "You can go to the Boxers screen to look at your boxer in detail."}),
    InArea({45, 315, 416, 367}, {540, "Here you see the opponent skills. If your SCOUTING skill isn't good enough"},
           {560, "you'll see some question mark '?' instead of the values."}),
};

const HelpEntry RankingsListHelp[] = {
    InArea({430, 100, 750, 460}, {535, "This is the list showing the current category rankings."},
           {550, "The flashing red name is your current selected boxer (if present), while the green one"},
           {565, "is the selected opponent. The gray names are your other boxer in this category."}),
};

void DrawRankingsHelp()
{
    DrawHelpTable(RankingsButtonHelp);
    // CancelPenalty is printed as it stands and not computed here, so it must already hold the
    // penalty of the fight on show.
    if (HoveredButton == CancelFightButton) {
        Centered("Cancel this fight and pay a penalty.", 0, 800, 540);
        char text[96];
        std::snprintf(text, sizeof text, "The penalty will be of %d $, click only if you're sure!", CancelPenalty);
        Centered(text, 0, 800, 560);
    }
    DrawHelpTable(RankingsAreaHelp);
    // The date arrows are on while no fight is set for the selected boxer.
    const int16_t dateState = ButtonTable[EarlierDateButton].state;
    // The same strip has two meanings. A positive state explains the arrows, while -1 explains the
    // agreed date (x 65 to 218) and the purse (x 245 to 400). State 0 draws no help for it.
    if (dateState > 0 && PointerWithin(98, 407, 365, 435)) {
        Centered("Use the arrows to choose the date of the fight.", 0, 800, 540);
        Centered("The minimum you can set is one month, and the maximum is one year. ", 0, 800, 560);
    }
    if (dateState == -1 && PointerWithin(65, 407, 218, 435))
        Centered("This is the official date set for this fight.", 0, 800, 550);
    if (dateState == -1 && PointerWithin(245, 407, 400, 435)) {
        Centered("This is the money you will get for this fight.", 0, 800, 540);
        Centered("NOTE: the higher categories will have better purses for the fights.", 0, 800, 560);
    }
    DrawHelpTable(RankingsListHelp);
}

// The lowest area ends at y 528 and the texts begin at 555, below everything they explain.
const HelpEntry CornerAreaHelp[] = {
    InArea({322, 192, 487, 252}, {565, "Here is ... ehm, nice, isn't she?"}),
    InArea({600, 27, 755, 127}, {555, "Shown here is the boxer's physical and moral conditions."},
           {570, "Along with the other boxer stats they determine the result of the match."}),
    InArea({43, 19, 193, 132}, {555, "Shown here is the boxer's eyes damage."},
           {570, "A high damage in this point will affect boxer's hits accuracy."}),
    InArea({43, 144, 193, 270}, {555, "Shown here is the boxer's nose damage."},
           {570, "A high damage in this point can lead to a loss by T.K.O and will lower stamina."}),
    InArea({43, 279, 193, 398}, {555, "Shown here is the boxer's mouth damage."},
           {570, "A high damage in this point can lead to a loss by T.K.O and will lower stamina."}),
    InArea({43, 403, 193, 528}, {555, "Shown here is the boxer's body damage."},
           {570, "A high damage in this point will lower endurance and quickness."}),
};

// The line that explains the corner choice now in force; nothing for a value outside 0..2.
void DrawChoiceLine(const char* const (&choices)[3], int16_t choice)
{
    if (choice >= 0 && choice <= 2)
        Centered(choices[choice], 0, 800, 570);
}

void DrawCornerHelp()
{
    // The position in each of the three arrays is the value stored in FightState, so the order is
    // fixed: for the strategy 0 is high, 1 mixed and 2 low.
    static const char* const Strategies[3] = {
        "Strike High: your boxer will try to hit the opponent in the head",
        "Mixed: your boxer will hit the opponent anywhere possible",
        "Strike Low: your boxer will try to hit the opponent in the body",
    };
    static const char* const Styles[3] = {
        "Offensive: your boxer will have an offensive and aggressive fighting style",
        "Defensive: your boxer will be on the defensive and will fight back",
        "Move: your boxer will dance on the ring trying to avoid the opponent",
    };
    static const char* const Actions[3] = {
        "Normal: you both heal and encourage your boxer",
        "Heal: you heal the physical injuries of your boxer",
        "Incite: you try to significantly raise your boxer's morale",
    };
    DrawHelpTable(CornerAreaHelp);
    // The first line of each choice is fixed and the one at y 570 follows the value in force: with
    // a Strategy of 1 the Mixed text appears under the general one. Starting the round has no
    // value to explain.
    switch (HoveredButton) {
    case StrategyButton:
        Centered("Click here to switch your boxer strategy.", 0, 800, 555);
        DrawChoiceLine(Strategies, FightState.Strategy);
        break;
    case StyleButton:
        Centered("Click here to switch your boxer fighting style.", 0, 800, 555);
        DrawChoiceLine(Styles, FightState.FightingStyle);
        break;
    case CornerActionButton:
        Centered("Click here to choose your actions.", 0, 800, 555);
        DrawChoiceLine(Actions, FightState.CornerAction);
        break;
    case StartRoundButton:
        Centered("Click here to finish and start next round.", 0, 800, 565);
        break;
    default:
        break;
    }
}

// The lines are short because they are centred between x 500 and 800. The last four entries are
// written out in full, as the helper functions take at most three lines and one area. In the three
// with two areas the second is the other boxer's bar, 150 pixels to the right: 500 and 650, 551
// and 701, 601 and 751.
const HelpEntry FightHelp[] = {
    OnButton(NormalSpeedButton, {510, "Click this button to set the"}, {530, "match speed to NORMAL."}),
    OnButton(QuickSpeedButton, {510, "Click this button to set the"}, {530, "match speed to QUICK."}),
    OnButton(FastSpeedButton, {510, "Click this button to set the"}, {530, "match speed to FAST."}),
    InArea({500, 129, 800, 159}, {510, "Shown here is the remaining time"}, {530, "before this round ends."}),
    {0, -1, {500, 5, 800, 125}, NoArea,
     {{480, "The boxer with RED gloves is your"},
      {500, "opponent, while the boxer with BLUE"},
      {520, "gloves is your boxer."},
      {540, "The values shown are, from top:"},
      {560, "punches missed, punches landed,"},
      {580, "knockout suffered in current round."}}},
    {0, -1, {500, 160, 550, 415}, {650, 160, 700, 415},
     {{490, "The lightning indicates the power of"},
      {510, "this boxer, it is a sum of his physical"},
      {530, "strength and his fighting tecnique."},
      {550, "It influences the damage done and the"},
      {570, "chance to hit the opponent."}}},
    {0, -1, {551, 160, 600, 415}, {701, 160, 750, 415},
     {{500, "The heart indicates the energy of this"},
      {520, "boxer, it is his endurance left. A high"},
      {540, "value increases the chances that he"},
      {560, "will get up from a knockdown."}}},
    {0, -1, {601, 160, 649, 415}, {751, 160, 800, 415},
     {{510, "The shoe indicates the speed of"}, {530, "this boxer, it is a sum of his agility"}, {550, "and his quickness."}}},
};

// The two runs of six sit back to back, 7 to 12 and 13 to 18, with the month button at 19. A
// longer first run would also show its text over the instant-result buttons.
const HelpEntry OverviewHelp[] = {
    InArea({45, 245, 416, 385}, {540, "Here you see the last 10 fight results, from right (most recent) to left."},
           {560, "In the table below you can see a detailed report for your win and lost fights."}),
    OnButtons(FirstPlayButton, FirstPlayButton + 5, {550, "Click here to play this match in interactive mode."}),
    OnButtons(FirstInstantButton, FirstInstantButton + 5, {550, "Click here to play this match with instant result."}),
    OnButton(AdvanceMonthButton, {540, "Click here to advance time by one month."},
             {560, "You need to play all scheduled match before advancing to next month."}),
};

void DrawScreenHelp()
{
    // Separate tests rather than one choice, because several can hold at once: the skills tab
    // draws from BoxersHelp and SkillAreaHelp, and the search screen from SkillAreaHelp and
    // SearchHelp.
    if (ScreenId == BoxersScreen) {
        DrawHelpTable(BoxersHelp);
        if (ScreenTab == ManageTab)
            DrawManageTabHelp();
    }
    if (ShowsSkillAreas())
        DrawHelpTable(SkillAreaHelp);
    // Search help only on the search screen: the boxers list of the skills tab lies where
    // the search results do, and would get their lines over its own.
    if (ScreenId == SearchScreen)
        DrawHelpTable(SearchHelp);
    if (ScreenId == FinanceScreen)
        DrawHelpTable(FinanceHelp);
    if (ScreenId == RankingsScreen)
        DrawRankingsHelp();
    if (ScreenId == CornerScreen)
        DrawCornerHelp();
    // The one table kept to the right part of the screen; the others are centred over the full 800
    // pixels by default.
    if (ScreenId == FightScreen)
        DrawHelpTable(FightHelp, 500, 800);
    // PreFightScreen is the page the top menu's overview button leads to, hence the overview
    // table.
    if (ScreenId == PreFightScreen)
        DrawHelpTable(OverviewHelp);
}

}  // namespace

void DrawStatusAndHelp()
{
    // The load/save screen gets the strip, the menu and the header too, but DrawScreenHelp has no
    // table for it.
    if (HasTopMenu(ScreenId)) {
        DrawStatusStrip();
        DrawTopMenu();
        DrawHeader();
    }
    // Only the screens where the window opens promise it.
    if (OpensManagerSkillsWindow(ScreenId) && PointerWithin(490, 64, 760, 85))
        Centered("Click here to open a window showing your manager skills", 0, 800, 550);
    // On the new-manager screen the skill rows are part of the page; elsewhere they exist while
    // the window is open. DrawManagerSkillHelp tests both places itself.
    if (ScreenId == NewManagerScreen || ManagerSkillsWindow)
        DrawManagerSkillHelp();
    if (ShowsSkillAreas())
        DrawSkillLabels();
    // With the window open the screen's own help is left out, as it would write at the same
    // heights as the help of the window's rows. The skill labels belong to the page, so they are
    // drawn before this return.
    if (ManagerSkillsWindow)
        return;
    DrawScreenHelp();
}

void ResetStatusHelp()
{
    NationListOpen = 0;
}
