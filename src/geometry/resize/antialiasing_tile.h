// Antialiasing resizing. A tile is a body, whose integers are rounded in the caller's mode and saturated, inside a frame
// of the positions whose taps leave the source on a side that is not in memory. The frame takes the nearest edge pixel
// for each such tap, chains its rows from the first and truncates its integers; 32f is stored as computed by both.
#pragma once

#include "geometry/resize/antialiasing_rows.h"
#include "geometry/resize/column_plan.h"
#include "geometry/resize/spec.h"

namespace rvx::resize {
namespace antialiasing {

constexpr int64_t kStagedBytes = StagedRow::kBytes;

/// The body blends two taps by the second one's weight; a frame takes both weights, as for any other count.
enum class Pass { body, frame };

/// A rectangle of the tile, and where its pixels come from.
template <class T>
struct Part {
    Rows<const T> src;  ///< Starts at pixel (0, 0) of the whole source.
    Rows<T> dst;
    int64_t width, height;
    AxisTaps columns, rows;
    Pass pass;  ///< Of the columns' sums, and of the rows' unless a row lies in [bodyBegin, bodyEnd).
    int64_t bodyBegin = 0, bodyEnd = 0;
    /// Whether the columns of the whole destination's part that holds these fit a staged copy, where they leave the
    /// source: the columns of a tile walk as those of the whole destination do.
    bool fitsStaged = true;

    Pass passOf(int64_t y) const { return y >= bodyBegin && y < bodyEnd ? Pass::body : pass; }
};

/// Rows of filtered floats in the work buffer, and room for pointers to them in order.
struct RingMemory {
    float* pRows;
    const float** pOrdered;
    int64_t rowFloats;
};

/// The filtered forms of 2 * radius consecutive source rows: row r in slot r mod 2 * radius.
class RowRing {
public:
    RowRing(const RingMemory& memory, int64_t slots)
        : pRows_(memory.pRows), pOrdered_(memory.pOrdered), rowFloats_(memory.rowFloats), slots_(slots) {}

    float* slot(int64_t row) const { return pRows_ + ((row % slots_ + slots_) % slots_) * rowFloats_; }

    /// Calls fill(row, pOut) for each of the rows from `top` on that it does not hold, and gives all of them in order.
    const float* const* moveTo(int64_t top, auto fill) {
        const int64_t begin = top > top_ ? std::max(top, top_ + slots_) : top;
        const int64_t end = top > top_ ? top + slots_ : std::min(top + slots_, top_);
        for (int64_t row = begin; row < end; ++row) fill(row, slot(row));
        if (top != top_)
            for (int64_t k = 0; k < slots_; ++k) pOrdered_[k] = slot(top + k);
        top_ = top;
        return pOrdered_;
    }

private:
    float* pRows_;
    const float** pOrdered_;
    int64_t rowFloats_, slots_;
    int64_t top_ = INT64_MIN / 2;
};

/// The vertical pass of one destination row.
template <class T>
void combine(const float* const* pRows, const AxisTaps& rows, int64_t y, Pass pass, int64_t length, T* pDst) {
    const int64_t taps = rows.count();
    const float* pWeights = rows.weights + y * taps;
    if (pass == Pass::frame || (std::is_floating_point_v<T> && taps > 6)) {
        return writeRow<simd::Rounding::towardZero>(pDst, length, [&](auto at) RVX_INLINE_LAMBDA {
            decltype(at(pRows[0])) sum = 0.0f;
            for (int64_t k = 0; k < taps; ++k) sum = simd::fma(at(pRows[k]), pWeights[k], sum);
            return sum;
        });
    }
    if (taps == 2) return blendRows(pRows[0], pRows[1], pWeights[1], length, pDst);
    if (taps == 4) return combineRows<4>(pRows, pWeights, length, pDst);
    if (taps == 6) return combineRows<6>(pRows, pWeights, length, pDst);
    // Integers go by fours, each but the first added to the sum of those before, and then a last pair.
    writeRow(pDst, length, [&](auto at) RVX_INLINE_LAMBDA {
        const auto row = [&](int64_t k) RVX_INLINE_LAMBDA { return at(pRows[k]); };
        const auto pair = [&](int64_t k) RVX_INLINE_LAMBDA {
            return simd::fma(row(k), pWeights[k], row(k + 1) * pWeights[k + 1]);
        };
        auto sum = pair(0) + pair(2);
        int64_t k = 4;
        for (; k + 4 <= taps; k += 4)
            sum = simd::fma(row(k), pWeights[k], simd::fma(row(k + 1), pWeights[k + 1], sum)) + pair(k + 2);
        if (k < taps) sum = simd::fma(row(k + 1), pWeights[k + 1], simd::fma(row(k), pWeights[k], sum));
        return sum;
    });
}

/// Each source row that a strip of the part needs is filtered once, into the ring.
template <class T, class Across>
void walkStrip(const Part<T>& part, int64_t first, int64_t width, int channels, Across& across, RowRing& ring) {
    const AxisTaps& rows = part.rows;
    for (int64_t y = 0; y < part.height; ++y) {
        const auto filtered = ring.moveTo(
            rows.firstTap(y), [&](int64_t row, float* pOut) { across.run(part.src[rows.limits.clamp(row)], pOut); });
        combine(filtered, rows, y, part.passOf(y), width * channels, part.dst[y] + first * channels);
    }
}

/// Up to 14 taps across, the filter of a column plan: taps picked from windows of the source row.
template <class T, int Taps, class Across, int Weights = (Taps > 2 ? Taps : 1)>
struct Planned : RowFilter<T, float, float, Taps> {
    static constexpr int kWeights = Weights;
    RVX_INLINE static simd::Vec<float> across(auto tap, auto weight) {
        return Across::sum([&](int k) RVX_INLINE_LAMBDA { return Planned::valuesOf(tap(k)); }, weight);
    }
};

/// Two taps in the body: the plan keeps the second weight alone.
struct LerpBySecond {
    RVX_INLINE static auto sum(auto value, auto weight) { return simd::lerp(value(0), value(1), weight(0)); }
};

/// Returns false, having done nothing, where the side of the frame that a staged copy would hold spans too many bytes.
template <class Filter, class T>
[[gnu::noinline]] bool walkPlanned(const Part<T>& part, int channels, const RingMemory& memory) {
    const AxisTaps& x = part.columns;
    const bool bySecond = Filter::kTaps == 2 && Filter::kWeights == 1;
    ColumnPlan<Filter, 16> plan({x.index, x.weights + bySecond, x.count()}, part.width, channels);
    const int64_t pixelBytes = channels * int64_t{sizeof(T)};
    const auto src = rowsOf<uint8_t>(part.src.origin, part.src.step).from(plan.firstPixel() * pixelBytes, 0);
    // Every plan that overreads fits a staged copy, so that both back ends take the same walk.
    static_assert(StagedRow::kHolds<Filter>);
    const bool isCut = x.limits.cut(plan.firstPixel(), plan.pixelCount());
    if (isCut && (!part.fitsStaged || plan.pixelCount() * pixelBytes > kStagedBytes)) return false;
    const bool isStaged = isCut || plan.overreads();
    StagedRow staged(plan.firstPixel(), isStaged ? plan.pixelCount() : 0, pixelBytes, x.limits);
    const AxisTaps& rows = part.rows;
    for (int64_t done = 0; const int64_t length = plan.nextStrip(); done += length) {
        RowRing ring(memory, rows.count());
        for (int64_t y = 0; y < part.height; ++y) {
            const auto filtered = ring.moveTo(rows.firstTap(y), [&](int64_t row, float* pOut) {
                const uint8_t* pRow = src[rows.limits.clamp(row)];
                if (isStaged) pRow = staged.of(pRow);
                plan.runInto(pRow, pRow, pOut);
            });
            combine(filtered, rows, y, part.passOf(y), length, part.dst[y] + done);
        }
    }
    return true;
}

/// Whether a column plan served the part: its taps, and any staged copy of the pixels that they span, fit.
template <class T, int C>
bool walksPlanned(const Part<T>& part, const RingMemory& memory) {
    if (part.columns.count() > 14) return false;
    const auto plan = [&]<int Taps, class Across, int Weights = (Taps > 2 ? Taps : 1)>() {
        return walkPlanned<Planned<T, Taps, Across, Weights>>(part, C, memory);
    };
    using Across4C4 = std::conditional_t<std::is_integral_v<T>, Across4IntegerC4, Across4>;
    switch (part.columns.count()) {
    case 2:
        if (part.pass == Pass::body) return plan.template operator()<2, LerpBySecond>();
        return plan.template operator()<2, Grouping<Chain<0, 1>>, 2>();
    case 4: return plan.template operator()<4, std::conditional_t<C == 4, Across4C4, Across4>>();
    case 6: return plan.template operator()<6, std::conditional_t<C == 1, Across6C1, Across6>>();
    case 8: return plan.template operator()<8, ChainFromZero<8>>();
    case 10: return plan.template operator()<10, ChainFromZero<10>>();
    case 12: return plan.template operator()<12, ChainFromZero<12>>();
    default: return plan.template operator()<14, ChainFromZero<14>>();
    }
}

/// Beyond 14 taps, or where a plan would stage more pixels than it can, which up to 6 taps never do. Its copy of the
/// span has a frame of its own, apart from the plans'.
template <class T, int C>
[[gnu::noinline]] void walkMany(const Part<T>& part, const RingMemory& memory) {
    for (int64_t first = 0, width = 0; first < part.width; first += width) {
        width = ManyTaps<T, C>::widthFrom(part.columns, first, part.width);
        RowRing ring(memory, part.rows.count());
        ManyTaps<T, C> across(part.columns.from(first), width);
        walkStrip(part, first, width, C, across, ring);
    }
}

template <class T, int C>
void walk(const Part<T>& part, const RingMemory& memory) {
    if (part.width > 0 && part.height > 0 && !walksPlanned<T, C>(part, memory)) walkMany<T, C>(part, memory);
}

}  // namespace antialiasing

template <class T, int C>
void ownResizeAntialiasingTile(const RvxiResizeSpec& spec, Rows<const T> src, Rows<T> dst, Point offset, Size size,
                               RvxiBorderType border, Rvx8u* pBuffer) {
    using namespace antialiasing;
    const Point srcOffset = srcOffsetOf(spec, offset);
    const RvxiResizeAxis &x = spec.axisX, &y = spec.axisY;
    const int radius = spec.radiusX;
    // The source pixels that the columns of one side of the frame span.
    const auto sideBytes = [&](int64_t first, int64_t count) {
        return count ? (x.pIndex[first + count - 1] - x.pIndex[first] + 2 * radius) * C * int64_t{sizeof(T)} : 0;
    };
    const bool sidesFit =
        std::max(sideBytes(0, x.lowEdgeCount), sideBytes(x.dstLen - x.highEdgeCount, x.highEdgeCount)) <= kStagedBytes;
    if (radius == spec.radiusY && radius >= 2 && radius <= 7 && sidesFit) {
        // The column plans of the cubic and Lanczos walk serve, with this frame's own rows.
        const Block<T> block = {.src = src.from(-srcOffset.x * C, -srcOffset.y),
                                .dst = dst,
                                .size = size,
                                .channels = C,
                                .columns = AxisTable<float>{x.pIndex, x.pWeight, 2 * radius}.from(offset.x),
                                .rows = AxisTable<float>{y.pIndex, y.pWeight, 2 * radius}.from(offset.y)};
        return ownResizeAntialiasingConvolve(block, radius, frameOf(spec, offset, size, border));
    }
    const int64_t rowFloats = (C * size.width + 7) / 8 * 8;  // whole 32-byte blocks
    Carver work(pBuffer);
    const int64_t slots = 2 * int64_t{spec.radiusY};
    float* pRows = work.take<float>(slots * rowFloats, 32);
    const RingMemory memory = {pRows, work.take<const float*>(slots, 32), rowFloats};
    const AxisTaps columns = AxisTaps{x.pIndex, x.pWeight, spec.radiusX, {}}.from(offset.x);
    const AxisTaps rows = AxisTaps{y.pIndex, y.pWeight, spec.radiusY, {}}.from(offset.y);
    const Part<T> whole = {
        src.from(-srcOffset.x * C, -srcOffset.y), dst, size.width, size.height, columns, rows, Pass::body};
    const Frame frame = frameOf(spec, offset, size, border);
    const int64_t top = frame.top, bottom = frame.bottom, left = frame.left, right = frame.right;
    // The whole destination's parts of the sides, which a tile's share of a side takes after.
    const Frame wholeFrame = frameOf(spec, {0, 0}, {x.dstLen, y.dstLen}, border);
    const int64_t highFirst = std::max(wholeFrame.left, x.dstLen - wholeFrame.right);
    const bool lowFits = sideBytes(0, wholeFrame.left) <= kStagedBytes;
    const bool highFits = sideBytes(highFirst, x.dstLen - highFirst) <= kStagedBytes;
    const auto part = [&](int64_t row, int64_t endRow, int64_t column, int64_t endColumn, Pass pass,
                          int64_t bodyBegin = 0, int64_t bodyEnd = 0, bool fitsStaged = true) {
        Part<T> p = whole;
        p.dst = whole.dst.from(column * C, row);
        p.width = endColumn - column, p.height = endRow - row;
        p.columns = columns.from(column), p.rows = rows.from(row);
        p.columns.limits = Limits(!(border & rvxBorderInMemLeft), !(border & rvxBorderInMemRight), x.srcLen);
        p.rows.limits = Limits(!(border & rvxBorderInMemTop), !(border & rvxBorderInMemBottom), y.srcLen);
        p.pass = pass, p.bodyBegin = bodyBegin - row, p.bodyEnd = bodyEnd - row;
        p.fitsStaged = fitsStaged;
        walk<T, C>(p, memory);
    };
    // The inner columns, whose top and bottom rows are in the frame; where the bands overlap, both would write the
    // same pixels, from the same taps. Only two taps across sum differently in the frame.
    const auto [width, height] = size;
    if (columns.count() > 2) {
        part(0, height, left, width - right, Pass::frame, top, height - bottom);
    } else {
        part(0, top, left, width - right, Pass::frame);
        part(std::max(top, height - bottom), height, left, width - right, Pass::frame);
        part(top, height - bottom, left, width - right, Pass::body, top, height - bottom);
    }
    part(0, height, 0, left, Pass::frame, 0, 0, lowFits);
    part(0, height, std::max(left, width - right), width, Pass::frame, 0, 0, highFits);
}

}  // namespace rvx::resize
