/*
 * Copies equal-length columns one after another into a single contiguous block, rejecting any
 * column whose length differs from the first.
 */
#include "core/stochastic/pdf_cells.h"

#include <string>

#include "core/base/error.h"

namespace brimel {

PdfCells::PdfCells(const std::vector<std::vector<double>>& columns) {
    // No columns leaves rows_ at zero, so the grid is empty.
    if (columns.empty()) return;
    // The first column sets the row count that every later column must match.
    rows_ = columns.front().size();
    values_.reserve(columns.size() * rows_);
    for (const std::vector<double>& column : columns) {
        if (column.size() != rows_)
            throw Error("The columns of a 2D PDF grid must be equally long (" + std::to_string(rows_) + " and " +
                        std::to_string(column.size()) + ")");
        values_.insert(values_.end(), column.begin(), column.end());
    }
    if (rows_ == 0) values_.clear();
}

} // namespace brimel
