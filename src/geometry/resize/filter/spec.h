// The filter-based resize specification: per axis, the polyphase rows of a three-lobe windowed sinc.
#pragma once

#include <rvxip/resize_filter.h>

#include <cstdint>

#include "base/geometry.h"
#include "base/rows.h"
#include "base/spec_tag.h"

namespace rvx::resize_filter {

inline constexpr uint32_t rvxTagResizeFilter = 0x4B617378;

/// The kind of a specification is its filter; the resize takes either.
inline SpecTag tagFor(RvxiResizeFilterType filter) { return {rvxTagResizeFilter, kindOf({uint32_t(filter)})}; }

/// One axis: A source pixels become B destination pixels in each period, with a row of 2R + 1 taps for each of the
/// B phases. Destination pixel pB + i reads the source pixels pA + offsets[i] - R + t.
struct FilterAxis {
    int32_t srcLen, dstLen, srcPeriod, dstPeriod;
    float start;
    int32_t radius, taps, unused;
    float** weights;
    int32_t** coefs;
    float* sums;
    int32_t* offsets;
    int32_t* centred;
};
static_assert(sizeof(FilterAxis) == 72);

/// Lies at the block's first multiple of 8, its first eight bytes kept for the tag. The tables follow it.
struct FilterSpec {
    SpecTag tagRoom;  ///< kept for the block's tag, which lies at or before it
    FilterAxis vertical, horizontal;
    int32_t filterType;
    int32_t reserved;
    uint8_t* workArea;
};
static_assert(sizeof(FilterSpec) == 168);

/// Where the structure lies in the caller's block. It is read and written as a whole.
inline uint8_t* specPlace(RvxiResizeFilterSpec* pSpec) { return headerPlace(pSpec); }
inline FilterSpec specAt(const RvxiResizeFilterSpec* pSpec) {
    return loadValue(reinterpret_cast<const FilterSpec*>(headerPlace(pSpec)));
}

/// What the axis's tables say, read at any alignment.
inline int32_t coefAt(const FilterAxis& axis, int64_t phase, int64_t tap) {
    return loadValue(loadValue(axis.coefs + phase) + tap);
}
inline int32_t offsetAt(const FilterAxis& axis, int64_t phase) { return loadValue(axis.offsets + phase); }

inline bool isIdentity(const FilterAxis& axis) { return axis.srcPeriod == 1 && axis.dstPeriod == 1; }

/// Ratio and radius of an axis.
struct Period {
    int32_t srcPeriod, dstPeriod, radius;
    int32_t taps() const { return 2 * radius + 1; }
};
Period periodOf(int32_t srcLen, int32_t dstLen);

/// The smallest multiple of 16 not below n.
constexpr int64_t up16(int64_t n) { return roundUp(n, 16); }

}  // namespace rvx::resize_filter

namespace rvx::resize_filter {

/// Fills the axis's coefficient rows from its weight rows and sums.
void ownResizeFilterNormalize(FilterAxis* pAxis);

}  // namespace rvx::resize_filter
