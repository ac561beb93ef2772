/*
 * Stores a wavelet filter bank in a caller's specification block and reads it back. initBank
 * validates the filters, copies header and taps into the block and then tags it; readBank accepts
 * a block only with the expected tag and checks the header again. The taps are copied, so the
 * caller's arrays are not needed after initialization.
 */
#include "transform/wavelet/filters.h"

#include <cstring>

#include "base/checks.h"

namespace rvx::wavelet {

RvxStatus checkFilters(int lowLen, int lowAnchor, int highLen, int highAnchor) {
    RVX_CHECK(require(lowLen >= 2 && highLen >= 2, rvxStsBadSize));
    return require(lowAnchor >= 0 && highAnchor >= 0 && lowAnchor < lowLen && highAnchor < highLen, rvxStsBadAnchor);
}

RvxStatus initBank(SizeQuery query, int channels, SpecTag tag, void* pSpec, const float* pLowTaps, int lowLen,
                   int lowAnchor, const float* pHighTaps, int highLen, int highAnchor) {
    RVX_CHECK(notNull(pSpec, pLowTaps, pHighTaps));
    RVX_CHECK(checkFilters(lowLen, lowAnchor, highLen, highAnchor));
    int specSize, bufSize;
    // Called for its status alone: a bank whose sizes do not fit an int is refused before the
    // block is touched.
    RVX_CHECK(query(channels, lowLen, lowAnchor, highLen, highAnchor, &specSize, &bufSize));
    const Filter low = {lowLen, lowAnchor}, high = {highLen, highAnchor};
    const Bank bank = {{}, low, high};
    auto* const block = static_cast<char*>(pSpec);
    std::memcpy(headerPlace(block), &bank, sizeof bank);
    std::memcpy(block + Bank::kTapsOffset, pLowTaps, 4 * size_t(low.len));
    // The high taps start right behind the low ones: with 9 low taps, at byte 64 + 36 = 100.
    std::memcpy(block + Bank::kTapsOffset + 4 * int64_t{low.len}, pHighTaps, 4 * size_t(high.len));
    // Comes after the header copy, which also writes the room kept for the tag and could wipe it.
    writeTag(block, tag);
    return rvxStsNoError;
}

RvxStatus readBank(const void* pSpec, SpecTag tag, Bank& bank) {
    RVX_CHECK(checkTag(pSpec, tag));
    std::memcpy(&bank, headerPlace(pSpec), sizeof bank);
    // Either filter error becomes rvxStsBadSpec, as the fault then lies in the block and not in an
    // argument. By then the caller's bank has already been overwritten.
    const bool intact = checkFilters(bank.low.len, bank.low.anchor, bank.high.len, bank.high.anchor) == 0;
    return require(intact, rvxStsBadSpec);
}

RvxStatus reportSizes(ByteCount spec, ByteCount work, int* pSpecSize, int* pBufSize) {
    // Both sizes are tested before either is stored, so on overflow the outputs keep their old
    // values.
    RVX_CHECK(require(spec.fits<int>() && work.fits<int>(), rvxStsSizeOverflow));
    *pSpecSize = spec.as<int>(), *pBufSize = work.as<int>();
    return rvxStsNoError;
}

}  // namespace rvx::wavelet
