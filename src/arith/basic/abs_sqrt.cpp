/*
 * Takes absolute values and square roots of images, element by element. Abs and Sqrt supply static
 * run functions for oneImage and oneImageInPlace, and these pass the rows through a functor or a
 * shared routine. Roots of integers are scaled by 2^-scaleFactor: bytes come from tables, 16-bit
 * elements from WordRoot in floating point. A negative 16-bit element does not stop the work; the
 * status that reports it is known only once the whole image has been mapped.
 */
#include <rvxip/unary.h>

#include "arith/basic/byte_tables.h"
#include "core/math/float_bits.h"
#include "core/rows/arithmetic.h"
#include "frame/export.h"

namespace rvx::arith {
namespace {

struct Abs {
    // -32768 has no positive counterpart in 16 bits, so it is raised to -32767 first and gives
    // 32767.
    RVX_INLINE Vec<Rvx16s> operator()(Vec<Rvx16s> x) const { return simd::abs(simd::max(x, -32767)); }
    RVX_INLINE Vec<float> operator()(Vec<float> x) const { return simd::abs(x); }

    template <class Layout, class T>
    static RvxStatus run(Size size, Rows<T> dst, Rows<const T> src) {
        mapRows<Layout, kMergeRows>(size, dst, Abs{}, src);
        return rvxStsNoError;
    }
};

// Tells whether the root of x lies beyond k + 0.5 by comparing squares, which are exact here. A
// tie goes up only from an odd k, to its even neighbour: with a scale factor of 1, x = 9 has the
// root 1.5 and gives 2, and x = 25 has the root 2.5 and also gives 2.
constexpr ByteTables<-8, 5> kByteRoots([](int x, int scaleFactor, int k) {
    const float square = x * math::powerOfTwo<float>(-2 * scaleFactor), half = (k + 0.5f) * (k + 0.5f);
    return square > half || (square == half && k % 2);
});

/// The root of x * scale, rounded to nearest even, in any rounding direction. Below 2^10 a root that is no half lies
/// further from every half than a floating-point root can err, and a half is exact. Larger ones need the remainder.
template <class T, bool Large>
struct WordRoot {
    static constexpr int kIdle = 0;
    float scale;
    Vec<T> least = 0;

    RVX_INLINE Vec<T> operator()(Vec<T> x) {
        // Each lane keeps its lowest element for run, which derives the status from it. The root
        // then treats a negative element as 0.
        least = simd::min(least, x);
        const auto square = simd::convert<float>(roomy(simd::max(x, 0))) * scale;
        if constexpr (!Large)
            return simd::saturateInBlocks<T>(simd::toInt32<simd::Rounding::nearest>(simd::sqrt(square)));
        // The cap at the type's maximum lets whole + 1 go at most one too far, which the
        // saturation undoes.
        const auto whole = simd::toInt32<simd::Rounding::towardZero>(simd::min(simd::sqrt(square), kHighest<T>));
        const auto root = simd::convert<float>(whole);
        // As (root + 0.5)^2 is root^2 + root + 0.25, the result goes up where the remainder
        // exceeds root + 0.25. For x = 3 and a scale factor of -3, square is 192 and whole is 13;
        // the remainder 23 exceeds 13.25, so the result is 14.
        const auto remainder = simd::fnma(root, root, square), half = root + 0.25f;
        const auto up = (remainder > half) | ((remainder == half) & ((whole & 1) != 0));
        return simd::saturateInBlocks<T>(simd::select(up, whole + 1, whole));
    }
};

struct Sqrt {
    template <class Layout>
    static RvxStatus run(Size size, Rows<float> dst, Rows<const float> src) {
        return squareRoots<Layout>(size, dst, src) ? rvxStsSqrtNegativeMet : rvxStsNoError;
    }

    template <class Layout, class T>
    static RvxStatus run(Size size, Rows<T> dst, Rows<const T> src, int scaleFactor) {
        if constexpr (sizeof(T) == 1) {
            mapRows<Layout, kMergeRows>(size, dst, LookUpByte(kByteRoots[scaleFactor]), src);
            return rvxStsNoError;
        } else {
            const float scale = math::powerOfTwo<float>(-2 * limited(scaleFactor));
            // The type of large carries the choice of template, since scaleFactor is known only at
            // run time. For 16u the largest root is about 1023.99 at -2 and about 2048 at -3.
            const auto least = [&](auto large) {
                return mapRows<Layout, kMergeRows>(size, dst, WordRoot<T, large>{scale}, src).least;
            };
            // From a scale factor of -3 on, roots can reach 2^10.
            const Vec<T> lowest = scaleFactor >= -2 ? least(std::false_type{}) : least(std::true_type{});
            return any(lowest < 0) ? rvxStsSqrtNegativeMet : rvxStsNoError;
        }
    }
};

}  // namespace

RVX_EXPORT(rvxiAbs_16s_C1R, oneImage<Abs, C1>);
RVX_EXPORT(rvxiAbs_16s_C1IR, oneImageInPlace<Abs, C1>);
RVX_EXPORT(rvxiAbs_16s_C3R, oneImage<Abs, C3>);
RVX_EXPORT(rvxiAbs_16s_C3IR, oneImageInPlace<Abs, C3>);
RVX_EXPORT(rvxiAbs_16s_C4R, oneImage<Abs, C4>);
RVX_EXPORT(rvxiAbs_16s_C4IR, oneImageInPlace<Abs, C4>);
RVX_EXPORT(rvxiAbs_16s_AC4R, oneImage<Abs, AC4>);
RVX_EXPORT(rvxiAbs_16s_AC4IR, oneImageInPlace<Abs, AC4>);

RVX_EXPORT(rvxiAbs_32f_C1R, oneImage<Abs, C1>);
RVX_EXPORT(rvxiAbs_32f_C1IR, oneImageInPlace<Abs, C1>);
RVX_EXPORT(rvxiAbs_32f_C3R, oneImage<Abs, C3>);
RVX_EXPORT(rvxiAbs_32f_C3IR, oneImageInPlace<Abs, C3>);
RVX_EXPORT(rvxiAbs_32f_C4R, oneImage<Abs, C4>);
RVX_EXPORT(rvxiAbs_32f_C4IR, oneImageInPlace<Abs, C4>);
RVX_EXPORT(rvxiAbs_32f_AC4R, oneImage<Abs, AC4>);
RVX_EXPORT(rvxiAbs_32f_AC4IR, oneImageInPlace<Abs, AC4>);

// The Sfs functions take a scale factor and so reach the integer run; the 32f ones further down
// have none.
RVX_EXPORT(rvxiSqrt_8u_C1RSfs, oneImage<Sqrt, C1>);
RVX_EXPORT(rvxiSqrt_8u_C1IRSfs, oneImageInPlace<Sqrt, C1>);
RVX_EXPORT(rvxiSqrt_8u_C3RSfs, oneImage<Sqrt, C3>);
RVX_EXPORT(rvxiSqrt_8u_C3IRSfs, oneImageInPlace<Sqrt, C3>);
RVX_EXPORT(rvxiSqrt_8u_AC4RSfs, oneImage<Sqrt, AC4>);
RVX_EXPORT(rvxiSqrt_8u_AC4IRSfs, oneImageInPlace<Sqrt, AC4>);

RVX_EXPORT(rvxiSqrt_16u_C1RSfs, oneImage<Sqrt, C1>);
RVX_EXPORT(rvxiSqrt_16u_C1IRSfs, oneImageInPlace<Sqrt, C1>);
RVX_EXPORT(rvxiSqrt_16u_C3RSfs, oneImage<Sqrt, C3>);
RVX_EXPORT(rvxiSqrt_16u_C3IRSfs, oneImageInPlace<Sqrt, C3>);
RVX_EXPORT(rvxiSqrt_16u_AC4RSfs, oneImage<Sqrt, AC4>);
RVX_EXPORT(rvxiSqrt_16u_AC4IRSfs, oneImageInPlace<Sqrt, AC4>);

RVX_EXPORT(rvxiSqrt_16s_C1RSfs, oneImage<Sqrt, C1>);
RVX_EXPORT(rvxiSqrt_16s_C1IRSfs, oneImageInPlace<Sqrt, C1>);
RVX_EXPORT(rvxiSqrt_16s_C3RSfs, oneImage<Sqrt, C3>);
RVX_EXPORT(rvxiSqrt_16s_C3IRSfs, oneImageInPlace<Sqrt, C3>);
RVX_EXPORT(rvxiSqrt_16s_AC4RSfs, oneImage<Sqrt, AC4>);
RVX_EXPORT(rvxiSqrt_16s_AC4IRSfs, oneImageInPlace<Sqrt, AC4>);

RVX_EXPORT(rvxiSqrt_32f_C1R, oneImage<Sqrt, C1>);
RVX_EXPORT(rvxiSqrt_32f_C1IR, oneImageInPlace<Sqrt, C1>);
RVX_EXPORT(rvxiSqrt_32f_C3R, oneImage<Sqrt, C3>);
RVX_EXPORT(rvxiSqrt_32f_C3IR, oneImageInPlace<Sqrt, C3>);
RVX_EXPORT(rvxiSqrt_32f_C4IR, oneImageInPlace<Sqrt, C4>);
RVX_EXPORT(rvxiSqrt_32f_AC4R, oneImage<Sqrt, AC4>);
RVX_EXPORT(rvxiSqrt_32f_AC4IR, oneImageInPlace<Sqrt, AC4>);

}  // namespace rvx::arith
