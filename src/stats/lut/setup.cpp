/*
 * Computes the size of a look-up specification and builds one in the caller's memory. getSize and
 * init share specBytes, whose sum has to cover what the build overloads carve out after the
 * header. Integer types get a full table per colour, and for some kinds also copies of the points;
 * floats get the copies and, unless the mode is nearest, coefficients per segment. init writes the
 * tag last, and the look-up functions recognise the specification by it. The requested mode goes
 * into the tag, while the effective mode, which depends on the level counts, decides what is
 * built.
 */
#include <span>

#include "base/byte_count.h"
#include "base/carver.h"
#include "base/float_scope.h"
#include "frame/export.h"
#include "stats/lut/interpolation.h"
#include "stats/lut/spec.h"

namespace rvx::stats {
namespace {

RvxStatus checkInterpolation(RvxiInterpolationType interpolation) {
    return require(
        interpolation == rvxInterpNearest || interpolation == rvxInterpLinear || interpolation == rvxInterpCubic3,
        rvxStsBadInterpolation);
}

RvxStatus checkChannels(int channels) {
    return require(channels == 1 || channels == 3 || channels == 4 || channels == rvxChannelsAC4, rvxStsBadChannel);
}

RvxStatus checkLevelCount(int count) { return require(count >= 2, rvxStsLutTooFewLevels); }

// Any change to what build takes from the block, or to its alignment, must be matched here,
// because callers allocate by this number.
ByteCount specBytes(LutKind kind, const int* nLevels) {
    const auto levelCount = [nLevels](int c) { return loadValue(nLevels + c); };
    int64_t levels = 0;
    for (int c = 0; c < kind.colors(); ++c) levels += levelCount(c);
    const RvxiInterpolationType interpolation = kind.effectiveInterpolation(levelCount);

    const ByteCount header = kLutHeaderBytes;
    // A point takes 8 bytes, 4 for the value and 4 for the level. Three channels of five levels
    // need 120 bytes, rounded up to 128; a single channel in nearest mode is not padded.
    const ByteCount copies = roundUp(8 * levels, kind.channels == 1 && interpolation == rvxInterpNearest ? 1 : 64);
    if (kind.type == rvxDataType32f) {
        const int coefficients = interpolation == rvxInterpNearest ? 0 : interpolation == rvxInterpLinear ? 1 : 3;
        // Each channel has one segment fewer than levels. In the same example, 15 levels less 3
        // channels leave 12 segments, so a cubic adds 8 * 3 * 12 = 288 bytes.
        return header + copies + 8 * coefficients * (levels - kind.colors());
    }
    const int tableBytes = kind.type == rvxDataType8u ? kValueCount<uint8_t> : 2 * kValueCount<uint16_t>;
    return header + kind.colors() * tableBytes + (kind.searchesSmallRegions() ? copies : 0);
}

// The order of the checks decides which status is returned when several arguments are wrong. The
// region only has to be non-empty; its size does not affect the result.
RvxStatus getSize(RvxiInterpolationType interpolation, RvxDataType dataType, int channels, RvxiSize roiSize,
                  const int* nLevels, int* pSpecSize) {
    const LutKind kind{interpolation, dataType, channels};
    RVX_CHECK(checkInterpolation(interpolation));
    RVX_CHECK(notNull(nLevels, pSpecSize));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(checkChannels(channels));
    for (int c = 0; c < kind.colors(); ++c) RVX_CHECK(checkLevelCount(loadValue(nLevels + c)));
    RVX_CHECK(checkElementType(dataType));
    const ByteCount bytes = specBytes(kind, nLevels);
    RVX_CHECK(require(bytes.fits<int32_t>(), rvxStsSizeOverflow));
    storeValue(pSpecSize, bytes.as<int>());
    return rvxStsNoError;
}

template <class Level>
using Curves = std::span<const Curve<Level>>;

template <class Level>
RvxStatus checkCurves(LutKind kind, Curves<Level> curves) {
    // This settles which error is reported first. If channel 0 has one level and channel 1 a null
    // pointer, checking channel by channel reports the level count, and otherwise the null pointer
    // is reported.
    const bool channelByChannel = kind.type == rvxDataType32f
                                      ? kind.interpolation != rvxInterpCubic3
                                      : kind.type != rvxDataType8u && kind.interpolation == rvxInterpNearest;
    for (const auto& curve : curves) {
        RVX_CHECK(notNull(curve.values, curve.levels));
        if (channelByChannel) RVX_CHECK(checkLevelCount(curve.count));
    }
    for (const auto& curve : curves) RVX_CHECK(checkLevelCount(curve.count));
    return rvxStsNoError;
}

// Look-ups read these copies, so the caller's arrays need not outlive initialisation. The carver
// is taken by reference so that the caller's next array starts after the copies.
template <class Level>
void keepCopies(LutSpec& spec, Curves<Level> curves, Carver& block) {
    const auto copyOf = [&](const Level* array, int count) {
        return std::memcpy(block.take<Level>(count, sizeof(Level)), array, count * sizeof(Level));
    };
    bool inOrder = true;
    for (size_t c = 0; c < curves.size(); ++c) {
        const Curve<Level>& curve = curves[c];
        spec.pValueCopy[c] = copyOf(curve.values, curve.count);
        spec.pLevelCopy[c] = copyOf(curve.levels, curve.count);
        spec.levelCount[c] = curve.count;
        // Equal neighbours count as in order. A NaN level fails the comparison and so marks the
        // levels as out of order.
        for (int k = 1; k < curve.count; ++k) inOrder &= curve.level(k - 1) <= curve.level(k);
    }
    spec.levelsInOrder = inOrder;
}

template <class T>
void build(LutSpec* pSpec, LutKind kind, RvxiInterpolationType interpolation, Curves<int32_t> curves, Carver block) {
    LutSpec& spec = *pSpec;
    // The copies lie before the tables for three channels and after them for one.
    if (kind.searchesSmallRegions() && kind.channels == 3) keepCopies(spec, curves, block);
    T* const tables = block.take<T>(kind.colors() * kValueCount<T>);
    spec.pTables = tables;
    if (kind.searchesSmallRegions() && kind.channels == 1) keepCopies(spec, curves, block);
    for (int c = 0; c < kind.colors(); ++c) {
        // The tables follow one another at a distance of kValueCount entries, which mapIntegers
        // relies on to find a channel.
        fillTable(tables + c * kValueCount<T>, curves[c], interpolation);
        if (kind.interpolation == rvxInterpCubic3) spec.levelCount[c] = curves[c].count;
    }
}

template <class T>
void build(LutSpec* pSpec, LutKind kind, RvxiInterpolationType interpolation, Curves<float> curves, Carver block) {
    LutSpec& spec = *pSpec;
    // No table is made for floats; taking zero bytes just records where the block starts.
    spec.pTables = block.take<char>(0);
    keepCopies(spec, curves, block);
    if (interpolation == rvxInterpNearest) return;
    block.take<char>(0);  // only the first array of coefficients starts at a multiple of 64
    for (int c = 0; c < kind.colors(); ++c) {
        const auto nextArray = [&] { return block.take<double>(curves[c].count - 1, sizeof(double)); };
        if (interpolation == rvxInterpLinear) {
            spec.pCoef1[c] = nextArray();
            fillSlopes(spec.pCoef1[c], curves[c]);
        } else {
            // The arrays are laid out from the cubic coefficient down to the linear one, and the
            // comma operator guarantees that order.
            spec.pCoef3[c] = nextArray(), spec.pCoef2[c] = nextArray(), spec.pCoef1[c] = nextArray();
            fillCubics(spec.pCoef3[c], spec.pCoef2[c], spec.pCoef1[c], curves[c]);
        }
    }
}

template <class T, class Level>
RvxStatus init(RvxiInterpolationType interpolation, int channels, RvxiSize roiSize, const Level* const* pValues,
               const Level* const* pLevels, const int* nLevels, RvxiLutSpec* pSpec) {
    const LutKind kind{interpolation, kDataType<T>, channels};
    RVX_CHECK(checkInterpolation(interpolation));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(notNull(pValues, pLevels, nLevels, pSpec));
    RVX_CHECK(checkChannels(channels));
    Curve<Level> all[4];
    // checkChannels has to come before this loop, because the array has room for four curves.
    for (int c = 0; c < kind.colors(); ++c)
        all[c] = {loadValue(pValues + c), loadValue(pLevels + c), loadValue(nLevels + c)};
    const Curves<Level> curves(all, kind.colors());
    RVX_CHECK(checkCurves(kind, curves));
    // Repeated from getSize, since nothing here shows that the caller asked for the size first.
    RVX_CHECK(require(specBytes(kind, nLevels).fits<int32_t>(), rvxStsSizeOverflow));

    // Writing to the specification starts below this point, so a failed check leaves its memory as
    // it was.
    LutSpec& spec = specIn(pSpec);
    // No entry or coefficient follows the caller's mode. The pointer's type picks the overload.
    constexpr void (*kBuild)(LutSpec*, LutKind, RvxiInterpolationType, Curves<Level>, Carver) = build<T>;
    roundingToNearest<kBuild>(&spec, kind, kind.effectiveInterpolation([&](int c) { return curves[c].count; }), curves,
                              Carver(alignedUp(&spec + 1)));
    // Written after the build, so that a new tag stands only on finished contents.
    writeTag(pSpec, kind.tag());
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiLUT_GetSize, getSize);
// Only the element type is given. The type of the levels follows from the signature: int32_t for
// the integer functions and float for 32f.
RVX_EXPORT(rvxiLUT_Init_8u, init<uint8_t>);
RVX_EXPORT(rvxiLUT_Init_16u, init<uint16_t>);
RVX_EXPORT(rvxiLUT_Init_16s, init<int16_t>);
RVX_EXPORT(rvxiLUT_Init_32f, init<float>);

}  // namespace rvx::stats
