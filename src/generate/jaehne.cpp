// The Jaehne pattern: a sine whose phase grows with the squared distance from the centre.
#include <rvxip/generate.h>

#include <numbers>

#include "core/math/row_frame.h"
#include "frame/export.h"
#include "generate/gray_rows.h"

namespace rvx {
namespace {

using namespace generate;
constexpr int N = simd::kLanes<float>;

/// Maps sines onto the range of T.
template <class T>
RVX_INLINE void storeSines(T* p, simd::Vec<float> sines, auto count) {
    constexpr float kAmplitude = std::is_same_v<T, float> ? 0.5f : sizeof(T) == 1 ? 127.5f : 32768;
    const auto values = simd::fma(sines, kAmplitude, std::is_same_v<T, Rvx16s> ? 0 : kAmplitude);
    if constexpr (std::is_same_v<T, float>) simd::store(p, values, count);
    else simd::storeAs(p, simd::toInt32<simd::Rounding::nearest>(values), count);
}

template <class T>
void writeValues(T* pValues, Point first, int64_t count, Size size) {
    const float centreX = float(size.width - 1) * 0.5f, dy = float(first.y) - float(size.height - 1) * 0.5f;
    const float divisor = 2 * float(size.height);
    alignas(64) float sines[kPiece<T>];
    int64_t x = 0;
    do {  // a piece holds at least one pixel
        const auto dx = simd::convert<float>(positionsFrom<N>(first.x + x)) - centreX;
        simd::store(sines + x, simd::fma(dx, dx, dy * dy) * std::numbers::pi_v<float> / divisor);
        x += N;
    } while (x < count);
    ownsSinInScope_32f(sines, sines, roundUp(count, N));
    simd::forEachBlock<N>(
        count, [&](int64_t x, auto lanes) RVX_INLINE_LAMBDA { storeSines(pValues + x, simd::load(sines + x), lanes); });
}

/// Computes the top left quarter and mirrors it, each row while it is still in the cache.
template <class Layout, class T>
RVX_OUT_OF_LINE void writePattern(Rows<T> dst, Size size) {
    constexpr PixelFormat format = kFormat<T, Layout>;
    const int64_t mirrored = size.width / 2, computed = size.width - mirrored;
    for (int64_t y = 0, opposite = size.height - 1; y <= opposite; ++y, --opposite) {
        writeGrayRow(dst[y], computed, format, [&](T* pValues, int64_t x, int64_t count) {
            writeValues(pValues, {x, y}, count, size);
        });
        reverseColumns(dst.from(0, y), dst.from(computed * format.channels, y), {mirrored, 1}, format);
        if (opposite != y) copyRegion(dst.from(0, y), dst.from(0, opposite), {size.width, 1}, format);
    }
}

template <class Layout, class T>
RvxStatus jaehne(T* pDst, int dstStep, RvxiSize roiSize) {
    RVX_CHECK(checkPattern({pDst, dstStep}, roiSize));
    // No pixel follows the caller's rounding mode; the sine rows take the scope that this sets once a call.
    const math::MathRowScope scope;
    writePattern<Layout>(Rows{pDst, dstStep}, roiSize);
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiImageJaehne_8u_C1R, jaehne<C1>);
RVX_EXPORT(rvxiImageJaehne_16u_C1R, jaehne<C1>);
RVX_EXPORT(rvxiImageJaehne_16s_C1R, jaehne<C1>);
RVX_EXPORT(rvxiImageJaehne_32f_C1R, jaehne<C1>);
RVX_EXPORT(rvxiImageJaehne_8u_C3R, jaehne<C3>);
RVX_EXPORT(rvxiImageJaehne_16u_C3R, jaehne<C3>);
RVX_EXPORT(rvxiImageJaehne_16s_C3R, jaehne<C3>);
RVX_EXPORT(rvxiImageJaehne_32f_C3R, jaehne<C3>);
RVX_EXPORT(rvxiImageJaehne_8u_C4R, jaehne<C4>);
RVX_EXPORT(rvxiImageJaehne_16u_C4R, jaehne<C4>);
RVX_EXPORT(rvxiImageJaehne_16s_C4R, jaehne<C4>);
RVX_EXPORT(rvxiImageJaehne_32f_C4R, jaehne<C4>);
RVX_EXPORT(rvxiImageJaehne_8u_AC4R, jaehne<AC4>);
RVX_EXPORT(rvxiImageJaehne_16u_AC4R, jaehne<AC4>);
RVX_EXPORT(rvxiImageJaehne_16s_AC4R, jaehne<AC4>);
RVX_EXPORT(rvxiImageJaehne_32f_AC4R, jaehne<AC4>);

}  // namespace rvx
