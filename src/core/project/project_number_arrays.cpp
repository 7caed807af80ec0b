/*
 * Gathers a long run of doubles in fixed pieces, so that growth never copies one huge vector.
 * release() then joins the pieces into one vector. NumberArrays keeps such vectors by path, and
 * take() hands one over exactly once.
 */
#include "core/project/internal/project_number_arrays.h"

namespace brimel {

namespace {

// 512 KB: a vector that grows by doubling reaches it exactly.
constexpr std::size_t kPieceSize = std::size_t{1} << 16;

} // namespace

void NumberCollector::append(double value) {
    // A piece holds 65,536 values, so the 65,537th value starts a second piece.
    if (pieces_.empty() || pieces_.back().size() == kPieceSize) pieces_.emplace_back();
    pieces_.back().push_back(value);
    ++size_;
}

std::vector<double> NumberCollector::release() {
    std::vector<double> all;
    all.reserve(size_);
    for (std::vector<double>& piece : pieces_) {
        all.insert(all.end(), piece.begin(), piece.end());
        // Swapping with an empty vector releases this piece's memory, so the memory in use stays
        // near one copy of the numbers.
        std::vector<double>().swap(piece); // freed as soon as it is copied
    }
    clear();
    return all;
}

void NumberCollector::clear() {
    pieces_.clear();
    pieces_.shrink_to_fit();
    size_ = 0;
}

const std::vector<double>* NumberArrays::find(const std::string& path) const {
    const auto found = arrays_.find(path);
    return found == arrays_.end() ? nullptr : &found->second;
}

std::vector<double> NumberArrays::take(const std::string& path) {
    const auto found = arrays_.find(path);
    if (found == arrays_.end()) return {};
    std::vector<double> values = std::move(found->second);
    arrays_.erase(found);
    return values;
}

} // namespace brimel
