/*
 * Turns the index fields of a boxer, nation or month into text from the world tables. Each lookup
 * checks its index first, and the two name builders join the results. The plain pointers lead into
 * the live tables or to literals, so a new world can change the text behind a kept one.
 */
#include "game/world/names.h"

namespace {

bool GoesByFirstName(const Boxer& boxer)
{
    // PickBoxerName gives this nation's boxers surname 0, an empty text; without the test a row
    // would read " W." for a first name "Wei".
    return boxer.nation == NationWithoutSurnames;
}

}  // namespace

const char* FirstNameOf(const Boxer& boxer)
{
    return boxer.firstName >= 0 && boxer.firstName <= FirstNameCapacity ? FirstNames[boxer.firstName].name : "";
}

const char* SurnameOf(const Boxer& boxer)
{
    return boxer.surname >= 0 && boxer.surname <= SurnameCapacity ? Surnames[boxer.surname].name : "";
}

const char* WeightClassNameOf(const Boxer& boxer)
{
    return boxer.weightClass >= 1 && boxer.weightClass <= WeightClassCount ? WeightClasses[boxer.weightClass].name
                                                                             : "";
}

const char* NationShortNameOf(int nation)
{
    return nation >= 1 && nation <= NationCount ? Nations[nation].shortName : "";
}

const char* NationLongNameOf(int nation)
{
    return nation >= 1 && nation <= NationCount ? Nations[nation].longName : "";
}

const char* MonthNameOf(int month)
{
    return month >= 0 && month < 12 ? MonthNames[month] : "";
}

std::string RowName(const Boxer& boxer)
{
    if (GoesByFirstName(boxer))
        return FirstNameOf(boxer);
    // substr on an empty first name yields an empty text, so a lone "Smith" becomes "Smith .".
    return std::string(SurnameOf(boxer)) + " " + std::string(FirstNameOf(boxer)).substr(0, 1) + ".";
}

std::string SurnameAndFirstName(const Boxer& boxer)
{
    if (GoesByFirstName(boxer))
        return FirstNameOf(boxer);
    return std::string(SurnameOf(boxer)) + " " + FirstNameOf(boxer);
}

const char* FirstNameOf(const Boxer* boxer)
{
    return boxer ? FirstNameOf(*boxer) : "";
}

const char* SurnameOf(const Boxer* boxer)
{
    return boxer ? SurnameOf(*boxer) : "";
}
