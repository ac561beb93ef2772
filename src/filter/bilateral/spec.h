// The bilateral specification: a header, then the weight tables that the kernels read. It lies at the first multiple
// of 8 after the first byte of the caller's block, which holds the distance to it.
#pragma once

#include <rvxip/bilateral.h>

#include <cstring>

#include "base/geometry.h"

namespace rvx::filter::bilateral {

inline constexpr int32_t rvxTagBilateral = 0x4B61738D;

/// The header, whose counts are as wide as the sizes of the form that builds it. A header of one form read as the
/// other has a channel count or a radius that no Init writes.
template <class Count>
struct Header {
    int32_t tag, filterType, distanceMethod, dataType;
    Count numChannels, radius;
    float rangeVariance, spatialVariance;
};
static_assert(sizeof(Header<int32_t>) == 32 && sizeof(Header<int64_t>) == 40);

/// The number of offsets of a disc of radius r, counted by rows, or `cap` + 1 once it passes `cap`.
int64_t discOffsets(int64_t r, int64_t cap);

/// The first float of the tables: for 8u the range weights of every distance, for 32f the range coefficient, then the
/// spatial weights.
template <class Count>
const float* tablesOf(const uint8_t* spec) {
    return reinterpret_cast<const float*>(spec + sizeof(Header<Count>));
}

template <class Count>
Header<Count> headerOf(const uint8_t* spec) {
    Header<Count> header;
    std::memcpy(&header, spec, sizeof header);
    return header;
}

/// The specification of a caller's block.
inline const uint8_t* specIn(const uint8_t* pBlock) { return pBlock + *pBlock; }

}  // namespace rvx::filter::bilateral
