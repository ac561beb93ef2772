// Window sums along each row and down each column of an image whose borders lie in memory.
//
// A row sum is exact while it fits: then it is an integer running sum, slid along the row a vector at a time, and
// converted once. Beyond, 8u and 16s rows run a single-precision sum whose roundings carry along the row. A column
// sum is the row above plus the entering less the leaving sample, so its roundings carry down the column.
#include <rvxip/box.h>

#include "base/checks.h"
#include "base/layout.h"
#include "base/rows.h"
#include "filter/box/prefix.h"
#include "frame/export.h"
#include "simd/simd.h"

namespace rvx::filter::box {
namespace {

using simd::Vec;
constexpr int kLanes = simd::kLanes<float>;

/// The window sums of one row of `outputs` elements from `s`, the first element of the first window; the windows of
/// element i are i, i + ch, ... i + (m - 1) ch. All in 32-bit integers, which the sums must fit.
template <int Ch, class T>
void rowOfExactSums(const T* s, float* out, int64_t outputs, int64_t m) {
    using Ints = Vec<int32_t, kLanes>;
    const auto load = [&](int64_t i, auto count)
                          RVX_INLINE_LAMBDA { return simd::loadAs<int32_t, kLanes>(s + i, count); };
    if (m < kNarrowestSlide) {
        // Sums of fewer than 16 bytes fit 16-bit lanes.
        using Sum = std::conditional_t<sizeof(T) == 1, uint16_t, int32_t>;
        constexpr int kWide = simd::kLanes<Rvx8u>;
        simd::forEachBlock<kWide>(outputs, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            auto sum = simd::loadAs<Sum, kWide>(s + x, count);
            for (int64_t k = 1; k < m; ++k) sum += simd::loadAs<Sum, kWide>(s + x + k * Ch, count);
            simd::store(out + x, simd::convert<float>(simd::convert<int32_t>(sum)), count);
        });
        return;
    }
    // The first vector runs on its own, so that no window reaches left of the first.
    int32_t first[kLanes];
    const int64_t head = std::min<int64_t>(outputs, kLanes);
    for (int64_t i = 0; i < head; ++i) {
        if (i < Ch) {
            first[i] = 0;
            for (int64_t k = 0; k < m; ++k) first[i] += int32_t(loadValue(s + i + k * Ch));
        } else {
            first[i] = first[i - Ch] + int32_t(loadValue(s + i - Ch + m * Ch)) - int32_t(loadValue(s + i - Ch));
        }
        storeValue(out + i, float(first[i]));
    }
    Ints before = simd::load<kLanes>(first);
    simd::forEachBlock<kLanes>(outputs - head, [&](int64_t j, auto count) RVX_INLINE_LAMBDA {
        const int64_t x = head + j;
        const Ints change = load(x + (m - 1) * Ch, count) - load(x - Ch, count);
        const Ints sums = stridedPrefixSums<Ch>(change) + lastOfEachChannel<Ch>(before);
        before = sums;
        simd::store(out + x, simd::convert<float>(sums), count);
    });
}

/// A row whose sums do not fit 32 bits or single precision: per channel, 16u samples in a 64-bit running sum
/// converted once each, the others in a single-precision running sum from +0.
template <int Ch, class T>
void rowOfRunningSums(const T* s, float* out, int64_t width, int64_t m) {
    for (int c = 0; c < Ch; ++c) {
        const auto at = [&](int64_t p) { return int64_t(loadValue(s + p * Ch + c)); };
        if constexpr (std::is_same_v<T, Rvx16u>) {
            int64_t sum = 0;
            for (int64_t k = 0; k < m; ++k) sum += at(k);
            for (int64_t x = 0; x < width; ++x) {
                if (x > 0) sum += at(x - 1 + m) - at(x - 1);
                storeValue(out + x * Ch + c, float(sum));
            }
        } else {
            float sum = 0.0f;
            for (int64_t k = 0; k < m; ++k) sum += float(at(k));
            for (int64_t x = 0; x < width; ++x) {
                if (x > 0) sum = sum + float(int32_t(at(x - 1 + m) - at(x - 1)));
                storeValue(out + x * Ch + c, sum);
            }
        }
    }
}

/// Up to these widths the 32-bit integer sums of a row are exact, and so would be the single-precision ones of 8u and
/// 16s: 8u to 65793, 16s to 512; 16u rows always sum their integers exactly.
template <class T>
constexpr int64_t kLongestExactRow = sizeof(T) == 1        ? 65793
                                     : std::is_signed_v<T> ? 512
                                                           : 32768;

/// Group A takes an empty ROI as nothing to do; group B reports it.
enum class Group { a, b };

template <Group kGroup, class T, class Layout>
RvxStatus sumRows(const T* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize, int maskSize, int anchor) {
    constexpr int ch = Layout::kChannels;
    RVX_CHECK(notNull(pSrc, pDst));
    if constexpr (kGroup == Group::b) RVX_CHECK(require(roiSize.width >= 1 && roiSize.height >= 1, rvxStsBadSize));
    RVX_CHECK(require(maskSize >= 1, rvxStsBadMaskSize));
    RVX_CHECK(require(anchor >= 0 && anchor < maskSize, rvxStsBadAnchor));
    if (isEmpty(roiSize)) return rvxStsNoError;
    const Rows<const T> src{pSrc, srcStep};
    const Rows<Rvx32f> dst{pDst, dstStep};
    const int64_t width = roiSize.width, m = maskSize;
    for (int64_t y = 0; y < roiSize.height; ++y) {
        const T* const s = src[y] - int64_t(anchor) * ch;
        if (m <= kLongestExactRow<T>) rowOfExactSums<ch>(s, dst[y], width * ch, m);
        else rowOfRunningSums<ch>(s, dst[y], width, m);
    }
    return rvxStsNoError;
}

/// The first row from +0 down the mask, and each row below it the row above plus the entering less the leaving
/// sample, as 32-bit integers converted exactly.
template <bool kChecksSize, class T, class Layout>
RvxStatus sumColumns(const T* pSrc, int srcStep, Rvx32f* pDst, int dstStep, RvxiSize roiSize, int maskSize,
                     int anchor) {
    if constexpr (kChecksSize) {
        RVX_CHECK(require(roiSize.width >= 1, rvxStsBadSize));
        RVX_CHECK(require(roiSize.height >= 1, rvxStsBadSize));
    }
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(require(maskSize >= 1, rvxStsBadMaskSize));
    RVX_CHECK(require(anchor >= 0 && anchor < maskSize, rvxStsBadAnchor));
    if (isEmpty(roiSize)) return rvxStsNoError;
    const Rows<const T> src{pSrc, srcStep};
    const Rows<Rvx32f> dst{pDst, dstStep};
    const int64_t n = int64_t(roiSize.width) * Layout::kChannels, m = maskSize, a = anchor;
    using Floats = Vec<float, kLanes>;
    simd::forEachBlock<kLanes>(n, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        Floats sum = 0.0f;
        for (int64_t r = 0; r < m; ++r)
            sum = sum + simd::convert<float>(simd::loadAs<int32_t, kLanes>(src[r - a] + i, count));
        simd::store(dst[0] + i, sum, count);
    });
    for (int64_t y = 1; y < roiSize.height; ++y) {
        const T *entering = src[y - 1 - a + m], *leaving = src[y - 1 - a];
        simd::forEachBlock<kLanes>(n, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
            const auto change =
                simd::loadAs<int32_t, kLanes>(entering + i, count) - simd::loadAs<int32_t, kLanes>(leaving + i, count);
            simd::store(dst[y] + i, simd::load<kLanes>(dst[y - 1] + i, count) + simd::convert<float>(change), count);
        });
    }
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiSumWindowRow_8u32f_C1R, sumRows<Group::a, Rvx8u, C1>);
RVX_EXPORT(rvxiSumWindowRow_8u32f_C3R, sumRows<Group::a, Rvx8u, C3>);
RVX_EXPORT(rvxiSumWindowRow_8u32f_C4R, sumRows<Group::a, Rvx8u, C4>);
RVX_EXPORT(rvxiSumWindowRow_16s32f_C1R, sumRows<Group::a, Rvx16s, C1>);
RVX_EXPORT(rvxiSumWindowRow_16s32f_C3R, sumRows<Group::a, Rvx16s, C3>);
RVX_EXPORT(rvxiSumWindowRow_16s32f_C4R, sumRows<Group::a, Rvx16s, C4>);
RVX_EXPORT(rvxiSumWindowRow_16u32f_C1R, sumRows<Group::b, Rvx16u, C1>);
RVX_EXPORT(rvxiSumWindowRow_16u32f_C3R, sumRows<Group::b, Rvx16u, C3>);
RVX_EXPORT(rvxiSumWindowRow_16u32f_C4R, sumRows<Group::b, Rvx16u, C4>);
RVX_EXPORT(rvxiSumWindowColumn_8u32f_C1R, sumColumns<false, Rvx8u, C1>);
RVX_EXPORT(rvxiSumWindowColumn_8u32f_C3R, sumColumns<false, Rvx8u, C3>);
RVX_EXPORT(rvxiSumWindowColumn_8u32f_C4R, sumColumns<false, Rvx8u, C4>);
RVX_EXPORT(rvxiSumWindowColumn_16s32f_C1R, sumColumns<false, Rvx16s, C1>);
RVX_EXPORT(rvxiSumWindowColumn_16s32f_C3R, sumColumns<true, Rvx16s, C3>);
RVX_EXPORT(rvxiSumWindowColumn_16s32f_C4R, sumColumns<false, Rvx16s, C4>);
RVX_EXPORT(rvxiSumWindowColumn_16u32f_C1R, sumColumns<false, Rvx16u, C1>);
RVX_EXPORT(rvxiSumWindowColumn_16u32f_C3R, sumColumns<true, Rvx16u, C3>);
RVX_EXPORT(rvxiSumWindowColumn_16u32f_C4R, sumColumns<false, Rvx16u, C4>);

}  // namespace rvx::filter::box
