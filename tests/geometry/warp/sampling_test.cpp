// The general path, bit for bit against a model that goes pixel by pixel.
#include <cfenv>

#include "support/every_mode.h"
#include "warp_support.h"

namespace rvx::test {
namespace {

using warp::Range;

/// One coordinate of a run of n pixels that is summed in groups. Also gives the size of each pixel's group.
struct Sums {
    std::vector<double> at;
    std::vector<int> groupSize;

    Sums(double start, double step, int64_t column, int n, int group, bool interior, bool addsHalf)
        : at(n + 8), groupSize(n) {
        const auto mapped = [&](int k) { return std::fma(step, double(column + k), start) + (addsHalf ? 0.5 : -0.0); };
        at[0] = mapped(0);
        for (int k = 1; k < group; ++k) {
            const int back = !interior ? k : k < 4 ? 2 : 4;
            at[k] = interior && k == 1 ? mapped(1) : at[k - back] + back * step;
        }
        for (int done = 0; done < n; done += group) {
            while (group > n - done) group /= 2;
            for (int k = done; k < done + group; ++k) groupSize[k] = group, at[k + group] = at[k] + group * step;
        }
    }
};

template <class T>
class Model {
    using R = std::conditional_t<std::is_same_v<T, double>, double, float>;
    static constexpr bool kDouble = std::is_same_v<T, double>;

public:
    Model(const Form<T>& form, const Warp<T>& warp, const Image<T>& src, bool wideSteps = false)
        : form_(form),
          spec_(warp.contents()),
          src_(src),
          wide_(wideSteps),
          constant_((spec_.border.type & 15) == rvxBorderConst) {}

    RvxStatus operator()(Image<T>& dst, Area tile) {
        const int type = spec_.border.type;
        const bool plain = type >= rvxBorderInMem || (type & 15) == rvxBorderTransparent,
                   replicate = !plain && !constant_;
        if (constant_) dst.fill([](int, int, int c) { return kBorderValue[c]; });
        const Range columns{tile.x, tile.x + tile.width - 1};
        const warp::Region& region = plain ? spec_.inner : spec_.outer;
        const warp::AffineMap& m = spec_.toSource;
        const int64_t firstRow = replicate ? tile.y : std::max<int64_t>(region.rows.first, tile.y);
        bool wrote = false;
        for (int64_t y = firstRow; y < tile.y + tile.height; ++y) {
            if (y == firstRow || (kDouble && form_.isLinear()))
                startX_ = std::fma(m.c01, y, m.c02), startY_ = std::fma(m.c11, y, m.c12);
            else startX_ += m.c01, startY_ += m.c11;
            const Range all = replicate ? columns : region.columnsIn(y) & columns,
                        inner = spec_.inner.columnsIn(y) & all;
            wrote |= !all.empty();
            const auto run = [&](Range part, bool interior) {
                if (part.empty()) return;
                const Range walked = wide_ ? all : part;
                const int n = int(walked.length()), group = groupOf(interior);
                const bool half = !wide_ && !form_.isLinear();
                const Sums u(startX_, m.c00, walked.first, n, group, interior, half),
                    v(startY_, m.c10, walked.first, n, group, interior, half);
                for (int64_t x = part.first, k = x - walked.first; x <= part.last; ++x, ++k)
                    for (int c = 0; c < form_.channels; ++c)
                        dst.set(int(x - tile.x), int(y - tile.y), c,
                                sample(u.at[k], v.at[k], c, interior, u.groupSize[k]));
            };
            run(inner.empty() ? all : Range{all.first, inner.first - 1}, false);
            run(inner, true);
            if (!inner.empty()) run({inner.last + 1, all.last}, false);
        }
        return spec_.status ? spec_.status : plain && !wrote ? form_.missStatus() : rvxStsNoError;
    }

private:
    int groupOf(bool interior) const {
        const bool single = form_.channels == 1;
        if (wide_) return 1;
        if (form_.isLinear()) return !interior ? 1 : kDouble ? (single ? 4 : 2) : single ? 8 : 4;
        return interior ? (kDouble && !single ? 4 : 8) : kDouble && single ? 4 : 2;
    }

    T sample(double u, double v, int c, bool interior, int group) const {
        if (!form_.isLinear())
            return tapOf(src_, std::trunc(wide_ ? u + 0.5 : u), std::trunc(wide_ ? v + 0.5 : v), c, false);
        const bool bordered = constant_ && !interior;
        const auto split = [&](double& position, int length) {
            if (interior && sizeof(T) == 1 && !wide_) position = float(position);
            double tap = bordered || wide_ ? std::floor(position) : std::trunc(position);
            if (wide_ && !std::is_same_v<T, Rvx16s>)
                tap += (position < 0 && position >= -0x1p-54) - (position == -1 + 0x1p-53);
            if (interior) tap = std::clamp<double>(tap, 0, length - 2);
            const R fraction = R(position - tap);
            position = tap;
            return interior || wide_ ? fraction : std::max<R>(fraction, 0);
        };
        const R fx = split(u, src_.width()), fy = split(v, src_.height());
        const R p00 = tapOf(src_, u, v, c, bordered), p01 = tapOf(src_, u + 1, v, c, bordered);
        const R p10 = tapOf(src_, u, v + 1, c, bordered), p11 = tapOf(src_, u + 1, v + 1, c, bordered);

        const int channels = form_.channels;
        const R top = std::fma(fx, p01 - p00, p00);
        const bool rowsFirst = wide_ ? std::is_same_v<T, Rvx16s> || (channels == 4 && bordered)
                                     : std::is_unsigned_v<T> && channels == 1 && group == 4;
        if (rowsFirst) return roundedTo<T>(std::fma(fy, std::fma(fx, p11 - p10, p10) - top, top));
        if (wide_ && std::is_integral_v<T> && channels > 1 && !bordered)
            return roundedTo<T>(std::fma(fy, std::fma(fx, p11 - p10, -top) + p10, top));
        if (wide_) return roundedTo<T>(std::fma(fy, std::fma(fx, p11 - p10, p10 - top), top));

        const R left = std::fma(fy, p10 - p00, p00), right = std::fma(fy, p11 - p01, p01);
        const bool unfused = group == 1 && (channels == 1 || (kDouble && channels == 3 && c == 2));
        return roundedTo<T>(unfused ? left + (right - left) * fx : std::fma(fx, right - left, left));
    }

    const Form<T>& form_;
    const warp::Spec spec_;
    const Image<T>& src_;
    const bool wide_, constant_;
    double startX_ = 0, startY_ = 0;
};

constexpr RvxiSize kSrc{37, 23}, kDst{83, 41};

// Tenths put many positions within rounding of a half or a whole, where the order of the sums decides.
const Map kMaps[] = {{{{0.2, 0.1, 8.5}, {-0.1, 0.7, 0.3}}},
                     {{{0.7, -0.3, -3.1}, {0.3, 0.6, -12.2}}},
                     {{{0, -1, 30}, {1, 0, -20}}},
                     {{{-1.31, 0.77, 60.3}, {0.53, 0.91, 2.7}}, rvxWarpForward},
                     {{{0.03, 0.011, -1.2}, {0.002, -0.9, 25}}}};

template <class T>
void expectAsModel(const Form<T>& form, const Warp<T>& warp, const Image<T>& src, Area tile, int64_t wideDstStep = 0) {
    const Image<T> dst(src.shape.resized(tile.width, tile.height), form.channels);
    Image<T> expected = dst;
    const RvxStatus status = Model(form, warp, src, wideDstStep != 0)(expected, tile);
    EXPECT_EQ(warp(src.data(), src.step(), dst.data(), wideDstStep ? wideDstStep : dst.step(), tile), status)
        << warp.what;
    expectPixels(warp.what, dst, std::cref(expected), {.anyNan = form.isLinear()});
}

TEST(WarpSampling, EveryFormAndBorder) {
    const Shape shapes[] = {
        {kSrc.width, kSrc.height},
        {.width = kSrc.width, .height = kSrc.height, .padding = 3, .guard = Guard::inFront, .bottomUp = true}};
    forEachForm([&]<class T>(const Form<T>& form) {
        const Image<T> src(shapes[form.isL], form.channels, form.isLinear() ? randomValue<T> : hostileValue<T>);
        for (const Map& map : kMaps)
            for (const RvxiBorderType border : {0x07, 0xF0, 0x01, 0x11, 0xF1, 0x06, 0x86, 0xF6}) {
                const Warp warp(form, kSrc, kDst, map, border);
                for (const Area tile : {Area{0, 0, kDst.width, kDst.height}, {19, 7, 47, 30}, {78, 37, 5, 4}})
                    expectAsModel(form, warp, src, tile);
            }
    });
}

// The model takes its map and its spans from the specification, so this ties them to the caller's coefficients.
TEST(WarpSampling, BothDirectionsFollowTheCoefficients) {
    const Image<float> ramp({kSrc.width, kSrc.height}, 1, [](int x, int y, int) { return x + 64 * y; });
    const Map forward{{{2, 1, 3.5}, {-1, 2, 20.5}}, rvxWarpForward}, backward{{{0.4, -0.2, 2.7}, {0.2, 0.4, -8.9}}};
    for (const Map& map : {forward, backward}) {
        const Image<float> dst({kDst.width, kDst.height}, 1, [] { return -1; });
        ASSERT_EQ(Warp(kLinear32f, kSrc, kDst, map, rvxBorderTransparent)(ramp, dst), rvxStsNoError);
        const auto expected = [](int x, int y, int) {
            const double u = 0.4 * x - 0.2 * y + 2.7, v = 0.2 * x + 0.4 * y - 8.9;
            return u > 0 && u < kSrc.width - 1 && v > 0 && v < kSrc.height - 1 ? float(u + 64 * v) : -1.0f;
        };
        expectPixels("ramp", dst, expected, {.tolerance = 1e-3});
    }
}

TEST(WarpSampling, EveryLengthOfRun) {
    forEachForm([]<class T>(const Form<T>& form) {
        const Image<T> src({kSrc.width, kSrc.height}, form.channels, randomValue<T>);
        const Warp warp(form, kSrc, kDst, kMaps[0], rvxBorderReplicate);
        for (int width = 1; width <= 35; ++width) expectAsModel(form, warp, src, {33, 0, width, kDst.height});
    });
}

TEST(WarpSampling, RoundsInTheCallersMode) {
    const Form<Rvx16s> form{RVX_NAMED(rvxiWarpAffineLinear_16s_C3R), rvxInterpLinear, 3};
    const Image<Rvx16s> src({kSrc.width, kSrc.height}, 3, randomValue<Rvx16s>);
    const Warp warp(form, kSrc, kDst, kMaps[1], rvxBorderConst);
    const CallerRounding rounding(FE_UPWARD);
    expectAsModel(form, warp, src, {0, 0, kDst.width, kDst.height});
}

// Steps of 0.05 sum to points within rounding of a half, which a caller rounding another way once moved.
TEST(WarpSampling, NearestPicksTheSamePixelsInEveryMode) {
    const RvxiSize src{60, 8}, dst{193, 3};
    const Map map{{{0.05, 0, 0.05}, {0, 1.0 / 3, 0.25}}};
    forEachForm([&]<class T>(const Form<T>& form) {
        if (form.isLinear() || form.isCubic()) return;
        const Image<T> source({src.width, src.height}, form.channels, randomValue<T>);
        const Warp warp(form, src, dst, map, rvxBorderTransparent);
        SCOPED_TRACE(warp.what);
        expectTheDefaultsInEveryMode([&] {
            const Image<T> out({dst.width, dst.height}, form.channels, [](int x, int, int c) { return T(x + c); });
            EXPECT_EQ(warp(source, out), rvxStsNoError);
            return bytesOf(out);
        });
    });
    const double perspective[3][3] = {{0.05, 0, 0.05}, {0, 1.0 / 3, 0.25}, {0.0001, 0, 1}};
    const Image<Rvx8u> source({src.width, src.height}, 1, randomValue<Rvx8u>);
    int bytes = 0, init = 0;
    ASSERT_EQ(rvxiWarpPerspectiveGetSize(src, {0, 0, src.width, src.height}, dst, rvxDataType8u, perspective,
                                         rvxInterpNearest, rvxWarpBackward, rvxBorderTransparent, &bytes, &init),
              rvxStsNoError);
    const Buffer block(bytes), buffer(1 << 16);
    auto* spec = block.data<RvxiWarpSpec>();
    ASSERT_EQ(rvxiWarpPerspectiveNearestInit(src, {0, 0, src.width, src.height}, dst, rvxDataType8u, perspective,
                                             rvxWarpBackward, 1, rvxBorderTransparent, nullptr, 0, spec),
              rvxStsNoError);
    expectTheDefaultsInEveryMode([&] {
        const Image<Rvx8u> out({dst.width, dst.height}, 1, [](int x, int, int) { return Rvx8u(x); });
        EXPECT_EQ(RVX_NAMED(rvxiWarpPerspectiveNearest_8u_C1R)(source.data(), source.step(), out.data(), out.step(),
                                                               {0, 0}, dst, spec, buffer.data()),
                  rvxStsNoError);
        return bytesOf(out);
    });
}

TEST(WarpSampling, StepsBeyond31BitsSumAcrossTheRow) {
    forEachForm([]<class T>(const Form<T>& form) {
        const Image<T> src({kSrc.width, kSrc.height}, form.channels, randomValue<T>);
        for (const Map& map : {kMaps[0], kMaps[1]})
            for (const RvxiBorderType border : {rvxBorderTransparent, rvxBorderReplicate, rvxBorderConst}) {
                const Warp warp(form, kSrc, kDst, map, border);
                for (int y = 0; y < kDst.height; y += 2)
                    expectAsModel(form, warp, src, {1, y, kDst.width - 1, 1}, form.isL ? int64_t{1} << 33 : INT32_MIN);
            }
    });
}

TEST(WarpSampling, ReachesRowsGigabytesApart) {
    for (const int64_t step : {int64_t{0x7FFFFFF0}, int64_t{0x80000010}}) {
        const std::unique_ptr<char[]> memory(new char[2 * step + 8]);
        for (int y = 0; y < 3; ++y) std::fill_n(reinterpret_cast<float*>(&memory[y * step]), 2, 10.0f * float(y));
        const Image<float> dst({5, 1});
        const Warp warp(kLinear32f, {2, 3}, {5, 1}, {{{0, 1, 0.5}, {0.5, 0, 0}}}, rvxBorderReplicate);
        ASSERT_EQ(warp(reinterpret_cast<float*>(&memory[0]), step, dst.data(), dst.step(), {0, 0, 5, 1}),
                  rvxStsNoError);
        expectPixels(warp.what, dst, [](int x, int, int) { return 5.0f * float(x); });
    }
}

TEST(WarpSampling, ReachesTheLastTapsOfAVeryLongSource) {
    // Beyond 2^24 not every index is a float. The tile's pixels lie on the last column, or row, of the source, and so
    // take the last tap with a weight of 1.
    constexpr int kLength = (1 << 24) + 3;
    const Form<Rvx8u> form{RVX_NAMED(rvxiWarpAffineLinear_8u_C1R), rvxInterpLinear, 1};
    for (const bool alongRows : {true, false}) {
        const int64_t across = alongRows ? kLength : 2;
        std::vector<Rvx8u> memory(2 * kLength);
        for (int64_t i = 0; i < 2; ++i)
            for (const auto& [at, value] : {std::pair{kLength - 3, 50}, {kLength - 2, 10}, {kLength - 1, 20}})
                memory[alongRows ? i * across + at : at * across + i] = Rvx8u(value);
        const double last = kLength - 1;
        const Map map = alongRows ? Map{{{1, 0, last}, {0, 0.5, 0}}} : Map{{{0.5, 0, 0}, {0, 1, last}}};
        const RvxiSize srcSize = alongRows ? RvxiSize{kLength, 2} : RvxiSize{2, kLength};
        const Image<Rvx8u> dst({alongRows ? 1 : 3, alongRows ? 3 : 1});
        const Warp warp(form, srcSize, dst.size(), map, rvxBorderTransparent);
        ASSERT_EQ(warp(memory.data(), across, dst.data(), dst.step(), {0, 0, dst.width(), dst.height()}),
                  rvxStsNoError);
        expectPixels(warp.what, dst, [](int, int, int) { return Rvx8u(20); });
    }
}

TEST(WarpSampling, FarPositionsKeepTheirSide) {
    forEachForm([]<class T>(const Form<T>& form) {
        const Image<T> src({3, 2}, form.channels, randomValue<T>), dst({19, 1}, form.channels);
        const Warp warp(form, src.size(), dst.size(), {{{3e9, 1, -27e9}, {0, 1e10, 0}}}, rvxBorderReplicate);
        for (const int64_t step : {int64_t{dst.step()}, int64_t{INT32_MIN}}) {
            ASSERT_EQ(warp(src.data(), src.step(), dst.data(), step, {0, 0, 19, 1}), rvxStsNoError);
            expectPixels(warp.what, dst, [&](int x, int, int c) { return src(x > 9 ? 2 : 0, 0, c); });
        }
    });
}

TEST(WarpSampling, IllConditionedMapsStayInsideTheSource) {
    // The source is a sliver beside the diagonal. The spans' tolerance takes the diagonal in, 50 pixels outside the
    // source.
    forEachForm([]<class T>(const Form<T>& form) {
        for (const double gap : {5e-14, -5e-14}) {
            const Shape shape{2, 2, 0, gap > 0 ? Guard::inFront : Guard::behind};
            for (const Map& map : {Map{{{1e-15, 1, 1 + gap}, {0, 1, 0}}, rvxWarpForward},
                                   Map{{{1, 1e-15, 1 + gap}, {1, 1e-30, 0}}, rvxWarpForward}}) {
                const Image<T> src(shape, form.channels, [] { return 9; }),
                    dst({4, 2}, form.channels, [] { return 0; });
                const Warp warp(form, src.size(), dst.size(), map, rvxBorderTransparent);
                ASSERT_EQ(warp(src, dst), rvxStsNoError);
                expectPixels(warp.what, dst, [](int x, int y, int) { return T(x == y + 1 ? 9 : 0); });
            }
        }
    });
}

TEST(WarpSampling, ReadsOnlyTheRowsThatTheTileNeeds) {
    forEachForm([]<class T>(const Form<T>& form) {
        // Of a source of 100 rows only the first six exist.
        const Image<T> src({40, 6}, form.channels), dst({5, 1}, form.channels);
        EXPECT_EQ(Warp(form, {40, 100}, kDst, {{{0.1, 1, 3}, {1.1, 0, 0}}}, rvxBorderTransparent)(src, dst),
                  rvxStsNoError);
    });
}

}  // namespace
}  // namespace rvx::test
