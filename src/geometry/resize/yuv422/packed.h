// Resampling packed 4:2:2 rows: luma as the first byte of two-byte pixels, chroma as the second and fourth bytes of
// four-byte pairs. Each pass writes its own bytes of the destination and keeps the others.
#pragma once

#include "geometry/resize/linear.h"
#include "geometry/resize/ring_body.h"
#include "geometry/resize/yuv422/spec.h"

namespace rvx::yuv422 {

// The row is read as 16-bit elements: luma pixel x is element x, with luma in its low byte; chroma pair m is the two
// elements 2m, 2m + 1, with Cb and Cr in their high bytes. A filtered lane stands for one element of the destination.

/// Writes the low (Shift 0) or high (Shift 8) byte of each 16-bit element from `bytes`, and keeps the other.
template <int Shift, class Count>
RVX_INLINE void storeHalves(uint16_t* pDst, simd::Vec<uint8_t> bytes, Count count) {
    const auto words = simd::convert<uint16_t>(bytes) << Shift;
    const auto kept = simd::generate<uint8_t, 2 * simd::kLanes<uint8_t>>([](int i) { return i % 2 == Shift / 8; }) != 0;
    simd::storeBlended(reinterpret_cast<uint8_t*>(pDst), simd::bitCast<uint8_t>(words), kept, count * 2);
}

/// Linear interpolation of one byte of each element, in single precision, rounded in the current mode.
template <int Shift>
struct PackedLinear : resize::RowFilter<uint16_t, float, float, 2> {
    RVX_INLINE static simd::Vec<float> valuesOf(simd::Vec<uint8_t> picked) {
        return simd::convert<float>(simd::bitCast<int32_t>(picked) >> Shift & 0xFF);
    }
    RVX_INLINE static simd::Vec<float> across(auto tap, auto weight) {
        return simd::lerp(valuesOf(tap(0)), valuesOf(tap(1)), weight(0));
    }
    static void down(const float* const* rows, const float* pWeight, int64_t, int64_t length, uint16_t* pDst) {
        const float *pUpper = rows[0], *pLower = rows[1], t = *pWeight;
        simd::forEachBlock<simd::kLanes<uint8_t>>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto upper = simd::load<simd::kLanes<uint8_t>>(pUpper + x, count);
            const auto lower = simd::load<simd::kLanes<uint8_t>>(pLower + x, count);
            storeHalves<Shift>(pDst + x, roundSaturated<uint8_t>(simd::lerp(upper, lower, t)), count);
        });
    }
};

/// The nearest element. Its picks go through a row of their own, so that the pass can keep the other bytes.
template <int Shift>
struct PackedNearest : resize::RowFilter<uint16_t, int16_t, float, 1> {
    static constexpr int kWeights = 0;

    RVX_INLINE static simd::Vec<int16_t> across(auto tap, auto) { return simd::bitCast<int16_t>(tap(0)); }

    static void down(const int16_t* const* rows, const float*, int64_t, int64_t length, uint16_t* pDst) {
        simd::forEachBlock<simd::kLanes<uint8_t>>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto words = simd::bitCast<uint16_t>(simd::load<simd::kLanes<uint8_t>>(rows[0] + x, count));
            storeHalves<Shift>(pDst + x, simd::saturate<uint8_t>(words >> Shift & 0xFF), count);
        });
    }
};

/// Four or six taps on each axis, in single precision, rounded in the current mode. `Order` gives the order of the
/// sums: across(values, weights) and down(rows, weights), each over Taps vectors.
template <int Taps, class Order, int Shift>
struct PackedConvolution : resize::RowFilter<uint16_t, float, float, Taps> {
    RVX_INLINE static simd::Vec<float> across(auto tap, auto weight) {
        return Order::across([&](int k) RVX_INLINE_LAMBDA { return PackedLinear<Shift>::valuesOf(tap(k)); }, weight);
    }
    static void down(const float* const* rows, const float* pWeights, int64_t, int64_t length, uint16_t* pDst) {
        simd::forEachBlock<simd::kLanes<uint8_t>>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto row = [&](int k)
                                 RVX_INLINE_LAMBDA { return simd::load<simd::kLanes<uint8_t>>(rows[k] + x, count); };
            const auto weight = [&](int k)
                                    RVX_INLINE_LAMBDA { return simd::Vec<float, simd::kLanes<uint8_t>>(pWeights[k]); };
            storeHalves<Shift>(pDst + x, roundSaturated<uint8_t>(Order::down(row, weight)), count);
        });
    }
};

/// The tables of a tile: source pixels for luma, source pairs for chroma, source rows; weights from the tile's first
/// position (none for nearest).
struct TileTables {
    const int32_t *rows, *luma, *chroma;
    const float *rowWeights = nullptr, *lumaWeights = nullptr, *chromaWeights = nullptr;
    int64_t weightsPerPosition = 1;
};

/// Resamples a block whose taps may leave [0, srcLength) on the right or left only through its edge columns, which
/// are cut off and clamped; rows are clamped to `rows` throughout.
template <class Filter>
void resampleClamped(const resize::Block<uint16_t, float>& block, const Filter& filter, int64_t srcLength,
                     resize::Limits rows) {
    const int64_t width = block.size.width, height = block.size.height;
    int64_t left = 0, right = 0;
    while (left < width && block.columns.index[left] < 0) ++left;
    while (right < width - left && block.columns.index[width - 1 - right] + Filter::kTaps > srcLength) ++right;
    resize::Limits columns;
    columns.first = 0, columns.last = srcLength - 1;
    resize::resample(block.part({0, 0}, {left, height}), filter, columns, rows);
    resize::resample(block.part({left, 0}, {width - left - right, height}), filter, {}, rows);
    resize::resample(block.part({width - right, 0}, {right, height}), filter, columns, rows);
}

/// Writes `pairs` pixel pairs of `height` rows. With `clamped`, taps beyond the image take its edge samples, the
/// last whole pair standing for chroma; otherwise they are read where they lie.
template <template <int> class Filter>
void resizePacked(Rows<const uint16_t> image, Rows<uint16_t> dst, int64_t pairs, int64_t height,
                  const TileTables& tables, Size source, bool clamped) {
    if (pairs <= 0 || height <= 0) return;
    const int64_t k = tables.weightsPerPosition;
    const resize::AxisTable<float> rows{tables.rows, tables.rowWeights, k};
    const resize::Block<uint16_t, float> luma{image, dst, {2 * pairs, height}, 1, {tables.luma, tables.lumaWeights, k},
                                              rows};
    const resize::Block<uint16_t, float> chroma{
        image, dst, {pairs, height}, 2, {tables.chroma, tables.chromaWeights, k}, rows};
    const Filter<0> lumaFilter;
    const Filter<8> chromaFilter;
    if (!clamped) {
        resize::resample(luma, lumaFilter);
        resize::resample(chroma, chromaFilter);
        return;
    }
    resize::Limits rowLimits;
    rowLimits.first = 0, rowLimits.last = source.height - 1;
    resampleClamped(luma, lumaFilter, source.width, rowLimits);
    resampleClamped(chroma, chromaFilter, source.width / 2, rowLimits);
}

}  // namespace rvx::yuv422
