/*
 * Turns a message id into the lines of its popup. Messages with constant wording sit in a table
 * that PopupLines searches first; the others are built in its switch from the game's globals,
 * through small helpers that turn a boxer's index into his name or rank. The values are read at
 * the moment of the call, so whoever raises a message must leave the globals it shows, such as
 * PopupBoxer, RandomEventValue or ChosenOpponent, as they were until the lines are made.
 */
#include "game/career/message_texts.h"

#include <cstdarg>
#include <cstdio>

#include "game/career/arranging.h"
#include "game/career/search_list.h"
#include "game/world/host.h"
#include "game/world/messages.h"
#include "game/world/names.h"
#include "game/world/tables.h"

namespace {

// A null text marks an unused line.
struct FixedLine {
    int y;
    const char* text;
};

// Holds at most four lines. A message that lists fewer leaves the rest zero-initialised, with a
// null text that PopupLines skips.
struct FixedMessage {
    MessageId id;
    FixedLine lines[4];
};

// Messages whose lines show no value, exactly as the game has always worded them.
const FixedMessage FixedMessages[] = {
    {OwnBoxersMessage, {{300, "You can't arrange a fight between your"}, {315, "own fighters!!"}}},
    {OtherWeightClassMessage,
     {{285, "You can't have a fight between boxers of different"},
      {300, "weight categories! Click the arrows to select one"},
      {315, "of your boxers and you'll be taken to the right"},
      {330, "category automatically."}}},
    {FightAlreadySetMessage,
     {{285, "This boxer has already a fight scheduled."},
      {300, "If you want you can cancel it cliking on the"},
      {315, "CANCEL button, but you will pay a penalty for"},
      {330, "refusing to fight."}}},
    {NoOpponentMessage,
     {{285, "You must first select an opponent from the list on"},
      {300, "the right. It must be the same weight category of"},
      {315, "your boxer and the rank difference must not be"},
      {330, "greater than 5."}}},
    {StableFullMessage,
     {{285, "You can have 6 boxers maximum under your control."},
      {300, "If you want to manage another one you must first"},
      {315, "break a contract with one of your actual boxers."},
      {330, "To do that, go in boxer screen under \"manage\"."}}},
    {MoraleRaisedMessage,
     {{300, "Using your charisma skill, you successfully"},
      {315, "managed to raise this boxer morale by one point!"}}},
    {MoraleNotRaisedMessage,
     {{300, "Unluckily you didn't manage to successfully"}, {315, "raise this boxer morale !"}}},
    {MoraleAtMaximumMessage,
     {{300, "The morale of this boxer is already at the"},
      {315, "maximum, he doesn't need any encouragement !"}}},
    {LastBoxerMessage, {{300, "You must have at least one boxer under your"}, {315, "management !"}}},
    {BankruptcyMessage, {{290, "BANKRUPCY DECLARED!"}, {315, "You have been forced to quit your business!"}}},
    {ContractsExpiringMessage,
     {{280, "CONTRACTS RENEWAL"},
      {300, "One or more boxers contracts are about to"},
      {315, "expire. Remember to renew them if you want"},
      {330, "to keep those boxers!"}}},
    {NoSaveSlotMessage,
     {{300, "Load / Save Error"},
      {315, "Click on the name of the savegame first,"},
      {330, "then click on Load or Save Game."}}},
    {InvalidOfferMessage,
     {{290, "You must first select a boxer from the"},
      {305, "list on the right, then offer a valid contract"},
      {320, "to him, at least one year and 1 % shares!"}}},
    {OfferRefusedMessage,
     {{285, "The boxer has refused your offer!"},
      {300, "Try to raise contract duration or shares. Other"},
      {315, "factors that influence his decision are also your"},
      {330, "reputation, your negotiating skills, and more..."}}},
    {RenewalRefusedMessage,
     {{285, "CONTRACT REFUSED!"},
      {300, "This boxer doesn't want to renew his contract"},
      {315, "right now. It may be because he just signed one."},
      {330, "You may try this action later."}}},
    {MonthHasFightMessage,
     {{285, "There is already a fight scheduled for"},
      {300, "this month. You can have one fight set"},
      {315, "for each month maximum."}}},
    {FightsLeftMessage,
     {{285, "You first need to play all the scheduled"},
      {300, "fights for the current month, then you"},
      {315, "may proceed to the next one."}}},
    {FoughtThisMonthMessage,
     {{285, "This boxer has already fought this month!"},
      {300, "You need to advance time by one month"},
      {315, "before setting up another match."}}},
    {OnlyBoxerLeavingMessage,
     {{280, "CONTRACTS RENEWAL"},
      {300, "Your only boxer is about to leave because"},
      {315, "his contract will expire soon. Remember"},
      {330, "that if all boxers leave, the game will end!"}}},
    {NoBoxersLeftMessage,
     {{280, "NO BOXERS LEFT"},
      {300, "Even the last boxer has leaved you!"},
      {315, "This means your career as manager has"},
      {330, "ended now!"}}},
    {UnfitBoxerMessage,
     {{280, "BAD BOXER FITNESS"},
      {300, "The selected boxer has a fitness value less"},
      {315, "than 2. That means that he can't fight right now."},
      {330, "Let him rest a while before arranging a new fight."}}},
    {FightBlocksCancelMessage,
     {{280, "CAN'T CANCEL CONTRACT"},
      {300, "You can't cancel this contract now because this"},
      {315, "boxer has already a fight set. Cancel his next"},
      {330, "fight first."}}},
    {CareerEndingMessage,
     {{280, "CAREER ENDING"},
      {300, "Remember that your manager will end"},
      {315, "his glorious career the december of"},
      {330, "this year!"}}},
};

// Any index may be passed, -1 included: one that is no boxer gives an empty name instead of
// reading outside Boxers.
const char* FirstNameOf(int boxer)
{
    // The leading :: names the global function that takes a boxer's record, not this one, which
    // takes an index.
    return IsBoxer(boxer) ? ::FirstNameOf(Boxers[boxer]) : "";
}

const char* SurnameOf(int boxer)
{
    return IsBoxer(boxer) ? ::SurnameOf(Boxers[boxer]) : "";
}

// Gives 0 for no boxer; the ranks the rankings list start at 1, so 0 cannot be mistaken for a
// listed one.
int RankOf(int boxer)
{
    return IsBoxer(boxer) ? Boxers[boxer].rank : 0;
}

// The attribute lets the compiler check the arguments against the format, for example a
// std::string passed for %s. It stands on a declaration of its own because GCC does not take it in
// this place on a definition.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string Format(const char* format, ...)
{
    // Longer text is cut to 255 characters and its zero by vsnprintf, never written past the end.
    // The return copies it into a string, so nothing points into this buffer afterwards.
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// "Your boxer %s %s": surname first, then first name.
std::string YourBoxer(int boxer)
{
    return Format("Your boxer %s %s", SurnameOf(boxer), FirstNameOf(boxer));
}

// For the events that strike a boxer, RandomEventValue is a slot of the stable, not a boxer's
// index. An invalid slot gives -1 and an empty slot holds -1; the name helpers turn either into
// empty names.
int EventBoxer()
{
    return IsSlot(RandomEventValue) ? TheManager.managedBoxers[RandomEventValue] : -1;
}

// The busy-opponent message: the player's boxer whom the chosen opponent already meets on the chosen date.
std::string OpponentsOtherFight()
{
    // Repeats the search that made ArrangeFight refuse, so it finds the same fight as long as
    // ChosenOpponent, the fight date and the table have not changed. With no such fight the
    // popup's line stays empty.
    const Fight* fight = ChosenOpponentsFightOnDate();
    if (!fight)
        return "";
    const int boxer = fight->boxerA;
    const std::string name = IsBoxer(boxer) ? SurnameAndFirstName(Boxers[boxer]) : " ";
    return name + Format(" (rank %d)", RankOf(boxer));
}

} // namespace

// An id found neither in the table nor in the switch gives an empty list. An id in both would show
// the table's wording, since the table is searched first.
std::vector<PopupLine> PopupLines(int id)
{
    for (const FixedMessage& message : FixedMessages) {
        if (message.id != id)
            continue;
        std::vector<PopupLine> lines;
        for (const FixedLine& line : message.lines) {
            if (line.text)
                lines.push_back({line.y, line.text});
        }
        return lines;
    }
    const int selected = SelectedBoxer;
    switch (id) {
    case OpponentTooHighMessage:
        // The last line matches ArrangeFight's limit of 5 places: a boxer ranked 40 who picked
        // number 30 is told 35, the best rank that would be accepted.
        return {{290, Format("The opponent you have chosen has a rank of %d", RankOf(ChosenOpponent))},
                {305, "And it's too high for your boxer right now."},
                {320, Format("The higher rank you can challenge is %d", RankOf(selected) - 5)}};
    case OpponentBusyMessage:
        return {{285, "The opponent you have selected has already a fight"},
                {300, "in the same month with your boxer"},
                {315, OpponentsOtherFight()},
                {330, "Choose another date or opponent!"}};
    case BankInRedMessage:
        // With MonthsInRed at 2 the player reads 5 months left.
        return {{290, "Your bank balance is in RED!"},
                {310, Format("You have %d month(s) left to get some money", 7 - MonthsInRed)},
                {330, "before you have to retire from business."}};
    case DonationMessage:
        // Here RandomEventValue counts hundreds of dollars: 5 shows as 500 $. The next three
        // events read the same variable as a slot.
        return {{285, "ANONYMOUS DONATION!"},
                {300, "You have received an anonymous donation"},
                {315, Format(" of %d $ from someone who think", RandomEventValue * 100)},
                {330, "you are doing a great job!"}};
    case BrokenHeartMessage:
        return {{285, "BROKEN HEART!"},
                {300, YourBoxer(EventBoxer())},
                {315, "has been left by his sweet girlfriend!"},
                {330, "His morale is broken."}};
    case CarAccidentMessage:
        return {{285, "CAR ACCIDENT!"},
                {300, YourBoxer(EventBoxer())},
                {315, "got injured by a car accident!"},
                {330, "His fitness is greatly reduced."}};
    case SkillImprovementMessage:
        return {{285, "SKILL IMPROVEMENT!"},
                {300, YourBoxer(EventBoxer())},
                {315, "has worked really hard recently, and"},
                {330, "got his potential skill raised!"}};
    case BoxerSignedMessage:
        // The terms come from the offer's own variables, not from the boxer's record, so they must
        // not be reset before this is shown.
        return {{290, "Congratulations! You managed to sign"},
                {305, Format("this boxer for %d year(s) and", OfferYears)},
                {320, Format("%d %% shares for each fight.", OfferShares)}};
    case ContractRenewedMessage: {
        // RenewContract stores the new terms before it raises this message, so the record already
        // holds them. The months are the total now left: 4 old months and a draw of 3 show as 4 +
        // 3 + 6 = 13.
        const int months = IsBoxer(selected) ? Boxers[selected].contractMonths : 0;
        const int shares = IsBoxer(selected) ? Boxers[selected].shares : 0;
        return {{285, "CONTRACT RENEWED!"},
                {300, "You have renewed this boxer contract"},
                {315, "with the following terms:"},
                {330, Format("%d months and %d %% shares", months, shares)}};
    }
    case RetiringNextYearMessage:
        // This message and the next two name PopupBoxer rather than SelectedBoxer, so the boxer
        // concerned need not be the one selected on the screen. His name is looked up by index in
        // Boxers and does not depend on his still having a slot in the stable.
        return {{285, YourBoxer(PopupBoxer)},
                {300, "is going to retire at the end of next"},
                {315, "year."}};
    case RetiredMessage: {
        // Read from the record when the lines are made; an index that is no boxer shows age 0.
        const int age = IsBoxer(PopupBoxer) ? Boxers[PopupBoxer].age : 0;
        return {{285, YourBoxer(PopupBoxer)},
                {300, "has retired from professional boxe"},
                {315, Format("at the age of %d years.", age)}};
    }
    case ContractExpiredMessage:
        return {{285, YourBoxer(PopupBoxer)},
                {300, "has leaved you because his contract"},
                {315, "was expired."}};
    case EndOfCareerMessage:
        return {{280, "END OF CAREER"},
                {300, "Your manager has reached 60 years"},
                {315, Format("He will retire now, after %d years", GameYear - HostYear())},
                {330, "of fights!"}};
    // An empty list means there is no text for this id, so a new message needs either a table
    // entry or a case here.
    default:
        return {};
    }
}

