// The bilateral specification: a header that keeps its first eight bytes for the tag, at the first multiple of 8 of the
// caller's block,
// then the weight tables that the kernels read.
#pragma once

#include <rvxip/bilateral.h>

#include <cstring>
#include <type_traits>

#include "base/geometry.h"
#include "base/spec_tag.h"

namespace rvx::filter::bilateral {

inline constexpr uint32_t rvxTagBilateral = 0x4B61738D;

/// The kind of a specification: the element type and channel count that it serves, and whether it serves the `_L`
/// applies or the others. An Init accepts no other filter type or distance method.
constexpr SpecTag tagFor(RvxDataType dataType, int channels, bool isLong) {
    return {rvxTagBilateral, kindOf({uint32_t(dataType), uint32_t(channels), uint32_t(isLong)})};
}

struct Header {
    SpecTag tagRoom;  ///< kept for the block's tag, which lies at or before it
    int64_t radius;
    float rangeVariance, spatialVariance;
};
static_assert(sizeof(Header) == 24);

/// The number of offsets of a disc of radius r, counted by rows, or `cap` + 1 once it passes `cap`.
int64_t discOffsets(int64_t r, int64_t cap);

/// The header of a caller's block, whose tag has been checked.
inline Header headerOf(const uint8_t* pBlock) {
    Header header;
    std::memcpy(&header, headerPlace(pBlock), sizeof header);
    return header;
}

/// The first float of the tables: for 8u the range weights of every distance, for 32f the range coefficient, then the
/// spatial weights.
template <class Byte>
auto* tablesOf(Byte* pBlock) {
    using Float = std::conditional_t<std::is_const_v<Byte>, const float, float>;
    return reinterpret_cast<Float*>(headerPlace(pBlock) + sizeof(Header));
}

}  // namespace rvx::filter::bilateral
