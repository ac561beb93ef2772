// Direct convolution of four-channel floats. Lanes hold four pixels of four channels, and each channel takes its own
// taps. The valid shape fixes each destination float by its pixel's class in the row (in groups of four, then pairs,
// then one) and the width of the kernel band; the full shape fixes only the order of the rows and of the blocks.
#include <algorithm>

#include "base/checks.h"
#include "core/copy/regions.h"
#include "filter/convolution/drivers.h"
#include "simd/simd.h"

namespace rvx::convolution {
namespace {

using V = simd::Vec<float>;
constexpr int kPixels = 4;  // in a vector

/// A kernel pixel's four taps, in each pixel of a vector.
RVX_INLINE V tapsOf(const float* pixel) {
    const float t[4] = {loadValue(pixel), loadValue(pixel + 1), loadValue(pixel + 2), loadValue(pixel + 3)};
    return simd::generate<float>([&](int i) { return t[i % 4]; });
}

/// Pixels first + p of a row of `width` pixels for the four pixels p of a vector: zero outside the row, of which
/// nothing is read.
RVX_INLINE V pixelsAt(const float* row, int64_t width, int64_t first) {
    if (first >= 0 && first + kPixels <= width) return simd::load(row + 4 * first);
    const auto pixel = simd::iota<int32_t>() / 4 + int32_t(first);
    return simd::loadMasked(row + 4 * first, (pixel >= 0) & (pixel < int32_t(width)));
}

enum class Class { body, pair, single };

/// The tree of one destination float of the valid shape, for a band of N kernel columns: products P(j), fused steps
/// F(a, j) and sums, as they stand for each class and for a stored or an added pass.
template <int N, bool Stored>
RVX_INLINE V tree(Class c, const V* s, const V* t, V d) {
    const auto P = [&](int j) RVX_INLINE_LAMBDA { return s[j] * t[j]; };
    const auto F = [&](V a, int j) RVX_INLINE_LAMBDA { return simd::fma(s[j], t[j], a); };
    const bool body = c == Class::body, pair = c == Class::pair;
    if constexpr (N == 1) {
        return Stored ? P(0) : F(d, 0);
    } else if constexpr (N == 2) {
        if (Stored) return pair ? F(P(0), 1) : F(P(1), 0);
        return body ? F(F(d, 0), 1) : pair ? F(d + P(0), 1) : F(F(d, 1), 0);
    } else if constexpr (N == 3) {
        if (Stored) return body ? F(F(P(2), 0), 1) : pair ? F(F(P(0), 2), 1) : F(F(P(1), 0), 2);
        return body ? F(F(F(d, 2), 0), 1) : pair ? F(F(d, 2) + P(0), 1) : F(F(F(d, 2), 1), 0);
    } else if constexpr (N == 4) {
        if (Stored) return pair ? F(P(1), 0) + F(P(2), 3) : F(P(1), 0) + F(P(3), 2);
        return body ? F(F(d, 1), 0) + F(P(3), 2) : pair ? ((d + P(1)) + P(0)) + F(P(2), 3) : F(F(d, 2), 0) + F(P(3), 1);
    } else if constexpr (N == 5) {
        if (pair) {
            const V front = F(P(1), 0) + F(P(2), 3);
            return F(Stored ? front : front + d, 4);
        }
        return F(F(F(F(Stored ? P(4) : F(d, 4), 3), 2), 1), 0);
    } else if constexpr (N == 6) {
        if (pair) {
            const V front = F(P(1), 0) + F(P(3), 2);
            return (Stored ? front : front + d) + F(P(4), 5);
        }
        return F(F(P(4), 2), 0) + F(F(Stored ? P(5) : F(d, 5), 3), 1);
    } else {
        const V tail = F(F(P(3), 1), 0);
        if (pair) {
            const V front = F(P(1), 0) + F(P(3), 2);
            return F(Stored ? front : front + d, 6) + F(P(4), 5);
        }
        if (body) return (F(Stored ? P(4) : F(d, 4), 2) + F(P(5), 6)) + tail;
        return (F(Stored ? P(5) : F(d, 5), 2) + F(P(6), 4)) + tail;
    }
}

/// One pass of the valid shape: source row `src` with the N taps `t` onto destination row `dst` of `width` pixels.
template <int N, bool Stored>
void validPass(const float* src, const V* t, float* dst, int64_t width) {
    const int64_t bodyEnd = width / 4 * 4, pairEnd = width / 2 * 2;
    simd::forEachBlock<kPixels>(width, [&](int64_t x, auto pixels) RVX_INLINE_LAMBDA {
        V s[N];
        simd::unroll<N>([&](auto j) RVX_INLINE_LAMBDA { s[j] = pixelsAt(src, width + N - 1, x + j); });
        const auto count = pixels * 4;
        const V d = Stored ? V(0) : simd::load(dst + 4 * x, count);
        V out;
        if (x + kPixels <= bodyEnd) {
            out = tree<N, Stored>(Class::body, s, t, d);
        } else {
            const auto pixel = simd::iota<int32_t>() / 4 + int32_t(x);
            out = simd::select(pixel < int32_t(pairEnd), tree<N, Stored>(Class::pair, s, t, d),
                               tree<N, Stored>(Class::single, s, t, d));
        }
        simd::store(dst + 4 * x, out, count);
    });
}

/// The passes of one destination row over a band of N kernel columns, tap rows 0 to kh - 1 in order. `last` is the
/// band's last kernel pixel in the last kernel row: the taps run left and up from it.
template <int N>
void validRow(Rows<const float> src, Rows<const float> last, int64_t kh, float* dst, int64_t width, bool stored) {
    for (int64_t m = 0; m < kh; ++m) {
        V t[N];
        for (int j = 0; j < N; ++j) t[j] = tapsOf(last[-m] - 4 * j);
        if (stored && m == 0) validPass<N, true>(src[m], t, dst, width);
        else validPass<N, false>(src[m], t, dst, width);
    }
}

using ValidRow = void (*)(Rows<const float>, Rows<const float>, int64_t, float*, int64_t, bool);
constexpr ValidRow kValidRows[] = {validRow<1>, validRow<1>, validRow<2>, validRow<3>,
                                   validRow<4>, validRow<5>, validRow<6>, validRow<7>};

}  // namespace

RvxStatus directValid_32f_C4(const Plan& p, const Target& target) {
    const Rows<const float> image = {static_cast<const float*>(p.pImage), p.imageStep};
    const Rows<const float> kernel = {static_cast<const float*>(p.pKernel), p.kernelStep};
    const Rows<float> dst = {static_cast<float*>(target.pDst), target.dstStep};
    const int64_t kw = p.kernel.width, kh = p.kernel.height, w = p.dst.width, blocks = kw / 8, rest = kw % 8;
    // The blocks take the reflected columns j = 0 ... 8 * blocks - 1, kernel columns kw - 1 down to rest.
    for (int64_t y = 0; y < p.dst.height; ++y) {
        float* row = dst[y];
        for (int64_t m = 0; m < kh && blocks; ++m)
            for (int64_t b = 0; b < blocks; ++b) {
                V t[8];
                for (int j = 0; j < 8; ++j) t[j] = tapsOf(kernel[kh - 1 - m] + 4 * (kw - 1 - 8 * b - j));
                const float* src = image[y + m] + 4 * (8 * b);
                simd::forEachBlock<kPixels>(w, [&](int64_t x, auto pixels) RVX_INLINE_LAMBDA {
                    const auto count = pixels * 4;
                    V acc = m == 0 && b == 0 ? V(0) : simd::load(row + 4 * x, count);
                    for (int j = 0; j < 8; ++j) acc = simd::fma(pixelsAt(src, w + 7, x + j), t[j], acc);
                    simd::store(row + 4 * x, acc, count);
                });
            }
        if (rest)
            kValidRows[rest](image.from(4 * 8 * blocks, y), kernel.from(4 * (rest - 1), kh - 1), kh, row, w,
                             blocks == 0);
    }
    return rvxStsNoError;
}

RvxStatus directFull_32f_C4(const Plan& p, const Target& target) {
    const Rows<const float> image = {static_cast<const float*>(p.pImage), p.imageStep};
    const Rows<const float> kernel = {static_cast<const float*>(p.pKernel), p.kernelStep};
    const Rows<float> dst = {static_cast<float*>(target.pDst), target.dstStep};
    constexpr float kZeros[4] = {};
    fillRegion(kZeros, dst, p.dst, kFormat<float, C4>);
    const int64_t w = p.image.width, kw = p.kernel.width, kh = p.kernel.height, blocks = kw / 8;
    // One contribution: source row y with kernel row i over the columns [c0, c0 + n), onto destination row y + i.
    // Taps whose source pixel lies outside the row take no part.
    const auto contribute = [&](int64_t y, int64_t i, int64_t c0, int64_t n) {
        float* row = dst[y + i] + 4 * c0;
        const float* src = image[y];
        V taps[8];
        for (int64_t j = 0; j < n; ++j) taps[j] = tapsOf(kernel[i] + 4 * (c0 + j));
        simd::forEachBlock<kPixels>(w + n - 1, [&](int64_t x, auto pixels) RVX_INLINE_LAMBDA {
            const auto count = pixels * 4;
            V acc = simd::load(row + 4 * x, count);
            const auto pixel = simd::iota<int32_t>() / 4 + int32_t(x);
            for (int64_t j = 0; j < n; ++j) {
                const V term = simd::fma(pixelsAt(src, w, x - j), taps[j], acc);
                acc = simd::select((pixel - int32_t(j) >= 0) & (pixel - int32_t(j) < int32_t(w)), term, acc);
            }
            simd::store(row + 4 * x, acc, count);
        });
    };
    for (int64_t y = 0; y < p.image.height; ++y)
        for (int64_t b = 0; b < blocks; ++b)
            for (int64_t i = 0; i < kh; ++i) contribute(y, i, 8 * b, 8);
    if (kw % 8)
        for (int64_t y = 0; y < p.image.height; ++y)
            for (int64_t i = 0; i < kh; ++i) contribute(y, i, 8 * blocks, kw % 8);
    return rvxStsNoError;
}

}  // namespace rvx::convolution
