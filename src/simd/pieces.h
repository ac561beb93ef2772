// Stores of pieces of a vector, each to an address of its own: the inverse of loadPieces for whole blocks; and loads of
// pieces that end at given offsets. Kept out of simd.h, so that only the kernels that move pieces so include it.
#pragma once

#include "simd/arithmetic.h"
#include "simd/memory.h"
#include "simd/scattered.h"
#include "simd/vec.h"

namespace rvx::simd {

/// Stores the pieces of `Lanes` lanes, 16 or 32 bytes each, piece i at address(i), and writes no other byte.
template <int Lanes, class T, int N, class F>
RVX_INLINE void storePieces(Vec<T, N> v, F address) {
    constexpr int kBytes = Lanes * int(sizeof(T));
    static_assert(kBytes == 16 || kBytes == 32);
    if constexpr (detail::kSplit<T, N>) {
        storePieces<Lanes>(v.lo, address);
        storePieces<Lanes>(v.hi, [&](int i) RVX_INLINE_LAMBDA { return address(i + N / 2 / Lanes); });
    } else if constexpr (kBytes == detail::kRegisterBytes) {
        store(address(0), v);
    } else {
        unroll<detail::kRegisterBytes / kBytes>([&](auto i) RVX_INLINE_LAMBDA {
            void* const to = address(int(i));
#if RVX_AVX512
            if constexpr (kBytes == 16)
                _mm_storeu_si128(static_cast<__m128i_u*>(to), _mm512_extracti32x4_epi32(v.raw(), i));
            else _mm256_storeu_si256(static_cast<__m256i_u*>(to), _mm512_extracti64x4_epi64(v.raw(), i));
#else
            _mm_storeu_si128(static_cast<__m128i_u*>(to), _mm256_extracti128_si256(v.raw(), i));
#endif
        });
    }
}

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
