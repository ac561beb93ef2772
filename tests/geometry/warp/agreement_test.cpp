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

/// A random matrix; a quarter of them with a second row all but a multiple of the first, at the edge of singular.
template <size_t Rows, size_t Columns>
void drawMatrix(double (&c)[Rows][Columns]) {
    for (auto& row : c)
        for (double& v : row) v = randomEntry();
    if (randomIn(0, 3) > 0) return;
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

Outcome affine() {
    const RvxiInterpolationType kinds[] = {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3};
    const RvxiBorderType borders[] = {0x01, 0x06, 0x07, 0xF0, 0x11, 0x41, 0x16, 0x27, 0x97, 0xF6, 0xF7, 0xF1};
    const RvxDataType types[] = {rvxDataType8u, rvxDataType16u, rvxDataType16s, rvxDataType32f, rvxDataType64f};
    double c[2][3];
    drawMatrix(c);
    if (randomIn(0, 3) == 0) c[0][1] = c[1][0] = 0;
    const RvxiWarpDirection direction = randomIn(0, 1);
    const RvxiInterpolationType kind = pick(kinds);
    const RvxiBorderType border = pick(borders);
    const RvxDataType type = pick(types);
    const RvxiSize src{randomIn(2, 20), randomIn(2, 12)}, dst{randomIn(1, 60), randomIn(1, 40)};
    const int channels = pick({1, 3, 4});
    const double values[4] = {1, 2, 3, 4};
    const int smoothEdge = (border & 0x0F) == rvxBorderTransparent || border == rvxBorderInMem ? randomIn(0, 1) : 0;
    const bool wide = randomIn(0, 1);

    Outcome o;
    int64_t specBytes = 0, initBytes = 0;
    if (wide) {
        o.query = rvxiWarpAffineGetSize_L({src.width, src.height}, {dst.width, dst.height}, type, c, kind, direction,
                                          border, 0, &specBytes, &initBytes);
    } else {
        int narrowSpec = 0, narrowInit = 0;
        o.query = rvxiWarpAffineGetSize(src, dst, type, c, kind, direction, border, &narrowSpec, &narrowInit);
        specBytes = narrowSpec, initBytes = narrowInit;
    }
    const Buffer block(reported(o.query, specBytes)), init(reported(o.query, initBytes));
    auto* const spec = block.data<RvxiWarpSpec>();
    const RvxiSizeL srcL{src.width, src.height}, dstL{dst.width, dst.height};
    RvxStatus status;
    if (kind == rvxInterpCubic3) {
        const double b = randomIn(-1.0, 2.0), cc = randomIn(-1.0, 2.0);
        status = wide ? rvxiWarpAffineCubicInit_L(srcL, dstL, type, c, direction, channels, b, cc, border, values,
                                                  smoothEdge, spec, init.data())
                      : rvxiWarpAffineCubicInit(src, dst, type, c, direction, channels, b, cc, border, values,
                                                smoothEdge, spec, init.data());
    } else if (kind == rvxInterpLinear) {
        status =
            wide
                ? rvxiWarpAffineLinearInit_L(srcL, dstL, type, c, direction, channels, border, values, smoothEdge, spec)
                : rvxiWarpAffineLinearInit(src, dst, type, c, direction, channels, border, values, smoothEdge, spec);
    } else {
        status =
            wide ? rvxiWarpAffineNearestInit_L(srcL, dstL, type, c, direction, channels, border, values, smoothEdge,
                                               spec)
                 : rvxiWarpAffineNearestInit(src, dst, type, c, direction, channels, border, values, smoothEdge, spec);
    }
    o.users.push_back({"the affine set-up", status});
    o.what =
        describe("affine", c, ", interpolation ", kind, ", border ", border, ", direction ", direction, ", source ",
                 src.width, 'x', src.height, ", destination ", dst.width, 'x', dst.height, wide ? "_L" : "");
    return o;
}

RvxiRect randomRegion(RvxiSize size) {
    const int x = randomIn(0, size.width - 1), y = randomIn(0, size.height - 1);
    return {x, y, randomIn(1, size.width - x + 2), randomIn(1, size.height - y + 2)};
}

Outcome perspective() {
    const RvxiInterpolationType kinds[] = {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3};
    const RvxiBorderType borders[] = {0x01, 0x06, 0x07, 0xF0, 0x11, 0x46, 0x27, 0xF6, 0xF7, 0xF1};
    const RvxDataType types[] = {rvxDataType8u, rvxDataType16u, rvxDataType16s, rvxDataType32f};
    double c[3][3];
    drawMatrix(c);
    const RvxiWarpDirection direction = randomIn(0, 1);
    const RvxiInterpolationType kind = pick(kinds);
    const RvxiBorderType border = pick(borders);
    const RvxDataType type = pick(types);
    const RvxiSize src{randomIn(2, 20), randomIn(2, 12)}, dst{randomIn(1, 60), randomIn(1, 40)};
    const RvxiRect roi = randomIn(0, 1) ? rvxiWarpGetRectInfinite() : randomRegion(src);
    const int channels = pick({1, 3, 4});
    const double values[4] = {1, 2, 3, 4};
    const int smoothEdge = (border & 0x0F) == rvxBorderTransparent || border == rvxBorderInMem ? randomIn(0, 1) : 0;

    Outcome o;
    int specBytes = 0, initBytes = 0;
    o.query = rvxiWarpPerspectiveGetSize(src, roi, dst, type, c, kind, direction, border, &specBytes, &initBytes);
    const Buffer block(reported(o.query, specBytes)), init(reported(o.query, initBytes));
    auto* const spec = block.data<RvxiWarpSpec>();
    RvxStatus status;
    if (kind == rvxInterpCubic3)
        status = rvxiWarpPerspectiveCubicInit(src, roi, dst, type, c, direction, channels, 0, 0.5, border, values,
                                              smoothEdge, spec, init.data());
    else if (kind == rvxInterpLinear)
        status = rvxiWarpPerspectiveLinearInit(src, roi, dst, type, c, direction, channels, border, values, smoothEdge,
                                               spec);
    else
        status = rvxiWarpPerspectiveNearestInit(src, roi, dst, type, c, direction, channels, border, values, smoothEdge,
                                                spec);
    o.users.push_back({"the perspective set-up", status});
    o.what = describe("perspective", c, ", interpolation ", kind, ", border ", border, ", direction ", direction,
                      ", source ", src.width, 'x', src.height, ", region ", roi.x, ' ', roi.y, ' ', roi.width, ' ',
                      roi.height, ", destination ", dst.width, 'x', dst.height);
    return o;
}

Outcome quadrangles() {
    const RvxiInterpolationType kinds[] = {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic3};
    const RvxiBorderType borders[] = {0x07, 0xF0, 0xF1, 0xF6, 0xF7};
    double from[4][2], to[4][2];
    drawQuad(from);
    drawQuad(to);
    const RvxiWarpTransform transform = randomIn(0, 1) ? rvxWarpTransformAffine : rvxWarpTransformPerspective;
    const RvxiInterpolationType kind = pick(kinds);
    RvxiBorderType border = pick(borders);
    if (kind == rvxInterpNearest && border == 0xF1) border = rvxBorderTransparent;
    const RvxDataType type =
        transform == rvxWarpTransformAffine && randomIn(0, 4) == 0 ? rvxDataType64f : rvxDataType32f;
    const RvxiSize src{randomIn(2, 40), randomIn(2, 40)}, dst{randomIn(1, 60), randomIn(1, 40)};
    const int channels = pick({1, 3, 4});
    const int smoothEdge = (border & 0x0F) == rvxBorderTransparent || border == rvxBorderInMem ? randomIn(0, 1) : 0;

    Outcome o;
    int specBytes = 0, initBytes = 0;
    o.query = rvxiWarpQuadGetSize(src, from, dst, to, transform, type, kind, border, &specBytes, &initBytes);
    const Buffer block(reported(o.query, specBytes)), init(reported(o.query, initBytes));
    auto* const spec = block.data<RvxiWarpSpec>();
    RvxStatus status;
    if (kind == rvxInterpCubic3)
        status = rvxiWarpQuadCubicInit(src, from, dst, to, transform, type, channels, 0, 0.5, border, nullptr,
                                       smoothEdge, spec, init.data());
    else if (kind == rvxInterpLinear)
        status =
            rvxiWarpQuadLinearInit(src, from, dst, to, transform, type, channels, border, nullptr, smoothEdge, spec);
    else
        status =
            rvxiWarpQuadNearestInit(src, from, dst, to, transform, type, channels, border, nullptr, smoothEdge, spec);
    o.users.push_back({"the quadrangle set-up", status});
    o.what = describe("quadrangle", from, describe(", to", to), ", transform ", transform, ", interpolation ", kind,
                      ", border ", border, ", source ", src.width, 'x', src.height, ", destination ", dst.width, 'x',
                      dst.height);
    return o;
}

/// A size that a query may leave unwritten, with a status that is no error: then the call needs no memory.
constexpr int kUnwritten = -1;
int64_t reportedOrNone(RvxStatus query, int bytes) { return reported(query, bytes == kUnwritten ? 0 : bytes); }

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
    const RvxiSize srcSize{randomIn(2, 20), randomIn(2, 12)};
    const Image<Rvx8u> src({srcSize.width, srcSize.height}), dst({randomIn(1, 60), randomIn(1, 40)});
    const RvxiRect srcRoi = randomRegion(srcSize);
    const int x = randomIn(0, dst.width() - 1), y = randomIn(0, dst.height() - 1);
    const RvxiRect dstRoi{x, y, randomIn(1, dst.width() - x), randomIn(1, dst.height() - y)};

    Outcome o;
    int bytes = kUnwritten;
    o.query = rvxiWarpBilinearGetBufferSize(srcSize, srcRoi, dstRoi, direction, c, kind, &bytes);
    const Buffer buffer(reportedOrNone(o.query, bytes));
    const auto warp = direction == rvxWarpForward ? rvxiWarpBilinear_8u_C1R : rvxiWarpBilinearBack_8u_C1R;
    o.users.push_back(
        {direction == rvxWarpForward ? "the bilinear warp" : "the backward bilinear warp",
         warp(src.data(), srcSize, src.step(), srcRoi, dst.data(), dst.step(), dstRoi, c, kind, buffer.data())});
    o.what = describe("bilinear", c, ", interpolation ", kind, ", direction ", direction, ", source ", srcSize.width,
                      'x', srcSize.height, ", region ", srcRoi.x, ' ', srcRoi.y, ' ', srcRoi.width, ' ', srcRoi.height,
                      ", destination region ", x, ' ', y, ' ', dstRoi.width, ' ', dstRoi.height);
    return o;
}

Outcome bilinearQuadrangles() {
    double from[4][2], to[4][2];
    drawQuad(from);
    drawQuad(to);
    const int kind = pick({rvxInterpNearest, rvxInterpLinear, rvxInterpCubic}) | (randomIn(0, 3) ? 0 : rvxSmoothEdge);
    const RvxiSize srcSize{randomIn(2, 40), randomIn(2, 40)};
    const Image<Rvx8u> src({srcSize.width, srcSize.height}), dst({randomIn(1, 60), randomIn(1, 40)});
    const RvxiRect srcRoi = randomRegion(srcSize);
    const int x = randomIn(0, dst.width() - 1), y = randomIn(0, dst.height() - 1);
    const RvxiRect dstRoi{x, y, randomIn(1, dst.width() - x), randomIn(1, dst.height() - y)};

    Outcome o;
    int bytes = kUnwritten;
    o.query = rvxiWarpBilinearQuadGetBufferSize(srcSize, srcRoi, from, dstRoi, to, kind, &bytes);
    const Buffer buffer(reportedOrNone(o.query, bytes));
    o.users.push_back({"the bilinear quadrangle warp",
                       rvxiWarpBilinearQuad_8u_C1R(src.data(), srcSize, src.step(), srcRoi, from, dst.data(),
                                                   dst.step(), dstRoi, to, kind, buffer.data())});
    o.what = describe("bilinear quadrangle", from, describe(", to", to), ", interpolation ", kind, ", source ",
                      srcSize.width, 'x', srcSize.height, ", region ", srcRoi.x, ' ', srcRoi.y, ' ', srcRoi.width, ' ',
                      srcRoi.height, ", destination region ", x, ' ', y, ' ', dstRoi.width, ' ', dstRoi.height);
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
