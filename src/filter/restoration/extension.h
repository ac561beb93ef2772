// The extended observed image of the deconvolutions: the ROI, with margins in which each edge pixel fades by the share
// of the kernel that still overlaps the image.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/geometry.h"
#include "base/rows.h"
#include "base/spec_tag.h"

namespace rvx {

/// The kind of a deconvolution's state: the method and the channel count.
enum class Deconvolution : uint8_t { fft, lucyRichardson };
constexpr SpecTag deconvolutionTag(Deconvolution method, int channels) {
    return {0x4B6173D0, kindOf({uint32_t(method), uint32_t(channels)})};
}

/// A k x k kernel of one channel, whose elements lie `stride` floats apart.
struct KernelView {
    const float* p;
    int64_t k, stride = 1;

    float at(int64_t i, int64_t j) const { return loadValue(p + (i * k + j) * stride); }
    /// Over the half-open ranges of rows and columns, row by row, in single precision.
    float sum(int64_t r0, int64_t r1, int64_t c0, int64_t c1) const {
        float s = 0;
        for (int64_t i = r0; i < r1; ++i)
            for (int64_t j = c0; j < c1; ++j) s += at(i, j);
        return s;
    }
};

struct Window {
    int64_t lo, hi;
    bool operator==(const Window&) const = default;
};

/// Writes the (H + k - 1) x (W + k - 1) extended image: element (r, s) at grid + r * rowStride + s * stride, the ROI at
/// (k / 2, k / 2). `src` is one channel, `srcStride` floats apart. With T = 0, a normaliser of 0 gives non-finite cells.
inline void extendImage(float* grid, int64_t rowStride, int64_t stride, const float* src, int64_t srcStep,
                        int64_t srcStride, Size roi, KernelView kernel, float threshold) {
    const int64_t k = kernel.k, h = k / 2, q = k - 1 - h, w = roi.width, ht = roi.height;
    const auto pixel = [&](int64_t y, int64_t x) { return loadValue(addBytes(src, y * srcStep) + x * srcStride); };
    // The kernel rows of row r of the extended image, for the numerator and for the normaliser; likewise columns.
    const auto along = [&](int64_t r, int64_t n, bool numerator) -> Window {
        if (r < h) return numerator ? Window{k - 1 - r, k} : Window{q, k};
        if (r < h + n) return {std::max<int64_t>(0, h - (r - h)), std::min<int64_t>(k, n + q - (r - h))};
        const int64_t e = r - (h + n - 1);
        return numerator ? Window{0, q - e + 1} : Window{0, q + 1};
    };
    // Image rows with the same kernel rows share the values of their band columns, which are all that they compute.
    constexpr int64_t kCached = 256;
    float cachedNum[kCached], cachedNorm[kCached];
    Window cachedRows = {-1, -1};
    const bool caching = k - 1 <= kCached;
    for (int64_t r = 0; r < ht + k - 1; ++r) {
        float* row = grid + r * rowStride;
        const bool imageRow = r >= h && r < h + ht;
        const Window rows = along(r, ht, true), normRows = along(r, ht, false);
        const bool reuse = caching && imageRow && rows == cachedRows;
        if (caching && imageRow) cachedRows = rows;
        Window lastNum = {-1, -1}, lastNorm = {-1, -1};
        float numerator = 0, normaliser = 1;
        const int64_t y = std::clamp<int64_t>(r - h, 0, ht - 1);
        for (int64_t s = 0; s < w + k - 1; ++s) {
            const bool imageColumn = s >= h && s < h + w;
            if (imageRow && imageColumn) {
                storeValue(row + s * stride, pixel(y, s - h));
                continue;
            }
            const int64_t band = s < h ? s : s - w;  // the index of a band column
            if (!reuse) {
                Window cols = along(s, w, true);
                const Window normCols = along(s, w, false);
                if (imageColumn) {
                    // A band row takes the mirrored columns in its numerator.
                    const int64_t x = s - h;
                    cols = {std::max<int64_t>(0, x + k - w - q), std::min<int64_t>(k, x + k - h)};
                }
                if (!(cols == lastNum)) numerator = kernel.sum(rows.lo, rows.hi, cols.lo, cols.hi), lastNum = cols;
                if (!(normCols == lastNorm)) {
                    const float sum = kernel.sum(normRows.lo, normRows.hi, normCols.lo, normCols.hi);
                    normaliser = threshold > std::abs(sum) ? 1.0F : sum;
                    lastNorm = normCols;
                }
                if (caching && imageRow) cachedNum[band] = numerator, cachedNorm[band] = normaliser;
            } else {
                numerator = cachedNum[band], normaliser = cachedNorm[band];
            }
            const float v = pixel(y, std::clamp<int64_t>(s - h, 0, w - 1));
            storeValue(row + s * stride, (v * numerator) / normaliser);
        }
    }
}

/// Writes a result of the deconvolutions: element (y, x) of the grid, or +0 where its magnitude is not above the
/// threshold, so a NaN gives 0 too. The channel's elements of `dst` lie `dstStride` floats apart.
inline void writeAboveThreshold(const float* grid, int64_t rowStride, int64_t stride, float* dst, int64_t dstStep,
                                int64_t dstStride, Size roi, float threshold) {
    for (int64_t y = 0; y < roi.height; ++y) {
        float* row = addBytes(dst, y * dstStep);
        for (int64_t x = 0; x < roi.width; ++x) {
            const float v = grid[y * rowStride + x * stride];
            storeValue(row + dstStride * x, std::abs(v) > threshold ? v : 0.0F);
        }
    }
}

}  // namespace rvx
