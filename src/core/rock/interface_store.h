#pragma once
// The store of interface models: records that are only ever appended (up to a
// fixed capacity); deleting an interface keeps its record, no longer live, so
// its name stays taken and the record numbers of the others stay. Records
// are kept in blocks shared between copies of the store until one changes,
// so the undo history's copies cost only the blocks a step touched.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/length_unit.h"
#include "core/base/shared_value.h"
#include "core/rock/reflectivity.h"

namespace brimel {

struct ReflAttr {
    std::string Name;
    double Marker = 0, UpperTop = 0, LowerBase = 0;
    double VpUpper = 0, VpUpperStd = 0, VsUpper = 0, VsUpperStd = 0, DenUpper = 0, DenUpperStd = 0;
    double VpLower = 0, VpLowerStd = 0, VsLower = 0, VsLowerStd = 0, DenLower = 0, DenLowerStd = 0;
    double CorrVpVsUpper = 0, CorrVpDenUpper = 0, CorrVsDenUpper = 0;
    double CorrVpVsLower = 0, CorrVpDenLower = 0, CorrVsDenLower = 0;
    // The unit of the three depths: the well's they were picked on, so that
    // another well draws them in its own unit.
    LengthUnit DepthUnit = LengthUnit::Unknown;

    ElasticPair means() const { return {VpUpper, VsUpper, DenUpper, VpLower, VsLower, DenLower}; }
    void setMeans(const ElasticPair& m);
    bool operator==(const ReflAttr& other) const;
};

// How a record is drawn and whether it is still in the interface list.
struct RecordState {
    bool live = true;                // false once deleted: the record stays, its name stays taken
    bool shown = true;               // the list's check box
    bool picked = false;             // added from picks (drawn on the depth tracks), not simulated
    std::uint32_t colour = 0x000000; // 0xRRGGBB
    int width = 1;
    bool operator==(const RecordState& o) const {
        return live == o.live && shown == o.shown && picked == o.picked && colour == o.colour && width == o.width;
    }
    bool operator!=(const RecordState& o) const { return !(*this == o); }
};

class InterfaceStore {
public:
    static constexpr int kCapacity = 50000;
    static constexpr int kBlockSize = 1024;

    InterfaceStore();

    int InterfaceCount() const { return count_; }
    static int capacity() { return kCapacity; }
    int room() const { return kCapacity - count_; }
    const ReflAttr& record(int k) const;
    const RecordState& state(int k) const;
    bool isLive(int k) const { return k >= 0 && k < count_ && state(k).live; }

    // Appends at index InterfaceCount and returns that index;
    // throws Error when the store is full.
    int append(const ReflAttr& record, const RecordState& state = {});
    // Throws Error unless `n` more records fit, saying how many still fit.
    void requireRoom(int n) const;
    // Removes the last record (used to roll back a realization that failed).
    void dropLast();

    bool nameTaken(const std::string& name) const;
    // Record indices 0 .. InterfaceCount-1 whose Name equals `name`, ascending.
    const std::vector<int>& indicesOf(const std::string& name) const;

    // Edits that keep the name index right.
    void rename(int k, const std::string& newName);
    void setMeans(int k, const ElasticPair& means);
    void setState(int k, const RecordState& state);

    // "Delete All Interfaces": the count returns to 0, the names are free again.
    void clear();

    // True when record k is the very same (shared, unchanged) in both stores;
    // false says only that it may differ.
    bool sharesRecord(const InterfaceStore& other, int k) const;

private:
    struct Entry {
        ReflAttr attr;
        RecordState state;
    };
    using Block = std::vector<Entry>;
    using NameIndex = std::unordered_map<std::string, std::vector<int>>;

    const Entry& entry(int k) const;
    Entry& editEntry(int k);

    std::vector<Shared<Block>> blocks_; // record k in blocks_[k / kBlockSize]
    int count_ = 0;
    Shared<NameIndex> byName_;
};

} // namespace brimel
