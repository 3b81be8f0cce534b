#include "game/world/rankings.h"

#include <utility>

namespace {

// The class's boxers while it is ranked: the sort reads only value and wins, so these
// small copies make exactly the exchanges that whole record copies would.
struct Standing {
    int16_t value;
    int16_t wins;
    int16_t boxer;
};
Standing Scratch[BoxerCount];

bool StandsAbove(int valueA, int winsA, int valueB, int winsB)
{
    if (valueA != valueB)
        return valueA > valueB;
    return winsA > winsB;
}

} // namespace

bool CompareWins(const Boxer& a, const Boxer& b)
{
    return a.wins > b.wins;
}

bool CompareStanding(const Boxer& a, const Boxer& b)
{
    return StandsAbove(a.value, a.wins, b.value, b.wins);
}

void RankWeightClass(int weightClass)
{
    int count = 0;
    for (int i = 0; i < BoxerCount; ++i) {
        Boxers[i].index = static_cast<uint32_t>(i);
        if (Boxers[i].weightClass == weightClass)
            Scratch[count++] = Standing{Boxers[i].value, Boxers[i].wins, static_cast<int16_t>(i)};
    }
    // This full double-pass exchange sort fixes the order of equal boxers; it must stay as it is.
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            if (StandsAbove(Scratch[i].value, Scratch[i].wins, Scratch[j].value, Scratch[j].wins))
                std::swap(Scratch[i], Scratch[j]);
        }
    }
    for (int k = 0; k < count; ++k)
        Boxers[Scratch[k].boxer].rank = static_cast<int16_t>(k + 1);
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
