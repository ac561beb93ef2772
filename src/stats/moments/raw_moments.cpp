#include <cmath>

#include "frame/export.h"
#include "stats/moments/state.h"
#include "stats/pixel_vectors.h"

namespace rvx::stats {
namespace {

/// The sums of I * x^m over one row, for m from 0 to 3.
using RowSums = std::array<double, 4>;

template <int C, class T>
RVX_INLINE std::array<RowSums, C> sumRow(const T* row, int64_t width) {
    constexpr int N = simd::kLanes<float>, kLanesUsed = kPixelLanes<float, C>;
    using V = simd::Vec<double, N>;
    V sums[4] = {}, x = simd::generate<double, N>([](int i) { return i / C; });
    forEachPixelVector<float, C>(0, width * C, [&](int64_t at, auto count) RVX_INLINE_LAMBDA {
        using Word = std::conditional_t<std::is_integral_v<T>, int32_t, float>;
        const V value = simd::convert<double>(simd::loadAs<Word>(row + at, count)), timesX = value * x, squareX = x * x;
        sums[0] += value;
        sums[1] += timesX;
        sums[2] = fma(value, squareX, sums[2]);
        sums[3] = fma(timesX, squareX, sums[3]);
        x += kLanesUsed / C;
    });
    std::array<RowSums, C> result{};
    simd::unroll<4>([&](auto m) RVX_INLINE_LAMBDA {
        double lanes[N];
        simd::store(lanes, sums[m]);
        for (int i = 0; i < kLanesUsed; ++i) result[i % C][m] += lanes[i];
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
    RVX_CHECK(pState->checkTag());
    RVX_CHECK(positiveSteps(srcStep));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(require(srcStep >= int64_t{roiSize.width} * kPixelBytes<T, Layout>, rvxStsStepBelowRow));
    Moments channels[3] = {};
    for (int y = 0; y < roiSize.height; ++y) {
        const auto sums = sumRow<Layout::kChannels>(Rows{pSrc, srcStep}[y], roiSize.width);
        for (int c = 0; c < Layout::kColors; ++c) addRow(channels[c], sums[c], y);
    }
    pState->channels = Layout::kColors;
    for (int c = 0; c < 3; ++c) pState->moments[c] = channels[c];
    return rvxStsNoError;
}

RvxStatus stateSize(RvxHint, int* pSize) {
    RVX_CHECK(notNull(pSize));
    storeValue(pSize, sizeof(RvxiMomentState_64f));
    return rvxStsNoError;
}

RvxStatus initState(RvxiMomentState_64f* pState, RvxHint hint) {
    RVX_CHECK(notNull(pState));
    pState->tag = rvxTagMoments;
    pState->hint = hint;
    pState->channels = -1;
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
