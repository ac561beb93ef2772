/*
 * Decides how one convolution is computed and how much work memory it takes. makePlan assigns the
 * image and kernel roles, derives the output size, picks direct sums, the general filter or
 * transforms by comparing areas with limits per type, and fixes the transform and tile sizes.
 * sizeScratch must come last, since it reads the kind, sizes and orders already stored in the
 * plan. Callers pass a fresh Plan, because the kinds without a transform leave the orders and the
 * transform's piece sizes at their zero defaults.
 */
#include "filter/convolution/plan.h"

#include <bit>

#include "base/checks.h"
#include "filter/linear/linear.h"
#include "transform/fourier/fourier.h"

namespace rvx::convolution {
namespace {

// Areas in pixels that steer algorithm 0 away from the transform: fullArea and validArea bound the
// output, kernelArea the kernel of the valid shape. The comparisons are strict, so an area equal
// to its limit does not count as small.
struct Thresholds {
    int64_t fullArea, kernelArea, validArea;
};

constexpr Thresholds thresholdsOf(RvxDataType type) {
    switch (type) {
    case rvxDataType32f: return {2961, 225, 144};
    case rvxDataType16s: return {4425, 400, 144};
    default: return {4897, 361, 121};
    }
}

constexpr int64_t up64(int64_t bytes) { return roundUp(bytes, 64); }

/// The order of the smallest power of two of at least `n`, and at least 1.
int orderAtLeast(int64_t n) { return std::max(1, int(std::bit_width(uint64_t(std::max<int64_t>(n, 1) - 1)))); }

/// Tiles of about twice the kernel, grown once toward the output below 256 points.
int tileOrder(int64_t kernel, int64_t dst) {
    // Twice the kernel leaves each tile more than a kernel's width of usable output. A kernel of 5
    // with 100 outputs starts at order 4; as 16 < 100 it grows to 5, and a tile yields 32 - 5 + 1
    // = 28 samples instead of 12.
    const int order = orderAtLeast(2 * kernel);
    return order < 8 && (int64_t{1} << order) < dst ? order + 1 : order;
}

/// The specification and work buffer of the general filter. A filter whose buffer no int can size needs more than any
/// buffer that a call can be given.
ByteCount filterBytes(Size kernel, Size dst, RvxDataType type) {
    int spec = 0, buffer = 0;
    const RvxStatus status = filter::getSize({int(kernel.width), int(kernel.height)}, {int(dst.width), int(dst.height)},
                                             type, rvxDataType32f, 1, &spec, &buffer);
    return status == rvxStsSizeOverflow ? ByteCount(INT64_MAX) + 1 : ByteCount(spec) + buffer;
}

void sizeScratch(RvxDataType type, int c, Plan& p) {
    const int64_t kw = p.kernel.width, dstW = p.dst.width;
    const ByteCount kArea = ByteCount(kw) * p.kernel.height;
    const bool floats = type == rvxDataType32f;
    // One output row of 4-byte sums: 3 channels and 10 columns take 120 bytes, rounded up to 128.
    const ByteCount accumulators = floats ? 0 : up64(4 * c * dstW);
    switch (p.kind) {
    case Kind::directFull: p.scratchSize = accumulators; break;
    case Kind::valid:
        if (c > 1) p.scratchSize = accumulators;
        else if (type == rvxDataType8u) p.scratchSize = kArea * 16 + 4 * dstW;
        else p.scratchSize = filterBytes(p.kernel, p.dst, type) + (kArea * 4).roundedUp(64) + 4 * kw;
        break;
    case Kind::validRows:
        if (floats && c == 1)
            p.scratchSize = ByteCount(up64(4 * dstW)) * p.dst.height + filterBytes(p.kernel, p.dst, type) + 4 * kw;
        else p.scratchSize = accumulators;
        break;
    default: {
        int spec = 0, init = 0, work = 0;
        fourier::getImageSizes(fourier::Kind::fft, fourier::Domain::real, p.orderX, p.orderY, rvxFftDivInvByN, &spec,
                               &init, &work);
        // Rounding each piece to 64 keeps the next one at a multiple of 64 from the start.
        // transformTiles lays them out in this order, followed by two float images, the kernel's
        // spectrum and the current tile, hence the factor 2 below.
        p.specSize = up64(spec), p.initSize = up64(init), p.workSize = up64(work);
        p.scratchSize = (ByteCount(2 * c) * p.fft.width * p.fft.height * 4).roundedUp(64);
    }
    }
}

}  // namespace

RvxStatus makePlan(RvxDataType type, int channels, Size src1, Size src2, RvxAlgType algType, Plan& p) {
    const Thresholds limits = thresholdsOf(type);
    const int algorithm = algorithmOf(algType);
    const bool valid = shapeOf(algType) == kValidShape;
    // The full shape compares widths alone, so its kernel may be taller than the image. In the
    // valid shape neither operand may contain the other: 10 x 3 with 4 x 5 swaps, gives an output
    // width of 4 - 10 + 1 = -5 and is rejected.
    p.swapped = valid ? src1.width < src2.width || src1.height < src2.height : src1.width < src2.width;
    p.image = p.swapped ? src2 : src1;
    p.kernel = p.swapped ? src1 : src2;
    const Size image = p.image, kernel = p.kernel;
    const int64_t kernelArea = kernel.width * kernel.height;
    if (valid) {
        p.dst = {image.width - kernel.width + 1, image.height - kernel.height + 1};
        RVX_CHECK(notEmpty(p.dst));
        // For floats and algorithm 0, a 14 x 14 kernel (196 < 225) takes valid. A 20 x 20 kernel
        // takes validRows on a 30 x 30 image, whose output is 11 x 11 = 121 < 144, and the
        // transform on a 40 x 40 image, whose output is 441.
        if (kernelArea < limits.kernelArea) p.kind = algorithm == 2 ? Kind::transformValid : Kind::valid;
        else if (algorithm == 1) p.kind = Kind::valid;
        else if (algorithm == 0 && p.dst.width * p.dst.height < limits.validArea) p.kind = Kind::validRows;
        else p.kind = Kind::transformValid;
    } else {
        p.dst = {image.width + kernel.width - 1, image.height + kernel.height - 1};
        // Must precede the area below: two sides of at most INT32_MAX have a product that fits in
        // 64 bits.
        RVX_CHECK(require(p.dst.width <= INT32_MAX && p.dst.height <= INT32_MAX, rvxStsSizeOverflow));
        const bool small = p.dst.width * p.dst.height < limits.fullArea || kernelArea < 121;
        p.kind = algorithm == 1 || (algorithm == 0 && small) ? Kind::directFull : Kind::transformFull;
    }
    if (p.kind == Kind::transformFull || p.kind == Kind::transformValid) {
        if (!valid && image.width * image.height <= 7 * kernelArea) {
            p.orderX = orderAtLeast(p.dst.width), p.orderY = orderAtLeast(p.dst.height);
        } else {
            p.orderX = tileOrder(kernel.width, p.dst.width), p.orderY = tileOrder(kernel.height, p.dst.height);
        }
        p.fft = {int64_t{1} << p.orderX, int64_t{1} << p.orderY};
        const bool whole = !valid && image.width * image.height <= 7 * kernelArea;
        // A single transform at least as large as the full output has no wrap-around, so all of it
        // is kept. Otherwise the first kernel - 1 positions of a full tile are spoiled, which
        // leaves fft - kernel + 1 per side.
        p.tile = whole ? p.dst : Size{p.fft.width - kernel.width + 1, p.fft.height - kernel.height + 1};
    }
    sizeScratch(type, channels, p);
    return rvxStsNoError;
}

}  // namespace rvx::convolution
