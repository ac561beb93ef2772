// Rows of the nearest-neighbour warp.
#include "geometry/warp/pixel.h"
#include "geometry/warp/row_positions.h"

namespace rvx::warp {
namespace {

/// Even interior positions are clamped: the spans come from the forward map and the positions from its inverse, and an
/// ill-conditioned map lets the two disagree.
template <int PixelBytes, bool kInRegion>
struct NearestSampler {
    static constexpr int kPixelBytes = PixelBytes;
    static constexpr std::optional<double> kBias = 0.5;

    struct Batch {
        alignas(64) int64_t offsets[kBatch];
    };

    const Source src;

    explicit NearestSampler(const Tile& tile) : src(tile.src) {}

    RVX_INLINE void locate(Coordinates x, Coordinates y, Batch& batch) const {
        const Point first = firstPixelOf<kInRegion>(src);
        simd::store(batch.offsets, offsetsOf(indexWithin(x, first.x, src.lastColumn),
                                             indexWithin(y, first.y, src.lastRow), PixelBytes, src.step));
    }

    RVX_INLINE void write(const Batch& batch, std::byte* dst) const {
        simd::unroll<kBatch>([&](int i) RVX_INLINE_LAMBDA { copyPixel(batch, dst, i); });
    }

    RVX_INLINE void writeLast(const Batch& batch, std::byte* dst, int count) const {
        for (int i = 0; i < count; ++i) copyPixel(batch, dst, i);
    }

    RVX_INLINE void copyPixel(const Batch& batch, std::byte* dst, int i) const {
        std::memcpy(dst + i * PixelBytes, src.origin + batch.offsets[i], PixelBytes);
    }
};

/// Both parts of a run clamp alike, so a perspective row samples its written part as one run.
template <class Sampler>
void nearestListedRow(const Tile& tile, const Row& row) {
    sampleListedRun<Sampler>(tile, row, row.written);
}

}  // namespace

RowKernel nearestKernel(const Spec& spec) {
    if (spec.transformKind() == rvxWarpTransformPerspective) {
        return withPixelType(spec, [&]<class T, int C>() -> RowKernel {
            if (spec.srcRoiFinite) return listedRow<nearestListedRow<NearestSampler<sizeof(T) * C, true>>>;
            return listedRow<nearestListedRow<NearestSampler<sizeof(T) * C, false>>>;
        });
    }
    return withPixelType(spec, []<class T, int C>() -> RowKernel {
        constexpr bool kDouble = std::is_same_v<T, double>;
        constexpr int kInteriorGroup = kDouble && C > 1 ? 4 : 8, kRimGroup = kDouble && C == 1 ? 4 : 2;
        using Sampler = NearestSampler<sizeof(T) * C, false>;
        return sampleRow<sampleRun<kInteriorGroup, Seed::twoProducts, Sampler>,
                         sampleRun<kRimGroup, Seed::oneProduct, Sampler>>;
    });
}

}  // namespace rvx::warp
