// Resampling packed 4:2:2 rows: luma as the first byte of two-byte pixels, chroma as the second and fourth bytes of
// four-byte pairs. Each pass writes its own bytes of the destination and keeps the others.
#pragma once

#include "geometry/resize/linear.h"
#include "geometry/resize/ring_body.h"
#include "geometry/resize/yuv422/spec.h"

namespace rvx::yuv422 {

/// The bytes of each group of `Group` that a pass writes: bit c for byte c.
template <int Group, unsigned Kept>
RVX_INLINE simd::Mask<uint8_t> keptBytes() {
    return simd::generate<uint8_t>([](int i) { return Kept >> (i % Group) & 1; }) != 0;
}

/// Linear interpolation in single precision, rounded in the current mode.
template <int Group, unsigned Kept>
struct PackedLinear : resize::Linear<uint8_t, float> {
    static void down(const float* const* rows, const float* pWeight, int64_t, int64_t length, uint8_t* pDst) {
        const float *pUpper = rows[0], *pLower = rows[1], t = *pWeight;
        const auto kept = keptBytes<Group, Kept>();
        simd::forEachBlock<simd::kLanes<uint8_t>>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            const auto upper = simd::load<simd::kLanes<uint8_t>>(pUpper + x, count);
            const auto lower = simd::load<simd::kLanes<uint8_t>>(pLower + x, count);
            simd::storeBlended(pDst + x, roundSaturated<uint8_t>(simd::lerp(upper, lower, t)), kept, count);
        });
    }
};

/// The nearest pixel. Its picks go through a row of their own, so that the pass can keep the other bytes.
template <int Group, unsigned Kept>
struct PackedNearest : resize::RowFilter<uint8_t, int8_t, float, 1> {
    static constexpr int kWeights = 0;

    RVX_INLINE static simd::Vec<int8_t> across(auto tap, auto) { return simd::bitCast<int8_t>(tap(0)); }

    static void down(const int8_t* const* rows, const float*, int64_t, int64_t length, uint8_t* pDst) {
        const auto kept = keptBytes<Group, Kept>();
        simd::forEachBlock<simd::kLanes<uint8_t>>(length, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
            simd::storeBlended(pDst + x, simd::bitCast<uint8_t>(simd::load(rows[0] + x, count)), kept, count);
        });
    }
};

/// The tables of a tile: source pixels for luma, source pairs for chroma, source rows; weights from the tile's first
/// position (none for nearest).
struct TileTables {
    const int32_t *rows, *luma, *chroma;
    const float *rowWeights = nullptr, *lumaWeights = nullptr, *chromaWeights = nullptr;
};

/// Resamples a block whose taps may leave [0, srcLength) on the right or left only through its edge columns, which
/// are cut off and clamped; rows are clamped to `rows` throughout.
template <class Filter>
void resampleClamped(const resize::Block<uint8_t, float>& block, const Filter& filter, int64_t srcLength,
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
template <template <int, unsigned> class Filter>
void resizePacked(Rows<const uint8_t> image, Rows<uint8_t> dst, int64_t pairs, int64_t height,
                  const TileTables& tables, Size source, bool clamped) {
    if (pairs <= 0 || height <= 0) return;
    const resize::AxisTable<float> rows{tables.rows, tables.rowWeights};
    const resize::Block<uint8_t, float> luma{image, dst, {2 * pairs, height}, 2, {tables.luma, tables.lumaWeights},
                                             rows};
    const resize::Block<uint8_t, float> chroma{image, dst, {pairs, height}, 4, {tables.chroma, tables.chromaWeights},
                                               rows};
    const Filter<2, 0b01> lumaFilter;
    const Filter<4, 0b1010> chromaFilter;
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
