// Everything an interactive fight needs while it is played. One instance for the whole run,
// shared directly by the pre-fight, corner, fight and result screens and the fighter step;
// never saved with the game.
#pragma once

#include <cstdint>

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

// MatchSpeed while a count runs.
constexpr int16_t CountMatchSpeed = 6;

struct FightStateRecord {
    int16_t CurrentFight = 0;
    int16_t CurrentRound = 0;  // 0-based; the row of RoundStats and JudgeCards
    Fighter Fighters[FighterCount] = {};
    int16_t RoundClock = 0;    // seconds left in the round
    uint32_t LastStepTime = 0;  // also paces the arrow auto-repeat of the management screens
    uint32_t LastClockTime = 0;
    uint32_t LastCountTime = 0;
    int16_t RefereeCount = 0;
    int16_t MatchSpeed = 3;     // 3 NORMAL, 2 QUICK, 1 FAST, 6 during a count
    int16_t SavedMatchSpeed = 0;  // MatchSpeed as it was when the running count started
    int16_t CommentaryLine = 0;
    RoundStat RoundStats[FighterCount][MaxRounds] = {};
    int16_t JudgeCards[FighterCount][MaxRounds][JudgeCount] = {};
    int16_t DamageSpots[DamageSpotCount] = {};  // the player's boxer: eyes, nose, mouth, body; 99 at most
    // The corner choices keep their values from fight to fight for the whole run.
    int16_t Strategy = 0;       // 0 "Strike High", 1 "Mixed", 2 "Strike Low"; nothing in the fight reads it
    int16_t FightingStyle = 0;  // 0 "Offensive", 1 "Defensive", 2 "Movement"
    int16_t CornerAction = 0;   // 0 "Normal", 1 "Heal", 2 "Incite"
    int16_t CrowdFlash = 0;     // crowd picture on show, 0 none
};

extern FightStateRecord FightState;

// The fighters' places at every round start; the bars are left as the corner set them.
void PlaceFightersForRound();
