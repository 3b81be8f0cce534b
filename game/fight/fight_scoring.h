// The judges and the decision on points. A Fight outcome is written the same way by every
// kind of fight: winner boxerA, boxerB or DrawWinner; pointsA and pointsB the sums of the
// three judges' cards; unanimous 1 or 0 (split).
#pragma once

#include <cstdint>

struct Fight;

// The three judges' cards of one round from the two scores: the opponent's O and the
// player's P (3 x landed + missed, plus 40 per knockdown of the other fighter). Draws the
// generator as the judges do; writes each judge's card for the player and the opponent.
void ScoreCards(int16_t opponentScore, int16_t playerScore, int16_t playerCards[3], int16_t opponentCards[3]);

// When the round clock reaches 0: the judges score FightState.CurrentRound from its
// RoundStats into its JudgeCards.
void ScoreRound();

// The decision from the two fighters' totals over every card: pointsA, pointsB, the winner
// (DrawWinner when fewer than 8 apart, stored as rounds x 30 each) and unanimous.
void WriteDecision(Fight& fight, int totalA, int totalB);

// After the last round: WriteDecision of CurrentFight from the JudgeCards of the rounds played.
void DecideOnPoints();
