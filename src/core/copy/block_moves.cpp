// Three-channel pixels of one or two bytes an element, moved by byte shuffles inside 16-byte blocks.
//
// A destination byte comes from at most S = P - 1 bytes before or after its own place, or its mirrored place, for
// P-byte pixels. So one load S bytes before each destination register and one S bytes after it hold all that its
// blocks need, and one shuffle inside the 16-byte blocks of each picks it: no byte crosses a block, and a mirrored
// register only has its blocks reversed at the end. Three registers hold a whole number of pixels of either size, so
// each group of three shares one set of six shuffles, which stay in registers.
#include <cstring>

#include "core/copy/runs.h"

namespace rvx {
namespace {

constexpr int kRegister = simd::detail::kRegisterBytes;
using Bytes = simd::Vec<uint8_t, kRegister>;
constexpr int kGroup = 3 * kRegister;
constexpr uint8_t kNone = 0x80;  // a shuffle index that gives 0

/// The 16-byte blocks of a register in reverse order.
RVX_INLINE Bytes reverseBlocks(Bytes v) {
    constexpr int kWords = kRegister / 8;
    return simd::bitCast<uint8_t>(
        simd::shuffle(simd::bitCast<uint64_t>(v), [](int i) { return (kWords / 2 - 1 - i / 2) * 2 + i % 2; }));
}

/// The shuffles of a group of three registers, for the loads before (`early`) and after (`late`) each one. Mirrored,
/// they are made for blocks in the destination's order and kept with their blocks reversed, as the loads are.
struct GroupShuffles {
    std::array<Bytes, 3> early, late;

    GroupShuffles(int pixelBytes, int elementBytes, const std::array<int, 3>& from, bool reversed) {
        const int reach = pixelBytes - 1;
        uint8_t earlyBytes[kGroup], lateBytes[kGroup];
        for (int j = 0; j < kGroup; ++j) {
            const int inPixel = j % pixelBytes,
                      fromInPixel = from[inPixel / elementBytes] * elementBytes + inPixel % elementBytes;
            // How far the source byte lies from the destination byte's place, or from its mirrored place.
            const int offset = reversed ? fromInPixel + inPixel + 1 - pixelBytes : fromInPixel - inPixel;
            const int inBlock = j % 16, lane = (reversed ? 15 - inBlock : inBlock) + offset + reach;
            earlyBytes[j] = lane <= 15 ? uint8_t(lane) : kNone;
            lateBytes[j] = lane <= 15 ? kNone : uint8_t(lane - 2 * reach);
        }
        simd::unroll<3>([&](auto v) {
            const auto inLoadOrder = [&](const uint8_t* p) {
                const Bytes shuffle = simd::load<kRegister>(p + v * kRegister);
                return reversed ? reverseBlocks(shuffle) : shuffle;
            };
            early[v] = inLoadOrder(earlyBytes);
            late[v] = inLoadOrder(lateBytes);
        });
    }
};

/// Copies each channel c of pixel `from` of a row to channel c of pixel `to` of another.
RVX_INLINE void movePixel(const uint8_t* src, int64_t from, uint8_t* dst, int64_t to, int elementBytes,
                          const std::array<int, 3>& channels) {
    for (int c = 0; c < 3; ++c)
        std::memcpy(dst + (3 * to + c) * elementBytes, src + (3 * from + channels[c]) * elementBytes, elementBytes);
}

template <int PixelBytes, bool Reversed>
RVX_OUT_OF_LINE void moveRowsInBlocks(Rows<const uint8_t> src, Rows<uint8_t> dst, Size size,
                                      const std::array<int, 3>& from, const GroupShuffles& shuffles) {
    constexpr int kReach = PixelBytes - 1, kElementBytes = PixelBytes / 3;
    const int64_t rowBytes = size.width * PixelBytes, last = rowBytes - PixelBytes - kGroup;
    const std::array<Bytes, 3> early = shuffles.early, late = shuffles.late;
    // A mirrored row is read backwards, so the rows are taken in the order in which the source then only descends,
    // which the processor foresees.
    const bool upwards = Reversed && src.step > 0;
    for (int64_t i = 0; i < size.height; ++i) {
        const int64_t y = upwards ? size.height - 1 - i : i;
        const uint8_t* const row = src[y];
        uint8_t* const to = dst[y];
        const auto moveGroup = [&](int64_t d) RVX_INLINE_LAMBDA {
            simd::unroll<3>([&](auto v) RVX_INLINE_LAMBDA {
                const int64_t at = d + v * kRegister, opposite = Reversed ? rowBytes - at - kRegister : at;
                const Bytes picked = simd::permuteInBlocks(simd::load<kRegister>(row + opposite - kReach), early[v]) |
                                     simd::permuteInBlocks(simd::load<kRegister>(row + opposite + kReach), late[v]);
                simd::store(to + at, Reversed ? reverseBlocks(picked) : picked);
            });
        };
        // No load leaves the row: the groups lie between its first and last pixels, the last one against the end.
        for (int64_t d = PixelBytes; d < last; d += kGroup) moveGroup(d);
        moveGroup(last);
        movePixel(row, Reversed ? size.width - 1 : 0, to, 0, kElementBytes, from);
        movePixel(row, Reversed ? 0 : size.width - 1, to, size.width - 1, kElementBytes, from);
    }
}

}  // namespace

bool moveInBlocks(Rows<const uint8_t> src, Rows<uint8_t> dst, Size size, int elementBytes,
                  const std::array<int, 3>& from, bool reversed) {
    const int pixelBytes = 3 * elementBytes;
    if (size.width * pixelBytes < kGroup + 2 * pixelBytes || src.origin == dst.origin) return false;
    const GroupShuffles shuffles(pixelBytes, elementBytes, from, reversed);
    const auto move = [&]<int P, bool R>() { moveRowsInBlocks<P, R>(src, dst, size, from, shuffles); };
    if (elementBytes == 1) reversed ? move.operator()<3, true>() : move.operator()<3, false>();
    else reversed ? move.operator()<6, true>() : move.operator()<6, false>();
    return true;
}

}  // namespace rvx
