// Template matching against sums in long double over the zero-extended source, the direct path against its stated
// chains, and the plan's tiles against worked cases.
#include <rvxip/proximity.h>

#include <cfenv>
#include <cmath>
#include <deque>
#include <functional>
#include <string>

#include "matchers.h"
#include "stats/proximity/matching.h"
#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {
/// An image of any element type, read as doubles.
struct AnyImage {
    // Owns the image through its base class, while data and step are taken from the concrete type
    // before that type is forgotten. The pointer stays good because moving the unique_ptr does not
    // move the image.
    std::unique_ptr<ImageMemory> memory;
    int bytes;
    void* data;
    int step;

    AnyImage(Shape shape, int elementBytes, const std::function<double(int, int)>& value) : bytes(elementBytes) {
        // The pointer argument is never read; it just carries the element type into the lambda.
        // T(value) drops fractions for the integer types, so callers round beforehand if they
        // care.
        const auto make = [&]<class T>(T*) {
            auto image = std::make_unique<Image<T>>(shape, 1, [&](int x, int y, int) { return T(value(x, y)); });
            data = image->data(), step = image->step();
            memory = std::move(image);
        };
        if (bytes == 4) make((float*)nullptr);
        else if (bytes == 2) make((Rvx16u*)nullptr);
        else make((Rvx8u*)nullptr);
    }
    RvxiSize size() const { return memory->size(); }
    // The downcast relies on bytes still naming the type that the constructor chose.
    double operator()(int x, int y) const {
        if (bytes == 4) return static_cast<const Image<float>&>(*memory)(x, y);
        if (bytes == 2) return static_cast<const Image<Rvx16u>&>(*memory)(x, y);
        return static_cast<const Image<Rvx8u>&>(*memory)(x, y);
    }
};

/// The sums of a window in long double, the source being 0 outside its ROI.
struct Window {
    // The sum of source times template, the sum of squared source values, and the plain sum of
    // source values, in that order.
    long double c = 0, e = 0, s = 0;
};

// Works each result out from its definition, one window at a time. It keeps references, so both
// images must outlive it.
struct Model {
    const AnyImage &src, &tpl;
    int ax, ay;
    long double normT = 0, meanT = 0;

    Model(const AnyImage& source, const AnyImage& templ, RvxAlgType word) : src(source), tpl(templ) {
        const int shape = word & 0xFF0000, tw = tpl.size().width, th = tpl.size().height;
        // The anchor is the template element that lies over source pixel (x, y). For a width of 5
        // it is 0 for valid, 4 for full and 2 for same; a width of 4 also gives 2 for same.
        ax = shape == rvxAlgShapeValid ? 0 : shape == rvxAlgShapeFull ? tw - 1 : tw / 2;
        ay = shape == rvxAlgShapeValid ? 0 : shape == rvxAlgShapeFull ? th - 1 : th / 2;
        for (int v = 0; v < th; ++v)
            for (int u = 0; u < tw; ++u) normT += tpl(u, v) * (long double)tpl(u, v), meanT += tpl(u, v);
        // Up to here normT holds the sum of squares and meanT the plain sum. Afterwards they are
        // the Euclidean norm and the mean, which result() expects.
        normT = std::sqrt(normT), meanT /= tw * th;
    }
    Window window(int x, int y) const {
        Window w;
        for (int v = 0; v < tpl.size().height; ++v)
            for (int u = 0; u < tpl.size().width; ++u) {
                // For a full result with a template 3 wide, ax is 2, so at x = 0 the columns u = 0
                // and 1 fall on -2 and -1 and u = 2 reads column 0.
                const int sx = x - ax + u, sy = y - ay + v;
                // Skipping a pixel is the same as reading 0, since it would add nothing to any of
                // the three sums.
                if (sx < 0 || sy < 0 || sx >= src.size().width || sy >= src.size().height) continue;
                const long double s = src(sx, sy);
                w.c += s * tpl(u, v), w.e += s * s, w.s += s;
            }
        return w;
    }
    /// The result, and the denominator that it was divided by (1 where none).
    std::pair<long double, long double> result(Family family, int norm, int x, int y) const {
        const Window w = window(x, y);
        // The count is the whole template's even where the window hangs over the edge, because the
        // zeros outside count as pixels.
        const long double n = tpl.size().width * tpl.size().height, eps = 0x1p-23L;
        if (family == Family::crossCorrelation) {
            if (norm == rvxAlgNormNone) return {w.c, 1};
            if (norm == rvxAlgNorm) {
                // A window energy below 2^-23 is taken as 0, which makes the result 0, while the
                // template's norm is raised to at least 2^-23.
                const long double den = std::sqrt(w.e < eps ? 0 : w.e) * std::max(eps, normT);
                return {den == 0 ? 0 : w.c / den, den};
            }
            // The template's sum of squared deviations, Σt² - n·mean², is kept at 2^-46 or more so
            // that a flat template still gives a divisor.
            const long double k = std::max(0x1p-46L, normT * normT - n * meanT * meanT);
            // The window's deviation is Σs² - (Σs)² / n. It counts as 0 when it is below 2^-46 of
            // the template's, so the cut moves with the template and is not a fixed amount.
            const long double v = w.e - w.s * w.s / n, den = std::sqrt((v < 0x1p-46L * k ? 0 : v) * k);
            return {den == 0 ? 0 : (w.c - meanT * w.s) / den, den};
        }
        // This is Σ(s - t)² multiplied out. With s = {1, 2} and t = {3, 1} it is 5 - 2 · 5 + 10 =
        // 5, the same as 2² + 1².
        const long double d = w.e - 2 * w.c + normT * normT;
        if (norm == rvxAlgNormNone) return {d, 1};
        const long double den = std::sqrt(w.e < eps ? 0 : w.e) * std::max(eps, normT);
        // Unlike a correlation, a distance to an empty window is not 0, so it is multiplied by
        // 2^23 in place of the division.
        return {den == 0 ? d * 0x1p23L : d / den, den};
    }
};

// For a source 20 wide and a template 5 wide, full gives 24, valid 16 and same 20. A valid result
// needs a template no larger than the source.
Size destinationSize(RvxiSize src, RvxiSize tpl, RvxAlgType word) {
    const int shape = word & 0xFF0000;
    if (shape == rvxAlgShapeFull) return {src.width + tpl.width - 1, src.height + tpl.height - 1};
    if (shape == rvxAlgShapeValid) return {src.width - tpl.width + 1, src.height - tpl.height + 1};
    return Size{src};
}

/// Runs a call on a buffer of exactly the reported size, into a guarded destination.
RvxStatus run(const Matcher& m, const AnyImage& src, const AnyImage& tpl, ImageMemory& dst, void* dstData, int sf,
              RvxAlgType word) {
    int bytes = -1;
    EXPECT_EQ(m.query(src.size(), tpl.size(), word, &bytes), rvxStsNoError);
    Buffer buffer(bytes);
    return m.call(src.data, src.step, src.size(), tpl.data, tpl.step, tpl.size(), dstData, dst.step(), sf, word,
                  buffer.data());
}

/// Values of a source: a positive base keeps every window's energy and deviations clear of 0.
std::function<double(int, int)> values(int bytes, double low, double high) {
    // Integer images get whole values, so that the conversion in AnyImage cuts nothing off. The 8u
    // values are held to 255 before rounding.
    return [=](int, int) {
        const double v = randomIn<double>(low, high);
        return bytes == 4 ? v : std::round(bytes == 1 ? std::min(v, 255.0) : v);
    };
}

// Fills a random source and template, runs the export, and compares each pixel with Model within a
// tolerance. Float results are compared directly, 8u results against the range of bytes that the
// tolerance leaves open.
void expectMatches(const Matcher& m, Shape srcShape, Shape tplShape, RvxAlgType word, int sf = 0) {
    const bool wide = m.srcBytes == 2;
    const AnyImage src(srcShape, m.srcBytes, values(m.srcBytes, m.srcBytes == 4 ? 1 : 20, wide ? 60000 : 250));
    // Float templates may go below 0 while sources stay positive, so correlations can cancel but
    // window energies cannot vanish.
    const AnyImage tpl(tplShape, m.srcBytes, values(m.srcBytes, m.srcBytes == 4 ? -1 : 0, wide ? 60000 : 250));
    const Model model(src, tpl, word);
    const int norm = word & 0xFF00;
    const Size ds = destinationSize(src.size(), tpl.size(), word);
    const Shape dstShape = {int(ds.width), int(ds.height), 3, Guard::inFront};
    long double sourceNorm = 0;
    for (int y = 0; y < src.size().height; ++y)
        for (int x = 0; x < src.size().width; ++x) sourceNorm += src(x, y) * (long double)src(x, y);
    // The transforms round with the norms of whole tiles.
    const long double absolute = 2e-6L * std::sqrt(sourceNorm) * std::max(model.normT, 1.0L);
    // The absolute part is an error of the undivided sum, so it is divided by the same denominator
    // as the result. That denominator must not be 0: an infinite tolerance would accept any pixel.
    // Distances get four times the allowance of correlations.
    const auto tolerance = [&](long double den, long double value) {
        const long double plain = m.family == Family::squaredDistance ? 4 * absolute : absolute;
        return double(plain / den + 2e-6L * std::abs(value));
    };
    if (m.dstBytes == 4) {
        Image<float> dst(dstShape);
        ASSERT_EQ(run(m, src, tpl, dst, dst.data(), 0, word), rvxStsNoError);
        for (int y = 0; y < ds.height; ++y)
            for (int x = 0; x < ds.width; ++x) {
                const auto [value, den] = model.result(m.family, norm, x, y);
                ASSERT_NEAR(dst(x, y), double(value), tolerance(den, value)) << "at " << x << ", " << y;
            }
    } else {
        Image<Rvx8u> dst(dstShape);
        ASSERT_EQ(run(m, src, tpl, dst, dst.data(), sf, word), rvxStsNoError);
        for (int y = 0; y < ds.height; ++y)
            for (int x = 0; x < ds.width; ++x) {
                const auto [value, den] = model.result(m.family, norm, x, y);
                // The result is multiplied by 2^-sf, so a factor of -7 turns a coefficient of 1
                // into 128, and a factor of 12 divides by 4096.
                const double scaled = double(value) * std::ldexp(1.0, -sf);
                const double tol = tolerance(den, value) * std::ldexp(1.0, -sf);
                // The extra half on each side covers the rounding to a whole number. For 10.2 with
                // a tolerance of 0.1, the bounds are nearbyint(9.6) = 10 and nearbyint(10.8) = 11.
                const double low = std::nearbyint(scaled - tol - 0.5), high = std::nearbyint(scaled + tol + 0.5);
                // Both bounds are clamped like the result itself, so a scaled value of 300
                // requires exactly 255.
                ASSERT_GE(dst(x, y), std::clamp(low, 0.0, 255.0)) << "at " << x << ", " << y << ": " << scaled;
                ASSERT_LE(dst(x, y), std::clamp(high, 0.0, 255.0)) << "at " << x << ", " << y << ": " << scaled;
            }
    }
}

TEST(Matching, AgreesWithSumsOverTheZeroExtendedSource) {
    struct Case {
        Shape src, tpl;
        int shape;
    };
    const Case cases[] = {
        {{20, 20}, {5, 5}, rvxAlgShapeValid},
        {{100, 70, 2}, {10, 9}, rvxAlgShapeValid},  // 2 x 2 tiles
        {{17, 13, 1, Guard::inFront}, {17, 13}, rvxAlgShapeValid},  // one result
        {{40, 40}, {20, 20}, rvxAlgShapeFull},  // one tile, windows past its edges
        {{70, 33, 0, Guard::behind, 3}, {6, 7}, rvxAlgShapeFull},
        {{37, 29}, {3, 3}, rvxAlgShapeSame},
        {{90, 12}, {8, 4, 1}, rvxAlgShapeSame},
        {{5, 3}, {1, 1}, rvxAlgShapeFull},
        {{1, 1}, {1, 1}, rvxAlgShapeValid},
    };
    for (const Matcher& m : kMatchers)
        for (const Case& c : cases)
            for (const int norm : {rvxAlgNormNone, rvxAlgNorm, rvxAlgNormMean}) {
                // The squared distance has no form with means and refuses that word, as the query
                // test below checks.
                if (norm == rvxAlgNormMean && m.family == Family::squaredDistance) continue;
                // Coefficients of a 1 x 1 template have no deviation to divide by.
                if (norm == rvxAlgNormMean && c.tpl.width * c.tpl.height == 1) continue;
                SCOPED_TRACE(testing::Message()
                             << m.name << " " << c.src << " by " << c.tpl << " word " << std::hex << (norm | c.shape));
                // The factors bring results into the range of a byte. A 5 x 5 window of values
                // near 130 sums products to about 25 · 130 · 130 = 422500, which 2^12 reduces to
                // 103. Normalised results are multiplied by 128 instead.
                const int sf = m.dstBytes == 1 && norm == rvxAlgNormNone
                                   ? (m.family == Family::squaredDistance ? 14 : 12)
                               : m.dstBytes == 1 ? -7
                                                 : 0;
                expectMatches(m, c.src, c.tpl, norm | c.shape | rvxAlgFFT, sf);
                // Without rvxAlgFFT the sizes choose the path, and small coefficient calls are
                // then summed directly. The other norms are not run twice, because they do not
                // take the direct path.
                if (norm == rvxAlgNormMean) expectMatches(m, c.src, c.tpl, norm | c.shape, sf);
            }
}

TEST(Matching, PlansTilesAndBuffers) {
    struct Case {
        Size src, tpl;
        int shape;
        Family family;
        Size dst, fft, step;
    };
    const Family cc = Family::crossCorrelation, sd = Family::squaredDistance;
    // Apart from the 40 by 40 row, the step is fft - tpl + 1 on each axis, as in 64 - 10 + 1 = 55.
    // In the 40 by 40 row the whole result of 40 + 20 - 1 = 59 fits in one tile of 64, so the step
    // is the full 59.
    const Case cases[] = {
        {{100, 100}, {10, 10}, rvxAlgShapeValid, cc, {91, 91}, {64, 64}, {55, 55}},
        {{100, 100}, {10, 10}, rvxAlgShapeFull, sd, {109, 109}, {64, 64}, {55, 55}},
        {{100, 100}, {10, 10}, rvxAlgShapeSame, cc, {100, 100}, {64, 64}, {55, 55}},
        {{640, 480}, {32, 32}, rvxAlgShapeValid, sd, {609, 449}, {128, 128}, {97, 97}},
        {{40, 40}, {20, 20}, rvxAlgShapeFull, cc, {59, 59}, {64, 64}, {59, 59}},
        {{1000, 10}, {200, 3}, rvxAlgShapeValid, cc, {801, 8}, {512, 8}, {313, 6}},
        {{5, 3}, {1, 1}, rvxAlgShapeFull, sd, {5, 3}, {4, 4}, {4, 4}},
        {{100, 100}, {100, 100}, rvxAlgShapeValid, cc, {1, 1}, {128, 128}, {29, 29}},
        {{100, 100}, {100, 100}, rvxAlgShapeValid, sd, {1, 1}, {256, 256}, {157, 157}},
        {{1, 1}, {1, 1}, rvxAlgShapeValid, cc, {1, 1}, {4, 4}, {4, 4}},
        {{1, 1}, {1, 1}, rvxAlgShapeValid, sd, {1, 1}, {2, 2}, {2, 2}},
        {{65, 64}, {32, 32}, rvxAlgShapeSame, sd, {65, 64}, {128, 64}, {97, 33}},
    };
    for (const Case& c : cases) {
        // The caller fills in the word and the two sizes, and makePlan derives the destination,
        // transform and step from them.
        proximity::Plan plan = {.algType = c.shape | rvxAlgNorm, .src = c.src, .tpl = c.tpl};
        ASSERT_EQ(proximity::makePlan(c.family, plan), rvxStsNoError);
        EXPECT_EQ(plan.dst, c.dst) << c.src.width << " by " << c.tpl.width;
        EXPECT_EQ(plan.fft, c.fft) << c.src.width << " by " << c.tpl.width;
        EXPECT_EQ(plan.step, c.step) << c.src.width << " by " << c.tpl.width;
    }
    proximity::Plan plan = {.algType = rvxAlgShapeValid | rvxAlgNorm, .src = {100, 100}, .tpl = {10, 10}};
    ASSERT_EQ(proximity::makePlan(Family::crossCorrelation, plan), rvxStsNoError);
    EXPECT_EQ(plan.tileBytes, 32768);
    EXPECT_EQ(plan.statSize, 12160);
    // The plan is used again with the norm taken out, so makePlan has to reset statSize to 0 and
    // not leave the former 12160.
    plan.algType = rvxAlgShapeValid;
    ASSERT_EQ(proximity::makePlan(Family::crossCorrelation, plan), rvxStsNoError);
    EXPECT_EQ(plan.statSize, 0);
    // The template is wider than the source here, yet the transform order is what gets reported.
    // The public queries refuse such a template with rvxStsBadSize.
    plan.tpl = {1 << 29, 1};
    EXPECT_EQ(proximity::makePlan(Family::crossCorrelation, plan), rvxStsBadFftOrder);
}

TEST(Matching, QueriesCheckInOrderAndAgreeAcrossAlgorithms) {
    for (const auto query : {RVX_NAMED(rvxiCrossCorrNormGetBufferSize), RVX_NAMED(rvxiSqrDistanceNormGetBufferSize)}) {
        // The families differ in one word of the list below: the squared distance also refuses the
        // norm with means.
        const bool cc = query.function == rvxiCrossCorrNormGetBufferSize;
        int size = -1;
        // The sizes and the word 5 are bad as well, so this shows that the null pointer is looked
        // at first.
        EXPECT_EQ(query({0, 0}, {1, 1}, 5, nullptr), rvxStsNullPointer);
        // Word 3 is invalid too, so each of these pairs also shows that sizes are checked before
        // the word. Empty sizes and templates larger than the source on either axis are refused.
        for (const auto& [src, tpl] : {std::pair<RvxiSize, RvxiSize>{{0, 4}, {1, 1}},
                                       {{4, 0}, {1, 1}},
                                       {{4, 4}, {0, 1}},
                                       {{4, 4}, {1, 0}},
                                       {{4, 4}, {5, 1}},
                                       {{4, 4}, {1, 5}}})
            EXPECT_EQ(query(src, tpl, 3, &size), rvxStsBadSize);
        // The words break one field at a time: the algorithm in the low bits, the shape, and then
        // the norm.
        for (const RvxAlgType word : {3, 0x30000, 0x300, 0x10000 | 0x400, cc ? 0x10300 : 0x10200})
            EXPECT_EQ(query({4, 4}, {2, 2}, word, &size), rvxStsBadAlgType) << word;
        // The failures so far leave the caller's size alone, unlike the failure on the transform
        // order below, which sets it to 0.
        EXPECT_EQ(size, -1);
        int sizes[3] = {};
        // The reported size must not depend on the algorithm, so one buffer serves whichever path
        // a call takes.
        for (int alg = 0; alg < 3; ++alg)
            ASSERT_EQ(query({300, 200}, {20, 30}, rvxAlgNorm | alg, &sizes[alg]), rvxStsNoError);
        EXPECT_EQ(sizes[0], sizes[1]);
        EXPECT_EQ(sizes[0], sizes[2]);
        // Bits in the top byte of the word are ignored and do not change the answer.
        ASSERT_EQ(query({300, 200}, {20, 30}, rvxAlgNorm | 0x7F000000, &size), rvxStsNoError);
        EXPECT_EQ(size, sizes[0]);
        // Tiles beyond 2^29, and buffers beyond an int.
        EXPECT_EQ(query({1 << 30, 1}, {(1 << 29) + 1, 1}, 0, &size), rvxStsBadFftOrder);
        EXPECT_EQ(size, 0);
        EXPECT_EQ(query({40000, 40000}, {20000, 20000}, 0, &size), rvxStsSizeOverflow);
    }
}

// Later calls repair some arguments and leave others bad, so each expected status marks the next
// check in line. Word 9 is invalid and stays in place until the word itself is tested.
TEST(Matching, ChecksArgumentsInOrderAndWritesNothing) {
    float pixels[64] = {};
    Rvx8u buffer[64];
    Image<float> dst({4, 4});
    float* d = dst.data();
    const auto cc = rvxiCrossCorrNorm_32f_C1R;
    const RvxiSize four = {4, 4}, two = {2, 2};
    EXPECT_EQ(cc(nullptr, 0, {0, 0}, pixels, 0, two, d, 0, 9, nullptr), rvxStsNullPointer);
    EXPECT_EQ(cc(pixels, 0, {0, 0}, nullptr, 0, two, d, 0, 9, nullptr), rvxStsNullPointer);
    EXPECT_EQ(cc(pixels, 0, {0, 0}, pixels, 0, two, nullptr, 0, 9, nullptr), rvxStsNullPointer);
    EXPECT_EQ(cc(pixels, 0, {4, 0}, pixels, 0, two, d, 0, 9, nullptr), rvxStsBadSize);
    EXPECT_EQ(cc(pixels, 0, four, pixels, 0, {2, 0}, d, 0, 9, nullptr), rvxStsBadSize);
    EXPECT_EQ(cc(pixels, 0, four, pixels, 0, {5, 1}, d, 0, 9, nullptr), rvxStsBadSize);
    EXPECT_EQ(cc(pixels, 0, four, pixels, 0, {1, 5}, d, 0, 9, nullptr), rvxStsBadSize);
    EXPECT_EQ(cc(pixels, 16, four, pixels, 0, two, d, 16, 9, nullptr), rvxStsBadStep);
    EXPECT_EQ(cc(pixels, 16, four, pixels, 8, two, d, -16, 9, nullptr), rvxStsBadStep);
    // The work buffer is checked after the steps but before the word, apart from the three image
    // pointers, which come first.
    EXPECT_EQ(cc(pixels, 16, four, pixels, 8, two, d, 16, 9, nullptr), rvxStsNullPointer);
    EXPECT_EQ(cc(pixels, 16, four, pixels, 8, two, d, 16, 0x10003, buffer), rvxStsBadAlgType);
    EXPECT_EQ(cc(pixels, 16, four, pixels, 8, two, d, 16, 0x30000, buffer), rvxStsBadAlgType);
    EXPECT_EQ(cc(pixels, 16, four, pixels, 8, two, d, 16, 0x10300, buffer), rvxStsBadAlgType);
    EXPECT_EQ(rvxiSqrDistanceNorm_32f_C1R(pixels, 16, four, pixels, 8, two, d, 16, 0x10200, buffer), rvxStsBadAlgType);
    Rvx8u bytes[16] = {};
    // The scale factor of 99 raises no error of its own here; the word decides the status.
    EXPECT_EQ(rvxiSqrDistanceNorm_8u_C1RSfs(bytes, 4, four, bytes, 2, two, bytes, 4, 99, 0x10000 | 0x400, buffer),
              rvxStsBadAlgType);
    EXPECT_TRUE(dst.isUntouched());
}

/// Calls a one-channel 8u or 32f form on small images given row by row.
template <class Src, class Dst, class F>
std::vector<double> matchRows(F f, std::vector<std::vector<double>> src, std::vector<std::vector<double>> tpl,
                              RvxAlgType word, int sf = 0) {
    // The width is taken from the first row, so the rows must be equally long and there must be at
    // least one.
    const Image<Src> s({int(src[0].size()), int(src.size())}, 1, [&](int x, int y, int) { return Src(src[y][x]); });
    const Image<Src> t({int(tpl[0].size()), int(tpl.size())}, 1, [&](int x, int y, int) { return Src(tpl[y][x]); });
    const Size ds = destinationSize(s.size(), t.size(), word);
    Image<Dst> d({int(ds.width), int(ds.height)});
    // Either family's buffer will do.
    int bytes = 0, ccBytes = 0;
    // The distance query refuses the norm with means, so that bit is cleared for it. The larger of
    // the two sizes then suits f whichever family it belongs to.
    EXPECT_EQ(rvxiSqrDistanceNormGetBufferSize(s.size(), t.size(), word & ~0x200, &bytes), rvxStsNoError);
    EXPECT_EQ(rvxiCrossCorrNormGetBufferSize(s.size(), t.size(), word, &ccBytes), rvxStsNoError);
    Buffer buffer(std::max(bytes, ccBytes));
    if constexpr (std::is_same_v<Dst, Rvx8u>)
        EXPECT_EQ(
            f(s.data(), s.step(), s.size(), t.data(), t.step(), t.size(), d.data(), d.step(), sf, word, buffer.data()),
            rvxStsNoError);
    else
        EXPECT_EQ(
            f(s.data(), s.step(), s.size(), t.data(), t.step(), t.size(), d.data(), d.step(), word, buffer.data()),
            rvxStsNoError);
    // Results come back row by row in one flat vector, so index 0 is the top left window.
    std::vector<double> out;
    for (int y = 0; y < ds.height; ++y)
        for (int x = 0; x < ds.width; ++x) out.push_back(d(x, y));
    return out;
}

TEST(Matching, HandlesZeroDenominatorsAndScaleFactorsAsStated) {
    using V = std::vector<double>;
    const int valid = rvxAlgShapeValid, fft = rvxAlgFFT;
    // Correlations rounded to even after the scale factor, and saturated.
    EXPECT_EQ((matchRows<Rvx8u, Rvx8u>(rvxiCrossCorrNorm_8u_C1RSfs, {{5, 7, 200}}, {{1}}, valid, 1)), (V{2, 4, 100}));
    // Without scaling the products are 10, 14 and 400, and the last one saturates.
    EXPECT_EQ((matchRows<Rvx8u, Rvx8u>(rvxiCrossCorrNorm_8u_C1RSfs, {{5, 7, 200}}, {{2}}, valid, 0)), (V{10, 14, 255}));
    // Against zeros the distance is the window's energy. The sums 10, 18, 13, 14 and 1605 divided
    // by 4 are 2.5, 4.5, 3.25, 3.5 and 401.25; ties go to the even neighbour and the last one
    // saturates.
    EXPECT_EQ((matchRows<Rvx8u, Rvx8u>(rvxiSqrDistanceNorm_8u_C1RSfs, {{1, 3, 0, 3, 2, 1, 40}}, {{0, 0, 0}}, valid, 2)),
              (V{2, 4, 3, 4, 255}));
    // Zero windows: cross-correlation gives 0, the normalised distance multiplies by 2^23.
    for (const int word : {valid | rvxAlgNorm, valid | rvxAlgNormMean, valid | rvxAlgNormMean | fft,
                           rvxAlgShapeFull | rvxAlgNorm, rvxAlgShapeSame | rvxAlgNormMean}) {
        // The first window covers zeros in every shape used here: valid reads columns 0 and 1,
        // while full and same read column -1, outside the image, and column 0.
        const V r = matchRows<Rvx8u, float>(rvxiCrossCorrNorm_8u32f_C1R, {{0, 0, 0, 9}, {0, 0, 0, 0}}, {{3, 1}}, word);
        EXPECT_EQ(r[0], 0.0) << word;
    }
    // The distance from an empty window to {3, 1} is 9 + 1 = 10, which is then multiplied by 2^23.
    EXPECT_EQ((matchRows<Rvx8u, float>(rvxiSqrDistanceNorm_8u32f_C1R, {{0, 0, 7}}, {{3, 1}}, valid | rvxAlgNorm))[0],
              10.0 * 0x1p23);
    // The same distance with a factor of -3 is multiplied by 8 more and saturates.
    EXPECT_EQ(
        (matchRows<Rvx8u, Rvx8u>(rvxiSqrDistanceNorm_8u_C1RSfs, {{0, 0, 7}}, {{3, 1}}, valid | rvxAlgNorm, -3))[0],
        255);
    // An all-zero template under 0x100 divides by 2^-23 and gives 0.
    const V zero = matchRows<float, float>(rvxiCrossCorrNorm_32f_C1R, {{1, 2, 3}}, {{0, 0}}, valid | rvxAlgNorm);
    EXPECT_EQ(zero, (V{0, 0}));
    // A perfect match, scaled by 2^7.
    EXPECT_EQ(
        (matchRows<Rvx8u, Rvx8u>(rvxiCrossCorrNorm_8u_C1RSfs, {{9, 1, 4, 4}}, {{1, 4}}, valid | rvxAlgNorm, -7))[1],
        128);
}

/// The direct path's chains: 32f sums fused in template order, 8u sums exact, and true quotients of rounded roots.
template <class Src, class Dst>
Image<Dst> directModel(const Image<Src>& s, const Image<Src>& t, int sf) {
    // The direct path yields valid results alone, hence the size source - template + 1. The
    // operations below are written in the order and precision that the expected bits depend on, so
    // regrouping them changes the result.
    const int tw = t.width(), th = t.height(), dw = s.width() - tw + 1, dh = s.height() - th + 1, n = tw * th;
    const float invN = 1.0F / float(n), eps = 0x1p-23F, factor = std::ldexp(1.0F, sf);
    // The 32f templates of these tests have whole values, whose sums are exact in any order.
    double sumT = 0, sumSq = 0;
    for (int v = 0; v < th; ++v)
        for (int u = 0; u < tw; ++u) sumT += t(u, v), sumSq += double(t(u, v)) * t(u, v);
    float mean, norm;
    if constexpr (std::is_same_v<Src, float>) {
        // The squared deviation is Σt² - mean · Σt, using the mean in double before it is narrowed
        // to float. Anything below 2^-23 counts as 0.
        const double m = (1.0 / n) * sumT, e = sumSq - m * sumT;
        mean = float(m), norm = float(std::sqrt(e < double(eps) ? 0 : e));
    } else {
        mean = float(sumT * (1.0 / n)), norm = float(std::sqrt(std::max(0.0, sumSq - sumT * sumT * (1.0 / n))));
    }
    // Keeps the divisor away from 0: a flat template has norm 0 and gets the root of 2^-23
    // instead.
    if (eps > norm * norm) norm = float(std::sqrt(double(eps)));
    constexpr bool kBytes = std::is_same_v<Dst, Rvx8u>;
    // Bytes compare with a fixed threshold, floats with one scaled by the template's norm. The
    // scale factor is folded into the reciprocal, so sf = -7 multiplies the coefficient by 128.
    const float threshold = kBytes ? eps : norm * eps, reciprocal = kBytes ? 1.0F / (norm * factor) : 1.0F / norm;
    using Sum = std::conditional_t<std::is_same_v<Src, float>, float, int64_t>;
    // The window sums, carried down the rows, round to nearest in every mode.
    std::vector<Sum> sums(size_t(dw) * dh), squareSums(sums.size());
    {
        // The block limits this mode to the window sums. The correlations after it round in
        // whatever mode the caller has set.
        const CallerRounding nearest(FE_TONEAREST);
        // Each column of results adds up its top window in full and then slides down one row at a
        // time, so rounding errors of float sums carry from row to row.
        for (int x = 0; x < dw; ++x) {
            Sum sum = 0, squares = 0;
            for (int r = 0; r < th; ++r)
                for (int k = 0; k < tw; ++k) {
                    const Sum v = s(x + k, r);
                    sum = sum + v;
                    if constexpr (std::is_same_v<Src, float>) squares = std::fma(v, v, squares);
                    else squares += v * v;
                }
            for (int y = 0; y < dh; ++y) {
                if (y > 0)
                    for (int k = 0; k < tw; ++k) {
                        // Moving from y - 1 to y drops row y - 1 and takes in row y - 1 + th. With
                        // th = 3 and y = 1, row 0 leaves and row 3 enters.
                        const Sum a = s(x + k, y - 1), b = s(x + k, y - 1 + th);
                        // The difference is rounded first and then added. Adding b and taking away
                        // a in two steps could give other bits.
                        sum = sum + (b - a);
                        // The old square is taken off before the new one is added, each in its own
                        // fused step.
                        if constexpr (std::is_same_v<Src, float>) squares = std::fma(b, b, std::fma(-a, a, squares));
                        else squares += b * b - a * a;
                    }
                sums[size_t(y) * dw + x] = sum, squareSums[size_t(y) * dw + x] = squares;
            }
        }
    }
    Image<Dst> out({dw, dh});
    for (int x = 0; x < dw; ++x) {
        for (int y = 0; y < dh; ++y) {
            const Sum sum = sums[size_t(y) * dw + x], squares = squareSums[size_t(y) * dw + x];
            Sum c = 0;
            for (int r = 0; r < th; ++r)
                for (int k = 0; k < tw; ++k) {
                    // One fused step per template element, row by row. Integer sources use the
                    // 64-bit sum instead, where order does not matter.
                    if constexpr (std::is_same_v<Src, float>) c = std::fma(t(k, r), s(x + k, y + r), c);
                    else c += Sum(t(k, r)) * s(x + k, y + r);
                }
            const float sf32 = float(sum), num = std::fma(-mean, sf32, float(c));
            // The squared sum is rounded to float before the fused step, so only the product with
            // invN and the subtraction share a rounding.
            const float den2 = std::fma(-invN, sf32 * sf32, float(squares));
            // A NaN denominator fails the comparison and gives 0, as a flat window does. The
            // numerator is multiplied by the reciprocal first and by the inverse root afterwards.
            const float value = den2 >= threshold ? (1.0F / std::sqrt(den2)) * (reciprocal * num) : 0.0F;
            if constexpr (kBytes) {
                const float rounded = std::nearbyint(value);
                // Values of 2^31 or more in magnitude, and NaN, become 0 and not 255; the rest are
                // clamped to a byte.
                out.set(x, y, 0, std::abs(rounded) < 0x1p31F ? Rvx8u(std::clamp(rounded, 0.0F, 255.0F)) : 0);
            } else {
                out.set(x, y, 0, value);
            }
        }
    }
    return out;
}

// Runs an export on a buffer of the reported size and compares it with directModel. Both run in
// the rounding mode that is current at the call.
template <class Src, class Dst, class F>
void expectDirect(F f, Shape srcShape, Shape tplShape, int sf = 0) {
    const Image<Src> src(srcShape, 1,
                         [] { return std::is_same_v<Src, float> ? randomIn<float>(-3, 5) : Src(randomBits()); });
    // Whole template values keep the template's sums exact, as directModel requires.
    const Image<Src> tpl(tplShape, 1, [] { return Src(randomIn<int>(0, 255)); });
    const Image<Dst> expected = directModel<Src, Dst>(src, tpl, sf);
    Image<Dst> dst({expected.width(), expected.height(), 1, Guard::inFront});
    int bytes = 0;
    ASSERT_EQ(rvxiCrossCorrNormGetBufferSize(src.size(), tpl.size(), rvxAlgShapeValid | rvxAlgNormMean, &bytes),
              rvxStsNoError);
    Buffer buffer(bytes);
    // The 8u form asks for the direct path by its word, while the float results leave the choice
    // to the sizes, so both ways into it are used.
    if constexpr (std::is_same_v<Dst, Rvx8u>)
        ASSERT_EQ(f(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(), dst.data(), dst.step(), sf,
                    rvxAlgShapeValid | rvxAlgNormMean | rvxAlgDirect, buffer.data()),
                  rvxStsNoError);
    else
        ASSERT_EQ(f(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(), dst.data(), dst.step(),
                    rvxAlgShapeValid | rvxAlgNormMean, buffer.data()),
                  rvxStsNoError);
    expectPixels("direct", dst, [&](int x, int y, int) { return expected(x, y); });
    // The direct path has to leave the work buffer alone, so a change in it would mean that the
    // call went through the transforms.
    EXPECT_TRUE(buffer.isUntouched());
}

TEST(Matching, SumsSmallCoefficientCallsDirectly) {
    const std::pair<Shape, Shape> cases[] = {
        {{20, 20}, {5, 5}},    {{44, 9, 2}, {11, 3}}, {{73, 4, 0, Guard::inFront}, {10, 2}},
        {{5, 30, 1}, {5, 4}},  {{30, 3}, {4, 3}},     {{64, 2, 0, Guard::behind, 3}, {1, 1}},
        {{40, 11}, {9, 6, 2}}, {{27, 60}, {1, 7}},    {{70, 40}, {10, 2}},
    };
    for (const auto& [src, tpl] : cases) {
        SCOPED_TRACE(testing::Message() << src << " by " << tpl);
        expectDirect<float, float>(rvxiCrossCorrNorm_32f_C1R, src, tpl);
        expectDirect<Rvx8u, float>(rvxiCrossCorrNorm_8u32f_C1R, src, tpl);
        // With -7 the coefficients spread up to 128; with 3 they shrink to at most about 0.125 and
        // round to 0.
        for (const int sf : {0, -7, 3}) expectDirect<Rvx8u, Rvx8u>(rvxiCrossCorrNorm_8u_C1RSfs, src, tpl, sf);
    }
    {
        // Rounding up also applies to the final whole number, so a scaled coefficient of 20.1
        // becomes 21.
        const CallerRounding up(FE_UPWARD);
        expectDirect<Rvx8u, Rvx8u>(rvxiCrossCorrNorm_8u_C1RSfs, {20, 6}, {4, 4}, -6);
    }
    // The correlations and coefficients round in a caller's direction, and a tall image's window sums no further from
    // exact ones than to nearest.
    for (const int direction : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        const CallerRounding rounding(direction);
        // With 300 rows and a template one row high, each column slides its window 299 times, long
        // enough for sums rounded in the wrong mode to drift apart.
        expectDirect<float, float>(rvxiCrossCorrNorm_32f_C1R, {40, 300}, {5, 1});
    }
    // The sizes that choose the path.
    const auto direct = [](Size src, Size tpl, RvxAlgType word) {
        proximity::Plan plan = {.algType = word, .src = src, .tpl = tpl};
        EXPECT_EQ(proximity::makePlan(Family::crossCorrelation, plan), rvxStsNoError);
        return proximity::takesDirectPath(plan);
    };
    const int coefficient = rvxAlgShapeValid | rvxAlgNormMean;
    // One column of source tips the choice: 44 - 11 + 1 = 34 results in a row are summed directly,
    // 35 are not. With the template 10 wide the limit lies between 64 and 65.
    EXPECT_TRUE(direct({44, 5}, {11, 2}, coefficient));
    EXPECT_FALSE(direct({45, 5}, {11, 2}, coefficient));
    EXPECT_TRUE(direct({73, 5}, {10, 2}, coefficient | rvxAlgDirect));
    EXPECT_FALSE(direct({74, 5}, {10, 2}, coefficient));
    EXPECT_TRUE(direct({100, 5}, {74, 2}, coefficient));
    // Asking for the transform overrides the sizes.
    EXPECT_FALSE(direct({20, 20}, {5, 5}, coefficient | rvxAlgFFT));
    EXPECT_FALSE(direct({20, 20}, {5, 5}, rvxAlgShapeValid | rvxAlgNorm));
    // Template height matters as well: 128 · 254 elements go to the transform and 128 · 253 are
    // still summed directly.
    EXPECT_FALSE(direct({130, 300}, {128, 254}, coefficient));
    EXPECT_TRUE(direct({130, 300}, {128, 253}, coefficient));
}

TEST(Matching, LivesThroughRandomCallsOnExactBuffers) {
    for (int round = 0; round < 80; ++round) {
        const Matcher& m = kMatchers[randomBits() % std::size(kMatchers)];
        const Shape srcShape = {randomIn(1, 90), randomIn(1, 40), randomIn(0, 2),
                                randomBits() % 2 ? Guard::behind : Guard::inFront};
        // A template no larger than the source keeps the destination at least 1 x 1 for any shape.
        const Shape tplShape = {randomIn(1, srcShape.width), randomIn(1, srcShape.height)};
        // The fields are drawn separately, and 3 is invalid for both the algorithm and the norm,
        // so some calls are meant to fail. A quarter of the words also carry bits in the top byte.
        const RvxAlgType word =
            randomIn(0, 3) | randomIn(0, 3) << 8 | randomIn(0, 2) << 16 | (randomBits() % 4 == 0 ? 0x55000000 : 0);
        SCOPED_TRACE(testing::Message() << m.name << " " << srcShape << " by " << tplShape << " word " << std::hex
                                        << word);
        const AnyImage src(srcShape, m.srcBytes, [&](int, int) {
            return m.srcBytes == 4 ? double(hostileValue<float>())
                                   : double(randomBits() % (m.srcBytes == 1 ? 256 : 65536));
        });
        const AnyImage tpl(tplShape, m.srcBytes, [&](int, int) {
            return m.srcBytes == 4 ? double(hostileValue<float>())
                                   : double(randomBits() % (m.srcBytes == 1 ? 256 : 65536));
        });
        int bytes = -1;
        const RvxStatus queried = m.query(src.size(), tpl.size(), word, &bytes);
        const Size ds = destinationSize(src.size(), tpl.size(), word);
        const Shape dstShape = {int(ds.width), int(ds.height), 1, Guard::inFront};
        const auto call = [&](ImageMemory& dst, void* data) {
            // A query that fails may leave bytes at -1 or 0, and the call still needs a buffer
            // that exists.
            Buffer buffer(std::max(bytes, 1));
            // The call must return the same status as its query, whatever the pixel values or the
            // scale factor. Only a negative status is an error, and then the destination has to
            // stay as it was.
            EXPECT_EQ(m.call(src.data, src.step, src.size(), tpl.data, tpl.step, tpl.size(), data, dst.step(),
                             randomIn(-20, 20), word, buffer.data()),
                      queried);
            if (queried < 0) {
                EXPECT_TRUE(dst.isUntouched());
            }
        };
        if (m.dstBytes == 4) {
            Image<float> dst(dstShape);
            call(dst, dst.data());
        } else {
            Image<Rvx8u> dst(dstShape);
            call(dst, dst.data());
        }
    }
}

TEST(Matching, GivesEachThreadTheBitsOfOne) {
    const Image<float> src({150, 100}, 1, [] { return randomIn<float>(0, 10); });
    const Image<float> tpl({21, 17}, 1, [] { return randomIn<float>(-1, 1); });
    for (const RvxAlgType word : {rvxAlgShapeValid | rvxAlgNormMean, rvxAlgShapeSame | rvxAlgNorm}) {
        int bytes = 0;
        ASSERT_EQ(rvxiCrossCorrNormGetBufferSize(src.size(), tpl.size(), word, &bytes), rvxStsNoError);
        // A deque builds its elements in place and never moves them as it grows, so references to
        // earlier images and buffers stay good.
        std::deque<Image<float>> results;
        std::deque<Buffer> buffers;
        // One more than the number of threads, because the run on its own needs a destination and
        // a buffer too.
        for (int i = 0; i <= kThreads; ++i) {
            // The valid result is 150 - 21 + 1 = 130 by 100 - 17 + 1 = 84; the same shape keeps
            // the source's size.
            results.emplace_back(Shape{word & rvxAlgShapeSame ? 150 : 130, word & rvxAlgShapeSame ? 100 : 84});
            buffers.emplace_back(bytes);
        }
        runAloneThenTogether([&](int i) {
            // The source and template are shared for reading, while each index writes to its own
            // image and buffer.
            EXPECT_EQ(rvxiCrossCorrNorm_32f_C1R(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(),
                                                results[i].data(), results[i].step(), word, buffers[i].data<Rvx8u>()),
                      rvxStsNoError);
        });
        expectAsAlone("threads", results);
    }
}

/// The window energies of one tile in their stated order, the tile holding the zero-extended source from `corner` on.
void tileEnergies(const Image<float>& s, Point corner, Size tpl, Size out,
                  const std::function<void(int64_t, int64_t, double)>& put) {
    // Takes a row and column within the tile and reads 0 outside the source, so a corner may be
    // negative.
    const auto v = [&](int64_t r, int64_t c) -> double {
        const int64_t x = corner.x + c, y = corner.y + r;
        return x >= 0 && y >= 0 && x < s.width() && y < s.height() ? s(int(x), int(y)) : 0.0;
    };
    const int64_t w = tpl.width, h = tpl.height;
    // Holds the energies of the current row of windows, which the loop further down updates in
    // place for the next row.
    std::vector<double> buf(out.width);
    double e = 0;
    for (int64_t r = 0; r < h; ++r)
        for (int64_t k = 0; k < w; ++k) e = e + v(r, k) * v(r, k);
    buf[0] = e;
    for (int64_t x = 1; x < out.width; ++x) {
        // Moving right by one adds column x - 1 + w and drops column x - 1. Each row's difference
        // is rounded before it joins the running energy.
        for (int64_t r = 0; r < h; ++r) e = e + (v(r, x - 1 + w) * v(r, x - 1 + w) - v(r, x - 1) * v(r, x - 1));
        buf[x] = e;
    }
    for (int64_t x = 0; x < out.width; ++x) put(x, 0, buf[x]);
    for (int64_t y = 1; y < out.height; ++y) {
        // Row a leaves the window and row b enters it as the window moves down by one.
        const int64_t a = y - 1, b = y + h - 1;
        double d = 0;
        // At first d is the change in energy of the leftmost window between the two rows.
        for (int64_t k = 0; k < w; ++k) d = d + (v(b, k) * v(b, k) - v(a, k) * v(a, k));
        buf[0] = buf[0] + d;
        for (int64_t x = 1; x < out.width; ++x) {
            const double b1 = v(b, x - 1 + w), b0 = v(b, x - 1), a1 = v(a, x - 1 + w), a0 = v(a, x - 1);
            // Moves d itself one window to the right, so that it is the change for column x. The
            // entering row gains b1 and loses b0, and the leaving row does the opposite. The
            // brackets fix the order of rounding.
            d = d + (((b1 * b1 - b0 * b0) - a1 * a1) + a0 * a0);
            buf[x] = buf[x] + d;
        }
        for (int64_t x = 0; x < out.width; ++x) put(x, y, buf[x]);
    }
}

TEST(Matching, CarriesWindowEnergiesInTheirStatedOrder) {
    // With a template of zeros, the plain distance is the window energy itself.
    struct Case {
        Shape src;
        Size tpl;
        int shape;
    };
    const Case cases[] = {
        {{300, 40, 1}, {100, 3}, rvxAlgShapeValid},  // pieces of rows wider than 128
        {{60, 50}, {7, 5}, rvxAlgShapeValid},
        {{40, 40, 0, Guard::inFront}, {20, 20}, rvxAlgShapeFull},  // one tile, windows past its edges
        {{10, 30}, {3, 9}, rvxAlgShapeFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.src << " shape " << c.shape);
        const Image<float> src(c.src, 1, [] {
            // About a third of the values are ten thousand times smaller, so adding in another
            // order is likely to show in the low bits.
            const float v = randomIn<float>(-1000, 1000);
            return randomBits() % 3 ? v : v * 1e-4F;
        });
        const Image<float> tpl({int(c.tpl.width), int(c.tpl.height)}, 1, [] { return 0.0F; });
        proximity::Plan plan = {.algType = c.shape, .src = Size{src.size()}, .tpl = c.tpl};
        ASSERT_EQ(proximity::makePlan(Family::squaredDistance, plan), rvxStsNoError);
        Image<float> expected({int(plan.dst.width), int(plan.dst.height)}), dst(expected.shape);
        const Point anchor = c.shape == rvxAlgShapeFull ? Point{c.tpl.width - 1, c.tpl.height - 1} : Point{};
        // Each tile starts its energies afresh, so rounding errors do not carry from one tile to
        // the next. The tile size therefore affects the expected bits, which is why the steps come
        // from the plan.
        for (int64_t y = 0; y < plan.dst.height; y += plan.step.height)
            for (int64_t x = 0; x < plan.dst.width; x += plan.step.width) {
                // The last tile on each axis is cut to what is left of the destination.
                const Size piece = {std::min(plan.step.width, plan.dst.width - x),
                                    std::min(plan.step.height, plan.dst.height - y)};
                // The corner is the source position of the tile's first window. For the full shape
                // with a template of 20 x 20 it starts at (-19, -19).
                tileEnergies(src, {x - anchor.x, y - anchor.y}, c.tpl, piece, [&](int64_t i, int64_t j, double e) {
                    // Energies are kept in double and narrowed once per pixel. Adding 0 turns a
                    // negative zero into a positive one.
                    expected.set(int(x + i), int(y + j), 0, float(e) + 0.0F);
                });
            }
        int bytes = 0;
        ASSERT_EQ(rvxiSqrDistanceNormGetBufferSize(src.size(), tpl.size(), c.shape, &bytes), rvxStsNoError);
        Buffer buffer(bytes);
        ASSERT_EQ(rvxiSqrDistanceNorm_32f_C1R(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(),
                                              dst.data(), dst.step(), c.shape, buffer.data()),
                  rvxStsNoError);
        expectPixels("energies", dst, [&](int x, int y, int) { return expected(x, y); });
    }
}

}  // namespace
}  // namespace rvx::test
