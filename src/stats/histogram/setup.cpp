/*
 * Sizes, builds and reads back the block that holds a histogram's levels. A caller asks for the
 * size first, then has the block filled either from its own levels or from evenly spaced ones.
 * Both ways check their arguments before the block is touched and then share one builder, which
 * lays out a header followed by each channel's levels, four bytes apiece. Levels are kept as
 * int32_t for integer images and as float for 32f. The tag, written last, is what reading back and
 * counting go by when they accept a block.
 */
#include <cmath>

#include "base/byte_count.h"
#include "base/float_scope.h"
#include "base/layout.h"
#include "base/rows.h"
#include "frame/export.h"
#include "stats/histogram/spec.h"

namespace rvx::stats {
namespace {

RvxStatus checkChannels(int channels) {
    return require(channels == 1 || channels == 3 || channels == 4, rvxStsBadChannelCount);
}

// Two levels enclose one bin. The minimum also keeps the division by count - 1 in
// storeUniformLevels away from zero.
RvxStatus checkLevelCount(const int* nLevels, int channel) {
    return require(loadValue(nLevels + channel) >= 2, rvxStsHistTooFewLevels);
}

/// A NaN passes.
RvxStatus checkOrder(const float* pLow, const float* pHigh) {
    // Equal levels are refused, but distinct ones can still meet once init has rounded them for
    // integer images: 1.2 and 1.7 are both stored as 2, which leaves an empty bin.
    return require(!(loadValue(pLow) >= loadValue(pHigh)), rvxStsRangeOrder);
}

// The header's 80 bytes plus 4 for each level: three channels of 257 levels take 80 + 3 * 1028 =
// 3164. Counts become ByteCount before they are multiplied, so the product is not formed in int.
ByteCount specBytes(const int* nLevels, int channels) {
    ByteCount bytes = kHistogramHeaderBytes;
    for (int c = 0; c < channels; ++c) bytes += ByteCount(loadValue(nLevels + c)) * 4;
    return bytes;
}

/// Truncates and saturates. A NaN becomes the lowest level.
int32_t integerLevel(double level) {
    // Casting a NaN or an out-of-range double to int32_t is undefined, so the comparisons come
    // before the cast. 2.9 gives 2, -2.9 gives -2 and 3e9 gives INT32_MAX.
    return level >= INT32_MAX ? INT32_MAX : level > INT32_MIN ? int32_t(level) : INT32_MIN;
}

/// Fills a specification whose other arguments have passed. storeLevels(spec, c, count) writes the levels of a channel.
/// Inline, so that the captures of storeLevels stay in registers.
template <class F>
[[gnu::always_inline]] inline RvxStatus build(HistogramKind kind, const int* nLevels, RvxiHistogramSpec* pSpec,
                                              F storeLevels) {
    RVX_CHECK(require(specBytes(nLevels, kind.channels).fits<int32_t>(), rvxStsSizeOverflow));
    // Drops the tag of an earlier build, so that readKind rejects the block while its contents are
    // changing.
    writeTag(pSpec, {0});
    HistogramSpec& spec = specIn(pSpec);
    void* next = &spec + 1;
    for (int c = 0; c < 4; ++c) {
        // Channels beyond those of the kind get a count of 0 and a null pointer, and take up no
        // room.
        const int count = c < kind.channels ? loadValue(nLevels + c) : 0;
        spec.levelCount[c] = count;
        spec.levels[c] = count ? next : nullptr;
        // The count and pointer must be set by now, since storeLevels writes through
        // spec.levelsOf(c).
        if (count) storeLevels(spec, c, count);
        next = addBytes(next, int64_t{count} * 4);
    }
    writeTag(pSpec, kind.tag());
    return rvxStsNoError;
}

RvxStatus getBufferSize(RvxDataType dataType, RvxiSize roiSize, const int* nLevels, int numChannels, int,
                        int* pSpecSize, int* pBufferSize) {
    RVX_CHECK(notNull(nLevels, pSpecSize, pBufferSize));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(checkChannels(numChannels));
    for (int c = 0; c < numChannels; ++c) RVX_CHECK(checkLevelCount(nLevels, c));
    const ByteCount bytes = specBytes(nLevels, numChannels);
    // An unsupported type is not reported at once: the specification size, if it fits an int, and
    // a buffer size of 0 are still stored before the status is returned.
    const RvxStatus typeStatus = checkElementType(dataType);
    if (bytes.fits<int32_t>()) storeValue(pSpecSize, bytes.as<int>());
    else if (typeStatus == rvxStsNoError) return rvxStsSizeOverflow;
    // One counter for each possible value, as countThroughTable needs. 32f images use no table.
    // Four 16-bit channels take 4 * 65536 * 4 = 1048576 bytes.
    const int counters = typeStatus != rvxStsNoError || dataType == rvxDataType32f ? 0
                         : dataType == rvxDataType8u                               ? kValueCount<uint8_t>
                                                                                   : kValueCount<uint16_t>;
    storeValue(pBufferSize, numChannels * counters * 4);
    return typeStatus;
}

RvxStatus init(RvxDataType dataType, const float* const* pLevels, const int* nLevels, int numChannels,
               RvxiHistogramSpec* pSpec) {
    RVX_CHECK(checkElementType(dataType));
    RVX_CHECK(notNull(pLevels, nLevels, pSpec));
    RVX_CHECK(checkChannels(numChannels));
    for (int c = 0; c < numChannels; ++c) {
        const float* levels = loadValue(pLevels + c);
        RVX_CHECK(notNull(levels));
        RVX_CHECK(checkLevelCount(nLevels, c));
        // Comparing neighbours is enough to put the whole array in order when it has no NaN.
        for (int i = 1; i < loadValue(nLevels + c); ++i) RVX_CHECK(checkOrder(levels + i - 1, levels + i));
    }
    // With `uniform` false, 16-bit images of any size are counted through the table, because Bins
    // takes integer levels only if they are uniform.
    return build({dataType, numChannels, false}, nLevels, pSpec, [&](HistogramSpec& spec, int c, int count) {
        const float* levels = loadValue(pLevels + c);
        for (int i = 0; i < count; ++i) {
            // An integer reaches a level exactly when it reaches the level rounded up.
            if (dataType == rvxDataType32f) storeValue(spec.levelsOf<float>(c) + i, loadValue(levels + i));
            else storeValue(spec.levelsOf<int32_t>(c) + i, integerLevel(std::ceil(loadValue(levels + i))));
        }
    });
}

/// Returns whether integer levels coincide. Runs under the nearest rounding.
RVX_OUT_OF_LINE bool storeUniformLevels(HistogramSpec& spec, bool isFloat, int c, int count, double lower,
                                        double upper) {
    // Worked out in double. Integer levels are cut towards zero here, not rounded up as in init:
    // four levels from 0 to 10 have a step of 3.33 and are stored as 0, 3, 6 and 10.
    const double step = (upper - lower) / (count - 1);
    if (isFloat) spec.binWidth[c] = float(step);
    for (int i = 0; i < count; ++i) {
        // The end levels are taken as given, since lower plus all the steps could miss `upper` by
        // a rounding error.
        const double level = i == 0 ? lower : i == count - 1 ? upper : std::fma(i, step, lower);
        if (isFloat) storeValue(spec.levelsOf<float>(c) + i, float(level));
        else storeValue(spec.levelsOf<int32_t>(c) + i, integerLevel(level));
    }
    return !isFloat && step < 1;
}

RvxStatus buildUniform(RvxDataType dataType, const float* lowerLevel, const float* upperLevel, const int* nLevels,
                       int numChannels, RvxiHistogramSpec* pSpec) {
    bool levelsCoincide = false;
    RVX_CHECK(build({dataType, numChannels, true}, nLevels, pSpec, [&](HistogramSpec& spec, int c, int count) {
        levelsCoincide |= storeUniformLevels(spec, dataType == rvxDataType32f, c, count, loadValue(lowerLevel + c),
                                             loadValue(upperLevel + c));
    }));
    // The block is complete and tagged by now, so readKind accepts it with either status.
    return levelsCoincide ? rvxStsSizeReduced : rvxStsNoError;
}

RvxStatus uniformInit(RvxDataType dataType, const float* lowerLevel, const float* upperLevel, const int* nLevels,
                      int numChannels, RvxiHistogramSpec* pSpec) {
    RVX_CHECK(checkElementType(dataType));
    RVX_CHECK(notNull(lowerLevel, upperLevel, nLevels, pSpec));
    RVX_CHECK(checkChannels(numChannels));
    for (int c = 0; c < numChannels; ++c) {
        RVX_CHECK(checkLevelCount(nLevels, c));
        RVX_CHECK(checkOrder(lowerLevel + c, upperLevel + c));
    }
    // The step and the inner levels depend on the rounding mode, so the whole build runs inside
    // this call.
    return roundingToNearest<buildUniform>(dataType, lowerLevel, upperLevel, nLevels, numChannels, pSpec);
}

RvxStatus getLevels(const RvxiHistogramSpec* pSpec, float* const* pLevels) {
    RVX_CHECK(notNull(pSpec, pLevels));
    HistogramKind kind;
    RVX_CHECK(readKind(pSpec, kind));
    // Every destination is checked before the first level is written, so a null pointer leaves no
    // partial output.
    for (int c = 0; c < kind.channels; ++c) RVX_CHECK(notNull(loadValue(pLevels + c)));
    const HistogramSpec& spec = specIn(pSpec);
    for (int c = 0; c < kind.channels; ++c) {
        for (int i = 0; i < spec.levelCount[c]; ++i) {
            // Integer levels come back as stored, not as given: a 2.5 passed to init returns as 3.
            const float level = kind.type == rvxDataType32f ? loadValue(spec.levelsOf<float>(c) + i)
                                                            : float(loadValue(spec.levelsOf<int32_t>(c) + i));
            storeValue(loadValue(pLevels + c) + i, level);
        }
    }
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiHistogramGetBufferSize, getBufferSize);
RVX_EXPORT(rvxiHistogramInit, init);
RVX_EXPORT(rvxiHistogramUniformInit, uniformInit);
RVX_EXPORT(rvxiHistogramGetLevels, getLevels);

}  // namespace rvx::stats
