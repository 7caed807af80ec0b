#pragma once
// The well's curves kept outside the JSON tree while a project is parsed: a
// number in the tree costs 16 bytes and its array's growth, one in a vector 8.
// The reader finds them by the field path of their array ("well.curves[2]").
#ifndef BRIMEL_AREA_PROJECT
#error "core/project/internal/ belongs to the project area alone: include its public headers"
#endif
#include <string>
#include <unordered_map>
#include <vector>

namespace brimel {

// The numbers of one array as they are read, in pieces of fixed size, so
// that growing never copies what is held (a vector's doubling would hold
// three times an array's size for a moment).
class NumberCollector {
public:
    void append(double value);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Every number in order.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const std::vector<double>& piece : pieces_)
            for (double value : piece) visit(value);
    }
    // The numbers in one vector of their exact size; the collector is left empty.
    std::vector<double> release();
    void clear();

private:
    std::vector<std::vector<double>> pieces_;
    std::size_t size_ = 0;
};

// Arrays collected by the parser, by their field paths.
class NumberArrays {
public:
    void keep(const std::string& path, std::vector<double> values) { arrays_[path] = std::move(values); }
    // The array at `path`, or null when the parser left it in the tree.
    const std::vector<double>* find(const std::string& path) const;
    // Hands the array at `path` over, leaving nothing there.
    std::vector<double> take(const std::string& path);

private:
    std::unordered_map<std::string, std::vector<double>> arrays_;
};

} // namespace brimel
