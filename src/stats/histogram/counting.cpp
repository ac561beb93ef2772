// Integer images are counted value by value, and the counters then summed over each bin. 32f images, and small 16-bit
// ones for which a table of counters would cost more than it saves, find the bin of each value.
#include "base/rounding.h"
#include "frame/export.h"
#include "stats/histogram/bins.h"
#include "stats/pixel_vectors.h"

namespace rvx::stats {
namespace {

/// `counters` is the counter for the value 0.
template <class T>
void sumBins(const uint32_t* counters, const int32_t* levels, int bins, uint32_t* counts) {
    // Clamping turns levels outside the range of T into positions in the table. The upper limit is
    // one past the highest value because a bin ends just before its upper level. For 8-bit pixels
    // the levels -5, 10 and 300 become 0, 10 and 256, so the two bins sum the counters 0 to 9 and
    // 10 to 255.
    const auto levelAt = [levels](int k) {
        return std::clamp<int32_t>(loadValue(levels + k), kLowest<T>, kHighest<T> + 1);
    };
    for (int k = 0; k < bins; ++k) {
        uint32_t sum;
        const int first = levelAt(k), values = levelAt(k + 1) - first;
        if (values == 1) {
            sum = loadValue(counters + first);
        } else {
            // Two levels that are equal after clamping leave nothing to add, so their bin gets 0.
            simd::Vec<uint32_t> lanes = 0;
            simd::forEachBlock<simd::kLanes<uint32_t>>(values, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                lanes += simd::load(counters + first + i, count);
            });
            sum = reduceSum(lanes);
        }
        storeValue(counts + k, sum);
    }
}

// Needs room in `table` for C runs of kValueCount<T> counters, one run a channel. countValues
// clears them first, so the buffer may arrive with any content.
template <int C, class T>
void countThroughTable(Rows<const T> src, Size size, uint32_t* const* counts, const HistogramSpec& spec,
                       uint32_t* table) {
    countValues<C>(src, size, table);
    // Shifted so that a value is its own index: for 16s the value -32768 lands on table[0] and the
    // value 0 on table[32768].
    const uint32_t* const counters = table - kLowest<T>;
    for (int c = 0; c < C; ++c)
        sumBins<T>(counters + c * kValueCount<T>, spec.levelsOf<int32_t>(c), spec.levelCount[c] - 1, counts[c]);
}

template <int C, class T>
void countDirectly(Rows<const T> src, Size size, uint32_t* const* counts, const HistogramSpec& spec, bool uniform) {
    using Level = LevelOf<T>;
    Bins<Level> bins[C];
    // Building the Bins clears this channel's counts, so it must come before the first row.
    for (int c = 0; c < C; ++c) bins[c] = {spec, uniform, c, counts[c]};
    for (int64_t y = 0; y < size.height; ++y) {
        simd::forEachBlock<kSearchLanes>(size.width, [&](int64_t x, auto pixels) RVX_INLINE_LAMBDA {
            const auto planes = simd::deinterleave(loadVectors<C, Level, kSearchLanes>(src[y] + x * C, pixels * C));
            // The last block of a row can hold fewer than kSearchLanes pixels, and the mask keeps
            // the lanes past its end from being counted.
            for (int c = 0; c < C; ++c) bins[c].count(planes[c], toBits(simd::firstLanes<Level, kSearchLanes>(pixels)));
        });
    }
}

template <class Layout, class T>
RvxStatus histogram(const T* pSrc, int srcStep, RvxiSize roiSize, uint32_t* const* pHist,
                    const RvxiHistogramSpec* pSpec, uint8_t* pBuffer) {
    constexpr int C = Layout::kChannels;
    RVX_CHECK(notNull(pSrc, pHist, pSpec));
    // Demanded of integer images of any size, even those that go to countDirectly, which does not
    // use it.
    if (std::is_integral_v<T>) RVX_CHECK(notNull(pBuffer));
    uint32_t* counts[C];
    for (int c = 0; c < C; ++c) RVX_CHECK(notNull(counts[c] = loadValue(pHist + c)));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(require(srcStep >= int64_t{roiSize.width} * kPixelBytes<T, Layout>, rvxStsBadStep));
    HistogramKind kind;
    RVX_CHECK(readKind(pSpec, kind));
    // A specification may have more channels than the image, whose channels then use the first C:
    // a C3 image can take one built for four.
    RVX_CHECK(require(kind.type == kDataType<T> && kind.channels >= C, rvxStsBadArgument));

    const Rows src{pSrc, srcStep};
    const HistogramSpec& spec = specIn(pSpec);
    if constexpr (sizeof(T) > 1) {
        // A 16-bit table has 65536 counters a channel to clear, however small the image. With
        // uniform levels, 255 by 257 pixels (65535) go to Bins, while 256 by 256 go through the
        // table.
        if (sizeof(T) == 4 || (kind.uniform && int64_t{roiSize.width} * roiSize.height < kValueCount<uint16_t>)) {
            countDirectly<C>(src, roiSize, counts, spec, kind.uniform);
            return rvxStsNoError;
        }
    }
    if constexpr (sizeof(T) < 4) countThroughTable<C>(src, roiSize, counts, spec, reinterpret_cast<uint32_t*>(pBuffer));
    return rvxStsNoError;
}

template <class T>
RvxStatus histogramOfOne(const T* pSrc, int srcStep, RvxiSize roiSize, uint32_t* pHist, const RvxiHistogramSpec* pSpec,
                         uint8_t* pBuffer) {
    return histogram<C1>(pSrc, srcStep, roiSize, &pHist, pSpec, pBuffer);
}

}  // namespace

RVX_EXPORT(rvxiHistogram_8u_C1R, histogramOfOne<uint8_t>);
RVX_EXPORT(rvxiHistogram_16u_C1R, histogramOfOne<uint16_t>);
RVX_EXPORT(rvxiHistogram_16s_C1R, histogramOfOne<int16_t>);
RVX_EXPORT(rvxiHistogram_32f_C1R, histogramOfOne<float>);
RVX_EXPORT(rvxiHistogram_8u_C3R, histogram<C3>);
RVX_EXPORT(rvxiHistogram_8u_C4R, histogram<C4>);
RVX_EXPORT(rvxiHistogram_16u_C3R, histogram<C3>);
RVX_EXPORT(rvxiHistogram_16u_C4R, histogram<C4>);
RVX_EXPORT(rvxiHistogram_16s_C3R, histogram<C3>);
RVX_EXPORT(rvxiHistogram_16s_C4R, histogram<C4>);
RVX_EXPORT(rvxiHistogram_32f_C3R, histogram<C3>);
RVX_EXPORT(rvxiHistogram_32f_C4R, histogram<C4>);

}  // namespace rvx::stats
