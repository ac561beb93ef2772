// The Laplace, high-pass and sharpen filters: one bordered driver and four shapes of row kernel, each exact for
// integers and in a fixed order for floats. Each pixel type's exports are compiled in a unit of their own.
#pragma once

#include <rvxip/fixed_filter.h>

#include <algorithm>
#include <cstring>

#include "base/carver.h"
#include "base/checks.h"
#include "base/layout.h"
#include "filter/border/regions.h"
#include "filter/fixed/buffer_size.h"
#include "filter/fixed/long_rows.h"
#include "filter/fixed/stores.h"
#include "simd/simd.h"

namespace rvx::filter::fixed::sharpening {

enum class Shape { laplace3, sharpen3, laplace5, hipass5 };

constexpr int radiusOf(Shape shape) { return shape == Shape::laplace3 || shape == Shape::sharpen3 ? 1 : 2; }

/// The lanes in which a type's sums are exact: 16 bits for 8u, 32 for 16s.
template <class T>
using Lane = std::conditional_t<std::is_same_v<T, Rvx8u>, int16_t,
                                std::conditional_t<std::is_same_v<T, Rvx16s>, int32_t, float>>;

/// Accumulators of the work area, as the size queries count them.
constexpr ByteCount workBytes(Shape shape, int64_t width, int64_t channels, int64_t accumulatorBytes) {
    switch (shape) {
    case Shape::laplace5: return ByteCount(12) * (ByteCount(channels * width) * accumulatorBytes).roundedUp(32);
    case Shape::hipass5: return (ByteCount(channels) * (width + 4) * accumulatorBytes).roundedUp(32);
    default: return (ByteCount(channels) * (width + 2) * accumulatorBytes).roundedUp(32);
    }
}

/// The bordered bands that the driver builds, at most: the whole bordered ROI when it does not exceed the mask.
constexpr ByteCount bandPixels(int64_t width, int64_t height, int k) {
    if (width > k && height > k) return ByteCount(std::max(width, height) + k - 1) * (k == 3 ? 3 : 6);
    return ByteCount(width + k - 1) * (height + k - 1);
}

constexpr ByteCount bufferBytes(Shape shape, int64_t width, int64_t height, int64_t channels, int elementBytes) {
    const int k = 2 * radiusOf(shape) + 1;
    const int accumulatorBytes = elementBytes == 1 ? 2 : 4;
    return (bandPixels(width, height, k) * elementBytes * channels).roundedUp(32) +
           workBytes(shape, width, channels, accumulatorBytes) + 32;
}

template <class T, class Pixel>
struct Block {
    using Element = T;
    using Layout = Pixel;
    using L = Lane<T>;
    static constexpr int kN = simd::kLanes<T>, kChannels = Layout::kChannels;
    using V = simd::Vec<L, kN>;
    using Index = simd::Vec<simd::Signed<L>, kN>;

    Rows<const T> src;  ///< From the window of the first pixel: r rows above and r pixels left of it.
    Rows<T> dst;
    int64_t width, height;  ///< In pixels.
    L* work;
    bool stream;  ///< Whole vectors at 64-byte boundaries may go past the caches.

    int64_t elements() const { return width * kChannels; }

    RVX_INLINE static V load(const T* p, auto count) { return simd::loadAs<L, kN>(p, count); }

    /// Stores result(x, count), the results from element x on, over a destination row; the alpha of AC4 is never
    /// written, and large outputs go past the caches from the first 64-byte boundary on.
    template <class Result>
    RVX_INLINE void storeRow(T* row, int64_t length, Result&& result) const {
        const auto narrow = [](V v) RVX_INLINE_LAMBDA {
            if constexpr (std::is_same_v<L, T>) return v;
            else return simd::saturate<T>(v);
        };
        if constexpr (Layout::kKeepsAlpha) {
            const auto colors = simd::generate<simd::Unsigned<T>, kN>([](int i) { return i % 4 != 3; }) != 0;
            simd::forEachBlock<kN>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                const auto chosen = colors & simd::firstLanes<T, kN>(simd::countOf<kN>(count));
                simd::storeMasked(row + x, narrow(result(x, count)), chosen);
            });
        } else {
            fixed::storeRow(row, length, stream,
                            [&](int64_t x, auto count) RVX_INLINE_LAMBDA { return narrow(result(x, count)); });
        }
    }
};

/// The position of each lane in the block's row, for the float orders that depend on it.
template <class B>
RVX_INLINE typename B::Index positions(int64_t x) {
    return simd::iota<simd::Signed<typename B::L>, B::kN>() + simd::Signed<typename B::L>(x);
}

/// kc - (sum of the three column sums), in the order that each layout fixes for floats.
template <class B>
RVX_INLINE typename B::V subtractThree(typename B::V kc, typename B::V l, typename B::V c, typename B::V r, int64_t x,
                                       int64_t length) {
    using V = typename B::V;
    if constexpr (!std::is_floating_point_v<typename B::L>) {
        return kc - (l + c + r);
    } else {
        const V plain = ((kc - l) - c) - r;
        const auto position = positions<B>(x);
        if constexpr (B::kChannels == 1) {
            return (void)position, plain;
        } else if constexpr (B::kChannels == 3) {
            const int64_t full = length / 8 * 8;
            const V head = (kc - (l + c)) - r;
            if (x + B::kN <= full) return simd::select((position & 7) < 4, head, plain);
            const V v = simd::select((position < full) & ((position & 7) < 4), head, plain);
            if (length - full < 4) return v;
            return simd::select((position >= full) & (position < full + 4), kc - ((l + c) + r), v);
        } else {
            // Pixels in pairs; a last unpaired pixel takes the second's order.
            const V first = B::Layout::kKeepsAlpha ? (kc - l) - (c + r) : kc - (l + (c + r));
            const V second = B::Layout::kKeepsAlpha ? (kc - (l + c)) - r : kc - ((l + c) + r);
            const auto pixel = position >> 2;
            const V v = simd::select((pixel & 1) == 0, first, second);
            const int64_t pixels = length / 4;
            if (pixels % 2 == 0 || x + B::kN <= length - 4) return v;
            return simd::select(pixel == pixels - 1, kc - ((l + c) + r), v);
        }
    }
}

/// 3 x 3 Laplace and sharpen: column sums of three rows, then 9c or 17c less the three sums around.
template <Shape S, class B>
void rows3(const B& b) {
    using V = typename B::V;
    using L = typename B::L;
    constexpr int n = B::kChannels, N = B::kN;
    const int64_t sums = (b.width + 2) * n, length = b.elements();
    for (int64_t y = 0; y < b.height; ++y) {
        const auto *r0 = b.src[y], *r1 = b.src[y + 1], *r2 = b.src[y + 2];
        simd::forEachBlock<N>(sums, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            simd::store(b.work + x, (B::load(r0 + x, count) + B::load(r1 + x, count)) + B::load(r2 + x, count), count);
        });
        b.storeRow(b.dst[y], length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const V l = simd::load<N>(b.work + x, count), c = simd::load<N>(b.work + x + n, count),
                    r = simd::load<N>(b.work + x + 2 * n, count), centre = B::load(r1 + x + n, count);
            const V kc = centre * L(S == Shape::sharpen3 ? 17 : 9);
            V v = subtractThree<B>(kc, l, c, r, x, length);
            if constexpr (S == Shape::sharpen3) {
                // Divided by 8, ties to even; integers saturate only as they are stored.
                if constexpr (std::is_floating_point_v<L>) v = v * 0.125f;
                else v = (v + L(3) + ((v >> 3) & L(1))) >> 3;
            }
            return v;
        });
    }
}

/// The three 5-tap filters of one row for the 5 x 5 Laplace, A on rows y +- 2, B on y +- 1 and C on row y.
template <class B>
struct Planes {
    typename B::V a, b, c;
};

template <class B, class T>
RVX_INLINE Planes<B> laplacePlanes(const T* row, int64_t x, auto count) {
    using V = typename B::V;
    using L = typename B::L;
    constexpr int n = B::kChannels;
    static_assert(std::is_floating_point_v<L>);
    const V far = B::load(row + x, count) + B::load(row + x + 4 * n, count);
    const V m = B::load(row + x + n, count) + B::load(row + x + 3 * n, count), p = B::load(row + x + 2 * n, count);
    const V neg = V(0.0f) - far, m3 = m * 3.0f, p3 = p * 3.0f, n3 = neg * 3.0f;
    const V b = n3 + (p3 + p3);
    if constexpr (n == 1) {
        const V p4 = p * 4.0f;
        return {(neg - m3) - p4, b, (neg * 4.0f + (m3 + m3)) + ((p4 + p4) + ((p3 + p3) + (p3 + p3)))};
    } else if constexpr (n == 3) {
        const V q = p + p3;
        return {(neg - m3) - q, b, ((neg + n3) + (m3 + m3)) + ((q + q) + ((p3 + p3) + (p3 + p3)))};
    } else {
        return {((neg - m3) - p) - p3, b, ((neg + n3) + (m3 + m3)) + p * 20.0f};
    }
}

/// 5 x 5 Laplace: the planes of four rows in a ring, and each new row's planes filtered as they are needed.
template <class B>
void rowsLaplace5(const B& b) {
    using V = typename B::V;
    constexpr int N = B::kN;
    const int64_t length = b.elements(), plane = ByteCount(length * int64_t{sizeof(typename B::L)}).roundedUp(32).as() /
                                                 int64_t{sizeof(typename B::L)};
    const auto slot = [&](int64_t row, int which) { return b.work + ((row + 4) % 4 * 3 + which) * plane; };
    for (int64_t row = -2; row < 2; ++row)
        simd::forEachBlock<N>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto p = laplacePlanes<B>(b.src[row + 2], x, count);
            simd::store(slot(row, 0) + x, p.a, count), simd::store(slot(row, 1) + x, p.b, count);
            simd::store(slot(row, 2) + x, p.c, count);
        });
    for (int64_t y = 0; y < b.height; ++y) {
        b.storeRow(b.dst[y], length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const V sum = ((simd::load<N>(slot(y - 2, 0) + x, count) + simd::load<N>(slot(y - 1, 1) + x, count)) +
                           simd::load<N>(slot(y, 2) + x, count)) +
                          simd::load<N>(slot(y + 1, 1) + x, count);
            const auto p = laplacePlanes<B>(b.src[y + 4], x, count);
            simd::store(slot(y + 2, 0) + x, p.a, count), simd::store(slot(y + 2, 1) + x, p.b, count);
            simd::store(slot(y + 2, 2) + x, p.c, count);
            return V(sum + p.a);
        });
    }
}

/// 5 x 5 Laplace of integers, exact in the lanes in any order. Its kernel is the sum of two products: columns
/// (1, 0, -2, 0, 1) then rows -(1, 3, 4, 3, 1), and columns (0, 1, 2, 1, 0) then rows (-3, 0, 6, 0, -3).
template <class B>
void rowsLaplace5Exact(const B& b) {
    using V = typename B::V;
    using L = typename B::L;
    constexpr int n = B::kChannels, N = B::kN;
    const int64_t sums = (b.width + 4) * n, length = b.elements();
    L* const e = b.work;
    L* const f = e + ByteCount(sums * int64_t{sizeof(L)}).roundedUp(32).as() / int64_t{sizeof(L)};
    for (int64_t y = 0; y < b.height; ++y) {
        simd::forEachBlock<N>(sums, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto row = [&](int j) RVX_INLINE_LAMBDA { return B::load(b.src[y + j] + x, count); };
            const V centre = row(2) + row(2);
            simd::store(e + x, (row(0) + row(4)) - centre, count);
            simd::store(f + x, (row(1) + row(3)) + centre, count);
        });
        b.storeRow(b.dst[y], length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto at = [&](const L* p, int k) RVX_INLINE_LAMBDA { return simd::load<N>(p + x + k * n, count); };
            const V outer = at(e, 0) + at(e, 4), inner = (at(e, 1) + at(e, 3)) + (at(f, 0) + at(f, 4));
            return V(at(f, 2) * L(6) - ((outer + inner * L(3)) + at(e, 2) * L(4)));
        });
    }
}

/// 25c less the five column sums around, in the order that each layout fixes for floats.
template <class B>
RVX_INLINE typename B::V subtractFive(typename B::V c25, const typename B::L* sums, int64_t x, int64_t length,
                                      auto count) {
    using V = typename B::V;
    constexpr int n = B::kChannels, N = B::kN;
    const V l2 = simd::load<N>(sums + x, count), l1 = simd::load<N>(sums + x + n, count),
            c = simd::load<N>(sums + x + 2 * n, count), r1 = simd::load<N>(sums + x + 3 * n, count),
            r2 = simd::load<N>(sums + x + 4 * n, count);
    if constexpr (!std::is_floating_point_v<typename B::L>) {
        return c25 - (l2 + l1 + c + r1 + r2);
    } else {
        const auto at = positions<B>(x);
        const int64_t tail = length / 4 * 4;
        const V grouped = c25 - (((l2 + r2) + (l1 + c)) + r1);
        if constexpr (n == 1)
            if (x + N <= tail) return grouped;
        const V inOrder = c25 - ((((l2 + l1) + c) + r1) + r2);
        if constexpr (n == 1) {
            return simd::select(at < tail, grouped, inOrder);
        } else {
            const int64_t full = length / 8 * 8;
            const V first = c25 - ((((l2 + c) + l1) + r1) + r2), rest = c25 - ((((l2 + c) + l1) + r2) + r1),
                    last = c25 - ((((l2 + l1) + c) + r2) + r1);
            V v = simd::select((at < full) & ((at & 7) < 4), first, inOrder);
            if (length - full >= 4) v = simd::select((at >= full) & (at < full + 4), rest, v);
            return simd::select(at >= tail, last, v);
        }
    }
}

/// 5 x 5 high-pass: running sums of five rows, moved down a row at a time. Float sums drift as they are updated.
template <class B>
void rowsHipass5(const B& b) {
    using V = typename B::V;
    using L = typename B::L;
    constexpr int n = B::kChannels, N = B::kN;
    const int64_t sums = (b.width + 4) * n, length = b.elements();
    simd::forEachBlock<N>(sums, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        V sum = B::load(b.src[0] + x, count);
        for (int j = 1; j < 5; ++j) sum = sum + B::load(b.src[j] + x, count);
        simd::store(b.work + x, sum, count);
    });
    for (int64_t y = 0; y < b.height; ++y) {
        const auto* centreRow = b.src[y + 2];
        if constexpr (std::is_floating_point_v<L> && n == 4) {
            // A running sum along the row for each channel.
            for (int ch = 0; ch < (B::Layout::kKeepsAlpha ? 3 : 4); ++ch) {
                const auto column = [&](int64_t i) { return loadValue(b.work + i * 4 + ch); };
                float h = (((column(0) + column(1)) + column(2)) + column(3)) + column(4);
                for (int64_t i = 0; i < b.width; ++i) {
                    if (i > 0) h = (h - column(i - 1)) + column(i + 4);
                    storeValue(b.dst[y] + i * 4 + ch, loadValue(centreRow + (i + 2) * 4 + ch) * 25.0f - h);
                }
            }
        } else {
            b.storeRow(b.dst[y], length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                const V c25 = B::load(centreRow + x + 2 * n, count) * L(25);
                return subtractFive<B>(c25, b.work, x, length, count);
            });
        }
        if (y + 1 < b.height)
            simd::forEachBlock<N>(sums, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                const V moved = simd::load<N>(b.work + x, count) - B::load(b.src[y] + x, count);
                simd::store(b.work + x, moved + B::load(b.src[y + 5] + x, count), count);
            });
    }
}

template <Shape S, class T, class Layout>
struct Kernel {
    using B = Block<T, Layout>;
    static void run(const B& b) {
        if constexpr (S == Shape::laplace5 && std::is_integral_v<T>) rowsLaplace5Exact(b);
        else if constexpr (S == Shape::laplace5) rowsLaplace5(b);
        else if constexpr (S == Shape::hipass5) rowsHipass5(b);
        else rows3<S>(b);
    }
};

/// A narrow region of integers as long rows; false where that does not apply. The float orders count positions from a
/// region's start.
template <Shape S, class B>
bool filterLengthwise(const B& b, int64_t roiWidth) {
    using T = typename B::Element;
    constexpr int n = B::kChannels;
    constexpr int64_t kLongest = 1024;  // pixels of a long row
    const int64_t w = b.width, pitch = w + 2 * radiusOf(S);
    if (b.height < 2 || w * n >= B::kN || !b.src.isContiguous(pitch * n)) return false;
    alignas(64) T results[kLongest * n];
    // The work area holds the sums of a row as long as the ROI's.
    forEachLongRow(w, b.height, pitch, std::min(roiWidth, kLongest), [&](int64_t y, int64_t rows, int64_t length) {
        Kernel<S, T, typename B::Layout>::run({b.src.from(0, y), {results, 0}, length, 1, b.work, false});
        for (int64_t i = 0; i < rows; ++i)
            for (int64_t x = 0; x < w; ++x)
                std::memcpy(b.dst[y + i] + x * n, results + (i * pitch + x) * n, B::Layout::kColors * sizeof(T));
    });
    return true;
}

/// The border value argument: one element by value for C1, a pointer to one for each colour otherwise.
template <class T, class Layout>
using BorderValue = std::conditional_t<Layout::kChannels == 1, T, const T*>;

template <Shape S, class T, class Layout>
void filterBlocks(const T* pSrc, int srcStep, T* pDst, int dstStep, Size roi, Border border, uint8_t* pBuffer) {
    constexpr int k = 2 * radiusOf(S) + 1;
    constexpr PixelFormat kBuilt = {sizeof(T), Layout::kChannels};  // AC4 is built whole, alpha included
    auto* const work = alignedUp(pBuffer, 32);
    uint8_t* const strip = work + workBytes(S, roi.width, Layout::kChannels, sizeof(Lane<T>)).as();
    const BorderedSource source{{pSrc, srcStep}, roi, kBuilt, {k, k}, border};
    const bool stream = worthStreaming(2 * roi.width * roi.height * int64_t{kPixelBytes<T, Layout>});
    filterBordered(source, {pDst, dstStep}, {strip}, [&](const Pass& pass) {
        const Block<T, Layout> block{pass.windows.as<T>(),
                                     pass.dst.as<T>(),
                                     pass.size.width,
                                     pass.size.height,
                                     reinterpret_cast<Lane<T>*>(work),
                                     stream};
        if constexpr (std::is_integral_v<T>)
            if (filterLengthwise<S>(block, roi.width)) return;
        Kernel<S, T, Layout>::run(block);
    });
    if (stream) simd::fenceStreams();
}

/// Checks in the order that callers see, then filters with the kernel of the mask: Laplace (Shape3 laplace3, Shape5
/// laplace5), high-pass (laplace3, hipass5) or sharpen (sharpen3 only). Steps are not examined.
template <Shape Shape3, Shape Shape5, class T, class Layout>
RvxStatus maskFilter(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roiSize, RvxiMaskSize mask,
                     RvxiBorderType borderType, BorderValue<T, Layout> borderValue, Rvx8u* pBuffer) {
    constexpr bool kFiveByFive = Shape3 != Shape::sharpen3;
    RVX_CHECK(notNull(pSrc, pDst, pBuffer));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(require(mask == rvxMaskSize3x3 || (kFiveByFive && mask == rvxMaskSize5x5), rvxStsBadMaskSize));
    Border border{borderType, nullptr};
    RVX_CHECK(border.checkType(kReplicateOrConst));
    const bool needsValue = border.kind() == rvxBorderConst && (borderType & rvxBorderInMem) != rvxBorderInMem;
    T values[4] = {};
    if constexpr (Layout::kChannels == 1) {
        values[0] = borderValue;
    } else {
        RVX_CHECK(require(borderValue || !needsValue, rvxStsNullPointer));
        if (needsValue) std::copy_n(borderValue, Layout::kColors, values);
    }
    border.value = values;
    if (kFiveByFive && mask == rvxMaskSize5x5)
        filterBlocks<Shape5, T, Layout>(pSrc, srcStep, pDst, dstStep, roiSize, border, pBuffer);
    else filterBlocks<Shape3, T, Layout>(pSrc, srcStep, pDst, dstStep, roiSize, border, pBuffer);
    return rvxStsNoError;
}

template <class T, class Layout>
constexpr auto laplace = maskFilter<Shape::laplace3, Shape::laplace5, T, Layout>;
/// The 3 x 3 high-pass kernel is the 3 x 3 Laplace kernel.
template <class T, class Layout>
constexpr auto hipass = maskFilter<Shape::laplace3, Shape::hipass5, T, Layout>;
template <class T, class Layout>
constexpr auto sharpen = maskFilter<Shape::sharpen3, Shape::sharpen3, T, Layout>;

}  // namespace rvx::filter::fixed::sharpening
