#pragma once
// The store of interface models: a fixed capacity of records that are only
// ever appended; deleting an interface keeps its record (its name stays taken).
#include <string>
#include <unordered_map>
#include <vector>

#include "reflectivity.h"

namespace brimel {

struct ReflAttr {
    std::string Name;
    double Marker = 0, UpperTop = 0, LowerBase = 0;
    double VpUpper = 0, VpUpperStd = 0, VsUpper = 0, VsUpperStd = 0, DenUpper = 0, DenUpperStd = 0;
    double VpLower = 0, VpLowerStd = 0, VsLower = 0, VsLowerStd = 0, DenLower = 0, DenLowerStd = 0;
    double CorrVpVsUpper = 0, CorrVpDenUpper = 0, CorrVsDenUpper = 0;
    double CorrVpVsLower = 0, CorrVpDenLower = 0, CorrVsDenLower = 0;

    ElasticPair means() const { return {VpUpper, VsUpper, DenUpper, VpLower, VsLower, DenLower}; }
    void setMeans(const ElasticPair& m);
};

class InterfaceStore {
public:
    static constexpr int kCapacity = 50000;

    InterfaceStore();

    int InterfaceCount() const { return count_; }
    int capacity() const { return kCapacity; }
    int room() const { return kCapacity - count_; }
    const ReflAttr& record(int k) const;

    // Appends at index InterfaceCount and returns that index;
    // throws Error when the store is full.
    int append(const ReflAttr& record);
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

    // "Delete All Interfaces": the count returns to 0, the names are free again.
    void clear();

private:
    std::vector<ReflAttr> InterfaceList; // always kCapacity records
    int count_ = 0;
    std::unordered_map<std::string, std::vector<int>> byName_;
};

} // namespace brimel
