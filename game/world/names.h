// What the screens print for a boxer, a nation or a month: an empty text when the index
// names nothing (a damaged save, a free record), never a read outside a table.
#pragma once

#include "game/world/tables.h"

const char* FirstNameOf(const Boxer& boxer);
const char* SurnameOf(const Boxer& boxer);
const char* WeightClassNameOf(const Boxer& boxer);
const char* NationShortNameOf(int nation);
const char* MonthNameOf(int month);
