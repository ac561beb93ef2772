// The correlation coefficient of small valid-shape calls, summed directly: output columns in lanes, at most 64 of
// them. Each 32f correlation is one chain of fused multiply-adds over the template in row order, so several output
// rows run side by side; window sums start in full and then move down one row at a time. 8u sums are exact in 32 bits.
// The correlations and coefficients round in the caller's mode; the 32f window sums are the kernel's own bookkeeping,
// and round to nearest in every mode, since a direction would make them drift further with every row.
#include <cmath>

#include "base/float_scope.h"
#include "base/rounding.h"
#include "simd/simd.h"
#include "stats/proximity/matching.h"

namespace rvx::proximity {
namespace {

constexpr int kLanes = 16;
constexpr float kEpsilon = 0x1p-23F;

template <class Src>
using Sum = std::conditional_t<std::is_same_v<Src, float>, float, int32_t>;
template <class Src>
using Vs = simd::Vec<Sum<Src>, kLanes>;
struct Empty {};

struct TemplateStats {
    float mean, norm;
};

/// Values and squares in single precision within each pair of rows, eight lanes a row, the pairs added in double.
TemplateStats templateStats(Rows<const float> tpl, Size size) {
    const double invN = 1.0 / double(size.width * size.height);
    double sums[4] = {}, squareSums[4] = {};
    for (int64_t y = 0; y < size.height; y += 2) {
        float lanes[2][8] = {}, squareLanes[2][8] = {};
        for (int64_t j = 0; j < 2 && y + j < size.height; ++j) {
            const auto add = [&](int64_t x, int lane) {
                const float v = loadValue(tpl[y + j] + x);
                lanes[j][lane] += v, squareLanes[j][lane] = std::fma(v, v, squareLanes[j][lane]);
            };
            int64_t x = 0;
            for (; x + 8 <= size.width; x += 8)
                for (int i = 0; i < 8; ++i) add(x + i, i);
            if (x + 4 <= size.width)
                for (int i = 0; i < 4; ++i) add(x++, i);
            for (int i = 0; x < size.width; ++i) add(x++, i);
        }
        for (int i = 0; i < 4; ++i) {
            sums[i] += double((lanes[0][i] + lanes[1][i]) + (lanes[0][i + 4] + lanes[1][i + 4]));
            squareSums[i] +=
                double((squareLanes[0][i] + squareLanes[1][i]) + (squareLanes[0][i + 4] + squareLanes[1][i + 4]));
        }
    }
    const double sum = (sums[0] + sums[1]) + (sums[2] + sums[3]);
    const double squares = (squareSums[0] + squareSums[1]) + (squareSums[2] + squareSums[3]);
    const double mean = invN * sum;
    double energy = squares - mean * sum;
    if (energy < double(kEpsilon)) energy = 0;
    return {float(mean), float(std::sqrt(energy))};
}

/// Exact sums.
TemplateStats templateStats(Rows<const Rvx8u> tpl, Size size) {
    int64_t sum = 0, squares = 0;
    for (int64_t y = 0; y < size.height; ++y)
        for (int64_t x = 0; x < size.width; ++x) {
            const int64_t v = tpl[y][x];
            sum += v, squares += v * v;
        }
    const double invN = 1.0 / double(size.width * size.height), total = double(sum);
    const double energy = std::max(0.0, double(squares) - (total * total) * invN);
    return {float(total * invN), float(std::sqrt(energy))};
}

/// V vectors of output columns.
template <class Src, class Dst, int V>
struct Rows16 {
    using Acc = Vs<Src>;
    const Plan& plan;
    int64_t lastCount;  ///< lanes of the last vector

    RVX_INLINE Acc at(const Src* row, int v) const {
        const int64_t count = v == V - 1 ? lastCount : kLanes;
        return simd::loadAs<Sum<Src>, kLanes>(row + kLanes * v, count);
    }
    RVX_INLINE static Acc multiplyAdd(Acc a, Acc b, Acc c) {
        if constexpr (std::is_same_v<Src, float>) return simd::fma(a, b, c);
        else return a * b + c;
    }
};

template <class Src, class Dst, int V, int R>
RVX_INLINE void correlateRows(const Rows16<Src, Dst, V>& k, Rows<const Src> src, Rows<const Src> tpl, int64_t y,
                              std::array<std::array<Vs<Src>, V>, R>& c) {
    using Acc = Vs<Src>;
    for (auto& row : c) row.fill(Acc(Sum<Src>(0)));
    const Size t = k.plan.tpl;
    for (int64_t r = 0; r < t.height; ++r)
        for (int64_t i = 0; i < t.width; ++i) {
            const Acc tap(Sum<Src>(loadValue(tpl[r] + i)));
            simd::unroll<R>([&](int j) RVX_INLINE_LAMBDA {
                const Src* const row = src[y + j + r] + i;
                simd::unroll<V>([&](int v) RVX_INLINE_LAMBDA { c[j][v] = k.multiplyAdd(tap, k.at(row, v), c[j][v]); });
            });
        }
}

/// With kAhead, the window sums of blocks of rows are made to nearest before the rows' correlations, for a caller who
/// rounds in a direction; otherwise they move down with the rows.
template <class Src, class Dst, int V, bool kAhead>
RvxStatus runDirect(const Plan& p, const Call& call, TemplateStats ts) {
    using Acc = Vs<Src>;
    using Vf = simd::Vec<float, kLanes>;
    const Rows16<Src, Dst, V> k = {p, p.dst.width - kLanes * (V - 1)};
    const Rows<const Src> src = {static_cast<const Src*>(call.pSrc), call.srcStep};
    const Rows<const Src> tpl = {static_cast<const Src*>(call.pTpl), call.tplStep};
    const Rows<Dst> dst = {static_cast<Dst*>(call.pDst), call.dstStep};
    const Size t = p.tpl;
    constexpr bool kBytes = std::is_same_v<Dst, Rvx8u>;
    const float invN = 1.0F / float(t.width * t.height);
    const float threshold = kBytes ? kEpsilon : ts.norm * kEpsilon;
    const float reciprocal = kBytes ? 1.0F / (ts.norm * call.factor) : 1.0F / ts.norm;

    std::array<Acc, V> sums, squares;
    const auto first = [&] RVX_INLINE_LAMBDA {
        sums.fill(Acc(Sum<Src>(0))), squares.fill(Acc(Sum<Src>(0)));
        for (int64_t r = 0; r < t.height; ++r)
            for (int64_t i = 0; i < t.width; ++i)
                simd::unroll<V>([&](int v) RVX_INLINE_LAMBDA {
                    const Acc value = k.at(src[r] + i, v);
                    sums[v] = sums[v] + value, squares[v] = k.multiplyAdd(value, value, squares[v]);
                });
    };
    if constexpr (!kAhead) first();

    const auto move = [&](int64_t y) RVX_INLINE_LAMBDA {
        for (int64_t i = 0; i < t.width; ++i)
            simd::unroll<V>([&](int v) RVX_INLINE_LAMBDA {
                const Acc leaving = k.at(src[y - 1] + i, v), entering = k.at(src[y - 1 + t.height] + i, v);
                sums[v] = sums[v] + (entering - leaving);
                if constexpr (std::is_same_v<Src, float>)
                    squares[v] = simd::fma(entering, entering, simd::fnma(leaving, leaving, squares[v]));
                else squares[v] = squares[v] + (entering * entering - leaving * leaving);
            });
    };
    const auto normalise = [&](const std::array<Acc, V>& c, int64_t y) RVX_INLINE_LAMBDA {
        simd::unroll<V>([&](int v) RVX_INLINE_LAMBDA {
            const auto asFloat = [](Acc a) RVX_INLINE_LAMBDA {
                if constexpr (std::is_same_v<Src, float>) return a;
                else return simd::convert<float>(a);
            };
            const Vf s = asFloat(sums[v]);
            const Vf num = simd::fnma(Vf(ts.mean), s, asFloat(c[v]));
            const Vf den2 = simd::fnma(Vf(invN), s * s, asFloat(squares[v]));
            const Vf coefficient = (1.0F / simd::sqrt(den2)) * (reciprocal * num);
            const Vf result = simd::select(den2 >= threshold, coefficient, Vf(0.0F));
            const int64_t count = v == V - 1 ? k.lastCount : kLanes;
            if constexpr (kBytes)
                simd::storeAs(dst[y] + kLanes * v, simd::toInt32<simd::Rounding::current>(result), count);
            else simd::store(dst[y] + kLanes * v, result, count);
        });
    };

    // Four chains of vectors keep the multiply-adds busy.
    constexpr int kRows = std::max(1, 4 / V);
    // 16 KiB of the sums of rows made ahead, in blocks that start with groups of rows, before their other arithmetic.
    constexpr int kAheadRows = 128 / V;
    static_assert(kAheadRows % kRows == 0);
    struct Ahead {
        std::array<std::array<Acc, V>, kAheadRows> sums, squares;
    };
    std::conditional_t<kAhead, Ahead, Empty> ahead;
    const auto makeAhead = [&](int64_t from) {
        // By hand, for a lambda over this call's sums. Only the direction: undirected, the same sums run inline in the
        // caller's FTZ and DAZ.
        const auto nearest = FloatScope::rounding(mxcsr::kNearest);
        outOfLine([&, from] {
            for (int64_t y = from; y < std::min<int64_t>(from + kAheadRows, p.dst.height); ++y) {
                if (y > 0) move(y);
                else first();
                if constexpr (kAhead) ahead.sums[y - from] = sums, ahead.squares[y - from] = squares;
            }
        });
    };
    int64_t y = 0;
    const auto advance = [&]<int R>(std::integral_constant<int, R>) RVX_INLINE_LAMBDA {
        if constexpr (kAhead)
            if (y % kAheadRows == 0) makeAhead(y);
        std::array<std::array<Acc, V>, R> c;
        correlateRows<Src, Dst, V, R>(k, src, tpl, y, c);
        for (int j = 0; j < R; ++j, ++y) {
            if constexpr (kAhead) sums = ahead.sums[y % kAheadRows], squares = ahead.squares[y % kAheadRows];
            else if (y > 0) move(y);
            normalise(c[j], y);
        }
    };
    while (y + kRows <= p.dst.height) advance(std::integral_constant<int, kRows>{});
    while (y < p.dst.height) advance(std::integral_constant<int, 1>{});
    return rvxStsNoError;
}

template <class Src, class Dst, int V>
RvxStatus runDirect(const Plan& p, const Call& call, TemplateStats ts, bool directed) {
    if constexpr (std::is_same_v<Src, float>)
        if (directed) return runDirect<Src, Dst, V, true>(p, call, ts);
    return runDirect<Src, Dst, V, false>(p, call, ts);
}

}  // namespace

template <class Src, class Dst>
RvxStatus matchDirectly(const Plan& plan, const Call& call) {
    // Integer sums are exact in every mode.
    const bool directed = std::is_same_v<Src, float> && callersRounding() != simd::Rounding::nearest;
    TemplateStats stats = templateStats(Rows<const Src>{static_cast<const Src*>(call.pTpl), call.tplStep}, plan.tpl);
    if (kEpsilon > stats.norm * stats.norm) stats.norm = float(std::sqrt(double(kEpsilon)));
    switch ((plan.dst.width + kLanes - 1) / kLanes) {
    case 1: return runDirect<Src, Dst, 1>(plan, call, stats, directed);
    case 2: return runDirect<Src, Dst, 2>(plan, call, stats, directed);
    case 3: return runDirect<Src, Dst, 3>(plan, call, stats, directed);
    default: return runDirect<Src, Dst, 4>(plan, call, stats, directed);
    }
}

template RvxStatus matchDirectly<Rvx32f, Rvx32f>(const Plan&, const Call&);
template RvxStatus matchDirectly<Rvx8u, Rvx32f>(const Plan&, const Call&);
template RvxStatus matchDirectly<Rvx8u, Rvx8u>(const Plan&, const Call&);

}  // namespace rvx::proximity
