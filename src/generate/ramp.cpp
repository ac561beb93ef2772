// Linear ramps along the rows, down the columns, and over the product of both.
#include <rvxip/generate.h>

#include <cmath>

#include "base/float_scope.h"
#include "frame/export.h"
#include "generate/gray_rows.h"
#include "generate/running_sums.h"

namespace rvx {
namespace {

using namespace generate;

struct Ramp {
    float offset, slope;

    float at(int64_t t) const { return std::fma(float(t), slope, offset); }
    Ramp from(int64_t t) const { return {at(t), slope}; }
};

/// Writes the ramp's values at first * factor, (first + 1) * factor, ..., with halves rounded away from zero.
template <class T>
void writeMultiples(T* pDst, int64_t first, int64_t count, int64_t factor, Ramp ramp) {
    constexpr int N = simd::kLanes<T>;
    // Either way each product is exact before its one rounding to single precision.
    const bool fitsInt32 = (first + count - 1) * factor <= INT32_MAX;
    simd::forEachBlock<N>(count, [=](int64_t i, auto lanes) RVX_INLINE_LAMBDA {
        const auto positions = positionsFrom<N>(first + i);
        const auto products = fitsInt32 ? simd::convert<float>(positions * int32_t(factor))
                                        : simd::convert<float>(simd::convert<double>(positions) * double(factor));
        const auto values = simd::fma(products, ramp.slope, ramp.offset);
        if constexpr (std::is_same_v<T, float>) {
            simd::store(pDst + i, values, lanes);
        } else {
            const auto clamped = simd::clamp(values, kLowest<T>, kHighest<T>);
            simd::storeAs(pDst + i, simd::toInt32<simd::Rounding::towardZero>(clamped + simd::copySign(0.5f, clamped)),
                          lanes);
        }
    });
}

RVX_OUT_OF_LINE float reciprocal(float value) { return 1 / value; }

float nearestReciprocal(float value) { return roundingToNearest<reciprocal>(value); }

/// The pixels of a row between the runs that lie beyond either end of the element's range.
struct Stretch {
    int64_t begin, end;
};

Stretch findStretch(Ramp ramp, int64_t len, float leading, float trailing) {
    const float perUnit = nearestReciprocal(ramp.slope);
    const auto firstBeyond = [&](float level) {
        const float bound = std::fma(level - ramp.offset, perUnit, 1.0f);
        return bound >= float(len) ? len : bound > 0 ? std::min(int64_t(bound), len) : 0;
    };
    const auto saturatesTo = [&](int64_t x, float level) {
        return std::nearbyint(std::clamp(ramp.at(x), std::min(leading, trailing), std::max(leading, trailing))) ==
               level;
    };
    Stretch stretch{firstBeyond(leading), firstBeyond(trailing)};
    stretch.begin = std::min(stretch.begin, stretch.end);
    // On a steep ramp the rounded bounds can put a pixel into a run whose value is well inside the range.
    while (stretch.begin > 0 && !saturatesTo(stretch.begin - 1, leading)) --stretch.begin;
    while (stretch.end < len && !saturatesTo(stretch.end, trailing)) ++stretch.end;
    return stretch;
}

/// One row of a horizontal ramp, with the sums grouped as they are for a row at `address`.
template <class T>
void ownsImageRamp(T* pDst, int64_t len, Ramp ramp, const T* address) {
    Stretch stretch{0, len};
    if constexpr (std::is_integral_v<T>) {
        if (ramp.slope == 0) return writeMultiples(pDst, 0, len, 0, ramp);
        const T leading = ramp.slope > 0 ? kLowest<T> : kHighest<T>,
                trailing = ramp.slope > 0 ? kHighest<T> : kLowest<T>;
        stretch = findStretch(ramp, len, leading, trailing);
        fillRegion(&leading, {pDst, 0}, {stretch.begin, 1}, kFormat<T>);
        fillRegion(&trailing, {pDst + stretch.end, 0}, {len - stretch.end, 1}, kFormat<T>);
        ramp = ramp.from(stretch.begin);
    }
    ownsImageRampKernel(pDst + stretch.begin, stretch.end - stretch.begin, ramp.offset, ramp.slope,
                        reinterpret_cast<uintptr_t>(address + stretch.begin));
}

// Each writer is a call of its own and reads the pixel format from the layout's constant, so that the export hands it
// the size in registers. Inlined, or given the format as an argument, the compiler built them on the stack and read
// them back in loads wider than their stores, which wait for the stores to complete: a fifth of a one-pixel ramp.

template <class Layout, class T>
[[gnu::noinline]] void writeHorizontal(Rows<T> dst, Size size, Ramp ramp) {
    constexpr const PixelFormat& format = kFormat<T, Layout>;
    if constexpr (format.keepsAlpha) {
        writeGrayRow(dst[0], size.width, format, [&](T* pValues, int64_t, int64_t count) {
            ownsImageRamp(pValues, count, ramp, pValues);
            ramp = ramp.from(count);
        });
    } else {
        // At the row's end, the values stay ahead of the pixels that are made from them.
        T* const pValues = dst[0] + (format.channels - 1) * size.width;
        ownsImageRamp(pValues, size.width, ramp, dst[0]);
        if constexpr (format.channels > 1) spreadOverChannels(pValues, dst[0], size.width, format);
    }
    copyRegion({dst[0], 0}, dst.from(0, 1), {size.width, size.height - 1}, format);
}

template <class Layout, class T>
[[gnu::noinline]] void writeVertical(Rows<T> dst, Size size, Ramp ramp) {
    constexpr const PixelFormat& format = kFormat<T, Layout>;
    T column[kPiece<T> * 4];
    for (int64_t top = 0; top < size.height; top += kPiece<T>) {
        const int64_t rows = std::min(kPiece<T>, size.height - top);
        writeGrayRow(column, rows, format,
                     [&](T* pValues, int64_t y, int64_t count) { writeMultiples(pValues, top + y, count, 1, ramp); });
        repeatColumn({column, format.bytes()}, dst.from(0, top), {size.width, rows}, format);
    }
}

template <class Layout, class T>
[[gnu::noinline]] void writeProduct(Rows<T> dst, Size size, Ramp ramp) {
    for (int64_t y = 0; y < size.height; ++y)
        writeGrayRow(dst[y], size.width, kFormat<T, Layout>,
                     [&](T* pValues, int64_t x, int64_t count) { writeMultiples(pValues, x, count, y, ramp); });
}

template <class Layout, class T>
void writeRamp(Rows<T> dst, Size size, Ramp ramp, RvxiAxis axis) {
    const auto write = axis == rvxAxisHorizontal ? writeHorizontal<Layout, T>
                       : axis == rvxAxisVertical ? writeVertical<Layout, T>
                                                 : writeProduct<Layout, T>;
    write(dst, size, ramp);
}

template <class Layout, class T>
RvxStatus ramp(T* pDst, int dstStep, RvxiSize roiSize, float offset, float slope, RvxiAxis axis) {
    RVX_CHECK(checkPattern({pDst, dstStep}, roiSize));
    RVX_CHECK(require(axis >= rvxAxisHorizontal && axis <= rvxAxisBoth, rvxStsBadAxis));
    const Rows<T> dst{pDst, dstStep};
    const Size size = roiSize;
    // Only the running sum of a sloped horizontal ramp follows the caller's rounding mode; every other value, and
    // its halves rounded away from zero, comes out as it does to nearest.
    if (axis == rvxAxisHorizontal && slope != 0) writeHorizontal<Layout>(dst, size, {offset, slope});
    else roundingToNearest<writeRamp<Layout, T>>(dst, size, Ramp{offset, slope}, axis);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiImageRamp_8u_C1R, ramp<C1>);
RVX_EXPORT(rvxiImageRamp_16u_C1R, ramp<C1>);
RVX_EXPORT(rvxiImageRamp_16s_C1R, ramp<C1>);
RVX_EXPORT(rvxiImageRamp_32f_C1R, ramp<C1>);
RVX_EXPORT(rvxiImageRamp_8u_C3R, ramp<C3>);
RVX_EXPORT(rvxiImageRamp_16u_C3R, ramp<C3>);
RVX_EXPORT(rvxiImageRamp_16s_C3R, ramp<C3>);
RVX_EXPORT(rvxiImageRamp_32f_C3R, ramp<C3>);
RVX_EXPORT(rvxiImageRamp_8u_C4R, ramp<C4>);
RVX_EXPORT(rvxiImageRamp_16u_C4R, ramp<C4>);
RVX_EXPORT(rvxiImageRamp_16s_C4R, ramp<C4>);
RVX_EXPORT(rvxiImageRamp_32f_C4R, ramp<C4>);
RVX_EXPORT(rvxiImageRamp_8u_AC4R, ramp<AC4>);
RVX_EXPORT(rvxiImageRamp_16u_AC4R, ramp<AC4>);
RVX_EXPORT(rvxiImageRamp_16s_AC4R, ramp<AC4>);
RVX_EXPORT(rvxiImageRamp_32f_AC4R, ramp<AC4>);

}  // namespace rvx
