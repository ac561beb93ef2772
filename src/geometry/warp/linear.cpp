// Rows of the linear warp.
#include "geometry/warp/bilinear.h"
#include "geometry/warp/row_positions.h"

namespace rvx::warp {
namespace {

using simd::Rounding;

/// Writes the first `count` pixels of a batch.
template <class T, int C>
RVX_OUT_OF_LINE void blendSome(const Source& src, const Neighbourhoods<T>& at, const BlendExceptions<T>& exceptions,
                               std::byte* dst, int count) {
    alignas(64) std::byte pixels[kBatch * C * sizeof(T)];
    blendBatch<T, C>(src.origin, src.step, at, exceptions, count == kBatch ? dst : pixels);
    if (count < kBatch) std::memcpy(dst, pixels, count * C * sizeof(T));
}

/// Up to here every whole number is a float.
inline constexpr int64_t kWholeFloats = int64_t{1} << 24;

template <class T, int C>
struct LinearSampler {
    static constexpr int kPixelBytes = sizeof(T) * C;
    static constexpr std::optional<double> kBias = std::nullopt;
};

/// Pixels whose positions lie within the source. The last column or row is reached from the one before it.
template <class T, int C, bool kInRegion>
struct InteriorSampler : LinearSampler<T, C> {
    using Batch = Neighbourhoods<T>;

    const Source src;

    explicit InteriorSampler(const Tile& tile) : src(tile.src) {}

    RVX_INLINE void locate(Coordinates x, Coordinates y, Batch& batch) const {
        const Point first = firstPixelOf<kInRegion>(src);
        simd::store(batch.offsets, offsetsOf(split(x, first.x, src.lastColumn, batch.fx),
                                             split(y, first.y, src.lastRow, batch.fy), sizeof(T) * C, src.step));
    }

    RVX_INLINE void write(const Batch& batch, std::byte* dst) const {
        blendBatch<T, C>(src.origin, src.step, batch, NoBlendExceptions{}, dst);
    }

    /// The exceptions are the group of four and the single pixel at the end of a run.
    RVX_INLINE void writeLast(const Batch& batch, std::byte* dst, int count) const {
        blendSome<T, C>(src, batch, {count & 4 ? count & 8 : kBatch, count & ~1}, dst, count);
    }

    /// Returns the index of the first tap, from `first` to `last` - 1. It is clamped because an ill-conditioned map can
    /// lead outside the spans, and a position on a region's edge can round to beyond it.
    RVX_INLINE static Coordinates split(Coordinates v, int64_t first, int64_t last, Real<T>* fractions) {
        if constexpr (sizeof(T) == 1) {
            // 8u positions are floats. While every index is one too, the split stays in floats and saves conversions:
            // the fraction is exact, or so far beyond the last index that both round to the position itself.
            const simd::Vec<float, kBatch> narrowed = simd::convert<float>(v);
            if (last - 1 <= kWholeFloats) [[likely]] {
                const auto index =
                    simd::round<Rounding::towardZero>(simd::clamp(narrowed, float(first), float(last - 1)));
                simd::store(fractions, narrowed - index);
                return simd::convert<double>(index);
            }
            v = simd::convert<double>(narrowed);
        }
        const Coordinates index = indexWithin(v, first, last - 1);
        simd::store(fractions, simd::convert<Real<T>>(v - index));
        return index;
    }
};

/// Pixels whose positions may lie anywhere, with taps in the source or in its border.
template <class T, int C, bool kInRegion>
struct RimSampler : LinearSampler<T, C> {
    struct Batch {
        Neighbourhoods<T> at;
        Overhang<T> overhang;
    };

    const Source src;
    const bool isConstant;
    Real<T> constant[4];

    explicit RimSampler(const Tile& tile) : src(tile.src), isConstant(tile.spec.border.kind() == rvxBorderConst) {
        for (int c = 0; c < 4; ++c) constant[c] = elementOf<T>(tile.borderPixel, c);
    }

    RVX_INLINE void locate(Coordinates x, Coordinates y, Batch& batch) const {
        const Point first = firstPixelOf<kInRegion>(src);
        const Coordinates column = split(x, first.x, src.lastColumn, batch.at.fx, batch.overhang.columns),
                          row = split(y, first.y, src.lastRow, batch.at.fy, batch.overhang.rows);
        simd::store(batch.at.offsets, offsetsOf(column, row, sizeof(T) * C, src.step));
    }

    RVX_INLINE void write(const Batch& batch, std::byte* dst) const { writeLast(batch, dst, kBatch); }

    RVX_INLINE void writeLast(const Batch& batch, std::byte* dst, int count) const {
        blendSome<T, C>(src, batch.at,
                        {.unfusedFrom = 0, .overhang = &batch.overhang, .constant = isConstant ? constant : nullptr},
                        dst, count);
    }

    /// Returns the index of the nearest pair of taps within the source.
    RVX_INLINE Coordinates split(Coordinates v, int64_t first, int64_t last, Real<T>* fractions,
                                 Real<T>* overhang) const {
        v = simd::clamp(v, -kPositionLimit, kPositionLimit);
        const Coordinates index = isConstant ? simd::round<Rounding::down>(v) : simd::round<Rounding::towardZero>(v);
        const Coordinates loaded = simd::clamp(index, double(first), double(last - 1));
        simd::store(fractions, simd::convert<Real<T>>(simd::max(v - index, 0.0)));
        simd::store(overhang, simd::convert<Real<T>>(index - loaded));
        return loaded;
    }
};

}  // namespace

RowKernel linearKernel(const Spec& spec) {
    if (spec.transformKind() == rvxWarpTransformPerspective) {
        return withPixelType(spec, [&]<class T, int C>() -> RowKernel {
            const auto listed = []<bool kInRegion>() -> RowKernel {
                return listedRow<sampleRow<sampleListedRun<InteriorSampler<T, C, kInRegion>>,
                                           sampleListedRun<RimSampler<T, C, kInRegion>>>>;
            };
            return spec.srcRoiFinite ? listed.template operator()<true>() : listed.template operator()<false>();
        });
    }
    return withPixelType(spec, []<class T, int C>() -> RowKernel {
        constexpr int kInteriorGroup = (C == 1 ? 8 : 4) / (std::is_same_v<T, double> ? 2 : 1);
        return sampleRow<sampleRun<kInteriorGroup, Seed::twoProducts, InteriorSampler<T, C, false>>,
                         sampleRun<1, Seed::oneProduct, RimSampler<T, C, false>>>;
    });
}

}  // namespace rvx::warp
