#pragma once
// How much a project may hold, so that a hostile or broken file is refused
// while it is read, before it costs more memory than a full project would.
// The counts follow the stores' capacities; the rest are set generously
// above anything a real well or a person's typing makes.
#include <cstddef>
#include <cstdint>

#include "core/rock/interface_rules.h"
#include "core/rock/interface_store.h"
#include "core/seismic/seismic_limits.h"
#include "core/stochastic/percentile_curve.h"
#include "core/wells/las_header.h"

namespace brimel {

struct ProjectLimits {
    // Bytes of a name (interface, result, run prefix): kLongestName
    // characters, each at most 3 bytes in UTF-8 (Windows-1252's euro sign is).
    std::size_t longestName = 3 * kLongestName;
    // Bytes of any other text or key: the longest path Linux takes (4096)
    // holds any well path, unit, curve header or note a reader writes.
    std::size_t longestText = 4096;
    std::size_t interfaces = InterfaceStore::kCapacity;
    // A run draws at least one interface, so there are no more runs.
    std::size_t runs = InterfaceStore::kCapacity;
    // Each result is one Calculate of the percentile window.
    std::size_t results = 10000;
    // Curves of the well: wider LAS files than a thousand curves are not met.
    std::size_t curves = 1000;
    // Samples of all curves together: five million is fifty curves of 100,000
    // samples (10 km at 0.1 m), past the well logs met. More would let a file
    // refused after it is read whole pass 1 GB of memory.
    std::size_t wellValues = 5000000;
    // The readers write a few notes each.
    std::size_t notes = 100;
    // Items of the well's ~Well and of its ~Parameter section, each: as many as
    // the LAS reader keeps (las_header.h), with fields as long.
    std::size_t headerItems = kMaxHeaderItems;
    std::size_t headerText = kMaxHeaderText;
    // A form's list names interfaces and results.
    std::size_t formItems = InterfaceStore::kCapacity + 10000;
    // Members of an object: a full interface record has 29, a form a few dozen.
    std::size_t members = 256;
    // Samples of the file wavelet (times and amplitudes each): as many as the
    // wavelet file reader takes.
    std::size_t waveletSamples = static_cast<std::size_t>(kMaxWaveletSamples);
    // Any other array: the longest the format has is the 46 angles of a
    // result; the mineral table of the fluid form has 4 rows.
    std::size_t otherItems = 64;
    // Nesting: runs[0].input.upper.mean[0] is the deepest value, 5 below the root.
    std::size_t depth = 8;
};

// The size of the largest file a project within `limits` can be, as Brimel
// writes it (without indentation, texts unescaped).
std::uintmax_t LargestProjectBytes(const ProjectLimits& limits = ProjectLimits{});

} // namespace brimel
