// Loads of pieces that end at given offsets. Kept out of simd.h, so that only the kernels that read pieces so include
// it.
#pragma once

#include "simd/arithmetic.h"
#include "simd/memory.h"
#include "simd/scattered.h"
#include "simd/vec.h"

namespace rvx::simd {

/// Pieces of `Bytes` bytes, 4 or 8, each ending at a byte offset of its own lane but starting at no offset below a
/// bound of its own: a piece that would start below its bound starts at the bound and reads as much further on.
template <int Bytes, int N = kLanes<int32_t>>
requires(Bytes == 4 || Bytes == 8) class PiecesEnding {
public:
    using Offsets = Vec<int32_t, N>;

    /// `ends` lie one past each piece's last byte and `lowest` at the first byte that it may read, before its end.
    RVX_INLINE PiecesEnding(Offsets ends, Offsets lowest)
        : starts_(max(ends - Bytes, lowest)), movedBits_((starts_ - (ends - Bytes)) << 3) {}

    /// Where each piece is read: `Bytes` bytes from there on must be readable.
    RVX_INLINE Offsets starts() const { return starts_; }

    /// The pieces, that of lane i read at address(i): where it starts, or as far from there as every other lane's.
    /// Word w of lane i holds bytes 4w to 4w + 3 of the `Bytes` that end at its end, those below its bound zero, so
    /// that an element lies at the same bits of its piece wherever the piece was read.
    template <class F>
    RVX_INLINE std::array<Offsets, Bytes / 4> load(F address) const {
        if constexpr (Bytes == 4) {
            return {loadPieces<int32_t, N, 1>(address) << movedBits_};
        } else {
            auto [low, high] = loadPieceColumns<int32_t, N, 2>(address);
            if (any(movedBits_ != 0)) {
                // Up one word or none, then by the bytes left, carrying the low word's top into the high word.
                const auto byWord = movedBits_ > 31;
                const Offsets by = movedBits_ & 31;
                const Offsets carry = bitCast<int32_t>((bitCast<uint32_t>(low) >> 1) >> bitCast<uint32_t>(31 - by));
                high = select(byWord, low << by, (high << by) | carry);
                low = select(byWord, Offsets(0), low << by);
            }
            return {low, high};
        }
    }

private:
    Offsets starts_, movedBits_;
};

}  // namespace rvx::simd
