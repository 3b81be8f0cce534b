/*
 * Lets the player build a manager by editing the live career values directly: TheManager,
 * ManagerName, SkillPoints and the bank balance. Each frame draws first and then updates, and the
 * update takes typed keys, then button clicks, then the nation list, then the held arrows for age
 * and skills. An open nation list ends the update before the arrows are looked at. The start
 * button works once no skill points are left, and hands over to OpenCareer.
 */
#include "game/screens/new_manager_screen.h"

#include <cstring>

#include "game/career/career_start.h"
#include "game/screens/main_menu.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/services/popups.h"
#include "game/services/screen_buttons.h"
#include "game/services/screen_number.h"
#include "game/services/sounds.h"
#include "game/services/status_help.h"
#include "game/world/names.h"
#include "game/world/tables.h"
#include "game/world/world_generation.h"
#include "kit/graphic.h"
#include "kit/input.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"

int16_t NationListTop;
uint8_t CaretVisible;

namespace {

// At these limits SetAge gives 30 in money and 1 boxer at 18, and 960 and 4 boxers at 40.
constexpr int MinimumAge = 18;
constexpr int MaximumAge = 40;
constexpr int NameWidthLimit = 270;

// The keys besides the letters that TypeManagerName waits on after a keystroke.
const int ReleasedKeys[] = {KeySpace, KeyReturn, KeyBackspace, KeyFullStop};

struct Area {
    float x1, y1, x2, y2;
};

bool PointerIn(const Area& a)
{
    return PointInRect(PointerX, PointerY, a.x1, a.y1, a.x2, a.y2);
}

int NameWidth()
{
    return TextWidth(GameFont, ManagerName, 0);
}

// The money and the starting boxers follow the age.
void SetAge(int age)
{
    // Both divisions drop the remainder, so the values move in jumps. Age 24 gives 8 * 5 * 4 = 160
    // and age 25 gives 9 * 5 * 5 = 225, both with 2 boxers; the next boxer comes at 30.
    TheManager.age = static_cast<int16_t>(age);
    SetMoney(BankBalance, (age - 16) * 5 * (age / 5));
    ManagedBoxerCount = static_cast<int16_t>(age / 10);
}

void SetManagerName(const char* name)
{
    // The whole buffer is zeroed and its last byte left alone by the copy, so the name stays
    // terminated. TypeManagerName counts on zeros after the text, because it stores single
    // characters without adding a terminator.
    std::memset(ManagerName, 0, sizeof ManagerName);
    std::strncpy(ManagerName, name, sizeof ManagerName - 1);
}

// One arrow of the age or a skill: acts on the auto-repeat while below its limit, else
// the cancel sample now and then.
void HeldArrow(const Area& area, bool allowed, void (*act)())
{
    // The highlight needs only the pointer over the arrow; sound and action also need the mouse
    // button. The caller works out the limit in `allowed` before the call, so `act` itself checks
    // nothing.
    if (!PointerIn(area))
        return;
    FillRectangle(area.x1, area.y1, area.x2, area.y2, 1, 1, 1, 0.1f);
    if (MouseClick != 1)
        return;
    if (allowed) {
        if (ArrowRepeatDue(25, 100)) {
            PlaySound(ClickSample);
            act();
        }
    } else if (ArrowLimitSoundDue()) {
        PlaySound(CancelSample);
    }
}

int16_t* SkillOf(int row)
{
    // Hands out pointers into TheManager, so arrows and stars work on the same values. The order
    // must match SkillRowTop and the star rows in DrawNewManagerScreen. The row is not checked and
    // must be 0 to 4.
    int16_t* const skills[5] = {&TheManager.training, &TheManager.scouting, &TheManager.charisma,
                                &TheManager.negotiating, &TheManager.luck};
    return skills[row];
}

// The row LowerSkill and RaiseSkill act on. HeldArrow takes a plain function without arguments, so
// the update sets this before each pair of arrows.
int HeldSkillRow = 0;

// Lowering and raising move one point between a skill and SkillPoints, so their total stays the
// same. The conditions given to HeldArrow keep a skill at 1 or more and SkillPoints from going
// below 0.
void LowerSkill()
{
    --*SkillOf(HeldSkillRow);
    ++SkillPoints;
}

void RaiseSkill()
{
    ++*SkillOf(HeldSkillRow);
    --SkillPoints;
}

void StartCareer()
{
    ShowEventPicture(StartNewManagerCareer());
    FreePictureSlot(NewManagerSlot);
    OpenCareer();
}

void ResetCreation()
{
    SetManagerName("New Manager");
    SetManagerDefaults();
}

const Area NameArea{380, 135, 735, 152};
const Area AgeArea{380, 155, 735, 177};
const Area AgeDown{491, 159, 513, 181};
const Area AgeUp{516, 159, 538, 181};
const Area NationArea{380, 184, 700, 201};
const Area SkillPointsArea{35, 454, 600, 477};
const Area CashArea{605, 454, 780, 477};
// Eleven rows of 21 pixels from 207 end at 438. Clicks stop at 432, where (432 - 207) / 21 still
// gives 10, the last row.
const Area ListClick{526, 207, 715, 432};
const Area ListHover{526, 207, 715, 438};
const Area SliderClick{716, 207, 738, 432};
const Area SliderHelp{716, 207, 738, 438};
const float SkillRowTop[5] = {276, 308, 340, 372, 404};

void LowerAge()
{
    SetAge(TheManager.age - 1);
}

void RaiseAge()
{
    SetAge(TheManager.age + 1);
}

void DrawNationList()
{
    KGraphic* screen = PictureSlots[NewManagerSlot].picture.get();
    if (screen)
        screen->BlendRegionTransformed(0, 650, 216, 883, 526, 207, 0, 1, 0.7f);
    FillRectangle(720, 207, 740, 439, 0.5f, 0.4f, 0.3f, 0.25f);
    if (PointerIn(SliderHelp))
        Centered("Click on the slider to scroll nationality list", 0, 800, 535);
    if (PointerIn(ListHover)) {
        // With the pointer at y 250 the row is 43 / 21 = 2, and the band runs from 252 to 269.
        const int row = (PointerY - 207) / 21;
        FillRectangle(528, static_cast<float>(210 + 21 * row), 740, static_cast<float>(227 + 21 * row), 1, 1, 1, 0.5f);
    }
    // Uses the same 4.4 pixels per nation as the slider click in the update: a top of 25 puts the
    // knob at y 317.
    if (screen)
        screen->CopyRegion(619, 600, 629, 610, 725, static_cast<float>(static_cast<int>(NationListTop * 4.4 + 207)));
    // The update may leave the top out of range: opening the list on nation 3 gives -2, and the
    // slider gives 0 at its upper end and 51 at its lower. It is brought back here before the
    // names are looked up; at 50 the last row shows nation 60.
    if (NationListTop < 1)
        NationListTop = 1;
    if (NationListTop > 50)
        NationListTop = 50;
    for (int k = 0; k <= 10; ++k)
        Centered(NationLongNameOf(NationListTop + k), 525, 720, 213 + 21 * k);
}

// Three points make a full star, and each point left over shows 10 more pixels of the next one.
// Skill 7 draws whole stars at x 473 and 501, then a 10 pixel strip at 529.
void DrawSkillStars(int skill, int y)
{
    KGraphic* star = PictureSlots[StarSlot].picture.get();
    if (!star || skill <= 0)
        return;
    const int whole = skill / 3;
    for (int k = 0; k < whole; ++k)
        star->BlendRegion(0, 0, star->GetWidth(), star->GetHeight(), static_cast<float>(473 + 28 * k),
                          static_cast<float>(y));
    const int part = 10 * (skill - 3 * whole);
    if (part > 0)
        star->BlendRegion(0, 0, static_cast<float>(part), star->GetHeight(), static_cast<float>(473 + 28 * whole),
                          static_cast<float>(y));
}

}  // namespace

// Loads pictures and buttons but leaves name, age, nation and skills as they are; ResetCreation is
// what puts those back.
void EnterNewManagerScreen()
{
    LoadPictureSlot(NewManagerSlot, "gfx\\create.jpg");
    LoadPictureSlot(SkillPointSlot, "gfx\\SKILLPOINT.tga");
    LoadPictureSlot(StarSlot, "gfx\\STAR.tga");
    ButtonCount = 4;
    ReadButtonLayoutFile(NewManagerScreen, ButtonCount);
}

void TypeManagerName()
{
    int typed = -1;
    // There is no break, so of several keys held the last one checked wins: A and B together type
    // 'b', and a full stop beats every other key.
    for (int key = KeyA; key <= KeyZ; ++key)
        if (IsKeyDown(key))
            typed = 'a' + (key - KeyA);
    if (IsKeyDown(KeySpace))
        typed = ' ';
    if (IsKeyDown(KeyReturn))
        typed = '\r';
    if (IsKeyDown(KeyBackspace))
        typed = '\b';
    if (IsKeyDown(KeyFullStop))
        typed = '.';
    if (typed < 0)
        return;
    // A cursor at 0 means nothing has been typed over the name on show, so the first key wipes all
    // of it, whichever key it is.
    if (NameCursor == 0)
        std::memset(ManagerName, 0, sizeof ManagerName);
    // Return only clears a fresh name; nothing waits for its release.
    if (typed == '\r')
        return;
    if (typed == '\b') {
        // A character left under the cursor (the last of a full or too wide name) goes
        // first; stepping back over it would hide it behind the zero, to come back later.
        if (ManagerName[NameCursor] == 0 && NameCursor > 0)
            --NameCursor;
        // With "abc" and the cursor at 3, the step back makes it 2 and the zero leaves "ab". At 0
        // there is no step back and the name stays empty.
        ManagerName[NameCursor] = 0;
    } else {
        // Shift makes capitals only: a shifted space would end the name early and hide
        // every later key.
        if (typed >= 'a' && typed <= 'z' && (IsKeyDown(KeyLeftShift) || IsKeyDown(KeyRightShift)))
            typed -= 32;
        // Once the name on show is wider than the limit, further characters are not stored until
        // backspace shortens it.
        if (NameCursor < 31 && NameWidth() <= NameWidthLimit)
            ManagerName[NameCursor] = static_cast<char>(typed);
        // The cursor stops at 30, so in a full name that still fits, each new key replaces the
        // character at index 30.
        if (++NameCursor >= 30)
            NameCursor = 30;
        // Too wide: the character stays on show but the next key takes its place.
        if (NameWidth() > NameWidthLimit)
            --NameCursor;
    }
    // One press types one character because the frame waits here for the keys to come up. Shift is
    // not waited on, so it can stay down across several capitals.
    for (int key = KeyA; key <= KeyZ; ++key)
        AwaitKeyUp(key);
    for (int key : ReleasedKeys)
        AwaitKeyUp(key);
}

void UpdateNewManagerScreen()
{
    TypeManagerName();
    if (MouseClick == 1 && HoveredButton > 0) {
        PlaySound(ClickSample);
        switch (HoveredButton) {
        case ResetManagerButton:
            WaitMouseUp();
            ResetCreation();
            break;
        case StartCareerButton:
            WaitMouseUp();
            // With points left to assign, the click makes its sound and nothing else happens.
            if (SkillPoints == 0) {
                StartCareer();
                // Leaves at once, since the career has started and this screen's picture is
                // already freed; the list and arrow code below would still edit the manager.
                return;
            }
            break;
        case NationListButton:
            WaitMouseUp();
            if (NationListOpen == 0) {
                NationListOpen = 1;
                // Puts the current nation in the sixth of the eleven rows: nation 30 opens the
                // list at 25 to 35.
                NationListTop = static_cast<int16_t>(TheManager.nation - 5);
            } else {
                NationListOpen = 0;
            }
            break;
        default:
            break;
        }
    }
    if (NationListOpen == 1 && PointerIn(ListClick) && MouseClick == 1) {
        WaitMouseUp();
        // With the list at 25, a click at y 250 falls in row 2 and picks nation 27.
        TheManager.nation = static_cast<int16_t>(NationListTop + (PointerY - 207) / 21);
        NationListOpen = 0;
    }
    // No wait for the release: holding the button and moving drags the list.
    if (NationListOpen == 1 && PointerIn(SliderClick) && MouseClick == 1)
        NationListTop = static_cast<int16_t>((PointerY - 207) / 4.4);
    // The open list lies over part of the skill arrows, so a click meant for it must not reach
    // them; the age arrows rest as well.
    if (NationListOpen == 1)
        return;
    HeldArrow(AgeDown, TheManager.age > MinimumAge, LowerAge);
    HeldArrow(AgeUp, TheManager.age < MaximumAge, RaiseAge);
    for (int row = 0; row < 5; ++row) {
        HeldSkillRow = row;
        const float top = SkillRowTop[row];
        // The first row's arrows are 23 pixels high and the others 22.
        HeldArrow({679, top, 701, top + 23 - (row == 0 ? 0 : 1)}, *SkillOf(row) > 1, LowerSkill);
        HeldArrow({708, top, 730, top + 23 - (row == 0 ? 0 : 1)}, SkillPoints > 0, RaiseSkill);
    }
}

void DrawNewManagerScreen()
{
    DrawPictureSlot(NewManagerSlot, 0, 0, DrawOpaque, 0, 1.0f);
    const uint32_t now = ElapsedMilliseconds();
    // LastStepTime is shared with other screens, so the first blink after entry may come sooner
    // than a second.
    if (now - LastStepTime > 1000) {
        CaretVisible = CaretVisible ? 0 : 1;
        LastStepTime = now;
    }
    // The name starts at x 458, so the caret block stands 3 pixels behind its end and moves as it
    // grows.
    const int w = NameWidth();
    if (CaretVisible)
        FillRectangle(static_cast<float>(461 + w), 140, static_cast<float>(471 + w), 152, 1, 1, 1, 0.5f);

    switch (HoveredButton) {
    case ResetManagerButton:
        Centered("Reset the creation and all changes you've made", 0, 800, 550);
        break;
    case StartCareerButton:
        Centered("Confirm this manager and start playing", 0, 800, 540);
        Centered("NOTE: You must assign all skillpoint before proceeding!", 0, 800, 560);
        break;
    case NationListButton:
        Centered("Open the nationality selection dropdown menu", 0, 800, 550);
        break;
    default:
        break;
    }
    if (PointerIn(NameArea))
        Centered("Use the keyboard to change the manager's name, you don't need to press enter", 0, 800, 550);
    if (PointerIn(AgeArea)) {
        Centered("The manager's age influence his experience in the field and savings: a young manager will", 0,
                 800, 535);
        Centered("start with few boxers and cash, but can have a longer career, while an older one", 0, 800, 550);
        Centered("will have more starting boxers and cash but a shorter career.", 0, 800, 565);
    }
    if (PointerIn(NationArea))
        Centered("Click here to choose the manager's nationality", 0, 800, 550);
    if (PointerIn(SkillPointsArea))
        Centered("Skill points left to allocate. You must allocate them all before proceeding.", 0, 800, 550);
    if (PointerIn(CashArea))
        Centered("The starting cash available. The currency is represented by the ($) symbol.", 0, 800, 550);
    DrawStatusAndHelp();

    Centered(NationLongNameOf(TheManager.nation), 525, 720, 189);
    DrawNumber(GameFont, TheManager.age, 445, 485, 165, 0);
    DrawNumber(GameFont, ManagedBoxerCount, 700, 720, 165, 0);
    Centered("Starting Cash", 600, 675, 465);
    // A month outside 0 to 11 falls back to 0, to stay inside the expenses table.
    const int month = GameMonth >= 0 && GameMonth < 12 ? GameMonth : 0;
    DrawNumber(GameFont, BankBalance - MonthlyExpenses[month][1] - MonthlyExpenses[month][2], 690, 745, 465, 0);
    Centered("$", 740, 750, 465);
    DrawTextLeft(GameFont, ManagerName, 458, 140, 0);

    // An exact match, capitals included, repeated in each frame the name is on show. An age change
    // resets the money in the update, but the next draw puts 10000 back.
    if (std::strcmp(ManagerName, "Ava Kombrel") == 0) {
        SetMoney(BankBalance, 10000);
        TheManager.reputation = 6;
    }
    for (int k = 0; k < SkillPoints; ++k)
        DrawPictureSlot(SkillPointSlot, 160 + 20 * k, 463, DrawBlended, 0, 1.0f);
    // Six pixels above the matching arrow tops in SkillRowTop; the two tables must move together.
    const int16_t skillY[5] = {270, 302, 334, 366, 398};
    for (int row = 0; row < 5; ++row)
        DrawSkillStars(*SkillOf(row), skillY[row]);
    DrawHoveredButton();
    // Drawn after the rest of the screen so that the open list covers the skill rows beneath it.
    if (NationListOpen == 1)
        DrawNationList();
    // Restored only while the left button is up, so a hold keeps the delay it has reached and the
    // next press starts again from 200.
    if (!LeftButtonPressed())
        RepeatDelay = 200;
}

void ResetNewManagerScreen()
{
    NationListTop = 1;
    CaretVisible = 0;
}
