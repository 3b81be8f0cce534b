// The manage tab's three actions on the selected boxer: a talk to raise his morale, the
// cancellation of his contract and its renewal. Each tells the player through PopupId.
#pragma once

#include <cstdint>

// The penalty the two cancel buttons charge. The boxers screen's cancel-contract help
// computes the contract's penalty into it, and the rankings screen's drawer keeps the
// cancel-fight amount (half the purse) in it too: one variable for both, as the game has
// always had it.
extern int16_t CancelPenalty;

// contractMonths x (18 - weightClass) / 2 of the boxer; 0 for no boxer.
int16_t ContractPenaltyOf(int boxer);

// Once a month per boxer: the manager's charisma may raise the SelectedBoxer's morale.
void TalkToBoxer();

// The SelectedBoxer leaves for his penalty, unless he has a fight set or is the last boxer
// (then a message says why and nothing changes). True when he left.
bool CancelContract();

// New terms for the SelectedBoxer, unless his contract still has 9 months or more.
void RenewContract();

void ResetContracts();
