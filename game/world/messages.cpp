/*
 * Holds the message window's values; -1 in PopupBoxer names no boxer.
 */
#include "game/world/messages.h"

int16_t PopupId;
uint8_t GameOver;
int16_t PopupBoxer;
int16_t RandomEventValue;

void ResetMessages()
{
    PopupId = NoMessage;
    GameOver = 0;
    PopupBoxer = -1;
    RandomEventValue = 0;
}
