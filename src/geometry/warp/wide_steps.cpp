// Rows of warps with a step beyond 31 bits. They are defined pixel by pixel, with one chain of sums through the whole
// row, and so differ from the usual rows in the last bits.
#include "geometry/warp/pixel.h"
#include "geometry/warp/tile.h"

namespace rvx::warp {
namespace {

/// Calls sample(x, position) for each written pixel.
template <class Sample>
void walkRow(const Tile& tile, const Row& row, Sample sample) {
    const AffineMap& map = tile.spec.toSource;
    const auto limit = [](double v) { return v > -kPositionLimit ? std::min(v, kPositionLimit) : -kPositionLimit; };
    Position p = map.alongRow(row.start, double(row.written.first));
    for (int64_t x = row.written.first; x <= row.written.last; ++x, p.x += map.c00, p.y += map.c10)
        sample(x, Position{limit(p.x), limit(p.y)});
}

void nearestRow(const Tile& tile, const Row& row) {
    walkRow(tile, row, [&](int64_t x, Position p) {
        std::memcpy(tile.at(x, row.y), tile.src.nearestTo(int64_t(p.x + 0.5), int64_t(p.y + 0.5)),
                    tile.src.format.bytes());
    });
}

/// The three groupings of (lower row's blend) - (upper row's blend).
enum class Order { differenceFirst, tapLast, rowFirst };

template <class T, int C>
constexpr Order orderOf(bool bordered) {
    if (std::is_same_v<T, int16_t> || (C == 4 && bordered)) return Order::rowFirst;
    return std::is_integral_v<T> && C > 1 && !bordered ? Order::tapLast : Order::differenceFirst;
}

template <class R>
R blend(Order order, const std::array<R, 4>& taps, R fx, R fy) {
    const R upper = std::fma(fx, taps[1] - taps[0], taps[0]), lowerSlope = taps[3] - taps[2];
    const R rise = order == Order::differenceFirst ? std::fma(fx, lowerSlope, taps[2] - upper)
                   : order == Order::tapLast       ? std::fma(fx, lowerSlope, -upper) + taps[2]
                                                   : std::fma(fx, lowerSlope, taps[2]) - upper;
    return std::fma(fy, rise, upper);
}

/// Except for 16s the floor is made of roundings to nearest, which miss it for a few values just above -1 and below 0.
template <class T>
int64_t firstTap(double v, int64_t last, bool interior) {
    const double floor = std::is_same_v<T, int16_t> || v == std::floor(v) ? std::floor(v) : std::nearbyint(v - 0.5);
    return interior ? std::clamp<int64_t>(int64_t(floor), 0, last - 1) : int64_t(floor);
}

template <class T, int C>
void linearRow(const Tile& tile, const Row& row) {
    const Source& src = tile.src;
    walkRow(tile, row, [&](int64_t x, Position p) {
        const bool interior = row.interior.contains(x),
                   bordered = !interior && tile.spec.border.kind() == rvxBorderConst;
        const int64_t left = firstTap<T>(p.x, src.lastColumn, interior),
                      upper = firstTap<T>(p.y, src.lastRow, interior);
        for (int c = 0; c < C; ++c) {
            std::array<Real<T>, 4> taps;
            for (int k = 0; k < 4; ++k) {
                const int64_t column = left + k % 2, line = upper + k / 2;
                taps[k] = elementOf<T>(
                    bordered && !src.box().contains(column, line) ? tile.borderPixel : src.nearestTo(column, line), c);
            }
            const Real<T> value =
                blend(orderOf<T, C>(bordered), taps, Real<T>(p.x - double(left)), Real<T>(p.y - double(upper)));
            setElement(tile.at(x, row.y), c, toElement<T>(value));
        }
    });
}

}  // namespace

RowKernel wideStepKernel(const Spec& spec) {
    if (spec.interpolation() == rvxInterpNearest) return nearestRow;
    return withPixelType(spec, []<class T, int C>() -> RowKernel { return linearRow<T, C>; });
}

}  // namespace rvx::warp
