// Runs the bordered medians on guarded memory and compares every element with the ranked values of its window.
#pragma once

#include <rvxip/median.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <sstream>
#include <vector>

#include "base/layout.h"
#include "support/support.h"

namespace rvx::test {

/// The order of a median: the sign bit of integers flipped, floats from -NaN to +NaN.
template <class T>
auto keyOf(T value) {
    // Comparing these keys as unsigned numbers gives a total order on bit patterns, which
    // operator< on floats does not: there a NaN is unordered and the two zeros are equal.
    if constexpr (std::is_same_v<T, float>) {
        const uint32_t bits = std::bit_cast<uint32_t>(value);
        // A negative value has all its bits inverted, so a larger magnitude gives a smaller key;
        // any other value gets its top bit set and lands above every negative. -0.f (0x80000000)
        // becomes 0x7fffffff and +0.f becomes 0x80000000, so the zeros are neighbours with -0.f
        // first.
        return bits >> 31 ? ~bits : bits | 0x8000'0000u;
    } else if constexpr (std::is_same_v<T, double>) {
        const uint64_t bits = std::bit_cast<uint64_t>(value);
        // The same mapping on 64 bits; the shifted constant must be a uint64_t, as shifting an int
        // by 63 would be undefined.
        return bits >> 63 ? ~bits : bits | (uint64_t{1} << 63);
    } else {
        // Integers compare by value once widened, signed and unsigned types alike.
        return int64_t{value};
    }
}

/// The value of rank n / 2.
template <class T>
T medianOf(std::vector<T> values) {
    // The vector is taken by value, so the caller's window stays as it was. Values with equal keys
    // have equal bits, so it does not matter that std::sort is not stable.
    std::sort(values.begin(), values.end(), [](T a, T b) { return keyOf(a) < keyOf(b); });
    // Nine values give index 4, the true middle; an even count gives the upper of the two middle
    // values. The vector must not be empty.
    return values[values.size() / 2];
}

/// One direction of a bordered ROI.
struct Axis {
    // `length` is the ROI's extent and `kind` is the border type without its in-memory side flags.
    int length, mask, kind;
    bool startInMemory, endInMemory;

    // Pixels on either side of the centre, for odd masks: a mask of 5 reaches 2.
    int reach() const { return mask / 2; }
    int before() const { return startInMemory ? reach() : 0; }
    // A length of 10 with a mask of 5 and only the start in memory stores 2 + 10 = 12 pixels.
    int stored() const { return before() + length + (endInMemory ? reach() : 0); }
    /// Where a position of the ROI, or beyond it, is found among the stored pixels; -1 for the constant.
    int source(int i) const {
        // From here i counts stored pixels instead of ROI pixels: with the start in memory and a
        // mask of 3, position -1 becomes stored pixel 0.
        i += before();
        if (i >= 0 && i < stored()) return i;
        // Reached only beyond a side that is not in memory. Replication repeats the nearest stored
        // pixel, which on such a side is the last one of the ROI.
        return kind == rvxBorderConst ? -1 : std::clamp(i, 0, stored() - 1);
    }
};

template <class T>
using OneChannel = Named<RvxStatus(const T*, int, T*, int, RvxiSize, RvxiSize, RvxiBorderType, T, Rvx8u*)>;
template <class T>
using Pixels = Named<RvxStatus(const T*, int, T*, int, RvxiSize, RvxiSize, RvxiBorderType, const T*, Rvx8u*)>;

/// A bordered median of any layout.
template <class T>
struct Bordered {
    // A table entry fills just one of the two exports, and `channels` decides which one is called:
    // `one` takes its border constant by value, `pixels` through a pointer to one value per
    // channel.
    OneChannel<T> one = {};
    Pixels<T> pixels = {};
    // `channels` is the distance between pixels in elements, `colors` how many of them are
    // filtered. With 4 and 3 the fourth element of a destination pixel must keep its old value.
    int channels = 1, colors = 1;

    const char* name() const { return channels == 1 ? one.name : pixels.name; }
    RvxStatus operator()(const T* pSrc, int srcStep, T* pDst, int dstStep, RvxiSize roi, RvxiSize mask,
                         RvxiBorderType border, const T* value, Rvx8u* pBuffer) const {
        // The single-channel export needs a value, so a null pointer turns into T() here; the
        // other exports get the pointer as it is.
        if (channels == 1) return one(pSrc, srcStep, pDst, dstStep, roi, mask, border, value ? *value : T(), pBuffer);
        return pixels(pSrc, srcStep, pDst, dstStep, roi, mask, border, value, pBuffer);
    }
};

inline const Bordered<Rvx8u> kBordered8u[] = {
    {.one = RVX_NAMED(rvxiFilterMedianBorder_8u_C1R)},
    {.pixels = RVX_NAMED(rvxiFilterMedianBorder_8u_C3R), .channels = 3, .colors = 3},
    {.pixels = RVX_NAMED(rvxiFilterMedianBorder_8u_AC4R), .channels = 4, .colors = 3},
    {.pixels = RVX_NAMED(rvxiFilterMedianBorder_8u_C4R), .channels = 4, .colors = 4}};
inline const Bordered<Rvx16u> kBordered16u[] = {
    {.one = RVX_NAMED(rvxiFilterMedianBorder_16u_C1R)},
    {.pixels = RVX_NAMED(rvxiFilterMedianBorder_16u_C3R), .channels = 3, .colors = 3},
    {.pixels = RVX_NAMED(rvxiFilterMedianBorder_16u_AC4R), .channels = 4, .colors = 3},
    {.pixels = RVX_NAMED(rvxiFilterMedianBorder_16u_C4R), .channels = 4, .colors = 4}};
inline const Bordered<Rvx16s> kBordered16s[] = {
    {.one = RVX_NAMED(rvxiFilterMedianBorder_16s_C1R)},
    {.pixels = RVX_NAMED(rvxiFilterMedianBorder_16s_C3R), .channels = 3, .colors = 3},
    {.pixels = RVX_NAMED(rvxiFilterMedianBorder_16s_AC4R), .channels = 4, .colors = 3},
    {.pixels = RVX_NAMED(rvxiFilterMedianBorder_16s_C4R), .channels = 4, .colors = 4}};
inline const Bordered<Rvx32f> kBordered32f[] = {{.one = RVX_NAMED(rvxiFilterMedianBorder_32f_C1R)}};

struct Call {
    RvxiSize roi, mask;
    RvxiBorderType border;
    // Makes the ROI inside the source the destination too.
    bool inPlace = false;
};

/// Filters noise made by `pixel` and compares with the ranked windows. With `expected`, compares with that instead.
template <class T>
bool check(const Bordered<T>& filter, const Call& call, const std::function<T()>& pixel,
           const std::function<T(const std::vector<T>&)>& model = medianOf<T>) {
    const int border = call.border, channels = filter.channels;
    const auto axis = [&](int length, int mask, int start, int end) {
        // The low four bits hold the kind and the bits above them the sides in memory.
        // rvxBorderInMem on its own counts as both sides of each axis.
        return Axis{length, mask, border & 15, border == rvxBorderInMem || (border & start) != 0,
                    border == rvxBorderInMem || (border & end) != 0};
    };
    const Axis across = axis(call.roi.width, call.mask.width, rvxBorderInMemLeft, rvxBorderInMemRight);
    const Axis down = axis(call.roi.height, call.mask.height, rvxBorderInMemTop, rvxBorderInMemBottom);
    const Guard guard = randomIn(0, 1) ? Guard::behind : Guard::inFront;
    // Steps of any sign: a bottom-up source has a negative one.
    const Shape shape{across.stored(),    down.stored(), randomIn(0, 2), guard, sizeof(T) == 1 ? randomIn(0, 1) : 0,
                      randomIn(0, 3) == 0};
    // The source holds only what the border type declares to be in memory, so a filter that reads
    // further leaves the image.
    Image<T> src(shape, channels, pixel);
    // Windows are ranked from this copy, because an in-place call overwrites the source.
    const Image<T> original(src);
    Image<T> dst(shape.resized(call.roi.width, call.roi.height), channels);
    const Image<T> dstBefore(dst);
    std::vector<T> constant(channels);
    // The constants come from the same generator as the pixels, so a generator that avoids NaNs
    // keeps them out of the border as well.
    for (T& v : constant) v = pixel();

    int bytes = -1;
    EXPECT_EQ(rvxiFilterMedianBorderGetBufferSize(call.roi, call.mask, kDataType<T>, channels, &bytes), 0);
    const Buffer buffer(bytes, guard);
    // In place, the output starts at the ROI's first pixel within the stored source and has to
    // advance by the source's step.
    T* const out = call.inPlace ? src.data(across.before(), down.before()) : dst.data();
    const int outStep = call.inPlace ? src.step() : dst.step();
    std::ostringstream what;
    what << filter.name() << ", roi " << call.roi.width << " x " << call.roi.height << ", mask " << call.mask.width
         << " x " << call.mask.height << ", border " << border << (call.inPlace ? ", in place" : "");
    EXPECT_EQ(filter(src.data(across.before(), down.before()), src.step(), out, outStep, call.roi, call.mask, border,
                     constant.data(), buffer.data()),
              rvxStsNoError)
        << what.str();

    const auto expected = [&](int x, int y, int c) {
        if (c >= filter.colors) return dstBefore(x, y, c);
        std::vector<T> window;
        for (int row = 0; row < call.mask.height; ++row)
            for (int column = 0; column < call.mask.width; ++column) {
                // The mask is centred on (x, y): for a mask of 3 and x = 0 the columns asked for
                // are -1, 0 and 1.
                const int u = across.source(x + column - across.reach()), v = down.source(y + row - down.reach());
                // One axis beyond a constant side is enough to take the constant, which covers the
                // corners too. Values are pushed row by row, so a model can rely on positions: in
                // a 3 x 3 window index 4 is the centre.
                window.push_back(u < 0 || v < 0 ? constant[c] : original(u, v, c));
            }
        return model(window);
    };
    if (!call.inPlace) return expectPixels(what.str(), dst, expected);
    // The ROI is copied out of the larger source so that both kinds of call are compared in
    // coordinates that start at 0.
    Image<T> result(shape.resized(call.roi.width, call.roi.height), channels);
    for (int y = 0; y < call.roi.height; ++y)
        for (int x = 0; x < call.roi.width; ++x)
            for (int c = 0; c < channels; ++c) result.set(x, y, c, src(x + across.before(), y + down.before(), c));
    return expectPixels(what.str(), result, expected);
}

template <class T>
T oneOf(std::initializer_list<T> values) {
    // An initializer_list has no operator[], hence begin(). The list must not be empty, or the
    // remainder divides by zero.
    return values.begin()[randomBits() % values.size()];
}

/// Replicate or constant, with any sides in memory, or all four alone.
inline RvxiBorderType randomBorder() {
    if (randomIn(0, 7) == 0) return rvxBorderInMem;
    // The second factor draws the four side flags, which start at bit 4, and the first clears them
    // all in half of the draws. A product of 5 adds 80, the flags 16 and 64; check() takes kind
    // and flags apart again.
    return oneOf({rvxBorderReplicate, rvxBorderConst}) + 16 * (randomIn(0, 1) * randomIn(0, 15));
}

// All sides are odd, so each mask has a centre and reaches equally far both ways, as Axis::reach()
// assumes.
inline const RvxiSize kMasks[] = {{1, 3}, {1, 5}, {3, 1}, {5, 1}, {3, 3}, {5, 5}, {1, 1},
                                  {3, 5}, {5, 3}, {1, 7}, {7, 1}, {7, 7}, {9, 3}, {3, 11}};

/// Mostly small, so that masks reach over it, and now and then wider than a few vectors.
inline RvxiSize randomRoi() {
    // Seven draws in eight are at most 40 wide and 12 high. A mask side of 11 reaches 5 pixels, so
    // on a small ROI one window can cross both opposite borders.
    if (randomIn(0, 7) > 0) return {randomIn(1, oneOf({9, 40})), randomIn(1, 12)};
    return {randomIn(60, 300), randomIn(1, 20)};
}

}  // namespace rvx::test
