#include "base/map_rows.h"

#include "support/support.h"

namespace rvx::test {
namespace {

template <class T>
Rows<T> rows(const Image<T>& image) {
    return {image.data(), image.step()};
}

/// A byte times a constant plus a float, noting whether any byte was zero.
struct MultiplyAdd {
    static constexpr int kIdle = 1;
    bool metZero = false;

    simd::Vec<float, 64> operator()(simd::Vec<uint8_t> a, simd::Vec<float, 64> factor, simd::Vec<float, 64> b) {
        metZero |= any(a == 0);
        return simd::convert<float>(a) * factor + b;
    }
};

template <class Layout, Walk How>
void checkWalk() {
    const float factors[] = {2, 3, 5, 7};
    for (const Shape& shape : kAllShapes) {
        const Image<uint8_t> a(shape, Layout::kChannels,
                               [](int, int, int c) { return c < Layout::kColors ? randomIn(1, 255) : 0; });
        const Image<float> before(shape, Layout::kChannels, hostileValue<float>), srcDst = before;
        const MultiplyAdd op = mapRows<Layout, How>(a.size(), rows(srcDst), MultiplyAdd{}, rows(a),
                                                    perChannel<Layout>(factors), rows(srcDst));
        EXPECT_FALSE(op.metZero) << shape;
        expectPixels("mapRows", srcDst, [&](int x, int y, int c) {
            return c < Layout::kColors ? a(x, y, c) * factors[c] + before(x, y, c) : before(x, y, c);
        });
    }
}

TEST(MapRows, MixesTypesAndConstantsInEveryLayout) {
    checkWalk<C1, kRowByRow>();
    checkWalk<C3, kMergeRows>();
    checkWalk<C4, kRowByRow>();
    checkWalk<AC4, kMergeRows>();
}

TEST(MapRows, GivesEveryPixelOfRowsAroundTheReachOfFetchingAhead) {
    // The stores of a long row ask for their lines ahead until that would leave the row; the rest of the row, its head
    // and its tail go on without. No test sees a request for a line: this one sees every pixel of rows on either side
    // of each switch come out right.
    constexpr int kReach = int(kStoreAheadBytes) + simd::kLanes<uint8_t>;
    for (const int width : {kReach - 1, kReach, kReach + 1, kReach + 63, kReach + 64, kReach + 65, 3 * kReach + 7}) {
        // Only images beyond the caches of a core ask ahead: two sources and a destination of enough rows.
        int height = 2;
        while (!worthFetchingAhead(int64_t{3} * width * height)) height *= 2;
        for (const Shape shape : {Shape{width, height}, Shape{width, height, 5, Guard::inFront, 3}}) {
            const Image<uint8_t> a(shape, 1, [](int, int, int) { return randomIn(0, 255); }),
                b(shape, 1, [](int, int, int) { return randomIn(0, 255); }), dst(shape, 1, hostileValue<uint8_t>);
            mapRows<C1, kRowByRow>(
                a.size(), rows(dst), [](simd::Vec<uint8_t> x, simd::Vec<uint8_t> y) { return x - y; }, rows(a),
                rows(b));
            expectPixels("mapRows", dst, [&](int x, int y, int) { return uint8_t(a(x, y, 0) - b(x, y, 0)); });
        }
    }
}

TEST(MapRows, StreamsALargeImageAtAnyAlignment) {
    int cacheBytes = 0;
    rvxGetMaxCacheSizeB(&cacheBytes);
    constexpr int kWidth = 100'003;
    const Image<uint16_t> src({kWidth, 1});
    const Image<uint16_t> dst({.width = kWidth, .height = cacheBytes / 4 / kWidth + 20, .oddBytes = 1});
    mapRows<C1, kMergeAndStream>(
        dst.size(), rows(dst), [](simd::Vec<uint16_t> v) { return ~v; }, Rows{src.data(), 0});
    expectPixels("mapRows", dst, [&](int x, int, int) { return uint16_t(~src(x, 0)); });
}

}  // namespace
}  // namespace rvx::test
