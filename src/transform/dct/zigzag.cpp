// Between row-major and zigzag order, as one fixed permutation of the 64 values in registers.
#include <rvxip/dct.h>

#include <array>

#include "base/checks.h"
#include "frame/export.h"
#include "simd/simd.h"

namespace rvx::dct {
namespace {

/// Z[i] is the row-major index of the i-th value of the scan: odd anti-diagonals run down, even ones up.
constexpr std::array<int, 64> kZigzag = [] {
    std::array<int, 64> order = {};
    int i = 0;
    for (int sum = 0; sum <= 14; ++sum) {
        const int first = sum < 8 ? 0 : sum - 7, last = sum < 8 ? sum : 7;
        for (int k = first; k <= last; ++k) {
            const int row = sum % 2 ? k : sum - k;
            order[i++] = 8 * row + sum - row;
        }
    }
    return order;
}();

constexpr std::array<int, 64> kUnzigzag = [] {
    std::array<int, 64> inverse = {};
    for (int i = 0; i < 64; ++i) inverse[kZigzag[i]] = i;
    return inverse;
}();

template <const std::array<int, 64>& Order>
RvxStatus reorder(const Rvx16s* pSrc, Rvx16s* pDst) {
    RVX_CHECK(notNull(pSrc, pDst));
    const auto block = simd::load<64>(pSrc);
    simd::store(pDst, simd::shuffle(block, [](int i) { return Order[i]; }));
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx::dct

using namespace rvx::dct;

RVX_EXPORT(rvxiZigzagFwd8x8_16s_C1, reorder<kZigzag>);
RVX_EXPORT(rvxiZigzagInv8x8_16s_C1, reorder<kUnzigzag>);
