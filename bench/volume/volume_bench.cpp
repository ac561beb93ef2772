/*
 * Times filtering, resizing, remapping and affine warping of volumes. Functions such as filter and
 * warp do no work when the table is built: they return closures that hold the parameters, and a
 * closure allocates its volumes and tables when its case runs. Voxels sit in one block of memory,
 * which the calls address either by a row and a plane step or through an array of plane pointers.
 * Each closure picks its own baseline for the copy.
 */
#include <rvxip/volume.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// The volumes of the speed cases: as many voxels as a full-HD image.
constexpr RvxrVolume kVolume = {256, 256, 32};

/// Random voxels of type T with a margin of `margin` voxels on every side, in the form with a plane step.
template <class T>
struct Volume {
    // The size without the margin, which is what the calls are told.
    RvxrVolume size;
    int margin;
    // A volume is stored as one tall image, plane after plane. With 256 x 256 x 32 voxels and a
    // margin of 3 it is 262 wide and 262 * 38 = 9956 high.
    Image<T> voxels;

    explicit Volume(RvxrVolume volume, int around = 0)
        : size(volume),
          margin(around),
          voxels(1, {volume.width + 2 * around, (volume.height + 2 * around) * (volume.depth + 2 * around)}) {}

    // Steps are in bytes and include the margin on both sides: 262 voxels of 16 bits make 524.
    int rowStep() const { return (size.width + 2 * margin) * int(sizeof(T)); }
    int planeStep() const { return rowStep() * (size.height + 2 * margin); }
    // The first voxel inside the margin, reached by skipping whole planes, then rows, then voxels.
    // For 16-bit voxels and a margin of 3 in a 256 x 256 x 32 volume that is 3 * 137288 + 3 * 524
    // + 3 * 2 = 413442 bytes.
    T* origin() const {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(voxels.data()) + int64_t{margin} * planeStep() +
                                    int64_t{margin} * rowStep()) +
               margin;
    }
};

/// A kernel of equal taps of the given side, divided by its size: taps beyond 16 bits take the routes by rows.
auto filter(int side, Rvx32s tap = 1, RvxrVolume volume = kVolume) {
    // Captures by value, since the closure runs long after the arguments of this function are
    // gone.
    return [=](Timer& timer) {
        const RvxrVolume kernel = {side, side, side};
        // The kernel reads beyond the volume at its faces, so the source needs a margin. With the
        // anchor at side / 2 it reaches at most that far, 2 voxels for a side of 5, and a margin
        // of a full side covers it. The destination needs none.
        const Volume<Rvx16s> src(volume, side), dst(volume);
        // The baseline has the bytes of the source without its margin, 2 per voxel: 4194304 for
        // the default volume.
        const Buffer copy(int64_t{volume.width} * volume.height * volume.depth * 2);
        int bytes = 0;
        rvxrFilterGetBufSize(volume, kernel, 1, &bytes);
        const Buffer buffer(bytes);
        // The taps add up to the divisor passed in the call: 27 taps of 40000 make 1080000, which
        // still fits in 32 bits.
        const std::vector<Rvx32s> taps(side * side * side, tap);
        timer.measure(copy, [&] {
            return rvxrFilter_16s_C1V(src.origin(), src.rowStep(), src.planeStep(), dst.origin(), dst.rowStep(),
                                      dst.planeStep(), volume, taps.data(), kernel, {side / 2, side / 2, side / 2},
                                      side * side * side * tap, buffer.data());
        });
    };
}

/// The whole source resized by `factor` on every axis.
template <class T>
auto resize(RvxrVolume srcVolume, double factor, int interpolation, bool planes) {
    return [=](Timer& timer) {
        // Conversion to int truncates: 256 * 0.75 gives 192 and 32 * 0.75 gives 24.
        const RvxrVolume dstVolume = {int(srcVolume.width * factor), int(srcVolume.height * factor),
                                      int(srcVolume.depth * factor)};
        const Volume<T> src(srcVolume), dst(dstVolume);
        const RvxrCuboid srcVoi = {0, 0, 0, srcVolume.width, srcVolume.height, srcVolume.depth};
        const RvxrCuboid dstVoi = {0, 0, 0, dstVolume.width, dstVolume.height, dstVolume.depth};
        int bytes = 0;
        rvxrResizeGetBufSize(srcVoi, dstVoi, 1, interpolation, &bytes);
        const Buffer buffer(bytes);
        // Plane pointers for the form without a plane step. They are built in both modes but used
        // only when planes is true.
        std::vector<const T*> srcPlanes;
        std::vector<T*> dstPlanes;
        // The plane step is in bytes and pointer arithmetic counts voxels, hence the division: a
        // 128 x 128 plane of floats is 65536 bytes, or 16384 voxels.
        for (int z = 0; z < srcVolume.depth; ++z)
            srcPlanes.push_back(src.origin() + int64_t{src.planeStep()} / sizeof(T) * z);
        for (int z = 0; z < dstVolume.depth; ++z)
            dstPlanes.push_back(dst.origin() + int64_t{dst.planeStep()} / sizeof(T) * z);
        // The larger of the two volumes is the baseline: the source when shrinking, the
        // destination when enlarging.
        const Buffer& copied = factor < 1 ? src.voxels : dst.voxels;
        // Both calls compile for every T, which is why the pointers are cast. The flag must
        // therefore match the type: Rvx16u without planes and Rvx32f with them, or the voxels
        // would be read as another type.
        timer.measure(copied, [&] {
            if (!planes)
                return rvxrResize_16u_C1V(reinterpret_cast<const Rvx16u*>(src.origin()), srcVolume, src.rowStep(),
                                          src.planeStep(), srcVoi, reinterpret_cast<Rvx16u*>(dst.origin()),
                                          dst.rowStep(), dst.planeStep(), dstVoi, factor, factor, factor, 0, 0, 0,
                                          interpolation, buffer.data());
            return rvxrResize_32f_C1PV(reinterpret_cast<const Rvx32f* const*>(srcPlanes.data()), srcVolume,
                                       src.rowStep(), srcVoi, reinterpret_cast<Rvx32f* const*>(dstPlanes.data()),
                                       dst.rowStep(), dstVoi, factor, factor, factor, 0, 0, 0, interpolation,
                                       buffer.data());
        });
    };
}

/// The whole source sampled at the points of a rotation by 10 degrees about the z axis through its centre.
auto remap(int interpolation) {
    return [=](Timer& timer) {
        const Volume<Rvx32f> src(kVolume), dst(kVolume);
        // For each destination voxel, the x, y and z of the point to sample in the source.
        Volume<Rvx32f> maps[3] = {Volume<Rvx32f>(kVolume), Volume<Rvx32f>(kVolume), Volume<Rvx32f>(kVolume)};
        const double angle = 10 * 3.14159265358979 / 180, cx = kVolume.width / 2.0, cy = kVolume.height / 2.0;
        for (int z = 0; z < kVolume.depth; ++z)
            for (int y = 0; y < kVolume.height; ++y)
                for (int x = 0; x < kVolume.width; ++x) {
                    // Works as a plain running index because the maps have no margin: x = 3, y =
                    // 2, z = 1 gives (256 + 2) * 256 + 3 = 66051.
                    const int64_t i = (int64_t{z} * kVolume.height + y) * kVolume.width + x;
                    // The offset from the centre (128, 128) is turned and added back: (228, 128)
                    // samples about (226.5, 145.4). Some points fall outside the source: the
                    // corner (0, 0) samples about (24.2, -20.3).
                    maps[0].voxels.data()[i] = float(cx + (x - cx) * std::cos(angle) - (y - cy) * std::sin(angle));
                    maps[1].voxels.data()[i] = float(cy + (x - cx) * std::sin(angle) + (y - cy) * std::cos(angle));
                    // z is unchanged, so samples lie exactly on planes of the source.
                    maps[2].voxels.data()[i] = float(z);
                }
        timer.measure(src.voxels, [&] {
            return rvxrRemap_32f_C1V(src.origin(), kVolume, src.rowStep(), src.planeStep(),
                                     {0, 0, 0, kVolume.width, kVolume.height, kVolume.depth}, maps[0].origin(),
                                     maps[1].origin(), maps[2].origin(), maps[0].rowStep(), maps[0].planeStep(),
                                     dst.origin(), dst.rowStep(), dst.planeStep(), kVolume, interpolation);
        });
    };
}

/// The whole volume rotated by 30 degrees about the z axis through its centre, `calls` times.
template <class T>
auto warp(int interpolation, bool planes, RvxrVolume volume = kVolume, int calls = 1) {
    return [=](Timer& timer) {
        const Volume<T> src(volume), dst(volume);
        const double angle = 30 * 3.14159265358979 / 180, c = std::cos(angle), s = std::sin(angle);
        const double cx = volume.width / 2.0, cy = volume.height / 2.0;
        // The last column holds the shift that keeps the centre fixed: c * cx - s * cy + (cx - c *
        // cx + s * cy) = cx, and likewise for cy. For a 256 x 256 plane the shifts are about 81.1
        // and -46.9.
        const double coeffs[3][4] = {{c, -s, 0, cx - c * cx + s * cy}, {s, c, 0, cy - s * cx - c * cy}, {0, 0, 1, 0}};
        const RvxrCuboid all = {0, 0, 0, volume.width, volume.height, volume.depth};
        std::vector<const T*> srcPlanes;
        std::vector<T*> dstPlanes;
        // One pointer per plane, with the byte step turned into a count of voxels.
        for (int z = 0; z < volume.depth; ++z) {
            srcPlanes.push_back(src.origin() + int64_t{src.planeStep()} / int64_t{sizeof(T)} * z);
            dstPlanes.push_back(dst.origin() + int64_t{dst.planeStep()} / int64_t{sizeof(T)} * z);
        }
        // Two pairs lead to a library call: Rvx32f with planes and Rvx8u without. The constexpr
        // tests drop the call that would not compile for T, and any other pair ends at the status
        // below, cast so that all returns have one type.
        const auto once = [&] {
            if (planes) {
                if constexpr (std::is_same_v<T, Rvx32f>)
                    return rvxrWarpAffine_32f_C1PV(srcPlanes.data(), volume, src.rowStep(), all, dstPlanes.data(),
                                                   dst.rowStep(), all, coeffs, interpolation, nullptr);
            }
            if constexpr (std::is_same_v<T, Rvx8u>)
                return rvxrWarpAffine_8u_C1V(src.origin(), volume, src.rowStep(), src.planeStep(), all, dst.origin(),
                                             dst.rowStep(), dst.planeStep(), all, coeffs, interpolation, nullptr);
            return RvxStatus(rvxStsNotSupported);
        };
        timer.measure(src.voxels, [&] {
            // Keeps the lowest status of all calls. The timer takes a negative value as failure,
            // so an error in any call survives later successes.
            RvxStatus status = rvxStsNoError;
            for (int i = 0; i < calls; ++i) status = std::min(status, once());
            return status;
        });
    };
}

// Small volumes bring out the fixed cost of a call. In the rows with 1000 calls the time covers
// all of them, while the baseline is a single copy: 8 bytes for 2 x 2 x 2 voxels of 8 bits.
const Cases kCases = {
    {"Filter 16s C1V 3x3x3", 12, filter(3)},
    {"Filter 16s C1V 5x5x5", 40, filter(5)},
    {"Filter 16s C1V 4x4x4", 25, filter(4)},
    {"Filter 16s C1V 3x3x3, taps of 40000", 0, filter(3, 40000)},
    {"Filter 16s C1V 4x4x4, taps of 40000", 0, filter(4, 40000)},
    {"Filter 16s C1V 3x3x3 at 1x1x1", 0, filter(3, 1, {1, 1, 1})},
    {"Filter 16s C1V 3x3x3 at 1x1x1, taps of 40000", 0, filter(3, 40000, {1, 1, 1})},
    {"Resize 16u C1V to 192x192x24 linear", 3, resize<Rvx16u>(kVolume, 0.75, rvxInterpLinear, false)},
    {"Resize 16u C1V to 192x192x24 cubic 6", 6, resize<Rvx16u>(kVolume, 0.75, rvxInterpCubic3, false)},
    {"Resize 16u C1V 1x1x1 to 2x2x2 linear", 0, resize<Rvx16u>({1, 1, 1}, 2, rvxInterpLinear, false)},
    {"Resize 16u C1V 1x1x1 to 2x2x2 cubic 6", 0, resize<Rvx16u>({1, 1, 1}, 2, rvxInterpCubic3, false)},
    {"Resize 32f C1PV 1x1x1 to 2x2x2 nearest", 0, resize<Rvx32f>({1, 1, 1}, 2, rvxInterpNearest, true)},
    {"Resize 32f C1PV from 128x128x16 linear", 2, resize<Rvx32f>({128, 128, 16}, 2, rvxInterpLinear, true)},
    {"Resize 32f C1PV from 128x128x16 cubic 5", 4, resize<Rvx32f>({128, 128, 16}, 2, rvxInterpCubic2, true)},
    {"Remap 32f C1V rotated 10 degrees linear", 10, remap(rvxInterpLinear)},
    {"Remap 32f C1V rotated 10 degrees cubic 6", 60, remap(rvxInterpCubic3)},
    {"WarpAffine 8u C1V rotated 30 degrees nearest", 30, warp<Rvx8u>(rvxInterpNearest, false)},
    {"WarpAffine 8u C1V rotated 30 degrees linear", 80, warp<Rvx8u>(rvxInterpLinear, false)},
    {"WarpAffine 32f C1PV rotated 30 degrees linear", 12, warp<Rvx32f>(rvxInterpLinear, true)},
    {"WarpAffine 32f C1PV rotated 30 degrees cubic 6", 60, warp<Rvx32f>(rvxInterpCubic3, true)},
    {"WarpAffine 8u C1V 2x2x2 linear, 1000 calls", 0, warp<Rvx8u>(rvxInterpLinear, false, {2, 2, 2}, 1000)},
    {"WarpAffine 32f C1PV 4x4x4 cubic 6, 1000 calls", 0, warp<Rvx32f>(rvxInterpCubic3, true, {4, 4, 4}, 1000)},
};

}  // namespace
}  // namespace rvx::bench
