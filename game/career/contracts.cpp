#include "game/career/contracts.h"

#include <algorithm>

#include "game/career/month_advance.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/tables.h"

int16_t CancelPenalty;

namespace {

int ShareTerms(int d, int negotiating, bool rise)
{
    if (negotiating >= 7)
        return rise ? d / 4 : d / 2;
    if (negotiating >= 3)
        return d / 3;
    return rise ? d / 3 + d / 2 : d / 3 + d / 4;
}

}  // namespace

int16_t ContractPenaltyOf(int boxer)
{
    if (!IsBoxer(boxer))
        return 0;
    const int32_t months = Boxers[boxer].contractMonths;
    const int32_t weightClass = Boxers[boxer].weightClass;
    return static_cast<int16_t>(months * (18 - weightClass) / 2);
}

void TalkToBoxer()
{
    Boxer& boxer = Boxers[SelectedBoxer];
    if (Rnd(15) < TheManager.charisma) {
        if (boxer.morale < 10) {
            ++boxer.morale;
            PopupId = MoraleRaisedMessage;
        } else {
            PopupId = MoraleAtMaximumMessage;
        }
    } else {
        PopupId = MoraleNotRaisedMessage;
    }
    TalkedThisMonth[SelectedSlot] = 1;
}

bool CancelContract()
{
    if (FightSet[SelectedSlot] == 1) {
        PopupId = FightBlocksCancelMessage;
        return false;
    }
    if (ManagedBoxerCount == 1) {
        PopupId = LastBoxerMessage;
        return false;
    }
    // Charged as the help line shows it, but computed here: the help line is drawn from the
    // previous frame's hover and may still hold another boxer's or a fight's amount.
    CancelPenalty = ContractPenaltyOf(SelectedBoxer);
    Boxer& boxer = Boxers[SelectedBoxer];
    boxer.contractMonths = 0;
    boxer.managerId = FreeBoxer;
    AddMoney(BankBalance, -static_cast<long long>(CancelPenalty));
    --ManagedBoxerCount;
    CloseUpSlots(SelectedSlot);
    return true;
}

void RenewContract()
{
    Boxer& boxer = Boxers[SelectedBoxer];
    if (boxer.contractMonths >= 9) {
        PopupId = RenewalRefusedMessage;
        return;
    }
    // A manager always has at least one point of each skill; a damaged save must not divide by 0.
    const int negotiating = std::max<int>(TheManager.negotiating, 1);
    boxer.contractMonths = static_cast<int16_t>(boxer.contractMonths + Rnd(negotiating) + 6);
    const int d = boxer.rank / 10;
    const bool rise = Rnd(9) <= 3;
    const int change = ShareTerms(d, negotiating, rise);
    if (rise)
        boxer.shares = static_cast<int16_t>(std::min(boxer.shares + change, 50));
    else
        boxer.shares = static_cast<int16_t>(std::max(boxer.shares - change, 3));
    PopupId = ContractRenewedMessage;
}

void ResetContracts()
{
    CancelPenalty = 0;
}
