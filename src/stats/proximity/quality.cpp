#include <rvxip/proximity.h>

#include <bit>
#include <cmath>

#include "base/carver.h"
#include "base/checks.h"
#include "base/layout.h"
#include "core/rows/color_sums.h"
#include "frame/export.h"
#include "stats/pixel_vectors.h"
#include "stats/reduce/ordered_sum.h"
#include "stats/reduce/reduce.h"

namespace rvx::stats {
namespace {

/// Where the centred rows of one source row lie in the work buffer, from its first 64-byte boundary on. Integer
/// sources of several channels keep room for rows of their own type in front. The second image's rows lie where
/// they do because the products take a head up to their first 64-byte boundary.
template <class T, int C>
struct BufferLayout {
    static constexpr int kPlanes = C == 1 ? 1 : 3;
    static constexpr int64_t kStaging = C == 1 || std::is_floating_point_v<T> ? 0 : kPlanes * int64_t{sizeof(T)};

    /// In units of W16, the width rounded up to 16.
    static constexpr int64_t first(int plane) { return kStaging + 4 * plane; }
    static constexpr int64_t second(int plane) { return kStaging + 4 * (kPlanes + plane); }
    static constexpr int64_t kUnits = second(kPlanes);
};

int64_t widthIn16s(int64_t width) { return (width + 15) & ~int64_t{15}; }

template <class Layout, class T>
PerChannel<double> channelMeans(Rows<const T> src, Size size) {
    if constexpr (std::is_floating_point_v<T> && Layout::kKeepsAlpha) {
        PerChannel<double> means{};
        ownMean_32f_AC4(src.origin, src.step, size, means.data(), rvxHintFast);
        return means;
    } else {
        return means<Layout::kChannels>(src, size, rvxHintFast);
    }
}

/// Writes the colours of one row, each less its mean, as planes of floats. A zero mean leaves the values as they are.
template <class Layout, class T>
void centreRow(const T* row, int64_t width, const PerChannel<float>& means, float* const* planes) {
    constexpr int C = Layout::kChannels, N = simd::kLanes<T>;
    simd::forEachBlock<N>(width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        auto channels = loadVectors<C, T>(row + C * x, count * C);
        if constexpr (C > 1) channels = simd::deinterleave(channels);
        simd::unroll<Layout::kColors>([&](auto c) RVX_INLINE_LAMBDA {
            auto values = simd::convert<float>(channels[c]);
            if (means[c] != 0) values = values - means[c];
            simd::store(planes[c] + x, values, count);
        });
    });
}

float rowProducts(const float* x, const float* y, int64_t width) {
    return float(orderedSums<order::kRowProducts, 1, Term::product>(Sources<float>{{x, 0}, {y, 0}}, {width, 1})[0][0]);
}

/// The L2 norm of a row, its square root taken in double precision.
float rowNorm(const float* row, int64_t width) {
    const auto squares =
        float(orderedSums<order::kRowSquares, 1, Term::square>(Sources<float>{{row, 0}}, {width, 1})[0][0]);
    return float(std::sqrt(double{squares}));
}

template <class Layout, class T>
RvxStatus qualityIndex(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, RvxiSize roiSize,
                       Rvx32f* pQualityIndex, Rvx8u* pBuffer) {
    constexpr int kColors = Layout::kColors;
    using Places = BufferLayout<T, Layout::kChannels>;
    RVX_CHECK(notNull(pSrc1, pSrc2, pQualityIndex, pBuffer));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(positiveSteps(src1Step, src2Step));
    const Size size = roiSize;
    const Rows<const T> src1{pSrc1, src1Step}, src2{pSrc2, src2Step};
    const PerChannel<double> mx = channelMeans<Layout>(src1, size), my = channelMeans<Layout>(src2, size);
    PerChannel<float> meanX, meanY;
    for (int c = 0; c < kColors; ++c) meanX[c] = float(mx[c]), meanY[c] = float(my[c]);

    uint8_t* const start = alignedUp(pBuffer);
    const int64_t w16 = widthIn16s(size.width);
    float *x[3], *y[3];
    for (int c = 0; c < kColors; ++c) {
        x[c] = reinterpret_cast<float*>(start + Places::first(c) * w16);
        y[c] = reinterpret_cast<float*>(start + Places::second(c) * w16);
    }
    float sxy[3] = {}, sxx[3] = {}, syy[3] = {};
    for (int64_t row = 0; row < size.height; ++row) {
        centreRow<Layout>(src1[row], size.width, meanX, x);
        centreRow<Layout>(src2[row], size.width, meanY, y);
        for (int c = 0; c < kColors; ++c) sxy[c] = sxy[c] + rowProducts(x[c], y[c], size.width);
        for (int c = 0; c < kColors; ++c) {
            const float nx = rowNorm(x[c], size.width), ny = rowNorm(y[c], size.width);
            sxx[c] = std::fma(nx, nx, sxx[c]);
            syy[c] = std::fma(ny, ny, syy[c]);
        }
    }

    RvxStatus status = rvxStsNoError;
    for (int c = 0; c < kColors; ++c) {
        const double denominator = double(sxx[c] + syy[c]) * std::fma(mx[c], mx[c], my[c] * my[c]);
        float q = std::bit_cast<float>(0xFFC00000u);
        if (denominator >= 0x1p-23) {
            const double numerator =
                kColors == 1 ? (mx[c] * my[c]) * double(4 * sxy[c]) : ((double(sxy[c]) * 4) * mx[c]) * my[c];
            q = float(numerator / denominator);
        } else {
            status = rvxStsQualityUndefined;
        }
        storeValue(pQualityIndex + c, q);
    }
    return status;
}

RvxStatus qualityBufferSize(RvxDataType srcType, int channels, RvxiSize roiSize, int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(notEmpty(roiSize));
    const bool planes = channels != 1;
    int64_t units;
    switch (srcType) {
    case rvxDataType8u: units = planes ? BufferLayout<Rvx8u, 3>::kUnits : BufferLayout<Rvx8u, 1>::kUnits; break;
    case rvxDataType16u: units = planes ? BufferLayout<Rvx16u, 3>::kUnits : BufferLayout<Rvx16u, 1>::kUnits; break;
    case rvxDataType32f: units = planes ? BufferLayout<Rvx32f, 3>::kUnits : BufferLayout<Rvx32f, 1>::kUnits; break;
    default: return rvxStsBadDataType;
    }
    RVX_CHECK(require(channels == 1 || channels == 3 || channels == rvxChannelsAC4, rvxStsBadChannel));
    const int64_t bytes = units * widthIn16s(roiSize.width) + 64;
    RVX_CHECK(require(bytes <= INT32_MAX, rvxStsSizeOverflow));
    storeValue(pBufferSize, int(bytes));
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiQualityIndexGetBufferSize, qualityBufferSize);
RVX_EXPORT(rvxiQualityIndex_8u32f_C1R, qualityIndex<C1, Rvx8u>);
RVX_EXPORT(rvxiQualityIndex_8u32f_C3R, qualityIndex<C3, Rvx8u>);
RVX_EXPORT(rvxiQualityIndex_8u32f_AC4R, qualityIndex<AC4, Rvx8u>);
RVX_EXPORT(rvxiQualityIndex_16u32f_C1R, qualityIndex<C1, Rvx16u>);
RVX_EXPORT(rvxiQualityIndex_16u32f_C3R, qualityIndex<C3, Rvx16u>);
RVX_EXPORT(rvxiQualityIndex_16u32f_AC4R, qualityIndex<AC4, Rvx16u>);
RVX_EXPORT(rvxiQualityIndex_32f_C1R, qualityIndex<C1, Rvx32f>);
RVX_EXPORT(rvxiQualityIndex_32f_C3R, qualityIndex<C3, Rvx32f>);
RVX_EXPORT(rvxiQualityIndex_32f_AC4R, qualityIndex<AC4, Rvx32f>);

}  // namespace rvx::stats
