/*
 * Draws and drives the money screen. On the left the player browses and confirms kits, sponsor
 * offers and health care; on the right are twelve months of income, expenditure or profit.
 * FinanceCategory selects the left panel, ScreenTab the right, and each category has its own
 * cursor. A click changes one of these or confirms a choice, after which the confirm and in-use
 * buttons are worked out again; the next draw reads the result. Drawing the advertising panel also
 * sets the confirm button's state.
 */
#include "game/screens/finance_screen.h"

#include <cstdio>

#include "game/career/finances.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/services/screen_buttons.h"
#include "game/services/sounds.h"
#include "game/services/status_help.h"
#include "game/world/names.h"
#include "game/world/tables.h"
#include "kit/graphic.h"
#include "shared/pointer_helpers.h"

// Moves between EquipmentCategory and HealthCategory, wrapping at both ends, and goes back to
// equipment on each entry.
int16_t FinanceCategory;
// Kept between visits until ResetFinanceScreen, so it can point past the last boxer by then; read
// it through AdvertSlot when indexing the offers.
int16_t AdvertCursor;

namespace {

// The kit tables, here and in KitPrices, run in parallel: one KitCursor value indexes all of them,
// so their order must match.
const char* const KitNames[4] = {"Amateur Kit", "Professional Kit", "Deluxe Kit", "Champion Kit"};
const char* const KitSkillRatings[4] = {"EXTREMELY SLOW", "BELOW AVERAGE", "AVERAGE", "GOOD"};
const char* const KitInjuryRatings[4] = {"POOR", "AVERAGE", "GOOD", "EXCELLENT"};
const char* const HealthNames[3] = {"Standard Doctor", "Doctor Specialist", "Health Clinic"};
const char* const HealthLines[3][4] = {
    {"The local doctor can", "take care of minor wounds", "and injuries, but don't", "expect any miracles!"},
    {"This kind of doctor took", "a physio specialization", "so he can heal quickly", "most of the injuries."},
    {"A whole team of doctors", "and specialists will take", "care of your boxers' health", "in the best possible mode."},
};
// Indexed by the kind of offer. Kind 0 stands for no offer, hence the null first entry, which must
// never be passed on for drawing.
const char* const AdvertiserLines[8] = {nullptr,
                                        "A donut factory offered",
                                        "A gloves factory offered",
                                        "A whisky brand offered",
                                        "A videogames company offered",
                                        "A parfume company offered",
                                        "A motor company offered",
                                        "A motor company offered"};
// The labels follow the category columns of MonthlyIncome and MonthlyExpenses; reordering them
// would put names beside the wrong amounts.
const char* const IncomeLabels[4] = {"Fights Purse", "Advertising", "Fan Club", "Various"};
const char* const ExpenseLabels[4] = {"Boxer Shares", "Boxer Equipment", "Boxers Health", "Various"};

void PanelLine(const char* text, int y)
{
    Centered(text, 105, 180, y);
}

void Amount(int amount, int rightX, int y)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d $", amount);
    DrawTextRight(GameFont, text, rightX, y, 0);
}

// An emptied slot or a cursor left past the last boxer shows slot 0's offer.
int AdvertSlot()
{
    // With no managed boxers this still gives 0, so a valid slot does not prove that a boxer is
    // there; DrawAdvertising checks that separately.
    return AdvertCursor >= 0 && AdvertCursor < ManagedBoxerCount && AdvertCursor < SlotCount ? AdvertCursor : 0;
}

// Steps past either end land on the other: with last 3, -1 becomes 3 and 4 becomes 0. With no
// managed boxers the advert list passes last as -1, so stepping back stores -1 in the cursor,
// which AdvertSlot then reads as 0.
int16_t Wrapped(int value, int last)
{
    if (value < 0)
        return static_cast<int16_t>(last);
    if (value > last)
        return 0;
    return static_cast<int16_t>(value);
}

// The two buttons share one place on screen, so exactly one gets state 1 and the other -1. For
// kits and health, in use means the cursor rests on the chosen item; for adverts, that the slot's
// offer was accepted.
void SetConfirmButtons()
{
    bool inUse = false;
    if (FinanceCategory == EquipmentCategory)
        inUse = ChosenKit == KitCursor;
    else if (FinanceCategory == HealthCategory)
        inUse = ChosenHealth == HealthCursor;
    else
        inUse = AdvertOffer.accepted[AdvertSlot()] == 1;
    ButtonTable[ConfirmChoiceButton].state = inUse ? -1 : 1;
    ButtonTable[ChoiceInUseButton].state = inUse ? 1 : -1;
}

// The advert branch passes the bounded slot rather than the raw cursor, so the offer accepted is
// the one on display.
void Confirm()
{
    if (FinanceCategory == EquipmentCategory)
        ChooseKit();
    else if (FinanceCategory == AdvertisingCategory)
        AcceptAdvert(AdvertSlot());
    else
        ChooseHealth();
}

void DrawAdvertising()
{
    PanelLine("ADVERTISING", 115);
    const int slot = AdvertSlot();
    // -1 stands for an empty slot and makes the name line drop out below.
    const int boxer = slot < ManagedBoxerCount ? TheManager.managedBoxers[slot] : -1;
    if (IsBoxer(boxer)) {
        const Boxer& b = Boxers[boxer];
        // Name numbers run from 1 up to and including the count; anything else gives an empty name
        // instead of reading outside the table.
        const char* surname = b.surname > 0 && b.surname <= SurnameCount ? Surnames[b.surname].name : "";
        const char* first = b.firstName > 0 && b.firstName <= FirstNameCount ? FirstNames[b.firstName].name : "";
        char name[64];
        std::snprintf(name, sizeof name, "%s %.1s.", surname, first);
        PanelLine(name, 325);
    }
    const int amount = AdvertOffer.amount[slot];
    const int kind = AdvertOffer.kind[slot];
    const int months = AdvertOffer.months[slot];
    const bool accepted = AdvertOffer.accepted[slot] == 1;
    char text[64];
    // An accepted offer with months left shows the running contract and turns the confirm button
    // off. DrawFinanceScreen paints the buttons before this panel, so a state changed here becomes
    // visible on the next frame.
    if (months > 0 && accepted) {
        PanelLine("This boxer has already", 350);
        std::snprintf(text, sizeof text, "a sponsor for %d month(s)", months);
        PanelLine(text, 370);
        ButtonTable[ConfirmChoiceButton].state = -1;
    }
    if (amount == 0 && months == 0) {
        PanelLine("This boxer got no", 370);
        PanelLine("offers this month.", 390);
    }
    if (kind > 0 && !accepted) {
        // A kind above 7 has no advertiser line, but its amount and duration are still shown.
        if (kind <= 7)
            PanelLine(AdvertiserLines[kind], 370);
        std::snprintf(text, sizeof text, "the amount of %d $", amount);
        PanelLine(text, 390);
        std::snprintf(text, sizeof text, "for %d month(s).", months);
        PanelLine(text, 410);
        ButtonTable[ConfirmChoiceButton].state = 1;
    }
}

void DrawLeftPanel()
{
    // An unknown category falls back to 0. The pictures are stacked 180 pixels apart in the menu
    // image, so category 1 copies y 650 to 830.
    const int c = FinanceCategory >= EquipmentCategory && FinanceCategory <= HealthCategory ? FinanceCategory : 0;
    CopySlotRegion(MenuSlot, 840, static_cast<float>(470 + 180 * c), 1020, static_cast<float>(650 + 180 * c), 55, 135);
    char text[48];
    if (c == EquipmentCategory) {
        // Bounds the index for the tables without changing the cursor itself.
        const int kit = KitCursor >= 0 && KitCursor < 4 ? KitCursor : 0;
        PanelLine("TRAINING EQUIPMENT", 115);
        PanelLine(KitNames[kit], 325);
        PanelLine("Skill improvement", 350);
        PanelLine(KitSkillRatings[kit], 365);
        PanelLine("Injury prevention", 390);
        PanelLine(KitInjuryRatings[kit], 405);
        std::snprintf(text, sizeof text, "Price: %d $", KitPrices[kit]);
        PanelLine(text, 470);
    } else if (c == AdvertisingCategory) {
        DrawAdvertising();
    } else {
        const int choice = HealthCursor >= 0 && HealthCursor < 3 ? HealthCursor : 0;
        PanelLine("HEALTH CARE", 115);
        std::snprintf(text, sizeof text, "Price: %d $", HealthPrices[choice]);
        PanelLine(text, 470);
        PanelLine(HealthNames[choice], 325);
        for (int line = 0; line < 4; ++line)
            PanelLine(HealthLines[choice][line], 365 + 15 * line);
    }
}

// The three cell helpers cut the same strip of the panel picture to different widths: 160 for
// labels, 110 for amounts, 36 for months.
void WideCell(int x, int y)
{
    BlendSlotRegion(FinancePanelSlot, 0, 436, 160, 455, x, y, 0.6f);
}

void ValueCell(int x, int y)
{
    BlendSlotRegion(FinancePanelSlot, 0, 436, 110, 455, x, y, 0.6f);
}

void ChartCell(int x, int y)
{
    BlendSlotRegion(FinancePanelSlot, 0, 436, 36, 455, x, y, 0.6f);
}

void TotalRowCells()
{
    WideCell(290, 414);
    ValueCell(480, 414);
    ValueCell(605, 414);
}

void ColumnHeads(int cellY, int textY)
{
    ValueCell(480, cellY);
    ValueCell(605, cellY);
    Centered("This Month", 500, 568, textY);
    Centered("Last Month", 620, 698, textY);
}

// Columns are 39 pixels apart, the same step the bars use, so month 2 starts at x 350 in both. The
// lines are stroked again after each cell so that later cells do not cover them.
void MonthAxis(int cellY, int lowLineY)
{
    for (int m = 0; m < 12; ++m) {
        ChartCell(272 + 39 * m, cellY);
        StrokeLine(272, static_cast<float>(lowLineY), 737, static_cast<float>(lowLineY), 1, 1, 1, 1);
        StrokeLine(272, static_cast<float>(cellY), 737, static_cast<float>(cellY), 1, 1, 1, 1);
        Centered(MonthNameOf(m), 272 + 39 * m, 310 + 39 * m, cellY + 5);
    }
}

// The largest value is carried from call to call, so it must start at 0 and see all twelve months
// before it serves as a scale. It also follows the partial sums: 500 then -200 returns 300 but
// raises it to 500. Sums are narrowed to 16 bits at each step, so a month has to stay within
// 32767.
int16_t MonthTotal(const int16_t (&table)[12][4], int m, int16_t& largest)
{
    int16_t sum = 0;
    for (int c = 0; c < 4; ++c) {
        sum = static_cast<int16_t>(sum + table[m][c]);
        if (sum > largest)
            largest = sum;
    }
    return sum;
}

float Intensity(float value)
{
    return value > 1 ? 1 : value;
}

void DrawSummary(const int16_t (&table)[12][4], const char* const (&labels)[4], const char* totalLabel, bool income)
{
    // The tables hold twelve months in a ring, so the month before 0 is 11. A month outside 0 to
    // 11 is treated as 0.
    const int m0 = GameMonth >= 0 && GameMonth < 12 ? GameMonth : 0;
    const int m1 = m0 == 0 ? 11 : m0 - 1;
    for (int r = 0; r < 4; ++r) {
        const int y = 322 + 22 * r;
        WideCell(290, y);
        ValueCell(480, y);
        ValueCell(605, y);
        Centered(labels[r], 280, 460, 325 + 22 * r);
        Amount(table[m0][r], 580, 325 + 22 * r);
        Amount(table[m1][r], 705, 325 + 22 * r);
    }
    TotalRowCells();
    Centered(totalLabel, 280, 460, 417);
    // All totals come first, because no bar can be scaled until the largest is known.
    int16_t largest = 0;
    int16_t totals[12];
    for (int m = 0; m < 12; ++m)
        totals[m] = MonthTotal(table, m, largest);
    Amount(totals[m0], 580, 418);
    Amount(totals[m1], 705, 418);

    MonthAxis(275, 295);
    for (int m = 0; m < 12; ++m) {
        // The largest value maps to 115 pixels: with 2000 as largest, a total of 500 gives a bar
        // of 28.75.
        const float t = totals[m];
        // An empty history has no scale: every bar lies flat.
        const float h = largest > 0 ? t * 115.0f / largest : 0.0f;
        const float x = static_cast<float>(39 * m);
        // The black rectangle is one pixel larger on each side and forms the bar's outline, so it
        // has to be painted first.
        FillRectangle(273 + x, 271, 306 + x, 269 - h, 0, 0, 0, 1);
        // Higher totals are brighter: at 500 of 2000 the level is 1.1 - 0.75 = 0.35, and the
        // largest month's 1.1 is cut to 1. Income puts it in green, expenditure in red.
        const float level = largest > 0 ? Intensity(1.1f - (largest - t) / largest) : 0.0f;
        FillRectangle(274 + x, 270, 305 + x, 270 - h, income ? 0 : level, income ? level : 0, 0, 1);
        DrawNumber(GameFont, totals[m], 274 + 39 * m, 305 + 39 * m, static_cast<int>(270 - h - 14), 0);
    }
    ColumnHeads(300, 304);
}

void DrawProfitOrLoss()
{
    const int m0 = GameMonth >= 0 && GameMonth < 12 ? GameMonth : 0;
    const int m1 = m0 == 0 ? 11 : m0 - 1;
    CopySlotRegion(FinancePanelSlot, 205, 436, 504, 465, 355, 106);
    TotalRowCells();
    Centered("Profit or Loss", 280, 460, 417);
    MonthAxis(255, 275);
    int16_t results[12];
    int16_t high = 0;
    int16_t low = 0;
    for (int m = 0; m < 12; ++m) {
        // Adds and subtracts category by category, with high and low following every step. Income
        // of 500 and then an expense of 600 leaves high at 500 and low at -100 for a result of
        // -100. Both start at 0, so they enclose every month's result.
        int16_t sum = 0;
        for (int c = 0; c < 4; ++c) {
            sum = static_cast<int16_t>(sum + MonthlyIncome[m][c]);
            sum = static_cast<int16_t>(sum - MonthlyExpenses[m][c]);
            if (sum > high)
                high = sum;
            if (sum < low)
                low = sum;
        }
        results[m] = sum;
    }
    // Profits and losses share one scale, the larger distance from zero. It is 0 only if every
    // result is 0, and the loop below then divides by nothing, since a zero month draws neither
    // bar nor number.
    const float scale = -static_cast<float>(low) > high ? -static_cast<float>(low) : high;
    Amount(results[m0], 580, 418);
    Amount(results[m1], 705, 418);
    for (int m = 0; m < 12; ++m) {
        const float p = results[m];
        const float x = static_cast<float>(39 * m);
        if (p > 0) {
            // Profits rise up to 95 pixels above the month row and losses fall up to 70 below it.
            // With a scale of 1000, a profit of 400 is 38 pixels tall and a loss of 400 is 28.
            const float h = 95 * p / scale;
            FillRectangle(274 + x, 251, 306 + x, 249 - h, 0, 0, 0, 1);
            FillRectangle(275 + x, 250, 305 + x, 250 - h, 0, Intensity(1.1f - (high - p) / scale), 0, 1);
            DrawNumber(GameFont, results[m], 274 + 39 * m, 305 + 39 * m, static_cast<int>(250 - h - 14), 0);
        } else if (p < 0) {
            const float h = 70 * -p / scale;
            FillRectangle(274 + x, 278, 306 + x, 299 + h, 0, 0, 0, 1);
            // The deepest loss is the brightest red: with low at -1000 and the same scale, a loss
            // of 400 gets 1.1 - 0.6 = 0.5.
            FillRectangle(275 + x, 279, 305 + x, 298 + h, Intensity(1.1f - (p - low) / scale), 0, 0, 1);
            DrawNumber(GameFont, results[m], 274 + 39 * m, 305 + 39 * m, static_cast<int>(290 + h + 14), 0);
        }
    }
    ColumnHeads(390, 394);
}

}  // namespace

void EnterFinanceScreen()
{
    LoadPictureSlot(FinancePanelSlot, "gfx\\PANRIGHT01.jpg");
    // Present after every career start; asked for again so the screen never lacks them.
    LoadPictureSlot(MenuSlot, "gfx\\menu.jpg");
    LoadPictureSlot(LeftPanelSlot, "gfx\\PANLEFT01.jpg");
    SetTopMenuButtons();
    SetButton(IncomeTabButton, 43, 408, 132, 20, 290, 444, 1, 1, FinancePanelSlot);
    SetButton(ExpenditureTabButton, 188, 408, 132, 20, 437, 444, 1, 1, FinancePanelSlot);
    SetButton(ProfitTabButton, 333, 408, 132, 20, 585, 444, 1, 1, FinancePanelSlot);
    SetButton(PreviousCategoryButton, 378, 680, 21, 21, 40, 110, 1, 1, MenuSlot);
    SetButton(NextCategoryButton, 400, 680, 21, 21, 225, 110, 1, 1, MenuSlot);
    SetButton(PreviousChoiceButton, 378, 680, 21, 21, 40, 320, 1, 1, MenuSlot);
    SetButton(NextChoiceButton, 400, 680, 21, 21, 225, 320, 1, 1, MenuSlot);
    // Until the first click the confirm of a kit already in use stays live but unseen.
    const bool inUse = ChosenKit == KitCursor;
    // Comparing the kit is enough here, because entry opens on the equipment category.
    SetButton(ConfirmChoiceButton, 344, 712, 85, 18, 100, 440, inUse ? 0 : 1, 1, MenuSlot);
    SetButton(ChoiceInUseButton, 344, 732, 85, 18, 100, 440, inUse ? 1 : 0, 1, MenuSlot);
    ButtonCount = 16;
    ScreenTab = IncomeTab;
    FinanceCategory = EquipmentCategory;
}

void DrawFinanceScreen()
{
    CopySlotRegion(MenuSlot, 0, 0, 800, 600, 0, 0);
    DrawPictureSlot(LeftPanelSlot, 36, 100, DrawOpaque, 0, 1.0f);
    CopySlotRegion(FinancePanelSlot, 0, 0, 512, 400, 250, 100);
    StrokeLine(250, 101, 250, 499, 1, 1, 1, 1);
    FillRectangle(37, 101, 249, 499, 0, 0, 0, 1);
    // Relies on these buttons being numbered in one run; a state of 0 or less keeps a button from
    // being painted.
    for (int b = PreviousCategoryButton; b <= ChoiceInUseButton; ++b)
        if (ButtonTable[b].state > 0)
            BlendButton(b, 0.8f);
    DrawLeftPanel();
    if (ScreenTab == IncomeTab) {
        DrawSummary(MonthlyIncome, IncomeLabels, "Total Income", true);
    } else if (ScreenTab == ExpenditureTab) {
        // The income tab keeps the panel as it was copied; the other two tabs put their own strip
        // over its top.
        CopySlotRegion(FinancePanelSlot, 205, 476, 504, 505, 355, 106);
        DrawSummary(MonthlyExpenses, ExpenseLabels, "Total Expenditure", false);
    } else if (ScreenTab == ProfitTab) {
        DrawProfitOrLoss();
    }
    for (int b = IncomeTabButton; b <= ProfitTabButton; ++b)
        BlendButton(b, 0.7f);
    DrawStatusAndHelp();
    DrawHoveredButton();
}

void UpdateFinanceScreen()
{
    const int h = HoveredButton;
    if (MouseClick != 1 || h <= 0)
        return;
    // The in-use button lies outside this range, so clicking it gives no sound and changes no
    // choice.
    if (h >= IncomeTabButton && h <= ConfirmChoiceButton) {
        PlaySound(ClickSample);
        WaitMouseUp();
    }
    switch (h) {
    case IncomeTabButton:
    case ExpenditureTabButton:
    case ProfitTabButton:
        // The tab comes from the button's distance to the first one, so the tab values and button
        // numbers must keep the same order.
        ScreenTab = static_cast<int16_t>(IncomeTab + h - IncomeTabButton);
        break;
    case PreviousCategoryButton:
        FinanceCategory = Wrapped(FinanceCategory - 1, HealthCategory);
        break;
    case NextCategoryButton:
        FinanceCategory = Wrapped(FinanceCategory + 1, HealthCategory);
        break;
    case PreviousChoiceButton:
    case NextChoiceButton: {
        const int step = h == PreviousChoiceButton ? -1 : 1;
        if (FinanceCategory == EquipmentCategory)
            KitCursor = Wrapped(KitCursor + step, 3);
        else if (FinanceCategory == AdvertisingCategory)
            AdvertCursor = Wrapped(AdvertCursor + step, ManagedBoxerCount - 1);
        else
            HealthCursor = Wrapped(HealthCursor + step, 2);
        break;
    }
    case ConfirmChoiceButton:
        Confirm();
        break;
    default:
        break;
    }
    // Runs after every handled click, since the pair depends on both category and cursor; coming
    // after Confirm, it can show a new choice as in use at once.
    SetConfirmButtons();
}

// The kit and health cursors are not touched here.
void ResetFinanceScreen()
{
    FinanceCategory = EquipmentCategory;
    AdvertCursor = 0;
}
