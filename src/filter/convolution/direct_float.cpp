// Full convolution of one-channel floats by direct sums, in the order that fixes every result: the kernel's blocks of
// eight columns for all image rows, then its remaining columns; within a pass, taps in ascending order, each term one
// fused multiply-add onto the stored value.
//
// Where a value has all its image rows and none of its terms meets the edge of a row, its chain is that of the linear
// filter's backward chain with the kernel turned, from +0: there it is formed in registers. Passes over the image rows
// make the frame around it.
#include <algorithm>

#include "base/checks.h"
#include "core/copy/regions.h"
#include "filter/convolution/drivers.h"
#include "filter/linear/linear.h"
#include "simd/simd.h"

namespace rvx::convolution {
namespace {

using V = simd::Vec<float>;
constexpr int kLanes = simd::kLanes<float>;

/// Lanes l of S[x0 + l - t]: zero outside the row, and nothing outside it read.
RVX_INLINE V shifted(const float* row, int64_t width, int64_t x0, int64_t t) {
    const int64_t first = x0 - t;
    if (first >= 0 && first + kLanes <= width) return simd::load(row + first);
    const auto lane = simd::iota<int32_t>() + int32_t(first);
    const auto inside = (lane >= 0) & (lane < int32_t(width));
    return simd::loadMasked(row + first, inside);
}

/// Destination values that the passes may leave alone, as a pass sees them: the rows i from `firstRow` to `endRow`,
/// in the whole vectors of columns that lie within [firstColumn, endColumn).
struct Skipped {
    int64_t firstRow, endRow, firstColumn, endColumn;

    Skipped from(int64_t column, int64_t row) const {
        return {firstRow - row, endRow - row, firstColumn - column, endColumn - column};
    }
};

/// The passes of one image row with `rows` kernel rows whose taps are given, over a piece of N taps whose first column
/// the pointers give: destination row i of `dst` gets kernel row i, over W + N - 1 columns. Each destination value
/// still receives its terms pass by pass, taps ascending; the rows only share the loads. An opening pass stores its
/// first term as a plain product; the tail columns leave out tap 0. Row `fresh` starts from 0 instead of from what the
/// destination holds.
template <int N>
RVX_INLINE void rowPassesOf(const float* src, int64_t width, const float (*taps)[N], int64_t rows, Rows<float> dst,
                            bool opening, int64_t fresh, Skipped skip) {
    const int64_t span = width + N - 1;
    const auto block = [&](int64_t x0, auto count, bool skippable) RVX_INLINE_LAMBDA {
        const bool inside = x0 >= N - 1 && x0 + kLanes <= width;
        V s[N];
        simd::unroll<N>(
            [&](auto t) RVX_INLINE_LAMBDA { s[t] = inside ? simd::load(src + x0 - t) : shifted(src, width, x0, t); });
        const auto tail = simd::iota<int32_t>() + int32_t(x0) >= int32_t(width);
        for (int64_t i = 0; i < rows; ++i) {
            if (skippable && i >= skip.firstRow && i < skip.endRow) continue;
            const float* k = taps[i];
            float* d = dst[i] + x0;
            V acc;
            if (opening) {
                const V first = s[0] * k[0];
                if constexpr (N == 1) {
                    acc = first;
                } else {
                    acc = inside ? first : simd::select(tail, s[1] * k[1], first);
                    const V next = simd::fma(s[1], V(k[1]), acc);
                    acc = inside ? next : simd::select(tail, acc, next);
                }
            } else {
                acc = i == fresh ? V(0) : simd::load(d, count);
                const V next = simd::fma(s[0], V(k[0]), acc);
                acc = inside ? next : simd::select(tail, acc, next);
                if constexpr (N > 1) acc = simd::fma(s[1], V(k[1]), acc);
            }
            simd::unroll<N>([&](auto t) RVX_INLINE_LAMBDA {
                if constexpr (t >= 2) acc = simd::fma(s[t], V(k[t]), acc);
            });
            simd::store(d, acc, count);
        }
    };
    // The whole vectors that may be left alone, and whether the pass has nothing else to do in them.
    const int64_t innerFrom = roundUp(std::max<int64_t>(skip.firstColumn, 0), kLanes);
    const int64_t innerTo = std::max(innerFrom, skip.endColumn / kLanes * kLanes);
    const bool allSkipped = skip.firstRow <= 0 && skip.endRow >= rows;
    int64_t x0 = 0;
    for (; x0 + kLanes <= span; x0 += kLanes) {
        const bool skippable = x0 >= innerFrom && x0 < innerTo;
        if (skippable && allSkipped) x0 = innerTo - kLanes;
        else block(x0, simd::whole, skippable);
    }
    if (x0 < span) block(x0, span - x0, false);
}

template <int N>
void rowPasses(const float* src, int64_t width, Rows<const float> kernel, int64_t kh, Rows<float> dst, bool opening,
               int64_t fresh, Skipped skip) {
    // The taps of up to kRows kernel rows are copied first, so that no store to the destination makes them reload.
    constexpr int64_t kRows = 32;
    float taps[kRows][N];
    for (int64_t i0 = 0; i0 < kh; i0 += kRows) {
        const int64_t rows = std::min(kRows, kh - i0);
        for (int64_t i = 0; i < rows; ++i)
            for (int t = 0; t < N; ++t) taps[i][t] = loadValue(kernel[i0 + i] + t);
        rowPassesOf<N>(src, width, taps, rows, dst.from(0, i0), opening, fresh - i0, skip.from(0, i0));
    }
}

using RowPasses = void (*)(const float*, int64_t, Rows<const float>, int64_t, Rows<float>, bool, int64_t, Skipped);
constexpr RowPasses kByWidth[] = {rowPasses<1>, rowPasses<1>, rowPasses<2>, rowPasses<3>, rowPasses<4>,
                                  rowPasses<5>, rowPasses<6>, rowPasses<7>, rowPasses<8>};

/// Kernels of up to this many taps are turned into a copy on the stack for the chains in registers.
constexpr int64_t kMostTurnedTaps = 1024;

/// Whether any value has all its image rows after the first and no term that meets the edge of a row: those values
/// are left to the chains in registers.
bool chainable(Size image, Size kernel) {
    return image.height > kernel.height && kernel.width * kernel.height <= kMostTurnedTaps;
}

/// Those values, from +0: the valid convolution of the image below its first row.
void chainsInRegisters(Rows<const float> image, Size size, Rows<const float> kernel, Size kernelSize, Rows<float> dst) {
    const int64_t w = size.width, h = size.height, kw = kernelSize.width, kh = kernelSize.height;
    float turned[kMostTurnedTaps];
    for (int64_t i = 0; i < kh; ++i)
        for (int64_t t = 0; t < kw; ++t) turned[(kh - 1 - i) * kw + kw - 1 - t] = loadValue(kernel[i] + t);
    const int64_t split = kw < 8 ? kw : kw & ~7;
    filter::sumChainBackward({image.from(0, 1), w - kw + 1, h - kh, 1}, {turned, kw, kh}, {split, 0.0F},
                             dst.from(kw - 1, kh));
}

}  // namespace

RvxStatus directFull_32f_C1(const Plan& p, const Target& target) {
    const Rows<const float> image = {static_cast<const float*>(p.pImage), p.imageStep};
    const Rows<const float> kernel = {static_cast<const float*>(p.pKernel), p.kernelStep};
    const Rows<float> dst = {static_cast<float*>(target.pDst), target.dstStep};
    const int64_t w = p.image.width, h = p.image.height, kw = p.kernel.width, kh = p.kernel.height;
    const int64_t blocks = kw / 8, rest = kw % 8;
    // A kernel of one piece meets every destination row first in a pass that covers it: the opening pass, or that of
    // the last kernel row. That pass starts from 0, which spares clearing the destination.
    const bool onePiece = kw <= 8;
    const auto freshOf = [&](int64_t j) { return onePiece && j > 0 ? kh - 1 : -1; };
    if (!onePiece) {
        constexpr float kZero = 0;
        fillRegion(&kZero, dst, p.dst, kFormat<float>);
    }
    // The passes leave the chains' part alone, which the chains then write whole.
    const bool chained = chainable(p.image, p.kernel);
    const Skipped inner = chained ? Skipped{kh, h, kw - 1, w} : Skipped{};
    // Rows are addressed in bytes, whatever their steps.
    for (int64_t j = 0; j < h; ++j)
        for (int64_t b = 0; b < blocks; ++b)
            rowPasses<8>(image[j], w, kernel.from(8 * b, 0), kh, dst.from(8 * b, j), j == 0 && b == 0, freshOf(j),
                         inner.from(8 * b, j));
    if (rest)
        for (int64_t j = 0; j < h; ++j)
            kByWidth[rest](image[j], w, kernel.from(8 * blocks, 0), kh, dst.from(8 * blocks, j), j == 0 && blocks == 0,
                           freshOf(j), inner.from(8 * blocks, j));
    if (chained) chainsInRegisters(image, p.image, kernel, p.kernel, dst);
    return rvxStsNoError;
}

}  // namespace rvx::convolution
