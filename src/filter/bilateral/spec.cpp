// The size queries and the Init of the bilateral filter: every weight that does not depend on the image.
#include <cmath>
#include <initializer_list>

#include "base/byte_count.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "base/rows.h"
#include "core/math/scalar.h"
#include "filter/bilateral/spec.h"
#include "frame/export.h"

namespace rvx::filter::bilateral {

int64_t discOffsets(int64_t r, int64_t cap) {
    int64_t count = 0;
    for (int64_t dy = -r; dy <= r && count <= cap; ++dy) {
        const int64_t left = r * r - dy * dy;
        auto half = int64_t(std::sqrt(double(left)));
        while (half * half > left) --half;
        while ((half + 1) * (half + 1) <= left) ++half;
        count += 2 * half + 1;
    }
    return std::min(count, cap + 1);
}

namespace {

constexpr int64_t kLargest = 0x7FFFFFFF;

template <class PublicSize>
RvxStatus checkParameters(RvxiBilateralType filterType, PublicSize roiSize, int radius, RvxDataType dataType,
                          int numChannels, RvxiDistanceMethod distanceMethod) {
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(require(radius >= 1, rvxStsBadMaskSize));
    RVX_CHECK(require(filterType == rvxBilateralGaussian && distanceMethod == rvxDistanceL1, rvxStsNotSupported));
    RVX_CHECK(require(dataType == rvxDataType8u || dataType == rvxDataType32f, rvxStsBadDataType));
    return require(numChannels == 1 || numChannels == 3, rvxStsBadChannelCount);
}

/// The bytes of the specification; those above the cap overflow. Besides the tables they hold room for a header of
/// 32 bytes (40 for `_L`) and 8 for its alignment: more than the header and the bytes before the tag take.
template <class Count>
ByteCount specBytes(int64_t radius, RvxDataType dataType, int numChannels) {
    const int64_t tables = dataType == rvxDataType8u ? 256 * numChannels : 1;
    const int64_t spatial = radius == 1 ? 1 : radius == 2 ? 3 : discOffsets(radius, kLargest / 4);
    constexpr int64_t kRoom = sizeof(Count) == 8 ? 48 : 40;
    static_assert(kRoom >= 7 + int64_t{sizeof(Header)});
    return ByteCount(4) * (tables + spatial) + kRoom;
}

ByteCount alignedTo32(ByteCount bytes) { return bytes.roundedUp(32); }

/// The kernels' scratch, then either the band results and the builder area, or one bordered copy of the ROI.
ByteCount workBytes(Size roi, int64_t r, RvxDataType dataType, int numChannels) {
    const auto [w, h] = roi;
    const int64_t pixel = (dataType == rvxDataType8u ? 1 : 4) * numChannels;
    const ByteCount scratch = dataType == rvxDataType32f && r < 3 ? ByteCount((8 * w + 70) & ~63) : 0;
    const int64_t d = 2 * r + 1;
    if (d <= w && d <= h)
        return scratch + alignedTo32(ByteCount(3 * r * pixel) * (ByteCount(std::max(w, h)) + 2 * r)) +
               ByteCount(2) * alignedTo32(ByteCount(w) * r * pixel) +
               ByteCount(2) * alignedTo32(ByteCount(h) * r * pixel);
    return scratch + alignedTo32((ByteCount(w) + 2 * r) * (ByteCount(h) + 2 * r) * pixel);
}

template <class PublicSize, class Out>
RvxStatus getBufferSize(RvxiBilateralType filterType, PublicSize roiSize, int radius, RvxDataType dataType,
                        int numChannels, RvxiDistanceMethod distanceMethod, Out* pSpecSize, Out* pBufferSize) {
    RVX_CHECK(notNull(pSpecSize, pBufferSize));
    RVX_CHECK(checkParameters(filterType, roiSize, radius, dataType, numChannels, distanceMethod));
    using Count = std::conditional_t<sizeof(Out) == 8, int64_t, int32_t>;
    const ByteCount spec = specBytes<Count>(radius, dataType, numChannels);
    // Both sizes are limited to 2^31 - 1 bytes, as the 32-bit form needs.
    if (!spec.fits<int>()) {
        storeValue(pSpecSize, Out(0)), storeValue(pBufferSize, Out(0));
        return rvxStsSizeOverflow;
    }
    storeValue(pSpecSize, spec.as<Out>());
    const ByteCount work = workBytes(roiSize, radius, dataType, numChannels);
    storeValue(pBufferSize, work.fits<int>() ? work.as<Out>() : Out(0));
    return require(work.fits<int>(), rvxStsSizeOverflow);
}

/// The weight of a squared distance: e^(s n), or 0 where s n is -25 or below, or not a number.
float weightOf(float x) { return x > -25 ? ownExp_32f(x) : 0.F; }

/// The spatial weights: the classes of radius 1 and 2 nearest last, other radii every offset in raster order, but
/// for three float channels a quadrant of classes of four: the axes from r in, then rows of off-axis classes.
void spatialWeights(float s, int64_t r, bool quadrants, float* out) {
    const auto w = [s](int64_t n) { return weightOf(s * float(n)); };
    if (r == 1) return storeValue(out, w(1));
    if (r == 2) {
        for (const int64_t n : {4, 2, 1}) storeValue(out++, w(n));
        return;
    }
    if (quadrants) {
        for (int64_t d = r; d >= 1; --d) storeValue(out++, weightOf(s * float(d) * float(d)));
        for (int64_t dy = r - 1; dy >= 1; --dy) {
            int64_t dx = r - 1;
            while (dx * dx + dy * dy > r * r) --dx;
            for (; dx >= 1; --dx) storeValue(out++, w(dx * dx + dy * dy));
        }
        return;
    }
    for (int64_t dy = -r; dy <= r; ++dy)
        for (int64_t dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r) storeValue(out++, w(dx * dx + dy * dy));
}

/// Stores `value(i)` in turn until one falls below 1e-10, which with every later entry becomes 0.
template <class F>
void storeUntilNegligible(float* table, int64_t count, F value) {
    int64_t i = 0;
    for (; i < count; ++i) {
        const float v = value(i);
        if (v < 1e-10F) break;
        storeValue(table + i, v);
    }
    for (; i < count; ++i) storeValue(table + i, 0.F);
}

/// Every weight that does not depend on the image.
void buildTables(int64_t radius, RvxDataType dataType, int numChannels, float rangeVariance, float spatialVariance,
                 float* tables) {
    const float s = -1.F / (spatialVariance + spatialVariance), q = -1.F / (rangeVariance + rangeVariance);
    if (dataType == rvxDataType32f) {
        storeValue(tables, q);
        return spatialWeights(s, radius, numChannels == 3, tables + 1);
    }
    const int64_t entries = 256 * numChannels;
    storeUntilNegligible(tables, entries, [&](int64_t i) { return weightOf(q * float(i * i)); });
    spatialWeights(s, radius, false, tables + entries);
    // Radius 1 finds the whole weight of a neighbour in the range table.
    if (radius == 1) {
        const float w1 = loadValue(tables + entries);
        storeUntilNegligible(tables, entries, [&](int64_t i) { return loadValue(tables + i) * w1; });
    }
}

template <class PublicSize>
RvxStatus init(RvxiBilateralType filterType, PublicSize roiSize, int radius, RvxDataType dataType, int numChannels,
               RvxiDistanceMethod distanceMethod, Rvx32f rangeVariance, Rvx32f spatialVariance, Rvx8u* pSpec) {
    RVX_CHECK(notNull(pSpec));
    RVX_CHECK(checkParameters(filterType, roiSize, radius, dataType, numChannels, distanceMethod));
    // A block that held a specification is refused while it is rebuilt.
    const Header header = {{}, radius, rangeVariance, spatialVariance};
    std::memcpy(headerPlace(pSpec), &header, sizeof header);
    buildTables(radius, dataType, numChannels, rangeVariance, spatialVariance, tablesOf(pSpec));
    writeTag(pSpec, tagFor(dataType, numChannels, std::is_same_v<PublicSize, RvxiSizeL>));
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiFilterBilateralBorderGetBufferSize, getBufferSize<RvxiSize, int>);
RVX_EXPORT(rvxiFilterBilateralBorderGetBufferSize_L, getBufferSize<RvxiSizeL, int64_t>);
RVX_EXPORT(rvxiFilterBilateralBorderInit, roundingToNearest<init<RvxiSize>>);
RVX_EXPORT(rvxiFilterBilateralBorderInit_L, roundingToNearest<init<RvxiSizeL>>);

}  // namespace rvx::filter::bilateral
