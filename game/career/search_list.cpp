#include "game/career/search_list.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "game/world/host.h"
#include "game/world/names.h"
#include "game/world/random.h"
#include "game/world/tables.h"

int16_t SearchScroll;
int16_t OfferYears;
int16_t OfferShares;

namespace {

const char* SurnameText(int boxer)
{
    return SurnameOf(Boxers[boxer]);
}

// The boxer skill each key sorts by.
int SkillOfKey(int key)
{
    switch (key) {
    case SortByStrength: return Strength;
    case SortByQuickness: return Quickness;
    case SortByAgility: return Agility;
    case SortByStamina: return Stamina;
    case SortByEndurance: return Endurance;
    case SortByTechnique: return Technique;
    default: return Charisma;
    }
}

// A listed boxer with his sort key as one number that orders as CompareBoxers does: the
// surname's first eight bytes, the first one highest and zeros past its end (as strcmp
// compares), or the skill's bits turned so that a higher skill is a lower number.
struct SortEntry {
    uint64_t key;
    int16_t boxer;
    int16_t pass;  // the exchange loop's pass that takes this entry in
};

uint64_t NameKey(const char* name)
{
    uint64_t head = 0;
    for (int k = 0; k < 8; ++k) {
        head <<= 8;
        if (*name != '\0')
            head |= static_cast<unsigned char>(*name++);
    }
    return head;
}

uint64_t SkillKey(float skill)
{
    // -0 and 0 are the same skill.
    const float value = skill == 0.0f ? 0.0f : skill;
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const uint32_t upward = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return ~upward;
}

// CompareBoxers over the entries' keys: only names whose first eight bytes agree need the
// rest compared.
struct SortOrder {
    bool byName;
    bool operator()(const SortEntry& a, const SortEntry& b) const
    {
        if (a.key != b.key)
            return a.key < b.key;
        return byName && (a.key & 0xFF) != 0 && std::strcmp(SurnameText(a.boxer) + 8, SurnameText(b.boxer) + 8) < 0;
    }
};

// Counts over places 0..size-1, all starting at `start`: a Fenwick tree, kept a power of two
// long so the search for a place needs no bounds test.
class CountTree {
public:
    CountTree(int size, int start)
    {
        while (length_ < static_cast<size_t>(size))
            length_ *= 2;
        counts_.assign(length_ + 1, 0);
        for (size_t i = 1; i <= length_; ++i) {
            counts_[i] += i <= static_cast<size_t>(size) ? start : 0;
            const size_t parent = i + (i & (~i + 1));
            if (parent <= length_)
                counts_[parent] += counts_[i];
        }
    }

    void Add(int place, int amount)
    {
        for (size_t i = static_cast<size_t>(place) + 1; i <= length_; i += i & (~i + 1))
            counts_[i] += amount;
    }

    // The sum over the places below `place`.
    int Below(int place) const
    {
        int sum = 0;
        for (size_t i = static_cast<size_t>(place); i > 0; i -= i & (~i + 1))
            sum += counts_[i];
        return sum;
    }

    // The first place whose count takes the sum from 0 past n (counts of 0 or 1). The steps
    // choose without branching: which way they go cannot be foretold.
    int FindNth(int n) const
    {
        size_t place = 0;
        for (size_t step = length_; step > 0; step /= 2) {
            const int count = counts_[place + step];
            const bool past = count <= n;
            place += past ? step : 0;
            n -= past ? count : 0;
        }
        return static_cast<int>(place);
    }

private:
    size_t length_ = 1;
    std::vector<int> counts_;
};

bool MeetsMinima(const Boxer& boxer)
{
    // The minima follow the search screen's spinners, not the boxer's skill order.
    const float* s = boxer.skills;
    return s[Strength] >= SearchMinima[0] && s[Agility] >= SearchMinima[1] &&
           s[Endurance] >= SearchMinima[2] && s[Quickness] >= SearchMinima[3] &&
           s[Stamina] >= SearchMinima[4] && s[Technique] >= SearchMinima[5] &&
           s[Charisma] >= SearchMinima[6];
}

} // namespace

void BuildSearchList()
{
    int count = 0;
    for (int i = 0; i < BoxerCount; ++i) {
        const Boxer& boxer = Boxers[i];
        if (!MeetsMinima(boxer) || boxer.managerId == ManagedByPlayer)
            continue;
        bool taken = true;
        if (FreeOnly && InterestedOnly)
            taken = boxer.rank > 100 || IsBoxerInterested(i);
        else if (FreeOnly)
            taken = boxer.rank > 100;
        else if (InterestedOnly)
            taken = IsBoxerInterested(i);
        if (taken)
            SearchList[count++] = static_cast<int16_t>(i);
    }
    SearchCount = static_cast<int16_t>(count);
    SearchScroll = 0;
}

bool CompareBoxers(int a, int b, int key)
{
    if (key == SortBySurname)
        return std::strcmp(SurnameText(a), SurnameText(b)) < 0;
    const int skill = SkillOfKey(key);
    return Boxers[a].skills[skill] > Boxers[b].skills[skill];
}

void SortSearchList(int key)
{
    // The order must be the one of the game's exchange loop: for every i, for every j over the
    // whole list, exchange entries i and j when i sorts before j. Its first pass leaves an
    // entry of the last key in entry 0. Each later pass i puts entry i behind the entries
    // 0..i-1 of its key or an earlier one, and moves the first entry of each run of a later key
    // to that run's end; the entries after i stay. So the runs of equal keys come in key order,
    // and each holds its key's entries as a ring, in pass order, that every later pass of an
    // earlier key turns by one. Those rings are worked out here, without the loop's count
    // squared comparisons.
    static SortEntry entries[BoxerCount];
    static SortEntry byKey[BoxerCount];
    static int runOf[BoxerCount];
    static int runStart[BoxerCount + 1];
    static int runSize[BoxerCount];
    static int turnsSeen[BoxerCount];
    static int front[BoxerCount];
    static int insertAt[BoxerCount];
    const int count = std::min<int>(SearchCount, BoxerCount);
    if (count < 2)
        return;
    const SortOrder before{key == SortBySurname};
    const int skill = SkillOfKey(key);
    for (int k = 0; k < count; ++k) {
        const int16_t boxer = SearchList[k];
        entries[k].key = before.byName ? NameKey(SurnameText(boxer)) : SkillKey(Boxers[boxer].skills[skill]);
        entries[k].boxer = boxer;
    }

    // The first pass, as the loop makes it.
    for (int j = 1; j < count; ++j) {
        if (before(entries[0], entries[j]))
            std::swap(entries[0], entries[j]);
    }
    for (int k = 0; k < count; ++k)
        entries[k].pass = static_cast<int16_t>(k);

    // The runs in key order, each run's entries in pass order.
    std::copy_n(entries, count, byKey);
    std::sort(byKey, byKey + count, [before](const SortEntry& a, const SortEntry& b) {
        return before(a, b) || (!before(b, a) && a.pass < b.pass);
    });
    int runs = 0;
    for (int k = 0; k < count; ++k) {
        if (k == 0 || before(byKey[k - 1], byKey[k]))
            runStart[runs++] = k;
        runOf[byKey[k].pass] = runs - 1;
    }
    runStart[runs] = count;

    // Each run's ring as read from its front: where each pass inserted its entry (just
    // before the front, after the turns since the run's last pass) and the front after it.
    // Rotating the run itself would cost its length at every pass.
    CountTree earlierPasses(runs, 0);
    std::fill_n(runSize, runs, 0);
    for (int t = 0; t < count; ++t) {
        const int r = runOf[t];
        const int size = runSize[r]++;
        const int turns = earlierPasses.Below(r);
        const int turned = turns - turnsSeen[r];
        turnsSeen[r] = turns;
        const int at = size > 0 ? (front[r] + turned) % size : 0;
        insertAt[t] = at;
        front[r] = (at + 1) % (size + 1);
        earlierPasses.Add(r, 1);
    }

    // Each run laid out in its part of the list, its insertions replayed from the last, and
    // turned by the turns after its last pass.
    CountTree freePlaces(count, 1);
    for (int r = 0; r < runs; ++r) {
        const int first = runStart[r];
        const int size = runSize[r];
        const int turned = earlierPasses.Below(r) - turnsSeen[r];
        const int ringFront = (front[r] + turned) % size;
        for (int m = first + size - 1; m >= first; --m) {
            // The places of the runs before are taken: the n-th free place is this run's.
            const int place = freePlaces.FindNth(insertAt[byKey[m].pass]);
            freePlaces.Add(place, -1);
            SearchList[first + (place - first - ringFront + size) % size] = byKey[m].boxer;
        }
    }
}

bool ScoutedValueShown()
{
    return Rnd(TheManager.scouting + 1) + 3 > 5;
}

bool IsBoxerInterested(int boxer)
{
    const Boxer& record = Boxers[boxer];
    SeedRandom(static_cast<uint32_t>(boxer));
    int s = Rnd(5);
    if (record.nation == TheManager.nation)
        s += Rnd(5);
    // Guarded divisors: a loaded career could hold a negative skill or reputation.
    s += Rnd(std::max(TheManager.charisma + 1, 1));
    s += Rnd(std::max(TheManager.reputation + 1, 1));
    const int v = record.value / 25 + Rnd(175);
    SeedRandom(HostMilliseconds());
    return v < s;
}

void ResetSearch()
{
    SearchScroll = 0;
    OfferYears = 0;
    OfferShares = 0;
}
