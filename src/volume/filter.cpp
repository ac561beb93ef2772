// Convolving 16s volumes with cuboid kernels of 32-bit integers.
//
// Three routes divide differently, which callers see in the last unit: kernels that fit 16-bit taps sum them in pairs
// and divide as the general filter's fast rule does; other 3x3x3 and 5x5x5 kernels add the sums of their rows in
// single precision; all others divide the exact sum in double precision. Every sum is exact: where a 32-bit sum could
// overflow, the sums are doubles, which hold every product and sum of the kernels that can be given.
#include <rvxip/volume.h>

#include "base/carver.h"
#include "base/checks.h"
#include "base/float_scope.h"
#include "base/rounding.h"
#include "filter/linear/division.h"
#include "frame/export.h"
#include "simd/simd.h"
#include "volume/volume.h"

namespace rvx::volume {
namespace {

using simd::Vec;

struct Job {
    Planes<const int16_t> src;
    Planes<int16_t> dst;
    int64_t width, height, depth;
    const int32_t* kernel;
    int64_t kernelWidth, kernelHeight, kernelDepth;
    /// How far the windows reach before the destination voxel: the kernel's sides less one, less the anchor.
    int64_t reachX, reachY, reachZ;
    filter::Divisor divisor;

    /// The value that meets tap q of window row r in window plane p: the kernel is flipped on all three axes.
    int32_t tap(int64_t p, int64_t r, int64_t q) const {
        return loadValue(kernel + ((kernelDepth - 1 - p) * kernelHeight + kernelHeight - 1 - r) * kernelWidth +
                         kernelWidth - 1 - q);
    }
};

// The divisions of the paired route, for 32-bit sums and for exact double ones. Both give what the integer rule gives.

template <int N>
RVX_INLINE Vec<int32_t, N> halvedToEven(Vec<int32_t, N> sums, int shift, double) {
    return shiftRightToEven(sums, shift);
}
template <int N>
RVX_INLINE Vec<int32_t, N> halvedToEven(Vec<double, N> sums, int, double scale) {
    return filter::roundExactly<int16_t>(sums * scale, filter::RoundRule::halfToEven);
}
template <int N>
RVX_INLINE Vec<int32_t, N> unchanged(Vec<int32_t, N> sums) {
    return sums;
}
template <int N>
RVX_INLINE Vec<int32_t, N> unchanged(Vec<double, N> sums) {
    return filter::roundExactly<int16_t>(sums, filter::RoundRule::towardZero);
}

/// Calls f with the division of vectors of sums: a rounding shift for 2^k above 1, nothing for 1, and otherwise the
/// sum in single precision times the single-precision reciprocal, rounded in the current mode. The lanes that it gives
/// are 32-bit, and saturate to the voxels.
template <class F>
void withScaling(filter::Divisor divisor, F f) {
    if (divisor.shift > 0) {
        const int shift = divisor.shift;
        const double scale = 1.0 / double(int64_t{1} << shift);
        f([=](auto sums) RVX_INLINE_LAMBDA { return halvedToEven(sums, shift, scale); });
    } else if (divisor.value == 1) {
        f([](auto sums) RVX_INLINE_LAMBDA { return unchanged(sums); });
    } else {
        const float reciprocal = divisor.reciprocal;
        f([=](auto sums)
              RVX_INLINE_LAMBDA { return roundSaturated<int32_t>(simd::convert<float>(sums) * reciprocal); });
    }
}

/// The columns of a block of the paired route, and its lanes: the sums of the pairs that zipLow and zipHigh make of
/// two vectors of voxels. Packing the two in blocks puts the voxels back in order.
constexpr int kPairedColumns = simd::kRegisterLanes<int16_t>;
using Words = Vec<int16_t, kPairedColumns>;
using PairSums = Vec<int32_t, kPairedColumns / 2>;

/// The flipped taps of the paired route, two neighbours of a row in each 32-bit word, rows of `steps` words one after
/// another. Where the kernel's width and height are odd and known when compiling, `last` holds the words of its last
/// column instead, whose taps pair up down the column: word o + 1 of a plane takes the taps of rows o and o + 1, those
/// beyond the kernel 0.
struct PairedKernel {
    const int32_t* pairs;
    const int32_t* last;
    int64_t steps;
};

/// The sizes of kernels whose blocks are unrolled, where they are known when compiling (0 where not).
template <int W, int H>
struct KernelShape {
    static constexpr int kWidth = W, kHeight = H;
    /// The last column pairs its taps across two rows instead of with a zero.
    static constexpr bool kPairsDown = W % 2 == 1 && H != 0;
};

/// The sums of Height destination rows of a block of `count` columns from column x of row y of plane z, over every
/// plane of the kernel. A kernel of any height has at least Height - 1 rows.
template <class Shape, int Height, class Count>
RVX_INLINE void sumPairedBlock(const Job& job, const PairedKernel& kernel, int64_t z, int64_t y, int64_t x, Count count,
                               PairSums (&low)[Height], PairSums (&high)[Height]) {
    constexpr int W = Shape::kWidth, H = Shape::kHeight;
    const int64_t width = W ? W : job.kernelWidth, height = H ? H : job.kernelHeight, steps = kernel.steps;
    simd::unroll<Height>([&](auto d) RVX_INLINE_LAMBDA { low[d] = 0, high[d] = 0; });

    // Two vectors of voxels enter the sums of the destination rows from Top to Bottom, with the words that
    // word(d) gives for destination row d.
    const auto add = [&]<int Top, int Bottom>(Words a, Words b, auto word) RVX_INLINE_LAMBDA {
        const Words first = simd::zipLow(a, b), second = simd::zipHigh(a, b);
        simd::unroll<Bottom - Top + 1>([&](auto i) RVX_INLINE_LAMBDA {
            constexpr int d = Top + i;
            const Words taps = simd::bitCast<int16_t>(PairSums(loadValue(word(d))));
            // Regrouped, the additions would need more registers than there are.
            low[d] = simd::inRegisters(simd::addDotPairs(low[d], first, taps));
            high[d] = simd::inRegisters(simd::addDotPairs(high[d], second, taps));
        });
    };
    for (int64_t p = 0; p < job.kernelDepth; ++p) {
        const Rows<const int16_t> plane = job.src[z - job.reachZ + p];
        const Rows<const int16_t> rows = plane.from(x - job.reachX, y - job.reachY);
        const int32_t* const pairs = kernel.pairs + p * height * steps;

        // Source row r of the block enters the sums of the destination rows from Top to Bottom, destination row d
        // with kernel row r - d.
        const auto addRow = [&]<int Top, int Bottom>(int64_t r) RVX_INLINE_LAMBDA {
            const int16_t* const row = rows[r];
            const auto addStep = [&](int64_t j) RVX_INLINE_LAMBDA {
                // The zero that ends an odd row meets the last voxel again, not the one beyond the window.
                const Words a = simd::load<kPairedColumns>(row + 2 * j, count);
                const Words b = simd::load<kPairedColumns>(row + 2 * j + (2 * j + 1 < width), count);
                add.template operator()<Top, Bottom>(a, b, [&](int d) { return pairs + (r - d) * steps + j; });
            };
            if constexpr (W != 0) {
                simd::unroll<Shape::kPairsDown ? W / 2 : (W + 1) / 2>([&](auto j) RVX_INLINE_LAMBDA { addStep(j); });
            } else {
                for (int64_t j = 0; j < steps; ++j) addStep(j);
            }
        };
        if constexpr (H != 0) {
            constexpr int kRows = Height + H - 1;
            simd::unroll<kRows>([&](auto r) RVX_INLINE_LAMBDA {
                addRow.template operator()<std::max(0, r - H + 1), std::min(int(r), Height - 1)>(r);
            });
            if constexpr (Shape::kPairsDown) {
                // Rows 2m and 2m + 1 of the last column; a last row without a partner meets itself, with a zero.
                const int32_t* const last = kernel.last + p * (H + 1);
                simd::unroll<(kRows + 1) / 2>([&](auto m) RVX_INLINE_LAMBDA {
                    constexpr int kTop = std::max(0, 2 * m - H + 1), kBottom = std::min(2 * m + 1, Height - 1);
                    const Words a = simd::load<kPairedColumns>(rows[2 * m] + W - 1, count);
                    const Words b = simd::load<kPairedColumns>(rows[std::min(2 * m + 1, kRows - 1)] + W - 1, count);
                    add.template operator()<kTop, kBottom>(a, b, [&](int d) { return last + 2 * m - d + 1; });
                });
            }
        } else {
            simd::unroll<Height - 1>([&](auto r) RVX_INLINE_LAMBDA { addRow.template operator()<0, r>(r); });
            for (int64_t r = Height - 1; r < height; ++r) addRow.template operator()<0, Height - 1>(r);
            simd::unroll<Height - 1>(
                [&](auto r) RVX_INLINE_LAMBDA { addRow.template operator()<r + 1, Height - 1>(height + r); });
        }
    }
}

/// Height rows of plane z from row y on, in blocks of columns; the last block overlaps the one before it, or is the
/// only one and short.
template <class Shape, int Height, class ToIntegers>
RVX_INLINE void filterPairedRows(const Job& job, const PairedKernel& kernel, int64_t z, int64_t y,
                                 ToIntegers toIntegers) {
    const Rows<int16_t> dst = job.dst[z];
    const auto block = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        PairSums low[Height], high[Height];
        sumPairedBlock<Shape, Height>(job, kernel, z, y, x, count, low, high);
        simd::unroll<Height>([&](auto d) RVX_INLINE_LAMBDA {
            const Words voxels = simd::packInBlocks<int16_t>(toIntegers(low[d]), toIntegers(high[d]));
            simd::store(dst[y + d] + x, voxels, count);
        });
    };
    if (job.width < kPairedColumns) return block(0, job.width);
    for (int64_t left = 0; left < job.width; left += kPairedColumns)
        block(std::min(left, job.width - kPairedColumns), simd::whole);
}

/// Whether no two destination planes share a byte, so that the order in which the planes' rows are written is not
/// seen. Plane pointers are judged only where they lie a fixed step apart.
bool planesApart(const Planes<int16_t>& dst, int64_t width, int64_t height, int64_t depth) {
    const int64_t span = (height - 1) * std::abs(dst.rowStep) + width * int64_t{sizeof(int16_t)};
    if (depth == 1) return true;
    if (!dst.pointers) return std::abs(dst.planeStep) >= span;
    const auto address = [&](int64_t z) { return int64_t(reinterpret_cast<uintptr_t>(dst.pointers[z])); };
    const int64_t step = address(1) - address(0);
    for (int64_t z = 2; z < depth; ++z)
        if (address(z) - address(z - 1) != step) return false;
    return std::abs(step) >= span;
}

/// The paired route: the sums of each block of voxels in registers, through all planes of the kernel. Where the
/// destination planes lie apart, the volume is walked in slabs of rows, each through all planes, so that the rows of
/// the kernel's planes stay in the cache for the destination planes after; otherwise plane by plane.
template <class Shape, class ToIntegers>
[[gnu::noinline]] void filterPairedVolume(const Job& job, const PairedKernel& kernel, ToIntegers toIntegers) {
    constexpr int kHeight = 4;
    constexpr int64_t kSlabBytes = 128 * 1024;
    const int64_t windowRowBytes = job.kernelDepth * (job.width + job.kernelWidth - 1) * int64_t{sizeof(int16_t)};
    const int64_t slab =
        !planesApart(job.dst, job.width, job.height, job.depth)
            ? job.height
            : std::max<int64_t>(kHeight, (kSlabBytes / windowRowBytes - job.kernelHeight + 1) / kHeight * kHeight);
    for (int64_t top = 0; top < job.height; top += slab) {
        const int64_t bottom = std::min(top + slab, job.height);
        for (int64_t z = 0; z < job.depth; ++z) {
            int64_t y = top;
            for (; y + kHeight <= bottom; y += kHeight) filterPairedRows<Shape, kHeight>(job, kernel, z, y, toIntegers);
            switch (bottom - y) {
            case 3: filterPairedRows<Shape, 3>(job, kernel, z, y, toIntegers); break;
            case 2: filterPairedRows<Shape, 2>(job, kernel, z, y, toIntegers); break;
            case 1: filterPairedRows<Shape, 1>(job, kernel, z, y, toIntegers); break;
            default: break;
            }
        }
    }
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

    withScaling(job.divisor, [&](const auto toIntegers) {
        const auto run = [&]<int W, int H>() { filterPairedVolume<KernelShape<W, H>>(job, kernel, toIntegers); };
        if (kw == 3 && kh == 3) run.template operator()<3, 3>();
        else if (kw == 5 && kh == 5) run.template operator()<5, 5>();
        else if (kw == 3) run.template operator()<3, 0>();
        else if (kw == 4) run.template operator()<4, 0>();
        else if (kw == 5) run.template operator()<5, 0>();
        else run.template operator()<0, 0>();
    });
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
    const auto exactly = [](Vec<double, kRowLanes> total, auto rowSum) RVX_INLINE_LAMBDA { return total + rowSum; };

    if (isPaired && magnitudes < 65536) return filterInPairs(job, pBuffer);
    if (isPaired) {
        // Where 32-bit sums could wrap, exact ones are divided by the same rule.
        return withScaling(job.divisor, [&](const auto toIntegers) { filterByRows<double>(job, exactly, toIntegers); });
    }
    if (isFast) {
        const float reciprocal = job.divisor.reciprocal;
        const auto inSingles = [](Vec<float, kRowLanes> total, auto rowSum)
                                   RVX_INLINE_LAMBDA { return total + simd::convert<float>(rowSum); };
        return filterByRows<float>(job, inSingles, [=](auto total) RVX_INLINE_LAMBDA {
            return simd::toInt32<simd::Rounding::nearest>(simd::clamp(total * reciprocal, -32768.f, 32767.f));
        });
    }
    const double divisor = job.divisor.rounded;
    filterByRows<double>(job, exactly, [=](auto total) RVX_INLINE_LAMBDA {
        return filter::roundExactly<int16_t>(total / divisor, filter::RoundRule::halfToEven);
    });
}

RvxStatus filter(Planes<const int16_t> src, Planes<int16_t> dst, RvxrVolume dstVolume, const Rvx32s* pKernel,
                 RvxrVolume kernelVolume, RvxrPoint anchor, int divisor, Rvx8u* pBuffer) {
    RVX_CHECK(require(!isEmpty(dstVolume) && !isEmpty(kernelVolume) && divisor != 0, rvxStsBadSize));
    filterVolume(
        {src, dst, dstVolume.width, dstVolume.height, dstVolume.depth, pKernel, kernelVolume.width, kernelVolume.height,
         kernelVolume.depth, int64_t{kernelVolume.width} - 1 - anchor.x, int64_t{kernelVolume.height} - 1 - anchor.y,
         int64_t{kernelVolume.depth} - 1 - anchor.z, filter::Divisor::of(divisor)},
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
    const int64_t bytes = 32 * ((int64_t{kernelVolume.width} + 1) >> 1) * kernelVolume.height * kernelVolume.depth +
                          4 * roundUp(dstVolume.width, 16) + 64;
    RVX_CHECK(require(bytes <= INT32_MAX, rvxStsSizeOverflow));
    *pSize = int(bytes);
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx::volume

RVX_EXPORT(rvxrFilterGetBufSize, rvx::volume::filterBufferSize);
RVX_EXPORT(rvxrFilter_16s_C1PV, rvx::volume::filterPlanes);
RVX_EXPORT(rvxrFilter_16s_C1V, rvx::volume::filterStacked);
