/*
 * Keeps each curve in its own Shared holder. The constructor and append move vectors into new
 * holders, toVector copies the values back out, and equality compares holders first and values
 * after.
 */
#include "core/wells/curve_table.h"

#include <utility>

namespace brimel {

CurveTable::CurveTable(std::vector<TVector> curves) {
    curves_.reserve(curves.size());
    for (TVector& curve : curves) curves_.emplace_back(std::move(curve));
}

std::vector<TVector> CurveTable::toVector() const {
    std::vector<TVector> curves;
    curves.reserve(curves_.size());
    for (const Shared<TVector>& curve : curves_) curves.push_back(*curve);
    return curves;
}

void CurveTable::append(TVector curve) {
    curves_.emplace_back(std::move(curve));
}

bool CurveTable::operator==(const CurveTable& other) const {
    if (size() != other.size()) return false;
    for (std::size_t i = 0; i < size(); ++i)
        if (!curves_[i].sameAs(other.curves_[i]) && *curves_[i] != *other.curves_[i]) return false;
    return true;
}

} // namespace brimel
