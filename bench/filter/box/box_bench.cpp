#include <rvxip/box.h>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

template <class T, auto Function, int Channels>
auto bordered(RvxiSize mask, bool inPlace = false) {
    return [=](Timer& timer) {
        const Image<T> src(Channels), dst(Channels);
        int bytes = 0;
        rvxiFilterBoxBorderGetBufferSize(dst.size(), mask, kDataType<T>, Channels, &bytes);
        const Buffer buffer(bytes);
        T* const out = inPlace ? const_cast<T*>(src.data()) : dst.data();
        timer.measure(src, [&] {
            return Function(src.data(), src.step(), out, inPlace ? src.step() : dst.step(), dst.size(), mask,
                            rvxBorderReplicate, nullptr, buffer.data());
        });
    };
}

const Cases kCases = {
    {"FilterBoxBorder 8u C1 3x3", 6, bordered<Rvx8u, rvxiFilterBoxBorder_8u_C1R, 1>({3, 3})},
    {"FilterBoxBorder 8u C1 5x5", 7, bordered<Rvx8u, rvxiFilterBoxBorder_8u_C1R, 1>({5, 5})},
    {"FilterBoxBorder 8u C1 11x11", 8, bordered<Rvx8u, rvxiFilterBoxBorder_8u_C1R, 1>({11, 11})},
    {"FilterBoxBorder 8u C1 31x31", 9, bordered<Rvx8u, rvxiFilterBoxBorder_8u_C1R, 1>({31, 31})},
    {"FilterBoxBorder 8u C1 5x5 in place", 8, bordered<Rvx8u, rvxiFilterBoxBorder_8u_C1R, 1>({5, 5}, true)},
    {"FilterBoxBorder 8u C3 5x5", 8, bordered<Rvx8u, rvxiFilterBoxBorder_8u_C3R, 3>({5, 5})},
    {"FilterBoxBorder 8u AC4 5x5", 0, bordered<Rvx8u, rvxiFilterBoxBorder_8u_AC4R, 4>({5, 5})},
    {"FilterBoxBorder 16u C1 5x5", 6, bordered<Rvx16u, rvxiFilterBoxBorder_16u_C1R, 1>({5, 5})},
    {"FilterBoxBorder 16s C4 5x5", 4, bordered<Rvx16s, rvxiFilterBoxBorder_16s_C4R, 4>({5, 5})},
    {"FilterBoxBorder 16s C3 5x5 in place", 0, bordered<Rvx16s, rvxiFilterBoxBorder_16s_C3R, 3>({5, 5}, true)},
};

}  // namespace
}  // namespace rvx::bench
