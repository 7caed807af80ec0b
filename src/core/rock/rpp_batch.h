#pragma once
// Exact Zoeppritz Rpp of many realizations at once. The six layer properties
// are kept as columns (one vector each), so that several realizations go
// through the arithmetic together. Every value is bit for bit the one
// ZoeppritzRpp returns; where ZoeppritzRpp would throw, the realization is
// marked failed instead, and RppFailure gives the same message.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/rock/reflectivity.h"

namespace brimel {

// n realizations' six properties, column by column.
struct ElasticColumns {
    std::vector<double> VpUpper, VsUpper, DenUpper, VpLower, VsLower, DenLower;

    std::size_t size() const { return VpUpper.size(); }
    void reserve(std::size_t count);
    void push_back(const ElasticPair& layers);
    ElasticPair at(std::size_t i) const;
};

ElasticColumns ColumnsOf(const std::vector<ElasticPair>& layers);

// The instructions a batch runs on: the widest the processor has (AVX2, four
// realizations at a time), or the portable x86-64 ones (SSE2, two at a
// time). Both give the same bits; the choice exists so that both can be checked.
enum class RppInstructions { Best, Portable };
bool RppBatchHasAvx2();

// Rpp of every realization at one angle: rpp[i] and failed[i] (1 where
// ZoeppritzRpp throws, rpp[i] then meaning nothing). Both hold layers.size().
void ZoeppritzRppBatch(int angle, const ElasticColumns& layers, double* rpp, std::uint8_t* failed,
                       RppInstructions instructions = RppInstructions::Best);

// Rpp of every realization at the 46 angles of the grid, angle by angle, in
// one block of memory: as 46 separate arrays, which the allocator places at
// the same offset in their pages, the columns written together would evict
// each other from the cache.
struct RppGrid {
    std::size_t count = 0;            // realizations
    std::unique_ptr<double[]> values; // angle a of realization i at [a * count + i]
    std::vector<int> reached;         // angles before the first failing one (46 when none fails)

    // The values at `angle`; realization i's mean nothing from reached[i] on.
    const double* column(int angle) const { return values.get() + static_cast<std::size_t>(angle) * count; }
    double at(std::size_t i, int angle) const { return column(angle)[i]; }
    bool complete(std::size_t i) const { return reached[i] == kAngleCount; }
    // Realization i's curve; its angles from reached[i] on are left 0.
    RppCurve curve(std::size_t i) const;
};

RppGrid ZoeppritzRppGrid(const ElasticColumns& layers, RppInstructions instructions = RppInstructions::Best);

// ComputeRppCurve of every realization, through the grid: the same values,
// and the same error for the first realization that has no curve.
std::vector<RppCurve> ComputeRppCurves(const ElasticColumns& layers);

// The message ZoeppritzRpp(angle, layers) throws. Only for a failed realization.
std::string RppFailure(int angle, const ElasticPair& layers);

} // namespace brimel
