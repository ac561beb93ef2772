// The bilinear and quadrangle warps in the guarded sweep: each export under each interpolation, over affine and bent
// maps, with each region of the destination given its own work buffer of exactly the reported size; and the affine
// and perspective warps of the specifications that the quadrangle set-ups build.
#include <rvxip/perspective.h>

#include <cmath>

#include "geometry/warp/bilinear/bilinear_forms.h"
#include "geometry/warp/geometry_sweep.h"
#include "geometry/warp/perspective_forms.h"
#include "geometry/warp/warp_support.h"
#include "geometry/warp/warp_sweep.h"

namespace rvx::test {
namespace {

int atLeast2(int side) { return std::max(side, 2); }

/// One work buffer for every tile of `dst`, of the largest size that query(tile, pBytes) reports into a guarded int. A
/// query that refuses a tile, as for a quadrangle that degenerates at the smallest sizes, allows the warp to refuse it
/// too.
template <class Query>
Buffer& largestForTiles(sweep::Call& call, ImageMemory& dst, Query query) {
    int largest = 0;
    const sweep::Reported bytes(call);
    call.eachTile(dst, [&](RvxiRect tile) {
        *bytes.pointer() = 0;
        const RvxStatus status = query(tile, bytes.pointer());
        if (status < 0) call.allow(status);
        largest = std::max<int>(largest, bytes);
    });
    return call.work(largest);
}

struct Kind {
    const char* name;
    int interpolation;
};
constexpr Kind kKinds[] = {{"nearest", rvxInterpNearest},
                           {"linear", rvxInterpLinear},
                           {"Lagrange cubic", rvxInterpCubic},
                           {"linear, smooth edge", rvxInterpLinear | int(rvxSmoothEdge)}};
constexpr Kind kCatmullRom{"Catmull-Rom cubic", rvxInterpCubic3};

/// A bilinear map that carries a source of a little more than the destination's size over it, bent or affine.
struct Coefficients {
    double c[2][4];
};
Coefficients mapOf(RvxiSize dst, RvxiWarpDirection direction, bool bent) {
    // Turned a little, so that the corners fall outside, and bent by up to a few pixels over 70.
    const double bend = bent ? 0.0015 : 0, turn = 0.12;
    const double scale = direction == rvxWarpForward ? 0.95 : 1.05;
    return {{{bend, scale, turn, direction == rvxWarpForward ? 0.5 : -0.5 + 0.02 * dst.height},
             {-bend, -turn, scale, direction == rvxWarpForward ? 0.25 + 0.1 * dst.width : -0.25}}};
}

template <class T>
void addBilinear(std::vector<sweep::Path>& paths, const BilinearWarp<T>& w) {
    std::vector<Kind> kinds(std::begin(kKinds), std::end(kKinds));
    if (w.direction == rvxWarpForward) kinds.push_back(kCatmullRom);
    for (const Kind& kind : kinds)
        for (const bool bent : {false, true}) {
            if (bent && kind.interpolation == rvxInterpCubic3) continue;  // only affine maps take it
            const auto body = [w, kind, bent](sweep::Call& call) {
                const RvxiSize srcSize{atLeast2(call.width() + 2), atLeast2(call.height() + 1)};
                const RvxiRect srcRoi{0, 0, srcSize.width, srcSize.height};
                const Coefficients m = mapOf(call.size(), w.direction, bent);
                const auto* c = call.inputOf(m.c, 2);
                auto& src = call.source<T>(srcSize.width, srcSize.height, w.channels);
                auto& dst = call.destination<T>(call.width(), call.height(), w.channels);
                Buffer& work = largestForTiles(call, dst, [&](RvxiRect tile, int* bytes) {
                    // The backward warp refuses a region one pixel wide or high, whose quadrangle is degenerate; the
                    // query of a bent map does not look at it.
                    if (w.direction == rvxWarpBackward && std::min(tile.width, tile.height) == 1)
                        call.allow(rvxStsBadCoefficients);
                    return call(rvxiWarpBilinearGetBufferSize, srcSize, srcRoi, tile, w.direction, c,
                                kind.interpolation, bytes);
                });
                call.eachTile(dst, [&](RvxiRect tile) {
                    call(w.function.function, static_cast<const T*>(src.data()), srcSize,
                         sweep::PositiveStep{src.step()}, srcRoi, dst.data(), sweep::PositiveStep{dst.step()}, tile, c,
                         kind.interpolation, work.data());
                });
            };
            paths.push_back({.name = std::string(w.function.name) + ", " + kind.name + (bent ? ", bent" : ", affine"),
                             .body = body,
                             .tiled = true,
                             .drawn = kDrawn});
        }
}

/// A convex quadrangle inside a box of the given size, a little off its corners.
struct Quadrangle {
    double v[4][2];
};
Quadrangle quadrangleIn(RvxiSize box, double skew) {
    const double w = box.width - 1, h = box.height - 1;
    return {{{0.1 * w + skew, 0.05 * h}, {0.95 * w, 0.15 * h + skew}, {0.85 * w - skew, h}, {0, 0.9 * h - skew}}};
}

template <class T>
void addQuadrangle(std::vector<sweep::Path>& paths, const QuadWarp<T>& w) {
    for (const Kind& kind : kKinds) {
        const auto body = [w, kind](sweep::Call& call) {
            const RvxiSize srcSize{atLeast2(call.width() + 1), atLeast2(call.height() + 2)};
            const RvxiRect srcRoi{0, 0, srcSize.width, srcSize.height};
            const Quadrangle from = quadrangleIn(srcSize, 0.25), to = quadrangleIn(call.size(), 0.5);
            const auto* srcQuad = call.inputOf(from.v, 4);
            const auto* dstQuad = call.inputOf(to.v, 4);
            auto& src = call.source<T>(srcSize.width, srcSize.height, w.channels);
            auto& dst = call.destination<T>(call.width(), call.height(), w.channels);
            Buffer& work = largestForTiles(call, dst, [&](RvxiRect tile, int* bytes) {
                return call(rvxiWarpBilinearQuadGetBufferSize, srcSize, srcRoi, srcQuad, tile, dstQuad,
                            kind.interpolation, bytes);
            });
            call.eachTile(dst, [&](RvxiRect tile) {
                call(w.function.function, static_cast<const T*>(src.data()), srcSize, sweep::PositiveStep{src.step()},
                     srcRoi, srcQuad, dst.data(), sweep::PositiveStep{dst.step()}, tile, dstQuad, kind.interpolation,
                     work.data());
            });
        };
        paths.push_back(
            {.name = std::string(w.function.name) + ", " + kind.name, .body = body, .tiled = true, .drawn = kDrawn});
    }
}

/// The quadrangle set-up's arguments but its blocks.
struct QuadSetup {
    RvxiSize src, dst;
    RvxiWarpTransform transform;
    RvxDataType type;
    RvxiInterpolationType interpolation;
    int channels;
    RvxiBorderType border;
};

RvxStatus setUpQuadrangle(QuadSetup s, const double (*from)[2], const double (*to)[2], RvxiWarpSpec* spec,
                          Rvx8u* initBuffer) {
    if (s.interpolation == rvxInterpCubic3)
        return RVX_NAMED(rvxiWarpQuadCubicInit)(s.src, from, s.dst, to, s.transform, s.type, s.channels, 0, 0.5,
                                                s.border, nullptr, 0, spec, initBuffer);
    return (s.interpolation == rvxInterpLinear ? RVX_NAMED(rvxiWarpQuadLinearInit)
                                               : RVX_NAMED(rvxiWarpQuadNearestInit))(
        s.src, from, s.dst, to, s.transform, s.type, s.channels, s.border, nullptr, 0, spec);
}

struct QuadBorder {
    const char* name;
    RvxiBorderType type;
};
constexpr QuadBorder kQuadBorders[] = {{"transparent", rvxBorderTransparent}, {"in memory", rvxBorderInMem}};

/// A path of the affine or perspective warp `warp` on the specification of a quadrangle set-up.
template <class T, class Warp>
sweep::Path quadrangleSpecPath(std::string name, RvxiWarpTransform transform, RvxiInterpolationType interpolation,
                               int channels, QuadBorder border, Warp warp) {
    const auto body = [=](sweep::Call& call) {
        const RvxiSize srcSize{atLeast2(call.width() + 1), atLeast2(call.height() + 2)};
        const Quadrangle from = quadrangleIn(srcSize, 0.25), to = quadrangleIn(call.size(), 0.5);
        const QuadSetup s{srcSize, call.size(), transform, kDataType<T>, interpolation, channels, border.type};
        const auto* srcQuad = call.inputOf(from.v, 4);
        const auto* dstQuad = call.inputOf(to.v, 4);
        const sweep::Reported specSize(call), initSize(call);
        RvxStatus query;
        {
            const sweep::Call::Allowance degenerate(call, rvxStsBadQuad);  // a quadrangle at the smallest sizes
            call.expect({});
            query = call(rvxiWarpQuadGetSize, s.src, srcQuad, s.dst, dstQuad, transform, s.type, interpolation,
                         border.type, specSize.pointer(), initSize.pointer());
            call.expect({.emptySize = rvxStsNoOperation});
        }
        if (query < 0) return;
        const int specBytes = specSize, initBytes = initSize;
        auto& spec = call.work(specBytes);
        auto& init = call.work(initBytes);
        const SetUpAs setUp{initNameOf("rvxiWarpQuad", interpolation), setUpQuadrangle};
        const RvxStatus status =
            interpolation == rvxInterpCubic3
                ? call(setUp, s, srcQuad, dstQuad, spec.data<RvxiWarpSpec>(), init.data())
                : call(setUp, s, srcQuad, dstQuad, spec.data<RvxiWarpSpec>(), sweep::MayBeNull<Rvx8u>{init.data()});
        if (status < 0) return;
        call.freeze(spec);
        // Cubic taps under the in-memory border read the caller's memory around the source, as the affine and
        // perspective warps' paths say.
        const int before = interpolation == rvxInterpCubic3 && border.type == rvxBorderInMem ? 1 : 0;
        const int after = transform == rvxWarpTransformAffine ? 2 * before : before;
        auto& src = call.source<T>(srcSize.width + before + after, srcSize.height + before + after, channels);
        auto& dst = call.destination<T>(call.width(), call.height(), channels);
        const kinds::Kind own{transform == rvxWarpTransformAffine ? kinds::Family::affine : kinds::Family::perspective,
                              interpolation, kDataType<T>, channels};
        warpTiles(call, static_cast<const T*>(src.data(before, before)), src.step(), dst,
                  spec.data<const RvxiWarpSpec>(), specBytes, own,
                  [&](const T* from, int64_t srcStep, T* to, int64_t dstStep, RvxiRect tile,
                      const sweep::SpecBlock<const RvxiWarpSpec>& s, Rvx8u* buffer) {
                      call(warp, from, sweep::ElementStep{srcStep, sizeof(T)}, to,
                           sweep::ElementStep{dstStep, sizeof(T)}, RvxiPoint{tile.x, tile.y},
                           RvxiSize{tile.width, tile.height}, s, buffer);
                  });
    };
    // As the affine and perspective warps say: all but the affine nearest round in the caller's mode.
    const bool followed = transform == rvxWarpTransformPerspective || interpolation != rvxInterpNearest;
    return {.name = name + " of a quadrangle set-up, " + border.name + " border",
            .body = body,
            .tiled = true,
            .drawn = kDrawn,
            .wholeElementSteps = true,
            .statuses = {.emptySize = rvxStsNoOperation},
            .modes = {.followed = followed}};
}

/// The geometry queries of bilinear maps, under a mildly bent one.
void addGeometry(std::vector<sweep::Path>& paths) {
    static constexpr double kBent[2][4] = {{1e-4, 0.9, 0.1, 2}, {2e-4, -0.1, 1.05, 1}};
    paths.push_back({"rvxiGetBilinearQuad, rvxiGetBilinearBound, rvxiGetBilinearTransform", [](sweep::Call& call) {
                         askGeometry(call, geometryRegionOf(call), kBent, rvxiGetBilinearQuad, rvxiGetBilinearBound,
                                     rvxiGetBilinearTransform);
                     }});
}

TEST(Sweep, BilinearWarp) {
    std::vector<sweep::Path> paths;
    forEachBilinearWarp([&](const auto& w) { addBilinear(paths, w); });
    forEachQuadWarp([&](const auto& w) { addQuadrangle(paths, w); });
    for (const QuadBorder& border : kQuadBorders) {
        const auto affine = [&](const auto& form) {
            using T = typename std::decay_t<decltype(form)>::Element;
            if (!form.isL)
                paths.push_back(quadrangleSpecPath<T>(form.name, rvxWarpTransformAffine, form.interpolation,
                                                      form.channels, border, form.narrow));
        };
        forEachForm(affine);
        forEachCubicForm(affine);
        forEachPerspectiveForm([&](const auto& form) {
            using T = typename std::decay_t<decltype(form)>::Element;
            paths.push_back(quadrangleSpecPath<T>(std::string("rvxiWarpPerspective") + form.name,
                                                  rvxWarpTransformPerspective, form.interpolation, form.channels,
                                                  border, form.call));
        });
    }
    addGeometry(paths);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
