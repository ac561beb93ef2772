/*
 * Computes the exponential of each element, scaled by 2^-scaleFactor for integers and unscaled for
 * floats. The exported functions reach `Exp::run` through `oneImage` or `oneImageInPlace`, which
 * check the call first. Integer calls build one `IntegerExp` table for the whole image and then
 * only look elements up. Float calls hand over row after row and report the last warning.
 */
#include <rvxip/unary.h>

#include <numbers>

#include "arith/basic/scaled.h"
#include "core/math/row_frame.h"
#include "core/math/scalar.h"
#include "frame/export.h"

namespace rvx::arith {
namespace {

/// The results rise from 0 to the maximum within twelve arguments, so a short table holds all that differ.
template <class T>
struct IntegerExp {
    static constexpr int kEntries = 16;
    T first;
    Vec<T> table;

    RVX_OUT_OF_LINE explicit IntegerExp(int scaleFactor) {
        // From 710 on the exponential is infinite and saturates, however small the scale is.
        constexpr int kLastFirst = std::min<int>(711, kHighest<T>) - (kEntries - 1);
        // With a scale factor of 10, 6.93 truncates to 6 and `first` is 4: e^4 / 1024 rounds to 0
        // and e^19 / 1024 saturates, so the two end entries also serve the arguments beyond them.
        const int lastZero = int(std::clamp(scaleFactor, -1100, 1100) * std::numbers::ln2) - 2;
        first = T(std::clamp<int>(lastZero, kLowest<T>, kLastFirst));

        const double scale = ownPow_64f(2, -double(scaleFactor));
        T entries[simd::kLanes<T>];
        for (int i = 0; i < kEntries; ++i) {
            const double value = ownExp_64f(first + i) * scale;
            // Infinity times a scale of 0 is a NaN, which fails this comparison and so gets the
            // maximum too.
            entries[i] = value < kHighest<T> ? T(value + 0.5) : kHighest<T>;
        }
        // Bytes look up within each 16-byte block, so every block holds the whole table.
        for (int i = kEntries; i < simd::kLanes<T>; ++i) entries[i] = entries[i - kEntries];
        table = simd::load(entries);
    }

    RVX_INLINE Vec<T> operator()(Vec<T> x) const {
        // Clamping before the subtraction keeps the index within 0 to 15 and the difference from
        // wrapping.
        const Vec<T> index = simd::clamp(x, first, T(first + kEntries - 1)) - first;
        if constexpr (sizeof(T) == 1) return simd::permuteInBlocks(table, index);
        else return simd::permute(table, index);
    }
};

struct Exp {
    template <class Layout>
    static RvxStatus run(Size size, Rows<float> dst, Rows<const float> src) {
        const math::MathRowScope scope;  // once for all rows
        RvxStatus lastWarning = rvxStsNoError;
        // A row counts as width times channels single elements. A warning does not stop the loop.
        for (int64_t y = 0; y < size.height; ++y)
            if (const RvxStatus status = ownsExpInScope_32f(src[y], dst[y], size.width * Layout::kChannels))
                lastWarning = status;
        return lastWarning;
    }

    template <class Layout, class T>
    static RvxStatus run(Size size, Rows<T> dst, Rows<const T> src, int scaleFactor) {
        // This must precede the table, whose double arithmetic obeys the MXCSR control bits.
        const FloatScope quiet(mxcsr::kDefault, mxcsr::kAll & ~mxcsr::kFlags);
        mapRows<Layout, kMergeRows>(size, dst, IntegerExp<T>(scaleFactor), src);
        return rvxStsNoError;
    }
};

}  // namespace

RVX_EXPORT(rvxiExp_8u_C1RSfs, oneImage<Exp, C1>);
RVX_EXPORT(rvxiExp_8u_C1IRSfs, oneImageInPlace<Exp, C1>);
RVX_EXPORT(rvxiExp_8u_C3RSfs, oneImage<Exp, C3>);
RVX_EXPORT(rvxiExp_8u_C3IRSfs, oneImageInPlace<Exp, C3>);

RVX_EXPORT(rvxiExp_16u_C1RSfs, oneImage<Exp, C1>);
RVX_EXPORT(rvxiExp_16u_C1IRSfs, oneImageInPlace<Exp, C1>);
RVX_EXPORT(rvxiExp_16u_C3RSfs, oneImage<Exp, C3>);
RVX_EXPORT(rvxiExp_16u_C3IRSfs, oneImageInPlace<Exp, C3>);

RVX_EXPORT(rvxiExp_16s_C1RSfs, oneImage<Exp, C1>);
RVX_EXPORT(rvxiExp_16s_C1IRSfs, oneImageInPlace<Exp, C1>);
RVX_EXPORT(rvxiExp_16s_C3RSfs, oneImage<Exp, C3>);
RVX_EXPORT(rvxiExp_16s_C3IRSfs, oneImageInPlace<Exp, C3>);

// Floats take no scale factor, so the parameter pack is empty and the float overload of `run`
// fits.
RVX_EXPORT(rvxiExp_32f_C1R, oneImage<Exp, C1>);
RVX_EXPORT(rvxiExp_32f_C1IR, oneImageInPlace<Exp, C1>);
RVX_EXPORT(rvxiExp_32f_C3R, oneImage<Exp, C3>);
RVX_EXPORT(rvxiExp_32f_C3IR, oneImageInPlace<Exp, C3>);

}  // namespace rvx::arith
