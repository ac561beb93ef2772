// Calling sums, norms and dot products in one way, and scalar models of their orders of addition.
#pragma once

#include <bit>
#include <cmath>
#include <string>

#include "support/support.h"

namespace rvx::test {

/// An export that reduces one image or two, with or without a hint, to doubles. One image is the second of the call.
template <class T>
struct Reduction {
    std::string name;
    int channels, colors;
    std::function<RvxStatus(const T* a, int stepA, const T* b, int stepB, RvxiSize, double*, RvxHint)> call;

    template <class... Rest>
    Reduction(Named<RvxStatus(const T*, int, Rest...)> f)
        : name(f.name), channels(name[name.size() - 2] - '0'), colors(name.ends_with("AC4R") ? 3 : channels) {
        call = [f]([[maybe_unused]] const T* a, [[maybe_unused]] int stepA, const T* b, int stepB, RvxiSize size,
                   double* out, [[maybe_unused]] RvxHint hint) {
            if constexpr (sizeof...(Rest) == 2) return f(b, stepB, size, out);
            else if constexpr (sizeof...(Rest) == 3) return f(b, stepB, size, out, hint);
            else if constexpr (sizeof...(Rest) == 4) return f(a, stepA, b, stepB, size, out);
            else return f(a, stepA, b, stepB, size, out, hint);
        };
    }

    bool is(std::string_view part) const { return name.find(part) != std::string::npos; }

    /// Compares the result of each channel c with expected(c), bit for bit.
    void expect(const Image<T>& a, const Image<T>& b, RvxHint hint, const std::function<double(int c)>& expected,
                RvxStatus status = rvxStsNoError) const {
        SCOPED_TRACE(testing::Message() << b.shape << ", hint " << hint);
        const Image<double> result({1, 1}, colors);
        ASSERT_EQ(call(a.data(), a.step(), b.data(), b.step(), b.size(), result.data(), hint), status) << name;
        expectPixels(name, result, [&](int, int, int c) { return expected(c); });
    }

    /// The status of a call that must write nothing.
    RvxStatus failure(bool withSource, int step, RvxiSize size, bool withResult = true) const {
        const Image<T> src({1, 1}, channels);
        const Image<double> result({1, 1}, colors);
        const RvxStatus status = call(src.data(), 64, withSource ? src.data() : nullptr, step, size,
                                      withResult ? result.data() : nullptr, 0);
        EXPECT_TRUE(result.isUntouched()) << name;
        return status;
    }
};

template <class T>
using Reductions = std::vector<Reduction<T>>;

/// The given shapes, and widths that pass through every stage of every order.
inline std::vector<Shape> withAllTails(std::vector<Shape> shapes) {
    for (const int width : {2, 7, 13, 14, 16, 31, 63, 95})
        shapes.insert(shapes.end(), {{width, 1}, {width, 2}, {width, 5, 1}});
    return shapes;
}

/// Magnitudes so far apart that even double-precision sums show their order.
inline float scatteredFloat() {
    return std::ldexp(randomIn<float>(-1, 1), randomIn(0, 1) ? randomIn(-2, 2) : randomIn(-34, -26));
}

/// The sum of term(a, b) over a channel.
template <class T, class F>
double exactSum(const Image<T>& a, const Image<T>& b, int c, F term) {
    int64_t sum = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) sum += term(int64_t{a(x, y, c)}, int64_t{b(x, y, c)});
    return double(sum);
}

/// Sums one channel. add(sum, x, y) adds the term of one pixel, and every count here is of pixels.
template <class Real>
class Model {
public:
    using Lanes = std::array<Real, 32>;

    Model(RvxiSize size, std::function<Real(Real, int x, int y)> add) : size_(size), add_(std::move(add)) {}

    template <class F>
    void forEachRow(F row) {
        for (y = 0; y < size_.height; ++y) x_ = 0, row();
    }
    int left() const { return size_.width - x_; }

    /// One block, or what is left of the row.
    void take(Lanes& lanes, int count) {
        for (int i = 0; i < count && left(); ++i) lanes[i] = add_(lanes[i], x_++, y);
    }
    void takeBlocks(Lanes& lanes, int count) {
        while (left() >= count) take(lanes, count);
    }
    void takeRest(Lanes& lanes, int count) {
        while (left()) take(lanes, count);
    }
    void takePairs(Lanes& lanes, int count) {
        for (; left() >= 2 * count; x_ += 2 * count)
            for (int i = 0; i < count; ++i) lanes[i] += add_(add_(0, x_ + i, y), x_ + count + i, y);
    }

    static Lanes merged(const Lanes& main, const Lanes& tail, int half, int mainFrom = 0, int tailFrom = 0) {
        Lanes result{};
        for (int i = 0; i < half; ++i)
            result[i] = (main[mainFrom + i] + tail[tailFrom + i]) + main[mainFrom + half + i];
        return result;
    }
    static Real halved(const Lanes& lanes, int count, int first = 0, int stride = 1) {
        return stride == count
                   ? lanes[first]
                   : halved(lanes, count, first, 2 * stride) + halved(lanes, count, first + stride, 2 * stride);
    }
    static Real foldedRow(const Lanes& lanes) {
        return (halved(lanes, 16, 2, 4) + halved(lanes, 16, 1, 4)) +
               (halved(lanes, 16, 3, 4) + halved(lanes, 16, 0, 4));
    }

    /// A main accumulator, and one of half the size for the tail.
    Real withTail(int count) {
        Lanes main{}, tail{};
        forEachRow([&] { takeBlocks(main, count), takeRest(tail, count / 2); });
        return halved(merged(main, tail, count / 2), count / 2);
    }

    /// Sixteen lanes for each row, whose head and tail go in blocks of `tailBlock`.
    Real byRows(
        int tailBlock, const std::function<int(int y)>& head = [](int) { return 0; }) {
        Real total = 0;
        forEachRow([&] {
            Lanes lanes{};
            for (int rest = head(y); rest > 0; rest -= tailBlock) take(lanes, std::min(rest, tailBlock));
            takeBlocks(lanes, 16), takeRest(lanes, tailBlock);
            total += foldedRow(lanes);
        });
        return total;
    }

    int y = 0;

private:
    RvxiSize size_;
    std::function<Real(Real, int, int)> add_;
    int x_ = 0;
};

}  // namespace rvx::test
