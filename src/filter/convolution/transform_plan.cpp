// Convolution through real transforms of one size, tile by tile: the kernel's spectrum serves every tile, and each
// tile keeps the part of its circular product that wrap-around leaves alone.
#include "base/float_scope.h"
#include "base/layout.h"
#include "core/convert/convert.h"
#include "core/rows/arithmetic.h"
#include "filter/convolution/drivers.h"
#include "filter/convolution/transform_image.h"
#include "transform/fourier/fourier.h"

namespace rvx::convolution {

namespace {

// Blocks are written while later tiles still read the image, including kernel - 1 columns and rows
// that earlier tiles have read, so the output must not overlap the image.
template <class T, class Layout>
RvxStatus transformTiles(const Plan& p, const Target& target) {
    using fourier::Direction;
    constexpr int c = Layout::kChannels;
    const bool valid = p.kind == Kind::transformValid;
    const int64_t fw = p.fft.width, fh = p.fft.height, values = c * fw * fh, step = 4 * c * fw;
    // The buffer holds the specification, the initialization memory, the transform's work area,
    // the kernel's spectrum and one tile, in the order and sizes that sizeScratch counted.
    uint8_t* spec = target.pBuffer;
    uint8_t* work = spec + p.specSize + p.initSize;
    float* kernel = reinterpret_cast<float*>(work + p.workSize);
    float* tile = kernel + values;
    RVX_CHECK(fourier::initImageSpec(fourier::Kind::fft, fourier::Domain::real, p.orderX, p.orderY, rvxFftDivInvByN, 0,
                                     spec, spec + p.specSize));
    const auto transform = [&](Direction direction, float* image) {
        return fourier::transformRealImage<Layout>(fourier::Kind::fft, direction, {image, step}, {image, step}, spec,
                                                   work);
    };
    // The zeros around the kernel make the circular product equal the linear one outside the
    // wrapped margin. The spectrum replaces the kernel in place and is only read from then on.
    ownConvPad<c>(static_cast<const T*>(p.pKernel), p.kernelStep, p.kernel, kernel, p.fft);
    // Only negative statuses stop the call. A failure in a later tile leaves the blocks before it
    // already written.
    if (const RvxStatus status = transform(Direction::forward, kernel); status < 0) return status;

    const Rows<const T> image = {static_cast<const T*>(p.pImage), p.imageStep};
    const Rows<T> dst = {static_cast<T*>(target.pDst), target.dstStep};
    const Size k = p.kernel;
    for (int64_t y = 0; y < p.dst.height; y += p.tile.height)
        for (int64_t x = 0; x < p.dst.width; x += p.tile.width) {
            // The full shape reads its overlap before the block, the valid shape after it.
            const int64_t ox = valid ? k.width - 1 : (x ? k.width - 1 : 0);
            // The offset is also where the kept samples start in the tile. With a kernel of 5 and
            // 32 points, the full shape's block at x = 28 reads columns 24 to 55, drops the first
            // 4 results and keeps 28. The first block has nothing before it, and its shorter
            // source leaves room for the tail, so it starts at 0.
            const int64_t oy = valid ? k.height - 1 : (y ? k.height - 1 : 0);
            const int64_t sx = valid ? x : x - ox, sy = valid ? y : y - oy;
            // Tile plus offset never exceeds the transform, and the start lies inside the image
            // even for the last block, so both sides stay within what ownConvPad requires.
            const Size source = {std::min(p.tile.width + ox, p.image.width - sx),
                                 std::min(p.tile.height + oy, p.image.height - sy)};
            // The whole tile is rewritten, zeros included, so nothing of the previous product
            // remains.
            ownConvPad<c>(image.from(c * sx, sy).origin, image.step, source, tile, p.fft);
            if (const RvxStatus status = transform(Direction::forward, tile); status < 0) return status;
            fourier::mulPack<Layout, false>(kernel, int(step), tile, int(step), tile, int(step), {int(fw), int(fh)});
            // The inverse carries the division by the number of points, so the tile now holds
            // plain sums.
            if (const RvxStatus status = transform(Direction::inverse, tile); status < 0) return status;

            // The last column and row of tiles are cut to the output: 100 columns in tiles of 28
            // end with a block of 16.
            const Size block = {std::min(p.tile.width, p.dst.width - x), std::min(p.tile.height, p.dst.height - y)};
            const Rows<float> result = Rows<float>{tile, step}.from(c * ox, oy);
            const Rows<T> out = dst.from(c * x, y);
            if constexpr (std::is_same_v<T, float>) {
                copyRegion(result, out, block, kFormat<float, Layout>);
            } else {
                // Integer sums are scaled while still floats and rounded once, in the conversion.
                // Scaling in place is harmless, as the next tile overwrites these rows.
                for (int64_t r = 0; r < block.height; ++r)
                    ownMulC_32f(result[r], target.invDivisor, result[r], c * block.width);
                ownConvert<Layout>(block, Rows<const float>(result), out, rvxRndNear);
            }
        }
    return rvxStsNoError;
}

}  // namespace

/// The transforms' sums are the same in every rounding mode of the caller's: only direct sums follow it.
template <class T, class Layout>
RvxStatus transformPlan(const Plan& p, const Target& target) {
    return roundingToNearest<transformTiles<T, Layout>>(p, target);
}

// The template's body is visible only here, so a further element type or layout needs its own line
// in this list to link.
template RvxStatus transformPlan<Rvx8u, C1>(const Plan&, const Target&);
template RvxStatus transformPlan<Rvx8u, C3>(const Plan&, const Target&);
template RvxStatus transformPlan<Rvx8u, C4>(const Plan&, const Target&);
template RvxStatus transformPlan<Rvx16s, C1>(const Plan&, const Target&);
template RvxStatus transformPlan<Rvx16s, C3>(const Plan&, const Target&);
template RvxStatus transformPlan<Rvx16s, C4>(const Plan&, const Target&);
template RvxStatus transformPlan<Rvx32f, C1>(const Plan&, const Target&);
template RvxStatus transformPlan<Rvx32f, C3>(const Plan&, const Target&);
template RvxStatus transformPlan<Rvx32f, C4>(const Plan&, const Target&);

}  // namespace rvx::convolution
