/*
 * Sums weighted source rows into rows of floats, the vertical half of super-sampling. Both public
 * templates forward to one walk over the table entries from start to end, which finds the source
 * row and the accumulation row of each entry and hands them to a vector loop. They differ only in
 * whether a row's first contribution adds to what the row holds or replaces it.
 */
#include "base/float_scope.h"
#include "base/rows.h"
#include "geometry/resize/super.h"
#include "simd/simd.h"

namespace rvx::resize {
namespace {

/// Each element gets exactly one fused operation, so the split into vectors changes no bit. A weight of 1 gives the
/// plain sum. A fresh row is taken to hold zeros, and is not read.
template <bool Fresh, class T>
RVX_OUT_OF_LINE void accumulateRow(const T* p, int64_t len, float weight, float* acc) {
    using simd::Vec;
    constexpr int64_t kStep = simd::kLanes<float>;
    const Vec<float> w(weight);
    const auto step = [&](int64_t c, auto count) {
        // Starting from +0 through the same fused operation, not a plain product, keeps the bits
        // of a zeroed row: when rounding to nearest, a product of -0 becomes +0.
        const Vec<float> sum = Fresh ? Vec<float>(0.0f) : simd::load(acc + c, count);
        simd::store(acc + c, simd::fma(w, simd::loadAs<float>(p + c, count), sum), count);
    };
    int64_t c = 0;
    // For 53 elements and 16 lanes, one double step covers 0 to 31, one single step 32 to 47, and
    // the tail the last 5.
    for (; c + 2 * kStep <= len; c += 2 * kStep) step(c, simd::whole), step(c + kStep, simd::whole);
    for (; c + kStep <= len; c += kStep) step(c, simd::whole);
    if (c < len) step(c, len - c);
}

template <bool Fresh, class T>
void sumRows(const T* src, int64_t srcStep, int64_t len, int64_t taps, int64_t start, int64_t end,
             const int32_t* indexTable, const float* weightTable, float* const* rows) {
    if (len <= 0) return;
    int64_t last = -1;  // the row that the entries before have reached
    for (int64_t k = start; k < end; ++k) {
        const float weight = weightTable[k];
        // Skipping before `last` is updated lets a fresh row start at its first non-zero weight.
        // Each phase needs one, or its row would keep its old content; areas that add up to sP /
        // dP provide it.
        if (weight == 0) continue;
        // Rows count from start, not from phase 0: with 3 taps and start 6, entries 6 to 8 go to
        // rows[0] and 9 to 11 to rows[1].
        const int64_t row = (k - start) / taps;
        const T* p = addBytes(src, indexTable[k] * srcStep);
        if (Fresh && row != last) accumulateRow<true>(p, len, weight, rows[row]);
        else accumulateRow<false>(p, len, weight, rows[row]);
        last = row;
    }
}

}  // namespace

// The rows are loaded before they are stored, so they must hold zeros or an earlier partial sum.
template <class T>
void ownResizeSuperAccumRows(const T* src, int64_t srcStep, int64_t len, int64_t taps, int64_t start, int64_t end,
                             const int32_t* indexTable, const float* weightTable, float* const* rows) {
    sumRows<false>(src, srcStep, len, taps, start, end, indexTable, weightTable, rows);
}

template <class T>
void ownResizeSuperSumRows(const T* src, int64_t srcStep, int64_t len, int64_t taps, int64_t start, int64_t end,
                           const int32_t* indexTable, const float* weightTable, float* const* rows) {
    sumRows<true>(src, srcStep, len, taps, start, end, indexTable, weightTable, rows);
}

template void ownResizeSuperAccumRows(const uint8_t*, int64_t, int64_t, int64_t, int64_t, int64_t, const int32_t*,
                                      const float*, float* const*);
template void ownResizeSuperAccumRows(const uint16_t*, int64_t, int64_t, int64_t, int64_t, int64_t, const int32_t*,
                                      const float*, float* const*);
template void ownResizeSuperAccumRows(const int16_t*, int64_t, int64_t, int64_t, int64_t, int64_t, const int32_t*,
                                      const float*, float* const*);
template void ownResizeSuperAccumRows(const float*, int64_t, int64_t, int64_t, int64_t, int64_t, const int32_t*,
                                      const float*, float* const*);

template void ownResizeSuperSumRows(const uint8_t*, int64_t, int64_t, int64_t, int64_t, int64_t, const int32_t*,
                                    const float*, float* const*);
template void ownResizeSuperSumRows(const uint16_t*, int64_t, int64_t, int64_t, int64_t, int64_t, const int32_t*,
                                    const float*, float* const*);
template void ownResizeSuperSumRows(const int16_t*, int64_t, int64_t, int64_t, int64_t, int64_t, const int32_t*,
                                    const float*, float* const*);
template void ownResizeSuperSumRows(const float*, int64_t, int64_t, int64_t, int64_t, int64_t, const int32_t*,
                                    const float*, float* const*);

}  // namespace rvx::resize
