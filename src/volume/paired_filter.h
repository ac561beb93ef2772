// The paired route of the volume filter: the sums of each block of voxels in registers, through all planes of the
// kernel. Each division's instance is compiled in a unit of its own.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "volume/filter.h"

namespace rvx::volume::filtering {

/// The columns of a block of the paired route, and its lanes: the sums of the pairs that zipLow and zipHigh make of
/// two vectors of voxels. Packing the two in blocks puts the voxels back in order.
constexpr int kPairedColumns = simd::kRegisterLanes<int16_t>;
using Words = Vec<int16_t, kPairedColumns>;
using PairSums = Vec<int32_t, kPairedColumns / 2>;

/// The sizes of kernels whose blocks are unrolled, where they are known when compiling (0 where not).
template <int W, int H>
struct KernelShape {
    static constexpr int kWidth = W, kHeight = H;
    /// The last column pairs its taps across two rows instead of with a zero.
    static constexpr bool kPairsDown = W % 2 == 1 && H != 0;
};

/// The sums of Height destination rows of a block of `count` columns from column x of row y of plane z, over every
/// plane of the kernel. A kernel of any height has at least Height - 1 rows.
template <class Shape, int Height, class Count>
RVX_INLINE void sumPairedBlock(const Job& job, const PairedKernel& kernel, int64_t z, int64_t y, int64_t x, Count count,
                               PairSums (&low)[Height], PairSums (&high)[Height]) {
    constexpr int W = Shape::kWidth, H = Shape::kHeight;
    const int64_t width = W ? W : job.kernelWidth, height = H ? H : job.kernelHeight, steps = kernel.steps;
    simd::unroll<Height>([&](auto d) RVX_INLINE_LAMBDA { low[d] = 0, high[d] = 0; });

    // Two vectors of voxels enter the sums of the destination rows from Top to Bottom, with the words that
    // word(d) gives for destination row d.
    const auto add = [&]<int Top, int Bottom>(Words a, Words b, auto word) RVX_INLINE_LAMBDA {
        const Words first = simd::zipLow(a, b), second = simd::zipHigh(a, b);
        simd::unroll<Bottom - Top + 1>([&](auto i) RVX_INLINE_LAMBDA {
            constexpr int d = Top + i;
            const Words taps = simd::bitCast<int16_t>(PairSums(loadValue(word(d))));
            // Regrouped, the additions would need more registers than there are.
            low[d] = simd::inRegisters(simd::addDotPairs(low[d], first, taps));
            high[d] = simd::inRegisters(simd::addDotPairs(high[d], second, taps));
        });
    };
    for (int64_t p = 0; p < job.kernelDepth; ++p) {
        const Rows<const int16_t> plane = job.src[z - job.reachZ + p];
        const Rows<const int16_t> rows = plane.from(x - job.reachX, y - job.reachY);
        const int32_t* const pairs = kernel.pairs + p * height * steps;

        // Source row r of the block enters the sums of the destination rows from Top to Bottom, destination row d
        // with kernel row r - d.
        const auto addRow = [&]<int Top, int Bottom>(int64_t r) RVX_INLINE_LAMBDA {
            const int16_t* const row = rows[r];
            const auto addStep = [&](int64_t j) RVX_INLINE_LAMBDA {
                // The zero that ends an odd row meets the last voxel again, not the one beyond the window.
                const Words a = simd::load<kPairedColumns>(row + 2 * j, count);
                const Words b = simd::load<kPairedColumns>(row + 2 * j + (2 * j + 1 < width), count);
                add.template operator()<Top, Bottom>(a, b, [&](int d) { return pairs + (r - d) * steps + j; });
            };
            if constexpr (W != 0) {
                simd::unroll<Shape::kPairsDown ? W / 2 : (W + 1) / 2>([&](auto j) RVX_INLINE_LAMBDA { addStep(j); });
            } else {
                for (int64_t j = 0; j < steps; ++j) addStep(j);
            }
        };
        if constexpr (H != 0) {
            constexpr int kRows = Height + H - 1;
            simd::unroll<kRows>([&](auto r) RVX_INLINE_LAMBDA {
                addRow.template operator()<std::max(0, r - H + 1), std::min(int(r), Height - 1)>(r);
            });
            if constexpr (Shape::kPairsDown) {
                // Rows 2m and 2m + 1 of the last column; a last row without a partner meets itself, with a zero.
                const int32_t* const last = kernel.last + p * (H + 1);
                simd::unroll<(kRows + 1) / 2>([&](auto m) RVX_INLINE_LAMBDA {
                    constexpr int kTop = std::max(0, 2 * m - H + 1), kBottom = std::min(2 * m + 1, Height - 1);
                    const Words a = simd::load<kPairedColumns>(rows[2 * m] + W - 1, count);
                    const Words b = simd::load<kPairedColumns>(rows[std::min(2 * m + 1, kRows - 1)] + W - 1, count);
                    add.template operator()<kTop, kBottom>(a, b, [&](int d) { return last + 2 * m - d + 1; });
                });
            }
        } else {
            simd::unroll<Height - 1>([&](auto r) RVX_INLINE_LAMBDA { addRow.template operator()<0, r>(r); });
            for (int64_t r = Height - 1; r < height; ++r) addRow.template operator()<0, Height - 1>(r);
            simd::unroll<Height - 1>(
                [&](auto r) RVX_INLINE_LAMBDA { addRow.template operator()<r + 1, Height - 1>(height + r); });
        }
    }
}

/// Height rows of plane z from row y on, in blocks of columns; the last block overlaps the one before it, or is the
/// only one and short.
template <class Shape, int Height, class ToIntegers>
RVX_INLINE void filterPairedRows(const Job& job, const PairedKernel& kernel, int64_t z, int64_t y,
                                 ToIntegers toIntegers) {
    const Rows<int16_t> dst = job.dst[z];
    const auto block = [&](int64_t x, auto count) RVX_INLINE_LAMBDA {
        PairSums low[Height], high[Height];
        sumPairedBlock<Shape, Height>(job, kernel, z, y, x, count, low, high);
        simd::unroll<Height>([&](auto d) RVX_INLINE_LAMBDA {
            const Words voxels = simd::packInBlocks<int16_t>(toIntegers(low[d]), toIntegers(high[d]));
            simd::store(dst[y + d] + x, voxels, count);
        });
    };
    if (job.width < kPairedColumns) return block(0, job.width);
    for (int64_t left = 0; left < job.width; left += kPairedColumns)
        block(std::min(left, job.width - kPairedColumns), simd::whole);
}

/// Whether no two destination planes share a byte, so that the order in which the planes' rows are written is not
/// seen. Plane pointers are judged only where they lie a fixed step apart.
inline bool planesApart(const Planes<int16_t>& dst, int64_t width, int64_t height, int64_t depth) {
    const int64_t span = (height - 1) * std::abs(dst.rowStep) + width * int64_t{sizeof(int16_t)};
    if (depth == 1) return true;
    if (!dst.pointers) return std::abs(dst.planeStep) >= span;
    const auto address = [&](int64_t z) { return int64_t(reinterpret_cast<uintptr_t>(dst.pointers[z])); };
    const int64_t step = address(1) - address(0);
    for (int64_t z = 2; z < depth; ++z)
        if (address(z) - address(z - 1) != step) return false;
    return std::abs(step) >= span;
}

/// The paired route: the sums of each block of voxels in registers, through all planes of the kernel. Where the
/// destination planes lie apart, the volume is walked in slabs of rows, each through all planes, so that the rows of
/// the kernel's planes stay in the cache for the destination planes after; otherwise plane by plane.
template <class Shape, class ToIntegers>
[[gnu::noinline]] void filterPairedVolume(const Job& job, const PairedKernel& kernel, ToIntegers toIntegers) {
    constexpr int kHeight = 4;
    constexpr int64_t kSlabBytes = 128 * 1024;
    const int64_t windowRowBytes = job.kernelDepth * (job.width + job.kernelWidth - 1) * int64_t{sizeof(int16_t)};
    const int64_t slab =
        !planesApart(job.dst, job.width, job.height, job.depth)
            ? job.height
            : std::max<int64_t>(kHeight, (kSlabBytes / windowRowBytes - job.kernelHeight + 1) / kHeight * kHeight);
    for (int64_t top = 0; top < job.height; top += slab) {
        const int64_t bottom = std::min(top + slab, job.height);
        for (int64_t z = 0; z < job.depth; ++z) {
            int64_t y = top;
            for (; y + kHeight <= bottom; y += kHeight) filterPairedRows<Shape, kHeight>(job, kernel, z, y, toIntegers);
            switch (bottom - y) {
            case 3: filterPairedRows<Shape, 3>(job, kernel, z, y, toIntegers); break;
            case 2: filterPairedRows<Shape, 2>(job, kernel, z, y, toIntegers); break;
            case 1: filterPairedRows<Shape, 1>(job, kernel, z, y, toIntegers); break;
            default: break;
            }
        }
    }
}

template <class ToIntegers>
void filterPaired(const Job& job, const PairedKernel& kernel, ToIntegers toIntegers) {
    const int64_t kw = job.kernelWidth, kh = job.kernelHeight;
    const auto run = [&]<int W, int H>() { filterPairedVolume<KernelShape<W, H>>(job, kernel, toIntegers); };
    if (kw == 3 && kh == 3) run.template operator()<3, 3>();
    else if (kw == 5 && kh == 5) run.template operator()<5, 5>();
    else if (kw == 3) run.template operator()<3, 0>();
    else if (kw == 4) run.template operator()<4, 0>();
    else if (kw == 5) run.template operator()<5, 0>();
    else run.template operator()<0, 0>();
}

}  // namespace rvx::volume::filtering
