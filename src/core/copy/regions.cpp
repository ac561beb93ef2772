// Copying and filling whole pixels.
#include "core/copy/regions.h"

#include "core/copy/runs.h"

namespace rvx {
namespace {

// Regions are copied as plain bytes unless the destination's alpha must survive, which needs the
// real element type. Wide or gapless copies, and all fills, go through mapRows with this functor,
// which hands each vector on unchanged. Narrow rows with gaps take copyShortRows instead, and
// repeatColumn has its own kernel that spreads one pixel over a run.
struct Identity {
    template <class T>
    RVX_INLINE simd::Vec<T> operator()(simd::Vec<T> v) const {
        return v;
    }
};

/// Rows of one to two pieces, which may overlap. Partial vectors take several times as long.
template <int PieceBytes>
void copyShortRows(Rows<const uint8_t> src, Rows<uint8_t> dst, int64_t bytes, int64_t height) {
    using Piece = std::array<uint8_t, PieceBytes>;
    // The tail piece ends exactly at the row's end, which requires PieceBytes <= bytes <= 2 *
    // PieceBytes. A row of 11 bytes in pieces of 8 copies bytes 0 to 7 and 3 to 10.
    const int64_t last = bytes - PieceBytes;
    for (int64_t y = 0; y < height; ++y) {
        const auto* const from = reinterpret_cast<const Piece*>(src[y]);
        auto* const to = reinterpret_cast<Piece*>(dst[y]);
        const Piece head = loadValue(from), tail = loadValue(addBytes(from, last));
        storeValue(to, head), storeValue(addBytes(to, last), tail);
    }
}

template <int Length, int Channels, class T>
RVX_INLINE Run<T, Length> repeatPixel(const T* p) {
    // Only the pixel's own elements are loaded. With three channels and 16 lanes, the second
    // vector starts at element 16 and so with channel 1; the pattern repeats only after three
    // vectors.
    return shuffleToRun<Length>(simd::load(p, Channels), [](int i) { return i % Channels; });
}

template <class Layout, class T>
RVX_OUT_OF_LINE void repeatFirstPixels(Rows<const T> src, Rows<T> dst, Size size) {
    constexpr int C = Layout::kChannels, kLength = kRunLength<Layout>;
    const RunWriter writer;
    forEachRowBlock<kLength * simd::kLanes<T>>(
        size.width * C, size.height, [&](int64_t x, int64_t y, auto count) RVX_INLINE_LAMBDA {
            // Each block begins on a pixel boundary, so the same run fits at every x.
            writer.store<Layout::kKeepsAlpha>(dst[y] + x, repeatPixel<kLength, C>(src[y]), count);
        });
}

}  // namespace

void copyRegion(SrcRows src, DstRows dst, Size size, PixelFormat format) {
    // A width of 0 would otherwise reach copyShortRows<1> with last = -1, the byte before the row.
    if (isEmpty(size)) return;
    if (format.keepsAlpha) {
        withFormat(format,
                   [&]<class T, class>() { mapRows<AC4, kMergeRows>(size, dst.as<T>(), Identity{}, src.as<T>()); });
        return;
    }
    const int64_t bytes = size.width * format.bytes();
    // The thresholds keep each row within one to two pieces: 9 to 16 bytes use pieces of 8, 5 to 8
    // use 4, 3 or 4 use 2, and 1 or 2 use 1.
    if (bytes > 16 || (src.step == bytes && dst.step == bytes))
        mapRows<C1, kMergeAndStream>({bytes, size.height}, dst.as<uint8_t>(), Identity{}, src.as<uint8_t>());
    else if (bytes > 8) copyShortRows<8>(src, dst, bytes, size.height);
    else if (bytes > 4) copyShortRows<4>(src, dst, bytes, size.height);
    else if (bytes > 2) copyShortRows<2>(src, dst, bytes, size.height);
    else copyShortRows<1>(src, dst, bytes, size.height);
}

void fillRegion(const void* pValue, DstRows dst, Size size, PixelFormat format) {
    if (isEmpty(size)) return;
    // Unlike a copy, a fill cannot fall back to bytes, because the value repeats per channel.
    withFormat(format, [&]<class T, class Layout>() {
        mapRows<Layout, kMergeAndStream>(size, dst.as<T>(), Identity{},
                                         perChannel<Layout>(static_cast<const T*>(pValue)));
    });
}

void repeatColumn(SrcRows src, DstRows dst, Size size, PixelFormat format) {
    withFormat(format, [&]<class T, class Layout>() { repeatFirstPixels<Layout>(src.as<T>(), dst.as<T>(), size); });
}

}  // namespace rvx
