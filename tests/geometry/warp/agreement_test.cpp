// Every warp's size query against what it sizes. Over random maps, a query refuses just the maps that its set-ups or
// warps refuse, and where it accepts one they take it in exactly the memory that it reports.
#include <rvxip/bilinear.h>
#include <rvxip/perspective.h>
#include <rvxip/volume.h>
#include <rvxip/warp.h>

#include <sstream>

#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

/// Zero, whole, moderate, tiny and huge entries: with the huge ones rounding alone decides whether a shape degenerates.
double randomEntry() {
    switch (randomIn(0, 7)) {
    case 0: return 0;
    case 1: return double(randomIn(-2, 2));
    case 2: return std::ldexp(randomIn(-1.0, 1.0), randomIn(-60, 60));
    case 3: return randomIn(-1e18, 1e18);
    default: return randomIn(-3.0, 3.0);
    }
}

/// A random matrix. A quarter of them move far, so that rounding the positions may flatten the image of a small
/// source; a quarter have a second row all but a multiple of the first, at the edge of singular.
template <size_t Rows, size_t Columns>
void drawMatrix(double (&c)[Rows][Columns]) {
    for (auto& row : c)
        for (double& v : row) v = randomEntry();
    const int choice = randomIn(0, 3);
    if (choice == 0)
        for (auto& row : c) row[Columns - 1] = std::ldexp(randomIn(-1.0, 1.0), randomIn(50, 60));
    if (choice != 1) return;
    const double factor = randomEntry();
    for (size_t j = 0; j < Columns; ++j) c[1][j] = std::fma(c[0][j], factor, std::ldexp(c[1][j], -randomIn(20, 70)));
}

/// The vertices of a random rectangle under a random affine map, or four random points.
void drawQuad(double (&quad)[4][2]) {
    if (randomIn(0, 2) == 0) {
        for (auto& vertex : quad)
            for (double& v : vertex) v = randomIn(0, 2) ? randomIn(-20.0, 60.0) : randomEntry();
        return;
    }
    double m[2][3];
    drawMatrix(m);
    const double corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const double width = randomIn(1.0, 40.0), height = randomIn(1.0, 40.0);
    for (int k = 0; k < 4; ++k) {
        const double x = corners[k][0] * width, y = corners[k][1] * height;
        quad[k][0] = m[0][0] * x + m[0][1] * y + m[0][2];
        quad[k][1] = m[1][0] * x + m[1][1] * y + m[1][2];
    }
}

template <class T, size_t N>
T pick(const T (&choices)[N]) {
    return choices[randomIn(0, int(N) - 1)];
}

/// Far more than any specification or work buffer of the images here, for the calls of maps that the query refused.
constexpr int64_t kAmple = 1 << 16;

/// What a query said, and what each function that it sizes said in exactly the memory that it reported.
struct Outcome {
    RvxStatus query;
    std::vector<std::pair<const char*, RvxStatus>> users;
    std::string what;
    /// A query of a volume that it does not warp as an image asks nothing of the map.
    bool judgesMap = true;
};

std::string describe(const char* family, const auto& matrix, const auto&... more) {
    std::ostringstream text;
    text.precision(17);
    text << family << " map";
    for (const auto& row : matrix)
        for (const double v : row) text << ' ' << v;
    ((text << more), ...);
    return text.str();
}

/// The memory that a query reported, or ample memory where it refused.
int64_t reported(RvxStatus query, int64_t bytes) { return query < 0 ? kAmple : bytes; }

/// What the set-ups of a specification take beside the map, drawn at random.
struct SetUpDraw {
    RvxiInterpolationType kind;
    RvxiBorderType border;
    RvxiSize src, dst;
    int channels;
    int smoothEdge;  ///< Only where the border takes it.
    double b, c;

    template <size_t N>
    static SetUpDraw of(const RvxiBorderType (&borders)[N], RvxiSize largestSource) {
        SetUpDraw d{};
        d.kind = pick({rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3});
        d.border = pick(borders);
        d.src = {randomIn(2, largestSource.width), randomIn(2, largestSource.height)};
        d.dst = {randomIn(1, 60), randomIn(1, 40)};
        d.channels = pick({1, 3, 4});
        const bool takesSmoothEdge = (d.border & 0x0F) == rvxBorderTransparent || d.border == rvxBorderInMem;
        d.smoothEdge = takesSmoothEdge ? randomIn(0, 1) : 0;
        d.b = randomIn(-1.0, 2.0), d.c = randomIn(-1.0, 2.0);
        return d;
    }

    /// The set-up of the interpolation, of `cubic`, `linear` and `nearest`, in a block and an initialisation buffer of
    /// the sizes that the query reported. `call` makes the call with the family's own leading arguments, the map's
    /// among them, and then those that every family's set-ups end with: the channels, the cubic's B and C, the border,
    /// `values`, the smooth edge and the blocks.
    RvxStatus setUp(RvxStatus query, int64_t specBytes, int64_t initBytes, const double* values, auto call, auto cubic,
                    auto linear, auto nearest) const {
        const Buffer block(reported(query, specBytes)), init(reported(query, initBytes));
        auto* const spec = block.data<RvxiWarpSpec>();
        if (kind == rvxInterpCubic3) return call(cubic, channels, b, c, border, values, smoothEdge, spec, init.data());
        return call(kind == rvxInterpLinear ? linear : nearest, channels, border, values, smoothEdge, spec);
    }
};

std::ostream& operator<<(std::ostream& out, const SetUpDraw& d) {
    return out << ", interpolation " << d.kind << ", border 0x" << std::hex << d.border << std::dec << ", source "
               << d.src.width << 'x' << d.src.height << ", destination " << d.dst.width << 'x' << d.dst.height;
}

constexpr double kValues[4] = {1, 2, 3, 4};

Outcome affine() {
    const RvxiBorderType borders[] = {0x01, 0x06, 0x07, 0xF0, 0x11, 0x41, 0x16, 0x27, 0x97, 0xF6, 0xF7, 0xF1};
    double c[2][3];
    drawMatrix(c);
    if (randomIn(0, 3) == 0) c[0][1] = c[1][0] = 0;
    const RvxiWarpDirection direction = randomIn(0, 1);
    const SetUpDraw d = SetUpDraw::of(borders, {20, 12});
    const RvxDataType type = pick({rvxDataType8u, rvxDataType16u, rvxDataType16s, rvxDataType32f, rvxDataType64f});
    const RvxiSizeL src{d.src.width, d.src.height}, dst{d.dst.width, d.dst.height};
    const bool wide = randomIn(0, 1);

    Outcome o;
    int64_t specBytes = 0, initBytes = 0;
    if (wide) {
        o.query = rvxiWarpAffineGetSize_L(src, dst, type, c, d.kind, direction, d.border, 0, &specBytes, &initBytes);
    } else {
        int narrowSpec = 0, narrowInit = 0;
        o.query = rvxiWarpAffineGetSize(d.src, d.dst, type, c, d.kind, direction, d.border, &narrowSpec, &narrowInit);
        specBytes = narrowSpec, initBytes = narrowInit;
    }
    const RvxStatus status =
        wide ? d.setUp(
                   o.query, specBytes, initBytes, kValues,
                   [&](auto init, auto... tail) { return init(src, dst, type, c, direction, tail...); },
                   rvxiWarpAffineCubicInit_L, rvxiWarpAffineLinearInit_L, rvxiWarpAffineNearestInit_L)
             : d.setUp(
                   o.query, specBytes, initBytes, kValues,
                   [&](auto init, auto... tail) { return init(d.src, d.dst, type, c, direction, tail...); },
                   rvxiWarpAffineCubicInit, rvxiWarpAffineLinearInit, rvxiWarpAffineNearestInit);
    o.users.push_back({"the affine set-up", status});
    o.what = describe("affine", c, d, ", direction ", direction, wide ? ", _L" : "");
    return o;
}

RvxiRect randomRegion(RvxiSize size) {
    const int x = randomIn(0, size.width - 1), y = randomIn(0, size.height - 1);
    return {x, y, randomIn(1, size.width - x + 2), randomIn(1, size.height - y + 2)};
}

Outcome perspective() {
    const RvxiBorderType borders[] = {0x01, 0x06, 0x07, 0xF0, 0x11, 0x46, 0x27, 0xF6, 0xF7, 0xF1};
    double c[3][3];
    drawMatrix(c);
    const RvxiWarpDirection direction = randomIn(0, 1);
    const SetUpDraw d = SetUpDraw::of(borders, {20, 12});
    const RvxDataType type = pick({rvxDataType8u, rvxDataType16u, rvxDataType16s, rvxDataType32f});
    const RvxiRect roi = randomIn(0, 1) ? rvxiWarpGetRectInfinite() : randomRegion(d.src);

    Outcome o;
    int specBytes = 0, initBytes = 0;
    o.query =
        rvxiWarpPerspectiveGetSize(d.src, roi, d.dst, type, c, d.kind, direction, d.border, &specBytes, &initBytes);
    const RvxStatus status = d.setUp(
        o.query, specBytes, initBytes, kValues,
        [&](auto init, auto... tail) { return init(d.src, roi, d.dst, type, c, direction, tail...); },
        rvxiWarpPerspectiveCubicInit, rvxiWarpPerspectiveLinearInit, rvxiWarpPerspectiveNearestInit);
    o.users.push_back({"the perspective set-up", status});
    o.what = describe("perspective", c, d, ", direction ", direction, ", region ", roi.x, ' ', roi.y, ' ', roi.width,
                      ' ', roi.height);
    return o;
}

Outcome quadrangles() {
    const RvxiBorderType borders[] = {0x07, 0xF0, 0xF1, 0xF6, 0xF7};
    double from[4][2], to[4][2];
    drawQuad(from);
    drawQuad(to);
    const RvxiWarpTransform transform = randomIn(0, 1) ? rvxWarpTransformAffine : rvxWarpTransformPerspective;
    SetUpDraw d = SetUpDraw::of(borders, {40, 40});
    if (d.kind == rvxInterpNearest && d.border == 0xF1) d.border = rvxBorderTransparent;
    const RvxDataType type =
        transform == rvxWarpTransformAffine && randomIn(0, 4) == 0 ? rvxDataType64f : rvxDataType32f;

    Outcome o;
    int specBytes = 0, initBytes = 0;
    o.query = rvxiWarpQuadGetSize(d.src, from, d.dst, to, transform, type, d.kind, d.border, &specBytes, &initBytes);
    const RvxStatus status = d.setUp(
        o.query, specBytes, initBytes, nullptr,
        [&](auto init, auto... tail) { return init(d.src, from, d.dst, to, transform, type, tail...); },
        rvxiWarpQuadCubicInit, rvxiWarpQuadLinearInit, rvxiWarpQuadNearestInit);
    o.users.push_back({"the quadrangle set-up", status});
    o.what = describe("quadrangle", from, describe(", to", to), d, ", transform ", transform);
    return o;
}

/// A size that a query may leave unwritten, with a status that is no error: then the call needs no memory.
constexpr int kUnwritten = -1;
int64_t reportedOrNone(RvxStatus query, int bytes) { return reported(query, bytes == kUnwritten ? 0 : bytes); }

/// What the bilinear warps take beside the map, drawn at random: 8u images of one channel and a region in each.
struct RegionsDraw {
    RvxiSize srcSize;
    Image<Rvx8u> src, dst;
    RvxiRect srcRoi, dstRoi;

    static RegionsDraw of(RvxiSize largestSource) {
        const RvxiSize srcSize{randomIn(2, largestSource.width), randomIn(2, largestSource.height)};
        RegionsDraw d{srcSize,
                      Image<Rvx8u>({srcSize.width, srcSize.height}),
                      Image<Rvx8u>({randomIn(1, 60), randomIn(1, 40)}),
                      randomRegion(srcSize),
                      {}};
        const int x = randomIn(0, d.dst.width() - 1), y = randomIn(0, d.dst.height() - 1);
        d.dstRoi = {x, y, randomIn(1, d.dst.width() - x), randomIn(1, d.dst.height() - y)};
        return d;
    }
};

std::ostream& operator<<(std::ostream& out, const RegionsDraw& d) {
    const RvxiRect &s = d.srcRoi, &r = d.dstRoi;
    return out << ", source " << d.srcSize.width << 'x' << d.srcSize.height << ", region " << s.x << ' ' << s.y << ' '
               << s.width << ' ' << s.height << ", destination region " << r.x << ' ' << r.y << ' ' << r.width << ' '
               << r.height;
}

Outcome bilinear() {
    double c[2][4];
    drawMatrix(c);
    if (randomIn(0, 1)) c[0][0] = c[1][0] = 0;
    const RvxiWarpDirection direction = randomIn(0, 1);
    const bool affine = c[0][0] == 0 && c[1][0] == 0;
    const int kind = (direction == rvxWarpForward && affine && randomIn(0, 3) == 0
                          ? rvxInterpCubic3
                          : pick({rvxInterpNearest, rvxInterpLinear, rvxInterpCubic})) |
                     (randomIn(0, 3) == 0 ? rvxSmoothEdge : 0);
    const RegionsDraw d = RegionsDraw::of({20, 12});

    Outcome o;
    int bytes = kUnwritten;
    o.query = rvxiWarpBilinearGetBufferSize(d.srcSize, d.srcRoi, d.dstRoi, direction, c, kind, &bytes);
    const Buffer buffer(reportedOrNone(o.query, bytes));
    const auto warp = direction == rvxWarpForward ? rvxiWarpBilinear_8u_C1R : rvxiWarpBilinearBack_8u_C1R;
    o.users.push_back({direction == rvxWarpForward ? "the bilinear warp" : "the backward bilinear warp",
                       warp(d.src.data(), d.srcSize, d.src.step(), d.srcRoi, d.dst.data(), d.dst.step(), d.dstRoi, c,
                            kind, buffer.data())});
    o.what = describe("bilinear", c, ", interpolation ", kind, ", direction ", direction, d);
    return o;
}

Outcome bilinearQuadrangles() {
    double from[4][2], to[4][2];
    drawQuad(from);
    drawQuad(to);
    const int kind = pick({rvxInterpNearest, rvxInterpLinear, rvxInterpCubic}) | (randomIn(0, 3) ? 0 : rvxSmoothEdge);
    const RegionsDraw d = RegionsDraw::of({40, 40});

    Outcome o;
    int bytes = kUnwritten;
    o.query = rvxiWarpBilinearQuadGetBufferSize(d.srcSize, d.srcRoi, from, d.dstRoi, to, kind, &bytes);
    const Buffer buffer(reportedOrNone(o.query, bytes));
    o.users.push_back({"the bilinear quadrangle warp",
                       rvxiWarpBilinearQuad_8u_C1R(d.src.data(), d.srcSize, d.src.step(), d.srcRoi, from, d.dst.data(),
                                                   d.dst.step(), d.dstRoi, to, kind, buffer.data())});
    o.what = describe("bilinear quadrangle", from, describe(", to", to), ", interpolation ", kind, d);
    return o;
}

RvxrCuboid randomCuboid(RvxrVolume volume, int beyond) {
    const int x = randomIn(0, volume.width - 1), y = randomIn(0, volume.height - 1), z = randomIn(0, volume.depth - 1);
    return {x,
            y,
            z,
            randomIn(1, volume.width - x + beyond),
            randomIn(1, volume.height - y + beyond),
            randomIn(1, volume.depth - z + beyond)};
}

Outcome volume() {
    double c[3][4];
    drawMatrix(c);
    if (randomIn(0, 1)) c[2][0] = c[2][1] = 0, c[0][2] = c[1][2] = 0;
    const int kind =
        pick({rvxInterpNearest, rvxInterpLinear, rvxInterpCubic, rvxInterpCubic2, rvxInterpCubic3, rvxInterpCubic4});
    const RvxrVolume srcVolume{randomIn(1, 12), randomIn(1, 10), randomIn(0, 1) ? 1 : randomIn(2, 5)},
        dstVolume{randomIn(1, 30), randomIn(1, 20), randomIn(1, 4)};
    const RvxrCuboid srcVoi = randomCuboid(srcVolume, 2), dstVoi = randomCuboid(dstVolume, 0);
    const int64_t srcPlane = int64_t{srcVolume.width} * srcVolume.height,
                  dstPlane = int64_t{dstVolume.width} * dstVolume.height;
    const Buffer src(srcPlane * srcVolume.depth), dst(dstPlane * dstVolume.depth);

    Outcome o;
    int bytes = kUnwritten;
    o.query = rvxrWarpAffineGetBufSize(srcVolume, srcVoi, dstVoi, c, 1, kind, &bytes);
    o.judgesMap = srcVolume.depth == 1;
    const Buffer buffer(reportedOrNone(o.query, bytes));
    o.users.push_back({"the volume warp",
                       rvxrWarpAffine_8u_C1V(src.data(), srcVolume, srcVolume.width, int(srcPlane), srcVoi, dst.data(),
                                             dstVolume.width, int(dstPlane), dstVoi, c, kind, buffer.data())});
    o.what = describe("volume", c, ", interpolation ", kind, ", source ", srcVolume.width, 'x', srcVolume.height, 'x',
                      srcVolume.depth);
    return o;
}

struct Family {
    const char* name;
    Outcome (*draw)();
};

constexpr Family kFamilies[] = {
    {"affine", affine},
    {"perspective", perspective},
    {"quadrangle", quadrangles},
    {"bilinear", bilinear},
    {"bilinear quadrangle", bilinearQuadrangles},
    {"volume", volume},
};

TEST(SizeQueries, RefuseJustTheMapsThatTheirSetUpsRefuse) {
    const int rounds = sweep::isLong() ? 20000 : 2000;
    for (const Family& family : kFamilies) {
        int refused = 0, accepted = 0;
        bool agrees = true;
        for (int round = 0; round < rounds && agrees; ++round) {
            const Outcome o = family.draw();
            (o.query < 0 ? refused : accepted) += 1;
            for (const auto& [user, status] : o.users) {
                if (!o.judgesMap) continue;
                // Where both refuse, the order of their checks may tell different faults first, but a map that the
                // query calls bad is bad to the set-up too.
                const bool mapIsBad = o.query == rvxStsBadCoefficients || o.query == rvxStsBadQuad;
                agrees = o.query < 0 ? status < 0 && (!mapIsBad || status == o.query) : status >= 0;
                if (!agrees) ADD_FAILURE() << user << ": " << status << ", the query: " << o.query << ", " << o.what;
            }
        }
        // The draws reach both sides of the line between sound and degenerate maps.
        EXPECT_TRUE(!agrees || (refused > rounds / 50 && accepted > rounds / 50))
            << family.name << ": " << refused << " refused, " << accepted << " accepted";
    }
}

}  // namespace
}  // namespace rvx::test
