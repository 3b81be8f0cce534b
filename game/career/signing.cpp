#include "game/career/signing.h"

#include "game/career/career_start.h"
#include "game/career/search_list.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/tables.h"

namespace {

void SignBoxer(int b)
{
    int slot = 0;
    while (slot < SlotCount && TheManager.managedBoxers[slot] != -1)
        ++slot;
    // A stable whose count disagrees with its slots: no boxer without a slot.
    if (slot == SlotCount) {
        PopupId = StableFullMessage;
        return;
    }
    PopupId = BoxerSignedMessage;
    Boxer& boxer = Boxers[b];
    boxer.managerId = ManagedByPlayer;
    boxer.contractMonths = static_cast<int16_t>(OfferYears * 12);
    boxer.shares = OfferShares;
    TheManager.managedBoxers[slot] = static_cast<int16_t>(b);
    TrainingPoints[slot] = 25;
    ++ManagedBoxerCount;
    if (ManagedBoxerCount > 1)
        boxer.portrait = FreshPortrait(b);
    // An unranked signing enters the rankings near the bottom of his class.
    if (boxer.rank > 100) {
        for (int i = 0; i < BoxerCount; ++i) {
            Boxer& other = Boxers[i];
            if (other.rank >= 95 && other.rank <= 100 && other.weightClass == boxer.weightClass &&
                other.managerId != ManagedByPlayer) {
                const int16_t rank = other.rank;
                other.rank = boxer.rank;
                boxer.rank = rank;
                break;
            }
        }
    }
    BuildSearchList();
    SortSearchList(SortBySurname);
    SearchSelection = -1;
}

}  // namespace

OfferOutcome OfferContract()
{
    // A selection kept from an earlier career may name one of this career's own boxers:
    // signing him again would put him in two slots.
    const bool own = IsBoxer(SearchSelection) && Boxers[SearchSelection].managerId == ManagedByPlayer;
    if (SearchSelection == -1 || own || OfferYears == 0 || OfferShares == 0) {
        PopupId = InvalidOfferMessage;
        return OfferOutcome::NotMade;
    }
    if (ManagedBoxerCount >= SlotCount) {
        PopupId = StableFullMessage;
        return OfferOutcome::NotMade;
    }
    if (!IsBoxer(SearchSelection))
        return OfferOutcome::NotMade;
    const Boxer& boxer = Boxers[SearchSelection];
    // The draws in this order: years, then the value's divisor, then the rank's.
    const int16_t offer = static_cast<int16_t>(OfferYears * (Rnd(5) + 5) + OfferShares + TheManager.negotiating * 3 +
                                               TheManager.reputation * 25);
    const int32_t valueDemand = boxer.value / (Rnd(15) + 11);
    const int32_t demand = valueDemand + (150 - boxer.rank) / (Rnd(5) + 2);
    if (offer > demand) {
        SignBoxer(SearchSelection);
        return OfferOutcome::Signed;
    }
    PopupId = OfferRefusedMessage;
    return OfferOutcome::Refused;
}
