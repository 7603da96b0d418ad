/*
 * Checks the order of draws, the counts and the rules for changes in three containers. RandomList
 * hands out its elements in shuffled passes and refills itself when a pass is used up, CyclicList
 * goes round from last to first, and ReadOnlyDictionary is a live view of a map that its owner can
 * still change. Tests that depend on chance seed engine::Random first, so a failure comes back on
 * the next run.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/random.h"
#include "game/data/cyclic_list.h"
#include "game/data/name.h"
#include "game/data/random_list.h"
#include "game/data/read_only_dictionary.h"

namespace game {
namespace {

using N = Name;

// Draws `passes` full passes and returns them one per entry.
std::vector<std::vector<Name>> DrawPasses(RandomList<Name>& bag, int passes) {
    // The bag must stand at the start of a pass. If some elements were already drawn, the groups
    // returned here would straddle two passes.
    std::vector<std::vector<Name>> out;
    for (int p = 0; p < passes; ++p) {
        std::vector<Name> pass;
        for (int i = 0, n = bag.Count(); i < n; ++i) pass.push_back(bag.Get());
        out.push_back(pass);
    }
    return out;
}

TEST(RandomListTest, EmptyBagGivesTheDefaultAndStaysEmpty) {
    RandomList<Name> bag(std::vector<Name>{});
    // With nothing to refill from, Get has to return the default value instead of drawing or
    // looping.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bag.Get(), N::None);
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_EQ(bag.CountLeft(), 0);
}

TEST(RandomListTest, EveryPassHandsOutEachElementOnceAndNeverRepeatsAcrossARefill) {
    for (int seed = 1; seed <= 50; ++seed) {
        engine::Random::InitState(seed);
        RandomList<Name> bag{N::Toad, N::Web};
        // None is not in the bag, so the first draw cannot be taken for a repeat.
        Name last = N::None;
        for (const auto& pass : DrawPasses(bag, 10)) {
            // A multiset ignores the order but keeps the number of copies, so a lost or doubled
            // element shows.
            EXPECT_EQ(std::multiset<Name>(pass.begin(), pass.end()), (std::multiset<Name>{N::Toad, N::Web}));
            // With two elements, a pass of Toad, Web must be followed by one that starts with
            // Toad. Many seeds are tried because a plain shuffle would get this right by luck half
            // of the time.
            EXPECT_NE(pass.front(), last) << "seed " << seed;
            last = pass.back();
        }
    }
}

TEST(RandomListTest, SingleElementComesEveryTime) {
    RandomList<Name> bag{N::Amanita};
    // The rule against repeats has to give way here, as there is no other element to swap in.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bag.Get(), N::Amanita);
}

// A drawn duplicate equal to the last one is replaced by its neighbour, which may be the other copy.
TEST(RandomListTest, DuplicatesCountSeparatelyAndMayRepeat) {
    bool repeated = false;
    for (int seed = 1; seed <= 50; ++seed) {
        engine::Random::InitState(seed);
        RandomList<Name> bag{N::Toad, N::Toad, N::Web};
        Name last = N::None;
        for (const auto& pass : DrawPasses(bag, 6)) {
            EXPECT_EQ(std::multiset<Name>(pass.begin(), pass.end()), (std::multiset<Name>{N::Toad, N::Toad, N::Web}));
            for (Name n : pass) {
                // The last draw is carried over from pass to pass, so repeats within a pass and
                // across a refill both count. One repeat among all the seeds is enough.
                repeated |= n == last;
                last = n;
            }
        }
    }
    EXPECT_TRUE(repeated);
}

TEST(RandomListTest, RemoveFromAllKeepsThePassButRemoveTakesItOut) {
    for (bool fromPassToo : {false, true}) {
        engine::Random::InitState(3);
        RandomList<Name> bag{N::Toad, N::Web, N::DeathCap, N::EggQuail};
        Name first = bag.Get();
        // The target must still be waiting in the current pass, so it may not be the element just
        // drawn.
        Name target = first == N::Toad ? N::Web : N::Toad;
        EXPECT_TRUE(fromPassToo ? bag.Remove(target) : bag.RemoveFromAll(target));
        std::vector<Name> rest;
        while (bag.CountLeft() > 0) rest.push_back(bag.Get());
        // RemoveFromAll leaves the current pass alone, so the target still comes once. Remove
        // takes it out of the pass as well.
        EXPECT_EQ(std::count(rest.begin(), rest.end(), target), fromPassToo ? 0 : 1);
        EXPECT_EQ(bag.Count(), 3);
        // These three draws are the next pass, which is filled from the shortened list in both
        // cases.
        for (int i = 0; i < 3; ++i) EXPECT_NE(bag.Get(), target);
        EXPECT_FALSE(bag.RemoveFromAll(target));
    }
}

TEST(RandomListTest, SharedListGrowsFromTheNextPassAndAddJoinsTheCurrentOne) {
    auto list = std::make_shared<std::vector<Name>>(std::vector<Name>{N::Toad, N::Web});
    RandomList<Name> bag(list);
    bag.Get();
    list->push_back(N::Amanita);
    // The pass is a copy made when it was filled, so it has one element left. Count reads the
    // shared list and already sees three.
    EXPECT_EQ(bag.CountLeft(), 1);
    EXPECT_EQ(bag.Count(), 3);
    bag.Get();
    std::multiset<Name> next;
    for (int i = 0; i < 3; ++i) next.insert(bag.Get());
    EXPECT_EQ(next, (std::multiset<Name>{N::Toad, N::Web, N::Amanita}));

    bag.Add(N::Protoplasm);  // joins the pass under way and the caller's list
    // The three draws above used up the pass, so the added element is alone in it and must come
    // next.
    EXPECT_EQ(bag.CountLeft(), 1);
    EXPECT_EQ(list->back(), N::Protoplasm);
    EXPECT_EQ(bag.Get(), N::Protoplasm);
}

TEST(RandomListTest, SeededGeneratorRepeatsTheDraws) {
    auto draw = [] {
        engine::Random::InitState(99);
        RandomList<int> bag{1, 2, 3, 4, 5, 6, 7};
        std::vector<int> out;
        // Twenty draws from seven elements are two full passes and six of a third, so the refills
        // have to follow the seed too.
        for (int i = 0; i < 20; ++i) out.push_back(bag.Get());
        return out;
    };
    EXPECT_EQ(draw(), draw());
}

TEST(CyclicListTest, HandsOutFromLastToFirstAndKeepsTwoElements) {
    CyclicList<char> cycle{'A', 'B', 'C'};
    std::string got;
    for (int i = 0; i < 6; ++i) got += cycle.Get();
    EXPECT_EQ(got, "CBACBA");

    CyclicList<char> pair{'A', 'B'};
    // A removal that would leave a single element is refused, in line with the constructor, which
    // throws for a list of one.
    EXPECT_FALSE(pair.RemoveFromAll('A'));
    EXPECT_EQ(pair.Count(), 2);
    EXPECT_TRUE(cycle.RemoveFromAll('B'));
    EXPECT_EQ(cycle.Count(), 2);

    try {
        CyclicList<char> one{'A'};
        FAIL();
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Received list contains one or none elements.");
    }
}

TEST(ReadOnlyDictionaryTest, ShowsTheOwnersChangesAndRefusesItsOwn) {
    auto owned = std::make_shared<std::map<std::string, int>>(std::map<std::string, int>{{"a", 1}});
    ReadOnlyDictionary<std::map<std::string, int>> view(owned);

    // FAIL() returns from the lambda only, so a change that goes through is recorded and the
    // remaining calls are still tried.
    auto expectRefused = [](auto&& call) {
        try {
            call();
            FAIL() << "a change went through";
        } catch (const engine::NotSupportedException& e) {
            EXPECT_STREQ(e.what(), "This dictionary is read-only");
        }
    };
    expectRefused([&] { view.Clear(); });
    expectRefused([&] { view.Add("b", 2); });
    expectRefused([&] { view.Remove("a"); });
    expectRefused([&] { view.Set("a", 5); });
    expectRefused([&] { view.Add(std::pair<const std::string, int>{"b", 2}); });
    expectRefused([&] { view.Remove(std::pair<const std::string, int>{"a", 1}); });
    // The size is compared before the value is read, because operator[] on a map adds a key that
    // is absent.
    EXPECT_EQ(owned->size(), 1u);
    EXPECT_EQ((*owned)["a"], 1);

    (*owned)["b"] = 2;
    EXPECT_EQ(view.Count(), 2);
    EXPECT_EQ(view["b"], 2);
    EXPECT_TRUE(view.ContainsKey("b"));
    EXPECT_TRUE(view.Contains({"b", 2}));
    // Contains compares the value as well as the key.
    EXPECT_FALSE(view.Contains({"b", 3}));
    int value = 0;
    EXPECT_TRUE(view.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(view.TryGetValue("z", value));
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "b"}));
    std::vector<std::pair<std::string, int>> copy(3);
    // Two entries starting at index 1 fill slots 1 and 2 of the three, so "b" ends up last.
    // Starting at 2 would need a fourth slot, and that throws.
    view.CopyTo(copy, 1);
    EXPECT_EQ(copy[2], (std::pair<std::string, int>{"b", 2}));
    EXPECT_THROW(view.CopyTo(copy, 2), std::out_of_range);
}

}  // namespace
}  // namespace game
