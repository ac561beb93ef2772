// The affine and perspective warps in the guarded sweep: every export under every border kind, over maps that reach the
// general, resampling and copying kernels, with the set-up's blocks and each tile's work buffer guarded too.
#include <rvxip/perspective.h>

#include <cmath>
#include <cstring>

#include "geometry/warp/geometry_sweep.h"
#include "geometry/warp/perspective_forms.h"
#include "geometry/warp/warp_support.h"
#include "geometry/warp/warp_sweep.h"

namespace rvx::test {
namespace {

struct Border {
    const char* name;
    RvxiBorderType type;
    int smoothEdge = 0;
    bool region = false;  ///< Perspective only: a source region that the source image is cut to.
};

const std::vector<Border> kAffineBorders = {
    {"transparent", rvxBorderTransparent}, {"transparent, smooth edge", rvxBorderTransparent, 1},
    {"in memory", rvxBorderInMem},         {"replicated", rvxBorderReplicate},
    {"constant", rvxBorderConst},
};
const std::vector<Border> kPerspectiveBorders = [] {
    auto borders = kAffineBorders;
    borders.push_back({"replicated source region", rvxBorderReplicate, 0, true});
    borders.push_back({"constant source region", rvxBorderConst, 0, true});
    return borders;
}();

/// The maps, each of which takes the set-up to kernels of its own. The cases of a path take them in turn.
enum class MapKind { turned, scaled, shifted };
MapKind mapKindOf(const sweep::Call& call) { return MapKind((call.width() + 2 * call.height()) % 3); }

/// A map with its source size for a destination of the given size. The source is never narrower or lower than 2.
struct Geometry {
    RvxiSize src;
    double c[3][3];
    RvxiWarpDirection direction;
};

Geometry geometryOf(MapKind kind, RvxiSize dst, bool perspective) {
    const auto atLeast2 = [](int side) { return std::max(side, 2); };
    Geometry g{};
    g.c[2][2] = 1;
    switch (kind) {
    case MapKind::turned: {
        // Destination to source: a turn by 0.3 radians and a scale by 1.1 about the centres, whose corners fall outside.
        g.src = {atLeast2(dst.width + 2), atLeast2(dst.height + 1)};
        g.direction = rvxWarpBackward;
        const double s = 1.1 * std::sin(0.3), k = 1.1 * std::cos(0.3);
        const double dx = (dst.width - 1) / 2.0, dy = (dst.height - 1) / 2.0;
        const double sx = (g.src.width - 1) / 2.0, sy = (g.src.height - 1) / 2.0;
        g.c[0][0] = k, g.c[0][1] = -s, g.c[0][2] = sx - k * dx + s * dy;
        g.c[1][0] = s, g.c[1][1] = k, g.c[1][2] = sy - s * dx - k * dy;
        if (perspective) g.c[2][0] = 0.004, g.c[2][1] = -0.003, g.c[2][2] = 1.01;
        break;
    }
    case MapKind::scaled:
        // Source to destination: narrower by 4/5 and higher by 4/3, with a shift of a fraction.
        g.src = {atLeast2((dst.width * 5 + 3) / 4), atLeast2((dst.height * 3 + 3) / 4)};
        g.direction = rvxWarpForward;
        g.c[0][0] = double(dst.width) / g.src.width, g.c[0][2] = 0.25;
        g.c[1][1] = double(dst.height) / g.src.height, g.c[1][2] = -0.375;
        break;
    case MapKind::shifted:
        g.src = {atLeast2(dst.width), atLeast2(dst.height)};
        g.direction = rvxWarpBackward;
        g.c[0][0] = 1, g.c[0][2] = 2;
        g.c[1][1] = 1, g.c[1][2] = -1;
        break;
    }
    return g;
}

/// The set-up's arguments but its blocks, which the sweep is given apart so that it checks them.
struct Setup {
    RvxiSize src, dst;
    RvxiRect roi;  ///< Perspective only.
    RvxDataType type;
    RvxiInterpolationType interpolation;
    RvxiWarpDirection direction;
    int channels;
    RvxiBorderType border;
    int smoothEdge;
    bool isL;
};

constexpr CubicFilter kFilter{0.25, 0.5};

RvxStatus setUpAffine(Setup s, const double (*c)[3], const double* value, RvxiWarpSpec* spec, Rvx8u* initBuffer) {
    const RvxiSizeL srcL{s.src.width, s.src.height}, dstL{s.dst.width, s.dst.height};
    if (s.interpolation == rvxInterpCubic3)
        return s.isL ? RVX_NAMED(rvxiWarpAffineCubicInit_L)(srcL, dstL, s.type, c, s.direction, s.channels, kFilter.b,
                                                            kFilter.c, s.border, value, s.smoothEdge, spec, initBuffer)
                     : RVX_NAMED(rvxiWarpAffineCubicInit)(s.src, s.dst, s.type, c, s.direction, s.channels, kFilter.b,
                                                          kFilter.c, s.border, value, s.smoothEdge, spec, initBuffer);
    const bool linear = s.interpolation == rvxInterpLinear;
    if (s.isL)
        return (linear ? RVX_NAMED(rvxiWarpAffineLinearInit_L) : RVX_NAMED(rvxiWarpAffineNearestInit_L))(
            srcL, dstL, s.type, c, s.direction, s.channels, s.border, value, s.smoothEdge, spec);
    return (linear ? RVX_NAMED(rvxiWarpAffineLinearInit) : RVX_NAMED(rvxiWarpAffineNearestInit))(
        s.src, s.dst, s.type, c, s.direction, s.channels, s.border, value, s.smoothEdge, spec);
}

RvxStatus setUpPerspective(Setup s, const double (*c)[3], const double* value, RvxiWarpSpec* spec, Rvx8u* initBuffer) {
    if (s.interpolation == rvxInterpCubic3)
        return RVX_NAMED(rvxiWarpPerspectiveCubicInit)(s.src, s.roi, s.dst, s.type, c, s.direction, s.channels,
                                                       kFilter.b, kFilter.c, s.border, value, s.smoothEdge, spec,
                                                       initBuffer);
    return (s.interpolation == rvxInterpLinear ? RVX_NAMED(rvxiWarpPerspectiveLinearInit)
                                               : RVX_NAMED(rvxiWarpPerspectiveNearestInit))(
        s.src, s.roi, s.dst, s.type, c, s.direction, s.channels, s.border, value, s.smoothEdge, spec);
}

/// How far the caller's rounding may move the results of a float warp that interpolates, none of whose inputs lies
/// beyond `largest` in magnitude: a window of values that cancel keeps the moves of its terms.
/// - Linear: three interpolations a + t (b - a) of two roundings each, on values below twice the largest, and the two
///   fractions, rounded once each, which reach results through differences of that size: 12 roundings in all.
/// - Cubic: 16 products of a row weight, a column weight and a value, summed, in 35 roundings or fewer of values below
///   the sum of the products' magnitudes, which this filter's weights keep below 1.23^2 of the largest value. Each of
///   the 8 weights takes three fused steps on values below 2, and its error meets four values beside the other
///   direction's weights: as many as 48 roundings more, of values below the same bound.
/// - A smooth edge blends the result with the destination, rounded once more.
template <class T>
double interpolationMoves(RvxiInterpolationType interpolation, bool smoothEdge, double largest) {
    const double edge = smoothEdge ? sweep::roundingMoves<T>(2, largest) : 0;
    if (interpolation == rvxInterpLinear) return sweep::roundingMoves<T>(12, 2 * largest) + edge;
    return sweep::roundingMoves<T>(35 + 48, 1.23 * 1.23 * largest) + edge;
}

/// Lets the float results of an interpolating warp from `src` into `dst` move as far as the rounding of their windows
/// does; `border` says whether its constant values are read, and whether the destination is blended in.
template <class T>
void allowInterpolationMoves(sweep::Call& call, RvxiInterpolationType interpolation, const Border& border,
                             const Image<T>& src, const Image<T>& dst) {
    if constexpr (std::is_floating_point_v<T>) {
        if (interpolation == rvxInterpNearest) return;
        call.allowMoves(dst, [&, interpolation, border] {
            double largest = sweep::largestMagnitudeOf(src);
            if (border.smoothEdge) largest = std::max(largest, sweep::largestMagnitudeOf(dst));
            if ((border.type & 0xF) == rvxBorderConst)
                for (const double value : kBorderValue) largest = std::max(largest, std::fabs(value));
            return sweep::sameMoves(dst, interpolationMoves<T>(interpolation, border.smoothEdge, largest));
        });
    }
}

/// Builds a specification through the sweep, with the coefficients, the border values and the initialisation buffer
/// guarded, and freezes it for the tiles. A null status is left to the set-up where no value or buffer is taken.
struct Prepared {
    const RvxiWarpSpec* spec = nullptr;
    RvxStatus status = rvxStsNoError;
};

template <class SetUp>
Prepared prepare(sweep::Call& call, SetUp setUp, const Setup& s, const Geometry& g, int coefficientRows,
                 int64_t specBytes, int64_t initBytes) {
    const auto* c = call.inputOf(g.c, coefficientRows);
    const double* value = call.inputOf(kBorderValue, 4);
    const bool needsValue = (s.border & 0xF) == rvxBorderConst, needsInit = s.interpolation == rvxInterpCubic3;
    auto& spec = call.work(specBytes);
    auto& init = call.work(initBytes);
    const auto through = [&](auto valueArgument, auto initArgument) {
        return call(setUp, s, c, valueArgument, spec.data<RvxiWarpSpec>(), initArgument);
    };
    const RvxStatus status =
        needsValue  ? needsInit ? through(value, init.data()) : through(value, sweep::MayBeNull<Rvx8u>{init.data()})
         : needsInit ? through(sweep::MayBeNull<const double>{value}, init.data())
                    : through(sweep::MayBeNull<const double>{value}, sweep::MayBeNull<Rvx8u>{init.data()});
    call.freeze(spec);
    return {spec.data<const RvxiWarpSpec>(), status};
}

constexpr sweep::Statuses kAffineStatuses{.emptySize = rvxStsNoOperation};

/// The paths of an export and its `_L` twin, which share their kernels: the cases of even height take the `_L` form.
template <class T>
void addAffine(std::vector<sweep::Path>& paths, const Form<T>& narrowForm, const Form<T>& wideForm) {
    for (const Border& border : kAffineBorders) {
        // The linear and cubic warps round integer results in the caller's mode.
        sweep::Path path{.name = std::string(narrowForm.name) + " and _L, " + border.name + " border",
                         .body = {},
                         .tiled = true,
                         .drawn = kDrawn,
                         .wholeElementSteps = true,
                         .statuses = kAffineStatuses,
                         .modes = {.followed = narrowForm.interpolation != rvxInterpNearest}};
        path.body = [narrowForm, wideForm, border](sweep::Call& call) {
            const Form<T>& form = call.height() % 2 ? narrowForm : wideForm;
            const Geometry g = geometryOf(mapKindOf(call), call.size(), false);
            const Setup s{g.src,       call.size(),   {},          kDataType<T>,      form.interpolation,
                          g.direction, form.channels, border.type, border.smoothEdge, form.isL};
            // The query is asked through the sweep, in the form of the set-up, into blocks of its results' sizes.
            const auto* c = call.inputOf(g.c, 2);
            int64_t specBytes = 0, initBytes = 0;
            call.expect({});
            if (form.isL) {
                const sweep::ReportedOf<int64_t> spec(call), init(call);
                call(rvxiWarpAffineGetSize_L, RvxiSizeL{s.src.width, s.src.height},
                     RvxiSizeL{s.dst.width, s.dst.height}, s.type, c, s.interpolation, s.direction, s.border,
                     sweep::Kept<int>{0}, spec.pointer(), init.pointer());
                specBytes = spec, initBytes = init;
            } else {
                const sweep::Reported spec(call), init(call);
                call(rvxiWarpAffineGetSize, s.src, s.dst, s.type, c, s.interpolation, s.direction, s.border,
                     spec.pointer(), init.pointer());
                specBytes = spec, initBytes = init;
            }
            call.expect(kAffineStatuses);
            // Cubic taps beyond the edges read the caller's memory where a flag puts it: a pixel before, two after.
            const int before = form.isCubic() && (border.type & rvxBorderInMem) ? 1 : 0;
            auto& src = call.source<T>(g.src.width + 3 * before, g.src.height + 3 * before, form.channels);
            auto& dst = call.destination<T>(call.width(), call.height(), form.channels);
            allowInterpolationMoves(call, form.interpolation, border, src, dst);
            const Prepared prepared =
                prepare(call, SetUpAs{initNameOf("rvxiWarpAffine", form.interpolation, form.isL), setUpAffine}, s, g, 2,
                        specBytes, initBytes);
            if (prepared.status < 0) return;
            const kinds::Kind own{form.isL ? kinds::Family::affineL : kinds::Family::affine, form.interpolation,
                                  kDataType<T>, form.channels};
            warpTiles(call, src.data(before, before), src.step(), dst, prepared.spec, specBytes, own,
                      [&](const T* from, int64_t srcStep, T* to, int64_t dstStep, RvxiRect tile,
                          const sweep::SpecBlock<const RvxiWarpSpec>& spec, Rvx8u* buffer) {
                          const sweep::ElementStep fromStep{srcStep, sizeof(T)}, toStep{dstStep, sizeof(T)};
                          if (form.isL)
                              call(form.wide, from, fromStep, to, toStep, RvxiPointL{tile.x, tile.y},
                                   RvxiSizeL{tile.width, tile.height}, spec, buffer);
                          else
                              call(form.narrow, from, fromStep, to, toStep, RvxiPoint{tile.x, tile.y},
                                   RvxiSize{tile.width, tile.height}, spec, buffer);
                      });
        };
        paths.push_back(std::move(path));
    }
}

constexpr sweep::Statuses kPerspectiveStatuses{.emptySize = rvxStsNoOperation};

template <class T>
void addPerspective(std::vector<sweep::Path>& paths, const PerspectiveForm<T>& form) {
    for (const Border& border : kPerspectiveBorders) {
        sweep::Path path{.name = std::string("rvxiWarpPerspective") + form.name + ", " + border.name + " border",
                         .body = {},
                         .tiled = true,
                         .drawn = kDrawn,
                         .wholeElementSteps = true,
                         .statuses = kPerspectiveStatuses,
                         // Linear and cubic follow the caller's mode; nearest picks the same pixels in every mode.
                         .modes = {.followed = form.interpolation != rvxInterpNearest}};
        path.body = [form, border](sweep::Call& call) {
            Geometry g = geometryOf(mapKindOf(call), call.size(), true);
            // A source region leaves a column on the left and a row above outside it, and two of each beyond.
            const RvxiRect roi = border.region ? RvxiRect{1, 1, g.src.width, g.src.height} : rvxiWarpGetRectInfinite();
            const RvxiSize whole = border.region ? RvxiSize{g.src.width + 3, g.src.height + 3} : g.src;
            const Setup s{whole,       call.size(),   roi,         kDataType<T>,      form.interpolation,
                          g.direction, form.channels, border.type, border.smoothEdge, false};
            const sweep::Reported specSize(call), initSize(call);
            call.expect({});
            call(rvxiWarpPerspectiveGetSize, s.src, s.roi, s.dst, s.type, call.inputOf(g.c, 3), s.interpolation,
                 s.direction, s.border, specSize.pointer(), initSize.pointer());
            call.expect(kPerspectiveStatuses);
            const int specBytes = specSize, initBytes = initSize;
            // Nearest and linear read only the region. Cubic taps read the image around it, and under the
            // in-memory border a pixel around the image.
            const bool cubic = form.interpolation == rvxInterpCubic3;
            const int around = cubic && border.type == rvxBorderInMem ? 1 : 0;
            const RvxiRect memory = border.region && cubic
                                        ? RvxiRect{1, 1, whole.width, whole.height}
                                        : RvxiRect{around, around, g.src.width + 2 * around, g.src.height + 2 * around};
            auto& src = call.source<T>(memory.width, memory.height, form.channels);
            auto& dst = call.destination<T>(call.width(), call.height(), form.channels);
            allowInterpolationMoves(call, form.interpolation, border, src, dst);
            const Prepared prepared =
                prepare(call, SetUpAs{initNameOf("rvxiWarpPerspective", form.interpolation), setUpPerspective}, s, g, 3,
                        specBytes, initBytes);
            if (prepared.status < 0) return;
            const kinds::Kind own{kinds::Family::perspective, form.interpolation, kDataType<T>, form.channels};
            warpTiles(call, src.data(memory.x, memory.y), src.step(), dst, prepared.spec, specBytes, own,
                      [&](const T* from, int64_t srcStep, T* to, int64_t dstStep, RvxiRect tile,
                          const sweep::SpecBlock<const RvxiWarpSpec>& spec, Rvx8u* buffer) {
                          call(form.call, from, sweep::ElementStep{srcStep, sizeof(T)}, to,
                               sweep::ElementStep{dstStep, sizeof(T)}, RvxiPoint{tile.x, tile.y},
                               RvxiSize{tile.width, tile.height}, spec, buffer);
                      });
        };
        paths.push_back(std::move(path));
    }
}

constexpr double kAffine[2][3] = {{0.9, 0.2, 3.5}, {-0.15, 1.1, 2.25}};
constexpr double kPerspective[3][3] = {{0.9, 0.1, 2}, {-0.1, 1.05, 1}, {0.001, 0.002, 1}};

/// The geometry queries of the affine and perspective warps, the source region of a tile and the rotations.
void addGeometry(std::vector<sweep::Path>& paths) {
    using sweep::Call;
    paths.push_back({"rvxiGetAffineQuad, rvxiGetAffineBound, rvxiGetAffineTransform", [](Call& call) {
                         const RvxiRect r = geometryRegionOf(call);
                         askGeometry(call, r, kAffine, rvxiGetAffineQuad, rvxiGetAffineBound, rvxiGetAffineTransform);
                         askGeometry(call, RvxiRectL{r.x, r.y, r.width, r.height}, kAffine, rvxiGetAffineQuad_L,
                                     rvxiGetAffineBound_L, rvxiGetAffineTransform_L);
                     }});
    paths.push_back({"rvxiGetPerspectiveQuad, rvxiGetPerspectiveBound, rvxiGetPerspectiveTransform", [](Call& call) {
                         askGeometry(call, geometryRegionOf(call), kPerspective, rvxiGetPerspectiveQuad,
                                     rvxiGetPerspectiveBound, rvxiGetPerspectiveTransform);
                     }});
    // The size of the source is not checked: the region is cut to it.
    for (const RvxiWarpDirection direction : {rvxWarpForward, rvxWarpBackward})
        paths.push_back({"rvxiGetAffineSrcRoi, direction " + std::to_string(direction), [=](Call& call) {
                             const int w = call.width(), h = call.height();
                             const auto* coeffs = call.inputOf(kAffine, 2);
                             call(rvxiGetAffineSrcRoi, sweep::Kept<RvxiSize>{{w + 5, h + 3}}, coeffs, direction,
                                  RvxiPoint{w % 4, h % 4}, call.size(), call.work(sizeof(RvxiRect)).data<RvxiRect>());
                             call(rvxiGetAffineSrcRoi_L, sweep::Kept<RvxiSizeL>{{w + 5, h + 3}}, coeffs, direction,
                                  RvxiPointL{w % 4, h % 4}, RvxiSizeL{w, h},
                                  call.work(sizeof(RvxiRectL)).data<RvxiRectL>());
                         }});
    // An angle that is not finite is refused before the pointers are looked at, so the angles of the cases are finite.
    paths.push_back({"rvxiGetRotateTransform, rvxiGetRotateShift", [](Call& call) {
                         const double angle = 7.5 * call.width() - call.height();
                         const auto block = [&](int64_t bytes) {
                             return call.work(bytes, sweep::Element::f64).data<double>();
                         };
                         const auto coefficients = [&] {
                             return call.work(sizeof(double[2][3]), sweep::Element::f64).data<double[3]>();
                         };
                         call(rvxiGetRotateTransform, angle, 1.5, -2.0, coefficients());
                         call(rvxiGetRotateTransform_L, angle, 1.5, -2.0, coefficients());
                         const double x = 0.5 * call.width(), y = 0.5 * call.height();
                         call(rvxiGetRotateShift, x, y, angle, block(sizeof(double)), block(sizeof(double)));
                         call(rvxiGetRotateShift_L, x, y, angle, block(sizeof(double)), block(sizeof(double)));
                     }});
}

/// A cubic float warp whose results follow the caller's mode further than its roundings do: 1% larger while the caller
/// rounds in a direction.
template <class Step, class Offset, class Extent>
RvxStatus skewedCubic(const Rvx32f* src, Step srcStep, Rvx32f* dst, Step dstStep, Offset origin, Extent size,
                      const RvxiWarpSpec* spec, Rvx8u* buffer) {
    const RvxStatus status =
        sizeof(Step) == 8
            ? rvxiWarpAffineCubic_32f_C1R_L(src, srcStep, dst, dstStep, {origin.x, origin.y}, {size.width, size.height},
                                            spec, buffer)
            : rvxiWarpAffineCubic_32f_C1R(src, int(srcStep), dst, int(dstStep), {int(origin.x), int(origin.y)},
                                          {int(size.width), int(size.height)}, spec, buffer);
    if (status >= 0) sweep::skewInADirection(dst, int(dstStep), {int(size.width), int(size.height)});
    return status;
}

template <class Step, class Offset, class Extent>
Form<Rvx32f> skewedCubicForm(const char* name) {
    using Warp = RvxStatus(const Rvx32f*, Step, Rvx32f*, Step, Offset, Extent, const RvxiWarpSpec*, Rvx8u*);
    return {Named<Warp>{name, skewedCubic<Step, Offset, Extent>}, rvxInterpCubic3, 1};
}

// The moves that the windows' roundings allow leave such a kernel failing under every border.
TEST(Sweep, WarpMovesLeaveAKernelThatFollowsTheModeFailing) {
    std::vector<sweep::Path> paths;
    addAffine(paths, skewedCubicForm<int, RvxiPoint, RvxiSize>("skewed cubic"),
              skewedCubicForm<int64_t, RvxiPointL, RvxiSizeL>("skewed cubic _L"));
    for (const sweep::Path& path : paths) EXPECT_NE(sweep::failuresOf(path), "") << path.name;
}

TEST(Sweep, Warp) {
    std::vector<sweep::Path> paths;
    const auto affine = [&](auto forEach) {
        forEach([&](const auto& narrow) {
            if (narrow.isL) return;
            forEach([&](const auto& wide) {
                if constexpr (std::is_same_v<decltype(narrow), decltype(wide)>)
                    if (wide.name == std::string(narrow.name) + "_L") addAffine(paths, narrow, wide);
            });
        });
    };
    affine([](auto each) { forEachForm(each); });
    affine([](auto each) { forEachCubicForm(each); });
    forEachPerspectiveForm([&](const auto& form) { addPerspective(paths, form); });
    addGeometry(paths);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
