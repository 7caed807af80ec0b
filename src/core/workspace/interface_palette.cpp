#include "core/workspace/interface_palette.h"

namespace brimel {

const std::vector<std::uint32_t>& InterfacePalette() {
    static const std::vector<std::uint32_t> palette = {
        0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd, 0x8c564b, 0xe377c2, 0xbcbd22, 0x17becf,
    };
    return palette;
}

} // namespace brimel
