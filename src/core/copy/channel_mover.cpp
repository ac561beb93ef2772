// Rearranging the channels of pixels.
//
// Whatever the element size, C words hold a whole number of pixels of C channels. Each such group gets a 16-byte block
// to itself, where one byte shuffle applies the map. So only the channel counts are template parameters.
#include "core/copy/runs.h"

namespace rvx {
namespace {

using Bytes = simd::Vec<uint8_t>;
constexpr int kWords = simd::kLanes<uint32_t>;

/// Word i of the result is word pick(i) of a run, all from the vector of word pick(0) and the one after it.
template <size_t Length, class Pick>
RVX_INLINE Bytes pickWords(const Run<uint8_t, Length>& run, Pick) {
    constexpr size_t kFirst = Pick{}(0) / kWords;
    const auto pair = simd::bitCast<uint32_t>(simd::join(run[kFirst], run[std::min(kFirst + 1, Length - 1)]));
    return simd::bitCast<uint8_t>(simd::shuffle<kWords>(pair, [](int i) { return Pick{}(i) - int{kFirst} * kWords; }));
}

template <size_t C>
RVX_INLINE Run<uint8_t, 4> spreadGroups(const Run<uint8_t, C>& pixels) {
    return makeRun<4>([&]<int K>(std::integral_constant<int, K>) RVX_INLINE_LAMBDA {
        return pickWords(pixels, [](int i) { return (4 * K + i / 4) * int{C} + i % 4 % int{C}; });
    });
}

template <int C>
RVX_INLINE Run<uint8_t, C> packGroups(const Run<uint8_t, 4>& blocks) {
    return makeRun<C>([&]<int K>(std::integral_constant<int, K>) RVX_INLINE_LAMBDA {
        return pickWords(blocks, [](int i) { return (K * kWords + i) / C * 4 + (K * kWords + i) % C; });
    });
}

/// A map as it acts on the bytes of each block.
struct BlockMap {
    static constexpr uint8_t kZero = 0x80, kKept = 0x81;  // to a shuffle, both mean zero
    Bytes from, value;

    explicit BlockMap(const ChannelMap& map) {
        uint8_t fromBytes[16] = {}, valueBytes[16] = {};
        for (int pixel = 0, i = 0; pixel * map.elementBytes < 4; ++pixel) {
            for (int c = 0; c < map.dstChannels; ++c) {
                const int channel = map.from[c], first = (pixel * map.srcChannels + channel) * map.elementBytes;
                for (int byte = 0; byte < map.elementBytes; ++byte, ++i) {
                    fromBytes[i] = channel >= 0 ? uint8_t(first + byte) : channel == ChannelMap::kKept ? kKept : kZero;
                    valueBytes[i] = channel == ChannelMap::kValue ? uint8_t(map.value >> 8 * byte) : 0;
                }
            }
        }
        from = simd::loadBlocks(fromBytes, fromBytes, fromBytes, fromBytes);
        value = simd::loadBlocks(valueBytes, valueBytes, valueBytes, valueBytes);
    }
};

template <int SrcChannels, int DstChannels>
RVX_OUT_OF_LINE void moveGroups(Rows<const uint8_t> src, Rows<uint8_t> dst, Size size, const ChannelMap& channelMap) {
    const BlockMap map(channelMap);
    const auto written = map.from != BlockMap::kKept;
    const bool keepsSome = DstChannels == 4 && !simd::all(written);

    int64_t channelBytes = size.width * channelMap.elementBytes, height = size.height;
    if (src.isContiguous(channelBytes * SrcChannels) && dst.isContiguous(channelBytes * DstChannels))
        channelBytes *= std::exchange(height, 1);
    // In place, the lines are in the cache already.
    const RunWriter writer(src.origin == dst.origin ? 0 : channelBytes * height * (SrcChannels + DstChannels));

    forEachRowBlock<simd::kVectorBytes>(channelBytes, height, [&](int64_t x, int64_t y, auto count) RVX_INLINE_LAMBDA {
        auto blocks = spreadGroups(loadRun<SrcChannels>(src[y] + x * SrcChannels, count * SrcChannels));
        simd::unroll<4>([&](int k)
                            RVX_INLINE_LAMBDA { blocks[k] = simd::permuteInBlocks(blocks[k], map.from) | map.value; });
        uint8_t* const p = dst[y] + x * DstChannels;
        if (!keepsSome) return writer.store(p, packGroups<DstChannels>(blocks), count * DstChannels);
        forEachVector<uint8_t, 4>(count * 4, [&](int k, int offset, auto lanes) RVX_INLINE_LAMBDA {
            simd::storeBlended(p + offset, blocks[k], written, lanes);
        });
    });
}

}  // namespace

void moveChannels(SrcRows src, DstRows dst, Size size, const ChannelMap& map) {
    const bool threeToThree = map.srcChannels == 3 && map.dstChannels == 3;
    if (threeToThree && map.elementBytes <= 2 &&
        moveInBlocks(src, dst, size, map.elementBytes, {map.from[0], map.from[1], map.from[2]}, false))
        return;
    const auto moveFrom = [&]<int SrcChannels>() {
        if (map.dstChannels == 3) moveGroups<SrcChannels, 3>(src, dst, size, map);
        else moveGroups<SrcChannels, 4>(src, dst, size, map);
    };
    if (map.srcChannels == 1) moveFrom.operator()<1>();
    else if (map.srcChannels == 3) moveFrom.operator()<3>();
    else moveFrom.operator()<4>();
}

}  // namespace rvx
