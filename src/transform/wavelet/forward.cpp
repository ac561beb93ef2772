// The forward wavelet transform: in strips of 256 output columns, each row pair filtered down the columns by both
// filters into two work rows, and each work row filtered along with decimation by both.
#include <algorithm>
#include <type_traits>

#include "base/checks.h"
#include "base/layout.h"
#include "frame/export.h"
#include "transform/fourier/channels.h"
#include "transform/wavelet/filters.h"

namespace rvx::wavelet {
namespace {

constexpr int64_t kStrip = 256;
constexpr int kLanes = simd::kLanes<float>;

/// How far the filters reach before position 0 and after the last even one.
struct Reach {
    int64_t before, after;
    explicit Reach(const Bank& b)
        : before(std::max<int64_t>({b.low.len - 1 - b.low.anchor, b.high.len - 1 - b.high.anchor, 0})),
          after(std::max<int64_t>({b.low.anchor - 1, b.high.anchor - 1, -1})) {}
    int64_t workLength() const { return before + after + 2 * kStrip; }
};

RvxStatus getSize(int numChannels, int lowLen, int lowAnchor, int highLen, int highAnchor, int* pSpecSize,
                  int* pBufSize) {
    RVX_CHECK(notNull(pSpecSize, pBufSize));
    RVX_CHECK(require(numChannels == 1 || numChannels == 3, rvxStsBadChannelCount));
    RVX_CHECK(checkFilters(lowLen, lowAnchor, highLen, highAnchor));
    const auto rowTaps = [&](int64_t len) {
        return numChannels == 1 ? ByteCount(16 * ((len + 1) / 2)) + roundUp(4 * len, 16) + 32
                                : ByteCount(roundUp(12 * len, 16)) + 16;
    };
    const auto columnTaps = [](int64_t len) { return ByteCount(16 * len) + 16; };
    const ByteCount spec =
        ByteCount(128) + rowTaps(lowLen) + columnTaps(lowLen) + rowTaps(highLen) + columnTaps(highLen);
    const Bank bank = {{}, {lowLen, lowAnchor}, {highLen, highAnchor}};
    const ByteCount row = ByteCount(Reach(bank).workLength()) * 4 * numChannels;
    return reportSizes(spec, row.roundedUp(32) + row + 16, pSpecSize, pBufSize);
}

template <int Channels>
RvxStatus init(void* pSpec, const float* pLowTaps, int lowLen, int lowAnchor, const float* pHighTaps, int highLen,
               int highAnchor) {
    return initBank(getSize, Channels, bankTag(false, Channels), pSpec, pLowTaps, lowLen, lowAnchor, pHighTaps, highLen,
                    highAnchor);
}

/// out[i] = sum over k of taps[k] p[2i - k]. It reads p[2i - k] for the outputs i and no float beyond the last.
void decimate(const float* p, const float* taps, int64_t len, float* out, int64_t outputs) {
    // The evens of two vectors from 2i - k; the whole ones need a float beyond what the last output reads.
    const auto block = [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const auto floats = [&] {
            if constexpr (std::is_same_v<decltype(count), simd::Whole>) return simd::whole;
            else return 2 * count - 1;
        }();
        simd::Vec<float> sum = 0.0F;
        for (int64_t k = 0; k < len; ++k) {
            const float* from = p + 2 * i - k;
            const auto evens =
                simd::deinterleave(std::array{simd::load(from, simd::countFrom<kLanes>(floats, 0)),
                                              simd::load(from + kLanes, simd::countFrom<kLanes>(floats, kLanes))})[0];
            sum = simd::fma(evens, loadValue(taps + k), sum);
        }
        simd::store(out + i, sum, count);
    };
    int64_t i = 0;
    for (; i + kLanes + 1 <= outputs; i += kLanes) block(i, simd::whole);
    if (i < outputs) block(i, outputs - i);
}

/// A work row as its even and its odd floats, so that each tap of a decimating filter is one load.
struct SplitRow {
    static constexpr int64_t kMaxFloats = 3072;
    alignas(64) float even[kMaxFloats / 2], odd[kMaxFloats / 2];

    static bool fits(int64_t floats) { return floats <= kMaxFloats; }

    void split(const float* row, int64_t floats) {
        simd::forEachBlock<kLanes>(divideUp(floats, 2), [&](int64_t t, auto count) RVX_INLINE_LAMBDA {
            const int64_t left = std::min<int64_t>(floats - 2 * t, 2 * kLanes);
            const auto pairs =
                simd::deinterleave(std::array{simd::load(row + 2 * t, std::min<int64_t>(left, kLanes)),
                                              simd::load(row + 2 * t + kLanes, std::max<int64_t>(left - kLanes, 0))});
            simd::store(even + t, pairs[0], count), simd::store(odd + t, pairs[1], count);
        });
    }

    /// decimate() from float `first` of the row on, four vectors a tap while they last.
    void decimate(int64_t first, const float* taps, int64_t len, float* out, int64_t outputs) const {
        constexpr int kWide = 4;
        const auto sums = [&]<int V>(int64_t i, auto count, std::integral_constant<int, V>) RVX_INLINE_LAMBDA {
            std::array<simd::Vec<float>, V> sum;
            sum.fill(0.0F);
            for (int64_t k = 0; k < len; ++k) {
                const int64_t q = first - k;
                const float* from = (q % 2 ? odd + (q - 1) / 2 : even + q / 2) + i;
                const float tap = loadValue(taps + k);
                simd::unroll<V>([&](auto v) RVX_INLINE_LAMBDA {
                    sum[v] = simd::fma(simd::load(from + v * kLanes, count), tap, sum[v]);
                });
            }
            simd::unroll<V>([&](auto v) RVX_INLINE_LAMBDA { simd::store(out + i + v * kLanes, sum[v], count); });
        };
        int64_t i = 0;
        for (; i + kWide * kLanes <= outputs; i += kWide * kLanes)
            sums(i, simd::whole, std::integral_constant<int, kWide>{});
        simd::forEachBlock<kLanes>(outputs - i, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            sums(i + x, count, std::integral_constant<int, 1>{});
        });
    }
};

template <int Channels>
RvxStatus forward(const float* pSrc, int srcStep, float* pDstLL, int dstStepLL, float* pDstLH, int dstStepLH,
                  float* pDstHL, int dstStepHL, float* pDstHH, int dstStepHH, RvxiSize dstRoiSize, const void* pSpec,
                  Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSpec, pBuffer));
    if constexpr (Channels == 1) RVX_CHECK(notNull(pSrc, pDstLL, pDstLH, pDstHL, pDstHH));
    Bank bank;
    RVX_CHECK(readBank(pSpec, bankTag(false, Channels), bank));
    RVX_CHECK(notNull(pSrc, pDstLL, pDstLH, pDstHL, pDstHH));
    RVX_CHECK(notEmpty(dstRoiSize));
    RVX_CHECK(positiveSteps(srcStep, dstStepLL, dstStepLH, dstStepHL, dstStepHH));

    const Reach reach(bank);
    const int64_t rowBytes = roundUp(reach.workLength() * 4 * Channels, 32);
    float* const rowLow = reinterpret_cast<float*>(pBuffer);
    float* const rowHigh = reinterpret_cast<float*>(pBuffer + rowBytes);
    const Filter filters[2] = {bank.low, bank.high};
    const float* const taps[2] = {lowTaps(pSpec), highTaps(pSpec, bank)};
    const Rows<const float> src = {pSrc, srcStep};
    // By the filter along columns, then the one along rows.
    const Rows<float> bands[2][2] = {{{pDstLL, dstStepLL}, {pDstHL, dstStepHL}},
                                     {{pDstLH, dstStepLH}, {pDstHH, dstStepHH}}};
    float* const work[2] = {rowLow, rowHigh};

    SplitRow halves[Channels == 1 ? 2 : 1];
    const int64_t width = dstRoiSize.width;
    // Row by row, and strip by strip within a row, so that the source is read in its order. The strips give the same
    // values in any order.
    for (int64_t j = 0; j < dstRoiSize.height; ++j)
        for (int64_t x = 0; x < width; x += kStrip) {
            const int64_t r = width - x <= kStrip ? width - x : kStrip;
            const int64_t columns = 2 * r + reach.before + reach.after;
            // The two rows that the next output row adds are fetched meanwhile, if there is one.
            for (int64_t y = 2 * j + 1 + std::max(bank.low.anchor, bank.high.anchor), end = y + 2;
                 j + 1 < dstRoiSize.height && y < end; ++y)
                prefetchRow(src[y] + (2 * x - reach.before) * Channels, columns * Channels);
            // Three channels are summed into a plane each, and filtered along the rows plane by plane.
            for (int v = 0; v < 2; ++v) {
                const Filter f = filters[v];
                const float* top = src[2 * j - (f.len - 1 - f.anchor)] + (2 * x - reach.before) * Channels;
                const std::array window = {Window{top, srcStep, f.len, taps[v] + f.len - 1, -1}};
                if constexpr (Channels == 1) columnSums(window, work[v], columns);
                else columnSumsToPlanes(window, {work[v], columns * 4}, columns);
            }
            if constexpr (Channels == 1) {
                if (SplitRow::fits(columns))
                    for (int v = 0; v < 2; ++v) halves[v].split(work[v], columns);
                for (int v = 0; v < 2; ++v)
                    for (int h = 0; h < 2; ++h) {
                        const int64_t first = reach.before + filters[h].anchor;
                        float* const out = bands[v][h][j] + x;
                        if (SplitRow::fits(columns)) halves[v].decimate(first, taps[h], filters[h].len, out, r);
                        else decimate(work[v] + first, taps[h], filters[h].len, out, r);
                    }
            } else {
                // Each plane is split once for both filters, and the three planes of a band joined once.
                alignas(64) float planes[2][3][kStrip];
                for (int v = 0; v < 2; ++v) {
                    for (int c = 0; c < 3; ++c) {
                        const float* const plane = work[v] + c * columns;
                        const bool splits = SplitRow::fits(columns);
                        if (splits) halves[0].split(plane, columns);
                        for (int h = 0; h < 2; ++h) {
                            const int64_t first = reach.before + filters[h].anchor;
                            if (splits) halves[0].decimate(first, taps[h], filters[h].len, planes[h][c], r);
                            else decimate(plane + first, taps[h], filters[h].len, planes[h][c], r);
                        }
                    }
                    for (int h = 0; h < 2; ++h)
                        fourier::joinChannels<C3>({planes[h][0], kStrip * 4}, bands[v][h][j] + 3 * x, r);
                }
            }
        }
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx::wavelet

using namespace rvx::wavelet;

RVX_EXPORT(rvxiWTFwdGetSize_32f, getSize);
RVX_EXPORT(rvxiWTFwdInit_32f_C1R, init<1>);
RVX_EXPORT(rvxiWTFwdInit_32f_C3R, init<3>);
RVX_EXPORT(rvxiWTFwd_32f_C1R, forward<1>);
RVX_EXPORT(rvxiWTFwd_32f_C3R, forward<3>);
