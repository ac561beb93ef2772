#include <rvxip/proximity.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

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

/// Writes the colours of one row, each less its mean, as planes of floats.
template <class Layout, class T>
void centreRow(const T* row, int64_t width, const PerChannel<float>& means, float* const* planes) {
    constexpr int C = Layout::kChannels, N = simd::kLanes<T>;
    simd::forEachBlock<N>(width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        auto channels = loadVectors<C, T>(row + C * x, count * C);
        if constexpr (C > 1) channels = simd::deinterleave(channels);
        simd::unroll<Layout::kColors>([&](auto c) RVX_INLINE_LAMBDA {
            simd::store(planes[c] + x, simd::convert<float>(channels[c]) - means[c], count);
        });
    });
}

float rowProducts(const float* x, const float* y, int64_t width) {
    return float(orderedSums<order::kRowProducts, 1, Term::product>(Sources<float>{{x, 0}, {y, 0}}, {width, 1})[0][0]);
}

/// The L2 norms of P pairs of rows that start on 16-byte boundaries, each pair in one vector: lanes 0 to 7 hold the
/// eight lanes of the first row's sum of squares, 8 to 15 those of the second. Each row's squares are rounded and
/// added in blocks of 8, then 4, 2 and 1; lane i then gains lane i + 4, and the four are added as (0 + 2) + (1 + 3).
/// The root is taken in double precision.
template <int P>
void rowNorms(const std::array<const float*, 2 * P>& rows, int64_t width, float* norms) {
    using Floats = simd::Vec<float>;
    Floats sums[P] = {};
    const auto add = [&](int64_t x, int count) RVX_INLINE_LAMBDA {
        simd::unroll<P>([&](auto p) RVX_INLINE_LAMBDA {
            const float *a = rows[2 * p] + x, *b = rows[2 * p + 1] + x;
            Floats v;
            if (count == 8) {
                v = simd::bitCast<float>(simd::loadBlocks(a, a + 4, b, b + 4));
            } else {
                float lanes[16] = {};
                std::memcpy(lanes, a, 4 * size_t(count));
                std::memcpy(lanes + 8, b, 4 * size_t(count));
                v = simd::load(lanes);
            }
            sums[p] = sums[p] + v * v;
        });
    };
    int64_t x = 0;
    for (; x + 8 <= width; x += 8) add(x, 8);
    for (const int part : {4, 2, 1})
        if (width - x >= part) add(x, part), x += part;
    for (int p = 0; p < P; ++p) {
        float lanes[16];
        simd::store(lanes, sums[p]);
        for (int row = 0; row < 2; ++row) {
            const float* l = lanes + 8 * row;
            const float r0 = l[0] + l[4], r1 = l[1] + l[5], r2 = l[2] + l[6], r3 = l[3] + l[7];
            norms[2 * p + row] = float(std::sqrt(double{(r0 + r2) + (r1 + r3)}));
        }
    }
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
    // + 0 makes a mean of either zero one whose subtraction leaves every value as it is, in any rounding mode.
    for (int c = 0; c < kColors; ++c) meanX[c] = float(mx[c]) + 0.0f, meanY[c] = float(my[c]) + 0.0f;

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
        float norms[6];
        if constexpr (kColors == 1) rowNorms<1>({x[0], y[0]}, size.width, norms);
        else rowNorms<3>({x[0], y[0], x[1], y[1], x[2], y[2]}, size.width, norms);
        for (int c = 0; c < kColors; ++c) {
            sxx[c] = std::fma(norms[2 * c], norms[2 * c], sxx[c]);
            syy[c] = std::fma(norms[2 * c + 1], norms[2 * c + 1], syy[c]);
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
