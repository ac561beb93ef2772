// Antialiasing resizing. A tile is a body, whose integers are rounded in the caller's mode and saturated, inside a frame
// of the positions whose taps leave the source on a side that is not in memory. The frame takes the nearest edge pixel
// for each such tap, chains its rows from the first and truncates its integers; 32f is stored as computed by both.
#include "frame/export.h"
#include "geometry/resize/antialiasing_rows.h"
#include "geometry/resize/spec.h"

namespace rvx::resize {
namespace {

/// A rectangle of the tile, and where its pixels come from.
template <class T>
struct Part {
    Rows<const T> src;  ///< Starts at pixel (0, 0) of the whole source.
    Rows<T> dst;
    int64_t width, height;
    AxisTaps columns, rows;
    Pass pass;
};

/// The filtered forms of 2 * radius consecutive source rows, in rows of the work buffer: row r in slot r mod 2 * radius.
class RowRing {
public:
    RowRing(float* pRows, int64_t rowFloats, int64_t slots) : pRows_(pRows), rowFloats_(rowFloats), slots_(slots) {}

    float* slot(int64_t row) const { return pRows_ + ((row % slots_ + slots_) % slots_) * rowFloats_; }

    /// Calls fill(row, pOut) for each of the rows from `top` on that it does not hold.
    void moveTo(int64_t top, auto fill) {
        const int64_t begin = top > top_ ? std::max(top, top_ + slots_) : top;
        const int64_t end = top > top_ ? top + slots_ : std::min(top + slots_, top_);
        for (int64_t row = begin; row < end; ++row) fill(row, slot(row));
        top_ = top;
    }

private:
    float* pRows_;
    int64_t rowFloats_, slots_;
    int64_t top_ = INT64_MIN / 2;
};

/// The vertical pass of one destination row, from the filtered rows from `top` on.
template <class T>
void combine(const RowRing& ring, int64_t top, const AxisTaps& rows, int64_t y, Pass pass, int64_t length, T* pDst) {
    const int64_t taps = rows.count();
    const float* pWeights = rows.weights + y * taps;
    const float* fixed[6] = {};
    for (int64_t k = 0; k < std::min<int64_t>(taps, 6); ++k) fixed[k] = ring.slot(top + k);
    const auto chain = [&](auto at, auto sum, int64_t from) RVX_INLINE_LAMBDA {
        for (int64_t k = from; k < taps; ++k) sum = simd::fma(at(ring.slot(top + k)), pWeights[k], sum);
        return sum;
    };
    if (pass == Pass::frame || (std::is_floating_point_v<T> && taps > 6)) {
        return writeRow<simd::Rounding::towardZero>(
            pDst, length, [&](auto at) RVX_INLINE_LAMBDA { return chain(at, decltype(at(fixed[0]))(0.0f), 0); });
    }
    if (taps == 2) return blendRows(fixed[0], fixed[1], pWeights[1], length, pDst);
    if (taps == 4) return combineRows<4>(fixed, pWeights, length, pDst);
    if (taps == 6) return combineRows<6>(fixed, pWeights, length, pDst);
    // Integers go by fours, each but the first added to the sum of those before, and then a last pair.
    writeRow(pDst, length, [&](auto at) RVX_INLINE_LAMBDA {
        const auto row = [&](int64_t k) RVX_INLINE_LAMBDA { return at(ring.slot(top + k)); };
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
        const int64_t top = rows.firstTap(y);
        ring.moveTo(top, [&](int64_t row, float* pOut) { across.run(part.src[rows.limits.clamp(row)], pOut); });
        combine(ring, top, rows, y, part.pass, width * channels, part.dst[y] + first * channels);
    }
}

/// Each filter has its copy of the source span on the stack, so only one is made at a time.
template <class Across, class T, class Make>
[[gnu::noinline]] void walkStrips(const Part<T>& part, int channels, float* pRing, int64_t rowFloats, Make make) {
    for (int64_t first = 0, width = 0; first < part.width; first += width) {
        width = Across::widthFrom(part.columns, first, part.width);
        RowRing ring(pRing, rowFloats, part.rows.count());
        Across across = make(part.columns.from(first), width);
        walkStrip(part, first, width, channels, across, ring);
    }
}

template <class T, int C>
void walk(const Part<T>& part, float* pRing, int64_t rowFloats) {
    if (part.width <= 0 || part.height <= 0) return;
    const AxisTaps& columns = part.columns;
    if (columns.count() > 6) {
        walkStrips<ManyTaps<T, C>>(part, C, pRing, rowFloats,
                                   [](const AxisTaps& x, int64_t width) { return ManyTaps<T, C>(x, width); });
    } else {
        walkStrips<FewTaps<T, C>>(part, C, pRing, rowFloats,
                                  [&](const AxisTaps& x, int64_t width) { return FewTaps<T, C>(x, part.pass, width); });
    }
}

template <class T, int C>
[[gnu::noinline]] void resizeTile(const RvxiResizeSpec& spec, Rows<const T> src, Rows<T> dst, Point offset, Size size,
                                  RvxiBorderType border, Rvx8u* pBuffer) {
    const Point srcOffset = srcOffsetOf(spec, offset);
    const RvxiResizeAxis &x = spec.axisX, &y = spec.axisY;
    const int radius = spec.radiusX;
    // The source pixels that the columns of one side of the frame span.
    const auto sideBytes = [&](int64_t first, int64_t count) {
        return count ? (x.pIndex[first + count - 1] - x.pIndex[first] + 2 * radius) * C * int64_t{sizeof(T)} : 0;
    };
    const bool sidesFit =
        std::max(sideBytes(0, x.lowEdgeCount), sideBytes(x.dstLen - x.highEdgeCount, x.highEdgeCount)) <= 256;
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
    float* pRing = Carver(pBuffer).take<float>(2 * spec.radiusY * rowFloats, 32);
    const AxisTaps columns = AxisTaps{x.pIndex, x.pWeight, spec.radiusX, {}}.from(offset.x);
    const AxisTaps rows = AxisTaps{y.pIndex, y.pWeight, spec.radiusY, {}}.from(offset.y);
    const Part<T> whole = {
        src.from(-srcOffset.x * C, -srcOffset.y), dst, size.width, size.height, columns, rows, Pass::body};
    if ((border & rvxBorderInMem) == rvxBorderInMem) return walk<T, C>(whole, pRing, rowFloats);

    const Frame frame = frameOf(spec, offset, size, border);
    const int64_t top = frame.top, bottom = frame.bottom, left = frame.left, right = frame.right;
    const auto part = [&](int64_t row, int64_t endRow, int64_t column, int64_t endColumn, Pass pass) {
        Part<T> p = whole;
        p.dst = whole.dst.from(column * C, row);
        p.width = endColumn - column, p.height = endRow - row;
        p.columns = columns.from(column), p.rows = rows.from(row);
        if (pass == Pass::frame) {
            p.columns.limits = Limits(!(border & rvxBorderInMemLeft), !(border & rvxBorderInMemRight), x.srcLen);
            p.rows.limits = Limits(!(border & rvxBorderInMemTop), !(border & rvxBorderInMemBottom), y.srcLen);
        }
        p.pass = pass;
        walk<T, C>(p, pRing, rowFloats);
    };
    // Where the bands overlap, both would write the same pixels, from the same taps.
    const auto [width, height] = size;
    part(0, top, 0, width, Pass::frame);
    part(std::max(top, height - bottom), height, 0, width, Pass::frame);
    part(top, height - bottom, 0, left, Pass::frame);
    part(top, height - bottom, std::max(left, width - right), width, Pass::frame);
    part(top, height - bottom, left, width - right, Pass::body);
}

template <int C, class T, class Step, class PointType, class SizeType>
RvxStatus antialiased(const T* pSrc, Step srcStep, T* pDst, Step dstStep, PointType dstOffset, SizeType dstSize,
                      RvxiBorderType border, const T*, const RvxiResizeSpec* pSpec, Rvx8u* pBuffer) {
    const Point offset = dstOffset;
    const Size size = dstSize;
    RVX_CHECK(checkBorder(border));
    RVX_CHECK(notNull(pSrc, pDst, pSpec));
    RVX_CHECK(notNull(pBuffer));
    RVX_CHECK(notZero(size));
    const RvxiResizeSpec& spec = specIn(pSpec);
    RVX_CHECK(require(spec.tag == kTagOf<SizeType>, rvxStsBadSpec));
    RVX_CHECK(notEmpty(size));
    RVX_CHECK(require(wholeElements<T>(srcStep, dstStep), rvxStsBadStep));
    RVX_CHECK(checkOffset(spec, offset));
    RVX_CHECK(require(spec.antialiasing != 0, rvxStsNotSupported));
    resizeTile<T, C>(spec, Rows{pSrc, int64_t{srcStep}}, Rows{pDst, int64_t{dstStep}}, offset,
                     clipTile(spec, offset, size), border, pBuffer);
    return warnIfOversized(spec, size);
}

}  // namespace

RVX_EXPORT(rvxiResizeAntialiasing_8u_C1R, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_8u_C3R, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_8u_C4R, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_16u_C1R, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_16u_C3R, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_16u_C4R, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_16s_C1R, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_16s_C3R, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_16s_C4R, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_32f_C1R, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_32f_C3R, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_32f_C4R, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_8u_C1R_L, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_8u_C3R_L, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_8u_C4R_L, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_16u_C1R_L, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_16u_C3R_L, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_16u_C4R_L, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_16s_C1R_L, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_16s_C3R_L, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_16s_C4R_L, antialiased<4>);
RVX_EXPORT(rvxiResizeAntialiasing_32f_C1R_L, antialiased<1>);
RVX_EXPORT(rvxiResizeAntialiasing_32f_C3R_L, antialiased<3>);
RVX_EXPORT(rvxiResizeAntialiasing_32f_C4R_L, antialiased<4>);

}  // namespace rvx::resize
