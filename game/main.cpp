/*
 * Hands the whole run to RunGame, whose result becomes the exit code.
 */
#include "game/screens/game_loop.h"

int main()
{
    return RunGame();
}
