// Bit-packed binary images.
#include <rvxip/compare.h>

#include "arith/compare/element_bits.h"
#include "base/checks.h"
#include "frame/export.h"

namespace rvx::compare {
namespace {

/// Up to 64 pixels of a packed row. They start at a bit of the first byte, and so may reach into a ninth.
struct BitField {
    // The offset is 0 to 7 and the count at most 64, so the field ends at bit 71 at the latest.
    // The count must be at least 1, since a write looks for the byte of the last bit.
    unsigned offset, count;

    // Only the offset within a byte is kept: 11 acts as 3, and the pointer is not advanced.
    RVX_INLINE BitField(int bitOffset, auto pixels)
        : offset(bitOffset & 7), count(unsigned(simd::countOf<kBlock>(pixels))) {}

    RVX_INLINE unsigned end() const { return offset + count; }
    // A short field touches no byte it does not need: offset 3 and 10 pixels end at bit 13, which
    // takes 2 bytes.
    RVX_INLINE unsigned firstBytes() const { return count == kBlock ? 8 : std::min((end() + 7) / 8, 8u); }

    /// The bits behind the field mean nothing.
    RVX_INLINE uint64_t read(const Rvx8u* p) const {
        // Must start at zero, because a short copy fills only the low bytes.
        uint64_t bits = 0;
        std::memcpy(&bits, p, firstBytes());
        // The ninth byte is read only if the field reaches it. The offset is then at least 1, so
        // the shift stays below 64: with offset 3 and 64 pixels, the last 3 bits land at bit 61.
        return bits >> offset | (end() > 64 ? uint64_t{p[8]} << (64 - offset) : 0);
    }

    /// The bytes at both ends keep their other bits.
    RVX_INLINE void write(Rvx8u* p, uint64_t bits) const {
        // For offset 3 and 10 pixels, the last byte is 1 and the field uses its low 5 bits, so
        // bits 5 to 7 are saved.
        const unsigned last = (end() - 1) / 8, inLast = end() - 8 * last;
        const auto behind = Rvx8u(p[last] >> inLast << inLast);
        // The answers past the count are arbitrary and would otherwise be merged into the
        // neighbouring bits.
        bits &= lowBits(int64_t{count});
        // The test of the last byte also avoids a shift by 64, which is undefined.
        const uint64_t start =
            bits << offset | (p[0] & lowBits(int64_t{offset})) | (last < 8 ? uint64_t{behind} << 8 * last : 0);
        std::memcpy(p, &start, firstBytes());
        // The next block starts in this same byte and keeps the low bits just written.
        if (last == 8) p[8] = Rvx8u(behind | bits >> (64 - offset));
    }
};

// The first failed check decides the status; a negative bit offset is reported as a bad size.
RvxStatus checkArguments(const void* pSrc, int srcStep, const void* pDst, int dstStep, int bitOffset, Size size) {
    RVX_CHECK(notNull(pSrc, pDst));
    RVX_CHECK(notEmpty(size));
    RVX_CHECK(positiveSteps(srcStep, dstStep));
    return require(bitOffset >= 0, rvxStsBadSize);
}

template <class T>
RvxStatus grayToBin(const T* pSrc, int srcStep, Rvx8u* pDst, int dstStep, int dstBitOffset, RvxiSize roiSize,
                    T threshold) {
    RVX_CHECK(checkArguments(pSrc, srcStep, pDst, dstStep, dstBitOffset, roiSize));
    const Rows dst{pDst, dstStep};
    // Blocks start at multiples of 64 pixels, so x >> 3 is exact and the bit offset is the same in
    // every block. A pixel equal to the threshold, or a NaN, gives 0.
    forEachTestedBlock<1>(
        roiSize, [=](auto values) RVX_INLINE_LAMBDA { return values > threshold; },
        [=](int64_t x, int64_t y, auto pixels, ElementBits<1> bits)
            RVX_INLINE_LAMBDA { BitField(dstBitOffset, pixels).write(dst[y] + (x >> 3), bits[0]); },
        Rows{pSrc, srcStep});
    return rvxStsNoError;
}

template <class T>
RvxStatus binToGray(const Rvx8u* pSrc, int srcStep, int srcBitOffset, T* pDst, int dstStep, RvxiSize roiSize,
                    T zeroValue, T oneValue) {
    RVX_CHECK(checkArguments(pSrc, srcStep, pDst, dstStep, srcBitOffset, roiSize));
    const Rows src{pSrc, srcStep};
    const Rows dst{pDst, dstStep};
    const simd::Vec<T, kBlock> zeros = zeroValue, ones = oneValue;
    for (int64_t y = 0; y < roiSize.height; ++y) {
        simd::forEachBlock<kBlock>(roiSize.width, [&](int64_t x, auto pixels) RVX_INLINE_LAMBDA {
            const uint64_t bits = BitField(srcBitOffset, pixels).read(src[y] + (x >> 3));
            store(dst[y] + x, select(simd::maskFromBits<T, kBlock>(bits), ones, zeros), pixels);
        });
    }
    return rvxStsNoError;
}

}  // namespace

RVX_EXPORT(rvxiGrayToBin_8u1u_C1R, grayToBin);
RVX_EXPORT(rvxiGrayToBin_16u1u_C1R, grayToBin);
RVX_EXPORT(rvxiGrayToBin_16s1u_C1R, grayToBin);
RVX_EXPORT(rvxiGrayToBin_32f1u_C1R, grayToBin);

RVX_EXPORT(rvxiBinToGray_1u8u_C1R, binToGray);
RVX_EXPORT(rvxiBinToGray_1u16u_C1R, binToGray);
RVX_EXPORT(rvxiBinToGray_1u16s_C1R, binToGray);
RVX_EXPORT(rvxiBinToGray_1u32f_C1R, binToGray);

}  // namespace rvx::compare
