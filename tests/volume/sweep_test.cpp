// The volume family in the guarded sweep: every export's element types, methods and both forms of planes, and the
// buffer-size queries at the top of their types.
#include <rvxip/volume.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Kept;
using sweep::MayBeNull;
using sweep::Path;

/// A volume in the sweep's guarded memory: in the form of plane pointers each plane is an image of its own, and in the
/// form with a plane step the planes are the rows of one image, one after another.
template <class T>
struct GuardedVolume {
    std::vector<T*> planes;
    int step = 0, planeStep = 0;

    T* plane(int z) const {
        return planeStep ? reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(planes[0]) + int64_t{z} * planeStep)
                         : planes[z];
    }
};

template <class T>
GuardedVolume<T> guardedVolume(Call& call, bool destination, bool stacked, int width, int height, int depth) {
    const auto image = [&](int rows) -> Image<T>& {
        return destination ? call.destination<T>(width, rows) : call.source<T>(width, rows);
    };
    GuardedVolume<T> volume;
    if (stacked) {
        Image<T>& all = image(height * depth);
        volume.step = all.step(), volume.planeStep = height * all.step();
        volume.planes.push_back(all.data());
        return volume;
    }
    for (int z = 0; z < depth; ++z) {
        Image<T>& plane = image(height);
        volume.step = plane.step();
        volume.planes.push_back(plane.data());
    }
    return volume;
}

/// Calls with(wrap), where wrap marks the row steps of a call that passes a single plane on to the image function of
/// its kind: that refuses a step below 1, where a volume's steps are not checked.
template <class Calls>
void withRowSteps(bool image, Calls with) {
    if (image) with([](int step) { return sweep::PositiveStep{step}; });
    else with([](int step) { return step; });
}

/// Sources that are read only, as plane pointers.
template <class T>
std::vector<const T*> readOnly(const std::vector<T*>& planes) {
    return {planes.begin(), planes.end()};
}

constexpr int kKinds[] = {rvxInterpNearest, rvxInterpLinear, rvxInterpCubic,
                          rvxInterpCubic2,  rvxInterpCubic3, rvxInterpCubic4};

template <class T>
constexpr const char* kTypeName = sizeof(T) == 1   ? "8u"
                                  : sizeof(T) == 2 ? "16u"
                                                   : "32f";

std::string pathName(const char* operation, const char* type, int kind, bool stacked) {
    return std::string("volume ") + operation + " " + type + ", interpolation " + std::to_string(kind) +
           (stacked ? ", plane step" : ", plane pointers");
}

/// A source side that the destination side reaches from: smaller and larger ones in turn.
int sourceSide(int side, int salt) { return salt % 2 ? side + side / 2 + 1 : (side + 1) / 2; }

/// The volumes of a resampling: all of a source of `srcVolume`, into all of a destination of the case's size.
template <class T>
struct Resampling {
    RvxrVolume srcVolume, dstVolume;
    RvxrCuboid srcVoi, dstVoi;
    GuardedVolume<T> src, dst;

    Resampling(Call& call, RvxrVolume source, bool stacked)
        : srcVolume(source),
          dstVolume{call.width(), call.height(), call.depth()},
          srcVoi{0, 0, 0, source.width, source.height, source.depth},
          dstVoi{0, 0, 0, call.width(), call.height(), call.depth()},
          src(guardedVolume<T>(call, false, stacked, source.width, source.height, source.depth)),
          dst(guardedVolume<T>(call, true, stacked, call.width(), call.height(), call.depth())) {}
};

/// Registers body(call, kind, stacked) for each interpolation and form of planes, with what follows the caller's mode
/// but for nearest sampling, which takes the same voxels in every mode.
template <class T, class Body>
void addEachKind(std::vector<Path>& paths, const char* operation, sweep::Modes modes, Body body) {
    for (const int kind : kKinds)
        for (const bool stacked : {false, true})
            paths.push_back({.name = pathName(operation, kTypeName<T>, kind, stacked),
                             .body = [=](Call& call) { body(call, kind, stacked); },
                             .table = sweep::Table::volumes,
                             .modes = kind == rvxInterpNearest ? sweep::Modes{} : modes});
}

/// The remap and the affine warp round in the caller's mode; the resize fixes its rounding.
constexpr sweep::Modes kResamplingModes{.followed = true};

template <class T>
void addResizes(std::vector<Path>& paths, auto planesForm, auto stackedForm) {
    addEachKind<T>(paths, "resize", {}, [=](Call& call, int kind, bool stacked) {
        const int w = call.width(), h = call.height(), d = call.depth();
        const Resampling<T> r(call, {sourceSide(w, w), sourceSide(h, w + h), sourceSide(d, w + h + d)}, stacked);
        const double fx = double(w) / r.srcVolume.width, fy = double(h) / r.srcVolume.height,
                     fz = double(d) / r.srcVolume.depth;
        const sweep::ReportedOf<RvxrCuboid, int32_t> region(call);
        call(rvxrGetResizeCuboid, r.srcVoi, region.pointer(), fx, fy, fz, 0.0, 0.0, 0.0, kind);
        const sweep::Reported size(call);
        call(rvxrResizeGetBufSize, r.srcVoi, r.dstVoi, 1, kind, size.pointer());
        Buffer& buffer = call.work(size);
        if (stacked)
            call(stackedForm, readOnly(r.src.planes)[0], r.srcVolume, r.src.step, r.src.planeStep, r.srcVoi,
                 r.dst.planes[0], r.dst.step, r.dst.planeStep, r.dstVoi, fx, fy, fz, 0.0, 0.0, 0.0, kind,
                 buffer.data());
        else
            call(planesForm, call.planes(readOnly(r.src.planes)), r.srcVolume, r.src.step, r.srcVoi,
                 call.planes(r.dst.planes), r.dst.step, r.dstVoi, fx, fy, fz, 0.0, 0.0, 0.0, kind, buffer.data());
    });
}

/// A mild rotation and scale about the origin, with a shift: it maps the source's box over part of the destination.
const double kAffine[3][4] = {{0.9, 0.12, 0.05, 0.75}, {-0.1, 0.95, 0.02, 0.4}, {0.03, -0.04, 0.9, 0.3}};

template <class T>
void addWarps(std::vector<Path>& paths, auto planesForm, auto stackedForm) {
    addEachKind<T>(paths, "affine warp", kResamplingModes, [=](Call& call, int kind, bool stacked) {
        const int w = call.width(), h = call.height(), d = call.depth();
        const Resampling<T> r(call, {sourceSide(w, w + 1), sourceSide(h, h), d}, stacked);
        Buffer& block = call.input(sizeof kAffine);
        std::memcpy(block.data(), kAffine, sizeof kAffine);
        const auto coeffs = reinterpret_cast<const double(*)[4]>(block.data());
        // A single plane is warped as an image, which refuses some shapes and kinds itself, and reports no size with
        // the warning that it covers nothing.
        int image = 0;
        const RvxStatus sized = rvxrWarpAffineGetBufSize(r.srcVolume, r.srcVoi, r.dstVoi, coeffs, 1, kind, &image);
        if (sized < 0) return;
        const sweep::Reported size(call);
        call.allow(sized);
        call(rvxrWarpAffineGetBufSize, r.srcVolume, r.srcVoi, r.dstVoi, coeffs, 1, kind, size.pointer());
        // The warp of more than one plane takes no buffer.
        const MayBeNull<Rvx8u> buffer{call.work(sized == 0 ? size : 0).data()};
        withRowSteps(d == 1, [&](auto row) {
            if (stacked)
                call(stackedForm, readOnly(r.src.planes)[0], r.srcVolume, row(r.src.step), r.src.planeStep, r.srcVoi,
                     r.dst.planes[0], row(r.dst.step), r.dst.planeStep, r.dstVoi, coeffs, kind, buffer);
            else
                call(planesForm, call.planes(readOnly(r.src.planes)), r.srcVolume, row(r.src.step), r.srcVoi,
                     call.planes(r.dst.planes), row(r.dst.step), r.dstVoi, coeffs, kind, buffer);
        });
    });
}

/// Maps of the destination's size that point inside the source, on and beyond its faces, and now and then at no
/// number, each a guarded source.
std::vector<const float*> mapOf(Call& call, bool stacked, int axis, const RvxrVolume& src, int* step, int* planeStep) {
    const int w = call.width(), h = call.height(), d = call.depth(), sides[3] = {src.width, src.height, src.depth};
    const GuardedVolume<float> map = guardedVolume<float>(call, false, stacked, w, h, d);
    for (int z = 0; z < d; ++z)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int at[3] = {x, y, z};
                const uint32_t mix = uint32_t(x) * 73856093U ^ uint32_t(y) * 19349663U ^ uint32_t(z) * 83492791U;
                const float value =
                    mix % 29 == 0 ? std::nanf("") : float(at[axis] % (sides[axis] + 2)) - 1.0F + float(mix % 8) / 8.0F;
                std::memcpy(reinterpret_cast<uint8_t*>(map.plane(z)) + int64_t{y} * map.step + 4 * x, &value, 4);
            }
    *step = map.step, *planeStep = map.planeStep;
    return readOnly(map.planes);
}

template <class T>
void addRemaps(std::vector<Path>& paths, auto planesForm, auto stackedForm) {
    addEachKind<T>(paths, "remap", kResamplingModes, [=](Call& call, int kind, bool stacked) {
        const int w = call.width(), h = call.height(), d = call.depth();
        // A single plane is remapped as an image, which has no cubics of kinds 5 and 7, and takes no third map.
        const bool image = d == 1 && kind != rvxInterpCubic2 && kind != rvxInterpCubic4;
        const Resampling<T> r(call, {sourceSide(w, w), sourceSide(h, h + 1), image || d > 1 ? d : 2}, stacked);
        int mapStep = 0, mapPlaneStep = 0;
        std::vector<const float*> maps[3];
        for (int axis = 0; axis < 3; ++axis)
            maps[axis] = mapOf(call, stacked, axis, r.srcVolume, &mapStep, &mapPlaneStep);
        const auto x = call.planes(maps[0]), y = call.planes(maps[1]), z = call.planes(maps[2]);
        withRowSteps(image, [&](auto row) {
            if (stacked)
                call(stackedForm, readOnly(r.src.planes)[0], r.srcVolume, row(r.src.step), r.src.planeStep, r.srcVoi,
                     maps[0][0], maps[1][0], maps[2][0], row(mapStep), mapPlaneStep, r.dst.planes[0], row(r.dst.step),
                     r.dst.planeStep, r.dstVolume, kind);
            else if (image)
                call(planesForm, call.planes(readOnly(r.src.planes)), r.srcVolume, row(r.src.step), r.srcVoi, x, y,
                     Kept<const float* const*>{z}, row(mapStep), call.planes(r.dst.planes), row(r.dst.step),
                     r.dstVolume, kind);
            else
                call(planesForm, call.planes(readOnly(r.src.planes)), r.srcVolume, row(r.src.step), r.srcVoi, x, y, z,
                     row(mapStep), call.planes(r.dst.planes), row(r.dst.step), r.dstVolume, kind);
        });
    });
}

void addFilters(std::vector<Path>& paths) {
    for (const bool stacked : {false, true}) {
        Path path{
            std::string("volume filter 16s, ") + (stacked ? "plane step" : "plane pointers"),
            [=](Call& call) {
                const int w = call.width(), h = call.height(), d = call.depth(), m = call.mask();
                // Wide kernels are wide in x only, which keeps the sums few.
                const RvxrVolume kernel = {m, m > 5 ? 2 : m, m > 5 ? 3 : m};
                const RvxrPoint anchor = call.anchor()
                                             ? RvxrPoint{kernel.width - 1, kernel.height - 1, kernel.depth - 1}
                                             : RvxrPoint{0, 0, 0};
                const int reachX = kernel.width - 1 - anchor.x, reachY = kernel.height - 1 - anchor.y,
                          reachZ = kernel.depth - 1 - anchor.z;
                const auto src = guardedVolume<int16_t>(call, false, stacked, w + kernel.width - 1,
                                                        h + kernel.height - 1, d + kernel.depth - 1);
                const auto dst = guardedVolume<int16_t>(call, true, stacked, w, h, d);
                // Small taps take the paired sums, large ones the exact sums; divisors pick the scalings.
                const int taps = kernel.width * kernel.height * kernel.depth;
                Buffer& values = call.input(int64_t{4} * taps);
                for (int i = 0; i < taps; ++i) {
                    const int32_t tap = (w + h) % 3 ? i % 7 - 3 : 40000 - 9 * i;
                    std::memcpy(values.data() + 4 * i, &tap, 4);
                }
                const int divisor = w % 3 == 0 ? 1 : w % 3 == 1 ? 8 : 7;
                const sweep::Reported size(call);
                call(rvxrFilterGetBufSize, RvxrVolume{w, h, d}, Kept<RvxrVolume>{kernel}, 1, size.pointer());
                Buffer& buffer = call.work(size);
                const auto pKernel = reinterpret_cast<const Rvx32s*>(values.data());
                // Plane 0 of the call is the window's first plane below the destination's first.
                const auto first = [&](int16_t* plane, int step) {
                    return reinterpret_cast<int16_t*>(reinterpret_cast<uint8_t*>(plane) + int64_t{reachY} * step) +
                           reachX;
                };
                if (stacked) {
                    const int16_t* origin = first(src.planes[0], src.step) + 0;
                    origin = reinterpret_cast<const int16_t*>(reinterpret_cast<const uint8_t*>(origin) +
                                                              int64_t{reachZ} * src.planeStep);
                    call(rvxrFilter_16s_C1V, origin, src.step, src.planeStep, dst.planes[0], dst.step, dst.planeStep,
                         RvxrVolume{w, h, d}, pKernel, kernel, anchor, divisor, buffer.data());
                    return;
                }
                std::vector<const int16_t*> planes;
                for (int16_t* plane : src.planes) planes.push_back(first(plane, src.step));
                // The array starts at the window's first plane; only with no planes before the destination's
                // first can the sweep null each entry of it.
                if (reachZ == 0)
                    call(rvxrFilter_16s_C1PV, call.planes(planes), src.step, call.planes(dst.planes), dst.step,
                         RvxrVolume{w, h, d}, pKernel, kernel, anchor, divisor, buffer.data());
                else
                    call(rvxrFilter_16s_C1PV, Kept<const Rvx16s* const*>{call.planes(planes).planes + reachZ}, src.step,
                         call.planes(dst.planes), dst.step, RvxrVolume{w, h, d}, pKernel, kernel, anchor, divisor,
                         buffer.data());
            },
            sweep::Table::volumes};
        path.masked = true;
        path.modes = {.followed = true};  // quotients by the reciprocal round in the caller's mode
        paths.push_back(path);
    }
}

/// The buffer-size queries with their sizes at the top of their types. From past a quarter of INT_MAX a single side
/// of the axes that size a buffer outgrows an int, and where the buffer holds a product of sides, all sides at each
/// top do; each such query must report rvxStsSizeOverflow and write nothing, in every mode of the caller.
void addQueries(std::vector<Path>& paths) {
    const auto top = [](Call& call, int axes, bool products, auto query) {
        const sweep::Reported size(call);
        const Call::Allowance overflow(call, rvxStsSizeOverflow);
        for (const int side : kTopSides)
            for (int axis = 0; axis < 4; ++axis) {
                if (axis < 3 ? side <= INT_MAX / 4 || !(axes >> axis & 1) : side <= INT_MAX / 4 && !products) continue;
                int sides[3] = {1 + call.width() % 3, 1 + call.height() % 3, 1 + call.depth() % 3};
                for (int k = 0; k < 3; ++k)
                    if (axis == k || axis == 3) sides[k] = side;
                *size.pointer() = -1;
                EXPECT_EQ(query(sides, size.pointer()), rvxStsSizeOverflow)
                    << call.context() << ": sides " << sides[0] << " x " << sides[1] << " x " << sides[2];
                EXPECT_EQ(int(size), -1) << call.context();
            }
    };
    paths.push_back({"volume filter buffer size, kernel at the top",
                     [=](Call& call) {
                         top(call, 7, true, [&](const int(&s)[3], int* pSize) {
                             return call(rvxrFilterGetBufSize, RvxrVolume{call.width(), call.height(), call.depth()},
                                         Kept<RvxrVolume>{{s[0], s[1], s[2]}}, 1, pSize);
                         });
                     },
                     sweep::Table::volumes});
    paths.push_back(
        {"volume filter buffer size, destination at the top",
         [=](Call& call) {
             top(call, 1, false, [&](const int(&s)[3], int* pSize) {
                 return call(rvxrFilterGetBufSize, Kept<RvxrVolume>{{s[0], s[1], s[2]}}, RvxrVolume{1, 1, 1}, 1, pSize);
             });
         },
         sweep::Table::volumes});
    for (const int kind : kKinds)
        paths.push_back(
            {"volume resize buffer size, destination at the top, interpolation " + std::to_string(kind),
             [=](Call& call) {
                 const RvxrCuboid src = {0, 0, 0, call.width(), call.height(), call.depth()};
                 top(call, 7, kind != rvxInterpNearest, [&](const int(&s)[3], int* pSize) {
                     return call(rvxrResizeGetBufSize, src, RvxrCuboid{0, 0, 0, s[0], s[1], s[2]}, 1, kind, pSize);
                 });
             },
             sweep::Table::volumes});
}

TEST(Sweep, Volume) {
    std::vector<Path> paths;
    addResizes<Rvx8u>(paths, rvxrResize_8u_C1PV, rvxrResize_8u_C1V);
    addResizes<Rvx16u>(paths, rvxrResize_16u_C1PV, rvxrResize_16u_C1V);
    addResizes<Rvx32f>(paths, rvxrResize_32f_C1PV, rvxrResize_32f_C1V);
    addWarps<Rvx8u>(paths, rvxrWarpAffine_8u_C1PV, rvxrWarpAffine_8u_C1V);
    addWarps<Rvx16u>(paths, rvxrWarpAffine_16u_C1PV, rvxrWarpAffine_16u_C1V);
    addWarps<Rvx32f>(paths, rvxrWarpAffine_32f_C1PV, rvxrWarpAffine_32f_C1V);
    addRemaps<Rvx8u>(paths, rvxrRemap_8u_C1PV, rvxrRemap_8u_C1V);
    addRemaps<Rvx16u>(paths, rvxrRemap_16u_C1PV, rvxrRemap_16u_C1V);
    addRemaps<Rvx32f>(paths, rvxrRemap_32f_C1PV, rvxrRemap_32f_C1V);
    addFilters(paths);
    addQueries(paths);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
