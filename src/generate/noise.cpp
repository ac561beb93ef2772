// Uniform and Gaussian noise. The generator is a serial recurrence, so all of this is scalar.
#include <rvxip/generate.h>

#include <cmath>

#include "base/checks.h"
#include "base/layout.h"
#include "base/rounding.h"
#include "base/rows.h"
#include "core/math/scalar.h"
#include "frame/export.h"

namespace rvx {
namespace {

/// The sum of a subtract-with-borrow sequence and a linear congruential one.
struct RvxiNoiseState {
    // z1 to z3 are the last three values of the subtractive sequence, newest first; lcg advances
    // independently of them.
    uint32_t z1, z2, z3, borrow, lcg;
};

constexpr uint32_t congruentialStep(uint32_t word) { return word * 69069 + 1013904243; }

RvxiNoiseState ownNoiseInit(uint32_t seed) {
    // Only the three z words depend on the seed; borrow and lcg start from the same constants each
    // time.
    const uint32_t older = congruentialStep(seed);
    return {.z1 = seed, .z2 = older, .z3 = congruentialStep(older), .borrow = 1, .lcg = 1131199209};
}

RVX_INLINE int32_t ownNoiseNext(RvxiNoiseState& state) {
    // The top bit of the wrapped difference is the borrow, and it takes off a further 18, which
    // makes the modulus 2^32 - 18. With z2 = 5, z3 = 7 and no borrow, the difference is 2^32 - 2
    // and the new z1 is 2^32 - 20.
    const uint32_t difference = state.z2 - state.z3 - state.borrow, borrow = difference >> 31;
    state = {difference - 18 * borrow, state.z1, state.z2, borrow, congruentialStep(state.lcg)};
    return int32_t(state.z1 + state.lcg);
}

class Uniform {
public:
    /// The sum and the difference are exact for integers, and rounded to single precision for floats.
    template <class T>
    Uniform(T low, T high) : scale_(double(high - low) * kDrawScale), middle_(double(high + low) * 0.5) {}

    // Counts elements, not pixels: a C1 row one pixel wide truncates its noise, a C3 row of the
    // same width rounds it.
    static bool truncates(int64_t rowElements) { return rowElements == 1; }

    RVX_INLINE double next(RvxiNoiseState& state, bool thirdOfAc4) const {
        const double draw = ownNoiseNext(state);
        // The plain multiply and add may round twice where fma rounds once, so the third colour
        // can differ in its last bit.
        return thirdOfAc4 ? draw * scale_ + middle_ : std::fma(draw, scale_, middle_);
    }

private:
    // Just over 2^-32, so signed 32-bit draws spread over the range about its middle: for -10 to
    // 10, a draw of 2^30 gives about 5.
    static constexpr double kDrawScale = 0x1.0000000000007p-32;
    double scale_, middle_;
};

/// The polar method, which yields two values from each point drawn inside the unit circle.
class Gauss {
public:
    Gauss(double mean, double stdDev) : mean_(mean), stdDev_(stdDev) {}

    static bool truncates(int64_t) { return true; }

    RVX_INLINE double next(RvxiNoiseState& state, bool) {
        // The exchange flips the flag either way: a waiting second value is returned and used up,
        // otherwise the flag is set for the one computed below. It carries over from row to row,
        // but not to the next call.
        if (std::exchange(hasSecond_, !hasSecond_)) return second_;
        double u1, u2, s;
        do {
            u1 = ownNoiseNext(state) * kDrawScale;
            u2 = ownNoiseNext(state) * kDrawScale;
            // Points on or outside the circle are redrawn, and so is the origin, where the
            // division by s would fail. The number of draws per pair therefore varies.
            s = std::fma(u2, u2, u1 * u1);
        } while (s >= 1 || s == 0);
        // For u1 = 0.6 and u2 = 0, s is 0.36 and the factor about 2.38, so the first value lies
        // 1.43 deviations above the mean.
        const double factor = std::sqrt(-2 * ownLn_64f(s) / s);
        second_ = std::fma(u2 * stdDev_, factor, mean_);
        return std::fma(u1 * stdDev_, factor, mean_);
    }

private:
    static constexpr double kDrawScale = 0x1.FFFFFFFFFFD09p-32;
    double mean_, stdDev_, second_ = 0;
    bool hasSecond_ = false;
};

template <class T>
RVX_INLINE T withNoise(T element, double noise, bool truncates) {
    // Integers are summed in 64 bits before clamping, so 8u 250 plus 10 gives 255 instead of
    // wrapping.
    if constexpr (std::is_floating_point_v<T>) return element + T(noise);
    else
        return T(
            std::clamp<int64_t>(element + (truncates ? int64_t(noise) : std::llrint(noise)), kLowest<T>, kHighest<T>));
}

/// Returns the next seed.
template <bool KeepAlpha, class T, class Source>
uint32_t addToRows(Rows<T> image, int64_t length, int64_t height, Source source, uint32_t seed) {
    const bool truncates = Source::truncates(length);
    // One state runs through all rows in order, so each element's noise depends on those before
    // it; rows can't be reordered or split.
    RvxiNoiseState state = ownNoiseInit(seed);
    for (int64_t y = 0; y < height; ++y) {
        T* const row = image[y];
        for (int64_t x = 0; x < length; ++x) {
            // Alpha is skipped before drawing, so it uses up no noise.
            if (KeepAlpha && x % 4 == 3) continue;
            storeValue(row + x, withNoise(loadValue(row + x), source.next(state, KeepAlpha && x % 4 == 2), truncates));
        }
    }
    // Only z1 survives as the seed; the next call restarts lcg, so two calls on half images don't
    // match one call on the whole.
    return state.z1;
}

template <class Source, class Layout, class T>
RvxStatus addNoise(T* pSrcDst, int srcDstStep, RvxiSize roiSize, T first, T second, uint32_t* pSeed) {
    // For C3 and C4 a width below 1 is tested ahead of the null pointers.
    if (Layout::kChannels > 1 && !Layout::kKeepsAlpha) RVX_CHECK(require(roiSize.width >= 1, rvxStsBadSize));
    RVX_CHECK(notNull(pSrcDst, pSeed));
    RVX_CHECK(notEmpty(roiSize));
    RVX_CHECK(positiveSteps(srcDstStep));
    const int64_t length = int64_t{roiSize.width} * Layout::kChannels;
    // The seed is written back only after the checks and all rows are done.
    storeValue(pSeed, addToRows<Layout::kKeepsAlpha>(Rows{pSrcDst, srcDstStep}, length, roiSize.height,
                                                     Source(first, second), loadValue(pSeed)));
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiAddRandUniform_8u_C1IR, addNoise<Uniform, C1>);
RVX_EXPORT(rvxiAddRandUniform_16u_C1IR, addNoise<Uniform, C1>);
RVX_EXPORT(rvxiAddRandUniform_16s_C1IR, addNoise<Uniform, C1>);
RVX_EXPORT(rvxiAddRandUniform_32f_C1IR, addNoise<Uniform, C1>);
RVX_EXPORT(rvxiAddRandUniform_8u_C3IR, addNoise<Uniform, C3>);
RVX_EXPORT(rvxiAddRandUniform_16u_C3IR, addNoise<Uniform, C3>);
RVX_EXPORT(rvxiAddRandUniform_16s_C3IR, addNoise<Uniform, C3>);
RVX_EXPORT(rvxiAddRandUniform_32f_C3IR, addNoise<Uniform, C3>);
RVX_EXPORT(rvxiAddRandUniform_8u_C4IR, addNoise<Uniform, C4>);
RVX_EXPORT(rvxiAddRandUniform_16u_C4IR, addNoise<Uniform, C4>);
RVX_EXPORT(rvxiAddRandUniform_16s_C4IR, addNoise<Uniform, C4>);
RVX_EXPORT(rvxiAddRandUniform_32f_C4IR, addNoise<Uniform, C4>);
RVX_EXPORT(rvxiAddRandUniform_8u_AC4IR, addNoise<Uniform, AC4>);
RVX_EXPORT(rvxiAddRandUniform_16u_AC4IR, addNoise<Uniform, AC4>);
RVX_EXPORT(rvxiAddRandUniform_16s_AC4IR, addNoise<Uniform, AC4>);
RVX_EXPORT(rvxiAddRandUniform_32f_AC4IR, addNoise<Uniform, AC4>);

// The mean and deviation arrive in the element type, hence as whole numbers for integer images.
RVX_EXPORT(rvxiAddRandGauss_8u_C1IR, addNoise<Gauss, C1>);
RVX_EXPORT(rvxiAddRandGauss_16u_C1IR, addNoise<Gauss, C1>);
RVX_EXPORT(rvxiAddRandGauss_16s_C1IR, addNoise<Gauss, C1>);
RVX_EXPORT(rvxiAddRandGauss_32f_C1IR, addNoise<Gauss, C1>);
RVX_EXPORT(rvxiAddRandGauss_8u_C3IR, addNoise<Gauss, C3>);
RVX_EXPORT(rvxiAddRandGauss_16u_C3IR, addNoise<Gauss, C3>);
RVX_EXPORT(rvxiAddRandGauss_16s_C3IR, addNoise<Gauss, C3>);
RVX_EXPORT(rvxiAddRandGauss_32f_C3IR, addNoise<Gauss, C3>);
RVX_EXPORT(rvxiAddRandGauss_8u_C4IR, addNoise<Gauss, C4>);
RVX_EXPORT(rvxiAddRandGauss_16u_C4IR, addNoise<Gauss, C4>);
RVX_EXPORT(rvxiAddRandGauss_16s_C4IR, addNoise<Gauss, C4>);
RVX_EXPORT(rvxiAddRandGauss_32f_C4IR, addNoise<Gauss, C4>);
RVX_EXPORT(rvxiAddRandGauss_8u_AC4IR, addNoise<Gauss, AC4>);
RVX_EXPORT(rvxiAddRandGauss_16u_AC4IR, addNoise<Gauss, AC4>);
RVX_EXPORT(rvxiAddRandGauss_16s_AC4IR, addNoise<Gauss, AC4>);
RVX_EXPORT(rvxiAddRandGauss_32f_AC4IR, addNoise<Gauss, AC4>);

}  // namespace rvx
