#include "game/world/rankings.h"

#include <utility>

namespace {
Boxer Scratch[BoxerCount];
}

bool CompareWins(const Boxer& a, const Boxer& b)
{
    return a.wins > b.wins;
}

bool CompareStanding(const Boxer& a, const Boxer& b)
{
    if (a.value != b.value)
        return a.value > b.value;
    return CompareWins(a, b);
}

void RankWeightClass(int weightClass)
{
    int count = 0;
    for (int i = 0; i < BoxerCount; ++i) {
        Boxers[i].index = static_cast<uint32_t>(i);
        if (Boxers[i].weightClass == weightClass)
            Scratch[count++] = Boxers[i];
    }
    // This full double-pass exchange sort fixes the order of equal boxers; it must stay as it is.
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            if (CompareStanding(Scratch[i], Scratch[j]))
                std::swap(Scratch[i], Scratch[j]);
        }
    }
    for (int k = 0; k < count; ++k)
        Boxers[Scratch[k].index].rank = static_cast<int16_t>(k + 1);
}

void SetRankInClass(int boxer, int rank)
{
    for (int j = 0; j < BoxerCount; ++j) {
        if (Boxers[j].rank == rank && Boxers[j].weightClass == Boxers[boxer].weightClass) {
            std::swap(Boxers[j].rank, Boxers[boxer].rank);
            return;
        }
    }
}
