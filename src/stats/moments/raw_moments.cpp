#include <cmath>

#include "frame/export.h"
#include "stats/moments/state.h"
#include "stats/pixel_vectors.h"

namespace rvx::stats {
namespace {

constexpr int N = simd::kLanes<float>;
using Doubles = simd::Vec<double, N>;

/// The sums of I * x^m, for m from 0 to 3.
template <class T>
using PowerSums = std::array<T, 4>;
using RowSums = PowerSums<double>;

/// The pixels that one load advances by, and the column that each lane of a row's first load holds.
template <int C>
constexpr int kStride = N / C;
template <int C>
RVX_INLINE Doubles firstColumns() {
    return simd::generate<double, N>([](int i) { return i / C; });
}

template <int C>
RVX_INLINE PowerSums<Doubles> sumLanes(const float* row, int64_t length) {
    PowerSums<Doubles> sums{};
    Doubles x = firstColumns<C>();
    forEachPixelVector<float, C>(0, length, [&](int64_t at, auto count) RVX_INLINE_LAMBDA {
        const Doubles value = simd::convert<double>(simd::load(row + at, count)), timesX = value * x, squareX = x * x;
        sums = {sums[0] + value, sums[1] + timesX, fma(value, squareX, sums[2]), fma(timesX, squareX, sums[3])};
        x += kStride<C>;
    });
    return sums;
}

/// The same sums with x + offset in place of x.
RVX_INLINE PowerSums<Doubles> shifted(PowerSums<Doubles> s, Doubles offset) {
    s = {s[0], fma(s[0], offset, s[1]), fma(s[1], offset, s[2]), fma(s[2], offset, s[3])};
    s = {s[0], s[1], fma(s[1], offset, s[2]), fma(s[2], offset, s[3])};
    return {s[0], s[1], s[2], fma(s[2], offset, s[3])};
}

/// Integers need no product for each pixel. Summing the running sum, and that sum's again, weighs a value that came t
/// loads before the end of a run by 1, t, t(t + 1) / 2 and t(t + 1)(t + 2) / 6, from which the powers of t follow.
template <int C, class T>
RVX_INLINE PowerSums<Doubles> sumLanes(const T* row, int64_t length) {
    constexpr int64_t kLoads = sizeof(T) == 1 ? 117 : 28;  // the most whose last weights keep a lane below 2^31
    constexpr int64_t kLoadLength = kStride<C> * C, kRun = kLoads * kLoadLength;
    constexpr double kBack = -kStride<C>;
    PowerSums<Doubles> sums{};
    for (int64_t first = 0; first < length; first += kRun) {
        const int64_t run = std::min(kRun, length - first);
        simd::Vec<int32_t> once = 0, twice = 0, thrice = 0, fourTimes = 0;
        forEachPixelVector<float, C>(0, run, [&](int64_t at, auto count) RVX_INLINE_LAMBDA {
            fourTimes += thrice += twice += once += simd::loadAs<int32_t>(row + first + at, count);
        });
        const Doubles a0 = simd::convert<double>(once), a1 = simd::convert<double>(twice),
                      a2 = simd::convert<double>(thrice), a3 = simd::convert<double>(fourTimes);
        const PowerSums<Doubles> fromEnd = {a0, a1 * kBack, fms(a2, 2, a1) * (kBack * kBack),
                                            fma(a3 - a2, 6, a1) * (kBack * kBack * kBack)};
        // By way of the run's start, so that large terms never cancel and sums below 2^53 stay exact.
        const auto fromStart = shifted(fromEnd, double(divideUp(run, kLoadLength) * kStride<C>));
        const auto fromOrigin = shifted(fromStart, firstColumns<C>() + double(first / C));
        simd::unroll<4>([&](auto m) RVX_INLINE_LAMBDA { sums[m] += fromOrigin[m]; });
    }
    return sums;
}

template <int C, class T>
RVX_INLINE std::array<RowSums, C> sumRow(const T* row, int64_t width) {
    const PowerSums<Doubles> sums = sumLanes<C>(row, width * C);
    std::array<RowSums, C> result;
    simd::unroll<4 * C>([&](auto i) RVX_INLINE_LAMBDA {
        constexpr uint64_t kChannel = channelBits<float, C>(i / 4) & ((1 << kStride<C> * C) - 1);
        result[i / 4][i % 4] = reduceSum(select(simd::maskFromBits<double, N>(kChannel), sums[i % 4], 0));
    });
    return result;
}

void addRow(Moments& M, const RowSums& s, double y) {
    for (int m = 0; m < 4; ++m) M(m, 0) += s[m];
    for (int m = 0; m < 2; ++m) {
        M(m, 1) = std::fma(s[m], y, M(m, 1));
        M(m, 2) = std::fma(s[m] * y, y, M(m, 2));
    }
    M(2, 1) += s[2] * y;
    M(0, 3) += s[0] * y * y * y;
}

template <class Layout, class T>
RvxStatus moments(const T* pSrc, int srcStep, RvxiSize roiSize, RvxiMomentState_64f* pState) {
    RVX_CHECK(notNull(pSrc, pState));
    RVX_CHECK(checkState(pState));
    RVX_CHECK(positiveSteps(srcStep));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(require(srcStep >= int64_t{roiSize.width} * kPixelBytes<T, Layout>, rvxStsStepBelowRow));
    MomentState state = loadState(pState);
    state.channels = Layout::kColors;
    for (Moments& channel : state.moments) channel = {};
    for (int y = 0; y < roiSize.height; ++y) {
        const auto sums = sumRow<Layout::kChannels>(Rows{pSrc, srcStep}[y], roiSize.width);
        for (int c = 0; c < Layout::kColors; ++c) addRow(state.moments[c], sums[c], y);
    }
    storeState(pState, state);
    return rvxStsNoError;
}

RvxStatus stateSize(RvxHint, int* pSize) {
    RVX_CHECK(notNull(pSize));
    storeValue(pSize, kMomentStateBytes);
    return rvxStsNoError;
}

RvxStatus initState(RvxiMomentState_64f* pState, RvxHint hint) {
    RVX_CHECK(notNull(pState));
    storeState(pState, {kMomentStateTag, -1, hint, {}});
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiMomentGetStateSize_64f, stateSize);
RVX_EXPORT(rvxiMomentInit_64f, initState);

RVX_EXPORT(rvxiMoments64f_8u_C1R, moments<C1>);
RVX_EXPORT(rvxiMoments64f_8u_C3R, moments<C3>);
RVX_EXPORT(rvxiMoments64f_8u_AC4R, moments<AC4>);
RVX_EXPORT(rvxiMoments64f_16u_C1R, moments<C1>);
RVX_EXPORT(rvxiMoments64f_16u_C3R, moments<C3>);
RVX_EXPORT(rvxiMoments64f_16u_AC4R, moments<AC4>);
RVX_EXPORT(rvxiMoments64f_32f_C1R, moments<C1>);
RVX_EXPORT(rvxiMoments64f_32f_C3R, moments<C3>);
RVX_EXPORT(rvxiMoments64f_32f_AC4R, moments<AC4>);

}  // namespace rvx::stats
