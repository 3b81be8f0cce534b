// Everything an interactive fight needs while it is played. One instance for the whole run,
// shared directly by the fight rules and the pre-fight, corner, fight and result screens;
// never saved with the game but for SavedMatchSpeed.
#pragma once

#include <cstdint>

struct Fight;

constexpr int FighterCount = 2;
constexpr int MaxRounds = 12;
constexpr int JudgeCount = 3;
constexpr int DamageSpotCount = 4;

// Fighter 0 is the opponent (the fight's boxerB), fighter 1 the player's boxer (boxerA).
constexpr int16_t Opponent = 0;
constexpr int16_t PlayerBoxer = 1;

enum FighterAction : int16_t {
    Guard = 0,            // the only action from which a fighter approaches, moves away or punches
    Approach = 1,
    MoveAway = 2,
    Punch = 3,            // resolved at its impact frame
    Down = 4,
    ToNeutralCorner = 5,  // reaching a corner starts the count
    GetUp = 6
};

struct Fighter {
    int16_t facing;  // degrees; 179..540 once stepped, drawn as an angle
    float x;
    float y;
    int16_t frame;   // cell of BOXERS.png, or of DOWN.png while Down or GetUp
    int16_t action;  // FighterAction
    uint8_t bobDirection;  // 0 guard frames rising, 1 falling
    float power;
    float energy;
    float speed;
};

struct RoundStat {
    int16_t missed;
    int16_t landed;
    int16_t knockdowns;  // times this fighter went down in the round
};

// DamageSpots indexes.
enum DamageSpot { EyesSpot, NoseSpot, MouthSpot, BodySpot };

// RefereeCount values with a meaning of their own; 0..15 is the count, 100..110 the stop sequence.
constexpr int16_t CountIdle = -2;
constexpr int16_t CountStarts = -1;
constexpr int16_t RefereeStopped = 99;

// MatchSpeed: the speed buttons' three, and the speed while a count runs.
constexpr int16_t NormalSpeed = 3;
constexpr int16_t QuickSpeed = 2;
constexpr int16_t FastSpeed = 1;
constexpr int16_t CountMatchSpeed = 6;

// The corner's three choices; each keeps its value from fight to fight for the whole run.
enum Strategy : int16_t { StrikeHigh = 0, MixedStrikes = 1, StrikeLow = 2 };
enum FightingStyle : int16_t { Offensive = 0, Defensive = 1, Movement = 2 };
enum CornerAction : int16_t { NormalCorner = 0, HealCorner = 1, InciteCorner = 2 };
constexpr int CornerChoiceCount = 3;

// The three lines of commentary under the ring.
enum CommentaryLine : int16_t {
    RoundIntroduction = 0,
    OpponentPunchComment = 1,  // 1..3: the opponent lands a punch
    PlayerPunchComment = 4,    // 4..6: the player's boxer lands one
    OpponentDownComment = 7,
    PlayerDownComment = 8,
    KnockOutComment = 9,
    StoppingComment = 10,
    TechnicalKnockOutComment = 11,
};

struct FightStateRecord {
    int16_t CurrentFight = 0;
    int16_t CurrentRound = 0;  // 0-based; the row of RoundStats and JudgeCards
    Fighter Fighters[FighterCount] = {};
    int16_t RoundClock = 0;    // seconds left in the round
    // The fighter ticks and the round clock go by LastStepTime and LastClockTime (tables.h).
    uint32_t LastCountTime = 0;
    int16_t RefereeCount = 0;
    int16_t MatchSpeed = NormalSpeed;
    int16_t SavedMatchSpeed = 0;  // MatchSpeed as it was when the running count started
    int16_t CommentaryLine = RoundIntroduction;
    RoundStat RoundStats[FighterCount][MaxRounds] = {};
    int16_t JudgeCards[FighterCount][MaxRounds][JudgeCount] = {};
    int16_t DamageSpots[DamageSpotCount] = {};  // the player's boxer: eyes, nose, mouth, body; 99 at most
    int16_t Strategy = StrikeHigh;  // nothing in the fight reads it
    int16_t FightingStyle = Offensive;
    int16_t CornerAction = NormalCorner;
    int16_t CrowdFlash = 0;     // crowd picture on show, 0 none
};

extern FightStateRecord FightState;

// The fighters' places at every round start; the bars are left as the corner set them.
void PlaceFightersForRound();

// Once a fight of the month is played, its boxer's slot may arrange another.
void ReleaseFightSet(const Fight& fight);

// The start of an interactive fight, before its first corner: the fight and its first round,
// no purse due yet, the boxer's fight no longer set, and clean statistics, cards and damage.
// False, changing nothing, when `fight` names no record.
bool StartFight(int16_t fight);

// The state as the program starts: no fight, the corner's choices at their first values.
void ResetFightState();
