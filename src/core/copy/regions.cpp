// Copying and filling whole pixels.
#include "core/copy/regions.h"

#include "core/copy/runs.h"

namespace rvx {
namespace {

struct Identity {
    template <class T>
    RVX_INLINE simd::Vec<T> operator()(simd::Vec<T> v) const {
        return v;
    }
};

template <int Length, int Channels, class T>
RVX_INLINE Run<T, Length> repeatPixel(const T* p) {
    return shuffleToRun<Length>(simd::load(p, Channels), [](int i) { return i % Channels; });
}

template <class Layout, class T>
RVX_OUT_OF_LINE void repeatFirstPixels(Rows<const T> src, Rows<T> dst, Size size) {
    constexpr int C = Layout::kChannels, kLength = kRunLength<Layout>;
    const RunWriter writer;
    forEachRowBlock<kLength * simd::kLanes<T>>(
        size.width * C, size.height, [&](int64_t x, int64_t y, auto count) RVX_INLINE_LAMBDA {
            writer.store<Layout::kKeepsAlpha>(dst[y] + x, repeatPixel<kLength, C>(src[y]), count);
        });
}

}  // namespace

void copyRegion(SrcRows src, DstRows dst, Size size, PixelFormat format) {
    if (isEmpty(size)) return;
    if (!format.keepsAlpha) {
        mapRows<C1, kMergeAndStream>({size.width * format.bytes(), size.height}, dst.as<uint8_t>(), Identity{},
                                     src.as<uint8_t>());
        return;
    }
    withFormat(format, [&]<class T, class>() { mapRows<AC4, kMergeRows>(size, dst.as<T>(), Identity{}, src.as<T>()); });
}

void fillRegion(const void* pValue, DstRows dst, Size size, PixelFormat format) {
    if (isEmpty(size)) return;
    withFormat(format, [&]<class T, class Layout>() {
        mapRows<Layout, kMergeAndStream>(size, dst.as<T>(), Identity{},
                                         perChannel<Layout>(static_cast<const T*>(pValue)));
    });
}

void repeatColumn(SrcRows src, DstRows dst, Size size, PixelFormat format) {
    withFormat(format, [&]<class T, class Layout>() { repeatFirstPixels<Layout>(src.as<T>(), dst.as<T>(), size); });
}

}  // namespace rvx
