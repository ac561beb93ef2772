// The adaptive threshold against the Gaussian mean: along the rows first, and then down the columns.
//
// Pixels are taken in blocks of 64 and held in four phases: lane i of phase j is pixel 4 i + j. A step to the next
// pixel then renames three phases and loads only one. Each block has a ring of its own and does several rows in one go,
// which keeps the ring in the nearest cache.
#include <algorithm>

#include "arith/threshold/adaptive.h"
#include "base/carver.h"
#include "simd/simd.h"

namespace rvx::threshold {
namespace {

constexpr int kPhases = 4, kBlock = simd::kLanes<Rvx8u>;
using Bytes = simd::Vec<Rvx8u>;
using Phase = simd::Vec<float>;
using Block = simd::Vec<float, kBlock>;

RVX_INLINE Block blockOf(auto phase) { return {{phase(0), phase(1)}, {phase(2), phase(3)}}; }
RVX_INLINE Phase phaseOf(const Block& block, int j) {
    return j == 0 ? block.lo.lo : j == 1 ? block.lo.hi : j == 2 ? block.hi.lo : block.hi.hi;
}
RVX_INLINE Phase phaseOf(Bytes pixels, int j) {
    return simd::convert<float>(simd::bitCast<int32_t>(pixels) >> 8 * j & 0xFF);
}

/// Both kinds of taps give the sums of the two values at equal distances, from the outermost pair inwards, and then the
/// value in the centre.
class RowTaps {
public:
    /// Reads up to three bytes beyond the blocks at `line` and at `line` + 2 `radius`.
    RVX_INLINE RowTaps(const Rvx8u* line, int64_t radius)
        : left_(line), right_(line + 2 * radius), lefts_(blockAt(left_)), rights_(blockAt(right_)) {}

    RVX_INLINE Block nextPair() {
        const Block pair = lefts_ + rights_;
        ++left_, --right_;
        lefts_ =
            blockOf([this](int j) RVX_INLINE_LAMBDA { return j == 3 ? phaseAt(left_ + 3) : phaseOf(lefts_, j + 1); });
        rights_ =
            blockOf([this](int j) RVX_INLINE_LAMBDA { return j == 0 ? phaseAt(right_) : phaseOf(rights_, j - 1); });
        return pair;
    }
    RVX_INLINE Block center() const { return lefts_; }

private:
    RVX_INLINE static Phase phaseAt(const Rvx8u* p) { return phaseOf(simd::load(p), 0); }
    RVX_INLINE static Block blockAt(const Rvx8u* p) {
        return blockOf([p](int j) RVX_INLINE_LAMBDA { return phaseAt(p + j); });
    }

    const Rvx8u *left_, *right_;
    Block lefts_, rights_;
};

/// Walks the ring of one block, in which a phase has `Count` lanes, from its oldest and its newest row.
template <class Count>
class ColumnTaps {
public:
    RVX_INLINE ColumnTaps(float* ring, int64_t rows, int64_t newest, Count lanes)
        : lanes_(lanes),
          first_(ring),
          last_(ring + (rows - 1) * pitch()),
          lower_(ring + newest * pitch()),
          upper_(after(lower_)) {}

    RVX_INLINE void storeNewest(const Block& row) {
        simd::unroll<kPhases>(
            [&](int j) RVX_INLINE_LAMBDA { store(lower_ + j * pitch() / kPhases, phaseOf(row, j), lanes_); });
    }
    RVX_INLINE Block nextPair() {
        const Block pair = blockAt(upper_) + blockAt(lower_);
        upper_ = after(upper_), lower_ = lower_ == first_ ? last_ : lower_ - pitch();
        return pair;
    }
    RVX_INLINE Block center() const { return blockAt(upper_); }

private:
    RVX_INLINE int64_t pitch() const { return kPhases * simd::countOf<Phase::kSize>(lanes_); }
    RVX_INLINE float* after(float* row) const { return row == last_ ? first_ : row + pitch(); }
    RVX_INLINE Block blockAt(const float* row) const {
        return blockOf([&](int j) RVX_INLINE_LAMBDA { return simd::load(row + j * pitch() / kPhases, lanes_); });
    }

    Count lanes_;
    float *first_, *last_, *lower_, *upper_;
};

// Each mask size has its order of operations, which callers can observe. The weights start with the outermost.

struct Mask3 {
    RVX_INLINE static Block alongRow(RowTaps taps, const float* w, int64_t) {
        const Block outer = taps.nextPair();
        return fma(outer, w[0], taps.center() * w[1]);
    }
    RVX_INLINE static Block downColumn(auto taps, const float* w, int64_t, float delta) {
        const Block outer = taps.nextPair();
        return fma(outer, w[0], fms(taps.center(), w[1], delta));
    }
};

struct Mask5 {
    RVX_INLINE static Block alongRow(RowTaps taps, const float* w, int64_t) {
        const Block outer = taps.nextPair(), inner = taps.nextPair();
        return fma(outer, w[0], fma(taps.center(), w[2], inner * w[1]));
    }
    RVX_INLINE static Block downColumn(auto taps, const float* w, int64_t, float delta) {
        const Block outer = taps.nextPair(), inner = taps.nextPair();
        return fma(inner, w[1], fma(outer, w[0], fms(taps.center(), w[2], delta)));
    }
};

struct LargerMask {
    RVX_INLINE static Block alongRow(auto taps, const float* w, int64_t radius) {
        Block sum = 0;
        for (int64_t k = 0; k < radius; ++k) sum = fma(taps.nextPair(), w[k], sum);
        return fma(taps.center(), w[radius], sum);
    }
    RVX_INLINE static Block downColumn(auto taps, const float* w, int64_t radius, float delta) {
        return alongRow(taps, w, radius) - delta;
    }
};

/// Bytes of all ones where a pixel is above its threshold.
RVX_INLINE Bytes above(Bytes pixels, const Block& thresholds) {
    simd::Vec<uint32_t> bytes = 0;
    simd::unroll<kPhases>([&](int j) RVX_INLINE_LAMBDA {
        bytes = select(phaseOf(pixels, j) > phaseOf(thresholds, j), bytes | 0xFFu << 8 * j, bytes);
    });
    return simd::bitCast<Rvx8u>(bytes);
}

RVX_INLINE simd::Whole lanesOfPhase(simd::Whole) { return simd::whole; }
RVX_INLINE int64_t lanesOfPhase(int64_t pixels) { return divideUp(pixels, kPhases); }

template <class Mask>
void thresholdWith(const Adaptive job, const float* weights) {
    constexpr int64_t kRowsInOneGo = 8;
    const int64_t r = job.radius, m = job.maskSide(), linePitch = roundUp(job.borderedWidth(), kRowUnit);
    const int64_t batch = std::min(m, kRowsInOneGo);
    // What is read beyond the last line lies in the rings and the slack behind them.
    Carver buffer(job.pBuffer);
    Rvx8u* const lines = buffer.take<Rvx8u>(batch * linePitch, 1);
    float* const rings = buffer.take<float>(m * roundUp(job.size.width, kPhases));
    const Bytes valLE = job.valLE, difference = job.valGT ^ job.valLE;

    // Row y takes in the source row y + r, so the rows before 0 only fill the rings.
    for (int64_t first = -2 * r; first < job.size.height; first += batch) {
        const int64_t rows = std::min(batch, job.size.height - first), firstSlot = (first + 2 * r) % m;
        for (int64_t i = 0; i < rows; ++i) job.copyBorderedRow(first + i + r, lines + i * linePitch);

        simd::forEachBlock<kBlock>(job.size.width, [&](int64_t x, auto pixels) RVX_INLINE_LAMBDA {
            for (int64_t i = 0, slot = firstSlot; i < rows; ++i, slot = slot + 1 == m ? 0 : slot + 1) {
                ColumnTaps column(rings + x * m, m, slot, lanesOfPhase(pixels));
                column.storeNewest(Mask::alongRow(RowTaps(lines + i * linePitch + x, r), weights, r));
                const int64_t y = first + i;
                if (y < 0) continue;
                const Block thresholds = Mask::downColumn(column, weights, r, job.delta);
                store(job.dst[y] + x, valLE ^ (difference & above(simd::load(job.src[y] + x, pixels), thresholds)),
                      pixels);
            }
        });
    }
}

}  // namespace

void thresholdByGauss(const Adaptive& job, const float* weights) {
    if (job.radius == 1) thresholdWith<Mask3>(job, weights);
    else if (job.radius == 2) thresholdWith<Mask5>(job, weights);
    else thresholdWith<LargerMask>(job, weights);
}

}  // namespace rvx::threshold
