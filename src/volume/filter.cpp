// Convolving 16s volumes with cuboid kernels of 32-bit integers.
//
// Three routes divide differently, which callers see in the last unit: kernels that fit 16-bit taps sum them in pairs
// and divide as the general filter's fast rule does; other 3x3x3 and 5x5x5 kernels add the sums of their rows in
// single precision; all others divide the exact sum in double precision. Every sum is exact: where a 32-bit sum could
// overflow, the sums are doubles, which hold every product and sum of the kernels that can be given.
#include <rvxip/volume.h>

#include "base/byte_count.h"
#include "base/carver.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "frame/export.h"
#include "simd/simd.h"
#include "volume/filter.h"

namespace rvx::volume::filtering {
namespace {

/// Calls f with the division of vectors of sums that the divisor takes.
template <class F>
void withScaling(filter::Divisor divisor, F f) {
    if (divisor.shift > 0) f(Halved{divisor.shift, 1.0 / double(int64_t{1} << divisor.shift)});
    else if (divisor.value == 1) f(Undivided{});
    else f(ByReciprocal{divisor.reciprocal});
}

/// The route of kernels whose sums fit 32 bits: 16-bit taps, flipped, in the work buffer. The kernel has at least
/// three taps on every side.
RVX_OUT_OF_LINE void filterInPairs(const Job& job, uint8_t* pBuffer) {
    int16_t* const pPacked = reinterpret_cast<int16_t*>(alignedUp(pBuffer, 16));
    const int64_t kw = job.kernelWidth, kh = job.kernelHeight, kd = job.kernelDepth, stride = roundUp(kw, 2);
    for (int64_t p = 0, i = 0; p < kd; ++p)
        for (int64_t r = 0; r < kh; ++r)
            for (int64_t q = 0; q < stride; ++q, ++i)
                storeValue(pPacked + i, q < kw ? int16_t(job.tap(p, r, q)) : int16_t{0});
    // The pairs down the last column follow, for the shapes that take them.
    const bool pairsDown = (kw == 3 && kh == 3) || (kw == 5 && kh == 5);
    int16_t* const pLast = pPacked + stride * kh * kd;
    for (int64_t p = 0, i = 0; p < kd && pairsDown; ++p)
        for (int64_t r = -1; r < kh; ++r, i += 2) {
            storeValue(pLast + i, r >= 0 ? int16_t(job.tap(p, r, kw - 1)) : int16_t{0});
            storeValue(pLast + i + 1, r + 1 < kh ? int16_t(job.tap(p, r + 1, kw - 1)) : int16_t{0});
        }
    const PairedKernel kernel = {reinterpret_cast<const int32_t*>(pPacked), reinterpret_cast<const int32_t*>(pLast),
                                 stride / 2};

    withScaling(job.divisor, [&](const auto toIntegers) { filterPaired(job, kernel, toIntegers); });
}

/// Voxels that the routes by rows form together: a whole vector of them.
constexpr int kRowLanes = simd::kLanes<int16_t>;

/// Walks the destination in blocks of voxels. Each window row's sum is exact in double precision and enters
/// accumulate(sum, rowSum), in the order of the planes and then the rows; finish(sum) makes the voxels.
template <class Sum, class Accumulate, class Finish>
RVX_OUT_OF_LINE void filterByRows(const Job& job, Accumulate accumulate, Finish finish) {
    constexpr int N = kRowLanes;
    for (int64_t z = 0; z < job.depth; ++z)
        for (int64_t y = 0; y < job.height; ++y) {
            int16_t* const pDst = job.dst[z][y];
            simd::forEachBlock<N>(job.width, [&](int64_t x, auto count) {
                Vec<Sum, N> sum = 0;
                for (int64_t p = 0; p < job.kernelDepth; ++p)
                    for (int64_t r = 0; r < job.kernelHeight; ++r) {
                        const int16_t* pRow = job.src[z - job.reachZ + p][y - job.reachY + r] + x - job.reachX;
                        Vec<double, N> rowSum = 0;
                        for (int64_t q = 0; q < job.kernelWidth; ++q)
                            rowSum = simd::fma(Vec<double, N>(job.tap(p, r, q)),
                                               simd::loadAs<double, N>(pRow + q, count), rowSum);
                        sum = accumulate(sum, rowSum);
                    }
                simd::storeAs(pDst + x, finish(sum), count);
            });
        }
}

inline constexpr auto exactlySummed = [](Vec<double, kRowLanes> total, auto rowSum)
                                          RVX_INLINE_LAMBDA { return total + rowSum; };

/// The routes of single-precision sums and of exact ones divided in double precision.
void filterHalvesToEven(const Job* pJob, bool isFast) {
    const Job& job = *pJob;
    if (isFast) {
        const float reciprocal = job.divisor.reciprocal;
        const auto inSingles = [](Vec<float, kRowLanes> total, auto rowSum)
                                   RVX_INLINE_LAMBDA { return total + simd::convert<float>(rowSum); };
        return filterByRows<float>(job, inSingles, [=](auto total) RVX_INLINE_LAMBDA {
            return simd::toInt32<simd::Rounding::nearest>(simd::clamp(total * reciprocal, -32768.f, 32767.f));
        });
    }
    const double divisor = job.divisor.rounded;
    filterByRows<double>(job, exactlySummed, [=](auto total) RVX_INLINE_LAMBDA {
        return filter::roundExactly<int16_t>(total / divisor, filter::RoundRule::halfToEven);
    });
}

void filterVolume(const Job& job, uint8_t* pBuffer) {
    const int64_t kw = job.kernelWidth, kh = job.kernelHeight, kd = job.kernelDepth, taps = kw * kh * kd;
    int64_t sum = 0, magnitudes = 0;
    bool fitsWords = true;
    for (int64_t i = 0; i < taps; ++i) {
        const int32_t k = loadValue(job.kernel + i);
        sum += k, magnitudes += k < 0 ? -int64_t{k} : k;
        fitsWords = fitsWords && k >= -32767 && k <= 32766;
    }
    const bool isFast = kw == kh && kh == kd && (kw == 3 || kw == 5);
    const bool isPaired = fitsWords && sum <= 98301 && job.width >= 16 && (isFast || (kw >= 3 && kh >= 3 && kd >= 3));
    if (isPaired && magnitudes < 65536) return filterInPairs(job, pBuffer);
    if (isPaired) {
        // Where 32-bit sums could wrap, exact ones are divided by the same rule.
        return withScaling(job.divisor,
                           [&](const auto toIntegers) { filterByRows<double>(job, exactlySummed, toIntegers); });
    }
    // The other two routes round half to even, so that nothing of them follows the caller's mode.
    roundingToNearest<filterHalvesToEven>(&job, isFast);
}

RvxStatus filter(Planes<const int16_t> src, Planes<int16_t> dst, RvxrVolume dstVolume, const Rvx32s* pKernel,
                 RvxrVolume kernelVolume, RvxrPoint anchor, int divisor, Rvx8u* pBuffer) {
    RVX_CHECK(require(!isEmpty(dstVolume) && !isEmpty(kernelVolume) && divisor != 0, rvxStsBadSize));
    const int64_t reachZ = int64_t{kernelVolume.depth} - 1 - anchor.z;
    RVX_CHECK(checkPlanes(src, -reachZ, dstVolume.depth - reachZ + kernelVolume.depth - 1));
    RVX_CHECK(checkPlanes(dst, 0, dstVolume.depth));
    filterVolume(
        {src, dst, dstVolume.width, dstVolume.height, dstVolume.depth, pKernel, kernelVolume.width, kernelVolume.height,
         kernelVolume.depth, int64_t{kernelVolume.width} - 1 - anchor.x, int64_t{kernelVolume.height} - 1 - anchor.y,
         reachZ, roundingToNearest<filter::Divisor::of>(int32_t{divisor})},
        pBuffer);
    return rvxStsNoError;
}

RvxStatus filterPlanes(const Rvx16s* const pSrc[], int srcStep, Rvx16s* const pDst[], int dstStep, RvxrVolume dstVolume,
                       const Rvx32s* pKernel, RvxrVolume kernelVolume, RvxrPoint anchor, int divisor, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pKernel, pBuffer));
    return filter(Planes<const int16_t>::ofPointers(pSrc, srcStep), Planes<int16_t>::ofPointers(pDst, dstStep),
                  dstVolume, pKernel, kernelVolume, anchor, divisor, pBuffer);
}

RvxStatus filterStacked(const Rvx16s* pSrc, int srcStep, int srcPlaneStep, Rvx16s* pDst, int dstStep, int dstPlaneStep,
                        RvxrVolume dstVolume, const Rvx32s* pKernel, RvxrVolume kernelVolume, RvxrPoint anchor,
                        int divisor, Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSrc, pDst, pKernel, pBuffer));
    return filter(Planes<const int16_t>::ofStep(pSrc, srcStep, srcPlaneStep),
                  Planes<int16_t>::ofStep(pDst, dstStep, dstPlaneStep), dstVolume, pKernel, kernelVolume, anchor,
                  divisor, pBuffer);
}

RvxStatus filterBufferSize(RvxrVolume dstVolume, RvxrVolume kernelVolume, int nChannel, int* pSize) {
    RVX_CHECK(notNull(pSize));
    RVX_CHECK(require(!isEmpty(dstVolume) && !isEmpty(kernelVolume), rvxStsBadSize));
    RVX_CHECK(require(nChannel == 1, rvxStsBadChannelCount));
    const ByteCount bytes =
        ByteCount(32) * ((int64_t{kernelVolume.width} + 1) >> 1) * kernelVolume.height * kernelVolume.depth +
        4 * roundUp(dstVolume.width, 16) + 64;
    RVX_CHECK(require(bytes.fits<int>(), rvxStsSizeOverflow));
    *pSize = bytes.as<int>();
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx::volume::filtering

RVX_EXPORT(rvxrFilterGetBufSize, rvx::volume::filtering::filterBufferSize);
RVX_EXPORT(rvxrFilter_16s_C1PV, rvx::volume::filtering::filterPlanes);
RVX_EXPORT(rvxrFilter_16s_C1V, rvx::volume::filtering::filterStacked);
