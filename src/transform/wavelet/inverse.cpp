// The inverse wavelet transform: in strips of 256 input columns, each destination row the sum of two work rows, each
// made down the columns from two sub-bands and then upsampled and filtered along the row.
#include <algorithm>

#include "base/checks.h"
#include "base/layout.h"
#include "frame/export.h"
#include "transform/fourier/channels.h"
#include "transform/wavelet/filters.h"

namespace rvx::wavelet {
namespace {

constexpr int64_t kStrip = 256;
constexpr int kLanes = simd::kLanes<float>;

/// Inputs read before the first and after the last along an axis.
struct Extent {
    int64_t before, after;
    explicit Extent(Filter f) : before((f.len - 1 - f.anchor) / 2), after((f.anchor + 1) / 2) {}
    int64_t workLength() const { return before + after + kStrip; }
};

int64_t rowTapsBytes(int channels, int64_t len) {
    if (channels == 1) return 32 + roundUp(4 * len, 16) + 16 * roundUp(len, 2);
    return 48 + roundUp(4 * len, 16) + roundUp(4 * divideUp(len, 2), 16) + roundUp(4 * (len / 2), 16);
}

RvxStatus getSize(int numChannels, int lowLen, int lowAnchor, int highLen, int highAnchor, int* pSpecSize,
                  int* pBufSize) {
    RVX_CHECK(notNull(pSpecSize, pBufSize));
    RVX_CHECK(require(numChannels == 1 || numChannels == 3, rvxStsBadChannelCount));
    RVX_CHECK(checkFilters(lowLen, lowAnchor, highLen, highAnchor));
    const auto block = [&](int64_t len) { return ByteCount(rowTapsBytes(numChannels, len)) + 16 * len + 112; };
    const ByteCount spec = ByteCount(numChannels == 1 ? 64 : 80) + block(lowLen) + block(highLen);
    const ByteCount low = ByteCount(Extent({lowLen, lowAnchor}).workLength()) * 4 * numChannels;
    const ByteCount high = ByteCount(Extent({highLen, highAnchor}).workLength()) * 4 * numChannels;
    return reportSizes(spec, low.roundedUp(32) + high + 16, pSpecSize, pBufSize);
}

template <int Channels>
RvxStatus init(void* pSpec, const float* pLowTaps, int lowLen, int lowAnchor, const float* pHighTaps, int highLen,
               int highAnchor) {
    return initBank(getSize, Channels, bankTag(true, Channels), pSpec, pLowTaps, lowLen, lowAnchor, pHighTaps, highLen,
                    highAnchor);
}

/// The taps g[d] of parity q, from the largest down: d = top - 2e for e below count.
struct Phase {
    int64_t top, count;
    Phase(int64_t len, int64_t q) : top((len - 1) % 2 == q ? len - 1 : len - 2), count(top < 0 ? 0 : top / 2 + 1) {}
};

/// The rows of a band that meet row p of a destination row pair from input row m: rows m + (p + anchor - d) / 2 for
/// the taps d of the parity of p + anchor, from the top down.
Window phaseWindow(Rows<const float> band, int64_t m, int p, Filter f, const float* g, int64_t offset) {
    const Phase phase(f.len, (p + f.anchor) % 2);
    return {band[m + (p + f.anchor - phase.top) / 2] + offset, band.step, phase.count, g + phase.top, -2};
}

/// A work row: the sums down two bands, the first written and the second added. Three channels go to a plane each,
/// `pixels` floats apart.
template <int Channels>
void columnPhases(const std::array<Window, 2>& windows, float* out, int64_t pixels) {
    if constexpr (Channels == 1) columnSums(windows, out, pixels);
    else columnSumsToPlanes(windows, {out, pixels * 4}, pixels);
}

/// A work row upsampled by 2 and filtered along: the sums for outputs 2t and 2t + 1 of `count` t from t on.
struct Upsampled {
    const float* in;  ///< sample 0 of the strip
    Filter f;
    const float* g;

    template <class Count>
    RVX_INLINE std::array<simd::Vec<float>, 2> pairs(int64_t t, Count count) const {
        const Phase even(f.len, f.anchor % 2), odd(f.len, (f.anchor + 1) % 2);
        // x(t + (a - d) / 2) for output 2t, and x(t + (a + 1 - d) / 2) for 2t + 1.
        const auto sumOf = [&](const Phase& phase, int q) RVX_INLINE_LAMBDA {
            simd::Vec<float> sum = 0.0F;
            for (int64_t e = 0; e < phase.count; ++e) {
                const int64_t d = phase.top - 2 * e;
                sum = simd::fma(simd::load(in + t + (f.anchor + q - d) / 2, count), loadValue(g + d), sum);
            }
            return sum;
        };
        return simd::interleave(std::array{sumOf(even, 0), sumOf(odd, 1)});
    }
};

/// A destination row: the low work row filtered, plus the high one filtered. Both are formed before the one store, which
/// gives the bits of writing the first and then adding the second.
void upsampleBoth(const Upsampled& low, const Upsampled& high, float* out, int64_t r) {
    simd::forEachBlock<kLanes>(r, [&](int64_t t, auto count) RVX_INLINE_LAMBDA {
        const auto first = low.pairs(t, count), second = high.pairs(t, count);
        const auto lanes0 = simd::countFrom<kLanes>(count * 2, 0), lanes1 = simd::countFrom<kLanes>(count * 2, kLanes);
        simd::store(out + 2 * t, first[0] + second[0], lanes0);
        simd::store(out + 2 * t + kLanes, first[1] + second[1], lanes1);
    });
}

template <int Channels>
RvxStatus inverse(const float* pSrcLL, int srcStepLL, const float* pSrcLH, int srcStepLH, const float* pSrcHL,
                  int srcStepHL, const float* pSrcHH, int srcStepHH, RvxiSize srcRoiSize, float* pDst, int dstStep,
                  const void* pSpec, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSpec, pBuffer));
    Bank bank;
    RVX_CHECK(readBank(pSpec, bankTag(true, Channels), bank));
    RVX_CHECK(notNull(pDst, pSrcLL, pSrcLH, pSrcHL, pSrcHH));
    RVX_CHECK(notEmpty(srcRoiSize));
    RVX_CHECK(positiveSteps(srcStepLL, srcStepLH, srcStepHL, srcStepHH, dstStep));

    const Filter low = bank.low, high = bank.high;
    const Extent lowExtent(low), highExtent(high);
    float* const rowLow = reinterpret_cast<float*>(pBuffer);
    float* const rowHigh = reinterpret_cast<float*>(pBuffer + roundUp(lowExtent.workLength() * 4 * Channels, 32));
    const float *gL = lowTaps(pSpec), *gH = highTaps(pSpec, bank);
    const Rows<const float> ll = {pSrcLL, srcStepLL}, lh = {pSrcLH, srcStepLH}, hl = {pSrcHL, srcStepHL},
                            hh = {pSrcHH, srcStepHH};
    const Rows<float> dst = {pDst, dstStep};

    const int64_t width = srcRoiSize.width;
    // Row pair by row pair, and strip by strip within a pair, so that the bands are read in their order. The strips
    // give the same values in any order.
    for (int64_t m = 0; m < srcRoiSize.height; ++m)
        for (int64_t x = 0; x < width; x += kStrip)
            for (int p = 0; p < 2; ++p) {
                const int64_t r = width - x <= kStrip ? width - x : kStrip;
                const int64_t lowFloats = (lowExtent.before + r + lowExtent.after) * Channels;
                const int64_t highFloats = (highExtent.before + r + highExtent.after) * Channels;
                const int64_t lowOffset = (x - lowExtent.before) * Channels;
                const int64_t highOffset = (x - highExtent.before) * Channels;
                const int64_t lowPixels = lowFloats / Channels, highPixels = highFloats / Channels;
                if (p == 0 && m + 1 < srcRoiSize.height) {
                    // The rows that the next input row adds are fetched meanwhile.
                    const int64_t lowRow = m + 1 + lowExtent.after, highRow = m + 1 + highExtent.after;
                    prefetchRow(ll[lowRow] + lowOffset, lowFloats), prefetchRow(lh[highRow] + lowOffset, lowFloats);
                    prefetchRow(hl[lowRow] + highOffset, highFloats), prefetchRow(hh[highRow] + highOffset, highFloats);
                }
                float* const out = dst[2 * m + p] + 2 * x * Channels;
                // Low along rows: LL down the columns by the low filter, LH by the high one.
                columnPhases<Channels>(
                    {phaseWindow(ll, m, p, low, gL, lowOffset), phaseWindow(lh, m, p, high, gH, lowOffset)}, rowLow,
                    lowPixels);
                columnPhases<Channels>(
                    {phaseWindow(hl, m, p, low, gL, highOffset), phaseWindow(hh, m, p, high, gH, highOffset)}, rowHigh,
                    highPixels);
                if constexpr (Channels == 1) {
                    upsampleBoth({rowLow + lowExtent.before, low, gL}, {rowHigh + highExtent.before, high, gH}, out, r);
                } else {
                    // Each plane of the destination row is made apart, and the three interleaved once.
                    alignas(64) float planes[3][2 * kStrip];
                    for (int c = 0; c < 3; ++c) {
                        upsampleBoth({rowLow + c * lowPixels + lowExtent.before, low, gL},
                                     {rowHigh + c * highPixels + highExtent.before, high, gH}, planes[c], r);
                    }
                    fourier::joinChannels<C3>({planes[0], 2 * kStrip * 4}, out, 2 * r);
                }
            }
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx::wavelet

using namespace rvx::wavelet;

RVX_EXPORT(rvxiWTInvGetSize_32f, getSize);
RVX_EXPORT(rvxiWTInvInit_32f_C1R, init<1>);
RVX_EXPORT(rvxiWTInvInit_32f_C3R, init<3>);
RVX_EXPORT(rvxiWTInv_32f_C1R, inverse<1>);
RVX_EXPORT(rvxiWTInv_32f_C3R, inverse<3>);
