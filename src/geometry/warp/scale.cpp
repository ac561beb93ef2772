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

float fade(Order order, float p, float q, float along, float across, float b) {
    const float rise = q - p, edge = std::fma(rise, along, p);
    switch (order) {
    case Order::toConstant: return std::fma(b - edge, across, edge);
    case Order::blendFirst: return std::fma(edge - b, across, b);
    case Order::constantFirst: return std::fma(std::fma(rise, along, p - b), across, b);
    case Order::tapLast: return std::fma(std::fma(rise, along, -b) + p, across, b);
    case Order::pIsConstant: return std::fma(rise * along, across, b);
    default: return std::fma(rise, std::fma(across, along, -across), b);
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

template <class T, int C>
void writeBand(const Tile& tile, const Box& band) {
    constexpr Orders kOrders = ordersOf<T, C>();
    const auto& [columns, rows] = *tile.spec.scaleTables;
    const Source& src = tile.src;
    const auto tap = [&](int64_t x, int64_t y) {
        return src.box().columns.contains(x) ? src.nearestTo(x, y) : tile.borderPixel;
    };

    for (int64_t y = band.rows.first; y <= band.rows.last; ++y) {
        const int64_t upper = rows.indexAt(y);
        const float wy = rows.weightAt(y);
        for (int64_t x = band.columns.first; x <= band.columns.last; ++x) {
            const int64_t left = columns.indexAt(x);
            const float wx = columns.weightAt(x);
            const auto write = [&](Order order, const std::byte* p, const std::byte* q, float along, float across) {
                for (int c = 0; c < C; ++c) {
                    const float value = fade(order, elementOf<T>(p, c), elementOf<T>(q, c), along, across,
                                             elementOf<T>(tile.borderPixel, c));
                    setElement(tile.at(x, y), c, toElement<T>(value));
                }
            };
            if (rows.inside.contains(y)) {
                write(left < 0 ? kOrders.side : Order::toConstant, src.nearestTo(left, upper),
                      src.nearestTo(left, upper + 1), wy, wx);
            } else {
                // Top and bottom are those of the destination, whichever source row they show.
                const Order inTop = left < 0                ? kOrders.topBefore
                                    : left < src.lastColumn ? kOrders.topInside
                                                            : kOrders.topBeyond;
                write(y < rows.inside.first ? inTop : Order::toConstant, tap(left, upper), tap(left + 1, upper), wx,
                      rows.mirrored ? 1 - wy : wy);
            }
        }
    }
}

resize::AxisTable<float> tableFrom(const ScaleAxis& axis, int64_t first) {
    return resize::AxisTable<float>{axis.index, axis.weight}.from(first - axis.range.first);
}

template <class T, int C>
void writeScaled(const Tile& tile, const Box& box) {
    const auto& [columns, rows] = *tile.spec.scaleTables;
    const Box inside{columns.inside, rows.inside}, block = inside & box;
    for (const Box& band : Box{columns.range, rows.range}.around(inside)) writeBand<T, C>(tile, band & box);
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
