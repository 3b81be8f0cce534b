/*
 * Holds values for the screens, two names sharing one variable.
 */
#include "game/screens/status_help.h"

int16_t ContractPenalty = 0;
int16_t& FightCancelCost = ContractPenalty;
uint8_t NationListOpen = 0;

void DrawStatusAndHelp() {}
