// Window sums of floats through a ring of row sums: each row of a part of the image is the sum of its ring lines, taken
// afresh every 35 rows, and in between the row above plus the entering line less the leaving one. The order of every
// addition is part of the result, so each is written out; the columns of a line go in the lanes.
#pragma once

#include "base/geometry.h"
#include "filter/box/sums.h"
#include "simd/simd.h"

namespace rvx::filter::box {

/// Lanes of a block of elements: a whole number of registers on both back ends.
inline constexpr int kBlock = simd::kLanes<uint8_t>;
inline constexpr int kNarrow = simd::kLanes<float>;
using Floats = simd::Vec<float, kBlock>;

/// How a row sum of a ring line enters the window: scaled by the reciprocal of the area, with the update fused.
struct Scaled {
    static constexpr bool kSums = false;
    float scale;

    template <class V>
    RVX_INLINE V line(V sum) const {
        return sum * scale;
    }
    template <class V>
    RVX_INLINE V update(V sum, V old, V prev) const {
        return simd::fms(sum, V(scale), old) + prev;
    }
    /// One channel under a mask 3 wide, in the fast columns: the difference first, and one rounding for the rest.
    template <class V>
    RVX_INLINE V updateOfThree(V sum, V old, V prev) const {
        return simd::fma(sum, V(scale), prev - old);
    }
};

/// How a row sum enters the window sums: as it is, and each running row is the row above less the leaving row sum,
/// plus the entering one.
struct Plain {
    static constexpr bool kSums = true;

    template <class V>
    RVX_INLINE V line(V sum) const {
        return sum;
    }
    template <class V>
    RVX_INLINE V update(V sum, V old, V prev) const {
        return (prev - old) + sum;
    }
};

/// The row sums of one source row of taps `ch` apart into a ring line, and with it the next output row.
template <class Policy, int Ch>
struct RowKernels {
    Policy policy;
    int64_t maskWidth;

    /// Line i = the taps of element i added from +0 in increasing order.
    RVX_INLINE Floats increasing(const float* src, int64_t i, auto count) const {
        Floats sum = 0.0f;
        for (int64_t k = 0; k < maskWidth; ++k) sum = sum + simd::load<kBlock>(src + i + k * Ch, count);
        return sum;
    }

    /// The window sums of one channel under a mask 3 wide add their taps in order below whole vectors of 32.
    void rowSums(const float* src, float* line, int64_t length) const {
        // A copy that no store can reach, so that the scale stays in a register.
        const Policy policy = this->policy;
        int64_t fast = 0;
        if (Policy::kSums && Ch == 1 && maskWidth == 3) {
            fast = length / 32 * 32;
            simd::forEachBlock<kBlock>(fast, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                const Floats x0 = simd::load<kBlock>(src + i, count), x1 = simd::load<kBlock>(src + i + 1, count);
                simd::store(line + i, policy.line((x0 + x1) + simd::load<kBlock>(src + i + 2, count)), count);
            });
        }
        simd::forEachBlock<kBlock>(length - fast, [&](int64_t j, auto count) RVX_INLINE_LAMBDA {
            simd::store(line + fast + j, policy.line(increasing(src, fast + j, count)), count);
        });
    }

    /// One channel reorders the taps of the columns that a vector of 32 or 64 further elements stays within.
    void update(const float* src, float* ring, const float* prev, float* next, int64_t length) const {
        const Policy policy = this->policy;
        const int64_t m = maskWidth;
        const auto general = [&](int64_t i, auto sum, auto count) RVX_INLINE_LAMBDA {
            constexpr int lanes = decltype(sum)::kSize;
            const auto old = simd::load<lanes>(ring + i, count);
            simd::store(next + i, policy.update(sum, old, simd::load<lanes>(prev + i, count)), count);
            simd::store(ring + i, policy.line(sum), count);
        };
        int64_t fast = 0;
        if constexpr (Ch == 1) {
            // The reordered sums hold many taps at once: they take vectors that the registers hold.
            const auto tap = [&](int64_t i, auto count) {
                return [src, i, count](int k) RVX_INLINE_LAMBDA { return simd::load<kNarrow>(src + i + k, count); };
            };
            const bool odd = m % 2 == 1 && m >= (Policy::kSums ? 3 : 5) && m <= 15;
            if (odd || (m == 3 && !Policy::kSums)) {
                fast = length >= 48 ? (length - 32) / 16 * 16 : 0;
            } else if (m >= 16) {
                fast = length >= 96 ? (length - 64) / 32 * 32 : 0;
            }
            if (m == 3 && !Policy::kSums) {
                if constexpr (!Policy::kSums) {
                    simd::forEachBlock<kNarrow>(fast, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                        const auto taps = tap(i, count);
                        const auto x0 = taps(0), x1 = taps(1), x2 = taps(2);
                        const auto old = simd::load<kNarrow>(ring + i, count);
                        const auto above = simd::load<kNarrow>(prev + i, count);
                        simd::store(next + i, policy.updateOfThree((x0 + x2) + x1, old, above), count);
                        simd::store(ring + i, policy.line((x1 + x2) + x0), count);
                    });
                }
            } else if (m < 16) {
                withCount(int(m - 1), [&](auto rest) RVX_INLINE_LAMBDA {
                    simd::forEachBlock<kNarrow>(fast, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                        const auto taps = tap(i, count);
                        const auto shifted = [&](int k) RVX_INLINE_LAMBDA { return taps(k + 1); };
                        general(i, pairwise<decltype(rest)::value>(shifted) + taps(0), count);
                    });
                });
            } else if (fast > 0) {
                const int64_t groups = m / 16;
                const int r = int(m % 16);
                const bool pairs = r == 7 || r == 9 || r == 11 || r == 13 || r == 15;
                simd::forEachBlock<kNarrow>(fast, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
                    simd::Vec<float, kNarrow> sum = 0.0f;
                    for (int64_t g = 0; g < groups; ++g) sum = sum + pairwise<16>(tap(i + 16 * g, count));
                    const auto rest = tap(i + 16 * groups, count);
                    if (pairs) {
                        if constexpr (Policy::kSums) {
                            // The accumulator with the first remaining tap, and the others in pairs.
                            const auto first = sum + rest(0);
                            withCount((r + 1) / 2, [&](auto terms) RVX_INLINE_LAMBDA {
                                sum = pairwise<decltype(terms)::value>([&](int k) RVX_INLINE_LAMBDA {
                                    return k == 0 ? first : rest(2 * k - 1) + rest(2 * k);
                                });
                            });
                        } else {
                            withCount(r + 1, [&](auto terms) RVX_INLINE_LAMBDA {
                                sum = pairwise<decltype(terms)::value>(
                                    [&](int k) RVX_INLINE_LAMBDA { return k == 0 ? sum : rest(k - 1); });
                            });
                        }
                    } else {
                        for (int k = 0; k < r; ++k) sum = sum + rest(k);
                    }
                    general(i, sum, count);
                });
            }
        }
        simd::forEachBlock<kBlock>(length - fast, [&](int64_t j, auto count) RVX_INLINE_LAMBDA {
            general(fast + j, increasing(src, fast + j, count), count);
        });
    }
};

/// Sums `lines` ring lines `pitch` floats apart into `dst`, in slot order: 13 lines pairwise and 3 lines from the
/// first below whole vectors of 16 and 32 columns, all other columns and counts from +0 one line at a time.
inline void columnSums(const float* ring, int64_t pitch, float* dst, int64_t length, int64_t lines) {
    const auto line = [&](int64_t i, auto count) {
        return [ring, pitch, i, count](int s)
                   RVX_INLINE_LAMBDA { return simd::load<kBlock>(ring + s * pitch + i, count); };
    };
    int64_t fast = 0;
    if (lines == 13) {
        fast = length / 16 * 16;
        simd::forEachBlock<kBlock>(fast, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
            simd::store(dst + i, pairwise<13>(line(i, count)), count);
        });
    } else if (lines == 3) {
        fast = length / 32 * 32;
        simd::forEachBlock<kBlock>(fast, [&](int64_t i, auto count) RVX_INLINE_LAMBDA {
            const auto l = line(i, count);
            simd::store(dst + i, (l(0) + l(1)) + l(2), count);
        });
    }
    simd::forEachBlock<kBlock>(length - fast, [&](int64_t j, auto count) RVX_INLINE_LAMBDA {
        const int64_t i = fast + j;
        Floats sum = 0.0f;
        for (int64_t s = 0; s < lines; ++s) sum = sum + simd::load<kBlock>(ring + s * pitch + i, count);
        simd::store(dst + i, sum, count);
    });
}

/// Rows a float apart, of a region that the ring engine fills.
struct FloatRows {
    float* origin;
    int64_t step;  ///< In bytes.
    float* operator[](int64_t y) const {
        return reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(origin) + y * step);
    }
};

/// The ring engine over one part of an image: `windows` starts at the top left of the window of the part's first
/// pixel. Each source row is read once, as it enters, before the output rows that could overwrite it, so `dst` may be
/// the source itself. The ring holds mask.height lines of `pitch` floats.
template <class Policy, int Ch>
void ringSums(const Policy& policy, const uint8_t* windows, int64_t srcStep, FloatRows dst, Size size, Size mask,
              float* ring, int64_t pitch) {
    const RowKernels<Policy, Ch> kernels{policy, mask.width};
    const int64_t length = size.width * Ch, mh = mask.height;
    const auto source = [&](int64_t k) { return reinterpret_cast<const float*>(windows + k * srcStep); };
    const auto slot = [&](int64_t k) { return ring + k % mh * pitch; };
    for (int64_t k = 0; k + 1 < mh; ++k) kernels.rowSums(source(k), slot(k), length);
    for (int64_t y = 0; y < size.height; ++y) {
        const int64_t k = y + mh - 1;
        if (y % 35 == 0 || mh == 1) {
            kernels.rowSums(source(k), slot(k), length);
            columnSums(ring, pitch, dst[y], length, mh);
        } else {
            kernels.update(source(k), slot(k), dst[y - 1], dst[y], length);
        }
    }
}

}  // namespace rvx::filter::box
