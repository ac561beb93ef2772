/*
 * Times comparisons that write a mask, counts of pixels within bounds, and conversions between
 * gray bytes and packed bits. Each template prepares its images and constants, then gives the
 * timer a lambda that makes the library call and returns its status. The kCases table picks the
 * sample type, the channel count and the function, with small lambdas where a size has to be bound
 * as well.
 */
#include <rvxip/compare.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

template <class T, int Channels, auto Function>
void twoImages(Timer& timer) {
    const Image<T> a(Channels), b(Channels);
    // The mask has one channel whatever Channels is, because a comparison yields one byte per
    // pixel, not per sample.
    const Image<Rvx8u> mask;
    timer.measure(a, [&] {
        return Function(a.data(), a.step(), b.data(), b.step(), mask.data(), mask.step(), a.size(), rvxCmpGreater);
    });
}

template <class T, int Channels, auto Function>
void withConstant(Timer& timer) {
    const Image<T> src(Channels);
    const Image<Rvx8u> mask;
    // Four constants cover the largest channel count used here, and a C3 function gets the same
    // pointer.
    const T values[] = {30, 10, 40, 20};
    timer.measure(src, [&] {
        return Function(src.data(), src.step(), values, mask.data(), mask.step(), src.size(), rvxCmpGreater);
    });
}

template <class T, int Channels, auto Function>
void count(Timer& timer) {
    const Image<T> src(Channels);
    const T lower[] = {30, 10, 40}, upper[] = {130, 210, 140};
    int counts[3];
    timer.measure(src, [&] {
        // One-channel functions take their bounds by value and the others take pointers. The
        // choice must be made at compile time, since the call in the other branch would not
        // compile for the same Function.
        if constexpr (Channels == 1) return Function(src.data(), src.step(), src.size(), counts, *lower, *upper);
        else return Function(src.data(), src.step(), src.size(), counts, lower, upper);
    });
}

/// A call on `size`, or a thousand calls where it is smaller than 1920 x 1080.
void nearConstant(Timer& timer, RvxiSize size) {
    const Image<Rvx32f> src(1, size);
    const Image<Rvx8u> mask(1, size);
    const int calls = size.width == kFullHd.width ? 1 : 1000;
    timer.measure(src, [&] {
        RvxStatus status = rvxStsNoError;
        for (int i = 0; i < calls; ++i)
            status |= rvxiCompareEqualEpsC_32f_C1R(src.data(), src.step(), 30, mask.data(), mask.step(), size, 0.5f);
        return status;
    });
}

template <bool Packs>
void binary(Timer& timer) {
    // A packed row starts at bit 3, so it spans 3 + 1920 = 1923 bits. That is more than 1920 / 8 =
    // 240 bytes, hence the extra byte per row.
    const Image<Rvx8u> gray, bits(1, {kFullHd.width / 8 + 1, kFullHd.height});
    timer.measure(gray, [&] {
        // Both calls are valid whatever Packs is, so a plain conditional is enough. The 3 in each
        // is the bit offset that the width of bits allows for.
        return Packs
                   ? rvxiGrayToBin_8u1u_C1R(gray.data(), gray.step(), bits.data(), bits.step(), 3, gray.size(), 99)
                   : rvxiBinToGray_1u8u_C1R(bits.data(), bits.step(), 3, gray.data(), gray.step(), gray.size(), 1, 99);
    });
}

const Cases kCases = {
    {"Compare 8u C1", 1.6, twoImages<Rvx8u, 1, rvxiCompare_8u_C1R>},
    {"Compare 8u C3", 0, twoImages<Rvx8u, 3, rvxiCompare_8u_C3R>},
    {"Compare 16s C1", 0, twoImages<Rvx16s, 1, rvxiCompare_16s_C1R>},
    {"Compare 32f AC4", 0, twoImages<Rvx32f, 4, rvxiCompare_32f_AC4R>},
    {"CompareC 8u C4", 0, withConstant<Rvx8u, 4, rvxiCompareC_8u_C4R>},
    {"CompareC 32f C3", 0, withConstant<Rvx32f, 3, rvxiCompareC_32f_C3R>},
    {"CompareEqualEpsC 32f C1", 0, [](Timer& timer) { nearConstant(timer, kFullHd); }},
    {"CompareEqualEpsC 32f C1, one pixel, 1000 calls", 0,
     [](Timer& timer) {
         nearConstant(timer, {1, 1});
     }},
    {"CountInRange 8u C1", 0.8, count<Rvx8u, 1, rvxiCountInRange_8u_C1R>},
    {"CountInRange 8u C3", 0, count<Rvx8u, 3, rvxiCountInRange_8u_C3R>},
    {"CountInRange 32f C1", 0, count<Rvx32f, 1, rvxiCountInRange_32f_C1R>},
    {"GrayToBin 8u", 0, binary<true>},
    {"BinToGray 8u", 0, binary<false>},
};

}  // namespace
}  // namespace rvx::bench
