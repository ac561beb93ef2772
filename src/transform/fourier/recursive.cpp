/*
 * Computes a long power-of-two transform in place. The whole input goes to dst in bit-reversed
 * order, so that each leaf holds one subsequence of it, itself bit-reversed. Each leaf is reversed
 * again into work, transformed and written back. The level stages then merge the leaves, and look
 * for their legs in reversed slots because the leaves lie in that order.
 */
#include "transform/fourier/recursive.h"

namespace rvx::fourier {
namespace {

// Moves the low bits of value to the top; range must be a power of two. For 3 of 8 the result
// grows 1, 3, 6.
constexpr int64_t reversedBits(int64_t value, int64_t range) {
    int64_t result = 0;
    for (; range > 1; range /= 2, value /= 2) result = 2 * result + value % 2;
    return result;
}

template <int Radix>
struct ReversedSlot {
    template <int Leg>
    constexpr int64_t operator()(std::integral_constant<int, Leg>) const {
        return std::integral_constant<int64_t, reversedBits(Leg, Radix)>{};
    }
};

void runLastOfLevel(const Stage& stage, const Pass& pass) {
    const int64_t span = stage.span, half = span / 2;
    const GateVectors gate = pass.gate;
    for (int64_t k = 0; k < span; k += kWidth) {
        Cv w1 = loadComplex(stage.twiddles + (k & (half - 1))),
           w2 = loadComplex(stage.twiddles + half + (k & (half - 1)));
        // Positions from half on reuse the twiddles of the first half, turned by a fixed angle: w1
        // by (1 - i) / sqrt 2, w2 by -i. With span 64, k = 40 reads entry 8.
        if (k >= half) w1 = subI(w1, w1) * kSqrtHalf, w2 = conj(swapParts(w2));
        const Values<4> x =
            collect<4>([&](int slot) RVX_INLINE_LAMBDA { return loadComplex(pass.data + slot * span + k); });
        // Slots 0 to 3 hold legs 0, 2, 1 and 3. Leg 3 needs w1 * w2, so it takes w2 here and w1 in
        // g and h, without a third table.
        const Cv x1 = times(x[1], w2), x3 = times(x[3], w2);
        const Cv e = x[0] + x1, f = x[0] - x1, g = times(x[2] + x3, w1), h = times(x[2] - x3, w1);
        const Values<4> y = {e + g, subI(f, h), e - g, addI(f, h)};
        simd::unroll<4>([&](auto u) RVX_INLINE_LAMBDA { storeComplex(pass.out + u * span + k, gate(y[u])); });
    }
}

template <class Butterfly>
constexpr Kernels kLevelStage = {nullptr, nullptr,
                                 runStage<Butterfly, Sweep::row, Rounds::sine, Plain, ReversedSlot<Butterfly::kRadix>>};

}  // namespace

const Kernels* levelKernels(int radix) { return radix == 8 ? &kLevelStage<Radix8> : &kLevelStage<Radix4>; }
constexpr Kernels kLastOfLevel = {nullptr, nullptr, runLastOfLevel};

// The top and bottom three bits of an index pick an element of an 8 x 8 tile, and the bits between them the tile.
// Reversal exchanges each tile with its partner, transposed, with rows and columns in bit-reversed order.
void bitReverse(const Complex* src, Complex* dst, int64_t length) {
    const int64_t stride = length / kWidth, tiles = stride / kWidth;
    const auto start = [&](int64_t tile, int row)
                           RVX_INLINE_LAMBDA { return tile * kWidth + reversedBits(row, kWidth) * stride; };
    const auto read = [&](int64_t tile) RVX_INLINE_LAMBDA {
        return transposed(
            collect<kWidth>([&](int row) RVX_INLINE_LAMBDA { return loadComplex(src + start(tile, row)); }));
    };
    const auto write = [&](int64_t tile, const Values<kWidth>& values) RVX_INLINE_LAMBDA {
        simd::unroll<kWidth>([&](auto row) RVX_INLINE_LAMBDA { storeComplex(dst + start(tile, row), values[row]); });
    };
    for (int64_t tile = 0; tile < tiles; ++tile) {
        const int64_t partner = reversedBits(tile, tiles);
        // The lower tile of the pair has exchanged both already; in place, a second exchange would
        // undo the first.
        if (partner < tile) continue;
        // Both tiles are read before either is written, since src may be dst.
        const Values<kWidth> own = read(tile), other = read(partner);
        write(partner, own);
        write(tile, other);
    }
}

void transformRecursive(const Spec1D& spec, Direction direction, float scale, const Complex* src, Complex* dst,
                        Complex* work) {
    const bool inverse = direction == Direction::inverse;
    Scaling leafScaling(direction, 1, ScalePoint::output);
    // The leaves apply the scale, but the inverse flag waits for the gate of the levels, as leaf
    // results are still intermediate.
    leafScaling.out = {scale, false};
    bitReverse(src, dst, spec.complexLength);
    const int64_t leafLength = spec.plan.length();
    for (Complex* leaf = dst; leaf != dst + spec.complexLength; leaf += leafLength) {
        bitReverse(leaf, work, leafLength);  // a plan wants its input in natural order
        transformRow(spec.plan, work, work, leaf, leaf, leafScaling);
    }
    runInRow(spec.levels, dst, dst, {}, {1, inverse});
}

}  // namespace rvx::fourier
