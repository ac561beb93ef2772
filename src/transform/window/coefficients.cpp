/*
 * Makes the Bartlett and Hamming coefficient rows and reports the buffer they need. The caller
 * sizes the buffer with getBufferSize, then buildRows chooses the rounding set-up and has
 * writeRows place the x row and then the y row in it. Each row starts as ones, which the window's
 * scaling function multiplies in place from both ends inwards.
 */
#include "transform/window/coefficients.h"

#include <algorithm>

#include "base/byte_count.h"
#include "base/carver.h"
#include "base/checks.h"
#include "core/math/row_frame.h"
#include "frame/export.h"

namespace rvx::window {

RvxStatus ownWinBartlett_32f(float* pSrcDst, int64_t len) {
    RVX_CHECK(notNull(pSrcDst));
    RVX_CHECK(require(len >= 3, rvxStsBadSize));
    const int64_t last = len - 1, half = last / 2;
    const float step = 2.0F / float(last);
    // The ends are stored, not multiplied; the middle of an odd length keeps its value.
    storeValue(pSrcDst, 0.0F);
    storeValue(pSrcDst + last, 0.0F);
    // Counts the pairs so that an odd length skips its middle: length 7 gives last 6 and n of 1
    // and 2, leaving index 3, while length 8 gives last 7 and n of 1 to 3.
    const int64_t rising = last % 2 ? half + 1 : half;
    for (int64_t n = 1; n < rising; ++n) {
        const float w = float(std::min(n, half)) * step;
        storeValue(pSrcDst + n, loadValue(pSrcDst + n) * w);
        storeValue(pSrcDst + last - n, loadValue(pSrcDst + last - n) * w);
    }
    return rvxStsNoError;
}

RvxStatus ownWinHamming_32f(float* pSrcDst, int64_t len) {
    RVX_CHECK(notNull(pSrcDst));
    RVX_CHECK(require(len >= 3, rvxStsBadSize));
    const double last = double(len - 1);
    // The angles theta and 2 theta, which the next call replaces with their cosines.
    double angles[2] = {6.283185307179586 / last, 12.566370614359172 / last};
    ownsCosInScope_64f(angles, angles, 2);
    // Two interleaved chains of a(k) = 0.46 cos(k theta), each advancing by 2 cos(2 theta), every step rounded.
    const double c1 = angles[0] * 0.46, twice = angles[0] * 2, factor = 2 * angles[1];
    double chain[4] = {0.46, 0, 0, 0};
    // With twice = 2 cos(theta), this is 0.46 cos(theta).
    chain[1] = 0.46 * twice - c1;
    chain[2] = chain[1] * twice - chain[0];
    chain[3] = chain[2] * twice - chain[1];
    for (int64_t k = 0; k < len / 2; ++k) {
        // The four slots form a ring: slot k % 4 still holds a(k - 4) and slot (k - 2) % 4 holds
        // a(k - 2), so the order of k matters.
        double a;
        if (k < 4) a = chain[k];
        else a = chain[k % 4] = chain[(k - 2) % 4] * factor - chain[k % 4];
        const float w = float(0.54 - a);
        storeValue(pSrcDst + k, loadValue(pSrcDst + k) * w);
        storeValue(pSrcDst + len - 1 - k, loadValue(pSrcDst + len - 1 - k) * w);
    }
    return rvxStsNoError;
}

namespace {

// The size query and writeRows must share this offset. Width 5 takes 20 bytes, rounded up to 32.
int64_t yRowOffset(int64_t width) { return roundUp(4 * width, 16); }

RVX_OUT_OF_LINE CoefficientRows writeRows(Kind kind, Rvx8u* pBuffer, Size size) {
    const CoefficientRows rows = {reinterpret_cast<float*>(alignedUp(pBuffer)), nullptr};
    const auto y = addBytes(rows.x, yRowOffset(size.width));
    const auto scale = kind == Kind::bartlett ? ownWinBartlett_32f : ownWinHamming_32f;
    std::fill_n(rows.x, size.width, 1.0F);
    std::fill_n(y, size.height, 1.0F);
    // The status is dropped, so both sizes must already be at least 3.
    scale(rows.x, size.width);
    scale(y, size.height);
    return {rows.x, y};
}

}  // namespace

CoefficientRows buildRows(Kind kind, Rvx8u* pBuffer, Size size) {
    // The coefficients are a set-up, the same in every mode; only the weighted pixels round in the caller's. The
    // Hamming window's cosines take the math rows' scope, which serves the whole set-up.
    if (kind == Kind::hamming) {
        const math::MathRowScope scope;
        return writeRows(kind, pBuffer, size);
    }
    return roundingToNearest<writeRows>(kind, pBuffer, size);
}

namespace {

RvxStatus getBufferSize(RvxDataType dataType, RvxiSize roiSize, int* pBufferSize) {
    RVX_CHECK(notNull(pBufferSize));
    RVX_CHECK(require(roiSize.width >= 3 && roiSize.height >= 3, rvxStsBadSize));
    RVX_CHECK(require(dataType == rvxDataType8u || dataType == rvxDataType16u || dataType == rvxDataType32f,
                      rvxStsBadDataType));
    // A 5 x 3 ROI needs 32 + 16 + 64 = 112 bytes.
    const ByteCount bytes = ByteCount(yRowOffset(roiSize.width)) + roundUp(4 * int64_t{roiSize.height}, 16) + 64;
    RVX_CHECK(require(bytes.fits<int>(), rvxStsSizeOverflow));
    *pBufferSize = bytes.as<int>();
    return rvxStsNoError;
}

}  // namespace
}  // namespace rvx::window

using namespace rvx::window;

RVX_EXPORT(rvxiWinBartlettGetBufferSize, getBufferSize);
RVX_EXPORT(rvxiWinBartlettSepGetBufferSize, getBufferSize);
RVX_EXPORT(rvxiWinHammingGetBufferSize, getBufferSize);
RVX_EXPORT(rvxiWinHammingSepGetBufferSize, getBufferSize);
