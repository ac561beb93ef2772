// Rows of the cubic warp with steps that fit in 31 bits, sixteen pixels at a time.
#include "geometry/warp/cubic.h"
#include "geometry/warp/bilinear.h"
#include "geometry/warp/row_positions.h"

namespace rvx::warp {
namespace {

using namespace cubic;

template <class T>
using Values = simd::Vec<Real<T>, kBatch>;

template <class T, int C>
using Planes = std::array<Values<T>, C>;

/// Stores values as elements: integers rounded in the current mode and saturated by sign, NaN giving the lowest.
template <class T, int N, class Count>
RVX_INLINE void storeSaturated(T* dst, simd::Vec<Real<T>, N> v, Count count) {
    if constexpr (std::is_integral_v<T>) {
        using V = simd::Vec<float, N>;
        const V lowest(float(kLowest<T>)), highest(float(kHighest<T>));
        simd::storeAs(dst, rounded(simd::select(v > lowest, simd::min(v, highest), lowest)), count);
    } else {
        simd::store(dst, v, count);
    }
}

/// Writes the first `count` pixels of a batch, its channels given apart.
template <class T, int C>
RVX_INLINE void storePixels(const Planes<T, C>& planes, std::byte* to, int count) {
    T* const dst = reinterpret_cast<T*>(to);
    Planes<T, C> pixels = planes;
    if constexpr (C > 1) pixels = simd::interleave(planes);
    if (count == kBatch) [[likely]] {
        simd::unroll<C>([&](int k) RVX_INLINE_LAMBDA { storeSaturated(dst + k * kBatch, pixels[k], simd::whole); });
        return;
    }
    simd::unroll<C>([&](int k) RVX_INLINE_LAMBDA {
        if (const int64_t elements = simd::countFrom<kBatch>(count * C, k * kBatch))
            storeSaturated(dst + k * kBatch, pixels[k], elements);
    });
}

/// Element K of every piece of four, for the sixteen pieces of a batch.
template <int K, class T>
RVX_INLINE Values<T> elementOfPieces(simd::Vec<T, 4 * kBatch> pieces) {
    if constexpr (sizeof(T) == 1) {
        return fieldOf<T>(simd::bitCast<uint32_t>(pieces), K);
    } else if constexpr (sizeof(T) == 2) {
        const auto words = simd::shuffle<kBatch>(simd::bitCast<uint32_t>(pieces), [](int i) { return 2 * i + K / 2; });
        return fieldOf<T>(words, K % 2);
    } else {
        return simd::shuffle<kBatch>(pieces, [](int i) { return 4 * i + K; });
    }
}

template <class T, int C>
struct CubicSampler {
    static constexpr int kPixelBytes = sizeof(T) * C;
    static constexpr std::optional<double> kBias = std::nullopt;

    const Source src;
    const Frame frame;
    const CubicMatrix<Real<T>> coefficients;

    explicit CubicSampler(const Tile& tile)
        : src(tile.src),
          frame(Frame::of(tile.spec)),
          coefficients(ownCubicCoeffsBC<Real<T>>(tile.spec.cubicB, tile.spec.cubicC)) {}
};

/// Pixels whose windows lie where the frame lets them be read: the base is clamped once, and no tap is tested.
template <class T, int C>
struct InteriorSampler : CubicSampler<T, C> {
    /// A perspective run of four channels weighs its last pixel by the powers of its fractions, when that pixel is
    /// left single.
    const bool lastSingleInPowers;

    explicit InteriorSampler(const Tile& tile)
        : CubicSampler<T, C>(tile),
          lastSingleInPowers(C == 4 && tile.spec.transformKind == rvxWarpTransformPerspective) {}

    struct alignas(64) Batch {
        int64_t offsets[kBatch];  ///< Of each window's first tap.
        Real<T> tx[kBatch], ty[kBatch];
    };

    RVX_INLINE void locate(Coordinates x, Coordinates y, Batch& batch) const {
        const Frame& f = this->frame;
        // An ill-conditioned map can lead a little outside the spans; the clamp keeps the window in the frame.
        const auto clampedBase = [](Coordinates v, int64_t low, int64_t high) RVX_INLINE_LAMBDA {
            return simd::min(simd::max(baseOf<Base::truncated>(v), Coordinates(double(low))),
                             Coordinates(double(high)));
        };
        const Coordinates ix = clampedBase(x, f.left + 1, f.right - 2), iy = clampedBase(y, f.top + 1, f.bottom - 2);
        simd::store(batch.tx, simd::convert<Real<T>>(x - ix));
        simd::store(batch.ty, simd::convert<Real<T>>(y - iy));
        simd::store(batch.offsets, offsetsOf(ix - 1.0, iy - 1.0, sizeof(T) * C, this->src.step));
    }

    RVX_INLINE void write(const Batch& batch, std::byte* dst) const { writeLast(batch, dst, kBatch); }

    RVX_INLINE void writeLast(const Batch& batch, std::byte* dst, int count) const {
        const Values<T> tx = simd::load<kBatch>(batch.tx), ty = simd::load<kBatch>(batch.ty);
        auto wx = weightsOf<Form::horner>(tx, this->coefficients), wy = weightsOf<Form::horner>(ty, this->coefficients);
        if (lastSingleInPowers && count % 2) [[unlikely]] {
            const auto last = simd::firstLanes<Real<T>, kBatch>(count) & ~simd::firstLanes<Real<T>, kBatch>(count - 1);
            const auto px = weightsOf<Form::powers>(tx, this->coefficients),
                       py = weightsOf<Form::powers>(ty, this->coefficients);
            for (int k = 0; k < 4; ++k)
                wx[k] = simd::select(last, px[k], wx[k]), wy[k] = simd::select(last, py[k], wy[k]);
        }
        // The column sums start from the last row.
        std::array<Weights<Values<T>>, C> columns;
        const auto add = [&](int c, int j, int r, Values<T> tap) RVX_INLINE_LAMBDA {
            columns[c][j] = r == 3 ? wy[3] * tap : simd::fma(wy[r], tap, columns[c][j]);
        };
        for (int r = 3; r >= 0; --r) {
            const std::byte* const row = this->src.origin + r * this->src.step;
            const auto pieces = [&](int skip) RVX_INLINE_LAMBDA {
                return simd::loadPieces<T, 4 * kBatch, 4>(
                    [&](int i) RVX_INLINE_LAMBDA { return row + batch.offsets[i] + skip * int(sizeof(T)); });
            };
            if constexpr (C == 1) {
                const auto taps = pieces(0);
                simd::unroll<4>([&](auto j)
                                    RVX_INLINE_LAMBDA { add(0, j, r, elementOfPieces<decltype(j)::value>(taps)); });
            } else {
                // Three channels are loaded as four; the last tap starts an element early, to stay in the window.
                simd::unroll<4>([&](auto j) RVX_INLINE_LAMBDA {
                    constexpr int kLead = decltype(j)::value == 3 ? 4 - C : 0;
                    const auto taps = pieces(j * C - kLead);
                    simd::unroll<C>([&](auto c) RVX_INLINE_LAMBDA {
                        add(c, j, r, elementOfPieces<decltype(c)::value + kLead>(taps));
                    });
                });
            }
        }
        Planes<T, C> values;
        for (int c = 0; c < C; ++c)
            values[c] =
                (wx[0] * columns[c][0] + wx[1] * columns[c][1]) + (wx[2] * columns[c][2] + wx[3] * columns[c][3]);
        storePixels<T, C>(values, dst, count);
    }
};

/// Pixels whose taps may lie anywhere: each is clamped to the frame, or with a constant border takes the constant
/// outside the source.
/// An affine warp of 8u floors; the others take the base below the half, except beside a constant of 16u, 16s and 32f.
template <class T, bool kConstant>
inline constexpr Base kAffineEdgeBase = sizeof(T) == 1 || (kConstant && sizeof(T) < 8) ? Base::floor : Base::belowHalf;

template <class T, int C, bool kConstant, Base kBase = kAffineEdgeBase<T, kConstant>>
struct EdgeSampler : CubicSampler<T, C> {
    Real<T> constant[4];

    explicit EdgeSampler(const Tile& tile) : CubicSampler<T, C>(tile) {
        for (int c = 0; c < C; ++c) constant[c] = elementOf<T>(tile.borderPixel, c);
    }

    struct alignas(64) Batch {
        double columns[kBatch], rows[kBatch];  ///< The base indices.
        Real<T> tx[kBatch], ty[kBatch];
    };

    RVX_INLINE void locate(Coordinates x, Coordinates y, Batch& batch) const {
        x = simd::clamp(x, -kPositionLimit, kPositionLimit);
        y = simd::clamp(y, -kPositionLimit, kPositionLimit);
        const Coordinates bx = baseOf<kBase>(x), by = baseOf<kBase>(y);
        simd::store(batch.columns, bx);
        simd::store(batch.rows, by);
        simd::store(batch.tx, simd::convert<Real<T>>(x - bx));
        simd::store(batch.ty, simd::convert<Real<T>>(y - by));
    }

    RVX_INLINE void write(const Batch& batch, std::byte* dst) const { writeLast(batch, dst, kBatch); }

    RVX_INLINE void writeLast(const Batch& batch, std::byte* dst, int count) const {
        alignas(64) Real<T> taps[C][4][4][kBatch];
        gather(batch, taps);
        const auto wx = weightsOf<Form::powers>(simd::load<kBatch>(batch.tx), this->coefficients),
                   wy = weightsOf<Form::powers>(simd::load<kBatch>(batch.ty), this->coefficients);
        Planes<T, C> values;
        for (int c = 0; c < C; ++c)
            values[c] = windowSum<Sum::pairs>(wx, wy, [&](int i, int j) { return simd::load<kBatch>(taps[c][i][j]); });
        storePixels<T, C>(values, dst, count);
    }

    /// Sets the taps apart, channel by channel. A NaN position has taken the far side of the frame.
    RVX_OUT_OF_LINE void gather(const Batch& batch, Real<T> (&taps)[C][4][4][kBatch]) const {
        const Source& src = this->src;
        const Frame& f = this->frame;
        for (int k = 0; k < kBatch; ++k) {
            const int64_t column = int64_t(batch.columns[k]) - 1, row = int64_t(batch.rows[k]) - 1;
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 4; ++j) {
                    const std::byte* pixel;
                    if constexpr (kConstant) {
                        const bool inside =
                            column + j >= 0 && column + j <= f.right && row + i >= 0 && row + i <= f.bottom;
                        pixel = inside ? src.origin + (row + i) * src.step + (column + j) * int64_t(sizeof(T) * C)
                                       : nullptr;
                    } else {
                        pixel = src.origin + std::clamp(row + i, f.top, f.bottom) * src.step +
                                std::clamp(column + j, f.left, f.right) * int64_t(sizeof(T) * C);
                    }
                    for (int c = 0; c < C; ++c)
                        taps[c][i][j][k] = pixel ? Real<T>(elementOf<T>(pixel, c)) : constant[c];
                }
            }
        }
    }
};

}  // namespace

RowKernel cubicKernel(const Spec& spec) {
    const bool inMemory = spec.border.inMemory(rvxBorderInMem), constant = spec.border.kind() == rvxBorderConst;
    if (spec.transformKind == rvxWarpTransformPerspective) {
        // A perspective warp's clamped edges take the base below the half for every type.
        return withPixelType(spec, [&]<class T, int C>() -> RowKernel {
            constexpr RunKernel interior = sampleListedRun<InteriorSampler<T, C>>;
            if (inMemory) return listedRow<sampleRow<interior, interior>>;
            if (constant) return listedRow<sampleRow<interior, sampleListedRun<EdgeSampler<T, C, true, Base::floor>>>>;
            return listedRow<sampleRow<interior, sampleListedRun<EdgeSampler<T, C, false, Base::belowHalf>>>>;
        });
    }
    return withPixelType(spec, [&]<class T, int C>() -> RowKernel {
        constexpr bool kWide = std::is_same_v<T, double>;
        constexpr int kGroup = (C == 1 ? 4 : 2) / (kWide ? 2 : 1);
        constexpr Seed kSeed = kGroup > 1 ? Seed::twoProducts : Seed::oneProduct;
        constexpr RunKernel interior = sampleRun<kGroup, kSeed, InteriorSampler<T, C>>;
        if (inMemory) return sampleRow<interior, interior>;
        if (constant) return sampleRow<interior, sampleRun<1, Seed::oneProduct, EdgeSampler<T, C, true>>>;
        return sampleRow<interior, sampleRun<1, Seed::oneProduct, EdgeSampler<T, C, false>>>;
    });
}

}  // namespace rvx::warp
