// Full convolution of one-channel floats by direct sums, in the order that fixes every result: the kernel's blocks of
// eight columns for all image rows, then its remaining columns; within a pass, taps in ascending order, each term one
// fused multiply-add onto the stored value.
#include <algorithm>

#include "base/checks.h"
#include "core/copy/regions.h"
#include "filter/convolution/drivers.h"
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

/// The passes of one image row with `rows` kernel rows whose taps are given, over a piece of N taps whose first column
/// the pointers give: destination row i of `dst` gets kernel row i, over W + N - 1 columns. Each destination value
/// still receives its terms pass by pass, taps ascending; the rows only share the loads. An opening pass stores its
/// first term as a plain product; the tail columns leave out tap 0. Row `fresh` starts from 0 instead of from what the
/// destination holds.
template <int N>
RVX_INLINE void rowPassesOf(const float* src, int64_t width, const float (*taps)[N], int64_t rows, Rows<float> dst,
                            bool opening, int64_t fresh) {
    const int64_t span = width + N - 1;
    simd::forEachBlock<kLanes>(span, [&](int64_t x0, auto count) RVX_INLINE_LAMBDA {
        const bool inside = x0 >= N - 1 && x0 + kLanes <= width;
        V s[N];
        simd::unroll<N>(
            [&](auto t) RVX_INLINE_LAMBDA { s[t] = inside ? simd::load(src + x0 - t) : shifted(src, width, x0, t); });
        const auto tail = simd::iota<int32_t>() + int32_t(x0) >= int32_t(width);
        for (int64_t i = 0; i < rows; ++i) {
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
    });
}

template <int N>
void rowPasses(const float* src, int64_t width, Rows<const float> kernel, int64_t kh, Rows<float> dst, bool opening,
               int64_t fresh) {
    // The taps of up to kRows kernel rows are copied first, so that no store to the destination makes them reload.
    constexpr int64_t kRows = 32;
    float taps[kRows][N];
    for (int64_t i0 = 0; i0 < kh; i0 += kRows) {
        const int64_t rows = std::min(kRows, kh - i0);
        for (int64_t i = 0; i < rows; ++i)
            for (int t = 0; t < N; ++t) taps[i][t] = loadValue(kernel[i0 + i] + t);
        rowPassesOf<N>(src, width, taps, rows, dst.from(0, i0), opening, fresh - i0);
    }
}

using RowPasses = void (*)(const float*, int64_t, Rows<const float>, int64_t, Rows<float>, bool, int64_t);
constexpr RowPasses kByWidth[] = {rowPasses<1>, rowPasses<1>, rowPasses<2>, rowPasses<3>, rowPasses<4>,
                                  rowPasses<5>, rowPasses<6>, rowPasses<7>, rowPasses<8>};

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
    // Rows are addressed in bytes, whatever their steps.
    for (int64_t j = 0; j < h; ++j)
        for (int64_t b = 0; b < blocks; ++b)
            rowPasses<8>(image[j], w, kernel.from(8 * b, 0), kh, dst.from(8 * b, j), j == 0 && b == 0, freshOf(j));
    if (rest)
        for (int64_t j = 0; j < h; ++j)
            kByWidth[rest](image[j], w, kernel.from(8 * blocks, 0), kh, dst.from(8 * blocks, j), j == 0 && blocks == 0,
                           freshOf(j));
    return rvxStsNoError;
}

}  // namespace rvx::convolution
