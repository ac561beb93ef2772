// What resizing offers to other families: separable resampling by plain tables, and the weights for those tables.
//
// With radius r, a destination position has the 2r taps from index - (r - 1) to index + r; radius 0 has the one at
// index. Integer results are rounded in the current mode and saturated. Nothing here needs a work buffer.
#pragma once

#include "base/float_scope.h"
#include "base/geometry.h"
#include "base/rows.h"

namespace rvx::resize {

/// For each destination position of an axis, the index of a source pixel or row, and the weights of its taps. Indices
/// may be negative, and may rise or fall along the table.
template <class Weight>
struct AxisTable {
    const int32_t* index;
    const Weight* weights;
    int64_t weightsPerPosition = 1;

    const Weight* weightsOf(int64_t position) const { return weights + position * weightsPerPosition; }
    AxisTable from(int64_t position) const { return {index + position, weightsOf(position), weightsPerPosition}; }
};

/// A rectangle of the destination, and where its pixels come from. In each source row that a tap names, everything from
/// the lowest to the highest tap must be readable; nothing else is read. The destination may hold another type, such as
/// the floats of a plane that is kept for later.
template <class T, class Weight = float, class D = T>
struct Block {
    Rows<const T> src;  ///< Starts at the pixel that has index 0 on both axes.
    Rows<D> dst;
    Size size;
    int channels;
    AxisTable<Weight> columns, rows;

    Block part(Point offset, Size partSize) const {
        return {src,
                dst.from(offset.x * channels, offset.y),
                partSize,
                channels,
                columns.from(offset.x),
                rows.from(offset.y)};
    }
};

/// The rows and columns along each side of a block whose taps leave a source of size `source`, which starts at index 0.
/// Its edge pixels stand in for those taps. Beyond a side with a count of 0, taps are read where they lie.
struct Frame {
    int64_t top = 0, bottom = 0, left = 0, right = 0;
    Size source;
};

/// The weight of the second of two taps. For 8u, 1 is kQ14One.
template <class T>
using LinearWeight =
    std::conditional_t<sizeof(T) == 1, uint16_t, std::conditional_t<std::is_same_v<T, double>, double, float>>;
inline constexpr int kQ14One = 1 << 14;

/// Radius 0, for unsigned types of 1, 2 and 4 bytes. No weight is read.
template <class T>
void ownResizeNearest(const Block<T>& block);

/// Radius 1, for 8u, 16u, 16s, 32f and 64f. All but 8u blend as fma(t, second - first, first), the columns first.
template <class T>
void ownResizeLinear(const Block<T, LinearWeight<T>>& block, const Frame& frame = {});

/// Radius 2 or 3, for 8u, 16u, 16s and 32f of 1 to 4 channels: cubic or Lanczos, as the weights have it.
template <class T>
void ownResizeConvolve(const Block<T>& block, int radius, const Frame& frame = {});

/// The same for antialiasing, with one radius from 2 to 7 on both axes: the frame's rows are fused in order from a sum
/// of 0, and its integers truncated. Each side of the frame must span at most 256 bytes of a source row.
template <class T>
void ownResizeAntialiasingConvolve(const Block<T>& block, int radius, const Frame& frame);

/// One source row of 1 to 4 channels to `length` pixels of floats, at any radius from 1 up. Only the taps are read.
/// Radius 1 takes one weight, that of the second tap.
template <class T>
void ownResizeHorz(const T* pRow, int channels, int64_t radius, AxisTable<float> columns, int64_t length, float* pOut);

/// Combines 2 * radius such rows of `length` elements, with weights as for ownResizeHorz.
template <class T>
void ownResizeVert(const float* const* pRows, int64_t radius, const float* pWeights, int64_t length, T* pDst);

/// Four weights for each fraction, from the cubic with the parameters B and C.
void ownResizeCubicCoefs(const float* pFractions, int64_t count, float valueB, float valueC, float* pWeights);

/// The cubics of the interpolation kinds that name no B and C, in the order of those kinds.
enum class FixedCubic {
    lagrange,  ///< rvxInterpCubic: the cubic through the four samples
    bSpline,  ///< rvxInterpCubic2: B = 1, C = 0
    catmullRom,  ///< rvxInterpCubic3: B = 0, C = 1/2
    b05c03,  ///< rvxInterpCubic4: B = 1/2, C = 3/10
};

/// Four weights for each fraction, from one of those cubics. Inside a distance of 1 they are evaluated as
/// (c3 a + c2) a² + c0, or in Horner's form for the Lagrange cubic, and so differ in the last bit from those of
/// ownResizeCubicCoefs with the same B and C.
void ownCubicWeights(const float* pFractions, int64_t count, FixedCubic kind, float* pWeights);

/// 2 * lobes weights for each fraction, for 2 or 3 lobes. They sum to 1.
void ownResizeLanczosCoefs(const float* pFractions, int64_t count, int lobes, float* pWeights);

/// A kernel that antialiasing stretches over 1 / scale source pixels along a reduced axis.
struct StretchedKernel {
    enum Shape { triangle, cubic, lanczos } shape;
    float valueB = 0, valueC = 0;  ///< For the cubic, which takes the general formula for every pair.
    int lobes = 0;  ///< 2 or 3, for Lanczos, which is sin(u) / u of single-precision arguments.
};

/// 2 * radius weights for each fraction, with tap k at distance scale * |1 - radius - fraction + k|. Each row is
/// divided by its single-precision sum, which is not tested for zero.
void ownResizeAntialiasingCoefs(AtNearest, const double* pFractions, int64_t count, const StretchedKernel& kernel,
                                int64_t radius, double scale, float* pWeights);

}  // namespace rvx::resize
