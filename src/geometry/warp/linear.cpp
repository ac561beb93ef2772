// Rows of the linear warp.
#include "geometry/warp/bilinear.h"

namespace rvx::warp {
namespace {

using simd::Rounding;

/// Writes the first `count` pixels of a batch.
template <class T, int C>
RVX_OUT_OF_LINE void blendSome(const std::byte* src, int64_t step, const Neighbourhoods<T>& at,
                               BlendExceptions exceptions, std::byte* dst, int count) {
    alignas(64) std::byte pixels[kBatch * C * sizeof(T)];
    blendBatch<T, C>(src, step, at, exceptions, pixels);
    std::memcpy(dst, pixels, count * C * sizeof(T));
}

template <class T, int C>
struct LinearSampler {
    static constexpr int kPixelBytes = sizeof(T) * C;
    static constexpr std::optional<double> kBias = std::nullopt;
};

/// Pixels whose positions lie within the source. The last column or row is reached from the one before it.
template <class T, int C>
struct InteriorSampler : LinearSampler<T, C> {
    using Batch = Neighbourhoods<T>;

    const Source src;

    explicit InteriorSampler(const Tile& tile) : src(tile.src) {}

    RVX_INLINE void locate(Coordinates x, Coordinates y, int64_t, Batch& batch) const {
        simd::store(batch.offsets, offsetsOf(split(x, src.lastColumn, batch.fx), split(y, src.lastRow, batch.fy),
                                             sizeof(T) * C, src.step));
    }

    RVX_INLINE void write(const Batch& batch, std::byte* dst) const {
        blendBatch<T, C>(src.origin, src.step, batch, NoBlendExceptions{}, dst);
    }

    /// The exceptions are the group of four and the single pixel at the end of a run.
    RVX_INLINE void writeLast(const Batch& batch, std::byte* dst, int count) const {
        blendSome<T, C>(src.origin, src.step, batch, {count & 4 ? count & 8 : kBatch, count & ~1}, dst, count);
    }

    /// Returns the index of the first tap. It is clamped because an ill-conditioned map can lead outside the spans.
    RVX_INLINE static Coordinates split(Coordinates v, int64_t last, Real<T>* fractions) {
        if constexpr (sizeof(T) == 1) v = simd::convert<double>(simd::convert<float>(v));
        const Coordinates index = indexUpTo(v, last - 1);
        simd::store(fractions, simd::convert<Real<T>>(v - index));
        return index;
    }
};

/// Finds the four taps of pixels that may lie anywhere, in the source or in the constant of its border.
class BorderedSource {
public:
    using Addresses = int64_t[4][kBatch];

    explicit BorderedSource(const Tile& tile)
        : src_(tile.src), constant_(tile.spec.border.kind() == rvxBorderConst ? tile.borderPixel : nullptr) {}

    template <class R>
    RVX_OUT_OF_LINE void locate(const Coordinates& x, const Coordinates& y, R* fx, R* fy, Addresses& taps) const {
        const Coordinates left = split(x, fx), upper = split(y, fy);
        simd::unroll<4>([&](int tap) RVX_INLINE_LAMBDA {
            simd::store(taps[tap], addressesOf(left + double(tap % 2), upper + double(tap / 2)));
        });
    }

private:
    template <class R>
    RVX_INLINE Coordinates split(Coordinates v, R* fractions) const {
        v = simd::clamp(v, -kPositionLimit, kPositionLimit);
        const Coordinates index = constant_ ? simd::round<Rounding::down>(v) : simd::round<Rounding::towardZero>(v);
        simd::store(fractions, simd::convert<R>(simd::max(v - index, 0.0)));
        return index;
    }

    RVX_INLINE simd::Vec<int64_t, kBatch> addressesOf(Coordinates column, Coordinates row) const {
        const Coordinates nearestColumn = simd::clamp(column, 0.0, double(src_.lastColumn));
        const Coordinates nearestRow = simd::clamp(row, 0.0, double(src_.lastRow));
        const auto nearest =
            offsetsOf(nearestColumn, nearestRow, src_.format.bytes(), src_.step) + intptr_t(src_.origin);
        if (!constant_) return nearest;
        return simd::select((column == nearestColumn) & (row == nearestRow), nearest, intptr_t(constant_));
    }

    const Source src_;
    const std::byte* const constant_;  ///< Null for a replicated border.
};

/// Pixels with taps outside the source. Their taps are copied, with the border applied, into a strip two rows high.
template <class T, int C>
struct RimSampler : LinearSampler<T, C> {
    using LinearSampler<T, C>::kPixelBytes;
    static constexpr int kStripStep = 2 * kBatch * kPixelBytes;

    struct Batch {
        Neighbourhoods<T> at;
        std::byte strip[2 * kStripStep];
    };

    const BorderedSource src;

    explicit RimSampler(const Tile& tile) : src(tile) {}

    RVX_INLINE void locate(Coordinates x, Coordinates y, int64_t remaining, Batch& batch) const {
        alignas(64) BorderedSource::Addresses taps;
        src.locate(x, y, batch.at.fx, batch.at.fy, taps);
        const int64_t count = std::min<int64_t>(remaining, kBatch);
        for (int i = 0; i < count; ++i) {
            simd::unroll<4>([&](int tap) RVX_INLINE_LAMBDA {
                std::memcpy(batch.strip + tap / 2 * kStripStep + (2 * i + tap % 2) * kPixelBytes,
                            reinterpret_cast<const void*>(taps[tap][i]), kPixelBytes);
            });
        }
        const auto offsets = simd::generate<int64_t, kBatch>([](int i) { return 2 * i * kPixelBytes; });
        simd::store(batch.at.offsets, simd::select(simd::firstLanes<int64_t, kBatch>(count), offsets, 0));
    }

    RVX_INLINE void write(const Batch& batch, std::byte* dst) const { writeLast(batch, dst, kBatch); }

    RVX_INLINE void writeLast(const Batch& batch, std::byte* dst, int count) const {
        blendSome<T, C>(batch.strip, kStripStep, batch.at, {.unfusedFrom = 0}, dst, count);
    }
};

}  // namespace

RowKernel linearKernel(const Spec& spec) {
    return withPixelType(spec, []<class T, int C>() -> RowKernel {
        constexpr int kInteriorGroup = (C == 1 ? 8 : 4) / (std::is_same_v<T, double> ? 2 : 1);
        return sampleRow<sampleRun<kInteriorGroup, Seed::twoProducts, InteriorSampler<T, C>>,
                         sampleRun<1, Seed::oneProduct, RimSampler<T, C>>>;
    });
}

}  // namespace rvx::warp
