/*
 * Exercises InterfaceStore, a list of ReflAttr records with a fixed capacity, kept in append order
 * together with an index from each name to the ascending positions that hold it. Appending,
 * renaming, dropping the last record and clearing must each keep that index in step with the
 * records. Reads outside the count, a drop from an empty store and appends past the capacity throw
 * Error, and most of those messages are compared word for word. The fixture is built anew for each
 * test, so every test starts from an empty store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/rock/interface_store.h"

using namespace brimel;

namespace {

// Sets only the name and VpUpper; every other field keeps ReflAttr's defaults.
ReflAttr Named(const std::string& name, double vpUpper = 2438) {
    ReflAttr record;
    record.Name = name;
    record.VpUpper = vpUpper;
    return record;
}

// Returns the Error message the action throws, or "(no error)" when it returns, so a missing throw
// shows up as a mismatched string; the plain function pointer takes only lambdas that capture
// nothing.
std::string MessageOf(void (*action)(InterfaceStore&), InterfaceStore& store) {
    try {
        action(store);
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

class InterfaceStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<InterfaceStore> store = std::make_unique<InterfaceStore>();
    void fill(int n) {
        // The names R0, R1, ... are all different, so each name's index entry holds one position.
        for (int k = 0; k < n; ++k) store->append(Named("R" + std::to_string(k)));
    }
};

TEST_F(InterfaceStoreTest, AppendsAtTheCountAndIndexesNames) {
    EXPECT_EQ(store->capacity(), 50000);
    // append returns the position the record got, which is the count before the call.
    EXPECT_EQ(store->append(Named("A", 1)), 0);
    EXPECT_EQ(store->append(Named("B", 2)), 1);
    // A repeated name is allowed and adds a second position to that name's list.
    EXPECT_EQ(store->append(Named("A", 3)), 2);
    EXPECT_EQ(store->InterfaceCount(), 3);
    // room is capacity minus count: 50000 - 3 = 49997.
    EXPECT_EQ(store->room(), 49997);
    EXPECT_EQ(store->record(2).VpUpper, 3);
    EXPECT_EQ(store->indicesOf("A"), (std::vector<int>{0, 2}));
    EXPECT_EQ(store->indicesOf("B"), (std::vector<int>{1}));
    EXPECT_TRUE(store->indicesOf("C").empty());
    EXPECT_TRUE(store->nameTaken("B"));
    // Lookups are exact and case-sensitive.
    EXPECT_FALSE(store->nameTaken("b")); // exact, case-sensitive
}

TEST_F(InterfaceStoreTest, RecordOutsideTheCountIsAnError) {
    fill(3);
    EXPECT_THROW(store->record(3), Error);
    EXPECT_THROW(store->record(-1), Error);
    try {
        store->record(3);
    } catch (const Error& e) {
        // The message names the bad index and the current count.
        EXPECT_EQ(std::string(e.what()), "List index (3) out of bounds: the interface list holds 3 interfaces");
    }
}

TEST_F(InterfaceStoreTest, RenameKeepsTheIndexAscending) {
    store->append(Named("A"));
    store->append(Named("B"));
    store->append(Named("A"));
    // Position 2 leaves A's list and joins B's after 1, so B reads {1, 2}.
    store->rename(2, "B");
    EXPECT_EQ(store->indicesOf("A"), (std::vector<int>{0}));
    EXPECT_EQ(store->indicesOf("B"), (std::vector<int>{1, 2}));
    // Position 0 goes in front of 1 and 2 in B's list; A's list empties, so A is no longer taken.
    store->rename(0, "B");
    EXPECT_EQ(store->indicesOf("B"), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(store->nameTaken("A"));
    EXPECT_EQ(store->record(0).Name, "B");
    // Renaming the middle record out of B leaves B's list with a gap, still ascending.
    store->rename(1, "C");
    EXPECT_EQ(store->indicesOf("B"), (std::vector<int>{0, 2}));
    EXPECT_EQ(store->indicesOf("C"), (std::vector<int>{1}));
    // rename checks the position like record does.
    EXPECT_THROW(store->rename(3, "D"), Error);
}

TEST_F(InterfaceStoreTest, SetMeansChangesOnlyTheSixMeans) {
    ReflAttr record = Named("A");
    record.VpUpperStd = 5;
    record.Marker = 1000;
    store->append(record);
    // The six means arrive in a fixed order: the fifth lands in VsLower and the sixth in DenLower.
    store->setMeans(0, {1, 2, 3, 4, 5, 6});
    const ReflAttr& stored = store->record(0);
    EXPECT_EQ(stored.means().VsLower, 5);
    EXPECT_EQ(stored.DenLower, 6);
    // The standard deviation and the marker set before append are left as they were.
    EXPECT_EQ(stored.VpUpperStd, 5);
    EXPECT_EQ(stored.Marker, 1000);
}

TEST_F(InterfaceStoreTest, DropLastForgetsItsName) {
    store->append(Named("A"));
    store->append(Named("B"));
    store->append(Named("A"));
    // Removes position 2 and only that position from A's list.
    store->dropLast();
    EXPECT_EQ(store->InterfaceCount(), 2);
    EXPECT_EQ(store->indicesOf("A"), (std::vector<int>{0}));
    store->dropLast();
    EXPECT_FALSE(store->nameTaken("B"));
    store->dropLast();
    // Three drops empty the store; a fourth throws.
    EXPECT_THROW(store->dropLast(), Error);
}

TEST_F(InterfaceStoreTest, ClearFreesAllNamesAndStartsAtZero) {
    fill(3);
    store->clear();
    EXPECT_EQ(store->InterfaceCount(), 0);
    EXPECT_FALSE(store->nameTaken("R1"));
    // After clear, positions start again at 0 and the old names can be used again.
    EXPECT_EQ(store->append(Named("R1")), 0);
    EXPECT_EQ(store->indicesOf("R1"), (std::vector<int>{0}));
}

TEST_F(InterfaceStoreTest, AppendPastTheCapacityIsRefused) {
    // Fills the store to exactly kCapacity, names R0 to R49999.
    fill(InterfaceStore::kCapacity);
    EXPECT_EQ(store->room(), 0);
    // The refused append changes nothing: the count, the index and the last record checked below
    // are as they were before it.
    EXPECT_EQ(MessageOf([](InterfaceStore& s) { s.append(Named("one too many")); }, *store),
              "The interface list is full: it holds at most 50000 interfaces. Delete all interfaces to make room.");
    EXPECT_EQ(store->InterfaceCount(), 50000);
    EXPECT_FALSE(store->nameTaken("one too many"));
    EXPECT_EQ(store->record(49999).Name, "R49999");
}

TEST_F(InterfaceStoreTest, RequireRoomSaysHowManyStillFit) {
    fill(49600);
    // 49600 + 400 = 50000 fits exactly; asking for 0 passes even though no append follows.
    EXPECT_NO_THROW(store->requireRoom(400));
    EXPECT_NO_THROW(store->requireRoom(0));
    // One past the room is refused, and the message gives the 400 that still fit.
    EXPECT_EQ(MessageOf([](InterfaceStore& s) { s.requireRoom(401); }, *store),
              "Not enough room for 401 realizations: the interface list holds at most 50000 interfaces "
              "and only 400 more realizations fit.");
}

} // namespace
