/*
 * Times a sum of absolute differences between a full-HD image and a 16 x 16 template, for two
 * integer source types and one float. The table at the end instantiates one function template per
 * row, and the images exist only while a case runs.
 */
#include <rvxip/proximity.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

template <class T, class D, auto Function>
void sad(Timer& timer) {
    const Image<T> src, tpl(1, {16, 16});
    // One result for each place where the template lies wholly inside the image: 1920 - 16 + 1 =
    // 1905 across and 1080 - 16 + 1 = 1065 down.
    const Image<D> dst(1, {kFullHd.width - 15, kFullHd.height - 15});
    timer.measure(src, [&] {
        // The integer functions take one more argument, the 4, so the call has to be chosen at
        // compile time.
        if constexpr (std::is_floating_point_v<D>)
            return Function(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(), dst.data(),
                            dst.step(), 0x10000, nullptr);
        else
            return Function(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(), dst.data(),
                            dst.step(), 0x10000, 4, nullptr);
    });
}

const Cases kCases = {
    {"SAD 8u32s C1RSfs, 16 x 16 template", 60, sad<Rvx8u, Rvx32s, rvxiSAD_8u32s_C1RSfs>},
    {"SAD 16u32s C1RSfs, 16 x 16 template", 0, sad<Rvx16u, Rvx32s, rvxiSAD_16u32s_C1RSfs>},
    {"SAD 32f C1R, 16 x 16 template", 0, sad<Rvx32f, Rvx32f, rvxiSAD_32f_C1R>},
};

}  // namespace
}  // namespace rvx::bench
