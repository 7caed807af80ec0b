#pragma once
// The cells of the 2D PDF in one contiguous block, column after column, so
// that a grid of millions of cells costs its values and nothing more.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace brimel {

// One column of the grid (one x bin), its cells indexed by y bin.
template <typename Cell>
class PdfColumn {
public:
    PdfColumn(Cell* first, std::size_t rows) : first_(first), rows_(rows) {}
    // A writable column reads as a read-only one.
    template <typename Other>
    PdfColumn(const PdfColumn<Other>& other) : first_(other.begin()), rows_(other.size()) {}
    Cell& operator[](std::size_t row) const { return first_[row]; }
    std::size_t size() const { return rows_; }
    Cell* begin() const { return first_; }
    Cell* end() const { return first_ + rows_; }

private:
    Cell* first_;
    std::size_t rows_;
};

class PdfCells {
public:
    PdfCells() = default;
    PdfCells(std::size_t columns, std::size_t rows) : rows_(rows), values_(columns * rows, 0.0) {}
    // Columns of equal length (throws Error otherwise), as tests write grids.
    PdfCells(const std::vector<std::vector<double>>& columns);
    PdfCells(std::initializer_list<std::vector<double>> columns)
        : PdfCells(std::vector<std::vector<double>>(columns)) {}

    std::size_t size() const { return rows_ == 0 ? 0 : values_.size() / rows_; } // columns
    std::size_t rows() const { return rows_; }
    bool empty() const { return values_.empty(); }

    PdfColumn<double> operator[](std::size_t column) { return {values_.data() + column * rows_, rows_}; }
    PdfColumn<const double> operator[](std::size_t column) const { return {values_.data() + column * rows_, rows_}; }

    // Every cell, column after column.
    std::vector<double>& values() { return values_; }
    const std::vector<double>& values() const { return values_; }
    const double* data() const { return values_.data(); }

    bool operator==(const PdfCells& other) const { return rows_ == other.rows_ && values_ == other.values_; }
    bool operator!=(const PdfCells& other) const { return !(*this == other); }

    // Walks the columns in order, for range-for loops.
    template <typename Grid, typename Cell>
    class ColumnIterator {
    public:
        ColumnIterator(Grid* grid, std::size_t column) : grid_(grid), column_(column) {}
        PdfColumn<Cell> operator*() const { return (*grid_)[column_]; }
        ColumnIterator& operator++() {
            ++column_;
            return *this;
        }
        bool operator!=(const ColumnIterator& other) const { return column_ != other.column_; }

    private:
        Grid* grid_;
        std::size_t column_;
    };
    ColumnIterator<PdfCells, double> begin() { return {this, 0}; }
    ColumnIterator<PdfCells, double> end() { return {this, size()}; }
    ColumnIterator<const PdfCells, const double> begin() const { return {this, 0}; }
    ColumnIterator<const PdfCells, const double> end() const { return {this, size()}; }

private:
    std::size_t rows_ = 0;
    std::vector<double> values_;
};

} // namespace brimel
