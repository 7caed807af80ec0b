/*
 * Holds interface records with their display state. Entry k sits in block k / kBlockSize at slot k
 * % kBlockSize, and a name index maps each name to the ascending list of indices that carry it.
 * Blocks and the index are read by dereference and changed through edit(). setState avoids edit()
 * when nothing changes, and sharesRecord asks whether two stores hold the same block. Entries are
 * added and removed only at the end, up to kCapacity, so the index lists stay sorted.
 */
#include "core/rock/interface_store.h"

#include <algorithm>
#include <utility>

#include "core/base/error.h"

namespace brimel {

// Copies only the six means; the deviations, correlations, name and depths stay as they are.
void ReflAttr::setMeans(const ElasticPair& m) {
    VpUpper = m.VpUpper;
    VsUpper = m.VsUpper;
    DenUpper = m.DenUpper;
    VpLower = m.VpLower;
    VsLower = m.VsLower;
    DenLower = m.DenLower;
}

namespace {

void CheckIndex(int k, int count) {
    if (k < 0 || k >= count)
        throw Error("List index (" + std::to_string(k) + ") out of bounds: the interface list holds " +
                    std::to_string(count) + " interfaces");
}

} // namespace

InterfaceStore::InterfaceStore() = default;

// The fields are compared with ==, so a record with a NaN field is never equal to anything, itself
// included.
bool ReflAttr::operator==(const ReflAttr& o) const {
    return Name == o.Name && Marker == o.Marker && UpperTop == o.UpperTop && LowerBase == o.LowerBase &&
           VpUpper == o.VpUpper && VpUpperStd == o.VpUpperStd && VsUpper == o.VsUpper && VsUpperStd == o.VsUpperStd &&
           DenUpper == o.DenUpper && DenUpperStd == o.DenUpperStd && VpLower == o.VpLower &&
           VpLowerStd == o.VpLowerStd && VsLower == o.VsLower && VsLowerStd == o.VsLowerStd && DenLower == o.DenLower &&
           DenLowerStd == o.DenLowerStd && CorrVpVsUpper == o.CorrVpVsUpper && CorrVpDenUpper == o.CorrVpDenUpper &&
           CorrVsDenUpper == o.CorrVsDenUpper && CorrVpVsLower == o.CorrVpVsLower &&
           CorrVpDenLower == o.CorrVpDenLower && CorrVsDenLower == o.CorrVsDenLower && DepthUnit == o.DepthUnit;
}

const InterfaceStore::Entry& InterfaceStore::entry(int k) const {
    CheckIndex(k, count_);
    // The block is found by integer division and the slot by the remainder.
    return (*blocks_[k / kBlockSize])[k % kBlockSize];
}

InterfaceStore::Entry& InterfaceStore::editEntry(int k) {
    CheckIndex(k, count_);
    return blocks_[k / kBlockSize].edit()[k % kBlockSize];
}

const ReflAttr& InterfaceStore::record(int k) const {
    return entry(k).attr;
}

const RecordState& InterfaceStore::state(int k) const {
    return entry(k).state;
}

int InterfaceStore::append(const ReflAttr& record, const RecordState& state) {
    if (count_ >= kCapacity)
        throw Error("The interface list is full: it holds at most " + std::to_string(kCapacity) +
                    " interfaces. Delete all interfaces to make room.");
    const int k = count_;
    // A new block is started only when k falls into a block that does not exist yet. Its full
    // capacity is reserved at once.
    if (k / kBlockSize >= static_cast<int>(blocks_.size())) {
        Block block;
        block.reserve(kBlockSize);
        blocks_.emplace_back(std::move(block));
    }
    blocks_.back().edit().push_back({record, state});
    byName_.edit()[record.Name].push_back(k); // k is the largest index so far: the list stays ascending
    ++count_;
    return k;
}

void InterfaceStore::requireRoom(int n) const {
    if (n <= room()) return;
    throw Error("Not enough room for " + std::to_string(n) + " realizations: the interface list holds at most " +
                std::to_string(kCapacity) + " interfaces and only " + std::to_string(room()) +
                " more realizations fit.");
}

void InterfaceStore::dropLast() {
    // Removing from an empty store throws rather than doing nothing.
    if (count_ == 0) throw Error("The interface list is empty: there is no last interface to remove");
    const int k = count_ - 1;
    NameIndex& names = byName_.edit();
    // The name is looked up while the entry still exists, before it is popped.
    auto found = names.find(record(k).Name);
    if (found != names.end()) {
        found->second.pop_back(); // k is the last, hence largest, index of its name
        if (found->second.empty()) names.erase(found);
    }
    Block& block = blocks_.back().edit();
    block.pop_back();
    // A block left empty is removed, so the next append starts a fresh block at the same position.
    if (block.empty()) blocks_.pop_back();
    count_ = k;
}

bool InterfaceStore::nameTaken(const std::string& name) const {
    return byName_->count(name) != 0;
}

const std::vector<int>& InterfaceStore::indicesOf(const std::string& name) const {
    static const std::vector<int> none;
    auto found = byName_->find(name);
    return found == byName_->end() ? none : found->second;
}

void InterfaceStore::rename(int k, const std::string& newName) {
    CheckIndex(k, count_);
    // A rename to the same name returns early and leaves the index and blocks unedited.
    if (record(k).Name == newName) return;

    NameIndex& names = byName_.edit();
    auto old = names.find(record(k).Name);
    if (old != names.end()) {
        std::vector<int>& indices = old->second;
        // lower_bound finds k in the sorted list of the old name.
        indices.erase(std::lower_bound(indices.begin(), indices.end(), k));
        if (indices.empty()) names.erase(old);
    }
    std::vector<int>& indices = names[newName];
    // k is inserted at its sorted place, which keeps every index list ascending.
    indices.insert(std::lower_bound(indices.begin(), indices.end(), k), k);
    editEntry(k).attr.Name = newName;
}

void InterfaceStore::setMeans(int k, const ElasticPair& means) {
    editEntry(k).attr.setMeans(means);
}

void InterfaceStore::setState(int k, const RecordState& state) {
    if (entry(k).state == state) return; // keeps the block shared
    editEntry(k).state = state;
}

void InterfaceStore::clear() {
    blocks_.clear();
    count_ = 0;
    // The name index is replaced by an empty one along with the blocks.
    byName_.set({});
}

bool InterfaceStore::sharesRecord(const InterfaceStore& other, int k) const {
    // The test is on the whole block holding k, not on record k alone. It is false when either
    // store lacks index k or that block.
    const std::size_t block = static_cast<std::size_t>(k / kBlockSize);
    return k < count_ && k < other.count_ && block < blocks_.size() && block < other.blocks_.size() &&
           blocks_[block].sameAs(other.blocks_[block]);
}

} // namespace brimel
