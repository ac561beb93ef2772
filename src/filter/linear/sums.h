// The ways of summing windows. Each writes windows.length x windows.height sums and reads nothing outside the windows.
// Callers can observe the order of floating-point operations, which is all that most of these differ in.
#pragma once

#include "filter/linear/windows.h"

namespace rvx::filter {

/// Rows that are summed together and share what they load. Blocks of a multiple of this height are the fastest.
inline constexpr int kRowsTogether = 4;
/// As many rows of float sums, for kernels of at least kMostRowsTogether - 1 rows or of some known shapes.
inline constexpr int kMostRowsTogether = 6;
/// The rows of a tile of float sums: a multiple of both, and enough for sumInTrees, which converts each source row
/// once for all the rows of sums that it enters.
inline constexpr int kFloatRowsTogether = 12;

/// Exact sums of 8u or 16s pixels, for kernels whose sums fit.
template <class T>
void sumPairs(const Windows<T>& windows, const Kernel<int16_t>& kernel, Rows<int32_t> sums);

/// One chain of fused multiply-adds through the kernel.
template <class Sum>
struct Chain {
    /// The chain runs row by row through the columns left of this one, and then row by row through the others.
    int64_t split;
    Sum start = 0;
};

/// For float sums of every pixel type, and double sums of 64f pixels or under integer kernels.
template <class T, class K, class Sum>
void sumChain(const Windows<T>& windows, const Kernel<K>& kernel, Chain<Sum> chain, Rows<Sum> sums);

/// A chain from +0 that takes each kernel row forward up to the column `turn`, and the rest of the row backward.
void sumChainTurning(const Windows<float>& windows, const Kernel<float>& kernel, int64_t turn, Rows<float> sums);

/// A convolution's chain: it takes each kernel row backward, so that the i-th step is column width - 1 - i, and
/// `chain.split` counts steps.
void sumChainBackward(const Windows<float>& windows, const Kernel<float>& kernel, Chain<float> chain, Rows<float> sums);

/// Whether sumInLanes differs from one chain, row by row, from +0.
template <class T>
constexpr bool usesLanes(int64_t kernelWidth, int64_t channels) {
    return std::is_floating_point_v<T> || kernelWidth >= (channels == 1 ? 32 : 16);
}

/// For narrow regions: the taps of each kernel row are dealt out to 16 or 32 partial sums, which a tree then adds.
template <class T>
void sumInLanes(const Windows<T>& windows, const Kernel<float>& kernel, Rows<float> sums);

/// For one-channel 16s regions: a fixed expression for every eight taps of a kernel row, which depends on the column.
/// The windows start at `firstColumn` of a region that is `regionWidth` pixels wide.
void sumInTrees(const Windows<int16_t>& windows, const Kernel<float>& kernel, int64_t firstColumn, int64_t regionWidth,
                Rows<float> sums);

}  // namespace rvx::filter
