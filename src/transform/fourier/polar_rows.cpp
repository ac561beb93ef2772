/*
 * Splits, joins and measures rows of complex values. forEachParts and storeParts handle the
 * interleaved layout for float and int16_t alike: one hands separate real and imaginary vectors to
 * a lambda, the other takes them back. Float magnitudes choose their rounding by where dst lies in
 * memory, and scaled 16-bit ones go through scalar doubles. The phase and polar conversions work
 * in chunks through stack buffers.
 */
#include "transform/fourier/polar_rows.h"

#include "base/float_scope.h"
#include "base/map_rows.h"
#include "base/rounding.h"
#include "core/math/rows.h"
#include "core/math/scalar.h"
#include "core/rows/arithmetic.h"
#include "transform/fourier/complex_vector.h"

namespace rvx {
namespace {

using fourier::asFloats;
using simd::Vec;

/// The parts of this many values stay on the stack between two steps.
constexpr int64_t kChunk = 512;

/// Calls block(i, parts, count) with the real and imaginary parts of the pairs from i on.
template <class T, class Block>
RVX_INLINE void forEachParts(const T* pairs, int64_t len, Block&& block) {
    constexpr int N = simd::kLanes<T>;
    simd::forEachBlock<N>(len, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const auto values = simd::load<2 * N>(pairs + 2 * i, count * 2);
        block(i, simd::deinterleave(std::array{values.lo, values.hi}), count);
    });
}

/// Stores the pairs whose real and imaginary parts from i on are parts(i, count).
template <class T, class Parts>
RVX_INLINE void storeParts(T* pairs, int64_t len, Parts&& parts) {
    simd::forEachBlock<simd::kLanes<T>>(len, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const auto values = simd::interleave(parts(i, count));
        simd::store(pairs + 2 * i, simd::join(values[0], values[1]), count * 2);
    });
}

// These can differ in the last bit of a result: rounded rounds both squares and then their sum,
// while the fused ones round only im * im before the sum, so swapping re and im may change them.
enum class Sum { rounded, fused, fusedAndFlushed };

template <Sum How>
RVX_OUT_OF_LINE void magnitudes(const Rvx32fc* src, float* dst, int64_t len) {
    forEachParts(asFloats(src), len, [&](int64_t i, const auto& parts, auto count) RVX_INLINE_LAMBDA {
        const auto [re, im] = parts;
        Vec<float> sum = How == Sum::rounded ? re * re + im * im : fma(re, re, im * im);
        // An exponent field of zero means zero or a subnormal; infinities and NaNs have all its
        // bits set and pass through.
        if (How == Sum::fusedAndFlushed) sum = select((simd::bitCast<int32_t>(sum) & 0x7F80'0000) == 0, 0, sum);
        simd::store(dst + i, sqrt(sum), count);
    });
}

}  // namespace

void ownsMagnitude_32fc(const Rvx32fc* src, float* dst, int64_t len) {
    const QuietRoots scope(QuietRoots::kOverflow | QuietRoots::kPrecision);
    const auto address = reinterpret_cast<uintptr_t>(dst);
    // For dst 12 bytes past a multiple of 32 and a len of 30, the unsigned -3 % 8 gives a head of
    // 5; of the 25 values left, 16 form the blocks and 9 the tail.
    const int64_t head = std::min<int64_t>(len, -(address / 4) % 8), blocks = (len - head) / 16 * 16;
    magnitudes<Sum::fusedAndFlushed>(src, dst, head);
    src += head, dst += head, len -= head;
    // Such a dst never reaches a multiple of 32, so all values after the head are fused, and
    // subnormal sums are kept.
    if (address % sizeof(float) != 0) return magnitudes<Sum::fused>(src, dst, len);
    magnitudes<Sum::rounded>(src, dst, blocks);
    magnitudes<Sum::fusedAndFlushed>(src + blocks, dst + blocks, len - blocks);
}

void ownsMagnitudeOneStep_32fc(const Rvx32fc* src, float* dst, int64_t len) { magnitudes<Sum::rounded>(src, dst, len); }

namespace {

/// The length of (re, im) times 2^-scaleFactor, rounded to even and saturated, of the pairs that part(i) gives.
template <class Part>
void scaledMagnitudes(int16_t* dst, int64_t len, int scaleFactor, Part&& part) {
    // A double root is exact at every tie, and too close to the true root to cross one.
    const double scale = double(int64_t{1} << (20 - std::clamp(scaleFactor, -20, 20))) / (1 << 20);
    // The clamp above keeps the shift within 0 to 40 and changes no result: the longest root,
    // about 46341, already rounds to 0 at 2^-20, and any nonzero root saturates at 2^20.
    for (int64_t i = 0; i < len; ++i) {
        const auto [re, im] = part(i);
        const double root = ownSqrt(re * re + im * im) * scale;
        // This rounds ties up, so the next line clears the low bit of a tie: (3, 4) with a
        // scaleFactor of 1 gives 2.5, then 3, and finally 2, while 3.5 stays at 4.
        const auto up = int64_t(root + 0.5);
        storeValue(dst + i, saturate<int16_t>(double(up) - root == 0.5 ? up & ~1 : up));
    }
}

}  // namespace

void ownsMagnitude_16sc_Sfs(const int16_t* src, int16_t* dst, int64_t len, int scaleFactor) {
    scaledMagnitudes(dst, len, scaleFactor, [&](int64_t i) {
        // Doubles hold the squares exactly, where two squares of -32768 would add up to 2^31 and
        // overflow an int.
        return std::pair<double, double>(loadValue(src + 2 * i), loadValue(src + 2 * i + 1));
    });
}

void ownsMagnitude_16s_Sfs(const int16_t* x, const int16_t* y, int16_t* dst, int64_t len, int scaleFactor) {
    // Unscaled roots have no ties, since the square of m + 0.5 is never an integer, so the exact
    // integer root below gives the same values as the doubles.
    if (scaleFactor != 0)
        return scaledMagnitudes(dst, len, scaleFactor, [&](int64_t i) {
            return std::pair<double, double>(loadValue(x + i), loadValue(y + i));
        });
    simd::forEachBlock<simd::kLanes<int32_t>>(len, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const auto length = roundedLength(simd::loadAs<int32_t>(x + i, count), simd::loadAs<int32_t>(y + i, count));
        simd::storeAs<int16_t>(dst + i, length, count);
    });
}

RVX_OUT_OF_LINE void ownsPhase_32fc(const Rvx32fc* src, float* dst, int64_t len) {
    alignas(64) float re[kChunk], im[kChunk];
    for (int64_t first = 0; first < len; first += kChunk) {
        const int64_t length = std::min(len - first, kChunk);
        ownsCplxToReal(asFloats(src + first), re, im, length);
        ownsAtan2InScope_32f(im, re, dst + first, length);
    }
}

RVX_OUT_OF_LINE void ownsPolarToCart_32fc(const float* magnitude, const float* phase, Rvx32fc* dst, int64_t len) {
    alignas(64) float sines[kChunk], cosines[kChunk];
    for (int64_t first = 0; first < len; first += kChunk) {
        const int64_t length = std::min(len - first, kChunk);
        ownsSinCosInScope_32f(phase + first, sines, cosines, length);
        storeParts(asFloats(dst + first), length, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
            // The sine and cosine buffers restart with each chunk, while magnitude is indexed over
            // the whole row.
            const Vec<float> m = simd::load(magnitude + first + i, count);
            return std::array{m * simd::load(cosines + i, count), m * simd::load(sines + i, count)};
        });
    }
}

void ownsMul_32f_I(const float* src, float* srcDst, int64_t len) {
    const auto multiply = [](Vec<float> a, Vec<float> b) RVX_INLINE_LAMBDA { return a * b; };
    mapRows<C1>({len, 1}, Rows{srcDst, 0}, multiply, Rows{src, 0}, Rows{srcDst, 0});
}

template <class T>
void ownsCplxToReal(const T* pairs, T* re, T* im, int64_t len) {
    forEachParts(pairs, len, [&](int64_t i, const auto& parts, auto count) RVX_INLINE_LAMBDA {
        if (re) simd::store(re + i, parts[0], count);
        if (im) simd::store(im + i, parts[1], count);
    });
}

template <class T>
void ownsRealToCplx(const T* re, const T* im, T* pairs, int64_t len) {
    storeParts(pairs, len, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        return std::array{re ? simd::load(re + i, count) : Vec<T>(0), im ? simd::load(im + i, count) : Vec<T>(0)};
    });
}

// The header only declares these templates, so a further element type needs its own line here to
// link.
template decltype(ownsCplxToReal<float>) ownsCplxToReal<float>;
template decltype(ownsCplxToReal<int16_t>) ownsCplxToReal<int16_t>;
template decltype(ownsRealToCplx<float>) ownsRealToCplx<float>;
template decltype(ownsRealToCplx<int16_t>) ownsRealToCplx<int16_t>;

}  // namespace rvx
