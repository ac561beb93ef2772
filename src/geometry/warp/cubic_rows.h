// The cubic rows with steps that fit in 31 bits, sixteen pixels at a time.
#pragma once

#include "geometry/warp/bilinear.h"
#include "geometry/warp/cubic.h"
#include "geometry/warp/row_positions.h"

namespace rvx::warp::cubic {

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

/// Weighs the four column sums of a channel. The groupings of 16-bit pixels of three and four channels, and those of
/// an affine float warp's edges and its interior of three floats, are their own.
template <class T, int C, bool kInterior, bool kAffineFloat = false, class W>
RVX_INLINE Values<T> across(const W& wx, const Weights<Values<T>>& v) {
    using simd::fma;
    if constexpr (kAffineFloat && !kInterior && sizeof(T) == 8 && C == 1) {
        return fma(v[3], wx[3], v[1] * wx[1]) + fma(v[2], wx[2], v[0] * wx[0]);
    } else if constexpr (kAffineFloat && !kInterior && C == 4) {
        return fma(v[0], wx[0], fma(v[1], wx[1], fma(v[2], wx[2], v[3] * wx[3])));
    } else if constexpr (C == 3 && (sizeof(T) == 2 || kAffineFloat)) {
        return kInterior ? fma(v[0], wx[0], (v[2] * wx[2] + v[3] * wx[3]) + v[1] * wx[1])
                         : fma(v[0], wx[0], v[1] * wx[1]) + (v[2] * wx[2] + v[3] * wx[3]);
    } else if constexpr (sizeof(T) == 2 && C == 4) {
        return kInterior ? fma(v[0], wx[0], v[1] * wx[1]) + fma(v[2], wx[2], v[3] * wx[3])
                         : fma(v[0], wx[0], fma(v[1], wx[1], fma(v[2], wx[2], v[3] * wx[3])));
    } else {
        return (v[0] * wx[0] + v[1] * wx[1]) + (v[2] * wx[2] + v[3] * wx[3]);
    }
}

/// Which of the four columns that a window row of bytes holds each tap takes: beside a clamped edge, every tap may take
/// the first or the last.
enum class ByteTaps { inOrder, first, last };

/// Pixels of three or four bytes, two at a time with a lane for each byte of their window rows: row R of pixel p
/// starts at line(R, p), and is read as two pieces of eight bytes that widen as they load, the second from byte 4 on
/// for three channels, and the columns are summed where they lie. Four pixels then take a lane for each channel, and
/// their columns are weighed.
template <int C, ByteTaps kTaps, class Line>
RVX_INLINE void writeByteWindows(Line line, const Weights<Values<Rvx8u>>& wx, const Weights<Values<Rvx8u>>& wy,
                                 std::byte* dst, int count) {
    using T = Rvx8u;
    using simd::joinAll, simd::shuffle;
    constexpr int kSecond = C == 4 ? 8 : 4;
    const std::array<simd::Spilled<float, kBatch>, 4> rowWeights{simd::Spilled(wy[0]), simd::Spilled(wy[1]),
                                                                 simd::Spilled(wy[2]), simd::Spilled(wy[3])};
    std::array<simd::Vec<int32_t>, 4> groups;
    simd::unroll<4>([&](auto group) RVX_INLINE_LAMBDA {
        constexpr int G = decltype(group)::value;
        // Half h of pair k holds the taps 2h and 2h + 1 of pixels 4G + 2k and 4G + 2k + 1, one in each half.
        std::array<std::array<Values<T>, 2>, 2> columns;
        simd::unroll<2>([&](auto pair) RVX_INLINE_LAMBDA {
            constexpr int P = 4 * G + 2 * decltype(pair)::value;
            simd::unroll<4>([&](auto row) RVX_INLINE_LAMBDA {
                constexpr int R = decltype(row)::value;
                const Values<T> weight =
                    shuffle<kBatch>(joinAll(std::array{Values<T>(rowWeights[R][P]), Values<T>(rowWeights[R][P + 1])}),
                                    [](int i) { return i < 8 ? i : i + 8; });
                simd::unroll<2>([&](auto half) RVX_INLINE_LAMBDA {
                    const Values<T> taps = simd::loadPiecesAs<float, kBatch, uint8_t>([&](int i) RVX_INLINE_LAMBDA {
                        return reinterpret_cast<const uint8_t*>(line(R, P + i) + half * kSecond);
                    });
                    Values<T>& sum = columns[pair][half];
                    if constexpr (R == 0) sum = weight * taps;
                    else sum = simd::fma(weight, taps, sum);
                });
            });
            // Four lanes to a tap; three channels repeat their last in the fourth.
            if constexpr (C == 3) {
                simd::unroll<2>([&](auto half) RVX_INLINE_LAMBDA {
                    constexpr int kFirst = 2 * decltype(half)::value;
                    columns[pair][half] = shuffle(columns[pair][half], [](int i) {
                        const int k = i % 8;
                        return i / 8 * 8 + kFirst + (k < 4 ? std::min(k, 2) : 3 + std::min(k - 4, 2));
                    });
                });
            }
        });
        Weights<Values<T>> taps, gx;
        simd::unroll<4>([&](auto tap) RVX_INLINE_LAMBDA {
            constexpr int J = decltype(tap)::value;
            constexpr int kTap = kTaps == ByteTaps::inOrder ? J : kTaps == ByteTaps::first ? 0 : 3, kBlock = kTap % 2;
            taps[J] = shuffle<kBatch>(joinAll(std::array{columns[0][kTap / 2], columns[1][kTap / 2]}),
                                      [](int i) { return i / 8 * 16 + i / 4 % 2 * 8 + 4 * kBlock + i % 4; });
            gx[J] = shuffle(wx[J], [](int i) { return 4 * G + i / 4; });
        });
        const Values<T> value = across<T, C, true>(gx, taps), lowest(0.0f), highest(255.0f);
        groups[G] = rounded(simd::select(value > lowest, simd::min(value, highest), lowest));
    });
    alignas(64) uint8_t slots[4 * kBatch];
    for (int g = 0; g < 4; ++g) simd::storeAs(slots + 16 * g, groups[g]);
    if constexpr (C == 4) {
        std::memcpy(dst, slots, count * 4);
    } else {
        uint8_t pixels[3 * kBatch];
        for (int k = 0; k < kBatch; ++k) std::memcpy(pixels + 3 * k, slots + 4 * k, 3);
        std::memcpy(dst, pixels, count * 3);
    }
}

/// The weights of a fraction's taps, each worked out where it is used, so that a kernel short of registers keeps them
/// for its taps.
template <class V, class R>
struct TapWeights {
    V t;
    const CubicMatrix<R>& m;

    RVX_INLINE V operator[](int k) const { return weightsOf<Form::horner>(t, m)[k]; }
};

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
template <class T, int C, bool kAffine = true>
struct InteriorSampler : CubicSampler<T, C> {
    static constexpr bool kSingleFloats = kAffine && std::is_same_v<T, float>;

    /// A perspective run of four channels weighs its last pixel by the powers of its fractions, when that pixel is
    /// left single.
    static constexpr bool kLastSingleInPowers = C == 4 && !kAffine;

    /// An affine warp of doubles weighs every pixel by the powers of its fractions.
    static constexpr bool kInPowers = kAffine && sizeof(T) == 8;

    /// Four floats of an affine warp sum each row first.
    static constexpr bool kRowsFirst = kSingleFloats && C == 4;

    /// An affine run of 16-bit pixels of three or four channels, or of three floats, sums its last pixel in an order
    /// of its own when that pixel is left single; so does one of four floats beside a border, in the powers of its
    /// fractions.
    const bool lastSingleApart;

    /// From a window's first row to the source row that the next destination row's windows reach first, for the one
    /// channel of floats, and the offsets of the frame's first and last pixels, which hold what it asks for.
    const int64_t nextRow, frameStart, frameEnd;

    explicit InteriorSampler(const Tile& tile)
        : CubicSampler<T, C>(tile),
          lastSingleApart(
              kAffine && C > 1 &&
              (sizeof(T) == 2 || (kSingleFloats && (C == 3 || !tile.spec.border.inMemory(rvxBorderInMem))))),
          nextRow(tile.spec.toSource.c11 >= 0 ? 4 * tile.src.step : -tile.src.step),
          frameStart(std::min(this->frame.top * tile.src.step, this->frame.bottom * tile.src.step) +
                     this->frame.left * int64_t{sizeof(T) * C}),
          frameEnd(std::max(this->frame.top * tile.src.step, this->frame.bottom * tile.src.step) +
                   this->frame.right * int64_t{sizeof(T) * C}) {}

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
        constexpr Form kForm = kInPowers ? Form::powers : Form::horner;
        if constexpr (sizeof(T) == 1 && C == 1) {
            writeColumnsFirst(batch, TapWeights{tx, this->coefficients}, TapWeights{ty, this->coefficients}, dst,
                              count);
            return;
        }
        auto wx = weightsOf<kForm>(tx, this->coefficients), wy = weightsOf<kForm>(ty, this->coefficients);
        if constexpr (C == 1 && std::is_floating_point_v<T>) {
            writeOneChannel(batch, wx, wy, dst, count);
            return;
        }
        if (kLastSingleInPowers && count % 2) [[unlikely]] {
            const auto last = simd::firstLanes<Real<T>, kBatch>(count) & ~simd::firstLanes<Real<T>, kBatch>(count - 1);
            const auto px = weightsOf<Form::powers>(tx, this->coefficients),
                       py = weightsOf<Form::powers>(ty, this->coefficients);
            for (int k = 0; k < 4; ++k)
                wx[k] = simd::select(last, px[k], wx[k]), wy[k] = simd::select(last, py[k], wy[k]);
        }
        if constexpr (sizeof(T) == 1 && C > 1) {
            writeBytePixels(batch, wx, wy, dst, count);
        } else if constexpr (kRowsFirst) {
            writeRowsFirst(batch, wx, wy, dst, count);
        } else {
            writeColumnsFirst(batch, wx, wy, dst, count);
        }
        if (lastSingleApart && count % 2) [[unlikely]]
            writeLastSingle(batch, dst + (count - 1) * int64_t{sizeof(T) * C}, count - 1);
    }

    /// One channel of floats keeps the four taps of each pixel's window row side by side, as they were read, and puts
    /// the column weights beside them: columns are summed from the last row, and then pairs of them. Integers are
    /// spread to lanes of their own more cheaply as they widen.
    RVX_INLINE void writeOneChannel(const Batch& batch, const Weights<Values<T>>& wx, const Weights<Values<T>>& wy,
                                    std::byte* dst, int count) const {
        using Windows = simd::Vec<Real<T>, 4 * kBatch>;
        Windows sums;
        simd::unroll<4>([&](auto step) RVX_INLINE_LAMBDA {
            constexpr int r = 3 - decltype(step)::value;
            const Windows weight = simd::shuffle<4 * kBatch>(wy[r], [](int i) { return i / 4; });
            const std::byte* const row = this->src.origin + r * this->src.step;
            const auto pieces =
                simd::loadPieces<T, 4 * kBatch, 4>([&](int i) RVX_INLINE_LAMBDA { return row + batch.offsets[i]; });
            Windows taps;
            if constexpr (std::is_same_v<T, Real<T>>) taps = pieces;
            else taps = simd::convert<Real<T>>(pieces);
            if constexpr (r == 3) sums = weight * taps;
            else sums = simd::fma(weight, taps, sums);
        });
        const Windows products = sums * simd::joinAll(simd::interleave(wx));
        const auto pairs = [](auto v) RVX_INLINE_LAMBDA {
            constexpr int kHalf = decltype(v)::kSize / 2;
            return simd::shuffle<kHalf>(v, [](int i) { return 2 * i; }) +
                   simd::shuffle<kHalf>(v, [](int i) { return 2 * i + 1; });
        };
        storePixels<T, 1>({pairs(pairs(products))}, dst, count);
        // The rows that the next destination row reads first are seldom in the cache yet.
        simd::unroll<kBatch>([&](int i) RVX_INLINE_LAMBDA {
            simd::prefetch(this->src.origin + std::clamp(batch.offsets[i] + nextRow, frameStart, frameEnd));
        });
    }

    template <class W>
    RVX_INLINE void writeColumnsFirst(const Batch& batch, const W& wx, const W& wy, std::byte* dst, int count) const {
        // One channel sums its columns from the last row, more channels from the first; 16-bit pixels and floats of
        // three channels take the third row of their first column last.
        constexpr bool kFromLast = C == 1, kThirdRowLast = C == 3 && (sizeof(T) == 2 || kSingleFloats);
        std::array<Weights<Values<T>>, C> columns;
        Planes<T, C> thirdRow;
        simd::unroll<4>([&](auto step) RVX_INLINE_LAMBDA {
            constexpr int r = kFromLast ? 3 - decltype(step)::value : decltype(step)::value;
            const Values<T> weight = wy[r];
            const auto add = [&](int c, int j, Values<T> tap) RVX_INLINE_LAMBDA {
                if constexpr (decltype(step)::value == 0) {
                    columns[c][j] = weight * tap;
                } else if (kThirdRowLast && j == 0 && r == 2) {
                    thirdRow[c] = tap;
                } else {
                    columns[c][j] = simd::fma(weight, tap, columns[c][j]);
                    if (kThirdRowLast && j == 0 && r == 3) columns[c][0] = simd::fma(wy[2], thirdRow[c], columns[c][0]);
                }
            };
            const std::byte* const row = this->src.origin + r * this->src.step;
            const auto pieces = [&](int skip) RVX_INLINE_LAMBDA {
                return simd::loadPieces<T, 4 * kBatch, 4>(
                    [&](int i) RVX_INLINE_LAMBDA { return row + batch.offsets[i] + skip * int(sizeof(T)); });
            };
            if constexpr (C == 1 && sizeof(T) == 2) {
                // Each window row is two words of taps; shuffles inside 16-byte blocks sort them.
                const auto words = simd::loadPieceColumns<uint32_t, kBatch, 2>(
                    [&](int i) RVX_INLINE_LAMBDA { return row + batch.offsets[i]; });
                simd::unroll<4>([&](auto j) RVX_INLINE_LAMBDA {
                    constexpr int J = decltype(j)::value;
                    add(0, j, fieldOf<T>(words[J / 2], J % 2));
                });
            } else if constexpr (C == 1) {
                const auto taps = pieces(0);
                simd::unroll<4>([&](auto j)
                                    RVX_INLINE_LAMBDA { add(0, j, elementOfPieces<decltype(j)::value>(taps)); });
            } else {
                // Three channels are loaded as four; the last tap starts an element early, to stay in the window.
                simd::unroll<4>([&](auto j) RVX_INLINE_LAMBDA {
                    constexpr int kLead = decltype(j)::value == 3 ? 4 - C : 0;
                    const auto taps = pieces(j * C - kLead);
                    simd::unroll<C>([&](auto c) RVX_INLINE_LAMBDA {
                        add(c, j, elementOfPieces<decltype(c)::value + kLead>(taps));
                    });
                });
            }
        });
        Planes<T, C> values;
        for (int c = 0; c < C; ++c) values[c] = across<T, C, true, kSingleFloats>(wx, columns[c]);
        storePixels<T, C>(values, dst, count);
    }

    /// Each row from its second tap, then the rows from the last; the order of a single last pixel of four 16-bit
    /// channels.
    RVX_INLINE void writeRowsFirst(const Batch& batch, const Weights<Values<T>>& wx, const Weights<Values<T>>& wy,
                                   std::byte* dst, int count) const {
        Planes<T, C> values;
        simd::unroll<4>([&](auto step) RVX_INLINE_LAMBDA {
            constexpr int r = 3 - decltype(step)::value;
            const std::byte* const row = this->src.origin + r * this->src.step;
            std::array<Planes<T, C>, 4> taps;
            simd::unroll<4>([&](auto j) RVX_INLINE_LAMBDA {
                const auto pixels = simd::loadPieces<T, 4 * kBatch, 4>(
                    [&](int i) RVX_INLINE_LAMBDA { return row + batch.offsets[i] + j * int64_t{sizeof(T) * C}; });
                simd::unroll<C>([&](auto c)
                                    RVX_INLINE_LAMBDA { taps[j][c] = elementOfPieces<decltype(c)::value>(pixels); });
            });
            for (int c = 0; c < C; ++c) {
                using simd::fma;
                const Values<T> sum =
                    fma(taps[3][c], wx[3], fma(taps[2][c], wx[2], fma(taps[0][c], wx[0], taps[1][c] * wx[1])));
                values[c] = r == 3 ? sum * wy[3] : fma(sum, wy[r], values[c]);
            }
        });
        storePixels<T, C>(values, dst, count);
    }

    RVX_INLINE void writeBytePixels(const Batch& batch, const Weights<Values<T>>& wx, const Weights<Values<T>>& wy,
                                    std::byte* dst, int count) const {
        const std::byte* const origin = this->src.origin;
        const int64_t step = this->src.step;
        writeByteWindows<C, ByteTaps::inOrder>(
            [&](int row, int pixel) RVX_INLINE_LAMBDA { return origin + row * step + batch.offsets[pixel]; }, wx, wy,
            dst, count);
    }

    /// Three channels take the second row first and the first row next; four channels weigh by the powers of the
    /// fractions and sum each row first, as a run of them does.
    RVX_OUT_OF_LINE void writeLastSingle(const Batch& batch, std::byte* dst, int lane) const {
        using R = Real<T>;
        using std::fma;
        const bool powers = C == 4;
        const Weights<R> wx = powers ? weightsOf<Form::powers>(batch.tx[lane], this->coefficients)
                                     : weightsOf<Form::horner>(batch.tx[lane], this->coefficients),
                         wy = powers ? weightsOf<Form::powers>(batch.ty[lane], this->coefficients)
                                     : weightsOf<Form::horner>(batch.ty[lane], this->coefficients);
        const std::byte* const window = this->src.origin + batch.offsets[lane];
        for (int c = 0; c < C; ++c) {
            const auto p = [&](int r, int k) {
                return R(elementOf<T>(window + r * this->src.step + k * int64_t{sizeof(T) * C}, c));
            };
            R value;
            if constexpr (C == 4) {
                Weights<R> h;
                for (int r = 0; r < 4; ++r)
                    h[r] = fma(p(r, 3), wx[3], fma(p(r, 2), wx[2], fma(p(r, 0), wx[0], p(r, 1) * wx[1])));
                value = fma(h[0], wy[0], fma(h[1], wy[1], fma(h[2], wy[2], h[3] * wy[3])));
            } else {
                Weights<R> v;
                for (int k = 0; k < 4; ++k) {
                    const R firstRows = fma(p(0, k), wy[0], p(1, k) * wy[1]);
                    v[k] = k == 0 ? fma(p(2, 0), wy[2], fma(p(3, 0), wy[3], firstRows))
                                  : fma(p(3, k), wy[3], fma(p(2, k), wy[2], firstRows));
                }
                value = fma(v[0], wx[0], (v[2] * wx[2] + v[3] * wx[3]) + v[1] * wx[1]);
            }
            setElement(dst, c, toElement<T>(value));
        }
    }
};

/// Pixels whose taps may lie anywhere: each is clamped to the frame, or with a constant border takes the constant
/// outside the source.
/// An affine warp of 8u floors; the others take the base below the half, except beside a constant of 16u, 16s and 32f.
template <class T, bool kConstant>
inline constexpr Base kAffineEdgeBase = sizeof(T) == 1 || (kConstant && sizeof(T) < 8) ? Base::floor : Base::belowHalf;

template <class T, int C, bool kConstant, bool kAffine = true,
          Base kBase = !kAffine ? (kConstant ? Base::floor : Base::belowHalf) : kAffineEdgeBase<T, kConstant>>
struct EdgeSampler : CubicSampler<T, C> {
    /// The edges of an affine float warp have orders of their own; a 64-bit one also its own weight form.
    static constexpr bool kFloatEdge = kAffine && std::is_floating_point_v<T>;

    // A single byte is read as a pair, from the byte before it at the last column.
    static constexpr bool kBytePairs = sizeof(T) == 1 && C == 1;

    /// Bytes of several channels read each window row at once where the clamps allow.
    static constexpr bool kByteWindows = sizeof(T) == 1 && C > 1 && !kConstant;

    Real<T> constant[4];

    explicit EdgeSampler(const Tile& tile) : CubicSampler<T, C>(tile) {
        for (int c = 0; c < C; ++c) constant[c] = elementOf<T>(tile.borderPixel, c);
    }

    struct alignas(64) Batch {
        int64_t rows[4][kBatch], columns[4][kBatch];  ///< Byte offsets of the taps' rows and columns.
        Real<T> rowOutside[4][kBatch], columnOutside[4][kBatch];  ///< 1 where a constant takes the tap's place.
        uint32_t shifts[4][kBatch];  ///< Of a byte within its pair.
        Real<T> tx[kBatch], ty[kBatch];
        /// Whether every pixel's four tap rows, or four tap columns, are one, as they are far beside a clamped edge.
        bool rowsAlike, columnsAlike;
        /// Whether the tap columns of every pixel lie in four columns from the first, all in one order.
        bool windowed;
        ByteTaps windows;
    };

    RVX_INLINE void locate(Coordinates x, Coordinates y, Batch& batch) const {
        x = simd::clamp(x, -kPositionLimit, kPositionLimit);
        y = simd::clamp(y, -kPositionLimit, kPositionLimit);
        locateAt(x, y, baseOf<kBase>(x), baseOf<kBase>(y), batch);
    }

    /// Locates the taps of positions whose bases are given.
    RVX_INLINE void locateAt(Coordinates x, Coordinates y, Coordinates bx, Coordinates by, Batch& batch) const {
        const Frame& f = this->frame;
        simd::store(batch.tx, simd::convert<Real<T>>(x - bx));
        simd::store(batch.ty, simd::convert<Real<T>>(y - by));
        // A constant border reads its taps in the source, and puts the constant in place of those outside.
        const double left = kConstant ? 0 : double(f.left), top = kConstant ? 0 : double(f.top);
        if constexpr (!kConstant) {
            const auto alike = [](Coordinates base, double low, double high) RVX_INLINE_LAMBDA {
                return simd::all(simd::clamp(base - 1.0, low, high) == simd::clamp(base + 2.0, low, high));
            };
            batch.rowsAlike = alike(by, top, double(f.bottom));
            batch.columnsAlike = alike(bx, left, double(f.right));
        }
        if constexpr (kByteWindows) {
            const Coordinates first = bx - 1.0;
            const double right = double(f.right);
            batch.windowed = right - left >= 3;
            if (simd::all((first >= left) & (first + 3.0 <= right))) batch.windows = ByteTaps::inOrder;
            else if (simd::all(first + 3.0 <= left)) batch.windows = ByteTaps::first;
            else if (simd::all(first >= right)) batch.windows = ByteTaps::last;
            else batch.windowed = false;
        }
        simd::unroll<4>([&](auto k) RVX_INLINE_LAMBDA {
            const Coordinates column = bx + double(k - 1), row = by + double(k - 1);
            const Coordinates clampedColumn = simd::clamp(column, left, double(f.right)),
                              clampedRow = simd::clamp(row, top, double(f.bottom));
            if constexpr (kConstant) {
                const auto outside = [](Coordinates v, Coordinates clamped) RVX_INLINE_LAMBDA {
                    return simd::convert<Real<T>>(simd::select(v != clamped, Coordinates(1.0), Coordinates(0.0)));
                };
                simd::store(batch.columnOutside[k], outside(column, clampedColumn));
                simd::store(batch.rowOutside[k], outside(row, clampedRow));
            }
            Coordinates first = clampedColumn;
            if constexpr (kBytePairs) {
                const auto atLast = clampedColumn == double(f.right);
                first = simd::select(atLast, clampedColumn - 1.0, clampedColumn);
                simd::store(batch.shifts[k], simd::convert<uint32_t>(simd::toInt32<simd::Rounding::towardZero>(
                                                 simd::select(atLast, Coordinates(8.0), Coordinates(0.0)))));
            }
            simd::store(batch.columns[k], offsetsOf(first, Coordinates(0.0), sizeof(T) * C, 0));
            simd::store(batch.rows[k], offsetsOf(Coordinates(0.0), clampedRow, 1, this->src.step));
        });
    }

    RVX_INLINE void write(const Batch& batch, std::byte* dst) const { writeLast(batch, dst, kBatch); }

    /// Edge pixels are few: one copy of their arithmetic serves whole batches and the last one alike.
    [[gnu::noinline]] void writeLast(const Batch& batch, std::byte* dst, int count) const {
        const auto wx = edgeWeights(simd::load<kBatch>(batch.tx)), wy = edgeWeights(simd::load<kBatch>(batch.ty));
        if constexpr (kByteWindows) {
            if (batch.windowed) {
                // Beside the last column, the window ends there.
                const int64_t back = batch.windows == ByteTaps::last ? 3 * C : 0;
                const auto line = [&](int row, int pixel) RVX_INLINE_LAMBDA {
                    return this->src.origin + batch.rows[row][pixel] + batch.columns[0][pixel] - back;
                };
                if (batch.windows == ByteTaps::inOrder)
                    writeByteWindows<C, ByteTaps::inOrder>(line, wx, wy, dst, count);
                else if (batch.windows == ByteTaps::first)
                    writeByteWindows<C, ByteTaps::first>(line, wx, wy, dst, count);
                else writeByteWindows<C, ByteTaps::last>(line, wx, wy, dst, count);
                return;
            }
        }
        std::array<Weights<Values<T>>, C> columns;
        simd::unroll<4>([&](auto j) RVX_INLINE_LAMBDA {
            // Taps that the clamps make alike are read once, and a column like the first is summed as it was.
            if (!kConstant && j > 0 && batch.columnsAlike) {
                for (int c = 0; c < C; ++c) columns[c][j] = columns[c][0];
                return;
            }
            std::array<Weights<Values<T>>, C> taps;
            if (!kConstant && batch.rowsAlike) {
                const Planes<T, C> row = tapsOfRows(batch, 0, j)[0];
                for (int c = 0; c < C; ++c) taps[c] = {row[c], row[c], row[c], row[c]};
            } else {
                simd::unroll<2>([&](auto pair) RVX_INLINE_LAMBDA {
                    const std::array<Planes<T, C>, 2> rows = tapsOfRows(batch, 2 * pair, j);
                    for (int c = 0; c < C; ++c) taps[c][2 * pair] = rows[0][c], taps[c][2 * pair + 1] = rows[1][c];
                });
            }
            using simd::fma;
            for (int c = 0; c < C; ++c) {
                const Weights<Values<T>>& p = taps[c];
                // One channel sums its rows in pairs, more channels in one chain from the first; one float channel
                // chains from the second row beside a clamp, and pairs the last rows first beside a constant, where
                // an integer one fuses its first row.
                if constexpr (kFloatEdge && C == 1 && !kConstant)
                    columns[c][j] = fma(p[0], wy[0], fma(p[2], wy[2], fma(p[3], wy[3], p[1] * wy[1])));
                else if constexpr (kFloatEdge && C == 1)
                    columns[c][j] = fma(p[3], wy[3], p[2] * wy[2]) + fma(p[0], wy[0], p[1] * wy[1]);
                else if constexpr (kAffine && kConstant && C == 1)
                    columns[c][j] = fma(p[0], wy[0], p[1] * wy[1]) + fma(p[3], wy[3], p[2] * wy[2]);
                else if constexpr (C == 1)
                    columns[c][j] = fma(p[1], wy[1], p[0] * wy[0]) + fma(p[3], wy[3], p[2] * wy[2]);
                else columns[c][j] = fma(p[3], wy[3], fma(p[2], wy[2], fma(p[1], wy[1], p[0] * wy[0])));
            }
        });
        Planes<T, C> values;
        for (int c = 0; c < C; ++c) values[c] = across<T, C, false, kFloatEdge>(wx, columns[c]);
        storePixels<T, C>(values, dst, count);
    }

    /// The powers form; an affine warp of doubles adds the cube last to the two right taps.
    RVX_INLINE Weights<Values<T>> edgeWeights(Values<T> t) const {
        if constexpr (kFloatEdge && sizeof(T) == 8) {
            using simd::fma;
            const auto& m = this->coefficients;
            const Values<T> t2 = t * t, t3 = t * t2;
            const auto inner = [&](int k) RVX_INLINE_LAMBDA {
                return fma(t, Values<T>(m[2][k]),
                           fma(t2, Values<T>(m[1][k]), fma(t3, Values<T>(m[0][k]), Values<T>(m[3][k]))));
            };
            return {
                inner(0), inner(1),
                fma(t2, Values<T>(m[1][2]), -fma(t, Values<T>(m[2][0]), Values<T>(-m[3][2]))) - t3 * Values<T>(m[0][1]),
                t2 * Values<T>(m[1][3]) - t3 * Values<T>(m[0][0])};
        } else {
            return weightsOf<Form::powers>(t, this->coefficients);
        }
    }

    /// The channels of taps (i, j) and (i + 1, j) of every pixel.
    RVX_INLINE std::array<Planes<T, C>, 2> tapsOfRows(const Batch& batch, int i, int j) const {
        const std::byte* const origin = this->src.origin;
        // Pieces of the two rows, alternating, where a row's pieces alone would fill less than a vector.
        const auto paired = [&]<int kElements>(int skip) RVX_INLINE_LAMBDA {
            return simd::loadPieces<T, 2 * kElements * kBatch, kElements>([&](int k) RVX_INLINE_LAMBDA {
                return origin + batch.rows[i + k % 2][k / 2] + batch.columns[j][k / 2] + skip * int(sizeof(T));
            });
        };
        const auto single = [&]<int kElements>(int row, int skip) RVX_INLINE_LAMBDA {
            return simd::loadPieces<T, kElements * kBatch, kElements>([&](int k) RVX_INLINE_LAMBDA {
                return origin + batch.rows[row][k] + batch.columns[j][k] + skip * int(sizeof(T));
            });
        };
        const auto split = [](auto both) RVX_INLINE_LAMBDA {
            return std::array{simd::shuffle<kBatch>(both, [](int k) { return 2 * k; }),
                              simd::shuffle<kBatch>(both, [](int k) { return 2 * k + 1; })};
        };
        /// Byte `second` of each pair of bytes, as a float.
        const auto byteOfPairs = [](auto pairs, auto shifts) RVX_INLINE_LAMBDA {
            const auto words = simd::convert<uint32_t>(simd::bitCast<uint16_t>(pairs));
            return simd::convert<float>(simd::bitCast<int32_t>((words >> shifts) & 0xFFu));
        };
        std::array<Planes<T, C>, 2> taps;
        if constexpr (kBytePairs) {
            const auto shifts =
                simd::shuffle<2 * kBatch>(simd::load<kBatch>(batch.shifts[j]), [](int k) { return k / 2; });
            const auto rows = split(byteOfPairs(paired.template operator()<2>(0), shifts));
            taps[0][0] = rows[0], taps[1][0] = rows[1];
        } else if constexpr (C == 1) {
            const auto rows = split(simd::convert<Real<T>>(paired.template operator()<1>(0)));
            taps[0][0] = rows[0], taps[1][0] = rows[1];
        } else if constexpr (C == 3 && sizeof(T) == 1) {
            // Two overlapping pairs of elements stay within the pixel.
            const auto front = paired.template operator()<2>(0), back = paired.template operator()<2>(1);
            const simd::Vec<uint32_t, 2 * kBatch> low(0u), high(8u);
            const auto c0 = split(byteOfPairs(front, low)), c1 = split(byteOfPairs(front, high)),
                       c2 = split(byteOfPairs(back, high));
            for (int r = 0; r < 2; ++r) taps[r] = {c0[r], c1[r], c2[r]};
        } else {
            for (int r = 0; r < 2; ++r) {
                if constexpr (C == 3) {
                    const auto front = single.template operator()<2>(i + r, 0),
                               back = single.template operator()<2>(i + r, 1);
                    if constexpr (sizeof(T) == 2) {
                        const auto frontWords = simd::bitCast<uint32_t>(front),
                                   backWords = simd::bitCast<uint32_t>(back);
                        taps[r] = {fieldOf<T>(frontWords, 0), fieldOf<T>(frontWords, 1), fieldOf<T>(backWords, 1)};
                    } else {
                        const auto first = split(front), last = split(back);
                        taps[r] = {first[0], first[1], last[1]};
                    }
                } else {
                    const auto all = single.template operator()<4>(i + r, 0);
                    simd::unroll<4>([&](auto c)
                                        RVX_INLINE_LAMBDA { taps[r][c] = elementOfPieces<decltype(c)::value>(all); });
                }
            }
        }
        if constexpr (kConstant) {
            for (int r = 0; r < 2; ++r) {
                const auto outside =
                    simd::load<kBatch>(batch.rowOutside[i + r]) + simd::load<kBatch>(batch.columnOutside[j]) >
                    Real<T>(0);
                for (int c = 0; c < C; ++c) taps[r][c] = simd::select(outside, Values<T>(constant[c]), taps[r][c]);
            }
        }
        return taps;
    }
};

template <class T, int C>
RowKernel cubicKernelFor(const Spec& spec) {
    const bool inMemory = spec.border.inMemory(rvxBorderInMem), constant = spec.border.kind() == rvxBorderConst;
    if (spec.transformKind() == rvxWarpTransformPerspective) {
        // A perspective warp's clamped edges take the base below the half for every type.
        constexpr RunKernel interior = sampleListedRun<InteriorSampler<T, C, false>>;
        if (inMemory) return listedRow<sampleRow<interior, interior>>;
        if (constant) return listedRow<sampleRow<interior, sampleListedRun<EdgeSampler<T, C, true, false>>>>;
        return listedRow<sampleRow<interior, sampleListedRun<EdgeSampler<T, C, false, false>>>>;
    }
    constexpr bool kWide = std::is_same_v<T, double>;
    constexpr int kGroup = (C == 1 ? 4 : 2) / (kWide ? 2 : 1);
    constexpr Seed kSeed = kGroup > 1 ? Seed::twoProducts : Seed::oneProduct;
    constexpr RunKernel interior = sampleRun<kGroup, kSeed, InteriorSampler<T, C>>;
    if (inMemory) return sampleRow<interior, interior>;
    if (constant) return sampleRow<interior, sampleRun<1, Seed::oneProduct, EdgeSampler<T, C, true>>>;
    return sampleRow<interior, sampleRun<1, Seed::oneProduct, EdgeSampler<T, C, false>>>;
}

}  // namespace rvx::warp::cubic
