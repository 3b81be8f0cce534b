/*
 * Turns a round's punch counts into three judges' cards, and the cards of a fight into its result.
 * ScoreRound fills one row of JudgeCards through ScoreCards, the one place here that draws random
 * numbers; DecideOnPoints later sums the rows and WriteDecision stores the outcome in the Fight
 * record.
 */
#include "game/fight/fight_scoring.h"

#include <algorithm>
#include <cstdlib>

#include "game/fight/fight_state.h"
#include "game/world/random.h"
#include "game/world/tables.h"

void ScoreCards(int16_t opponentScore, int16_t playerScore, int16_t playerCards[3], int16_t opponentCards[3])
{
    const int o = opponentScore;
    const int p = playerScore;
    for (int judge = 0; judge < JudgeCount; ++judge) {
        const int lead = std::abs(p - o);
        int16_t player = 0;
        int16_t opponent = 0;
        // Each rule overrides the ones before it, and each draws only when its test holds.
        if (o > p && lead > 14) {
            opponent = 10;
            player = 8;
        }
        if (p > o && lead > 14) {
            player = 10;
            opponent = 8;
        }
        if (o > p && lead < 15) {
            const bool leaderTakes = Rnd(12) > 4;
            opponent = leaderTakes ? 10 : 9;
            player = leaderTakes ? 9 : 10;
        }
        if (p > o && lead < 15) {
            const bool leaderTakes = Rnd(12) > 4;
            player = leaderTakes ? 10 : 9;
            opponent = leaderTakes ? 9 : 10;
        }
        // A close round goes either way, whoever leads.
        if (lead < 10) {
            // For a lead of 6 to 9 this second draw replaces the card drawn above; from 10 to 14
            // the first one stands.
            const bool opponentTakes = Rnd(11) <= 5;
            opponent = opponentTakes ? 10 : 9;
            player = opponentTakes ? 9 : 10;
        }
        // Leads of 0 to 5 always end 10-10, yet the draws above were made: two for 1 to 5, one for
        // a tie. Skipping them would shift every later random result.
        if (lead < 6) {
            opponent = 10;
            player = 10;
        }
        playerCards[judge] = player;
        opponentCards[judge] = opponent;
    }
}

void ScoreRound()
{
    const int round = FightState.CurrentRound;
    if (round < 0 || round >= MaxRounds)
        return;
    const RoundStat& opponent = FightState.RoundStats[Opponent][round];
    const RoundStat& player = FightState.RoundStats[PlayerBoxer][round];
    // With 20 landed and 10 missed the opponent has 70; 15 and 12 give the player 57. One
    // knockdown of the opponent lifts that to 97, a lead of 27 and 10-8 from every judge.
    int o = 3 * opponent.landed + opponent.missed;
    int p = 3 * player.landed + player.missed;
    // A knockdown is worth 40 to the fighter who stayed up.
    if (opponent.knockdowns > 0)
        p += 40 * opponent.knockdowns;
    if (player.knockdowns > 0)
        o += 40 * player.knockdowns;
    ScoreCards(static_cast<int16_t>(o), static_cast<int16_t>(p), FightState.JudgeCards[PlayerBoxer][round],
               FightState.JudgeCards[Opponent][round]);
}

void WriteDecision(Fight& fight, int totalA, int totalB)
{
    fight.pointsA = static_cast<int16_t>(totalA);
    fight.pointsB = static_cast<int16_t>(totalB);
    // Totals 6 apart are a draw, 8 to 10 a split win, 11 or more unanimous.
    const int margin = std::abs(totalA - totalB);
    if (margin < 8) {
        fight.winner = DrawWinner;
        // Ten points a round on each of the three cards.
        fight.pointsA = static_cast<int16_t>(fight.rounds * 30);
        fight.pointsB = fight.pointsA;
        return;
    }
    fight.winner = totalA > totalB ? fight.boxerA : fight.boxerB;
    fight.unanimous = margin < 11 ? 0 : 1;
}

void DecideOnPoints()
{
    if (FightState.CurrentFight < 0 || FightState.CurrentFight >= FightCount)
        return;
    // Rounds skipped by making the round in progress the last keep cards of 0.
    const int played = std::clamp<int>(FightState.CurrentRound, 0, MaxRounds);
    int totalA = 0;
    int totalB = 0;
    // The row at CurrentRound is left out, so it must already have moved past the last scored
    // round.
    for (int round = 0; round < played; ++round)
        for (int judge = 0; judge < JudgeCount; ++judge) {
            totalA += FightState.JudgeCards[PlayerBoxer][round][judge];
            totalB += FightState.JudgeCards[Opponent][round][judge];
        }
    WriteDecision(Fights[FightState.CurrentFight], totalA, totalB);
}
