// Rows of a nearest perspective warp whose source, widened by half a pixel, maps onto no convex region: each pixel
// takes the nearest source pixel when there is one, and the border value otherwise.
#include "geometry/warp/pixel.h"
#include "geometry/warp/walk.h"

namespace rvx::warp {
namespace {

using Eight = simd::Vec<double, 8>;

/// Positions in blocks of eight: the whole blocks of a run from its first column, and then the rest, each part starting
/// with one product a block and adding eight steps to the next. The division is exact.
class BlockPositions {
public:
    BlockPositions(const ProjectiveMap& m, const Row& row, Range run)
        : m_(m), row_(row), tail_(run.first + run.length() / 8 * 8) {
        start(run.first);
    }

    RVX_INLINE Positions take(int64_t) {
        const auto [lowX, lowY] = takeEight();
        const auto [highX, highY] = takeEight();
        return {simd::join(lowX, highX), simd::join(lowY, highY)};
    }

private:
    RVX_INLINE void start(int64_t column) {
        const auto first = [&](double slope, double atZero) RVX_INLINE_LAMBDA {
            return simd::fma(Eight(slope), simd::iota<double, 8>(),
                             std::fma(slope, double(column + 1), -(slope - atZero)));
        };
        x_ = first(m_.c00, row_.start.x), y_ = first(m_.c10, row_.start.y), w_ = first(m_.c20, row_.denominators[0]);
        column_ = column;
    }

    /// The next eight.
    RVX_INLINE std::pair<Eight, Eight> takeEight() {
        if (column_ == tail_ && !restarted_) start(tail_), restarted_ = true;
        const Eight r = 1.0 / w_;
        const std::pair<Eight, Eight> taken{x_ * r, r * y_};
        x_ += 8 * m_.c00, y_ += 8 * m_.c10, w_ += 8 * m_.c20;
        column_ += 8;
        return taken;
    }

    const ProjectiveMap& m_;
    const Row& row_;
    const int64_t tail_;  ///< Where the part after the whole blocks starts.
    int64_t column_;
    bool restarted_ = false;
    Eight x_, y_, w_;
};

/// Halves go up: a position is rounded to nearest, the mode in which the nearest warps run, and a half below the result
/// goes one further.
RVX_INLINE Coordinates nearestIndex(Coordinates v) {
    const Coordinates rounded = simd::round<simd::Rounding::current>(v);
    return simd::select(v - rounded == 0.5, simd::round<simd::Rounding::current>(v + 0.5), rounded);
}

template <int PixelBytes>
struct CheckedNearestSampler {
    static constexpr int kPixelBytes = PixelBytes;

    struct Batch {
        alignas(64) const std::byte* pixels[kBatch];
    };

    const Source src;
    const std::byte* const borderPixel;

    explicit CheckedNearestSampler(const Tile& tile) : src(tile.src), borderPixel(tile.borderPixel) {}

    RVX_INLINE void locate(Coordinates x, Coordinates y, Batch& batch) const {
        const Coordinates column = nearestIndex(x), row = nearestIndex(y);
        const auto inside = column >= 0.0 & column <= double(src.lastColumn) & row >= 0.0 & row <= double(src.lastRow);
        const auto offsets =
            offsetsOf(simd::select(inside, column, 0.0), simd::select(inside, row, 0.0), PixelBytes, src.step);
        const auto origin = int64_t(reinterpret_cast<uintptr_t>(src.origin)),
                   border = int64_t(reinterpret_cast<uintptr_t>(borderPixel));
        simd::store(reinterpret_cast<int64_t*>(batch.pixels),
                    simd::select(simd::maskFor<int64_t>(inside), offsets + origin, border));
    }

    RVX_INLINE void write(const Batch& batch, std::byte* dst) const {
        simd::unroll<kBatch>([&](int i)
                                 RVX_INLINE_LAMBDA { std::memcpy(dst + i * PixelBytes, batch.pixels[i], PixelBytes); });
    }

    RVX_INLINE void writeLast(const Batch& batch, std::byte* dst, int count) const {
        for (int i = 0; i < count; ++i) std::memcpy(dst + i * PixelBytes, batch.pixels[i], PixelBytes);
    }
};

template <int PixelBytes>
void perPixelRow(const Tile& tile, const Row& row) {
    sampleRunFrom<CheckedNearestSampler<PixelBytes>>(tile, row, row.written,
                                                     BlockPositions(tile.spec.toSource, row, row.written));
}

}  // namespace

RowKernel perPixelKernel(const Spec& spec) {
    return withPixelType(spec, []<class T, int C>() -> RowKernel { return perPixelRow<sizeof(T) * C>; });
}

}  // namespace rvx::warp
