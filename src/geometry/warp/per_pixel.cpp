// Rows of a nearest perspective warp whose source, widened by half a pixel, maps onto no convex region: each pixel
// takes the nearest source pixel when there is one, and the border value otherwise.
#include "geometry/warp/pixel.h"
#include "geometry/warp/walk.h"

namespace rvx::warp {
namespace {

using Eight = simd::Vec<double, 8>;

/// To the nearest whole number, halves up, in the caller's rounding mode.
RVX_INLINE Eight nearestIndex(Eight v) {
    const Eight rounded = simd::round<simd::Rounding::current>(v);
    return simd::select(v - rounded == 0.5, simd::round<simd::Rounding::current>(v + 0.5), rounded);
}

/// Writes `count` pixels from `first` on. Blocks of eight start from the pass's first column with one product each,
/// and then add eight steps; the division is exact.
template <int PixelBytes>
RVX_INLINE void perPixelPass(const Tile& tile, const Row& row, int64_t first, int64_t count) {
    const ProjectiveMap& m = tile.spec.toSource;
    const Source& src = tile.src;
    const auto start = [&](double slope, double atZero) RVX_INLINE_LAMBDA {
        return simd::fma(Eight(slope), simd::iota<double, 8>(), std::fma(slope, double(first + 1), -(slope - atZero)));
    };
    Eight x = start(m.c00, row.start.x), y = start(m.c10, row.start.y), w = start(m.c20, row.denominators[0]);
    std::byte* dst = tile.at(first, row.y);
    for (int64_t done = 0; done < count; done += 8, dst += 8 * PixelBytes) {
        const Eight r = 1.0 / w, column = nearestIndex(x * r), line = nearestIndex(r * y);
        const auto inside =
            column >= 0.0 & column <= double(src.lastColumn) & line >= 0.0 & line <= double(src.lastRow);
        alignas(64) int64_t offsets[8];
        simd::store(offsets, offsetsOf(simd::select(inside, column, 0.0), simd::select(inside, line, 0.0), PixelBytes,
                                       src.step));
        const uint64_t isInside = simd::toBits(inside);
        for (int i = 0; i < std::min<int64_t>(8, count - done); ++i)
            std::memcpy(dst + i * PixelBytes, isInside >> i & 1 ? src.origin + offsets[i] : tile.borderPixel,
                        PixelBytes);
        x += 8 * m.c00, y += 8 * m.c10, w += 8 * m.c20;
    }
}

template <int PixelBytes>
void perPixelRow(const Tile& tile, const Row& row) {
    const int64_t whole = row.written.length() / 8 * 8;
    perPixelPass<PixelBytes>(tile, row, row.written.first, whole);
    perPixelPass<PixelBytes>(tile, row, row.written.first + whole, row.written.length() - whole);
}

}  // namespace

RowKernel perPixelKernel(const Spec& spec) {
    return withPixelType(spec, []<class T, int C>() -> RowKernel { return perPixelRow<sizeof(T) * C>; });
}

}  // namespace rvx::warp
