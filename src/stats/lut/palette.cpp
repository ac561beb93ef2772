/*
 * Maps 8u and 16u pixels through tables supplied by the caller, with no specification to prepare.
 * palette checks the arguments, gathers one table per colour and hands the region to
 * mapThroughTables. paletteOfOne adapts the single-channel functions, which take one table rather
 * than an array of tables, and regroups bytes into three-byte entries where needed.
 */
#include <rvxip/lut.h>

#include "base/checks.h"
#include "frame/export.h"
#include "stats/lut/table_map.h"

namespace rvx::stats {
namespace {

using ThreeBytes = std::array<uint8_t, 3>;

template <class Layout, class T, class Entry>
RvxStatus palette(const T* pSrc, int srcStep, Entry* pDst, int dstStep, RvxiSize roiSize, const Entry* const* pTable,
                  int nBitSize) {
    RVX_CHECK(notNull(pSrc, pDst, pTable));
    RVX_CHECK(notEmpty(roiSize));
    Tables<Entry> tables{};
    for (int c = 0; c < Layout::kColors; ++c) RVX_CHECK(notNull(tables[c] = loadValue(pTable + c)));
    // The limit is 8 bits for 8u sources and 16 for 16u.
    RVX_CHECK(require(nBitSize >= 1 && nBitSize <= std::numeric_limits<T>::digits, rvxStsOutOfRange));
    const int64_t width = roiSize.width;
    // The 64-bit width keeps these products from overflowing an int.
    RVX_CHECK(require(srcStep >= width * kPixelBytes<T, Layout> && dstStep >= width * kPixelBytes<Entry, Layout>,
                      rvxStsBadStep));
    // The last argument is the highest index that nBitSize bits can form, such as 15 for 4 bits.
    mapThroughTables<Layout>(Rows{pSrc, srcStep}, Rows{pDst, dstStep}, roiSize, tables, (1 << nBitSize) - 1);
    return rvxStsNoError;
}

/// The interface has bytes where an entry is three of them.
template <class Entry, class T, class Declared>
RvxStatus paletteOfOne(const T* pSrc, int srcStep, Declared* pDst, int dstStep, RvxiSize roiSize,
                       const Declared* pTable, int nBitSize) {
    // palette receives the address of a local pointer, so without this check a null table would be
    // noticed only after the region had been checked.
    RVX_CHECK(notNull(pTable));
    const auto* table = reinterpret_cast<const Entry*>(pTable);
    return palette<C1>(pSrc, srcStep, reinterpret_cast<Entry*>(pDst), dstStep, roiSize, &table, nBitSize);
}

}  // namespace

RVX_EXPORT(rvxiLUTPalette_8u_C1R, paletteOfOne<uint8_t>);
RVX_EXPORT(rvxiLUTPalette_8u24u_C1R, paletteOfOne<ThreeBytes>);
RVX_EXPORT(rvxiLUTPalette_8u32u_C1R, paletteOfOne<uint32_t>);
RVX_EXPORT(rvxiLUTPalette_16u8u_C1R, paletteOfOne<uint8_t>);
RVX_EXPORT(rvxiLUTPalette_16u_C1R, paletteOfOne<uint16_t>);
RVX_EXPORT(rvxiLUTPalette_16u24u_C1R, paletteOfOne<ThreeBytes>);
RVX_EXPORT(rvxiLUTPalette_16u32u_C1R, paletteOfOne<uint32_t>);
RVX_EXPORT(rvxiLUTPalette_8u_C3R, palette<C3>);
RVX_EXPORT(rvxiLUTPalette_8u_C4R, palette<C4>);
RVX_EXPORT(rvxiLUTPalette_8u_AC4R, palette<AC4>);
RVX_EXPORT(rvxiLUTPalette_16u_C3R, palette<C3>);
RVX_EXPORT(rvxiLUTPalette_16u_C4R, palette<C4>);
RVX_EXPORT(rvxiLUTPalette_16u_AC4R, palette<AC4>);

}  // namespace rvx::stats
