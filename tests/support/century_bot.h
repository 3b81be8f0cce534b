// A player who never tires: quick start, signings while slots are free, a fight arranged in
// the rankings for each boxer who can have one, played as an instant result, then the month
// advance, and a new career after each game over. It plays through the screens' own steps,
// frame by frame, with a fake pointer and a clock of its own, and no display. After every
// month it checks the career's tables and notes what it finds wrong.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "game/career/search_list.h"
#include "game/screens/game_loop.h"
#include "game/screens/main_menu.h"
#include "game/screens/pre_fight_screen.h"
#include "game/screens/rankings_screen.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/list_rows.h"
#include "game/services/popups.h"
#include "game/services/rules_host.h"
#include "game/services/screen_buttons.h"
#include "game/services/sounds.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "game/world/world_generation.h"
#include "kit/input.h"
#include "kit/system.h"

class CenturyBot {
public:
    int monthsPlayed = 0;
    int careers = 0;
    int signings = 0;
    int fightsPlayed = 0;
    int violations = 0;
    std::vector<std::string> firstViolations;  // the first few, with the month they came in

    // The run as the program starts it, on the data files of `folder`, at the main menu.
    bool Start(const std::string& folder, uint32_t seed)
    {
        // The main menu starts the theme: a device that needs no sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SetProgramFolderForTests(folder);
        ConnectRulesToKit();
        ResetRun();
        Now = 100000;
        SetClockForTests([] { return Now; });
        SetFakeInput(&input);
        player.seed(seed);
        SeedRandom(seed);
        if (!NewWorld())
            return false;
        GoToScreen(MainMenuScreen);
        return true;
    }

    CenturyBot() = default;
    CenturyBot(const CenturyBot&) = delete;
    CenturyBot& operator=(const CenturyBot&) = delete;
    ~CenturyBot()
    {
        StopThemeMusic();
        SetFakeInput(nullptr);
        SetClockForTests(nullptr);
        SetProgramFolderForTests("");
    }

    // Plays until `months` month advances have been made, over as many careers as it takes.
    void Play(int months)
    {
        while (monthsPlayed < months) {
            if (!PlayMonth()) {
                Violation("the month could not be ended");
                return;
            }
            CheckCareer();
        }
    }

private:
    // The top menu's buttons, in the order of its targets.
    static constexpr int RankingsMenuButton = OverviewMenuButton + 3;
    static constexpr int SearchMenuButton = OverviewMenuButton + 4;

    static inline uint32_t Now = 0;
    FakeInput input;
    std::mt19937 player;
    std::vector<uint8_t> held = std::vector<uint8_t>((WeightClassCount + 1) * (BoxerCount + 1));

    int Chance(int n) { return static_cast<int>(player() % static_cast<unsigned>(n)); }

    // One pass of the frame loop, as the program runs it, then the present's pump: the
    // fake player lets go of the button there.
    void Frame()
    {
        HandleGlobalKeys();
        DrawScreen();
        UpdateScreen();
        PlayQueuedSounds();
        PumpOneMessage();
        Now += 16;
    }

    void Click(int x, int y)
    {
        input.cursorX = static_cast<int16_t>(x);
        input.cursorY = static_cast<int16_t>(y);
        input.leftButton = true;
        Frame();
    }

    // The pointer rests off every button, then the player waits.
    void Wait(uint32_t milliseconds)
    {
        input.cursorX = 790;
        input.cursorY = 590;
        Frame();
        Now += milliseconds;
    }

    // A click in the middle of a live button of the current screen; false when there is none.
    bool ClickButton(int button)
    {
        if (button <= 0 || button >= ButtonCount || ButtonTable[button].state == -1)
            return false;
        const Button& b = ButtonTable[button];
        Click(b.x + b.width / 2, b.y + b.height / 2);
        return true;
    }

    void ClickRow(int row)
    {
        Click(500, ListRowAt(row).textY + 4);
    }

    // Each click closes one overlay: the tip of the month, then the messages.
    void CloseOverlays()
    {
        for (int n = 0; n < 10 && (TipOfTheMonth > 0 || PopupId > 0 || ManagerSkillsWindow == 1); ++n)
            Click(790, 590);
    }

    bool GoTo(int16_t screen, int topMenuButton)
    {
        if (ScreenId != screen)
            ClickButton(topMenuButton);
        return ScreenId == screen;
    }

    // The arrow is held down long enough for one step each click.
    void RaiseTerm(int16_t& value, int target, int button)
    {
        for (int n = 0; n < 60 && value < target; ++n) {
            ClickButton(button);
            Wait(300);
        }
    }

    void SignBoxers()
    {
        if (ManagedBoxerCount >= SlotCount || !GoTo(SearchScreen, SearchMenuButton))
            return;
        RaiseTerm(OfferYears, 2, YearsUpButton);
        RaiseTerm(OfferShares, 25, SharesUpButton);
        // A look at the list in another order first: the name header or a skill's.
        if (Chance(2) == 0)
            Click(490, 110);
        else
            Click(560 + 28 * Chance(7) + 14, 110);
        // A few pages on (a signing starts the list again from its first page), a boxer, an offer.
        for (int offer = 0; offer < 3 && ManagedBoxerCount < SlotCount && SearchCount > 0; ++offer) {
            for (int page = Chance(4); page > 0; --page)
                ClickButton(SearchPageDownButton);
            const int shown = std::min<int>(ListRowCount, SearchCount - SearchScroll);
            if (shown <= 0)
                break;
            ClickRow(Chance(shown));
            const int before = ManagedBoxerCount;
            ClickButton(OfferButton);
            signings += ManagedBoxerCount > before;
            CloseOverlays();
        }
    }

    // A listed opponent within five ranks above the selected boxer, or below him.
    int OpponentRow()
    {
        if (!IsBoxer(SelectedBoxer))
            return -1;
        std::vector<int> rows;
        for (int r = 0; r < ListRowCount && RankingsScroll + r < 100; ++r) {
            const int b = ClassTop100[RankingsScroll + r];
            if (IsBoxer(b) && Boxers[b].managerId != ManagedByPlayer && Boxers[SelectedBoxer].rank - Boxers[b].rank <= 5)
                rows.push_back(r);
        }
        return rows.empty() ? -1 : rows[static_cast<size_t>(Chance(static_cast<int>(rows.size())))];
    }

    void ArrangeFights()
    {
        if (ManagedBoxerCount < 1 || !GoTo(RankingsScreen, RankingsMenuButton))
            return;
        for (int slot = 0; slot < ManagedBoxerCount; ++slot) {
            if (slot > 0)
                ClickButton(NextBoxerButton);
            CloseOverlays();
            const int row = OpponentRow();
            if (row < 0)
                continue;
            ClickRow(row);
            CloseOverlays();
            if (IsBoxer(ChosenOpponent))
                ClickButton(SetFightButton);
            CloseOverlays();
        }
    }

    bool MonthHasFightRow()
    {
        for (int16_t row : MonthFights)
            if (row >= 0)
                return true;
        return false;
    }

    void PlayFights()
    {
        if (!GoTo(PreFightScreen, OverviewMenuButton))
            return;
        for (int n = 0; n < 4 * SlotCount && MonthHasFightRow(); ++n) {
            int k = 0;
            while (MonthFights[k] < 0)
                ++k;
            ClickButton(FirstInstantButton + k);
            if (ScreenId != FightResultScreen)
                return;
            ++fightsPlayed;
            // The result screen's click pays the purse and returns to the overview.
            for (int m = 0; m < 5 && ScreenId == FightResultScreen; ++m)
                Click(400, 300);
            CloseOverlays();
        }
    }

    // True once the month advance has run (a game over included).
    bool AdvanceTheMonth()
    {
        const int date = GameYear * 12 + GameMonth;
        // The first click may only warn of expiring contracts.
        for (int n = 0; n < 3; ++n) {
            if (!ClickButton(AdvanceMonthButton))
                return false;
            if (TipOfTheMonth > 0) {
                ++monthsPlayed;
                CloseOverlays();
                return true;
            }
            if (PopupId == FightsLeftMessage)
                Violation("a fight of the month was left unplayed");
            CloseOverlays();
        }
        return GameYear * 12 + GameMonth != date;
    }

    bool PlayMonth()
    {
        CloseOverlays();
        if (ScreenId == MainMenuScreen) {
            if (!ClickButton(QuickStartButton))
                return false;
            ++careers;
            CloseOverlays();
        }
        SignBoxers();
        ArrangeFights();
        PlayFights();
        if (!GoTo(PreFightScreen, OverviewMenuButton))
            return false;
        return AdvanceTheMonth();
    }

    void Violation(const std::string& what)
    {
        ++violations;
        if (firstViolations.size() < 20)
            firstViolations.push_back("month " + std::to_string(monthsPlayed) + " (career " +
                                      std::to_string(careers) + "): " + what);
    }

    static bool BoxerOrNone(int boxer) { return boxer == -1 || IsBoxer(boxer); }

    static std::string Text(int value) { return std::to_string(value); }

    void CheckSlots()
    {
        int filled = 0;
        for (int slot = 0; slot < SlotCount; ++slot) {
            const int boxer = TheManager.managedBoxers[slot];
            if (boxer == -1)
                continue;
            if (slot != filled)
                Violation("slot " + Text(slot) + " follows an empty one");
            if (!IsBoxer(boxer)) {
                Violation("slot " + Text(slot) + " holds " + Text(boxer));
                continue;
            }
            if (Boxers[boxer].managerId != ManagedByPlayer)
                Violation("boxer " + Text(boxer) + " of slot " + Text(slot) + " is not the player's");
            for (int other = 0; other < slot; ++other)
                if (TheManager.managedBoxers[other] == boxer)
                    Violation("boxer " + Text(boxer) + " in two slots");
            ++filled;
        }
        int owned = 0;
        for (const Boxer& b : Boxers)
            owned += b.managerId == ManagedByPlayer;
        if (filled != ManagedBoxerCount || owned != ManagedBoxerCount)
            Violation("count " + Text(ManagedBoxerCount) + ", slots " + Text(filled) + ", boxers " + Text(owned));
    }

    void CheckIndexes()
    {
        if (SearchCount < 0 || SearchCount > BoxerCount)
            Violation("search count " + Text(SearchCount));
        for (int k = 0; k < SearchCount && k < BoxerCount; ++k)
            if (!IsBoxer(SearchList[k]))
                Violation("search entry " + Text(k) + " is " + Text(SearchList[k]));
        for (int p = 0; p < 100; ++p)
            if (!BoxerOrNone(ClassTop100[p]))
                Violation("top-100 entry " + Text(p) + " is " + Text(ClassTop100[p]));
        for (int f = 0; f < FightCount; ++f) {
            const Fight& fight = Fights[f];
            if (fight.boxerA == -1)
                continue;
            const bool boxers = IsBoxer(fight.boxerA) && IsBoxer(fight.boxerB);
            const bool winner = fight.winner == -1 || fight.winner == DrawWinner || fight.winner == fight.boxerA ||
                                fight.winner == fight.boxerB;
            if (!boxers || !winner)
                Violation("fight " + Text(f) + ": " + Text(fight.boxerA) + " - " + Text(fight.boxerB) + ", winner " +
                          Text(fight.winner));
        }
        if (!BoxerOrNone(SelectedBoxer) || !BoxerOrNone(ChosenOpponent) || !BoxerOrNone(SearchSelection))
            Violation("a selection names no boxer");
        if (ScheduledFight != -1 && !IsFight(ScheduledFight))
            Violation("scheduled fight " + Text(ScheduledFight));
    }

    void CheckRanks()
    {
        held.assign(held.size(), 0);
        for (int i = 0; i < BoxerCount; ++i) {
            const Boxer& b = Boxers[i];
            if (b.weightClass < 1 || b.weightClass > WeightClassCount || b.rank < 1 || b.rank > BoxerCount) {
                Violation("boxer " + Text(i) + " in class " + Text(b.weightClass) + " at rank " + Text(b.rank));
                continue;
            }
            uint8_t& seen = held[static_cast<size_t>(b.weightClass * (BoxerCount + 1) + b.rank)];
            if (seen != 0)
                Violation("rank " + Text(b.rank) + " of class " + Text(b.weightClass) + " held twice (boxer " +
                          Text(i) + ")");
            seen = 1;
        }
    }

    void CheckCareer()
    {
        // After a game over the new world's slots hold 0 until the next career starts.
        if (ScreenId != MainMenuScreen)
            CheckSlots();
        CheckIndexes();
        CheckRanks();
    }
};
