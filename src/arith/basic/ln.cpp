/*
 * Computes natural logarithms of image elements, scaled by 2^-scaleFactor for integers. Bytes go
 * through precomputed tables, 16-bit values through the single-precision vector code of `WordLn`,
 * and floats to a row routine. Each path also finds out whether an argument was zero or, where the
 * type allows it, negative, and returns that as a warning. `lnOfWords` feeds `WordLn` from left to
 * right and top to bottom, because the first undefined argument decides the warning.
 */
#include <rvxip/unary.h>

#include "arith/basic/byte_tables.h"
#include "core/math/float_bits.h"
#include "core/math/rows.h"
#include "frame/export.h"

namespace rvx::arith {
namespace {

// Tells whether the rounded result exceeds k. For x = 10 and a scale factor of 0, 2.30 is above
// 0.5 and 1.5 but not 2.5, which makes 2. At -9 even ln 2 gives 355 and saturates, and at 4 ln 255
// gives 0.35 and rounds to 0, so tables beyond either end would repeat the last one.
constexpr ByteTables<-9, 4> kByteLogarithms([](int x, int scaleFactor, int k) {
    return x > 1 && __builtin_log(x) * math::powerOfTwo<float>(-scaleFactor) > k + 0.5;
});

// Keeps the smallest byte seen in each lane, so that one test after the whole image tells whether
// a zero occurred. It starts at 1, which only a zero can lower.
struct ByteLn : LookUpByte {
    using LookUpByte::LookUpByte;
    // An argument of 1 cannot lower `least`, so a lane that holds it raises no warning.
    static constexpr int kIdle = 1;
    Vec<Rvx8u> least = 1;

    RVX_INLINE Vec<Rvx8u> operator()(Vec<Rvx8u> x) {
        least = simd::min(least, x);
        return LookUpByte::operator()(x);
    }
};

/// The logarithm of 16-bit values in single precision. Callers see the rounding of every step.
template <class T>
class WordLn {
public:
    /// The warning of the first undefined argument so far.
    RvxStatus status = rvxStsNoError;

    /// At -17 even ln 2 saturates, and no result leaves 32 bits yet.
    explicit WordLn(int scaleFactor) : scale_(math::powerOfTwo<float>(-std::max(limited(scaleFactor), -17))) {}

    /// In the paired form, elements p and p + 4 of each group of eight share one division.
    template <bool Paired>
    RVX_INLINE void run(const T* src, T* dst, int64_t length) {
        simd::forEachBlock<simd::kLanes<T>>(length, [&](int64_t at, auto count) RVX_INLINE_LAMBDA {
            const Vec<T> x = simd::load(src + at, count);
            const simd::Mask<T> undefined = x <= 0;
            // Lanes past `count` are not part of the row and must not warn. The lowest set bit is
            // the leftmost undefined element.
            if (const uint64_t lanes = toBits(undefined & simd::firstLanes<T>(count)); lanes && !status) [[unlikely]]
                status = simd::lane(x, __builtin_ctzll(lanes)) == 0 ? rvxStsLnZeroMet : rvxStsLnNegativeMet;
            // The magnitude of -32768 is 32768, which fits only the unsigned type. Undefined lanes
            // get a positive argument as well, and their results give way to the lowest value of T
            // below.
            const Vec<uint16_t> magnitude = simd::max(simd::bitCast<uint16_t>(simd::abs(x)), 1);
            const Vec<T> result =
                simd::saturateInBlocks<T>(simd::toInt32<simd::Rounding::current>(logarithm<Paired>(magnitude)));
            simd::store(dst + at, simd::select(undefined, kLowest<T>, result), count);
        });
    }

private:
    using Floats = Vec<float, simd::kLanes<T>>;

    template <bool Paired>
    RVX_INLINE Floats logarithm(Vec<uint16_t> x) const {
        constexpr float kLn2 = 0x1.62e43p-1f,
                        kSeries[] = {0x1.e6a7b4p-3f, 0x1.241994p-2f, 0x1.999b2ap-2f, 0x1.555554p-1f, 2};
        constexpr int32_t kLeastMantissa = 0x3F3504F2;  // just below the root of one half

        // x = 2^exponent * mantissa, and ln(mantissa) = 2 atanh(t).
        const auto bits = simd::bitCast<int32_t>(simd::convert<float>(roomy(x)));
        // For x = 3 the exponent is 2 and the mantissa 0.75, so t is -1/7 and the logarithm is
        // -0.288 + 1.386 = 1.099. Mantissas stay between about 0.707 and 1.414, which keeps t
        // small enough for a short series.
        const auto exponent = (bits - kLeastMantissa) >> 23;
        const Floats mantissa = simd::bitCast<float>(bits - (exponent << 23));
        const Floats below = mantissa - 1, above = mantissa + 1;
        Floats t;
        if constexpr (Paired) {
            // Each quotient is its numerator times the other divisor, over the product of both.
            // The extra roundings can change the last bits, so where pairing starts can show in
            // the results.
            const Vec<float> reciprocal = 1 / (above.lo * above.hi);
            t = {below.lo * above.hi * reciprocal, below.hi * above.lo * reciprocal};
        } else {
            t = below / above;
        }

        const Floats square = t * t;
        Floats series = kSeries[0];
        simd::unroll<4>([&](auto i) RVX_INLINE_LAMBDA { series = series * square + kSeries[i + 1]; });
        return series * (t * scale_) + simd::convert<float>(exponent) * (scale_ * kLn2);
    }

    float scale_;
};

/// With `pairs`, rows go in pieces, and a piece of some length is paired from its first 16-byte boundary on if source
/// and destination reach one together.
template <class T>
RVX_OUT_OF_LINE RvxStatus lnOfWords(Size elements, Rows<T> dst, Rows<const T> src, int scaleFactor, bool pairs) {
    constexpr int64_t kPiece = 256, kLeastPaired = 32, kGroup = 8;
    WordLn<T> ln(scaleFactor);
    for (int64_t y = 0; y < elements.height; ++y) {
        const int64_t gap = bytesToAlignment(dst[y], 16), head = gap / 2;
        const bool rowPairs = pairs && gap % 2 == 0 && gap == bytesToAlignment(src[y], 16);
        int64_t done = 0;
        for (int64_t piece = 0; rowPairs && piece + kLeastPaired <= elements.width; piece += kPiece) {
            // With a head of 5 and a width of 300, the two pieces pair elements 5 to 252 and 261
            // to 292, and the others go unpaired. A piece has at least 32 elements and a head at
            // most 7, so `paired` is never below 24.
            const int64_t first = piece + head,
                          paired = (std::min(kPiece, elements.width - piece) - head) / kGroup * kGroup;
            ln.template run<false>(src[y] + done, dst[y] + done, first - done);
            ln.template run<true>(src[y] + first, dst[y] + first, paired);
            done = first + paired;
        }
        ln.template run<false>(src[y] + done, dst[y] + done, elements.width - done);
    }
    return ln.status;
}

struct Ln {
    template <class Layout>
    static RvxStatus run(Size size, Rows<float> dst, Rows<const float> src) {
        const RvxStatus status = ownsLnRows_32f(src, dst, {size.width * Layout::kChannels, size.height});
        if (!status) return rvxStsNoError;
        // Any nonzero status other than the singularity counts as a negative argument.
        return status == rvxStsSingularity ? rvxStsLnZeroMet : rvxStsLnNegativeMet;
    }

    template <class Layout, class T>
    static RvxStatus run(Size size, Rows<T> dst, Rows<const T> src, int scaleFactor) {
        if constexpr (sizeof(T) == 1) {
            const ByteLn op = mapRows<Layout, kMergeRows>(size, dst, ByteLn(kByteLogarithms[scaleFactor]), src);
            return any(op.least == 0) ? rvxStsLnZeroMet : rvxStsNoError;
        } else {
            // Outside this range results are promised to be exact, which the unpaired form is when it rounds to
            // nearest.
            const bool approximate =
                std::is_signed_v<T> ? scaleFactor >= -13 && scaleFactor <= -1 : scaleFactor >= -14 && scaleFactor <= -2;
            const Size elements = {size.width * Layout::kChannels, size.height};
            // This call keeps the caller's rounding direction, which the results then show. The
            // one below does not.
            if (approximate) return lnOfWords(elements, dst, src, scaleFactor, true);
            return roundingToNearest<lnOfWords<T>>(elements, dst, src, scaleFactor, false);
        }
    }
};

}  // namespace

RVX_EXPORT(rvxiLn_8u_C1RSfs, oneImage<Ln, C1>);
RVX_EXPORT(rvxiLn_8u_C1IRSfs, oneImageInPlace<Ln, C1>);
RVX_EXPORT(rvxiLn_8u_C3RSfs, oneImage<Ln, C3>);
RVX_EXPORT(rvxiLn_8u_C3IRSfs, oneImageInPlace<Ln, C3>);

RVX_EXPORT(rvxiLn_16u_C1RSfs, oneImage<Ln, C1>);
RVX_EXPORT(rvxiLn_16u_C1IRSfs, oneImageInPlace<Ln, C1>);
RVX_EXPORT(rvxiLn_16u_C3RSfs, oneImage<Ln, C3>);
RVX_EXPORT(rvxiLn_16u_C3IRSfs, oneImageInPlace<Ln, C3>);

// Only the signed functions can warn of a negative argument. For unsigned words `x <= 0` means
// zero.
RVX_EXPORT(rvxiLn_16s_C1RSfs, oneImage<Ln, C1>);
RVX_EXPORT(rvxiLn_16s_C1IRSfs, oneImageInPlace<Ln, C1>);
RVX_EXPORT(rvxiLn_16s_C3RSfs, oneImage<Ln, C3>);
RVX_EXPORT(rvxiLn_16s_C3IRSfs, oneImageInPlace<Ln, C3>);

RVX_EXPORT(rvxiLn_32f_C1R, oneImage<Ln, C1>);
RVX_EXPORT(rvxiLn_32f_C1IR, oneImageInPlace<Ln, C1>);
RVX_EXPORT(rvxiLn_32f_C3R, oneImage<Ln, C3>);
RVX_EXPORT(rvxiLn_32f_C3IR, oneImageInPlace<Ln, C3>);

}  // namespace rvx::arith
