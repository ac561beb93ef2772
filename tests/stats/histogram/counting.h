// The histogram's forms of each element type.
#pragma once

#include <rvxip/histogram.h>

#include "support/support.h"

namespace rvx::test {

/// The three forms of one element type, called alike.
template <class T>
struct Counting {
    RvxStatus (*one)(const T*, int, RvxiSize, Rvx32u*, const RvxiHistogramSpec*, Rvx8u*);
    RvxStatus (*three)(const T*, int, RvxiSize, Rvx32u* const*, const RvxiHistogramSpec*, Rvx8u*);
    RvxStatus (*four)(const T*, int, RvxiSize, Rvx32u* const*, const RvxiHistogramSpec*, Rvx8u*);

    // The channel count must be 1, 3 or 4, since anything other than 1 and 3 goes to the
    // four-channel form. There must be one counts pointer per channel, and the one-channel form is
    // given counts[0] itself.
    RvxStatus operator()(int channels, const T* src, int step, RvxiSize size, Rvx32u* const* counts,
                         const RvxiHistogramSpec* spec, Rvx8u* buffer) const {
        // The check is an object that lives until the function returns, so it spans the call.
        const FloatControlCheck check("a histogram");
        if (channels == 1) return one(src, step, size, counts[0], spec, buffer);
        return (channels == 3 ? three : four)(src, step, size, counts, spec, buffer);
    }
};

// The general template holds the 8-bit functions, so it fits T = Rvx8u alone; another element type
// needs a specialisation.
template <class T>
constexpr Counting<T> kCounting{rvxiHistogram_8u_C1R, rvxiHistogram_8u_C3R, rvxiHistogram_8u_C4R};
template <>
constexpr Counting<Rvx16u> kCounting<Rvx16u>{rvxiHistogram_16u_C1R, rvxiHistogram_16u_C3R, rvxiHistogram_16u_C4R};
template <>
constexpr Counting<Rvx16s> kCounting<Rvx16s>{rvxiHistogram_16s_C1R, rvxiHistogram_16s_C3R, rvxiHistogram_16s_C4R};
template <>
constexpr Counting<Rvx32f> kCounting<Rvx32f>{rvxiHistogram_32f_C1R, rvxiHistogram_32f_C3R, rvxiHistogram_32f_C4R};

}  // namespace rvx::test
