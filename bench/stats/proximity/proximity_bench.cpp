/*
 * Times sums of absolute differences against a 16 x 16 template, and a quality index between two
 * images. Both templates make their images first and time a single library call. Only the quality
 * index asks for a work buffer, while the other passes a null pointer in its place.
 */
#include <rvxip/proximity.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

template <class T, class D, auto Function>
void sad(Timer& timer) {
    const Image<T> src, tpl(1, {16, 16});
    // One result for each position of the template inside the source: 1920 - 15 = 1905 by 1080 -
    // 15 = 1065.
    const Image<D> dst(1, {kFullHd.width - 15, kFullHd.height - 15});
    timer.measure(src, [&] {
        // The functions with an integer result take one argument more, the 4 before the null
        // pointer, so each branch compiles only for its own kind of `D`.
        if constexpr (std::is_floating_point_v<D>)
            return Function(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(), dst.data(),
                            dst.step(), 0x10000, nullptr);
        else
            return Function(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(), dst.data(),
                            dst.step(), 0x10000, 4, nullptr);
    });
}

template <class T, int Channels, auto Function>
void quality(Timer& timer) {
    const Image<T> src1(Channels), src2(Channels);
    int size = 0;
    // Tells only 8u from 32f, by the size of `T`. Another pixel type would need a case of its own
    // here.
    rvxiQualityIndexGetBufferSize(sizeof(T) == 1 ? rvxDataType8u : rvxDataType32f, Channels, kFullHd, &size);
    const Buffer buffer(size);
    // Room for one index per channel, up to three.
    float result[3];
    timer.measure(src1, [&] {
        return Function(src1.data(), src1.step(), src2.data(), src2.step(), src1.size(), result, buffer.data());
    });
}

const Cases kCases = {
    {"SAD 8u32s C1RSfs, 16 x 16 template", 60, sad<Rvx8u, Rvx32s, rvxiSAD_8u32s_C1RSfs>},
    {"SAD 16u32s C1RSfs, 16 x 16 template", 0, sad<Rvx16u, Rvx32s, rvxiSAD_16u32s_C1RSfs>},
    {"SAD 32f C1R, 16 x 16 template", 0, sad<Rvx32f, Rvx32f, rvxiSAD_32f_C1R>},
    {"QualityIndex 8u32f C1", 6, quality<Rvx8u, 1, rvxiQualityIndex_8u32f_C1R>},
    {"QualityIndex 32f C3", 4, quality<Rvx32f, 3, rvxiQualityIndex_32f_C3R>},
};

}  // namespace
}  // namespace rvx::bench
