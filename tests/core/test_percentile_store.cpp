/*
 * Exercises PercentileStore, which keeps PercentileResult entries under the int ids that add
 * returns. Ids are not issued twice even after removal, remove and setShown ignore ids the store
 * does not hold, and each result keeps its own shown flag, which is true when added.
 * DefaultPercentileName builds the "P<level> of <count>" label.
 */
#include <gtest/gtest.h>

#include "core/workspace/percentile_store.h"

using namespace brimel;

namespace {

// A result with only its name set; every other field keeps its default.
PercentileResult Named(const std::string& name) {
    PercentileResult result;
    result.name = name;
    return result;
}

TEST(PercentileStore, IdsAreNeverReusedAndRemovalKeepsTheOthers) {
    PercentileStore store;
    const int first = store.add(Named("P10 of 3"));
    const int second = store.add(Named("P50 of 3"));
    const int third = store.add(Named("P90 of 3"));
    EXPECT_NE(first, second);
    // remove takes a list of ids. 999 was never issued, and it leaves the remaining results as
    // they were.
    store.remove({second, 999});
    EXPECT_FALSE(store.contains(second));
    ASSERT_TRUE(store.find(first));
    EXPECT_EQ(store.find(third)->name, "P90 of 3");
    const int fourth = store.add(Named("again"));
    EXPECT_NE(fourth, second);
    EXPECT_NE(fourth, third);
    // first, third and fourth remain.
    EXPECT_EQ(store.all().size(), 3u);
    store.clear();
    EXPECT_TRUE(store.empty());
    EXPECT_FALSE(store.find(first));
}

TEST(PercentileStore, ShownFlagIsKeptPerResult) {
    PercentileStore store;
    const int a = store.add(Named("a"));
    const int b = store.add(Named("b"));
    EXPECT_TRUE(store.find(a)->shown);
    store.setShown(a, false);
    EXPECT_FALSE(store.find(a)->shown);
    EXPECT_TRUE(store.find(b)->shown);
    store.setShown(12345, false); // unknown: nothing happens
    EXPECT_EQ(store.all().size(), 2u);
}

TEST(DefaultPercentileName, LevelAndCount) {
    EXPECT_EQ(DefaultPercentileName(10, 500), "P10 of 500");
    // A fractional level keeps its decimals, and a whole level prints without any.
    EXPECT_EQ(DefaultPercentileName(2.5, 7), "P2.5 of 7");
}

} // namespace
