// The one message window of the game: which message is on show, and the values it names.
// The rules set PopupId to tell the player what happened; the overlay draws it over the
// screen until the next click.
#pragma once

#include <cstdint>

// The messages by meaning; the numbers are the game's own and never change.
enum MessageId : int16_t {
    NoMessage = 0,
    OwnBoxersMessage = 1,            // a fight between two of the player's boxers
    OpponentTooHighMessage = 2,      // the opponent ranks more than 5 above
    OtherWeightClassMessage = 3,
    FightAlreadySetMessage = 4,
    OpponentBusyMessage = 5,         // the opponent already fights on that date
    NoOpponentMessage = 6,
    StableFullMessage = 7,           // six boxers already
    MoraleRaisedMessage = 8,
    MoraleNotRaisedMessage = 9,
    MoraleAtMaximumMessage = 10,
    LastBoxerMessage = 11,           // the last boxer's contract cannot be cancelled
    BankInRedMessage = 12,
    BankruptcyMessage = 13,
    ContractsExpiringMessage = 14,
    DonationMessage = 15,            // 15..18: the random events, each with its picture
    BrokenHeartMessage = 16,
    CarAccidentMessage = 17,
    SkillImprovementMessage = 18,
    NoSaveSlotMessage = 19,
    InvalidOfferMessage = 20,
    BoxerSignedMessage = 21,
    OfferRefusedMessage = 22,
    ContractRenewedMessage = 24,
    RenewalRefusedMessage = 25,
    MonthHasFightMessage = 26,
    RetiringNextYearMessage = 27,
    RetiredMessage = 28,
    FightsLeftMessage = 29,          // the month cannot end before its fights are played
    FoughtThisMonthMessage = 30,
    OnlyBoxerLeavingMessage = 31,
    ContractExpiredMessage = 32,
    NoBoxersLeftMessage = 33,
    UnfitBoxerMessage = 34,
    FightBlocksCancelMessage = 35,
    CareerEndingMessage = 40,
    EndOfCareerMessage = 41,
};

constexpr MessageId FirstEventMessage = DonationMessage;
constexpr MessageId LastEventMessage = SkillImprovementMessage;

// 0 or below: no message; otherwise a MessageId. Setting a new one replaces the one on show.
extern int16_t PopupId;

// Set with the bankruptcy, no-boxers-left and end-of-career messages: the click that closes
// the window ends the career.
extern uint8_t GameOver;

// The boxer that the retiring, retired and contract-expired messages name.
extern int16_t PopupBoxer;
// After a donation its hundreds of dollars (1..5); after the other events the slot hit.
extern int16_t RandomEventValue;

void ResetMessages();

inline bool IsEventMessage(int id)
{
    return id >= FirstEventMessage && id <= LastEventMessage;
}
