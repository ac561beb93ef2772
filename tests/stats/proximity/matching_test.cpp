// Template matching against sums in long double over the zero-extended source, the direct path against its stated
// chains, and the plan's tiles against worked cases.
#include <rvxip/proximity.h>

#include <cmath>
#include <deque>
#include <functional>
#include <string>

#include "stats/proximity/matching.h"
#include "support/support.h"
#include "support/threads.h"

namespace rvx::test {
namespace {

using proximity::Family;

/// Any export of the two families, with the scale factor of the 8u forms (ignored by the others).
struct Matcher {
    std::string name;
    Family family;
    int srcBytes, dstBytes;
    std::function<RvxStatus(const void*, int, RvxiSize, const void*, int, RvxiSize, void*, int, int, RvxAlgType,
                            Rvx8u*)>
        call;
    RvxStatus (*query)(RvxiSize, RvxiSize, RvxAlgType, int*);
};

template <class Src, class Dst>
Matcher matcher(const char* name, Family family,
                RvxStatus (*f)(const Src*, int, RvxiSize, const Src*, int, RvxiSize, Dst*, int, RvxAlgType, Rvx8u*)) {
    const auto query =
        family == Family::crossCorrelation ? rvxiCrossCorrNormGetBufferSize : rvxiSqrDistanceNormGetBufferSize;
    return {
        name,
        family,
        sizeof(Src),
        sizeof(Dst),
        [f, name](const void* s, int ss, RvxiSize sz, const void* t, int ts, RvxiSize tz, void* d, int ds, int,
                  RvxAlgType a, Rvx8u* b) {
            const Named<RvxStatus(const Src*, int, RvxiSize, const Src*, int, RvxiSize, Dst*, int, RvxAlgType, Rvx8u*)>
                named{name, f};
            return named(static_cast<const Src*>(s), ss, sz, static_cast<const Src*>(t), ts, tz, static_cast<Dst*>(d),
                         ds, a, b);
        },
        query};
}

Matcher matcher(const char* name, Family family,
                RvxStatus (*f)(const Rvx8u*, int, RvxiSize, const Rvx8u*, int, RvxiSize, Rvx8u*, int, int, RvxAlgType,
                               Rvx8u*)) {
    const auto query =
        family == Family::crossCorrelation ? rvxiCrossCorrNormGetBufferSize : rvxiSqrDistanceNormGetBufferSize;
    return {name,
            family,
            1,
            1,
            [f, name](const void* s, int ss, RvxiSize sz, const void* t, int ts, RvxiSize tz, void* d, int ds, int sf,
                      RvxAlgType a, Rvx8u* b) {
                const Named<RvxStatus(const Rvx8u*, int, RvxiSize, const Rvx8u*, int, RvxiSize, Rvx8u*, int, int,
                                      RvxAlgType, Rvx8u*)>
                    named{name, f};
                return named(static_cast<const Rvx8u*>(s), ss, sz, static_cast<const Rvx8u*>(t), ts, tz,
                             static_cast<Rvx8u*>(d), ds, sf, a, b);
            },
            query};
}

#define RVX_MATCHER(family, f) matcher(#f, family, f)
const Matcher kMatchers[] = {
    RVX_MATCHER(Family::crossCorrelation, rvxiCrossCorrNorm_32f_C1R),
    RVX_MATCHER(Family::crossCorrelation, rvxiCrossCorrNorm_16u32f_C1R),
    RVX_MATCHER(Family::crossCorrelation, rvxiCrossCorrNorm_8u32f_C1R),
    RVX_MATCHER(Family::crossCorrelation, rvxiCrossCorrNorm_8u_C1RSfs),
    RVX_MATCHER(Family::squaredDistance, rvxiSqrDistanceNorm_32f_C1R),
    RVX_MATCHER(Family::squaredDistance, rvxiSqrDistanceNorm_16u32f_C1R),
    RVX_MATCHER(Family::squaredDistance, rvxiSqrDistanceNorm_8u32f_C1R),
    RVX_MATCHER(Family::squaredDistance, rvxiSqrDistanceNorm_8u_C1RSfs),
};

/// An image of any element type, read as doubles.
struct AnyImage {
    std::unique_ptr<ImageMemory> memory;
    int bytes;
    void* data;
    int step;

    AnyImage(Shape shape, int elementBytes, const std::function<double(int, int)>& value) : bytes(elementBytes) {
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
    double operator()(int x, int y) const {
        if (bytes == 4) return static_cast<const Image<float>&>(*memory)(x, y);
        if (bytes == 2) return static_cast<const Image<Rvx16u>&>(*memory)(x, y);
        return static_cast<const Image<Rvx8u>&>(*memory)(x, y);
    }
};

/// The sums of a window in long double, the source being 0 outside its ROI.
struct Window {
    long double c = 0, e = 0, s = 0;
};

struct Model {
    const AnyImage &src, &tpl;
    int ax, ay;
    long double normT = 0, meanT = 0;

    Model(const AnyImage& source, const AnyImage& templ, RvxAlgType word) : src(source), tpl(templ) {
        const int shape = word & 0xFF0000, tw = tpl.size().width, th = tpl.size().height;
        ax = shape == rvxAlgShapeValid ? 0 : shape == rvxAlgShapeFull ? tw - 1 : tw / 2;
        ay = shape == rvxAlgShapeValid ? 0 : shape == rvxAlgShapeFull ? th - 1 : th / 2;
        for (int v = 0; v < th; ++v)
            for (int u = 0; u < tw; ++u) normT += tpl(u, v) * (long double)tpl(u, v), meanT += tpl(u, v);
        normT = std::sqrt(normT), meanT /= tw * th;
    }
    Window window(int x, int y) const {
        Window w;
        for (int v = 0; v < tpl.size().height; ++v)
            for (int u = 0; u < tpl.size().width; ++u) {
                const int sx = x - ax + u, sy = y - ay + v;
                if (sx < 0 || sy < 0 || sx >= src.size().width || sy >= src.size().height) continue;
                const long double s = src(sx, sy);
                w.c += s * tpl(u, v), w.e += s * s, w.s += s;
            }
        return w;
    }
    /// The result, and the denominator that it was divided by (1 where none).
    std::pair<long double, long double> result(Family family, int norm, int x, int y) const {
        const Window w = window(x, y);
        const long double n = tpl.size().width * tpl.size().height, eps = 0x1p-23L;
        if (family == Family::crossCorrelation) {
            if (norm == rvxAlgNormNone) return {w.c, 1};
            if (norm == rvxAlgNorm) {
                const long double den = std::sqrt(w.e < eps ? 0 : w.e) * std::max(eps, normT);
                return {den == 0 ? 0 : w.c / den, den};
            }
            const long double k = std::max(0x1p-46L, normT * normT - n * meanT * meanT);
            const long double v = w.e - w.s * w.s / n, den = std::sqrt((v < 0x1p-46L * k ? 0 : v) * k);
            return {den == 0 ? 0 : (w.c - meanT * w.s) / den, den};
        }
        const long double d = w.e - 2 * w.c + normT * normT;
        if (norm == rvxAlgNormNone) return {d, 1};
        const long double den = std::sqrt(w.e < eps ? 0 : w.e) * std::max(eps, normT);
        return {den == 0 ? d * 0x1p23L : d / den, den};
    }
};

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
    return [=](int, int) {
        const double v = randomIn<double>(low, high);
        return bytes == 4 ? v : std::round(bytes == 1 ? std::min(v, 255.0) : v);
    };
}

void expectMatches(const Matcher& m, Shape srcShape, Shape tplShape, RvxAlgType word, int sf = 0) {
    const bool wide = m.srcBytes == 2;
    const AnyImage src(srcShape, m.srcBytes, values(m.srcBytes, m.srcBytes == 4 ? 1 : 20, wide ? 60000 : 250));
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
                const double scaled = double(value) * std::ldexp(1.0, -sf);
                const double tol = tolerance(den, value) * std::ldexp(1.0, -sf);
                const double low = std::nearbyint(scaled - tol - 0.5), high = std::nearbyint(scaled + tol + 0.5);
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
                if (norm == rvxAlgNormMean && m.family == Family::squaredDistance) continue;
                // Coefficients of a 1 x 1 template have no deviation to divide by.
                if (norm == rvxAlgNormMean && c.tpl.width * c.tpl.height == 1) continue;
                SCOPED_TRACE(testing::Message()
                             << m.name << " " << c.src << " by " << c.tpl << " word " << std::hex << (norm | c.shape));
                const int sf = m.dstBytes == 1 && norm == rvxAlgNormNone
                                   ? (m.family == Family::squaredDistance ? 14 : 12)
                               : m.dstBytes == 1 ? -7
                                                 : 0;
                expectMatches(m, c.src, c.tpl, norm | c.shape | rvxAlgFFT, sf);
                if (norm == rvxAlgNormMean) expectMatches(m, c.src, c.tpl, norm | c.shape, sf);
            }
}

}  // namespace
}  // namespace rvx::test
