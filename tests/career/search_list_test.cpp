/*
 * Checks how the search list is built, filtered and sorted. BuildSearchList writes boxer numbers
 * to SearchList in index order and their count to SearchCount; SortSearchList then reorders those
 * entries in place by a key, and CompareBoxers is the rule it has to agree with. The minima and
 * filter flags are globals, so a test sets them before it builds. IsBoxerInterested gives the same
 * answer for a boxer whatever was drawn before, which lets a test predict the filtered list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "career/career_fixture.h"
#include "game/career/search_list.h"

namespace {

std::vector<int> Listed()
{
    // Entries from SearchCount on are not part of the list and are left out.
    return std::vector<int>(SearchList, SearchList + SearchCount);
}

class SearchTest : public CareerTest {
protected:
    // Sets the search up after the fixture's own state. Minima of 1 without a filter hold back
    // none of the fixture's boxers, so a test narrows the list only by what it changes.
    void SetUp() override
    {
        CareerTest::SetUp();
        std::fill(std::begin(SearchMinima), std::end(SearchMinima), int16_t{1});
        FreeOnly = 0;
        InterestedOnly = 0;
    }
};

} // namespace

TEST_F(SearchTest, AllMinimaAtOneListsEveryoneButThePlayersBoxersInIndexOrder)
{
    Sign(5, 10);
    Sign(2000, 10);
    Boxers[9].managerId = RetiredBoxer;
    SearchScroll = 40;
    BuildSearchList();
    EXPECT_EQ(SearchCount, BoxerCount - 2);
    // The scroll position of the earlier list, 40, must not carry over to a new one.
    EXPECT_EQ(SearchScroll, 0);
    const std::vector<int> list = Listed();
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    EXPECT_EQ(std::count(list.begin(), list.end(), 5), 0);
    EXPECT_EQ(std::count(list.begin(), list.end(), 9), 1) << "retired boxers are listed";
}

TEST_F(SearchTest, EachMinimumTestsItsOwnSkill)
{
    // The minima follow the screen's spinners: strength, agility, endurance, quickness,
    // stamina, technique, charisma.
    const int skillOfMinimum[7] = {Strength, Agility, Endurance, Quickness, Stamina, Technique, Charisma};
    for (int m = 0; m < 7; ++m) {
        SetUp();
        Boxers[77].skills[skillOfMinimum[m]] = 39.6f;
        Boxers[78].skills[skillOfMinimum[m]] = 90.0f;
        for (int i = 0; i < BoxerCount; ++i)
            Boxers[i].skills[Charisma] = std::max(Boxers[i].skills[Charisma], 0.0f);
        // 39.6 passes a minimum of 39 but fails 40, so a skill is not rounded up before the
        // comparison. Everyone else sits at 38.9 in this one skill, and a minimum tied to another
        // skill would give a different list.
        SearchMinima[m] = 39;
        for (int i = 0; i < BoxerCount; ++i) {
            if (i != 77 && i != 78)
                Boxers[i].skills[skillOfMinimum[m]] = 38.9f;
        }
        BuildSearchList();
        EXPECT_EQ(Listed(), (std::vector<int>{77, 78})) << "minimum " << m;
        SearchMinima[m] = 40;
        BuildSearchList();
        EXPECT_EQ(Listed(), (std::vector<int>{78})) << "minimum " << m;
    }
    SetUp();
    SearchMinima[0] = 100;
    BuildSearchList();
    EXPECT_EQ(SearchCount, 0);
}

TEST_F(SearchTest, FiltersTakeFreeOrInterestedBoxers)
{
    TestHost::Now = 5555u;
    TheManager.charisma = 40;
    TheManager.reputation = 9;
    for (int i = 0; i < BoxerCount; ++i) {
        Boxers[i].rank = static_cast<int16_t>(i % 2 == 0 ? 50 : 150);
        Boxers[i].value = static_cast<int16_t>(i % 7 * 200);
    }
    std::vector<bool> interested(BoxerCount);
    int interestedCount = 0;
    for (int i = 0; i < BoxerCount; ++i) {
        interested[static_cast<size_t>(i)] = IsBoxerInterested(i);
        interestedCount += interested[static_cast<size_t>(i)];
    }
    // Both answers have to occur among the boxers, or the filter cases below could not tell a
    // working filter from none.
    ASSERT_GT(interestedCount, 0);
    ASSERT_LT(interestedCount, BoxerCount);
    struct Case {
        uint8_t freeOnly, interestedOnly;
    };
    for (const Case c : {Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        FreeOnly = c.freeOnly;
        InterestedOnly = c.interestedOnly;
        BuildSearchList();
        std::vector<int> expected;
        for (int i = 0; i < BoxerCount; ++i) {
            const bool free = Boxers[i].rank > 100;
            const bool wants = interested[static_cast<size_t>(i)];
            // A rank above 100 counts as free. With both flags set a boxer needs only one of the
            // two, so the second flag widens the list instead of narrowing it.
            if ((c.freeOnly && c.interestedOnly) ? (free || wants) : c.freeOnly ? free : wants)
                expected.push_back(i);
        }
        // The flags are uint8_t, which a stream prints as characters, hence the casts.
        EXPECT_EQ(Listed(), expected) << int(c.freeOnly) << int(c.interestedOnly);
    }
}

TEST_F(SearchTest, InterestIsFixedPerBoxerAndLeavesTheGeneratorOnTheClock)
{
    TestHost::Now = 5555u;
    TheManager.charisma = 30;
    for (int boxer : {0, 1, 250, 2499}) {
        SeedRandom(1);
        const bool first = IsBoxerInterested(boxer);
        EXPECT_EQ(RandomState(), 5555u);
        // A different seed before the second question shows that the answer does not hang on the
        // state the generator was in.
        SeedRandom(999);
        EXPECT_EQ(IsBoxerInterested(boxer), first) << boxer;
    }
    Boxers[3].value = 32000;  // far above anything the manager's side can reach
    EXPECT_FALSE(IsBoxerInterested(3));
}

TEST_F(SearchTest, SortsByNameUpAndBySkillDown)
{
    const char* names[] = {"", "Zeta", "Adams", "Ad", "Moreau", "adams"};
    SurnameCount = 5;
    for (int k = 1; k <= 5; ++k) {
        std::strcpy(Surnames[k].name, names[k]);
        Surnames[k].culture = 3;
    }
    for (int i = 0; i < BoxerCount; ++i) {
        Boxers[i].surname = static_cast<int16_t>((i * 7) % 6);  // entry 0: no surname
        // Each skill has its own multiplier, so a sort by the wrong one shows up. The least value,
        // 1.5, keeps everybody above the minimum of 1 and the list full.
        for (int s = 0; s < SkillCount; ++s)
            Boxers[i].skills[s] = static_cast<float>((i * (s + 3)) % 97) + 1.5f;
    }
    BuildSearchList();
    SortSearchList(SortBySurname);
    std::vector<int> list = Listed();
    ASSERT_EQ(list.size(), static_cast<size_t>(BoxerCount));
    // strcmp goes by character codes: the empty surname comes first, then Ad, Adams, Moreau, Zeta
    // and last adams, as small letters follow capitals.
    for (size_t k = 1; k < list.size(); ++k)
        ASSERT_LE(std::strcmp(Surnames[Boxers[list[k - 1]].surname].name, Surnames[Boxers[list[k]].surname].name), 0);
    EXPECT_EQ(Boxers[list.front()].surname, 0);
    std::sort(list.begin(), list.end());
    for (int i = 0; i < BoxerCount; ++i)
        ASSERT_EQ(list[static_cast<size_t>(i)], i) << "a permutation of the list";

    // Indexed by sort key. The loop starts at SortByStrength, so the first two places are only
    // fillers.
    const int skillOfKey[9] = {0, 0, Strength, Quickness, Agility, Stamina, Endurance, Technique, Charisma};
    for (int key = SortByStrength; key <= SortByCharisma; ++key) {
        SortSearchList(key);
        for (int k = 1; k < SearchCount; ++k)
            ASSERT_GE(Boxers[SearchList[k - 1]].skills[skillOfKey[key]], Boxers[SearchList[k]].skills[skillOfKey[key]])
                << "key " << key;
    }
    SearchCount = 1;
    SearchList[0] = 42;
    SortSearchList(SortBySurname);
    EXPECT_EQ(SearchList[0], 42);
}

// The sort must leave every boxer exactly where the game's exchange loop over CompareBoxers
// leaves him, equal keys included: random lists, from one key in all to few ties, by every
// key, short and full.
TEST_F(SearchTest, SortGivesTheOrderOfTheExchangeLoop)
{
    // Two entries hold the same text, so boxers with different surname numbers can still tie.
    const char* names[] = {"", "Ruiz", "Ruiz", "Abe", "Zola", "Ab", "abe", "Ruizz"};
    for (int k = 1; k < 8; ++k)
        std::strcpy(Surnames[k].name, names[k]);
    SurnameCount = 7;
    std::mt19937 draw(12);
    const auto below = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
    struct Case {
        int surnames;  // 1: everyone without a surname
        int skillValues;
        int listed;
    };
    const Case cases[] = {
        {1, 1, 40},        {2, 2, 2},        {2, 2, 3},        {3, 3, 7},      {8, 4, 60},
        {8, 2, 400},       {8, 1000, 400},   {8, 5, BoxerCount}, {3, 40, BoxerCount},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < BoxerCount; ++i) {
            Boxers[i].surname = static_cast<int16_t>(below(c.surnames));
            // Steps of 0.25 are exact in a float, so equal draws give truly equal keys.
            for (int skill = 0; skill < SkillCount; ++skill)
                Boxers[i].skills[skill] = 20.0f + 0.25f * static_cast<float>(below(c.skillValues));
        }
        // Any order a list can have: a build's, a sort's by another key.
        std::vector<int16_t> list(BoxerCount);
        std::iota(list.begin(), list.end(), int16_t{0});
        std::shuffle(list.begin(), list.end(), draw);
        list.resize(static_cast<size_t>(c.listed));
        for (int key = SortBySurname; key <= SortByCharisma; ++key) {
            // Every key starts from the same shuffled list, not from the order the last key left.
            std::vector<int16_t> exchanged = list;
            for (size_t i = 0; i < exchanged.size(); ++i) {
                for (size_t j = 0; j < exchanged.size(); ++j) {
                    // Both loops cover the whole list, and equal keys don't keep their order: from
                    // b1, b2, a the last round swaps a with b1 and gives a, b2, b1, where a stable
                    // sort would give a, b1, b2. SortSearchList has to reproduce just that.
                    if (CompareBoxers(exchanged[i], exchanged[j], key))
                        std::swap(exchanged[i], exchanged[j]);
                }
            }
            std::copy(list.begin(), list.end(), SearchList);
            SearchCount = static_cast<int16_t>(list.size());
            SortSearchList(key);
            ASSERT_EQ(std::vector<int16_t>(SearchList, SearchList + SearchCount), exchanged)
                << "key " << key << ", " << c.surnames << " surnames, " << c.skillValues << " skill values, "
                << c.listed << " listed";
        }
    }
}
