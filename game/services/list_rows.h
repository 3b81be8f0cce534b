// The list on the right panel of the rankings and search screens: twenty rows of 17 pixels
// from y 124, between x 433 and 755.
#pragma once

constexpr int ListRowCount = 20;

struct ListRow {
    float top;
    float bottom;
    int textY;
    bool pointed;  // the pointer is on the row, edges included
};
ListRow ListRowAt(int row);

// The pointer over the list's rows; then the list position it points at, counting from the
// first position shown.
bool PointerOnList();
int PointedListPosition(int firstShown);
