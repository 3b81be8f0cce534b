// The numbered buttons of every screen, by name. Each screen's entry sets its buttons, its
// input step acts on them and the help strip explains them; the numbers are the game's own
// (the main menu's and the new-manager screen's also index their layout files).
#pragma once

// The main menu, from data\GUI1.
enum MainMenuButtons {
    NewCareerButton = 1,
    LoadGameButton = 2,
    QuickStartButton = 3,
    QuitButton = 4,
};

// The new-manager screen, from data\GUI2.
enum NewManagerButtons {
    ResetManagerButton = 1,
    StartCareerButton = 2,
    NationListButton = 3,
};

// The top menu of the management screens and of the in-game menu: buttons 1..5 lead to the
// overview, boxers, finance, rankings and search screens.
enum TopMenuButtons {
    FirstTopMenuButton = 1,
    OverviewMenuButton = 1,
    InGameMenuButton = 6,
};

enum BoxersButtons {
    PortraitViewButton = 7,
    FightsViewButton = 8,
    SkillsTabButton = 9,  // 9..12: the four tabs, in BoxersTab order
    TrainingTabButton = 10,
    BiographyTabButton = 11,
    ManageTabButton = 12,
    FirstBoxerRowButton = 13,  // 13..18: the six managed boxers
    FirstTrainingArrow = 19,   // 19..30 on the training tab: the skill-arrow grid
    ResetTrainingButton = 31,
    TalkButton = 19,  // 19..21 on the manage tab
    CancelContractButton = 20,
    RenewContractButton = 21,
};

enum FinanceButtons {
    IncomeTabButton = 7,  // 7..9: the three summaries, in FinanceTab order
    ExpenditureTabButton = 8,
    ProfitTabButton = 9,
    PreviousCategoryButton = 10,
    NextCategoryButton = 11,
    PreviousChoiceButton = 12,
    NextChoiceButton = 13,
    ConfirmChoiceButton = 14,
    ChoiceInUseButton = 15,  // shown instead of the confirm button; does nothing
};

enum RankingsButtons {
    NextClassButton = 7,
    PreviousClassButton = 8,
    PreviousBoxerButton = 9,
    NextBoxerButton = 10,
    EarlierDateButton = 11,
    LaterDateButton = 12,
    SetFightButton = 13,
    RankingsPageUpButton = 14,
    RankingsPageDownButton = 15,
    CancelFightButton = 16,
};

enum SearchButtons {
    FirstMinimumArrow = 7,  // 7..18: the skill-arrow grid of the first six minima
    CharismaDownButton = 19,
    CharismaUpButton = 20,
    ResetMinimaButton = 21,
    SearchButton = 22,
    SearchPageUpButton = 23,
    SearchPageDownButton = 24,
    FreeOnlyButton = 25,
    InterestedOnlyButton = 26,
    OfferButton = 27,
    YearsDownButton = 28,
    SharesDownButton = 29,
    YearsUpButton = 30,
    SharesUpButton = 31,
};

enum CornerButtons {
    StrategyButton = 1,  // 1..3: the three choices, each button showing its value
    StyleButton = 2,
    CornerActionButton = 3,
    StartRoundButton = 4,
};

enum FightButtons {
    NormalSpeedButton = 1,
    QuickSpeedButton = 2,
    FastSpeedButton = 3,
};

enum OverviewButtons {
    FirstPlayButton = 7,     // 7..12: play the listed fight round by round
    FirstInstantButton = 13, // 13..18: its instant result
    AdvanceMonthButton = 19,
};

enum LoadSaveButtons {
    LoadSlotButton = 7,
    SaveSlotButton = 8,
    MainMenuButton = 9,
};
