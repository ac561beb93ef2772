// The row kernels of all compositions, and the walk that gives each part of a row to its kernel.
#pragma once

#include <array>

#include "arith/alpha/arguments.h"
#include "arith/alpha/float_formulas.h"
#include "arith/alpha/narrow_formulas.h"
#include "arith/alpha/wide_formulas.h"
#include "base/map_rows.h"
#include "base/rounding.h"

namespace rvx::alpha {

/// One row of each operand. The opacities are rows in the planar form and single values in the constant forms.
template <class T>
struct Row {
    Operands<const T*> sources;
    T* dst;
};

/// Composes the elements from `begin` up to `end`.
template <class T>
using Kernel = void (*)(const Row<T>& row, int64_t begin, int64_t end);

template <Mode M, class T>
void composeVectors(const Row<T>& row, int64_t begin, int64_t end) {
    const Operands<const T*> sources = row.sources;
    T* const dst = row.dst;
    Operands<Vec<T>> p{};
    if constexpr (M.isConstant()) p.a = *sources.a, p.b = *sources.b;

    simd::forEachBlock<simd::kLanes<T>>(end - begin, [&](int64_t offset, auto count) RVX_INLINE_LAMBDA {
        const int64_t x = begin + offset;
        p.A = simd::load(sources.A + x, count);
        if constexpr (M.showsSecond() || M.isPixel() || M.isOpacity()) p.B = simd::load(sources.B + x, count);

        if constexpr (M.isPixel()) p.a = spreadAlpha(p.A), p.b = spreadAlpha(p.B);
        else if constexpr (M.isOpacity()) p.a = p.A, p.b = p.B;
        else if constexpr (M.form == Form::planar)
            p.a = simd::load(sources.a + x, count), p.b = simd::load(sources.b + x, count);

        if constexpr (M.form == Form::constantAC4) storeBlended(dst + x, compose<M>(p), colorLanes<T>(), count);
        else store(dst + x, compose<M>(p), count);
    });
}

template <Mode M, class T>
void composeSingles(const Row<T>& row, int64_t begin, int64_t end) {
    const auto [A, a, B, b] = row.sources;
    for (int64_t x = begin; x < end; ++x) {
        const int64_t at = M.isConstant() ? 0 : x;
        const T second = M.showsSecond() ? loadValue(B + x) : 0;
        storeValue(row.dst + x, composeRowEnd<M, T>({loadValue(A + x), loadValue(a + at), second, loadValue(b + at)}));
    }
}

/// Which kernel serves which elements of a row. Results depend on it, so rows are never merged.
template <class T>
struct Plan {
    Kernel<T> body;
    int64_t group = 1;  ///< The body takes whole groups of this many elements, a power of two.
    Kernel<T> end = nullptr;  ///< For the elements behind the last whole group.
    Kernel<T> overlapped = nullptr;  ///< For a row that overlaps a source's, in the forms that allow it.
};

template <Mode M, class T>
constexpr Plan<T> planOf() {
    using enum Operation;
    constexpr Kernel<T> body = composeVectors<M, T>;
    constexpr bool kTriple = M.hasTripleProducts();
    if constexpr (M.form == Form::pixel && kTriple && std::is_same_v<T, Rvx16u> && M.is(over))
        return {body, 4 * 4, composeVectors<M.inForm(Form::pixelEnd), T>};
    else if constexpr (M.form == Form::pixel && kTriple && std::is_same_v<T, Rvx16s> && M.showsSecond())
        return {body, 16 * 4, composeVectors<M.inForm(Form::pixelEnd), T>};
    else if constexpr ((M.form == Form::planar || M.form == Form::constant) && kTriple && Narrow<T>)
        return {body, 4, composeSingles<M, T>};
    else if constexpr (M.form == Form::opacity && std::is_same_v<T, Rvx32f> && M.is(out, exclusive))
        return {.body = body, .overlapped = composeVectors<M.inForm(Form::opacityOverlapped), T>};
    else if constexpr (M.form != Form::pixel && !Narrow<T>) return {.body = body, .overlapped = body};
    else return {body};
}

/// Opacities alone compose like premultiplied colours.
template <Form F, class T, bool kDirected, int... Type>
constexpr std::array<Plan<T>, sizeof...(Type)> plansOf(std::integer_sequence<int, Type...>) {
    return {
        planOf<Mode{Operation(Type % kOperations), Type >= kOperations || F == Form::opacity, F, kDirected}, T>()...};
}

/// Indexed by RvxAlphaType: for a caller that may round away from nearest, and for one at nearest.
template <Form F, class T>
inline constexpr auto kPlans = plansOf<F, T, true>(std::make_integer_sequence<int, 2 * kOperations>{});
template <Form F, class T>
inline constexpr auto kNearestPlans = plansOf<F, T, false>(std::make_integer_sequence<int, 2 * kOperations>{});

/// Whether the caller rounds away from nearest, which only the plans of 16s, 32s and 32u tell apart.
template <class T>
bool roundsAway() {
    if constexpr (Wide<T>) return callersRounding() != simd::Rounding::nearest;
    else return true;
}

template <Form F, class T>
const Plan<T>& plansFor(RvxAlphaType alphaType, bool directed) {
    if constexpr (Wide<T>) {
        if (!directed) return kNearestPlans<F, T>[alphaType];
    }
    return kPlans<F, T>[alphaType];
}

template <class T>
RVX_OUT_OF_LINE void composeRows(const Plan<T>& plan, int64_t length, int64_t height, Operands<Rows<const T>> sources,
                                 Rows<T> dst) {
    const int64_t rowBytes = length * int64_t{sizeof(T)}, split = length & -plan.group;
    for (int64_t y = 0; y < height; ++y) {
        const Row<T> row{{sources.A[y], sources.a[y], sources.B[y], sources.b[y]}, dst[y]};
        bool overlaps = false, overwritesUnread = false;
        for (const T* source : {row.sources.A, row.sources.B}) {
            const auto ahead = int64_t(reinterpret_cast<uintptr_t>(row.dst) - reinterpret_cast<uintptr_t>(source));
            overlaps |= ahead > -rowBytes && ahead < rowBytes;
            overwritesUnread |= ahead > 0 && ahead < rowBytes;
        }
        if (plan.overlapped && overlaps) {
            const int64_t stride = overwritesUnread ? 1 : length;
            for (int64_t x = 0; x < length; x += stride) plan.overlapped(row, x, x + stride);
        } else {
            plan.body(row, 0, split);
            if (split < length) plan.end(row, split, length);
        }
    }
}

/// The entry for sources whose opacities lie in their own rows: AC4 pixels, or opacities alone.
template <Form F, class T>
RvxStatus composePixels(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, T* pDst, int dstStep,
                        RvxiSize roiSize, RvxAlphaType alphaType) {
    RVX_CHECK(notNull(pSrc1, pSrc2, pDst));
    RVX_CHECK(checkSizeAndType(roiSize, alphaType));
    constexpr int64_t kChannels = F == Form::pixel ? 4 : 1;
    const Rows first{pSrc1, src1Step}, second{pSrc2, src2Step};
    composeRows<T>(plansFor<F, T>(alphaType, roundsAway<T>()), kChannels * roiSize.width, roiSize.height,
                   {first, first, second, second}, {pDst, dstStep});
    return rvxStsNoError;
}

}  // namespace rvx::alpha
