// Chooses the order in which a region's floating-point sums are formed, and how they are rounded to integers.
#include "base/rounding.h"
#include "filter/linear/spec.h"
#include "filter/linear/tiles.h"

namespace rvx::filter {
namespace {

/// Adding this changes nothing, not even the sign of a zero: a chain from it starts as with a plain product.
float neutralZero() { return callersRounding() == simd::Rounding::down ? 0.0f : -0.0f; }

/// The whole groups of eight columns in all rows, then the other columns.
Chain<float> groupsOfEightFirst(const Kernel<float>& kernel) {
    return {kernel.width < 8 ? kernel.width : kernel.width & ~7, neutralZero()};
}

/// Obeys the rounding mode. A NaN stores 0.
template <class T>
void filterNarrow(const Windows<T>& windows, Rows<T> dst, const Spec& spec) {
    const Kernel<float> kernel = spec.kernel<float>();
    const auto sumTile = [&](const Windows<T>& part, Rows<float> sums, int64_t) {
        if (usesLanes<T>(kernel.width, part.channels)) sumInLanes(part, kernel, sums);
        else sumChain(part, kernel, {kernel.width}, sums);
    };
    const auto toIntegers = [offset = float(spec.offset),
                             rule = RoundRule(spec.roundMode)](simd::Vec<float> v) RVX_INLINE_LAMBDA {
        return roundExactly<T>(simd::convert<double>(simd::select(simd::isNan(v), 0, v + offset)), rule);
    };
    filterInTiles<float, simd::kLanes<float>>(windows, dst, sumTile, toIntegers, kFloatRowsTogether);
}

/// Rounds in the caller's direction. A NaN stores the highest value, but 0 in 16u.
template <class T>
void filterWide(const Windows<T>& windows, Rows<T> dst, const Spec& spec, simd::Rounding rounding) {
    const Kernel<float> kernel = spec.kernel<float>();
    const Chain<float> chain = groupsOfEightFirst(kernel);
    const auto sumTile = [&](const Windows<T>& part, Rows<float> sums, int64_t firstElement) {
        if constexpr (std::is_same_v<T, int16_t>) {
            if (part.channels == 1 && kernel.width > 1 && kernel.height > 1)
                return sumInTrees(part, kernel, firstElement, windows.length, sums);
        }
        sumChain(part, kernel, chain, sums);
    };
    const auto toIntegers = [offset = float(spec.offset), rounding](auto v) RVX_INLINE_LAMBDA {
        if constexpr (std::is_unsigned_v<T>) v += offset;
        return roundSaturatedIn < T, std::is_same_v<T, uint16_t> ? NanGives::lowest : NanGives::highest > (v, rounding);
    };
    filterInTiles<float, simd::kLanes<T>>(windows, dst, sumTile, toIntegers, kFloatRowsTogether);
}

/// Row by row, but for the last taps of wide kernels in the last rows of the region.
void filterPlane(const Windows<float>& windows, Rows<float> dst, const Kernel<float>& kernel) {
    const int64_t side = std::max(kernel.width, kernel.height);
    const bool lineOrSquare = kernel.width == kernel.height || kernel.width == 1 || kernel.height == 1;
    const Chain<float> chain{kernel.width, lineOrSquare && (side == 3 || side == 5) ? neutralZero() : 0.0f};

    const Size turned{(windows.length & ~15) - 16, windows.height % 4};  // at the bottom left
    if (kernel.width < 16 || isEmpty(turned)) return sumChain(windows, kernel, chain, dst);

    const int64_t y = windows.height - turned.height;
    sumChain(windows.part({0, 0}, {windows.length, y}), kernel, chain, dst);
    sumChainTurning(windows.part({0, y}, turned), kernel, kernel.width & ~15, dst.from(0, y));
    sumChain(windows.part({turned.width, y}, {windows.length - turned.width, turned.height}), kernel, chain,
             dst.from(turned.width, y));
}

}  // namespace

template <class T>
void filterWithFloats(const Windows<T>& windows, Rows<T> dst, const Spec& spec, int64_t regionWidth,
                      simd::Rounding rounding) {
    const bool narrow = regionWidth < kWideFrom + (sizeof(T) == 1 && windows.channels == 4);
    if constexpr (std::is_integral_v<T>) {
        if (narrow) filterNarrow(windows, dst, spec);
        else filterWide(windows, dst, spec, rounding);
    } else {
        const Kernel<T> kernel = spec.kernel<T>();
        if constexpr (std::is_same_v<T, double>) sumChain(windows, kernel, {kernel.width}, dst);
        else if (windows.channels == 1) filterPlane(windows, dst, kernel);
        else if (windows.channels == 3 && narrow) sumInLanes(windows, kernel, dst);
        else sumChain(windows, kernel, groupsOfEightFirst(kernel), dst);
    }
}

template void filterWithFloats(const Windows<uint8_t>&, Rows<uint8_t>, const Spec&, int64_t, simd::Rounding);
template void filterWithFloats(const Windows<uint16_t>&, Rows<uint16_t>, const Spec&, int64_t, simd::Rounding);
template void filterWithFloats(const Windows<int16_t>&, Rows<int16_t>, const Spec&, int64_t, simd::Rounding);
template void filterWithFloats(const Windows<float>&, Rows<float>, const Spec&, int64_t, simd::Rounding);
template void filterWithFloats(const Windows<double>&, Rows<double>, const Spec&, int64_t, simd::Rounding);

}  // namespace rvx::filter
