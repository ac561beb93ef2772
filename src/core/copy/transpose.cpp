// The blocked transposition.
#include "core/copy/runs.h"

namespace rvx {
namespace {

/// A tile of 16 source bytes by as many rows as fill a destination vector. Its vectors take one 16-byte block from each
/// quarter of the rows, so that only shuffles inside the blocks remain. Three-channel pixels are padded to four.
template <int PixelBytes>
struct Tile {
    static constexpr bool kPadded = PixelBytes % 3 == 0;
    static constexpr int kSlotBytes = kPadded ? PixelBytes / 3 * 4 : PixelBytes;
    static constexpr int kWidth = 16 / kSlotBytes, kHeight = 4 * kWidth;
    using Slot = simd::Unsigned<char[std::min(kSlotBytes, 8)]>;

    /// The tile's pixels begin `skipped` bytes into its source blocks.
    RVX_INLINE static void move(Rows<const uint8_t> src, int skipped, Rows<uint8_t> dst, auto height) {
        const int64_t rows = simd::countOf<kHeight>(height);
        const auto padding =
            simd::generate<uint8_t>([](int i) { return i % 16 / kSlotBytes * PixelBytes + i % kSlotBytes; }) + skipped;
        auto v = makeRun<kWidth>([&](int i) RVX_INLINE_LAMBDA {
            const auto row = [&](int quarter)
                                 RVX_INLINE_LAMBDA { return src[std::min<int64_t>(quarter * kWidth + i, rows - 1)]; };
            const auto blocks = simd::loadBlocks(row(0), row(1), row(2), row(3));
            return simd::bitCast<Slot>(kPadded ? simd::permuteInBlocks(blocks, padding) : blocks);
        });

        // Each round of zips moves one bit of the row number into the column number.
        simd::unroll<std::countr_zero(unsigned{kWidth})>([&](auto) RVX_INLINE_LAMBDA {
            v = makeRun<kWidth>([&](int i) RVX_INLINE_LAMBDA {
                return i % 2 ? simd::zipHigh(v[i / 2], v[(i + kWidth) / 2])
                             : simd::zipLow(v[i / 2], v[(i + kWidth) / 2]);
            });
        });
        simd::unroll<kWidth>([&](int i) RVX_INLINE_LAMBDA { storeRow(dst[i], simd::bitCast<uint8_t>(v[i]), height); });
    }

    template <class Count>
    RVX_INLINE static void storeRow(uint8_t* p, simd::Vec<uint8_t> row, Count pixels) {
        if constexpr (kPadded) {
            // Without byte moves across blocks, the padding leaves each block first, and then whole words close up.
            if constexpr (RVX_AVX512) {
                row = simd::shuffle(row,
                                    [](int i) { return i < 48 ? i / PixelBytes * kSlotBytes + i % PixelBytes : -1; });
            } else {
                const auto packed =
                    simd::permuteInBlocks(row, simd::generate<uint8_t>([](int i) {
                                              const int j = i % 16;
                                              return j < 12 ? j / PixelBytes * kSlotBytes + j % PixelBytes : 0x80;
                                          }));
                row = simd::bitCast<uint8_t>(simd::shuffle(simd::bitCast<uint32_t>(packed),
                                                           [](int i) { return i < 12 ? i / 3 * 4 + i % 3 : -1; }));
            }
        }
        simd::store(p, row, simd::countOf<kHeight>(pixels) * PixelBytes);
    }
};

template <int PixelBytes>
void transposeByPixels(Rows<const uint8_t> src, Rows<uint8_t> dst, Size size) {
    for (int64_t y = 0; y < size.height; ++y)
        for (int64_t x = 0; x < size.width; ++x)
            std::memcpy(dst[x] + y * PixelBytes, src[y] + x * PixelBytes, PixelBytes);
}

template <int PixelBytes>
RVX_OUT_OF_LINE void transposePanel(Rows<const uint8_t> src, Rows<uint8_t> dst, Size size) {
    if constexpr (PixelBytes <= 16) {
        using Tile = Tile<PixelBytes>;
        const int64_t lastBlock = size.width * PixelBytes - 16;
        if (lastBlock >= 0) {
            return simd::forEachBlock<Tile::kHeight>(size.height, [&](int64_t y, auto height) RVX_INLINE_LAMBDA {
                for (int64_t next = 0; next < size.width; next += Tile::kWidth) {
                    // The last tile overlaps its neighbour, and its blocks end where the row ends.
                    const int64_t x = std::min(next, size.width - Tile::kWidth);
                    const int64_t block = std::min(x * PixelBytes, lastBlock);
                    Tile::move(src.from(block, y), int(x * PixelBytes - block), dst.from(y * PixelBytes, x), height);
                }
            });
        }
    }
    transposeByPixels<PixelBytes>(src, dst, size);
}

}  // namespace

void transposeRegion(SrcRows src, DstRows dst, Size srcSize, PixelFormat format) {
    // Square panels keep the pages and the cache lines in use few on both sides.
    constexpr int64_t kPanel = 256;
    withFormat(format, [&]<class T, class Layout>() {
        constexpr int kBytes = kPixelBytes<T, Layout>;
        for (int64_t y = 0; y < srcSize.height; y += kPanel) {
            for (int64_t x = 0; x < srcSize.width; x += kPanel) {
                const Size panel{std::min(kPanel, srcSize.width - x), std::min(kPanel, srcSize.height - y)};
                transposePanel<kBytes>(src.from(x * kBytes, y), dst.from(y * kBytes, x), panel);
            }
        }
    });
}

}  // namespace rvx
