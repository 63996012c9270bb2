// Utils: random draws, weighted choice, list and dictionary helpers, scene objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "foundation/Utils.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using IntPairs = std::vector<Pair<int, float>>;

// ---- weighted choice -------------------------------------------------------

struct DrawCase {
    // Printed when the row fails, since the weights alone do not say which rule was broken.
    const char* what;
    IntPairs weights;
    // Measured on the scale of the summed weights, not from 0 to 1.
    float draw;
    int expected;
};

class UtilsWeightedKeyForDraw : public ::testing::TestWithParam<DrawCase> {};

// The weights are added up in list order and each key owns the stretch up to its running sum,
// upper end included. For 1 and 3 the ends are 1 and 4, so a draw of 1.0 gives 7 and 1.0001 gives
// 9.
TEST_P(UtilsWeightedKeyForDraw, PicksTheFirstSlotWhoseUpperEndReachesTheDraw) {
    const DrawCase& c = GetParam();
    EXPECT_EQ(Utils::GetWeightedKeyForDraw(c.weights, c.draw), c.expected) << c.what;
}

// A draw of 5 lies beyond the last end, 4, and falls back to the first key; an empty list has no
// key and gives 0. A weight of 0 ends at 0 and so still catches a draw of 0. Weights -1 and 2 end
// at -1 and 1, so a draw of 0 passes the first and takes the second.
INSTANTIATE_TEST_SUITE_P(
    Draws, UtilsWeightedKeyForDraw,
    ::testing::Values(DrawCase{"bottom", {{7, 1.0f}, {9, 3.0f}}, 0.0f, 7},
                      DrawCase{"inside the first slot", {{7, 1.0f}, {9, 3.0f}}, 0.5f, 7},
                      DrawCase{"exactly the first upper end", {{7, 1.0f}, {9, 3.0f}}, 1.0f, 7},
                      DrawCase{"just above it", {{7, 1.0f}, {9, 3.0f}}, 1.0001f, 9},
                      DrawCase{"top", {{7, 1.0f}, {9, 3.0f}}, 4.0f, 9},
                      DrawCase{"no slot reaches: the first key", {{7, 1.0f}, {9, 3.0f}}, 5.0f, 7},
                      DrawCase{"empty list", {}, 0.0f, 0},
                      DrawCase{"zero weight still has a slot at 0", {{1, 0.0f}, {2, 1.0f}}, 0.0f, 1},
                      DrawCase{"negative weights are not filtered", {{1, -1.0f}, {2, 2.0f}}, 0.0f, 2}));

// Key 7 holds 1 of 4 parts, so about 1000 of 4000 draws are expected. The standard deviation is
// about 27, which puts the limits of 850 and 1150 more than five deviations away, and the fixed
// seed makes the run repeatable.
TEST(UtilsWeightedKey, DrawsKeysInProportionToTheirWeights) {
    EXPECT_EQ(Utils::GetWeightedKey({}), 0);
    Random::InitState(1234);
    const IntPairs weights{{7, 1.0f}, {9, 3.0f}};
    int sevens = 0;
    for (int i = 0; i < 4000; ++i) {
        const int key = Utils::GetWeightedKey(weights);
        ASSERT_TRUE(key == 7 || key == 9) << key;
        sevens += key == 7;
    }
    EXPECT_GT(sevens, 850);
    EXPECT_LT(sevens, 1150);
}

// ---- random draws ----------------------------------------------------------

TEST(UtilsRandom, IntegerDrawsStayInTheHalfOpenRange) {
    // The range has five values, so 500 draws are plenty to meet each one. The set proves that -2
    // can be drawn and 3 cannot.
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int v = Utils::GetRandomInt(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

// A sign is -1 or 1 and not 0. Collecting the draws in sets checks the possible results without
// depending on their order.
TEST(UtilsRandom, CoinsAndSignsTakeBothValues) {
    Random::InitState(11);
    std::set<int> signs;
    std::set<bool> coins;
    for (int i = 0; i < 200; ++i) {
        signs.insert(Utils::GetRandomSign());
        coins.insert(Utils::GetRandomBool());
    }
    EXPECT_EQ(signs, (std::set<int>{-1, 1}));
    EXPECT_EQ(coins.size(), 2u);
}

// 1073741820 is 4 below 2^30, where floats lie 64 apart, so it becomes 1073741824. For the same
// reason the bound 1000001000 becomes 1000001024, and a result may exceed the bound passed in.
// INT64_MAX turns into 2^63, one more than the type holds, so the conversion back has to stop at
// the maximum.
TEST(UtilsRandom, LongDrawsGoThroughSinglePrecision) {
    EXPECT_EQ(Utils::GetRandomLong(1073741820, 1073741820), 1073741824) << "the bound rounds up as a float";
    EXPECT_EQ(Utils::GetRandomLong(-5, -5), -5);
    Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        const std::int64_t v = Utils::GetRandomLong(1000000000, 1000001000);
        ASSERT_EQ(v % 64, 0) << "near 10^9 the float step is 64: " << v;
        ASSERT_GE(v, 1000000000);
        ASSERT_LE(v, 1000001024);
    }
    EXPECT_EQ(Utils::GetRandomLong(INT64_MAX, INT64_MAX), INT64_MAX) << "2^63 as a float does not overflow";
}

// A probability of 0 must fail and one above 1 must succeed whatever is drawn, hence the
// repetition. IsEveryN() gives false for zero and negative n instead of dividing by them.
TEST(UtilsRandom, EdgeProbabilitiesAreCertain) {
    Random::InitState(5);
    for (int i = 0; i < 200; ++i) {
        ASSERT_FALSE(Utils::GetProbabilityOutcome(0.0f));
        ASSERT_TRUE(Utils::GetProbabilityOutcome(1.5f));
        ASSERT_FALSE(Utils::IsEveryN(0));
        ASSERT_FALSE(Utils::IsEveryN(-4));
        ASSERT_TRUE(Utils::IsEveryN(1));
    }
}

// The angle is in radians and the second argument is the length: a quarter turn with length 2
// gives (0, 2, 0). x and y carry rounding error from the trigonometry, whereas z is expected to be
// exactly 0.
TEST(UtilsRandom, VectorsFromAnglesAreInTheXYPlane) {
    const Vector3 up = Utils::GetVectorFromAngle(1.5707964f, 2.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 2.0f, 1e-6f);
    EXPECT_EQ(up.z, 0.0f);
    Random::InitState(9);
    for (int i = 0; i < 50; ++i) {
        const Vector3 v = Utils::GetVectorFromRandom(3.0f);
        ASSERT_NEAR(std::hypot(v.x, v.y), 3.0f, 1e-5f);
        ASSERT_EQ(v.z, 0.0f);
    }
}

// ---- lists -----------------------------------------------------------------

TEST(UtilsLists, EmptyListsReportOutOfRange) {
    // Taking an element from nothing throws instead of returning a default, so callers have to
    // check for an empty list first. Exclusion counts too: removing 2 twice from {2, 2} leaves no
    // candidate.
    std::vector<int> empty;
    EXPECT_THROW(Utils::GetRandomItem(empty), std::out_of_range);
    EXPECT_THROW(Utils::GetRandomItemAndRemove(empty), std::out_of_range);
    EXPECT_THROW(Utils::GetFirstItemAndRemove(empty), std::out_of_range);
    const std::vector<int> twos{2, 2};
    EXPECT_THROW(Utils::GetRandomItemExcluding(twos, std::vector<int>{2, 2}), std::out_of_range);
}

// The starting values are distinct, so a count of 0 after each call proves that the returned
// element is the one removed. Sorting at the end shows that none was lost or returned twice.
TEST(UtilsLists, RandomItemAndRemoveTakesOutExactlyTheChosenElement) {
    Random::InitState(21);
    std::vector<int> list{10, 20, 30, 40};
    std::vector<int> taken;
    while (!list.empty()) {
        const int item = Utils::GetRandomItemAndRemove(list);
        ASSERT_EQ(std::count(list.begin(), list.end(), item), 0) << item;
        taken.push_back(item);
    }
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<int>{10, 20, 30, 40}));

    // Taking the first item is not random and keeps the order of the rest, so the list can serve
    // as a queue.
    std::vector<std::string> queue{"a", "b"};
    EXPECT_EQ(Utils::GetFirstItemAndRemove(queue), "a");
    EXPECT_EQ(queue, (std::vector<std::string>{"b"}));
}

// Each entry in the exclusion list cancels one element, so {2} leaves 1, 2, 3 and {2, 2} leaves 1,
// 3. To rule a value out completely, it must be listed as often as it occurs. The source list is
// const and stays whole.
TEST(UtilsLists, ExcludingRemovesOnlyTheFirstOccurrenceOfEachExcludedElement) {
    Random::InitState(2);
    const std::vector<int> list{1, 2, 2, 3};
    std::set<int> seen;
    std::set<int> seenWithoutTwos;
    for (int i = 0; i < 300; ++i) {
        seen.insert(Utils::GetRandomItemExcluding(list, std::vector<int>{2}));
        seenWithoutTwos.insert(Utils::GetRandomItemExcluding(list, std::vector<int>{2, 2}));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3})) << "one 2 is left";
    EXPECT_EQ(seenWithoutTwos, (std::set<int>{1, 3}));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 2, 3}));
}

// One shuffle may return the original order, with a chance of 1 in 720 for six elements, so
// reordered gathers the result of 20 tries. Sorting each copy back proves that it holds the same
// elements.
TEST(UtilsLists, RandomizeListGivesAShuffledCopy) {
    Random::InitState(4);
    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    bool reordered = false;
    for (int i = 0; i < 20; ++i) {
        std::vector<int> shuffled = Utils::RandomizeList(list);
        reordered |= shuffled != list;
        std::sort(shuffled.begin(), shuffled.end());
        ASSERT_EQ(shuffled, list);
    }
    EXPECT_TRUE(reordered);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// The callback appends while the walk is running, which may move the vector's storage and would
// invalidate iterators. Walking by index and reading the size again each time reaches the new 7 at
// index 2.
TEST(UtilsLists, ForeachIndexedRereadsTheCountBeforeEachCall) {
    std::vector<int> list{5, 6};
    std::vector<std::pair<int, int>> calls;
    Utils::ForeachIndexed(list, [&](int item, int index) {
        calls.emplace_back(item, index);
        if (index == 0) list.push_back(7);  // grows the list under the walk
    });
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{5, 0}, {6, 1}, {7, 2}}));
}

// Drops the keys so that the expected values can be written as a plain list; the order is kept.
std::vector<float> Values(const std::vector<Pair<std::string, float>>& list) {
    std::vector<float> out;
    for (const auto& p : list) out.push_back(p.Value());
    return out;
}

// Two entries share the key "a", and just the first changes: 1 + 5 = 6, then 6 * 0.5 = 3. A key
// that is not in the list is ignored, and no entry is added for it.
TEST(UtilsLists, PairValueFunctionsTouchTheFirstMatchingKeyOnly) {
    std::vector<Pair<std::string, float>> list{{"a", 1.0f}, {"a", 1.0f}, {"b", 2.0f}};
    Utils::AddListValue(list, "a", 5.0f);
    EXPECT_EQ(Values(list), (std::vector<float>{6, 1, 2}));
    Utils::MultiplyListValueBy(list, "a", 0.5f);
    EXPECT_EQ(Values(list), (std::vector<float>{3, 1, 2}));
    Utils::AddListValue(list, "z", 100.0f);
    Utils::MultiplyListValueBy(list, "z", 100.0f);
    EXPECT_EQ(Values(list), (std::vector<float>{3, 1, 2}));
}

// The cap is the smallest value times the factor, 2 * 2 = 4, so 5 and 9 come down to 4 while 2
// stays. An empty list has no smallest value and must be left alone.
TEST(UtilsLists, CapMaxListValueCapsAtTheSmallestTimesTheFactor) {
    std::vector<Pair<std::string, float>> list{{"x", 2.0f}, {"y", 5.0f}, {"z", 9.0f}};
    Utils::CapMaxListValue(list, 2.0f);
    EXPECT_EQ(Values(list), (std::vector<float>{2, 4, 4}));
    std::vector<Pair<std::string, float>> empty;
    Utils::CapMaxListValue(empty, 2.0f);
    EXPECT_TRUE(empty.empty());
}

// ---- dictionaries ----------------------------------------------------------

TEST(UtilsDictionaries, AverageOfTheValues) {
    // An empty dictionary yields 0 instead of a division by zero. 5 / 2 must give 2.5, so the
    // division is not an integer one, and two INT_MAX values need a sum wider than int.
    EXPECT_EQ(Utils::GetDictValuesAverage(std::map<std::string, int>{}), 0.0f);
    EXPECT_EQ(Utils::GetDictValuesAverage(std::map<std::string, int>{{"a", 2}, {"b", 3}}), 2.5f);
    EXPECT_EQ(Utils::GetDictValuesAverage(std::unordered_map<int, int>{{1, INT_MAX}, {2, INT_MAX}}),
              static_cast<float>(INT_MAX))
        << "the sum does not wrap";
}

// A missing key starts from 0, so adding 3 and then 2 gives 5. INT_MAX + 1 must come out as
// INT_MIN; signed overflow is undefined in C++, so the addition cannot be done as a plain int sum.
TEST(UtilsDictionaries, SafeIncrementAddsMissingKeysAndWrapsAround) {
    std::map<int, int> counts;
    Utils::SafeIncrementDictKey(counts, 4, 3);
    Utils::SafeIncrementDictKey(counts, 4, 2);
    EXPECT_EQ(counts.at(4), 5);
    counts[9] = INT_MAX;
    Utils::SafeIncrementDictKey(counts, 9, 1);
    EXPECT_EQ(counts.at(9), INT_MIN);
}

// The values 9, 7, 5, 1 belong to the keys 2, 4, 1, 3. The pair list has the same order but holds
// its values as floats, even for an int dictionary.
TEST(UtilsDictionaries, SortedByValueLargestFirst) {
    const std::map<int, int> dict{{1, 5}, {2, 9}, {3, 1}, {4, 7}};
    EXPECT_EQ(Utils::GetDictKeysListSortedByValues(dict), (std::vector<int>{2, 4, 1, 3}));
    const auto pairs = Utils::GetDictListSortedByValues(dict);
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[0].Key(), 2);
    EXPECT_EQ(pairs[0].Value(), 9.0f);
    EXPECT_EQ(pairs[3].Key(), 3);
    EXPECT_EQ(pairs[3].Value(), 1.0f);
}

// ---- scene objects ---------------------------------------------------------

// A renderer as GetObjectByNameFragment looks for one.
class FakeRenderer : public Component {};

// Two objects named "Target" at different depths let the searches show which one they reach first,
// and the nested branch under A tests recursion.
class UtilsScene : public test::WorldFixture {
protected:
    // root
    //   A          (children B1, B2)
    //     B1       (child Target)
    //     B2
    //   Target     (second child of root)
    GameObject* root = nullptr;
    GameObject* a = nullptr;
    GameObject* b1 = nullptr;
    GameObject* b2 = nullptr;
    GameObject* deepTarget = nullptr;
    GameObject* target = nullptr;

    // Runs before each test, so tests may change the tree freely. Siblings are expected in
    // creation order, which makes A the first child of root and B1 the first child of A; several
    // tests depend on this.
    void SetUp() override {
        root = world.CreateObject("root");
        a = world.CreateObject("A", root);
        b1 = world.CreateObject("B1", a);
        deepTarget = world.CreateObject("Target", b1);
        b2 = world.CreateObject("B2", a);
        target = world.CreateObject("Target", root);
    }
    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (auto* o : objects) out.push_back(o->name());
        return out;
    }
};

// Own flags are overwritten without being remembered: B1, switched off by hand beforehand, comes
// back on together with A. activeSelf() ignores the parents, so the objects under A report true
// although root is still off. A null object is accepted and does nothing.
TEST_F(UtilsScene, ObjectActiveSetsTheOwnFlagOfEveryObjectBelow) {
    b1->SetActive(false);
    Utils::ObjectActive(root, false);
    for (GameObject* o : {root, a, b1, b2, deepTarget, target}) EXPECT_FALSE(o->activeSelf()) << o->name();
    Utils::ObjectActive(a, true);
    for (GameObject* o : {a, b1, b2, deepTarget}) EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(target->activeSelf());
    Utils::ObjectActive(nullptr, true);
}

// The deferred form leaves the child list unchanged until the frame ends. The immediate form
// shrinks it during the walk, so stepping an index forward would skip children; A, Target and C1
// must all be gone when the call returns.
TEST_F(UtilsScene, DestroyChildrenDestroysEveryChildDeferredOrAtOnce) {
    std::vector<Ref<GameObject>> children{Ref<GameObject>(b1), Ref<GameObject>(b2)};
    GameObject* b3 = world.CreateObject("B3", a);
    children.emplace_back(b3);
    Utils::DestroyChildren(a);
    EXPECT_EQ(a->childCount(), 3) << "deferred to the end of the frame";
    Step();
    for (const auto& c : children) EXPECT_FALSE(c);
    EXPECT_EQ(a->childCount(), 0);

    world.CreateObject("C1", root);
    Utils::DestroyChildren(root, true);
    EXPECT_EQ(root->childCount(), 0) << "all three go at once although the list shrinks meanwhile";
}

// A comes before the shallow Target among root's children and has a Target further down. A
// depth-first search would return that deeper one, so whole levels must be compared first.
TEST_F(UtilsScene, GetObjectByNameComparesEveryChildBeforeAnyGrandchild) {
    EXPECT_EQ(Utils::GetObjectByName(root, "Target"), target);
    EXPECT_EQ(Utils::GetObjectByName(a, "Target"), deepTarget);
    EXPECT_EQ(Utils::GetObjectByName(root, "root"), nullptr) << "the root itself is never compared";
    EXPECT_EQ(Utils::GetObjectByName(root, "target"), nullptr) << "case-sensitive";
    b1->SetActive(false);
    EXPECT_EQ(Utils::GetObjectByName(a, "Target"), deepTarget) << "inactive objects are searched too";
    world.CreateObject("B2", a);
    EXPECT_EQ(Utils::GetObjectByName(root, "B2"), b2) << "the first of two in order";
}

// GetAllChildren() goes level by level and leaves out the starting object, so the last "Target" is
// the deep one under B1.
TEST_F(UtilsScene, ChildListsInBreadthFirstAndDirectOrder) {
    EXPECT_EQ(Names(Utils::GetAllChildren(root)), (std::vector<std::string>{"A", "Target", "B1", "B2", "Target"}));
    EXPECT_EQ(Names(Utils::GetDirectChildren(a)), (std::vector<std::string>{"B1", "B2"}));
    EXPECT_TRUE(Utils::GetAllChildren(b2).empty());
}

// The fragment may stand anywhere in the name, and its case matters: "A" does not match "Target".
// Objects without the component are passed over, which is why "arg" finds the shallow Target.
// Unlike GetObjectByName(), this search skips inactive objects and includes the root.
TEST_F(UtilsScene, NameFragmentSearchLooksAtActiveRenderersFromTheRootDown) {
    b1->AddComponent<FakeRenderer>();
    b2->AddComponent<FakeRenderer>();
    target->AddComponent<FakeRenderer>();
    EXPECT_EQ(Utils::GetObjectByNameFragment<FakeRenderer>(root, "B"), b1);
    EXPECT_EQ(Utils::GetObjectByNameFragment<FakeRenderer>(root, "arg"), target);
    EXPECT_EQ(Utils::GetObjectByNameFragment<FakeRenderer>(root, "A"), nullptr) << "A carries no renderer";
    b1->SetActive(false);
    EXPECT_EQ(Utils::GetObjectByNameFragment<FakeRenderer>(root, "B"), b2);
    root->AddComponent<FakeRenderer>();
    EXPECT_EQ(Utils::GetObjectByNameFragment<FakeRenderer>(root, "oo"), root) << "the root is included";
}

// Hiding moves the object far down to y = -30000 and does not touch its active flag here. Showing
// it again sets y to 0, not to the earlier 2, so a caller that needs another height must restore
// it itself. x and z are kept.
TEST_F(UtilsScene, OnscreenAndLocalXChangeOneCoordinate) {
    a->transform().SetLocalPosition(Vector3(1, 2, 3));
    Utils::ObjectOnscreen(a, false);
    EXPECT_EQ(a->transform().localPosition(), Vector3(1, -30000, 3));
    Utils::ObjectOnscreen(a, true);
    EXPECT_EQ(a->transform().localPosition(), Vector3(1, 0, 3));
    Utils::SetObjectLocalX(a, 8);
    EXPECT_EQ(a->transform().localPosition(), Vector3(8, 0, 3));
}

}  // namespace
}  // namespace mz
