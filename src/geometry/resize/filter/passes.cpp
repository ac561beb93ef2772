// The vertical and horizontal passes of the filter-based resize. All sums are exact 32-bit integers, so their
// grouping is free: the vertical pass puts columns in the lanes, the horizontal pass destination pixels, and a
// horizontal filter too long for that puts its taps in the lanes.
#include <algorithm>
#include <array>
#include <numeric>

#include "geometry/resize/filter/built_in.h"
#include "geometry/resize/filter/passes.h"
#include "simd/simd.h"

namespace rvx::resize_filter {
namespace {

using namespace simd;

/// Two coefficients as the pair of 16-bit lanes in each 32-bit lane; every coefficient fits in 16 bits.
RVX_INLINE int32_t pairOf(int32_t low, int32_t high) {
    return int32_t((uint32_t(low) & 0xFFFF) | (uint32_t(high) << 16));
}

/// 64 outputs from the 64 bytes at row(t) weighted by coef(t), for each of `taps` taps, rounded by `shift` bits.
template <class Row, class Coef, class Count>
RVX_INLINE void weightedRows(Row row, Coef coef, int64_t taps, int shift, uint8_t* out, Count count) {
    const int32_t half = 1 << (shift - 1);
    Vec<int32_t, 32> sums[2] = {Vec<int32_t, 32>(half), Vec<int32_t, 32>(half)};
    for (int64_t t = 0; t < taps; t += 2) {
        const bool pair = t + 1 < taps;
        const int32_t c0 = coef(t), c1 = pair ? coef(t + 1) : 0;
        if (c0 == 0 && c1 == 0) continue;
        // Bytes of the two rows side by side, then widened: 16-bit pairs of one column, in the order that
        // saturateInBlocks undoes.
        const auto a = load<64>(row(t), count), b = load<64>(row(pair ? t + 1 : t), count);
        const auto w = bitCast<int16_t>(Vec<int32_t, 32>(pairOf(c0, c1)));
        sums[0] += dotPairs(bitCast<int16_t>(widenInBlocks(zipLow(a, b))), w);
        sums[1] += dotPairs(bitCast<int16_t>(widenInBlocks(zipHigh(a, b))), w);
    }
    const auto words = join(saturateInBlocks<int16_t>(sums[0] >> shift), saturateInBlocks<int16_t>(sums[1] >> shift));
    store(out, saturateInBlocks<uint8_t>(words), count);
}

/// A polyphase filter along rows: destination pixel pB + i is the sum over t of coef(i, t) times the source pixel
/// pA + first(i) + t, plus 2^(shift - 1), shifted right by `shift` and clamped.
struct Phases {
    int64_t srcPeriod, dstPeriod, taps;
    int shift;
};

constexpr int kBlock = 64;  // destination pixels in the lanes of one block
constexpr int64_t kPlanWords = 6 * 1024;

/// Bytes 0, 1 (or 2, 3) of each 32-bit lane, as two 16-bit lanes.
constexpr auto kPairIndex = [](int second) {
    return [second](int k) {
        const int inLane = k % 4;
        return inLane % 2 ? 0x80 : (k % 16 & ~3) + 2 * second + inLane / 2;
    };
};

/// A block of 64 pixels whose taps lie at src + offsets[j] + t; the plan holds the offsets and then, for each group
/// of four taps, the coefficient pairs of taps 0, 1 and of taps 2, 3 of every pixel.
template <class Count>
RVX_INLINE void pixelsBlock(const uint8_t* src, const int32_t* plan, int64_t groups, int shift, uint8_t* out,
                            Count count) {
    const auto offsets = load<kBlock>(plan);
    const auto lanes = firstLanes<int32_t, kBlock>(count);
    const auto low = generate<uint8_t, 4 * kBlock>(kPairIndex(0)), high = generate<uint8_t, 4 * kBlock>(kPairIndex(1));
    Vec<int32_t, kBlock> sum(1 << (shift - 1));
    for (int64_t g = 0; g < groups; ++g) {
        // Gathered at any byte, a 32-bit lane holds four neighbouring taps.
        const auto taps = bitCast<uint8_t>(gather<int32_t>(src, offsets + int32_t(4 * g), lanes));
        const int32_t* coefs = plan + kBlock * (1 + 2 * g);
        sum = addDotPairs(sum, bitCast<int16_t>(permuteInBlocks(taps, low)), bitCast<int16_t>(load<kBlock>(coefs)));
        sum = addDotPairs(sum, bitCast<int16_t>(permuteInBlocks(taps, high)),
                          bitCast<int16_t>(load<kBlock>(coefs + kBlock)));
    }
    store(out, saturate<uint8_t>(sum >> shift), count);
}

/// Filters destination pixels x0 to x0 + count - 1 of each row; x0 is a whole number of periods.
template <class Coef, class First>
void filterPixels(Rows<const uint8_t> src, Rows<uint8_t> dst, int64_t x0, int64_t count, int64_t height,
                  const Phases& ph, Coef coef, First first) {
    const int64_t a = ph.srcPeriod, b = ph.dstPeriod, groups = (ph.taps + 3) / 4;
    // Blocks that lie a multiple of lcm(B, 64) pixels apart have the same plan.
    const int64_t classes = b / std::gcd(b, int64_t{kBlock}), advance = classes * kBlock / b * a;
    const int64_t blocks = divideUp(count, kBlock), words = kBlock * (1 + 2 * groups);
    const int64_t perPass = std::max<int64_t>(1, kPlanWords / words), srcStart = x0 / b * a;
    alignas(64) int32_t plans[kPlanWords];
    for (int64_t c0 = 0; c0 < classes; c0 += perPass) {
        const int64_t c1 = std::min(classes, c0 + perPass);
        for (int64_t c = c0; c < c1; ++c) {
            int32_t* plan = plans + (c - c0) * words;
            const int64_t base = c * kBlock / b * a;
            for (int j = 0; j < kBlock; ++j) {
                const int64_t x = c * kBlock + j, i = x % b;
                plan[j] = int32_t(x / b * a + first(i) - base);
                for (int64_t g = 0; g < groups; ++g)
                    for (int half = 0; half < 2; ++half) {
                        const int64_t t = 4 * g + 2 * half;
                        plan[kBlock * (1 + 2 * g + half) + j] =
                            pairOf(t < ph.taps ? coef(i, t) : 0, t + 1 < ph.taps ? coef(i, t + 1) : 0);
                    }
            }
        }
        for (int64_t y = 0; y < height; ++y) {
            const uint8_t* row = src[y] + srcStart;
            uint8_t* out = dst[y] + x0;
            for (int64_t c = c0; c < c1; ++c) {
                const int32_t* plan = plans + (c - c0) * words;
                const uint8_t* blockSrc = row + c * kBlock / b * a;
                for (int64_t k = c; k < blocks; k += classes, blockSrc += advance) {
                    const int64_t left = count - k * kBlock;
                    if (left >= kBlock) pixelsBlock(blockSrc, plan, groups, ph.shift, out + k * kBlock, whole);
                    else pixelsBlock(blockSrc, plan, groups, ph.shift, out + k * kBlock, left);
                }
            }
        }
    }
}

/// For periods of at most four source and four destination pixels: each row is split into its A phases of source
/// pixels, so that the taps of a destination phase are contiguous runs of those planes and the row filter becomes a
/// column filter with one coefficient for each run. Returns false for other ratios.
template <class Coef, class First>
bool filterByPlanes(Rows<const uint8_t> src, Rows<uint8_t> dst, int64_t x0, int64_t count, int64_t height,
                    const Phases& ph, Coef coef, First first) {
    constexpr int kMost = 4, kMostTaps = 32, kChunk = 1024, kSpare = 192;
    const int64_t a = ph.srcPeriod, b = ph.dstPeriod, taps = ph.taps;
    if (a > kMost || b > kMost || taps > kMostTaps || count % b != 0) return false;
    int64_t base = first(0), reach = 0;
    for (int64_t i = 1; i < b; ++i) base = std::min<int64_t>(base, first(i));
    for (int64_t i = 0; i < b; ++i) reach = std::max<int64_t>(reach, first(i) - base + taps - 1);
    const int64_t beyond = reach / a;  // planes hold this many more pixels than a chunk has periods
    if (beyond + kBlock > kSpare) return false;
    alignas(64) uint8_t planes[kMost][kChunk + kSpare];
    alignas(64) uint8_t phases[kMost][kChunk + kBlock];
    const int64_t periods = count / b, srcStart = x0 / b * a + base;
    for (int64_t y = 0; y < height; ++y)
        for (int64_t p0 = 0; p0 < periods; p0 += kChunk) {
            const int64_t n = std::min<int64_t>(kChunk, periods - p0), length = n + beyond;
            const uint8_t* s = src[y] + srcStart + p0 * a;
            // plane r holds the pixels r, r + A, r + 2A, ... from s
            const auto split = [&]<size_t A>(std::integral_constant<size_t, A>) {
                for (int64_t q = 0; q < length; q += kBlock) {
                    std::array<Vec<uint8_t>, A> pixels;
                    for (size_t k = 0; k < A; ++k) {
                        const int64_t at = int64_t(A) * q + int64_t(k) * kBlock;
                        pixels[k] = load<kBlock>(s + at, std::clamp<int64_t>(int64_t(A) * length - at, 0, kBlock));
                    }
                    const auto split = deinterleave(pixels);
                    for (size_t k = 0; k < A; ++k) store(planes[k] + q, split[k]);
                }
            };
            if (a == 2) split(std::integral_constant<size_t, 2>{});
            else if (a == 3) split(std::integral_constant<size_t, 3>{});
            else if (a == 4) split(std::integral_constant<size_t, 4>{});
            uint8_t* out = dst[y] + x0 + p0 * b;
            for (int64_t i = 0; i < b; ++i) {
                const uint8_t* runs[kMostTaps];
                int32_t coefs[kMostTaps];
                for (int64_t t = 0; t < taps; ++t) {
                    const int64_t at = first(i) - base + t;
                    runs[t] = a == 1 ? s + at : planes[at % a] + at / a;
                    coefs[t] = coef(i, t);
                }
                uint8_t* target = b == 1 ? out : phases[i];
                forEachBlock<kBlock>(n, [&](int64_t p, auto left) {
                    weightedRows([&](int64_t t) { return runs[t] + p; }, [&](int64_t t) { return coefs[t]; }, taps,
                                 ph.shift, target + p, left);
                });
            }
            // Destination pixel pB + i is pixel p of phase i.
            const auto weave = [&]<size_t B>(std::integral_constant<size_t, B>) {
                forEachBlock<kBlock>(n, [&](int64_t p, auto left) {
                    std::array<Vec<uint8_t>, B> planesOut;
                    for (size_t i = 0; i < B; ++i) planesOut[i] = load<kBlock>(phases[i] + p);
                    const auto pixels = interleave(planesOut);
                    const int64_t bytes = int64_t(B) * countOf<kBlock>(left);
                    for (size_t k = 0; k < B; ++k)
                        store(out + int64_t(B) * p + int64_t(k) * kBlock, pixels[k],
                              std::clamp<int64_t>(bytes - int64_t(k) * kBlock, 0, kBlock));
                });
            };
            if (b == 2) weave(std::integral_constant<size_t, 2>{});
            else if (b == 3) weave(std::integral_constant<size_t, 3>{});
            else if (b == 4) weave(std::integral_constant<size_t, 4>{});
        }
    return true;
}

/// For filters whose plans would not fit: one pixel at a time, with sixteen taps in the lanes.
void filterLongRows(Rows<const uint8_t> src, Rows<uint8_t> dst, int64_t x0, int64_t count, int64_t height,
                    const FilterAxis& axis) {
    const int64_t a = axis.srcPeriod, b = axis.dstPeriod, taps = axis.taps;
    constexpr int kTaps = kLanes<int32_t>;
    for (int64_t y = 0; y < height; ++y)
        for (int64_t x = x0; x < x0 + count; ++x) {
            const int64_t i = x % b;
            const uint8_t* s = src[y] + x / b * a + offsetAt(axis, i) - axis.radius;
            const int32_t* c = loadValue(axis.coefs + i);
            Vec<int32_t> sum(0);
            int64_t t = 0;
            for (; t + kTaps <= taps; t += kTaps) sum += loadAs<int32_t>(s + t) * load(c + t);
            if (t < taps) sum += loadAs<int32_t>(s + t, taps - t) * load(c + t, taps - t);
            dst[y][x] = uint8_t(std::clamp((reduceSum(sum) + 256) >> 9, 0, 255));
        }
}

}  // namespace

void ownResizeFilterVert_8u_C1(Rows<const uint8_t> src, int64_t srcHeight, Rows<uint8_t> dst, int64_t width,
                               int64_t height, const FilterAxis& axis) {
    const int64_t a = axis.srcPeriod, b = axis.dstPeriod, r = axis.radius;
    for (int64_t y = 0; y < height; ++y) {
        const int64_t i = y % b, first = y / b * a + offsetAt(axis, i) - r;
        const int32_t* c = loadValue(axis.coefs + i);
        int64_t x = 0;
        const auto row = [&](int64_t t) { return src[std::clamp<int64_t>(first + t, 0, srcHeight - 1)] + x; };
        const auto block = [&](auto count) {
            weightedRows(
                row, [c](int64_t t) { return c[t]; }, axis.taps, 9, dst[y] + x, count);
        };
        for (; x + kBlock <= width; x += kBlock) block(whole);
        if (x < width) block(width - x);
    }
}

void ownResizeFilterHorz_8u_C1(Rows<const uint8_t> src, Rows<uint8_t> dst, int64_t width, int64_t height,
                               const FilterAxis& axis, int filter) {
    const int64_t a = axis.srcPeriod, b = axis.dstPeriod, r = axis.radius;
    int64_t covered = 0;
    if (const BuiltInRows* table = builtInRowsFor(a, b, filter)) {
        covered = width - width % table->step;
        const auto coef = [table](int64_t i, int64_t t) { return int32_t(table->rows[i][t]); };
        const auto first = [table, r](int64_t i) { return table->offsets[i] - r + 1; };
        const Phases phases{a, b, 2 * r, 8};
        if (!filterByPlanes(src, dst, 0, covered, height, phases, coef, first))
            filterPixels(src, dst, 0, covered, height, phases, coef, first);
    }
    if (covered == width) return;
    const int64_t groups = (axis.taps + 3) / 4;
    if (kBlock * (1 + 2 * groups) > kPlanWords) return filterLongRows(src, dst, covered, width - covered, height, axis);
    const auto coef = [&axis](int64_t i, int64_t t) { return coefAt(axis, i, t); };
    const auto first = [&axis, r](int64_t i) { return offsetAt(axis, i) - r; };
    const Phases phases{a, b, axis.taps, 9};
    if (!filterByPlanes(src, dst, covered, width - covered, height, phases, coef, first))
        filterPixels(src, dst, covered, width - covered, height, phases, coef, first);
}

}  // namespace rvx::resize_filter
