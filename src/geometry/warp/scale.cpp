// The linear warp of 16u, 16s and 32f for a map that only scales and shifts: a resize, and around it, for a constant
// border, bands in which the source fades into the constant.
#include "geometry/resize/resize.h"
#include "geometry/warp/pixel.h"
#include "geometry/warp/tile.h"

namespace rvx::warp {
namespace {

/// A band pixel blends two taps along the source's edge, p to q by `along`, and then that value with the constant b by
/// `across`. These are the groupings in use; they differ only in rounding.
enum class Order {
    toConstant,  ///< The only one in which the constant is the second tap of the blend across.
    blendFirst,
    constantFirst,
    tapLast,
    pIsConstant,
    qIsConstant,
};

using Floats = simd::Vec<float>;

RVX_INLINE Floats fade(Order order, Floats p, Floats q, Floats along, Floats across, Floats b) {
    const Floats rise = q - p, edge = fma(rise, along, p);
    switch (order) {
    case Order::toConstant: return fma(b - edge, across, edge);
    case Order::blendFirst: return fma(edge - b, across, b);
    case Order::constantFirst: return fma(fma(rise, along, p - b), across, b);
    case Order::tapLast: return fma(fms(rise, along, b) + p, across, b);
    case Order::pIsConstant: return fma(rise * along, across, b);
    default: return fma(rise, fms(across, along, across), b);
    }
}

/// The orders of the pixels that fade in from the constant: in the top band, by where their column lies in the source,
/// and in the band before the source's first column.
struct Orders {
    Order topBefore, topInside, topBeyond, side;
};

template <class T, int C>
constexpr Orders ordersOf() {
    using enum Order;
    if (std::is_integral_v<T>)
        return C == 1 ? Orders{blendFirst, tapLast, blendFirst, constantFirst}
                      : Orders{pIsConstant, tapLast, tapLast, tapLast};
    return C == 1 ? Orders{blendFirst, constantFirst, blendFirst, constantFirst}
                  : Orders{pIsConstant, constantFirst, qIsConstant, constantFirst};
}

/// Writes the parts of the bands. The columns of a part all lie before the source, inside it, or beyond it.
template <class T, int C>
class Bands {
    static constexpr int kBlock = Floats::kSize;
    static constexpr Orders kOrders = ordersOf<T, C>();
    using Planes = std::array<Floats, C>;

public:
    explicit Bands(const Tile& tile)
        : tile_(tile), columns_(tile.spec.scaleTables->x), rows_(tile.spec.scaleTables->y) {}

    /// All rows of such a part show the same source row. Top and bottom are those of the destination.
    void writeTopOrBottom(const Box& part) const {
        if (part.empty()) return;
        const int64_t firstTap = columns_.indexAt(part.columns.first), edgeRow = rows_.indexAt(part.rows.first);
        const Order order = part.rows.first > rows_.inside.last ? Order::toConstant
                            : firstTap < 0                      ? kOrders.topBefore
                            : firstTap < tile_.src.lastColumn   ? kOrders.topInside
                                                                : kOrders.topBeyond;
        for (int64_t x = part.columns.first; x <= part.columns.last; x += kBlock) {
            const int64_t count = countFrom(x, part);
            const Planes p = taps(x, count, 0, edgeRow), q = taps(x, count, 1, edgeRow);
            for (int64_t y = part.rows.first; y <= part.rows.last; ++y) {
                const float wy = rows_.weightAt(y);
                write(order, p, q, weights(x, count), rows_.mirrored ? 1 - wy : wy, tile_.at(x, y), count);
            }
        }
    }

    /// All columns of such a part show the same source column.
    void writeSide(const Box& part) const {
        if (part.empty()) return;
        const int64_t edgeColumn = columns_.indexAt(part.columns.first);
        const Order order = edgeColumn < 0 ? kOrders.side : Order::toConstant;
        for (int64_t y = part.rows.first; y <= part.rows.last; ++y) {
            const Planes p = repeated(tile_.src.nearestTo(edgeColumn, rows_.indexAt(y))),
                         q = repeated(tile_.src.nearestTo(edgeColumn, rows_.indexAt(y) + 1));
            for (int64_t x = part.columns.first; x <= part.columns.last; x += kBlock) {
                const int64_t count = countFrom(x, part);
                write(order, p, q, rows_.weightAt(y), weights(x, count), tile_.at(x, y), count);
            }
        }
    }

private:
    static int64_t countFrom(int64_t x, const Box& part) { return simd::countFrom<kBlock>(part.columns.last + 1, x); }

    RVX_INLINE Floats weights(int64_t x, int64_t count) const {
        return simd::load(columns_.weight + (x - columns_.range.first), count);
    }

    RVX_INLINE static Planes repeated(const std::byte* pixel) {
        Planes planes;
        simd::unroll<C>([&](int c) RVX_INLINE_LAMBDA { planes[c] = float(elementOf<T>(pixel, c)); });
        return planes;
    }

    /// The first or second taps of `count` columns, in one source row.
    RVX_INLINE Planes taps(int64_t x, int64_t count, int which, int64_t row) const {
        float lanes[C][kBlock] = {};
        for (int i = 0; i < count; ++i) {
            const int64_t column = columns_.indexAt(x + i) + which;
            const std::byte* const pixel =
                tile_.src.box().columns.contains(column) ? tile_.src.nearestTo(column, row) : tile_.borderPixel;
            for (int c = 0; c < C; ++c) lanes[c][i] = elementOf<T>(pixel, c);
        }
        Planes planes;
        simd::unroll<C>([&](int c) RVX_INLINE_LAMBDA { planes[c] = simd::load(lanes[c]); });
        return planes;
    }

    RVX_INLINE void write(Order order, const Planes& p, const Planes& q, Floats along, Floats across, std::byte* dst,
                          int64_t count) const {
        Planes values = repeated(tile_.borderPixel);
        simd::unroll<C>([&](int c)
                            RVX_INLINE_LAMBDA { values[c] = fade(order, p[c], q[c], along, across, values[c]); });
        if constexpr (C > 1) values = simd::interleave(values);
        simd::unroll<C>([&](int k) RVX_INLINE_LAMBDA {
            if (const int64_t elements = simd::countFrom<kBlock>(count * C, k * kBlock))
                storeElements(reinterpret_cast<T*>(dst) + k * kBlock, values[k], elements);
        });
    }

    const Tile& tile_;
    const ScaleAxis &columns_, &rows_;
};

resize::AxisTable<float> tableFrom(const ScaleAxis& axis, int64_t first) {
    return resize::AxisTable<float>{axis.index, axis.weight}.from(first - axis.range.first);
}

template <class T, int C>
void writeScaled(const Tile& tile, const Box& box) {
    const auto& [columns, rows] = *tile.spec.scaleTables;
    const Box block = Box{columns.inside, rows.inside} & box;
    const Range left = columns.range.before(columns.inside), right = columns.range.after(columns.inside);
    const Bands<T, C> bands(tile);
    for (const Range band : {rows.range.before(rows.inside), rows.range.after(rows.inside)})
        for (const Range part : {left, columns.inside, right}) bands.writeTopOrBottom(Box{part, band} & box);
    for (const Range band : {left, right}) bands.writeSide(Box{band, rows.inside} & box);
    if (block.empty()) return;
    resize::ownResizeLinear<T>({rowsOf<T>(tile.src.origin, tile.src.step), rowsOf<T>(tile.at(block), tile.dstStep),
                                block.size(), C, tableFrom(columns, block.columns.first),
                                tableFrom(rows, block.rows.first)});
}

}  // namespace

void warpScaled(const Tile& tile) {
    const Spec& spec = tile.spec;
    // A constant border with sides in memory has an outer region, but tables for the inner one only.
    Box box = tile.box & Box{spec.scaleTables->x.range, spec.scaleTables->y.range};
    if (const Region& region = spec.covered(); spec.border.type != rvxBorderReplicate)
        box = box & Box{region.columnsIn(region.rows.first), region.rows};
    if (spec.border.type == rvxBorderConst) tile.fillAround(box);
    withPixelType(spec, [&]<class T, int C>() {
        if constexpr (sizeof(T) == 2 || sizeof(T) == 4) writeScaled<T, C>(tile, box);
    });
}

}  // namespace rvx::warp
