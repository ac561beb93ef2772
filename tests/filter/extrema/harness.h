// Runs the minimum and maximum filters on guarded memory and compares every element with its window.
#pragma once

#include <rvxip/extrema.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "base/layout.h"
#include "support/bordered_axis.h"
#include "support/support.h"

namespace rvx::test {

// One-channel filters take the border constant by value, so there is no pointer to be null.
template <class T>
using OneChannel = Named<RvxStatus(const T*, int, T*, int, RvxiSize, RvxiSize, RvxiBorderType, T, Rvx8u*)>;
// Multi-channel filters take a pointer to the constant, one element per channel.
template <class T>
using Pixels = Named<RvxStatus(const T*, int, T*, int, RvxiSize, RvxiSize, RvxiBorderType, const T*, Rvx8u*)>;

/// A minimum or maximum filter of any layout.
template <class T>
struct Extremum {
    // Exactly one of these two is set in the tables, and `channels` decides which is called: `one`
    // for 1, `pixels` otherwise. An entry whose count does not match its function would call the
    // empty member.
    OneChannel<T> one = {};
    Pixels<T> pixels = {};
    // `channels` is the number of elements per pixel in memory, `colors` how many of them are
    // filtered. They differ for AC4, 4 against 3, where the last channel of the destination must
    // keep its old value.
    int channels = 1, colors = 1;
    bool isMax = true;

    const char* name() const { return channels == 1 ? one.name : pixels.name; }
    RvxStatus operator()(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roi, RvxiSize mask,
                         RvxiBorderType border, const T* value, Rvx8u* pBuffer) const {
        // A null constant turns into T() here, which lets the argument tests pass null to any
        // layout.
        if (channels == 1) return one(pSrc, srcStep, pDst, dstStep, roi, mask, border, value ? *value : T(), pBuffer);
        return pixels(pSrc, srcStep, pDst, dstStep, roi, mask, border, value, pBuffer);
    }
    /// The query of the filter's own kind.
    RvxStatus bufferSize(RvxiSize roi, RvxiSize mask, int* bytes) const {
        return (isMax ? rvxiFilterMaxBorderGetBufferSize : rvxiFilterMinBorderGetBufferSize)(roi, mask, kDataType<T>,
                                                                                             channels, bytes);
    }
};

// Each table holds the four maximum filters and then the four minimum ones, in the order C1, C3,
// AC4, C4. Tests draw an index from 0 to 7 and take entry 0 for the one-channel maximum, so the
// length and order must stay.
inline const Extremum<Rvx8u> kExtrema8u[] = {
    {.one = RVX_NAMED(rvxiFilterMaxBorder_8u_C1R), .isMax = true},
    {.pixels = RVX_NAMED(rvxiFilterMaxBorder_8u_C3R), .channels = 3, .colors = 3, .isMax = true},
    {.pixels = RVX_NAMED(rvxiFilterMaxBorder_8u_AC4R), .channels = 4, .colors = 3, .isMax = true},
    {.pixels = RVX_NAMED(rvxiFilterMaxBorder_8u_C4R), .channels = 4, .colors = 4, .isMax = true},
    {.one = RVX_NAMED(rvxiFilterMinBorder_8u_C1R), .isMax = false},
    {.pixels = RVX_NAMED(rvxiFilterMinBorder_8u_C3R), .channels = 3, .colors = 3, .isMax = false},
    {.pixels = RVX_NAMED(rvxiFilterMinBorder_8u_AC4R), .channels = 4, .colors = 3, .isMax = false},
    {.pixels = RVX_NAMED(rvxiFilterMinBorder_8u_C4R), .channels = 4, .colors = 4, .isMax = false},
};
inline const Extremum<Rvx16u> kExtrema16u[] = {
    {.one = RVX_NAMED(rvxiFilterMaxBorder_16u_C1R), .isMax = true},
    {.pixels = RVX_NAMED(rvxiFilterMaxBorder_16u_C3R), .channels = 3, .colors = 3, .isMax = true},
    {.pixels = RVX_NAMED(rvxiFilterMaxBorder_16u_AC4R), .channels = 4, .colors = 3, .isMax = true},
    {.pixels = RVX_NAMED(rvxiFilterMaxBorder_16u_C4R), .channels = 4, .colors = 4, .isMax = true},
    {.one = RVX_NAMED(rvxiFilterMinBorder_16u_C1R), .isMax = false},
    {.pixels = RVX_NAMED(rvxiFilterMinBorder_16u_C3R), .channels = 3, .colors = 3, .isMax = false},
    {.pixels = RVX_NAMED(rvxiFilterMinBorder_16u_AC4R), .channels = 4, .colors = 3, .isMax = false},
    {.pixels = RVX_NAMED(rvxiFilterMinBorder_16u_C4R), .channels = 4, .colors = 4, .isMax = false},
};
inline const Extremum<Rvx16s> kExtrema16s[] = {
    {.one = RVX_NAMED(rvxiFilterMaxBorder_16s_C1R), .isMax = true},
    {.pixels = RVX_NAMED(rvxiFilterMaxBorder_16s_C3R), .channels = 3, .colors = 3, .isMax = true},
    {.pixels = RVX_NAMED(rvxiFilterMaxBorder_16s_AC4R), .channels = 4, .colors = 3, .isMax = true},
    {.pixels = RVX_NAMED(rvxiFilterMaxBorder_16s_C4R), .channels = 4, .colors = 4, .isMax = true},
    {.one = RVX_NAMED(rvxiFilterMinBorder_16s_C1R), .isMax = false},
    {.pixels = RVX_NAMED(rvxiFilterMinBorder_16s_C3R), .channels = 3, .colors = 3, .isMax = false},
    {.pixels = RVX_NAMED(rvxiFilterMinBorder_16s_AC4R), .channels = 4, .colors = 3, .isMax = false},
    {.pixels = RVX_NAMED(rvxiFilterMinBorder_16s_C4R), .channels = 4, .colors = 4, .isMax = false},
};
inline const Extremum<Rvx32f> kExtrema32f[] = {
    {.one = RVX_NAMED(rvxiFilterMaxBorder_32f_C1R), .isMax = true},
    {.pixels = RVX_NAMED(rvxiFilterMaxBorder_32f_C3R), .channels = 3, .colors = 3, .isMax = true},
    {.pixels = RVX_NAMED(rvxiFilterMaxBorder_32f_AC4R), .channels = 4, .colors = 3, .isMax = true},
    {.pixels = RVX_NAMED(rvxiFilterMaxBorder_32f_C4R), .channels = 4, .colors = 4, .isMax = true},
    {.one = RVX_NAMED(rvxiFilterMinBorder_32f_C1R), .isMax = false},
    {.pixels = RVX_NAMED(rvxiFilterMinBorder_32f_C3R), .channels = 3, .colors = 3, .isMax = false},
    {.pixels = RVX_NAMED(rvxiFilterMinBorder_32f_AC4R), .channels = 4, .colors = 3, .isMax = false},
    {.pixels = RVX_NAMED(rvxiFilterMinBorder_32f_C4R), .channels = 4, .colors = 4, .isMax = false},
};

// The part of a case that the caller chooses. Steps, guard placement and pixel values are left to
// check.
struct Call {
    RvxiSize roi, mask;
    RvxiBorderType border;
};

/// Filters noise made by `pixel` and compares with the extremum of every window, on a buffer of exactly the reported
/// size. Windows must not hold NaN or zeros of both signs, whose results depend on the order of the folds.
template <class T>
bool check(const Extremum<T>& filter, const Call& call, const std::function<T()>& pixel) {
    const int border = call.border, channels = filter.channels;
    // Splits the mask around its anchor: (mask - 1) / 2 cells before the pixel and the rest after,
    // so 4 gives 1 and 2, and 5 gives 2 and 2. rvxBorderInMem alone stands for all sides and is
    // compared as a whole, while the other kinds carry a bit per side.
    const auto axis = [&](int length, int mask, int start, int end) {
        return BorderedAxis{length,
                            (mask - 1) / 2,
                            mask - 1 - (mask - 1) / 2,
                            border & 15,
                            border == rvxBorderInMem || (border & start) != 0,
                            border == rvxBorderInMem || (border & end) != 0};
    };
    const BorderedAxis across = axis(call.roi.width, call.mask.width, rvxBorderInMemLeft, rvxBorderInMemRight);
    const BorderedAxis down = axis(call.roi.height, call.mask.height, rvxBorderInMemTop, rvxBorderInMemBottom);
    // The source, destination and working buffer all use the side drawn here, so accesses past the
    // end and before the start are each tried on some of the calls.
    const Guard guard = randomIn(0, 1) ? Guard::behind : Guard::inFront;
    // Steps of any sign and parity.
    const Shape shape{across.stored(), down.stored(), randomIn(0, 2), guard, randomIn(0, 1), randomIn(0, 3) == 0};
    // The source stores the ROI plus only those borders that are said to be in memory. A filter
    // reading past a side it should build itself therefore leaves the image.
    Image<T> src(shape, channels, pixel);
    // Expected values come from this copy, so a filter that altered its source could not alter
    // them too.
    const Image<T> original(src);
    Image<T> dst(shape.resized(call.roi.width, call.roi.height), channels);
    // Keeps what the destination held before the call, the expected content of an unfiltered
    // fourth channel.
    const Image<T> dstBefore(dst);
    // One constant per channel, from the same generator as the pixels, so that it can win or lose
    // against them. It is passed for every border kind.
    std::vector<T> constant(channels);
    for (T& v : constant) v = pixel();

    std::ostringstream what;
    what << filter.name() << ", roi " << call.roi.width << " x " << call.roi.height << ", mask " << call.mask.width
         << " x " << call.mask.height << ", border " << border;
    int bytes = -1;
    EXPECT_EQ(filter.bufferSize(call.roi, call.mask, &bytes), rvxStsNoError) << what.str();
    const Buffer buffer(bytes, guard);
    // The source pointer is moved past the stored left and top borders to the first pixel of the
    // ROI.
    EXPECT_EQ(filter(src.data(across.before(), down.before()), src.step(), dst.data(), dst.step(), call.roi, call.mask,
                     border, constant.data(), buffer.data()),
              rvxStsNoError)
        << what.str();

    // Finds an element by visiting its whole window, with none of the folding a fast filter would
    // use.
    const auto expected = [&](int x, int y, int c) {
        if (c >= filter.colors) return dstBefore(x, y, c);
        T best = T();
        // Without this flag the starting T() would take part, and the minimum of positive values
        // would come out as 0.
        bool first = true;
        for (int row = 0; row < call.mask.height; ++row)
            for (int column = 0; column < call.mask.width; ++column) {
                // Window cells become source coordinates that may lie outside the ROI: at x = 0 a
                // mask 4 wide visits -1 to 2. The axis maps them to stored pixels, and a negative
                // result on either axis selects the constant.
                const int u = across.source(x + column - across.back), v = down.source(y + row - down.back);
                const T value = u < 0 || v < 0 ? constant[c] : original(u, v, c);
                if (first || (filter.isMax ? value > best : value < best)) best = value;
                first = false;
            }
        return best;
    };
    // The result speaks for the pixels alone; a wrong status is recorded by the expectations
    // above.
    return expectPixels(what.str(), dst, expected);
}

// The list must not be empty, as its size is the divisor.
template <class T>
T oneOf(std::initializer_list<T> values) {
    return values.begin()[randomBits() % values.size()];
}

/// Any kind with any sides in memory, or all four alone.
inline RvxiBorderType randomBorder() {
    // One call in eight has all sides in memory.
    if (randomIn(0, 7) == 0) return rvxBorderInMem;
    // The first draw is a switch: half the time it clears the sides, otherwise 0 to 15 is shifted
    // into the high four bits, giving 0x00 to 0xF0.
    return oneOf({rvxBorderReplicate, rvxBorderMirror, rvxBorderConst}) + 16 * (randomIn(0, 1) * randomIn(0, 15));
}

/// Odd, even and one-sided masks, small enough to reach over small ROIs.
inline RvxiSize randomMask() {
    // One mask in six draws each side apart from a list with long lengths, so shapes such as 1 x
    // 31 occur.
    if (randomIn(0, 5) == 0) return {oneOf({1, 2, 3, 15, 31}), oneOf({1, 2, 3, 15, 31})};
    return {randomIn(1, 7), randomIn(1, 7)};
}

/// Mostly small, so that masks reach over it, and now and then wider than a few vectors.
inline RvxiSize randomRoi() {
    // The upper limit is drawn first, so widths up to 9 come up far more often than those up to
    // 40.
    if (randomIn(0, 7) > 0) return {randomIn(1, oneOf({9, 40})), randomIn(1, 12)};
    return {randomIn(60, 300), randomIn(1, 20)};
}

/// Values whose extremum does not depend on the order of the folds: no NaN, and no negative zero.
template <class T>
T plainValue() {
    if constexpr (std::is_floating_point_v<T>) {
        // 1e-40 is below the smallest normal float, about 1.2e-38, so flushing such values to zero
        // would show. The 5 in the next line must match the number of entries.
        const T edges[] = {T(INFINITY), -T(INFINITY), T(0), T(1e-40), std::numeric_limits<T>::max()};
        // Adding positive zero turns -0 into +0 and leaves other numbers as they are.
        return randomIn(0, 7) == 0 ? edges[randomBits() % 5] : randomValue<T>() + T(0);
    } else {
        return randomValue<T>();
    }
}

}  // namespace rvx::test
