/*
 * Finds the minimum, the maximum or both for each channel of an image, optionally with the
 * position of the first pixel that holds it. Running values start from the first pixel and
 * scanExtremes folds the rows into them. Integer images are scanned in bands so that the scan can
 * stop once nothing can improve. Float images are scanned in one go, except when positions are
 * wanted. The position search remembers the band where each channel last improved and then looks
 * through the rows from there for the value.
 */
#include <rvxip/statistics.h>

#include <bit>

#include "base/checks.h"
#include "base/rounding.h"
#include "frame/export.h"
#include "stats/reduce/extreme_scan.h"
#include "stats/reduce/reduce.h"

namespace rvx::stats {
namespace {

// The underlying bool feeds `Extreme::largest` directly, so kMin has to stay 0 and kMax 1.
enum Direction : bool { kMin, kMax };

/// Which value stays makes no difference to integers, so they all share one kernel.
template <Direction D, bool Stays, class T>
constexpr Extreme kExtreme{Term::value, D, Stays&& std::is_floating_point_v<T>};

// Seeding from a real pixel avoids an artificial start value, but needs a region that is not
// empty. Channels past C stay zero.
template <int C, class T>
PerChannel<T> firstPixel(Rows<const T> src) {
    PerChannel<T> pixel{};
    for (int c = 0; c < C; ++c) pixel[c] = loadValue(src.origin + c);
    return pixel;
}

/// Whether no value can beat the running ones any more.
template <class Layout, class T>
bool isFinal(Extreme extreme, const PerChannel<T>& running) {
    // For 8u the limit is 0 for a minimum and 255 for a maximum. Only colours are compared, so
    // alpha cannot hold up the stop. Floating-point types always answer false and are scanned to
    // the end.
    const T limit = extreme.largest ? kHighest<T> : kLowest<T>;
    return std::is_integral_v<T> &&
           std::all_of(running.begin(), running.begin() + Layout::kColors, [limit](T value) { return value == limit; });
}

/// Scans bands of rows until the extremes are final, and calls afterBand(top, running) after each. A band is large
/// enough to hide the cost of folding the lanes, and small enough to be searched again at little cost.
template <class Layout, Extreme... Es, class T, class F>
Running<T, Es...> scanBands(Rows<const T> src, Size size, F afterBand) {
    constexpr int64_t kBandBytes = 32 << 10;
    // An 8u C1 image 640 pixels wide gets 32768 / 640, rounded up to 52 rows. Rounding up also
    // gives very wide rows a band of at least one row, without which the loop would not advance.
    const int64_t bandRows = divideUp(kBandBytes, size.width * kPixelBytes<T, Layout>);
    Running<T, Es...> running;
    // Every extreme starts from the same pixel, which is scanned again with the first band without
    // changing the outcome.
    running.fill(firstPixel<Layout::kChannels>(src));
    for (int64_t top = 0; top < size.height; top += bandRows) {
        scanExtremes<Scan::vectors, Layout::kChannels, Es...>(
            Sources{src.from(0, top)}, {size.width, std::min(bandRows, size.height - top)}, running);
        // This has to come before the early exit, or the caller would never hear of the band that
        // made the values final.
        afterBand(top, running);
        // The counter pairs each extreme with its own running values, and the fold runs from left
        // to right. All extremes must be final: an 8u minMax stops only when every colour has met
        // both 0 and 255.
        if (int e = 0; (isFinal<Layout>(Es, running[e++]) && ...)) break;
    }
    return running;
}

/// 32f regions narrower than `Narrow` are taken pixel by pixel, which callers can tell from NaNs and the signs of
/// zeros.
template <class Layout, int Narrow, Extreme... Es, class T>
Running<T, Es...> findExtremes(Rows<const T> src, Size size) {
    // Integers have neither NaNs nor signed zeros, so `Narrow` does not matter to them and they
    // can use the early stop.
    if constexpr (std::is_integral_v<T>) {
        return scanBands<Layout, Es...>(src, size, [](auto&&...) {});
    } else {
        constexpr int C = Layout::kChannels;
        // With `Narrow` at 0 both branches below name the same vector scan, so no pixel scan is
        // instantiated for a width test that can never hold.
        constexpr Scan kNarrowScan = Narrow ? Scan::pixels : Scan::vectors;
        Running<T, Es...> running;
        running.fill(firstPixel<C>(src));
        if (size.width < Narrow) scanExtremes<kNarrowScan, C, Es...>(Sources{src}, size, running);
        else scanExtremes<Scan::vectors, C, Es...>(Sources{src}, size, running);
        return running;
    }
}

template <class Layout, class T>
std::array<PerChannel<T>, 2> findBoth(Rows<const T> src, Size size) {
    // For 32f, widths up to 10 pixels with one channel, 14 with three and 8 with four go pixel by
    // pixel. Changing these limits can change results for NaNs and zeros.
    constexpr int kNarrow = Layout::kChannels == 1 ? 11 : Layout::kChannels == 3 ? 15 : 9;
    // The order of the two extremes fixes the result: minima at index 0, maxima at index 1.
    return findExtremes<Layout, kNarrow, kExtreme<kMin, true, T>, kExtreme<kMax, true, T>>(src, size);
}

/// The first pixel from row `top` on whose channel holds the value.
template <int C, class T>
[[gnu::noinline]] Point findFirst(Rows<const T> src, Size size, int64_t top, int channel, T value) {
    const int64_t length = size.width * C;
    for (int64_t y = top; y < size.height; ++y) {
        // Steps cover whole pixels, so lane 0 always holds channel 0. With three channels a vector
        // can reach past the step, and the next one then looks at some lanes twice, which does no
        // harm.
        for (int64_t x = 0; x < length; x += kPixelLanes<T, C>) {
            const auto matches = [&](auto count) RVX_INLINE_LAMBDA {
                // The mask drops lanes past the count, which hold no pixels and could otherwise
                // match the value.
                return toBits((simd::load(src[y] + x, count) == value) & simd::firstLanes<T>(count));
            };
            const uint64_t found = (x + simd::kLanes<T> <= length ? matches(simd::whole) : matches(length - x)) &
                                   channelBits<T, C>(channel);
            // The lowest set bit is the leftmost match. With C = 3, x = 0 and bit 7 the column is
            // 7 / 3 = 2, and the remainder 1 is the channel.
            if (found) return {(x + std::countr_zero(found)) / C, y};
        }
    }
    return {};  // only a NaN in the first pixel is never found
}

// Here the running value gives way on NaNs and equal zeros, unlike in minMax and the index
// functions. For 32f, only single-channel regions under 8 pixels wide are taken pixel by pixel.
template <Direction D, class Layout, class T>
RvxStatus extremum(const T* pSrc, int srcStep, RvxiSize roiSize, T* pValue) {
    RVX_CHECK(notNull(pSrc, pValue));
    RVX_CHECK(notEmpty(roiSize));
    constexpr int kNarrow = Layout::kChannels == 1 ? 8 : 0;
    storeChannels(pValue, findExtremes<Layout, kNarrow, kExtreme<D, false, T>>(Rows{pSrc, srcStep}, roiSize)[0],
                  Layout::kColors);
    return rvxStsNoError;
}

// Both results come from one pass over the image.
template <class Layout, class T>
RvxStatus minMax(const T* pSrc, int srcStep, RvxiSize roiSize, T* pMin, T* pMax) {
    RVX_CHECK(notNull(pSrc, pMin, pMax));
    RVX_CHECK(notEmpty(roiSize));
    const auto [minima, maxima] = findBoth<Layout>(Rows{pSrc, srcStep}, roiSize);
    storeChannels(pMin, minima, Layout::kColors);
    storeChannels(pMax, maxima, Layout::kColors);
    return rvxStsNoError;
}

template <Direction D, class Layout, class T>
RvxStatus extremumWithIndex(const T* pSrc, int srcStep, RvxiSize roiSize, T* pValue, int* pIndexX, int* pIndexY) {
    RVX_CHECK(notNull(pSrc, pValue, pIndexX, pIndexY));
    RVX_CHECK(notEmpty(roiSize));
    const Rows src{pSrc, srcStep};
    // If nothing beats the first pixel, its value and band 0 stand, and the search below starts at
    // row 0.
    PerChannel<T> best = firstPixel<Layout::kChannels>(src);
    PerChannel<int64_t> bestBand{};
    scanBands<Layout, kExtreme<D, true, T>>(src, roiSize, [&](int64_t top, const auto& running) {
        // The running values cover all bands so far, so a strict improvement means that this band
        // brought the new value. If the first pixel is 9 and the running minima after bands of 52
        // rows are 9, 4 and 4, bestBand becomes 52 and the later tie leaves it alone.
        for (int c = 0; c < Layout::kColors; ++c)
            if (D == kMax ? running[0][c] > best[c] : running[0][c] < best[c])
                best[c] = running[0][c], bestBand[c] = top;
    });
    // Each colour is searched separately, since their extremes can lie in different pixels. Alpha
    // gets no position and no value.
    for (int c = 0; c < Layout::kColors; ++c) {
        const Point position = findFirst<Layout::kChannels>(src, roiSize, bestBand[c], c, best[c]);
        storeValue(pIndexX + c, int(position.x));
        storeValue(pIndexY + c, int(position.y));
    }
    storeChannels(pValue, best, Layout::kColors);
    return rvxStsNoError;
}

}  // namespace

// Has external linkage, unlike the helpers above, and does no argument checks, so the region must
// not be empty.
template <int C>
std::array<PerChannel<float>, 2> minimaAndMaxima(Rows<const float> src, Size size) {
    return findBoth<Interleaved<C>>(src, size);
}

// The template body is visible only here, so other sources can link just these three channel
// counts. A new count needs its own line.
template std::array<PerChannel<float>, 2> minimaAndMaxima<1>(Rows<const float>, Size);
template std::array<PerChannel<float>, 2> minimaAndMaxima<3>(Rows<const float>, Size);
template std::array<PerChannel<float>, 2> minimaAndMaxima<4>(Rows<const float>, Size);

// The element type is deduced, so a line gives only the direction and the layout. AC4 scans four
// channels but stores only the colours.
RVX_EXPORT(rvxiMin_8u_C1R, extremum<kMin, C1>);
RVX_EXPORT(rvxiMin_8u_C3R, extremum<kMin, C3>);
RVX_EXPORT(rvxiMin_8u_C4R, extremum<kMin, C4>);
RVX_EXPORT(rvxiMin_8u_AC4R, extremum<kMin, AC4>);
RVX_EXPORT(rvxiMin_16u_C1R, extremum<kMin, C1>);
RVX_EXPORT(rvxiMin_16u_C3R, extremum<kMin, C3>);
RVX_EXPORT(rvxiMin_16u_C4R, extremum<kMin, C4>);
RVX_EXPORT(rvxiMin_16u_AC4R, extremum<kMin, AC4>);
RVX_EXPORT(rvxiMin_16s_C1R, extremum<kMin, C1>);
RVX_EXPORT(rvxiMin_16s_C3R, extremum<kMin, C3>);
RVX_EXPORT(rvxiMin_16s_C4R, extremum<kMin, C4>);
RVX_EXPORT(rvxiMin_16s_AC4R, extremum<kMin, AC4>);
RVX_EXPORT(rvxiMin_32f_C1R, extremum<kMin, C1>);
RVX_EXPORT(rvxiMin_32f_C3R, extremum<kMin, C3>);
RVX_EXPORT(rvxiMin_32f_C4R, extremum<kMin, C4>);
RVX_EXPORT(rvxiMin_32f_AC4R, extremum<kMin, AC4>);

RVX_EXPORT(rvxiMax_8u_C1R, extremum<kMax, C1>);
RVX_EXPORT(rvxiMax_8u_C3R, extremum<kMax, C3>);
RVX_EXPORT(rvxiMax_8u_C4R, extremum<kMax, C4>);
RVX_EXPORT(rvxiMax_8u_AC4R, extremum<kMax, AC4>);
RVX_EXPORT(rvxiMax_16u_C1R, extremum<kMax, C1>);
RVX_EXPORT(rvxiMax_16u_C3R, extremum<kMax, C3>);
RVX_EXPORT(rvxiMax_16u_C4R, extremum<kMax, C4>);
RVX_EXPORT(rvxiMax_16u_AC4R, extremum<kMax, AC4>);
RVX_EXPORT(rvxiMax_16s_C1R, extremum<kMax, C1>);
RVX_EXPORT(rvxiMax_16s_C3R, extremum<kMax, C3>);
RVX_EXPORT(rvxiMax_16s_C4R, extremum<kMax, C4>);
RVX_EXPORT(rvxiMax_16s_AC4R, extremum<kMax, AC4>);
RVX_EXPORT(rvxiMax_32f_C1R, extremum<kMax, C1>);
RVX_EXPORT(rvxiMax_32f_C3R, extremum<kMax, C3>);
RVX_EXPORT(rvxiMax_32f_C4R, extremum<kMax, C4>);
RVX_EXPORT(rvxiMax_32f_AC4R, extremum<kMax, AC4>);

RVX_EXPORT(rvxiMinMax_8u_C1R, minMax<C1>);
RVX_EXPORT(rvxiMinMax_8u_C3R, minMax<C3>);
RVX_EXPORT(rvxiMinMax_8u_C4R, minMax<C4>);
RVX_EXPORT(rvxiMinMax_8u_AC4R, minMax<AC4>);
RVX_EXPORT(rvxiMinMax_16u_C1R, minMax<C1>);
RVX_EXPORT(rvxiMinMax_16u_C3R, minMax<C3>);
RVX_EXPORT(rvxiMinMax_16u_C4R, minMax<C4>);
RVX_EXPORT(rvxiMinMax_16u_AC4R, minMax<AC4>);
RVX_EXPORT(rvxiMinMax_16s_C1R, minMax<C1>);
RVX_EXPORT(rvxiMinMax_16s_C3R, minMax<C3>);
RVX_EXPORT(rvxiMinMax_16s_C4R, minMax<C4>);
RVX_EXPORT(rvxiMinMax_16s_AC4R, minMax<AC4>);
RVX_EXPORT(rvxiMinMax_32f_C1R, minMax<C1>);
RVX_EXPORT(rvxiMinMax_32f_C3R, minMax<C3>);
RVX_EXPORT(rvxiMinMax_32f_C4R, minMax<C4>);
RVX_EXPORT(rvxiMinMax_32f_AC4R, minMax<AC4>);

// Besides the value, these store a column and a row for each colour.
RVX_EXPORT(rvxiMinIndx_8u_C1R, extremumWithIndex<kMin, C1>);
RVX_EXPORT(rvxiMinIndx_8u_C3R, extremumWithIndex<kMin, C3>);
RVX_EXPORT(rvxiMinIndx_8u_C4R, extremumWithIndex<kMin, C4>);
RVX_EXPORT(rvxiMinIndx_8u_AC4R, extremumWithIndex<kMin, AC4>);
RVX_EXPORT(rvxiMinIndx_16u_C1R, extremumWithIndex<kMin, C1>);
RVX_EXPORT(rvxiMinIndx_16u_C3R, extremumWithIndex<kMin, C3>);
RVX_EXPORT(rvxiMinIndx_16u_C4R, extremumWithIndex<kMin, C4>);
RVX_EXPORT(rvxiMinIndx_16u_AC4R, extremumWithIndex<kMin, AC4>);
RVX_EXPORT(rvxiMinIndx_16s_C1R, extremumWithIndex<kMin, C1>);
RVX_EXPORT(rvxiMinIndx_16s_C3R, extremumWithIndex<kMin, C3>);
RVX_EXPORT(rvxiMinIndx_16s_C4R, extremumWithIndex<kMin, C4>);
RVX_EXPORT(rvxiMinIndx_16s_AC4R, extremumWithIndex<kMin, AC4>);
RVX_EXPORT(rvxiMinIndx_32f_C1R, extremumWithIndex<kMin, C1>);
RVX_EXPORT(rvxiMinIndx_32f_C3R, extremumWithIndex<kMin, C3>);
RVX_EXPORT(rvxiMinIndx_32f_C4R, extremumWithIndex<kMin, C4>);
RVX_EXPORT(rvxiMinIndx_32f_AC4R, extremumWithIndex<kMin, AC4>);

RVX_EXPORT(rvxiMaxIndx_8u_C1R, extremumWithIndex<kMax, C1>);
RVX_EXPORT(rvxiMaxIndx_8u_C3R, extremumWithIndex<kMax, C3>);
RVX_EXPORT(rvxiMaxIndx_8u_C4R, extremumWithIndex<kMax, C4>);
RVX_EXPORT(rvxiMaxIndx_8u_AC4R, extremumWithIndex<kMax, AC4>);
RVX_EXPORT(rvxiMaxIndx_16u_C1R, extremumWithIndex<kMax, C1>);
RVX_EXPORT(rvxiMaxIndx_16u_C3R, extremumWithIndex<kMax, C3>);
RVX_EXPORT(rvxiMaxIndx_16u_C4R, extremumWithIndex<kMax, C4>);
RVX_EXPORT(rvxiMaxIndx_16u_AC4R, extremumWithIndex<kMax, AC4>);
RVX_EXPORT(rvxiMaxIndx_16s_C1R, extremumWithIndex<kMax, C1>);
RVX_EXPORT(rvxiMaxIndx_16s_C3R, extremumWithIndex<kMax, C3>);
RVX_EXPORT(rvxiMaxIndx_16s_C4R, extremumWithIndex<kMax, C4>);
RVX_EXPORT(rvxiMaxIndx_16s_AC4R, extremumWithIndex<kMax, AC4>);
RVX_EXPORT(rvxiMaxIndx_32f_C1R, extremumWithIndex<kMax, C1>);
RVX_EXPORT(rvxiMaxIndx_32f_C3R, extremumWithIndex<kMax, C3>);
RVX_EXPORT(rvxiMaxIndx_32f_C4R, extremumWithIndex<kMax, C4>);
RVX_EXPORT(rvxiMaxIndx_32f_AC4R, extremumWithIndex<kMax, AC4>);

}  // namespace rvx::stats
