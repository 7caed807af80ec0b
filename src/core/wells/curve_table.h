#pragma once
// The curves of the loaded well, curve 0 the depth. Each curve is shared
// between copies of the workspace until one of them changes it (a unit
// conversion), so undo steps do not copy the well.
#include <vector>

#include "core/base/shared_value.h"

namespace brimel {

using TVector = std::vector<double>;

class CurveTable {
public:
    CurveTable() = default;
    CurveTable(std::vector<TVector> curves); // NOLINT: a table stands for its curves

    std::size_t size() const { return curves_.size(); }
    bool empty() const { return curves_.empty(); }
    const TVector& operator[](std::size_t i) const { return *curves_[i]; }
    const TVector& at(std::size_t i) const { return *curves_.at(i); }
    // Curve i for changing (copied first when shared).
    TVector& edit(std::size_t i) { return curves_.at(i).edit(); }
    // Curve i's shared holder, to share it without a copy.
    const Shared<TVector>& shared(std::size_t i) const { return curves_.at(i); }
    std::vector<TVector> toVector() const;
    // A new last curve (one derived from the others, such as a substitution).
    void append(TVector curve);

    // Read-only iteration over the curves.
    class const_iterator {
    public:
        using Inner = std::vector<Shared<TVector>>::const_iterator;
        explicit const_iterator(Inner inner) : inner_(inner) {}
        const TVector& operator*() const { return **inner_; }
        const_iterator& operator++() {
            ++inner_;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return inner_ != other.inner_; }

    private:
        Inner inner_;
    };
    const_iterator begin() const { return const_iterator(curves_.begin()); }
    const_iterator end() const { return const_iterator(curves_.end()); }

    bool operator==(const CurveTable& other) const;
    bool operator!=(const CurveTable& other) const { return !(*this == other); }

private:
    std::vector<Shared<TVector>> curves_;
};

} // namespace brimel
