/*
 * Converts rows to screen rectangles and the pointer to list positions.
 */
#include "game/services/list_rows.h"

#include "game/services/buttons.h"

ListRow ListRowAt(int row)
{
    const int top = 124 + 17 * row;
    const int bottom = 140 + 17 * row;
    return {static_cast<float>(top), static_cast<float>(bottom), 126 + 17 * row, PointerWithin(433, top, 755, bottom)};
}

bool PointerOnList()
{
    return PointerWithin(433, 124, 755, 459);
}

int PointedListPosition(int firstShown)
{
    // PointerY 159 gives 35 / 17 = 2, the third row shown.
    return firstShown + (PointerY - 124) / 17;
}
