#include <rvxip/features.h>

#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "base/checks.h"
#include "base/float_scope.h"
#include "base/rows.h"
#include "base/streaming.h"
#include "filter/border/regions.h"
#include "frame/export.h"
#include "stats/features/hog_spec.h"
#include "stats/pixel_vectors.h"

namespace rvx::stats::hog {
namespace {

constexpr int N = simd::kLanes<float>;
using Floats = simd::Vec<float>;
using Words = simd::Vec<int32_t>;

/// A line of source pixels beyond or inside the area: its first pixel, or null for the border value.
template <class T>
struct Line {
    const T* pixels;
};

/// The source over the area of the gradients, with the rule for each side beyond it.
template <int C, class T>
struct Source {
    Rows<const T> rows;
    int64_t width, height;
    filter::Border border;
    float value[3];

    Line<T> row(int64_t y) const {
        if (y >= 0 && y < height) return {rows[y]};
        const bool top = y < 0;
        if (border.inMemory(top ? rvxBorderInMemTop : rvxBorderInMemBottom)) return {rows[y]};
        if (border.kind() == rvxBorderReplicate) return {rows[top ? 0 : height - 1]};
        if (border.kind() == rvxBorderMirror) return {rows[top ? 1 : height - 2]};
        return {nullptr};
    }

    /// Channel c at column x of a line, for x from -1 to the width.
    float sample(Line<T> line, int64_t x, int c) const {
        if (!line.pixels) return value[c];
        if (x < 0 || x >= width) {
            const bool left = x < 0;
            if (!border.inMemory(left ? rvxBorderInMemLeft : rvxBorderInMemRight)) {
                if (border.kind() == rvxBorderReplicate) x = left ? 0 : width - 1;
                else if (border.kind() == rvxBorderMirror) x = left ? 1 : width - 2;
                else return value[c];
            }
        }
        return float(loadValue(line.pixels + C * x + c));
    }

    /// The channels of `count` pixels from column x of a line that lies in memory there, or the border value.
    template <class Count>
    RVX_INLINE std::array<Floats, C> load(Line<T> line, int64_t x, Count count) const {
        std::array<Floats, C> channels;
        if (!line.pixels) {
            for (int c = 0; c < C; ++c) channels[c] = value[c];
            return channels;
        }
        channels = loadVectors<C, float>(line.pixels + C * x, count * C);
        if constexpr (C > 1) channels = simd::deinterleave(channels);
        return channels;
    }
};

/// The channel with the largest gx^2 + gy^2, the first on a tie.
template <size_t C>
RVX_INLINE std::pair<Floats, Floats> strongest(const std::array<Floats, C>& gx, const std::array<Floats, C>& gy) {
    Floats x = gx[0], y = gy[0];
    if constexpr (C > 1) {
        Floats largest = fma(x, x, y * y);
        for (size_t c = 1; c < C; ++c) {
            const Floats squares = fma(gx[c], gx[c], gy[c] * gy[c]);
            const auto larger = squares > largest;
            x = select(larger, gx[c], x), y = select(larger, gy[c], y), largest = select(larger, squares, largest);
        }
    }
    return {x, y};
}

/// gx and gy of one row of the area.
template <int C, class T>
void gradientRow(const Source<C, T>& src, int64_t y, float* gx, float* gy) {
    const Line<T> row = src.row(y), up = src.row(y - 1), down = src.row(y + 1);
    const int64_t width = src.width;
    simd::forEachBlock<N>(width - 2, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
        const int64_t x = i + 1;
        const auto left = src.load(row, x - 1, count), right = src.load(row, x + 1, count);
        const auto above = src.load(up, x, count), below = src.load(down, x, count);
        std::array<Floats, C> dx, dy;
        for (int c = 0; c < C; ++c) dx[c] = right[c] - left[c], dy[c] = below[c] - above[c];
        const auto [chosenX, chosenY] = strongest(dx, dy);
        simd::store(gx + x, chosenX, count);
        simd::store(gy + x, chosenY, count);
    });
    for (const int64_t x : {int64_t{0}, width - 1}) {
        std::array<Floats, C> dx, dy;
        for (int c = 0; c < C; ++c) {
            dx[c] = src.sample(row, x + 1, c) - src.sample(row, x - 1, c);
            dy[c] = src.sample(down, x, c) - src.sample(up, x, c);
        }
        const auto [chosenX, chosenY] = strongest(dx, dy);
        storeValue(gx + x, lane(chosenX, 0));
        storeValue(gy + x, lane(chosenY, 0));
    }
}

/// The orientation of each gradient as a bin coordinate, its nearest bin b0 and their votes for b0 and the next bin,
/// in place of gx and gy. The formulas are those of whole vectors for every pixel. Returns whether every vote is
/// finite.
bool voteRow(float* gxVotes0, float* gyVotes1, int32_t* firstBins, int64_t width, float scale, int bins) {
    const float halfPi = std::bit_cast<float>(0x3FC90FDBu), pi = std::bit_cast<float>(0x40490FDBu);
    const float threeHalvesPi = std::bit_cast<float>(0x4096CBE4u), twoPi = std::bit_cast<float>(0x40C90FDBu);
    Floats zeros(0);  // a vote times 0 is NaN where the vote is not finite
    simd::forEachBlock<N>(width, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        const Floats gx = simd::load(gxVotes0 + x, count), gy = simd::load(gyVotes1 + x, count);
        const Floats x2 = gx * gx, y2 = gy * gy;
        const Floats divisor = fma(Floats(0.28f), min(x2, y2), max(x2, y2)) + 0x1p-52f;
        const Floats t = (gx * gy) / divisor;
        const Floats steepBase = select(gy < 0, Floats(threeHalvesPi), halfPi);
        const Floats flatBase = select(gx < 0, Floats(pi), select(gy < 0, Floats(twoPi), 0));
        const Floats angle = select(x2 < y2, steepBase - t, flatBase + t);
        const Floats v = angle * scale - 0.5f;
        const Floats below = simd::round<simd::Rounding::down>(v), f = v - below;
        // An undefined orientation votes as the coordinate 0 does, for the last bin and the first.
        Words b0 = select(isNan(v), Words(-1), simd::toInt32<simd::Rounding::towardZero>(below));
        b0 = select(b0 > bins - 1, b0 - bins, b0);
        b0 = select(b0 < 0, b0 + bins, b0);
        const Floats magnitude = sqrt(fma(gy, gy, gx * gx));
        const Floats first = magnitude * (1.0f - f), second = magnitude * f;
        simd::store(firstBins + x, b0, count);
        simd::store(gxVotes0 + x, first, count);
        simd::store(gyVotes1 + x, second, count);
        zeros = zeros + first * 0.0f + second * 0.0f;
    });
    return all(zeros == 0);
}

/// The planes of the work buffer: the first bins, the votes for them and for the next bins, rows of `pitch`.
struct Votes {
    const int32_t* bins;
    const float *first, *second;
    int64_t pitch;

    Votes from(int64_t offset) const { return {bins + offset, first + offset, second + offset, pitch}; }

    /// Asks for rows [top, bottom) of `width` elements ahead of their use. The planes were written long before the
    /// windows read them, and the processor does not foresee reads that jump from row to row.
    void prefetch(int64_t top, int64_t bottom, int64_t width) const {
        for (int64_t y = top; y < bottom; ++y)
            for (int64_t x = 0; x < width + 16; x += 16) {
                // The last element's line, whichever line the row starts in.
                const int64_t at = y * pitch + heldWithin(x, width);
                simd::prefetch(bins + at), simd::prefetch(first + at), simd::prefetch(second + at);
            }
    }
};

/// L2-Hys: scaled by the inverse norm, clipped, scaled again; then stored cell by cell.
RVX_INLINE void normalise(float* dst, Floats (&cells)[4], const Header& h) {
    Floats squares(0);
    for (const Floats& cell : cells) squares = fma(cell, cell, squares);
    const float scale = 1.0f / std::sqrt(simd::reduceSum(squares) + 0x1p-22f);
    Floats clipped(0);
    for (Floats& cell : cells) {
        cell = min(Floats(h.clipThreshold), cell * scale);  // a NaN stays NaN
        clipped = fma(cell, cell, clipped);
    }
    const float rescale = 1.0f / std::sqrt((simd::reduceSum(clipped) + 0x1p-23f) + 0x1p-23f);
    for (int k = 0; k < 4; ++k) simd::store(dst + k * h.binCount, cells[k] * rescale, h.binCount);
}

/// Cells of a block as bits: 1 top-left, 2 bottom-left, 4 top-right, 8 bottom-right.
template <unsigned Bits>
using Cells = std::integral_constant<unsigned, Bits>;

/// The descriptor of one window. The histogram of a block is a vector for each cell, a lane for each bin; each entry
/// is one chain of fused multiply-adds in pixel order.
///
/// A block pixel before the first cell's centre along an axis, or beyond the second's, has a weight of 0 toward the
/// cells on the far side. With finite votes, adding vote * 0 changes nothing, so the `Finite` kernel leaves out those
/// cells, row by row in three runs of columns; a NaN or infinite vote would make those entries NaN.
template <bool Finite>
void window(float* dst, const Votes& votes, const RvxiHOGSpec* spec, const Header& h) {
    const int64_t size = h.blockSize, stride = h.blockStride, near = h.cellSize / 2, far = size - near;
    // The bin of each lane, and the bin whose next bin it is. Lanes beyond the last bin take no vote.
    const Words own = simd::generate<int32_t>([&](int i) { return i < h.binCount ? i : -1; });
    const Words previous =
        simd::generate<int32_t>([&](int i) { return i < h.binCount ? (i + h.binCount - 1) % h.binCount : -1; });
    // Kept from being folded into the selects, which would then take more instructions.
    const Floats none = simd::inRegisters(Floats(0));
    const int64_t across = h.blocksAcross(), down = h.blocksDown();
    votes.prefetch(0, size, h.windowWidth);
    for (int64_t by = 0; by < down; ++by) {
        if (by + 1 < down) votes.prefetch(by * stride + size, (by + 1) * stride + size, h.windowWidth);
        for (int64_t bx = 0; bx < across; ++bx) {
            Floats cells[4] = {};
            const Votes block = votes.from(by * stride * votes.pitch + bx * stride);
            for (int64_t r = 0; r < size; ++r) {
                const Votes row = block.from(r * votes.pitch);
                const float* weight = weights(spec, r, 0, size);
                // Adds the votes of columns [from, to) into the chosen cells.
                const auto run = [&](auto cellBits, int64_t from, int64_t to) RVX_INLINE_LAMBDA {
                    constexpr unsigned kCells = decltype(cellBits)::value;
                    for (int64_t c = from; c < to; ++c) {
                        const Words first = loadValue(row.bins + c);
                        const Floats vote = select(own == first, Floats(loadValue(row.first + c)),
                                                   select(previous == first, Floats(loadValue(row.second + c)), none));
                        simd::unroll<4>([&](auto k) RVX_INLINE_LAMBDA {
                            if constexpr (kCells >> k & 1)
                                cells[k] = fma(vote, Floats(loadValue(weight + 4 * c + k)), cells[k]);
                        });
                    }
                };
                const auto runs = [&](auto first, auto middle, auto last) RVX_INLINE_LAMBDA {
                    run(first, 0, near), run(middle, near, far), run(last, far, size);
                };
                if constexpr (!Finite) run(Cells<15>{}, 0, size);
                else if (r < near) runs(Cells<1>{}, Cells<5>{}, Cells<4>{});
                else if (r < far) runs(Cells<3>{}, Cells<15>{}, Cells<12>{});
                else runs(Cells<2>{}, Cells<10>{}, Cells<8>{});
            }
            const int64_t index = h.blockOrderByColumns == 0 ? by * across + bx : bx * down + by;
            normalise(dst + index * h.histogramLength, cells, h);
        }
    }
}

template <int C, class T, class Value>
RvxStatus describe(const T* pSrc, int srcStep, RvxiSize roiSize, const RvxiPoint* pLocations, int locationCount,
                   Rvx32f* pDst, const RvxiHOGSpec* pSpec, RvxiBorderType borderType, Value borderValue,
                   Rvx8u* pBuffer) {
    RVX_CHECK(notNull(pSpec, pSrc, pDst, pBuffer));
    if constexpr (C == 3) RVX_CHECK(notNull(borderValue));
    Header h;
    RVX_CHECK(readHeader(pSpec, h));
    RVX_CHECK(positiveSteps(srcStep));
    RVX_CHECK(require(wholeElements<T>(srcStep), rvxStsStepNotMultiple));
    RVX_CHECK(require(roiSize.width >= h.windowWidth && roiSize.height >= h.windowHeight, rvxStsBadSize));
    RVX_CHECK(require(locationCount >= 1, rvxStsBadArgument));
    RVX_CHECK(require(pLocations || locationCount == 1, rvxStsNullPointer));
    const filter::Border border{borderType, nullptr};
    RVX_CHECK(border.checkType());

    // The gradients cover the ROI cut down to whole strides beyond one block; its borders lie at that area's edges.
    const int64_t size = h.blockSize, stride = h.blockStride;
    const int64_t width = size + (roiSize.width - size) / stride * stride;
    const int64_t height = size + (roiSize.height - size) / stride * stride, n = width * height;
    Source<C, T> src{{pSrc, srcStep}, width, height, border, {}};
    for (int c = 0; c < C; ++c) {
        if constexpr (C == 1) src.value[c] = float(borderValue);
        else src.value[c] = float(loadValue(borderValue + c));
    }
    const auto bins = reinterpret_cast<int32_t*>(pBuffer);
    const auto first = reinterpret_cast<float*>(pBuffer + 4 * n), second = reinterpret_cast<float*>(pBuffer + 8 * n);
    const auto scale = float(h.binCount / std::numbers::pi);
    // The rows of votes are made, top down, when the first window that reaches them comes, so that windows that come
    // down the image find them in the caches. `finite` says whether every vote made so far, the window's among them,
    // is finite.
    int64_t made = 0;
    bool finite = true;
    const auto makeRows = [&](int64_t end) {
        for (; made < end; ++made) {
            const int64_t offset = made * width;
            gradientRow(src, made, first + offset, second + offset);
            finite &= voteRow(first + offset, second + offset, bins + offset, width, scale, h.binCount);
        }
    };

    const Votes votes{bins, first, second, width};
    float* out = pDst;
    for (int i = 0; i < locationCount; ++i) {
        const RvxiPoint at = pLocations ? loadValue(pLocations + i) : RvxiPoint{0, 0};
        if (at.x < 0 || at.y < 0 || at.x + int64_t{h.windowWidth} > width || at.y + int64_t{h.windowHeight} > height)
            continue;
        makeRows(at.y + h.windowHeight);
        (finite ? window<true> : window<false>)(out, votes.from(at.y * width + at.x), pSpec, h);
        out += h.descriptorLength;
    }
    return rvxStsNoError;
}

/// The orientation picks one of two branches by comparing squares, and each pixel's bins by rounding down, so that a
/// step rounded in another direction can move a vote between bins, far beyond the last bits: the descriptors are
/// made in the default arithmetic, whatever the caller's.
template <int C, class T, class Value>
RvxStatus descriptors(const T* pSrc, int srcStep, RvxiSize roiSize, const RvxiPoint* pLocations, int locationCount,
                      Rvx32f* pDst, const RvxiHOGSpec* pSpec, RvxiBorderType borderType, Value borderValue,
                      Rvx8u* pBuffer) {
    return roundingToNearest<describe<C, T, Value>>(pSrc, srcStep, roiSize, pLocations, locationCount, pDst, pSpec,
                                                    borderType, borderValue, pBuffer);
}

}  // namespace

RVX_EXPORT(rvxiHOG_8u32f_C1R, descriptors<1>);
RVX_EXPORT(rvxiHOG_8u32f_C3R, descriptors<3>);
RVX_EXPORT(rvxiHOG_16u32f_C1R, descriptors<1>);
RVX_EXPORT(rvxiHOG_16u32f_C3R, descriptors<3>);
RVX_EXPORT(rvxiHOG_16s32f_C1R, descriptors<1>);
RVX_EXPORT(rvxiHOG_16s32f_C3R, descriptors<3>);
RVX_EXPORT(rvxiHOG_32f_C1R, descriptors<1>);
RVX_EXPORT(rvxiHOG_32f_C3R, descriptors<3>);

}  // namespace rvx::stats::hog
