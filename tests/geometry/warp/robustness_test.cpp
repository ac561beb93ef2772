// Whole life cycles with extreme arguments, and one specification on many threads.
#include <deque>

#include "support/threads.h"
#include "warp_support.h"

namespace rvx::test {
namespace {

double extremeCoefficient() {
    switch (randomIn(0, 7)) {
    case 0: return hostileValue<double>();
    case 1: return std::ldexp(randomIn(-1.0, 1.0), randomIn(-300, 300));
    case 2: return std::ldexp(randomIn(-1.0, 1.0), randomIn(-50, 50));
    case 3: return randomIn(-3, 3) + randomIn(-2, 2) * 4e-14;
    default: return randomIn(-3.0, 3.0);
    }
}

Shape randomShape(int width, int height) {
    return {width, height, randomIn(0, 2), Guard(randomIn(0, 1)), 0, randomIn(0, 3) == 0};
}

TEST(WarpRobustness, ExtremeMapsStayWithinTheirMemory) {
    forEachForm([]<class T>(const Form<T>& form) {
        for (int round = 0; round < 60; ++round) {
            Map map{{}, randomIn(0, 1)};
            for (auto& row : map.c)
                for (double& c : row) c = extremeCoefficient();
            if (round % 3 == 0) map.c[0][1] = map.c[1][0] = 0;
            const RvxiBorderType borders[] = {0x01, 0x06, 0x07, 0xF0, 0x41, 0x16, 0xF6}, border = borders[round % 7];
            const RvxiSize srcSize{randomIn(2, 20), randomIn(2, 9)}, dstSize{randomIn(1, 50), randomIn(1, 12)};
            int bytes, initBytes;
            if (rvxiWarpAffineGetSize(srcSize, dstSize, kDataType<T>, map.c, form.interpolation, map.direction, border,
                                      &bytes, &initBytes) == rvxStsBadCoefficients)
                continue;

            const Warp warp(form, srcSize, dstSize, map, border, kBorderValue, border == rvxBorderInMem);
            const int x = randomIn(0, dstSize.width - 1) / 2, y = randomIn(0, dstSize.height - 1) / 2;
            const Image<T> src(randomShape(srcSize.width, srcSize.height), form.channels,
                               [](int, int, int c) { return kBorderValue[c]; }),
                dst(randomShape(dstSize.width - x, dstSize.height - y), form.channels);
            ASSERT_GE(warp(src, dst, x, y), 0) << warp.what;
            // Whatever the map, these two borders leave no pixel out.
            if (border == rvxBorderReplicate || border == rvxBorderConst)
                expectPixels(warp.what, dst, [](int, int, int c) { return T(kBorderValue[c]); });
        }
    });
}

TEST(WarpRobustness, ThreadsShareASpecification) {
    const auto each = []<class T>(const Form<T>& form) {
        if (form.channels != 3 || form.isL) return;
        const Image<T> src({90, 60}, 3, randomValue<T>), expected({150, 100}, 3);
        for (const Map& map : {Map{{{0.6, 0.3, -9}, {-0.3, 0.6, 20}}}, {{{0.7, 0, -5}, {0, -0.7, 65}}}}) {
            const Warp warp(form, src.size(), expected.size(), map, rvxBorderConst);
            ASSERT_EQ(warp(src, expected), rvxStsNoError);
            int bytes = 0;
            ASSERT_EQ(rvxiWarpGetBufferSize(warp.spec(), expected.size(), &bytes), rvxStsNoError);
            std::deque<Image<T>> results;
            std::deque<Buffer> buffers;
            for (int i = 0; i < kThreads; ++i) results.emplace_back(expected.shape, 3), buffers.emplace_back(bytes);
            runTogether([&](int i) {
                form.call(src.data(), src.step(), results[i].data(), results[i].step(),
                          {0, 0, expected.width(), expected.height()}, warp.spec(), buffers[i].data());
            });
            for (const Image<T>& result : results) expectPixels(warp.what, result, std::cref(expected));
        }
    };
    forEachForm(each);
    forEachCubicForm(each);
}

}  // namespace
}  // namespace rvx::test
