// The records a change touched, as views hear them: found across the store's
// blocks, whatever their size.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/workspace/workspace_change.h"

namespace brimel {
namespace {

// Builds count records named R0, R1, and so on, each with a different upper Vp (2500 + k), so that
// no two records are equal.
InterfaceStore StoreOf(int count) {
    InterfaceStore store;
    for (int k = 0; k < count; ++k) {
        ReflAttr record;
        record.Name = "R" + std::to_string(k);
        record.setMeans({2500.0 + k, 1200, 2.3, 2700, 1400, 2.2});
        store.append(record);
    }
    return store;
}

// A change applied to a store of count records, and the record indices ChangedRecords must list as
// added, removed and changed.
struct ChangeCase {
    const char* name;
    int count; // records before the change
    std::function<void(InterfaceStore&)> change;
    std::vector<int> added, removed, changed;
};

// Past one block by 7, so a store of kPast records spans two blocks.
const int kPast = InterfaceStore::kBlockSize + 7; // one block and a part

// Renaming at index kBlockSize - 1 touches the last record of the first block, and appending to a
// store of exactly kBlockSize records starts a second block.
const ChangeCase kCases[] = {
    {"Nothing", kPast, [](InterfaceStore&) {}, {}, {}, {}},
    {"RenamedInTheSecondBlock", kPast, [](InterfaceStore& s) { s.rename(kPast - 1, "X"); }, {}, {}, {kPast - 1}},
    {"RenamedAtTheBlockEdge",
     kPast,
     [](InterfaceStore& s) { s.rename(InterfaceStore::kBlockSize - 1, "X"); },
     {},
     {},
     {InterfaceStore::kBlockSize - 1}},
    {"AppendedAtTheBlockEdge",
     InterfaceStore::kBlockSize,
     [](InterfaceStore& s) { s.append(ReflAttr{}); },
     {InterfaceStore::kBlockSize},
     {},
     {}},
    {"DroppedLast", kPast, [](InterfaceStore& s) { s.dropLast(); }, {}, {kPast - 1}, {}},
    {"Hidden",
     3,
     [](InterfaceStore& s) {
         // Hiding a record lists it as changed.
         RecordState state = s.state(1);
         state.shown = false;
         s.setState(1, state);
     },
     {},
     {},
     {1}},
    {"NoLongerLive",
     3,
     [](InterfaceStore& s) {
         // A record that is no longer live is listed as removed, not changed.
         RecordState state = s.state(0);
         state.live = false;
         s.setState(0, state);
     },
     {},
     {0},
     {}},
    {"Cleared", 3, [](InterfaceStore& s) { s.clear(); }, {}, {0, 1, 2}, {}},
};

class ChangedRecordsTest : public ::testing::TestWithParam<ChangeCase> {};

// Swapping before and after must swap the added and removed lists, while changed is not compared
// that way round.
TEST_P(ChangedRecordsTest, NameWhatDiffersAndNothingElse) {
    const InterfaceStore before = StoreOf(GetParam().count);
    InterfaceStore after = before; // shares every block until one is changed
    GetParam().change(after);
    // The comparison must find differences whether the blocks of the two stores are shared or
    // copied.
    const RecordChanges changes = ChangedRecords(before, after);
    EXPECT_EQ(changes.added, GetParam().added);
    EXPECT_EQ(changes.removed, GetParam().removed);
    EXPECT_EQ(changes.changed, GetParam().changed);
    // The other way round, what was added is removed.
    const RecordChanges back = ChangedRecords(after, before);
    EXPECT_EQ(back.added, GetParam().removed);
    EXPECT_EQ(back.removed, GetParam().added);
}

INSTANTIATE_TEST_SUITE_P(WorkspaceChange, ChangedRecordsTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace brimel
