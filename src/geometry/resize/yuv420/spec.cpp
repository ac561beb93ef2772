// The YUV 4:2:0 specification: its queries, and the Inits of Lanczos and of super-sampling.
#include <cmath>
#include <numeric>

#include "base/float_scope.h"
#include "frame/export.h"
#include "geometry/resize/super.h"
#include "geometry/resize/yuv420/yuv420.h"

namespace rvx::yuv420 {

using resize::superTaps;

// The stored lengths are even, so an even offset that passes leaves at least two positions before
// the end. evenTile relies on this to return a tile that is never empty.
RvxStatus checkOffset(const RvxiResizeSpec& spec, RvxiPoint offset) {
    RVX_CHECK(require(offset.x >= 0 && offset.y >= 0 && offset.x < spec.axisX.dstLen && offset.y < spec.axisY.dstLen,
                      rvxStsOutOfRange));
    return require(offset.x % 2 == 0 && offset.y % 2 == 0, rvxStsOddSize);
}

namespace {

/// The exact first source index of destination position `o`.
int64_t firstIndexOn(const RvxiResizeSpec& spec, const RvxiResizeAxis& axis, int64_t o) {
    // The super-sampling table holds one period, so whole periods are added as multiples of
    // srcReduced. At 3:2, position 3 is phase 1 of the second period: 3 / 2 * 3 = 3, plus that
    // phase's first index 1, gives 4.
    if (spec.interpolation == rvxInterpSuper) {
        const int64_t taps = superTaps(axis.srcReduced, axis.dstReduced);
        return o / axis.dstReduced * axis.srcReduced + axis.pIndex[o % axis.dstReduced * taps];
    }
    // Lanczos positions are floored without a half-pixel shift: at 3:2, position 3 maps to 4.5 and
    // gives 4. The ratio is divided first and then multiplied, in double.
    return int64_t(std::floor(double(o) * (double(axis.srcReduced) / double(axis.dstReduced))));
}

constexpr int64_t up32(int64_t n) { return roundUp(n, 32); }
constexpr int64_t even(int64_t n) { return n & ~int64_t{1}; }
constexpr int64_t kLargest = 0x7FFFFFBF;  // with the 64 bytes of slack, the largest int

bool anyOdd(RvxiSize a, RvxiSize b) { return (a.width | a.height | b.width | b.height) & 1; }

// Two is the least length that still leaves the chroma plane one pixel after rounding down to even
// and halving.
RvxStatus checkLengths(RvxiSize src, RvxiSize dst) {
    RVX_CHECK(resize::checkImageSizes(src, dst));
    return require(src.width >= 2 && src.height >= 2 && dst.width >= 2 && dst.height >= 2, rvxStsBadSize);
}

// Tested on the lengths as given. Rounding both down to even keeps their order, so the stored
// lengths satisfy it too. Equal lengths pass and reduce to 1:1.
RvxStatus shrinks(RvxiSize src, RvxiSize dst) {
    return require(src.width >= dst.width && src.height >= dst.height, rvxStsBadSize);
}

/// The taps of a reduced axis of super-sampling.
struct Period {
    int64_t src, dst, taps;
};
// Both lengths must be positive, or the divisor could be 0. 1920 to 1280 has the divisor 640 and
// reduces to 3:2.
Period periodOf(int64_t srcLen, int64_t dstLen) {
    const int64_t divisor = std::gcd(srcLen, dstLen), src = srcLen / divisor, dst = dstLen / divisor;
    return {src, dst, superTaps(src, dst)};
}

// The lobe count is not known here, nor is the specification built yet, so the sizes follow from
// the lengths and the kind alone. Neither output is written unless every check passes.
RvxStatus getSize(RvxiSize srcSize, RvxiSize dstSize, RvxiInterpolationType interpolation, Rvx32u antialiasing,
                  int* pSpecSize, int* pInitBufSize) {
    RVX_CHECK(notNull(pSpecSize, pInitBufSize));
    RVX_CHECK(checkLengths(srcSize, dstSize));
    // Separates two refusals: a value outside this list is a bad interpolation, while a listed one
    // other than super-sampling or Lanczos is merely unsupported.
    constexpr RvxiInterpolationType kKnown[] = {
        0, rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3, rvxInterpSuper, rvxInterpLanczos};
    RVX_CHECK(require(std::ranges::count(kKnown, interpolation) != 0, rvxStsBadInterpolation));
    RVX_CHECK(require(interpolation == rvxInterpSuper || interpolation == rvxInterpLanczos, rvxStsNotSupported));
    int64_t specBytes = 0, initBytes = 0;
    const int64_t dw = even(dstSize.width), dh = even(dstSize.height);  // the lengths that the Init stores
    if (interpolation == rvxInterpLanczos) {
        // Lanczos refuses antialiasing, whereas super-sampling accepts the flag and answers with a
        // warning.
        RVX_CHECK(require(antialiasing == 0, rvxStsNotSupported));
        // Eight suffices for two lobes. lanczosInit asks for 12 with three lobes, so a size
        // accepted here can still be refused there.
        RVX_CHECK(require(srcSize.width >= 8 && srcSize.height >= 8, rvxStsBadSize));
        // Sized for three lobes, whatever the Init asks.
        const auto weights = [](int64_t d) { return (6 * d + 193) & ~int64_t{31}; };
        // Weights take six floats a position plus 162 to 193 spare: for 640 positions, 6 * 640 +
        // 193 = 4033, rounded down to 4032.
        specBytes = 4 * (up32(dw) + up32(dh) + weights(dw) + weights(dh));
        // Room for one float fraction per destination position of both axes, which lanczosInit
        // lays out one after the other.
        initBytes = 4 * (up32(dw) + up32(dh));
    } else {
        RVX_CHECK(shrinks(srcSize, dstSize));
        // Table size follows the reduced ratio, not the length. 1920 to 1280 needs two phases, but
        // 1920 to 1278 reduces to 320:213 and needs 213. The lengths are made even first, as
        // superInit does, so that both arrive at the same period.
        const Period x = periodOf(even(srcSize.width), dw), y = periodOf(even(srcSize.height), dh);
        const int64_t nx = x.dst * x.taps, ny = y.dst * y.taps;
        specBytes = 4 * (up32(dw) + up32(dh)) + 4 * (up32(nx) + nx + ny + up32(ny));
    }
    // The sums are kept in 64 bits and tested before the casts to int below.
    RVX_CHECK(require(specBytes < kLargest && initBytes < kLargest, rvxStsSizeOverflow));
    storeValue(pSpecSize, int(specBytes + 64));
    storeValue(pInitBufSize, int(initBytes + 64));
    // One status is returned, so an odd length hides the warning about ignored antialiasing.
    if (anyOdd(srcSize, dstSize)) return rvxStsSizeReduced;
    return antialiasing != 0 && interpolation == rvxInterpSuper ? rvxStsAntialiasingIgnored : rvxStsNoError;
}

// Takes no offset: the tile is clipped to the whole destination, so the answer does not depend on
// where the tile lies.
RvxStatus getBufferSize(const RvxiResizeSpec* pSpecIn, RvxiSize dstSize, int* pBufSize) {
    RVX_CHECK(notNull(pSpecIn, pBufSize));
    RVX_CHECK(resize::notZero(dstSize));
    RVX_CHECK(checkFamily(pSpecIn));
    const RvxiResizeSpec& spec = specIn(pSpecIn);
    RVX_CHECK(require(dstSize.width >= 2 && dstSize.height >= 2, rvxStsBadSize));
    const RvxiResizeAxis &x = spec.axisX, &y = spec.axisY;
    const int64_t tw = std::min<int64_t>(x.dstLen, even(dstSize.width)),
                  th = std::min<int64_t>(y.dstLen, even(dstSize.height));
    int64_t bytes = 4 * (up32(tw) + up32(th));
    // For 640 columns, radius 2 adds 10748 rounded down to 10624 bytes, and radius 3 adds 4 * 4000
    // = 16000.
    if (spec.interpolation == rvxInterpLanczos && spec.radiusX == 2) bytes += (16 * tw + 508) & ~int64_t{127};
    else if (spec.interpolation == rvxInterpLanczos && spec.radiusX == 3) bytes += 4 * ((6 * tw + 191) & ~int64_t{31});
    else if (spec.interpolation == rvxInterpSuper) {
        const int64_t periods = tw / x.dstReduced, rest = tw % x.dstReduced;
        // Counts the source columns by periods. A remainder of one position lies in a single
        // period, but a longer one may straddle two, so it counts as two. At 320:213, a tile of
        // 642 has three periods and a remainder of 3, giving 5 * 320 = 1600 columns, capped at the
        // source length.
        const int64_t columns = std::min<int64_t>((periods + std::min<int64_t>(rest, 2)) * x.srcReduced, x.srcLen);
        // This part grows with the vertical phases and the source columns; the tile's height
        // enters through the first term alone.
        bytes += 8 * int64_t{y.dstReduced} + 8 * int64_t{y.dstReduced} * up32(columns);
    } else {
        return rvxStsNotSupported;
    }
    RVX_CHECK(require(bytes < kLargest, rvxStsSizeOverflow));
    storeValue(pBufSize, int(bytes + 64));
    // Judged on the size as passed, not on the clipped one, so the caller learns of the reduction.
    return tileWarning(spec, dstSize);
}

RvxStatus getBorderSize(const RvxiResizeSpec* pSpecIn, RvxiBorderSize* pBorderSize) {
    RVX_CHECK(notNull(pSpecIn, pBorderSize));
    RVX_CHECK(checkFamily(pSpecIn));
    const RvxiResizeSpec& spec = specIn(pSpecIn);
    storeValue(pBorderSize, spec.borderSize);
    return rvxStsNoError;
}

// The caller moves its luma pointer by this offset and its chroma pointer by half of it, hence the
// even result. At 3:2, position 2 starts at source pixel 3 and 2 is reported; the super-sampling
// apply adds the missing pixel back for luma.
RvxStatus getSrcOffset(const RvxiResizeSpec* pSpecIn, RvxiPoint dstOffset, RvxiPoint* pSrcOffset) {
    RVX_CHECK(notNull(pSpecIn, pSrcOffset));
    RVX_CHECK(checkFamily(pSpecIn));
    const RvxiResizeSpec& spec = specIn(pSpecIn);
    RVX_CHECK(checkOffset(spec, dstOffset));
    storeValue(pSrcOffset,
               {int(srcOffsetOn(spec, spec.axisX, dstOffset.x)), int(srcOffsetOn(spec, spec.axisY, dstOffset.y))});
    return rvxStsNoError;
}

/// The source pixels that `length` destination positions from `o` read, without the filter's border, widened to
/// even bounds: the first and the count.
std::pair<int64_t, int64_t> srcRangeOn(const RvxiResizeSpec& spec, const RvxiResizeAxis& axis, int64_t o,
                                       int64_t length) {
    const int64_t start = firstIndexOn(spec, axis, o);
    int64_t count;
    if (spec.interpolation == rvxInterpSuper) {
        const int64_t taps = superTaps(axis.srcReduced, axis.dstReduced), rest = (o + length) % axis.dstReduced;
        // `rest` is the phase just after the range, so the entry before its first is the last tap
        // of the final phase. With no rest the range ends on a period boundary, at the period's
        // last pixel.
        const int64_t last = rest ? axis.pIndex[rest * taps - 1] : axis.srcReduced - 1;
        // At 3:2, two positions from 2 start at 3 and end in the second period: 3 * 1 - 3 + 2 + 1
        // = 3 pixels, 3 to 5.
        count = axis.srcReduced * ((o + length - 1) / axis.dstReduced) - start + last + 1;
    } else {
        // The Lanczos table has one index per destination position, not per phase and tap, so it
        // is read directly.
        count = axis.pIndex[o + length - 1] - start + 1;
    }
    // The start is rounded down and the end up. Pixels 3 to 5 become first 2 and count 4.
    return {even(start), even(start + count + 1) - even(start)};
}

RvxStatus getSrcRoi(const RvxiResizeSpec* pSpecIn, RvxiPoint dstRoiOffset, RvxiSize dstRoiSize,
                    RvxiPoint* pSrcRoiOffset, RvxiSize* pSrcRoiSize) {
    RVX_CHECK(notNull(pSpecIn, pSrcRoiOffset, pSrcRoiSize));
    RVX_CHECK(checkFamily(pSpecIn));
    const RvxiResizeSpec& spec = specIn(pSpecIn);
    // Not a call to checkOffset, because the size is tested between range and parity: an odd
    // offset with too small a size reports the size.
    RVX_CHECK(require(dstRoiOffset.x >= 0 && dstRoiOffset.y >= 0 && dstRoiOffset.x < spec.axisX.dstLen &&
                          dstRoiOffset.y < spec.axisY.dstLen,
                      rvxStsOutOfRange));
    RVX_CHECK(require(dstRoiSize.width >= 2 && dstRoiSize.height >= 2, rvxStsBadSize));
    RVX_CHECK(require(dstRoiOffset.x % 2 == 0 && dstRoiOffset.y % 2 == 0, rvxStsOddSize));
    // Clipped to what remains past the offset but, unlike in evenTile, not rounded down to even.
    const int64_t width = std::min<int64_t>(dstRoiSize.width, spec.axisX.dstLen - dstRoiOffset.x);
    const int64_t height = std::min<int64_t>(dstRoiSize.height, spec.axisY.dstLen - dstRoiOffset.y);
    const auto [x, w] = srcRangeOn(spec, spec.axisX, dstRoiOffset.x, width);
    const auto [y, h] = srcRangeOn(spec, spec.axisY, dstRoiOffset.y, height);
    storeValue(pSrcRoiOffset, {int(x), int(y)});
    storeValue(pSrcRoiSize, {int(w), int(h)});
    const bool beyond = dstRoiSize.width > spec.axisX.dstLen || dstRoiSize.height > spec.axisY.dstLen;
    return beyond || (dstRoiSize.width | dstRoiSize.height) & 1 ? rvxStsSizeReduced : rvxStsNoError;
}

RvxiResizeSpec& startYuv420(RvxiSize srcSize, RvxiSize dstSize, RvxiInterpolationType kind, int lobes, Carver& block) {
    const Size src(even(srcSize.width), even(srcSize.height)), dst(even(dstSize.width), even(dstSize.height));
    return resize::startSpec(block, kind, lobes, src, dst);
}

// Positions come first, as their fractions feed the weights. The fractions live in the init buffer
// and are not needed once the Init returns; the weights stay in the specification's block.
RvxStatus lanczosInit(AtNearest nearest, RvxiSize srcSize, RvxiSize dstSize, uint32_t numLobes, RvxiResizeSpec* pSpec,
                      Rvx8u* pInitBuf) {
    RVX_CHECK(notNull(pSpec, pInitBuf));
    RVX_CHECK(checkLengths(srcSize, dstSize));
    RVX_CHECK(require(numLobes == 2 || numLobes == 3, rvxStsNotSupported));
    // Tested before anything is written, so that a refused Init leaves no tagged block behind.
    const int least = numLobes == 2 ? 8 : 12;
    RVX_CHECK(require(srcSize.width >= least && srcSize.height >= least, rvxStsBadSize));
    const int lobes = int(numLobes);
    Carver block(pSpec);
    RvxiResizeSpec& spec = startYuv420(srcSize, dstSize, rvxInterpLanczos, lobes, block);
    float* pFractions = reinterpret_cast<float*>(alignedUp(pInitBuf, 4));
    // The fractions of the rows come first, those of the columns directly after them.
    float* pFractionsX = pFractions + spec.axisY.dstLen;
    resize::ownResizeBuildPosTable(nearest, spec.axisY, pFractions, lobes);
    resize::ownResizeBuildPosTable(nearest, spec.axisX, pFractionsX, lobes);
    spec.axisY.pWeight = block.take<float>(2 * lobes * spec.axisY.dstLen, 32);
    spec.axisX.pWeight = block.take<float>(2 * lobes * spec.axisX.dstLen, 32);
    resize::ownResizeLanczosCoefs(pFractionsX, spec.axisX.dstLen, lobes, spec.axisX.pWeight);
    resize::ownResizeLanczosCoefs(pFractions, spec.axisY.dstLen, lobes, spec.axisY.pWeight);
    // Sealed after the tables are filled, since the tag is what the other entry points test. Both
    // Inits use the same family tag, so the applies must also compare the interpolation.
    resize::sealSpec(pSpec, rvxTagResizeYuv420, spec);
    return anyOdd(srcSize, dstSize) ? rvxStsSizeReduced : rvxStsNoError;
}

// Reserves the index table without filling it; superInit writes the entries later. The reduced
// lengths must already be set, as they decide its size.
void fillPeriod(RvxiResizeAxis& axis, Carver& block) {
    const int64_t taps = superTaps(axis.srcReduced, axis.dstReduced);
    axis.pIndex = block.take<int32_t>(axis.dstReduced * taps, 4);
    axis.lowEdgeCount = axis.highEdgeCount = 0;
}

// Needs no init buffer, because the tables are built in place. The specification is likewise
// written directly into the caller's block, so every check stands before the first write.
RvxStatus superInit(RvxiSize srcSize, RvxiSize dstSize, RvxiResizeSpec* pSpec) {
    RVX_CHECK(notNull(pSpec));
    RVX_CHECK(checkLengths(srcSize, dstSize));
    RVX_CHECK(shrinks(srcSize, dstSize));
    Carver header(pSpec);
    RvxiResizeSpec& spec = *header.take<RvxiResizeSpec>(1);
    spec = {};
    spec.dataType = rvxDataType32f, spec.interpolation = rvxInterpSuper;
    const auto axisOf = [](int64_t srcLen, int64_t dstLen) {
        // Reduces the even lengths, not the given ones: 1921 to 1281 is coprime and would need
        // 1281 phases, while 1920 to 1280 needs two.
        const Period p = periodOf(even(srcLen), even(dstLen));
        RvxiResizeAxis axis{};
        axis.srcLen = int32_t(even(srcLen)), axis.dstLen = int32_t(even(dstLen));
        axis.srcReduced = int32_t(p.src), axis.dstReduced = int32_t(p.dst);
        return axis;
    };
    spec.axisY = axisOf(srcSize.height, dstSize.height);
    spec.axisX = axisOf(srcSize.width, dstSize.width);
    // Both index tables are carved before either weight table, so this order fixes the layout of
    // the block.
    fillPeriod(spec.axisY, header);
    fillPeriod(spec.axisX, header);
    for (RvxiResizeAxis* axis : {&spec.axisY, &spec.axisX}) {
        const int64_t taps = superTaps(axis->srcReduced, axis->dstReduced);
        axis->pWeight = header.take<float>(axis->dstReduced * taps, 32);
        // Coprime lengths are equal only at 1:1, which ownResizeSuperBuildTable does not accept.
        // One tap of area 1 copies the pixel.
        if (axis->srcReduced == axis->dstReduced) axis->pIndex[0] = 0, axis->pWeight[0] = 1.0f;
        else
            resize::ownResizeSuperBuildTable(uint32_t(axis->srcReduced), uint32_t(axis->dstReduced), uint32_t(taps),
                                             axis->pIndex, axis->pWeight);
    }
    resize::sealSpec(pSpec, rvxTagResizeYuv420, spec);
    return anyOdd(srcSize, dstSize) ? rvxStsSizeReduced : rvxStsNoError;
}

}  // namespace

int64_t srcOffsetOn(const RvxiResizeSpec& spec, const RvxiResizeAxis& axis, int64_t o) {
    return even(firstIndexOn(spec, axis, o));
}

// Expects an offset that checkOffset has passed. With a destination of 10 and an offset of 6, a
// width of 7 is clipped to 4, and a width of 3 becomes 2.
Size evenTile(const RvxiResizeSpec& spec, RvxiPoint offset, RvxiSize size) {
    return {even(std::min<int64_t>(size.width, spec.axisX.dstLen - offset.x)),
            even(std::min<int64_t>(size.height, spec.axisY.dstLen - offset.y))};
}

// Compares with the whole destination, not with the part past the offset. With a destination of
// 10, a tile of 8 at offset 6 is clipped to 4 without a warning.
RvxStatus tileWarning(const RvxiResizeSpec& spec, RvxiSize size) {
    const bool reduced =
        (size.width | size.height) & 1 || size.width > spec.axisX.dstLen || size.height > spec.axisY.dstLen;
    return reduced ? rvxStsSizeReduced : rvxStsNoError;
}

RVX_EXPORT(rvxiResizeYUV420GetSize, getSize);
RVX_EXPORT(rvxiResizeYUV420GetBufferSize, getBufferSize);
RVX_EXPORT(rvxiResizeYUV420GetBorderSize, getBorderSize);
RVX_EXPORT(rvxiResizeYUV420GetSrcOffset, getSrcOffset);
RVX_EXPORT(rvxiResizeYUV420GetSrcRoi, getSrcRoi);
// The wrapper supplies the AtNearest argument that the position and weight builders require.
// superInit is exported without it, so its areas follow the caller's rounding mode.
RVX_EXPORT(rvxiResizeYUV420LanczosInit, roundingToNearest<lanczosInit>);
RVX_EXPORT(rvxiResizeYUV420SuperInit, superInit);

}  // namespace rvx::yuv420
