// Decimation by five fixed rational factors, along rows or down columns: one kernel over a table of phases.
#include <rvxip/restoration.h>

#include <algorithm>
#include <array>

#include "base/checks.h"
#include "frame/export.h"
#include "simd/simd.h"

namespace rvx {
namespace {

constexpr int kMaxTaps = 10;

struct Phase {
    int first;  ///< Of the source pixels, relative to the group's start.
    int taps;
    std::array<int16_t, kMaxTaps> weights;
};

/// m destination pixels from each group of d source pixels.
template <int M, int D>
struct Factor {
    static constexpr int kOut = M, kIn = D;
    std::array<Phase, M> phases;
};

constexpr Factor<1, 2> kHalf = {{{{-4, 10, {2, -6, -15, 33, 114, 114, 33, -15, -6, 2}}}}};
constexpr Factor<3, 5> kThreeFifths = {{{{-4, 9, {1, -2, -18, 49, 151, 92, -10, -9, 2}},
                                         {-2, 9, {2, -9, -10, 92, 151, 49, -18, -2, 1}},
                                         {0, 8, {1, -16, 13, 130, 130, 13, -16, 1}}}}};
constexpr Factor<2, 3> kTwoThirds = {
    {{{-3, 8, {2, -18, 27, 163, 102, -16, -5, 1}}, {-2, 8, {1, -5, -16, 102, 163, 27, -18, 2}}}}};
constexpr Factor<7, 10> kSevenTenths = {{{{-3, 8, {3, -17, 25, 171, 94, -20, -1, 1}},
                                          {-2, 8, {1, -5, -15, 119, 160, 7, -13, 2}},
                                          {0, 7, {2, -21, 46, 180, 70, -22, 1}},
                                          {1, 8, {2, -9, -6, 141, 141, -6, -9, 2}},
                                          {3, 7, {1, -22, 70, 180, 46, -21, 2}},
                                          {4, 8, {2, -13, 7, 160, 119, -15, -5, 1}},
                                          {5, 8, {1, -1, -20, 94, 171, 25, -17, 3}}}}};
constexpr Factor<3, 4> kThreeQuarters = {{{{-3, 7, {2, -15, 22, 187, 81, -23, 2}},
                                           {-2, 8, {1, -4, -14, 145, 145, -14, -4, 1}},
                                           {0, 7, {2, -23, 81, 187, 22, -15, 2}}}}};

/// The taps of phase j, laid out so that destination pixel m·g + j of a block reads them from the window of source
/// bytes that starts kFirst pixels before the block's first group.
template <const auto& Table>
struct Decimation {
    using F = std::remove_cvref_t<decltype(Table)>;
    /// Where the first phase starts, which is as far before the group as the window may begin: a row's first window
    /// reads no byte before the ROI that the factor's taps do not.
    static constexpr int kFirst = [] {
        int first = 0;
        for (const Phase& phase : Table.phases) first = std::min(first, phase.first);
        return first;
    }();
    static constexpr int kPairs = kMaxTaps / 2;
    static constexpr int kLanes = 32;  ///< Sums in a block.
    static constexpr int kGroups = kLanes / F::kOut;
    static constexpr int kUsed = kGroups * F::kOut;
    static constexpr int kReach = [] {
        int last = 0;
        for (const Phase& phase : Table.phases) last = std::max(last, phase.first + phase.taps);
        return last - kFirst;
    }();
    /// The bytes that a block of `groups` reads.
    static constexpr int64_t windowBytes(int64_t groups) { return (groups - 1) * F::kIn + kReach; }

    /// The window byte of tap t of destination lane `lane`, or 0 for a tap of weight 0.
    static constexpr int pick(int lane, int t) {
        const Phase& phase = Table.phases[lane % F::kOut];
        return lane < kUsed && t < phase.taps ? lane / F::kOut * F::kIn + phase.first + t - kFirst : 0;
    }
    static constexpr int16_t weight(int lane, int t) {
        const Phase& phase = Table.phases[lane % F::kOut];
        return lane < kUsed && t < phase.taps ? phase.weights[t] : 0;
    }

    /// Down each column: a row of results is a weighted sum of source rows, two rows at a time as pair products of
    /// 16-bit lanes zipped within 16-byte blocks, which packing in blocks puts back in order.
    static void columns(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, Size dstSize) {
        using Words = simd::Vec<int16_t>;
        using Sums = simd::Vec<int32_t>;
        for (int64_t j = 0; j < dstSize.height; ++j) {
            const Phase& phase = Table.phases[j % F::kOut];
            const uint8_t* first = src + (j / F::kOut * F::kIn + phase.first) * srcStep;
            uint8_t* row = dst + j * dstStep;
            Words weights[kPairs];
            for (int q = 0; q < kPairs; ++q) {
                const int16_t even = phase.weights[2 * q], odd = 2 * q + 1 < phase.taps ? phase.weights[2 * q + 1] : 0;
                weights[q] = simd::generate<int16_t>([&](int i) { return i % 2 ? odd : even; });
            }
            simd::forEachBlock<simd::kLanes<int16_t>>(dstSize.width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                Sums low = 128, high = 128;
                for (int q = 0; 2 * q < phase.taps; ++q) {
                    const Words a = simd::loadAs<int16_t>(first + 2 * q * srcStep + x, count);
                    const Words b = 2 * q + 1 < phase.taps
                                        ? simd::loadAs<int16_t>(first + (2 * q + 1) * srcStep + x, count)
                                        : Words(0);
                    low = simd::addDotPairs(low, simd::zipLow(a, b), weights[q]);
                    high = simd::addDotPairs(high, simd::zipHigh(a, b), weights[q]);
                }
                simd::storeAs(row + x, simd::packInBlocks<int16_t>(low >> 8, high >> 8), count);
            });
        }
    }

    /// The sums of a block from its window: pairs of taps side by side, multiplied and added in 32-bit lanes.
    template <class Window>
    RVX_INLINE static simd::Vec<int32_t, kLanes> sums(const Window& window) {
        simd::Vec<int32_t, kLanes> sum = 128;
        simd::unroll<kPairs>([&](auto q) RVX_INLINE_LAMBDA {
            constexpr int kTap = 2 * decltype(q)::value;
            const auto weights = simd::generate<int16_t, 2 * kLanes>([](int i) { return weight(i / 2, kTap + i % 2); });
            sum = simd::addDotPairs(sum, window.template pairs<kTap>(), weights);
        });
        return sum;
    }

    /// The factor 1/2 multiplies its source bytes in place: lane l of tap pair q is bytes 2l + 2q and 2l + 2q + 1 of
    /// the window, whose pair products fit 16 bits. The pairs of small taps add in 16 bits; a pair of large even taps
    /// is taken at half its weights, its sum doubled in 32 bits.
    static constexpr bool halved(int q) {
        const auto& w = Table.phases[0].weights;
        return std::abs(w[2 * q]) + std::abs(w[2 * q + 1]) > 128;
    }
    static_assert(F::kOut > 1 || [] {
        const auto& w = Table.phases[0].weights;
        int small = 0;
        for (int q = 0; q < kPairs; ++q) {
            if (!halved(q)) small += std::abs(w[2 * q]) + std::abs(w[2 * q + 1]);
            else if (w[2 * q] % 2 || w[2 * q + 1] % 2 || std::abs(w[2 * q]) + std::abs(w[2 * q + 1]) > 256)
                return false;
        }
        return small * 255 <= 32767;
    }());

    RVX_INLINE static simd::Vec<int32_t, kLanes> halfSums(const uint8_t* origin, int64_t bytes) {
        using Bytes = simd::Vec<uint8_t, 2 * kLanes>;
        using Words = simd::Vec<int16_t, kLanes>;
        Words small = 0, large = 0;
        simd::unroll<kPairs>([&](auto q) RVX_INLINE_LAMBDA {
            constexpr int kTap = 2 * decltype(q)::value;
            constexpr int kScale = halved(decltype(q)::value) ? 2 : 1;
            const auto weights = simd::generate<int8_t, 2 * kLanes>(
                [](int i) { return Table.phases[0].weights[kTap + i % 2] / kScale; });
            const Bytes window = kTap + 2 * kLanes <= bytes
                                     ? simd::load<2 * kLanes>(origin + kTap)
                                     : simd::load<2 * kLanes>(origin + kTap, std::max<int64_t>(0, bytes - kTap));
            const Words products = simd::dotPairs(window, weights);
            if constexpr (kScale == 2) large += products;
            else small += products;
        });
        const auto wide = [](Words v) RVX_INLINE_LAMBDA { return simd::convert<int32_t>(v); };
        return wide(small) + (wide(large) << 1) + 128;
    }

    struct Picked {
        simd::Vec<uint8_t> bytes;
        template <int Tap>
        RVX_INLINE simd::Vec<int16_t, 2 * kLanes> pairs() const {
            return simd::convert<int16_t>(simd::shuffle(bytes, [](int i) { return pick(i / 2, Tap + i % 2); }));
        }
    };

    static void rows(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, Size dstSize) {
        const int64_t groups = dstSize.width / F::kOut;
        for (int64_t y = 0; y < dstSize.height; ++y) {
            const uint8_t* row = src + y * srcStep + kFirst;
            uint8_t* out = dst + y * dstStep;
            // A whole vector may be read while the bytes up to its end are read by some group anyway.
            const int64_t readable = windowBytes(groups);
            for (int64_t g = 0; g < groups; g += kGroups) {
                const int64_t n = std::min<int64_t>(kGroups, groups - g), offset = g * F::kIn;
                const int64_t bytes = windowBytes(n);
                simd::Vec<int32_t, kLanes> sum;
                if constexpr (F::kOut == 1) {
                    sum = halfSums(row + offset, bytes);
                } else {
                    const auto window = offset + simd::kVectorBytes <= readable ? simd::load(row + offset)
                                                                                : simd::load(row + offset, bytes);
                    sum = sums(Picked{window});
                }
                if (n == kGroups && kUsed == kLanes) simd::storeAs(out + g * F::kOut, sum >> 8);
                else simd::storeAs(out + g * F::kOut, sum >> 8, n * F::kOut);
            }
        }
    }
};

using Kernel = void (*)(const uint8_t*, int64_t, uint8_t*, int64_t, Size);

template <bool Rows>
struct Kernels {
    template <const auto& Table>
    static constexpr Kernel of = Rows ? Kernel{Decimation<Table>::rows} : Kernel{Decimation<Table>::columns};
    static constexpr Kernel kTable[] = {of<kHalf>, of<kThreeFifths>, of<kTwoThirds>, of<kSevenTenths>,
                                        of<kThreeQuarters>};
};

constexpr int kOut[] = {1, 3, 2, 7, 3}, kIn[] = {2, 5, 3, 10, 4};

template <bool Rows>
RvxStatus decimate(const Rvx8u* pSrc, int srcStep, RvxiSize srcRoiSize, Rvx8u* pDst, int dstStep,
                   RvxiFraction fraction) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    RVX_CHECK(notEmpty(srcRoiSize));
    RVX_CHECK(require(uint32_t(fraction) <= 4, rvxStsBadFraction));
    Size size = srcRoiSize;
    int64_t& axis = Rows ? size.width : size.height;
    axis = axis / kIn[fraction] * kOut[fraction];
    if (axis > 0) Kernels<Rows>::kTable[fraction](pSrc, srcStep, pDst, dstStep, size);
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx

RVX_EXPORT(rvxiDecimateFilterRow_8u_C1R, rvx::decimate<true>);
RVX_EXPORT(rvxiDecimateFilterColumn_8u_C1R, rvx::decimate<false>);
