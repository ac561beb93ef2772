// Integer images are counted value by value, and the counters then summed over each bin. 32f images, and small 16-bit
// ones for which a table of counters would cost more than it saves, find the bin of each value.
#include "base/rounding.h"
#include "frame/export.h"
#include "stats/histogram/count_bytes.h"
#include "stats/histogram/spec.h"
#include "stats/level_search.h"
#include "stats/pixel_vectors.h"

namespace rvx::stats {
namespace {

RVX_INLINE void increment(uint32_t* counter) { storeValue(counter, loadValue(counter) + 1); }

/// Counts element i of each row in table i % Tables. `counters` is the first table's counter for the value 0.
template <int Tables, int TableStride, class T>
[[gnu::noinline]] void countValues(Rows<const T> src, int64_t length, int64_t height, uint32_t* counters) {
    if (src.isContiguous(length)) length *= std::exchange(height, 1);
    constexpr int kBlock = 24;
    static_assert(kBlock % Tables == 0);
    for (int64_t y = 0; y < height; ++y) {
        const T* p = src[y];
        const auto count = [&](int i)
                               RVX_INLINE_LAMBDA { increment(counters + i % Tables * TableStride + loadValue(p + i)); };
        for (int64_t blocks = length / kBlock; blocks; --blocks, p += kBlock) simd::unroll<kBlock>(count);
        for (int i = 0; i < length % kBlock; ++i) count(i);
    }
}

/// Equal neighbours would wait for each other's increments, so they are counted in different tables.
void countBytesInManyTables(Rows<const uint8_t> src, int64_t length, int64_t height, int channels, uint32_t* counters) {
    constexpr int kTables = 12, kValues = kValueCount<uint8_t>;
    constexpr int kStride = kValues + 16;  // keeps the counters of one value from lying 4096 bytes apart
    alignas(64) uint32_t tables[kTables * kStride] = {};
    countValues<kTables, kStride>(src, length, height, tables);
    for (int t = 0; t < kTables; ++t) {
        uint32_t* const total = counters + t % channels * kValues;
        simd::store(total, simd::load<kValues>(total) + simd::load<kValues>(tables + t * kStride));
    }
}

/// `counters` is the counter for the value 0.
template <class T>
void sumBins(const uint32_t* counters, const int32_t* levels, int bins, uint32_t* counts) {
    const auto levelAt = [levels](int k) {
        return std::clamp<int32_t>(loadValue(levels + k), kLowest<T>, kHighest<T> + 1);
    };
    for (int k = 0; k < bins; ++k) {
        uint32_t sum;
        const int first = levelAt(k), values = levelAt(k + 1) - first;
        if (values == 1) {
            sum = loadValue(counters + first);
        } else {
            simd::Vec<uint32_t> lanes = 0;
            simd::forEachBlock<simd::kLanes<uint32_t>>(values, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                lanes += simd::load(counters + first + i, count);
            });
            sum = reduceSum(lanes);
        }
        storeValue(counts + k, sum);
    }
}

template <int C, class T>
void countThroughTable(Rows<const T> src, Size size, uint32_t* const* counts, const RvxiHistogramSpec& spec,
                       uint32_t* table) {
    constexpr int64_t kWorthManyTables = 2048;
    uint32_t* const counters = table - kLowest<T>;
    std::memset(table, 0, C * kValueCount<T> * sizeof(uint32_t));
    if constexpr (sizeof(T) == 1) {
        if (size.width * size.height >= kWorthManyTables)
            countBytesInManyTables(src, size.width * C, size.height, C, counters);
    }
    if (sizeof(T) > 1 || size.width * size.height < kWorthManyTables)
        countValues<C, kValueCount<T>>(src, size.width * C, size.height, counters);
    for (int c = 0; c < C; ++c)
        sumBins<T>(counters + c * kValueCount<T>, spec.levelsOf<int32_t>(c), spec.levelCount[c] - 1, counts[c]);
}

/// Counts the values of one channel, sixteen at a time.
template <class Level>
class Bins {
public:
    Bins() = default;
    Bins(const RvxiHistogramSpec& spec, int channel, uint32_t* counts)
        : levels_(spec.levelsOf<Level>(channel)),
          bins_(spec.levelCount[channel] - 1),
          counts_(counts),
          low_(loadValue(levels_)),
          high_(loadValue(levels_ + bins_)),
          uniform_(spec.uniform) {
        std::memset(counts, 0, bins_ * sizeof(uint32_t));
        if (uniform_) binsPerUnit_ = high_ > low_ ? float(bins_ / (double(high_) - double(low_))) : 0;
        else if constexpr (std::is_floating_point_v<Level>) search_ = {levels_, bins_};
    }

    RVX_INLINE void count(simd::Vec<Level> values, simd::Mask<Level> present) const {
        uint64_t inside = toBits(present & (values >= low_) & (values < high_));
        Level lanes[Indices::kSize];
        int32_t guesses[Indices::kSize];
        simd::store(lanes, values);
        simd::store(guesses, guess(values));
        for (; inside; inside &= inside - 1) {
            const Level value = lanes[std::countr_zero(inside)];
            int bin = guesses[std::countr_zero(inside)];
            if (!(value >= loadValue(levels_ + bin) && value < loadValue(levels_ + bin + 1))) [[unlikely]]
                bin = findSegment(levels_, bins_, value);
            increment(counts_ + bin);
        }
    }

private:
    /// Some bin, and nearly always the right one. The stored levels decide.
    RVX_INLINE Indices guess(simd::Vec<Level> values) const {
        if constexpr (std::is_floating_point_v<Level>)
            if (!uniform_) return search_(values);
        // An integer belongs to a truncated level from up to 1 below it. A float on a level must not fall short of it.
        const float lead = std::is_integral_v<Level> ? binsPerUnit_ * 0.9f : 0x1p-12f;
        const auto scaled = fma(simd::convert<float>(values) - float(low_), binsPerUnit_, lead);
        return clamp(simd::toInt32<simd::Rounding::towardZero>(scaled), 0, bins_ - 1);
    }

    const Level* levels_;
    int bins_;
    uint32_t* counts_;
    Level low_, high_;
    bool uniform_;
    float binsPerUnit_;
    SegmentSearch search_;
};

template <int C, class T>
void countDirectly(Rows<const T> src, Size size, uint32_t* const* counts, const RvxiHistogramSpec& spec) {
    using Level = LevelOf<T>;
    Bins<Level> bins[C];
    for (int c = 0; c < C; ++c) bins[c] = {spec, c, counts[c]};
    for (int64_t y = 0; y < size.height; ++y) {
        simd::forEachBlock<Indices::kSize>(size.width, [&](int64_t x, auto pixels) RVX_INLINE_LAMBDA {
            const auto planes = simd::deinterleave(loadVectors<C, Level>(src[y] + x * C, pixels * C));
            for (int c = 0; c < C; ++c) bins[c].count(planes[c], simd::firstLanes<Level>(pixels));
        });
    }
}

template <class Layout, class T>
RvxStatus histogram(const T* pSrc, int srcStep, RvxiSize roiSize, uint32_t* const* pHist,
                    const RvxiHistogramSpec* pSpec, uint8_t* pBuffer) {
    constexpr int C = Layout::kChannels;
    RVX_CHECK(notNull(pSrc, pHist, pSpec));
    if (std::is_integral_v<T>) RVX_CHECK(notNull(pBuffer));
    uint32_t* counts[C];
    for (int c = 0; c < C; ++c) RVX_CHECK(notNull(counts[c] = loadValue(pHist + c)));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(require(srcStep >= int64_t{roiSize.width} * kPixelBytes<T, Layout>, rvxStsBadStep));
    RVX_CHECK(pSpec->checkTag());
    RVX_CHECK(require(pSpec->dataType == kDataType<T> && pSpec->channels >= C, rvxStsBadArgument));

    const Rows src{pSrc, srcStep};
    if constexpr (sizeof(T) > 1) {
        if (sizeof(T) == 4 || (pSpec->uniform && int64_t{roiSize.width} * roiSize.height < kValueCount<uint16_t>)) {
            countDirectly<C>(src, roiSize, counts, *pSpec);
            return rvxStsNoError;
        }
    }
    if constexpr (sizeof(T) < 4)
        countThroughTable<C>(src, roiSize, counts, *pSpec, reinterpret_cast<uint32_t*>(pBuffer));
    return rvxStsNoError;
}

template <class T>
RvxStatus histogramOfOne(const T* pSrc, int srcStep, RvxiSize roiSize, uint32_t* pHist, const RvxiHistogramSpec* pSpec,
                         uint8_t* pBuffer) {
    return histogram<C1>(pSrc, srcStep, roiSize, &pHist, pSpec, pBuffer);
}

}  // namespace

void countBytes(Rows<const uint8_t> src, Size size, uint32_t* counters) {
    countBytesInManyTables(src, size.width, size.height, 1, counters);
}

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
