// The adaptive threshold against the Gaussian mean: along the rows first, and then down the columns.
//
// A few rows at a time are converted to floats with their borders, so that a tap of the row pass is a plain load. Each
// block of 64 pixels has a ring of its own and takes in those rows in one go, which keeps the ring in the nearest cache.
#include <algorithm>

#include "arith/threshold/adaptive.h"
#include "base/carver.h"
#include "simd/simd.h"

namespace rvx::threshold {
namespace {

constexpr int kBlock = 64;
using Block = simd::Vec<float, kBlock>;

/// Both kinds of taps give the sums of the two values at equal distances, from the outermost pair inwards, and then the
/// value in the centre.
template <class Count>
class RowTaps {
public:
    RVX_INLINE RowTaps(const float* line, int64_t radius, Count pixels)
        : left_(line), right_(line + 2 * radius), pixels_(pixels) {}

    RVX_INLINE Block nextPair() { return simd::load<kBlock>(left_++, pixels_) + simd::load<kBlock>(right_--, pixels_); }
    RVX_INLINE Block center() const { return simd::load<kBlock>(left_, pixels_); }

private:
    const float *left_, *right_;
    Count pixels_;
};

/// Walks the ring of one block from its oldest and its newest row.
template <class Count>
class ColumnTaps {
public:
    RVX_INLINE ColumnTaps(float* ring, int64_t rows, int64_t newest, Count pixels)
        : pixels_(pixels),
          first_(ring),
          last_(ring + (rows - 1) * pitch()),
          lower_(ring + newest * pitch()),
          upper_(after(lower_)) {}

    RVX_INLINE void storeNewest(const Block& row) { store(lower_, row, pixels_); }
    RVX_INLINE Block nextPair() {
        const Block pair = blockAt(upper_) + blockAt(lower_);
        upper_ = after(upper_), lower_ = lower_ == first_ ? last_ : lower_ - pitch();
        return pair;
    }
    RVX_INLINE Block center() const { return blockAt(upper_); }

private:
    RVX_INLINE int64_t pitch() const { return simd::countOf<kBlock>(pixels_); }
    RVX_INLINE float* after(float* row) const { return row == last_ ? first_ : row + pitch(); }
    RVX_INLINE Block blockAt(const float* row) const { return simd::load<kBlock>(row, pixels_); }

    Count pixels_;
    float *first_, *last_, *lower_, *upper_;
};

// Each mask size has its order of operations, which callers can observe. The weights start with the outermost.

struct Mask3 {
    RVX_INLINE static Block alongRow(auto taps, const float* w, int64_t) {
        const Block outer = taps.nextPair();
        return fma(outer, w[0], taps.center() * w[1]);
    }
    RVX_INLINE static Block downColumn(auto taps, const float* w, int64_t, float delta) {
        const Block outer = taps.nextPair();
        return fma(outer, w[0], fms(taps.center(), w[1], delta));
    }
};

struct Mask5 {
    RVX_INLINE static Block alongRow(auto taps, const float* w, int64_t) {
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

template <class Mask>
void thresholdWith(const Adaptive job, const float* weights) {
    constexpr int64_t kRowsInOneGo = 8;
    const int64_t r = job.radius, m = job.maskSide(), width = job.size.width, bordered = job.borderedWidth();
    // The buffer holds a line of bytes, the rings and at least one converted row. Aligned rings load faster, where
    // there is room for it.
    constexpr int64_t kFloat = sizeof(float), kVector = 64;
    const int64_t bytes = kernelBytes(width, m).as(), least = bordered + (m * width + bordered) * kFloat;
    const int64_t alignment = bytes >= least + 2 * kVector ? kVector : kFloat;
    const int64_t batch =
        std::clamp((bytes - least - 2 * alignment) / (bordered * kFloat) + 1, int64_t{1}, kRowsInOneGo);
    Carver buffer(job.pBuffer);
    Rvx8u* const line = buffer.take<Rvx8u>(bordered, 1);
    float* const rings = buffer.take<float>(m * width, alignment);
    float* const lines = buffer.take<float>(batch * bordered, alignment);
    // The choice is cheaper in lanes as wide as the comparison's.
    const simd::Vec<int32_t, kBlock> valGT = job.valGT, valLE = job.valLE;

    // Row y takes in the source row y + r, so the rows before 0 only fill the rings.
    for (int64_t first = -2 * r; first < job.size.height; first += batch) {
        const int64_t rows = std::min(batch, job.size.height - first), firstSlot = (first + 2 * r) % m;
        for (int64_t i = 0; i < rows; ++i) {
            job.copyBorderedRow(first + i + r, line);
            float* const converted = lines + i * bordered;
            simd::forEachBlock<kBlock>(bordered, [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
                store(converted + x, simd::loadAs<float, kBlock>(line + x, count), count);
            });
        }

        simd::forEachBlock<kBlock>(width, [&](int64_t x, auto pixels) RVX_INLINE_LAMBDA {
            for (int64_t i = 0, slot = firstSlot; i < rows; ++i, slot = slot + 1 == m ? 0 : slot + 1) {
                ColumnTaps column(rings + x * m, m, slot, pixels);
                column.storeNewest(Mask::alongRow(RowTaps(lines + i * bordered + x, r, pixels), weights, r));
                const int64_t y = first + i;
                if (y < 0) continue;
                const Block thresholds = Mask::downColumn(column, weights, r, job.delta);
                const auto greater = simd::loadAs<float, kBlock>(job.src[y] + x, pixels) > thresholds;
                const auto values = select(simd::maskFor<int32_t>(greater), valGT, valLE);
                store(job.dst[y] + x, simd::saturate<Rvx8u>(values), pixels);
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
