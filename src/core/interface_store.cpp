/*
 * Keeps a fixed array of kCapacity interface records, a count of those in use, and a map from each
 * name to the ascending indices of the records that hold it. Records are only added at the end.
 * append, dropLast, rename and clear each update the map together with the array, so nameTaken and
 * indicesOf agree with the records.
 */
#include "interface_store.h"

#include <algorithm>
#include <utility>

#include "error.h"

namespace brimel {

void ReflAttr::setMeans(const ElasticPair& m) {
    VpUpper = m.VpUpper;
    VsUpper = m.VsUpper;
    DenUpper = m.DenUpper;
    VpLower = m.VpLower;
    VsLower = m.VsLower;
    DenLower = m.DenLower;
}

namespace {

// Shared bound check for record, rename and setMeans. Only indices of records in use (0 ..
// count-1) are valid, even though the array always holds kCapacity entries.
void CheckIndex(int k, int count) {
    if (k < 0 || k >= count)
        throw Error("List index (" + std::to_string(k) + ") out of bounds: the interface list holds " +
                    std::to_string(count) + " interfaces");
}

} // namespace

InterfaceStore::InterfaceStore() : InterfaceList(kCapacity) {
    byName_.reserve(kCapacity); // a full store never rehashes
}

const ReflAttr& InterfaceStore::record(int k) const {
    CheckIndex(k, count_);
    return InterfaceList[k];
}

int InterfaceStore::append(const ReflAttr& record) {
    if (count_ >= kCapacity)
        throw Error("The interface list is full: it holds at most " + std::to_string(kCapacity) +
                    " interfaces. Delete all interfaces to make room.");
    const int k = count_;
    InterfaceList[k] = record;
    byName_[record.Name].push_back(k); // k is the largest index so far: the list stays ascending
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
    if (count_ == 0) throw Error("The interface list is empty: there is no last interface to remove");
    const int k = count_ - 1;
    auto found = byName_.find(InterfaceList[k].Name);
    if (found != byName_.end()) {
        found->second.pop_back(); // k is the last, hence largest, index of its name
        if (found->second.empty()) byName_.erase(found);
    }
    // Resetting the slot drops the removed record's name and values before the count shrinks past
    // it.
    InterfaceList[k] = ReflAttr{};
    count_ = k;
}

bool InterfaceStore::nameTaken(const std::string& name) const {
    return byName_.count(name) != 0;
}

const std::vector<int>& InterfaceStore::indicesOf(const std::string& name) const {
    // The static empty vector lets an unknown name return a reference that stays valid after the
    // call.
    static const std::vector<int> none;
    auto found = byName_.find(name);
    return found == byName_.end() ? none : found->second;
}

void InterfaceStore::rename(int k, const std::string& newName) {
    CheckIndex(k, count_);
    ReflAttr& target = InterfaceList[k];
    // Returning early on an unchanged name avoids removing k from its list and adding it back.
    if (target.Name == newName) return;

    auto old = byName_.find(target.Name);
    if (old != byName_.end()) {
        std::vector<int>& indices = old->second;
        // This relies on k being listed under its current name: lower_bound then lands on k
        // itself, and erasing it keeps the list ascending.
        indices.erase(std::lower_bound(indices.begin(), indices.end(), k));
        if (indices.empty()) byName_.erase(old);
    }
    std::vector<int>& indices = byName_[newName];
    // Inserting at the lower bound keeps the new name's list ascending. For example, indices {2,
    // 9} and k = 5 give {2, 5, 9}.
    indices.insert(std::lower_bound(indices.begin(), indices.end(), k), k);
    target.Name = newName;
}

void InterfaceStore::setMeans(int k, const ElasticPair& means) {
    CheckIndex(k, count_);
    InterfaceList[k].setMeans(means);
}

void InterfaceStore::clear() {
    // The records stay allocated; later appends overwrite them whole.
    count_ = 0;
    byName_.clear();
}

} // namespace brimel
