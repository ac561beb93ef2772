// Local binary patterns: codes of comparisons with the centre, and the bit distance of two code images.
#include <rvxip/features.h>

#include <algorithm>
#include <array>

#include "base/checks.h"
#include "base/rows.h"
#include "frame/export.h"
#include "simd/simd.h"

namespace rvx::stats {
namespace {

struct Offset {
    int dx, dy;
};

// Each list goes clockwise from the upper left, with y pointing down. The position in the list,
// through codeBit, decides the bit, so reordering a list changes the codes.
constexpr Offset kRing3x3[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
constexpr Offset kShort5x5[] = {{-1, -1}, {0, -2}, {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}};
constexpr Offset kLong5x5[] = {{-2, -1}, {-1, -1}, {-1, -2}, {0, -2}, {1, -2}, {1, -1}, {2, -1}, {2, 0},
                               {2, 1},   {1, 1},   {1, 2},   {0, 2},  {-1, 2}, {-1, 1}, {-2, 1}, {-2, 0}};

/// The code bit that neighbour k of n sets: bit 0 of the mode walks forward through the list, bit 1 starts at the
/// last neighbour.
constexpr int codeBit(int mode, int k, int n) {
    // For n = 8, neighbours 0, 1 and 7 set bits 0, 7 and 1 in mode 0, bits 0, 1 and 7 in mode 1,
    // bits 7, 6 and 0 in mode 2, and bits 1, 2 and 0 in mode 3.
    switch (mode & 3) {
    case 0: return (n - k) % n;
    case 1: return k;
    case 2: return n - 1 - k;
    default: return (k + 1) % n;
    }
}

/// Which sides the caller holds in memory: only the four flags of the border type count.
struct Sides {
    bool top, bottom, left, right;
    explicit Sides(RvxiBorderType borderType)
        : top(borderType & rvxBorderInMemTop),
          bottom(borderType & rvxBorderInMemBottom),
          left(borderType & rvxBorderInMemLeft),
          right(borderType & rvxBorderInMemRight) {}

    /// A row or column of the window, replaced by the edge on a built side.
    static int64_t place(int64_t i, int64_t length, bool lowInMemory, bool highInMemory) {
        // With a length of 10, -2 becomes 0 and 11 becomes 9 on built sides. On a side in memory
        // the index passes unchanged, so the caller's pixels outside the image are read.
        if (i < 0 && !lowInMemory) return 0;
        if (i > length - 1 && !highInMemory) return length - 1;
        return i;
    }
    int64_t row(int64_t y, int64_t height) const { return place(y, height, top, bottom); }
    int64_t column(int64_t x, int64_t width) const { return place(x, width, left, right); }
};

/// The window rows of output row y, each at its column 0.
template <int Reach, class T>
std::array<const T*, 2 * Reach + 1> windowRows(Rows<const T> src, int64_t y, int64_t height, const Sides& sides) {
    // Entry Reach is the row of the centre. Near a built edge several entries may point to the
    // same row.
    std::array<const T*, 2 * Reach + 1> rows;
    for (int i = 0; i < 2 * Reach + 1; ++i) rows[i] = src[sides.row(y + i - Reach, height)];
    return rows;
}

/// A neighbour that is at least the centre sets its bit. A NaN on either side sets none. Comparisons run in lanes of
/// the source type; byte lanes collect eight code bits each, and 32-bit lanes all of them.
template <int Mode, class Src, class Code, const auto& List>
void codeImage(Rows<const Src> src, Rows<Code> dst, Size size, Sides sides) {
    constexpr int kNeighbours = std::size(List);
    // The largest positive offset is enough, since each list reaches equally far in all four
    // directions.
    constexpr int kReach = [] {
        int reach = 0;
        for (const Offset o : List) reach = std::max({reach, o.dx, o.dy});
        return reach;
    }();
    using Bits = simd::Unsigned<Src>;
    // Only byte sources with sixteen neighbours need two parts. Float sources have 32-bit lanes,
    // which hold 8 or 16 code bits in one.
    constexpr int kBitsPerLane = std::min<int>(8 * sizeof(Bits), kNeighbours);
    constexpr int kParts = kNeighbours / kBitsPerLane;
    constexpr int N = simd::kLanes<Src>;

    const int64_t width = size.width;
    // Columns [first, end) can load every neighbour without crossing a built side; codeAt does the
    // others. In a narrow image the bounds meet: a width of 3 with a reach of 2 and both sides
    // built gives first = 2 and end = 2, so codeAt does all three columns.
    const int64_t first = std::min<int64_t>(sides.left ? 0 : kReach, width);
    const int64_t end = std::max<int64_t>(sides.right ? width : width - kReach, first);

    for (int64_t y = 0; y < size.height; ++y) {
        const auto rows = windowRows<kReach>(src, y, size.height, sides);
        Code* const out = dst[y];
        // One pixel at a time, with each neighbour's column moved to the edge where needed. It
        // must set the same bits as the vector loop below, or codes would change where the two
        // meet.
        const auto codeAt = [&](int64_t x) {
            const Src centre = loadValue(rows[kReach] + x);
            unsigned code = 0;
            for (int k = 0; k < kNeighbours; ++k)
                if (loadValue(rows[kReach + List[k].dy] + sides.column(x + List[k].dx, width)) >= centre)
                    code |= 1u << codeBit(Mode, k, kNeighbours);
            storeValue(out + x, Code(code));
        };
        for (int64_t x = 0; x < first; ++x) codeAt(x);
        simd::forEachBlock<N>(end - first, [&](int64_t offset, auto count) RVX_INLINE_LAMBDA {
            const int64_t x = first + offset;
            const auto centre = simd::load<N>(rows[kReach] + x, count);
            simd::Vec<Bits, N> parts[kParts];
            for (auto& part : parts) part = Bits(0);
            simd::unroll<kNeighbours>([&](auto k) RVX_INLINE_LAMBDA {
                constexpr Offset o = List[k];
                constexpr int bit = codeBit(Mode, k, kNeighbours);
                // No column is clamped here; the bounds of the loop keep x + o.dx within reach.
                const auto neighbour = simd::load<N>(rows[kReach + o.dy] + x + o.dx, count);
                // With two byte parts, code bit 11 is bit 3 of part 1.
                parts[bit / kBitsPerLane] |=
                    simd::select(neighbour >= centre, simd::Vec<Bits, N>(Bits(1u << bit % kBitsPerLane)), Bits(0));
            });
            if constexpr (kParts == 2) {
                // Part 1 holds code bits 8 to 15, so both parts are widened to 16 bits before the
                // shift, which would push every bit out of a byte lane.
                const auto code = simd::convert<uint16_t>(parts[0]) | simd::convert<uint16_t>(parts[1]) << 8;
                simd::store(out + x, code, count);
            } else if constexpr (std::is_same_v<Bits, Code>) {
                simd::store(out + x, parts[0], count);
            } else {
                simd::storeAs<Code>(out + x, parts[0], count);
            }
        });
        for (int64_t x = end; x < width; ++x) codeAt(x);
    }
}

template <class Src, class Code, const auto& List>
RvxStatus lbpImage(const Src* pSrc, int srcStep, Code* pDst, int dstStep, RvxiSize dstRoiSize, int mode,
                   RvxiBorderType borderType) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(dstRoiSize));
    // The mode is a template argument so that each neighbour's bit is a constant in the unrolled
    // loop. Only the mode's two low bits count: 5 acts as 1.
    constexpr void (*kByMode[])(Rows<const Src>, Rows<Code>, Size, Sides) = {
        codeImage<0, Src, Code, List>, codeImage<1, Src, Code, List>, codeImage<2, Src, Code, List>,
        codeImage<3, Src, Code, List>};
    kByMode[mode & 3](Rows{pSrc, srcStep}, Rows{pDst, dstStep}, dstRoiSize, Sides(borderType));
    return rvxStsNoError;
}

/// The set bits of each byte, looked up by nibbles.
template <int N>
RVX_INLINE simd::Vec<uint8_t, N> byteBitCounts(simd::Vec<uint8_t, N> v) {
    // The table of 16 counts repeats through the vector because the lookup stays within blocks.
    // The byte 0xB7 gives 3 for the nibble 7 and 3 for the nibble 11, so 6.
    const auto counts = simd::generate<uint8_t, N>([](int i) { return uint8_t(__builtin_popcount(i % 16)); });
    return simd::permuteInBlocks(counts, v & uint8_t(15)) + simd::permuteInBlocks(counts, v >> 4);
}

template <class T, int N>
RVX_INLINE simd::Vec<T, N> bitCounts(simd::Vec<T, N> v) {
    if constexpr (sizeof(T) == 1) {
        return byteBitCounts(v);
    } else {
        // The counts of the two bytes of a 16-bit lane are added: 0xFF01 gives 0x0801, then 1 + 8
        // = 9.
        const auto bytes = simd::bitCast<T>(byteBitCounts(simd::bitCast<uint8_t>(v)));
        return (bytes & T(0xFF)) + (bytes >> 8);
    }
}

/// Each output is the sum of five column sums of five bit counts, which fit the lanes: at most 80, then 400.
template <class T>
void horizontalDistance(Rows<const T> src1, Rows<const T> src2, Rows<T> dst, Size size, int shift,
                        RvxiBorderType borderType) {
    constexpr int N = simd::kLanes<T>;
    constexpr int64_t kBlock = 2048;
    const Sides sides(borderType);
    const int64_t width = size.width;
    const int64_t s = std::clamp<int64_t>(shift, -width, width);
    // Column x of the first image meets column x + s of the second, so the shift narrows the range
    // on one side. With a width of 100, s = 3 and both sides built, the range is [2, 95): column
    // 94 reads up to 94 + 3 + 2 = 99. A side in memory must also hold the columns that the shift
    // reaches.
    const int64_t first = std::min<int64_t>(sides.left ? 0 : 2 + std::max<int64_t>(-s, 0), width);
    const int64_t end = std::max<int64_t>(sides.right ? width : width - 2 - std::max<int64_t>(s, 0), first);
    // Entry i belongs to column x0 - 2 + i; the four extra entries are the two columns beyond each
    // end of the block. For bytes a column sum is at most 40 and an output at most 200, which
    // still fits.
    T columnSums[kBlock + 4];

    // Column blocks walk down the image, where each row's column sums are the last row's, one row in and one out.
    for (int64_t x0 = first; x0 < end; x0 += kBlock) {
        const int64_t length = std::min(kBlock, end - x0);
        for (int64_t y = 0; y < size.height; ++y) {
            const auto rows1 = windowRows<2>(src1, y, size.height, sides);
            const auto rows2 = windowRows<2>(src2, y, size.height, sides);
            // The top row of the previous window, y - 1 - 2, placed by the same rule as when it
            // was added. At y = 1 with a built top this is row 0, so the subtraction removes
            // exactly what went in.
            const int64_t leaving = sides.row(y - 3, size.height);
            simd::forEachBlock<N>(length + 4, [&](int64_t offset, auto count) RVX_INLINE_LAMBDA {
                const int64_t c = x0 - 2 + offset;
                const auto countAt = [&](const T* row1, const T* row2) RVX_INLINE_LAMBDA {
                    return bitCounts(simd::load<N>(row1 + c, count) ^ simd::load<N>(row2 + c + s, count));
                };
                simd::Vec<T, N> sum;
                // Each column block starts its sums afresh in the first row; later rows depend on
                // the row before, so the rows must run in order.
                if (y == 0) {
                    sum = countAt(rows1[0], rows2[0]);
                    for (int i = 1; i < 5; ++i) sum += countAt(rows1[i], rows2[i]);
                } else {
                    sum = simd::load<N>(columnSums + offset, count) + countAt(rows1[4], rows2[4]) -
                          countAt(src1[leaving], src2[leaving]);
                }
                simd::store(columnSums + offset, sum, count);
            });
            T* const out = dst[y];
            simd::forEachBlock<N>(length, [&](int64_t offset, auto count) RVX_INLINE_LAMBDA {
                simd::Vec<T, N> sum = simd::load<N>(columnSums + offset, count);
                // Entries offset to offset + 4 are the columns x - 2 to x + 2 of output column x =
                // x0 + offset.
                for (int j = 1; j < 5; ++j) sum += simd::load<N>(columnSums + offset + j, count);
                simd::store(out + x0 + offset, sum, count);
            });
        }
    }
    // The columns near built sides are summed in full, with the column clamped separately in each
    // image. This pass rereads source rows after the loop above has written its outputs, so the
    // destination must not overlap either source.
    for (int64_t y = 0; y < size.height; ++y) {
        const auto rows1 = windowRows<2>(src1, y, size.height, sides);
        const auto rows2 = windowRows<2>(src2, y, size.height, sides);
        T* const out = dst[y];
        const auto distanceAt = [&](int64_t x) {
            int sum = 0;
            for (int j = -2; j <= 2; ++j) {
                const int64_t a = sides.column(x + j, width), b = sides.column(x + s + j, width);
                for (int i = 0; i < 5; ++i)
                    sum += __builtin_popcount(unsigned(loadValue(rows1[i] + a) ^ loadValue(rows2[i] + b)));
            }
            storeValue(out + x, T(sum));
        };
        for (int64_t x = 0; x < first; ++x) distanceAt(x);
        for (int64_t x = end; x < width; ++x) distanceAt(x);
    }
}

template <class T>
RvxStatus lbpHorizCorr(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, T* pDst, int dstStep,
                       RvxiSize dstRoiSize, int shift, RvxiBorderType borderType) {
    RVX_CHECK(notNull(pSrc1, pSrc2, pDst));
    RVX_CHECK(notEmpty(dstRoiSize));
    horizontalDistance<T>(Rows{pSrc1, src1Step}, Rows{pSrc2, src2Step}, Rows{pDst, dstStep}, dstRoiSize, shift,
                          borderType);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiLBPImageMode3x3_8u_C1R, lbpImage<uint8_t, uint8_t, kRing3x3>);
RVX_EXPORT(rvxiLBPImageMode3x3_32f8u_C1R, lbpImage<float, uint8_t, kRing3x3>);
RVX_EXPORT(rvxiLBPImageMode5x5_8u_C1R, lbpImage<uint8_t, uint8_t, kShort5x5>);
RVX_EXPORT(rvxiLBPImageMode5x5_32f8u_C1R, lbpImage<float, uint8_t, kShort5x5>);
// Sixteen neighbours need a 16-bit code; the 5x5 functions with 8-bit codes take the list of
// eight.
RVX_EXPORT(rvxiLBPImageMode5x5_8u16u_C1R, lbpImage<uint8_t, uint16_t, kLong5x5>);
RVX_EXPORT(rvxiLBPImageMode5x5_32f16u_C1R, lbpImage<float, uint16_t, kLong5x5>);
RVX_EXPORT(rvxiLBPImageHorizCorr_8u_C1R, lbpHorizCorr<uint8_t>);
RVX_EXPORT(rvxiLBPImageHorizCorr_16u_C1R, lbpHorizCorr<uint16_t>);

}  // namespace rvx::stats
