#include "game/career/finances.h"

#include "game/world/tables.h"

void ChooseKit()
{
    // A cursor from a saved file outside its range never indexes past the prices.
    ChosenKit = KitCursor >= 0 && KitCursor < 4 ? KitCursor : 0;
    SetMoney(MonthlyExpenses[GameMonth][1], KitPrices[ChosenKit]);
}

void AcceptAdvert(int slot)
{
    AdvertOffer.accepted[slot] = 1;
    AddMoney(MonthlyIncome[GameMonth][1], AdvertOffer.amount[slot]);
    AddMoney(BankBalance, AdvertOffer.amount[slot]);
}

void ChooseHealth()
{
    ChosenHealth = HealthCursor >= 0 && HealthCursor < 3 ? HealthCursor : 0;
    SetMoney(MonthlyExpenses[GameMonth][2], HealthPrices[ChosenHealth]);
}
