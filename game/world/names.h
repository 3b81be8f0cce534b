// What the screens print for a boxer, a nation or a month: an empty text when the index
// names nothing (a damaged save, a free record), never a read outside a table.
#pragma once

#include <string>

#include "game/world/tables.h"

// The boxers of this nation go by their first name alone wherever the game names them short.
constexpr int16_t NationWithoutSurnames = 9;

const char* FirstNameOf(const Boxer& boxer);
const char* SurnameOf(const Boxer& boxer);
// The same of a boxer who may be missing: "" then.
const char* FirstNameOf(const Boxer* boxer);
const char* SurnameOf(const Boxer* boxer);
const char* WeightClassNameOf(const Boxer& boxer);
const char* NationShortNameOf(int nation);
const char* NationLongNameOf(int nation);
const char* MonthNameOf(int month);

// A row of the rankings and of the search list: "Surname F.", or the first name alone.
std::string RowName(const Boxer& boxer);
// "Surname First", or the first name alone.
std::string SurnameAndFirstName(const Boxer& boxer);
