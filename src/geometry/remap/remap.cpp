// The remap functions: checks, the region cut to the image, a kind the image is large enough for, one table entry.
#include <rvxip/remap.h>

#include "base/checks.h"
#include "base/rounding.h"
#include "frame/export.h"
#include "geometry/remap/kinds.h"

namespace rvx::remap {
namespace {

enum Column { kNearest, kLinear, kCubic, kCatmullRom, kLanczos, kColumns };

constexpr const KindEntries* kTable[kColumns] = {&kNearestEntries, &kLinearEntries, &kCubicEntries, &kCatmullRomEntries,
                                                 &kLanczosEntries};

/// The column of an interpolation kind, or -1.
constexpr int columnOf(int kind) {
    switch (kind) {
    case rvxInterpNearest: return kNearest;
    case rvxInterpLinear: return kLinear;
    case rvxInterpCubic: return kCubic;
    case rvxInterpCubic3: return kCatmullRom;
    case rvxInterpLanczos: return kLanczos;
    default: return -1;
    }
}

/// The kernels need taps on both sides: Lanczos 6, the cubics 4 and linear 2 on the image's shorter side.
constexpr int lowered(int column, int shorterSide) {
    if (column == kLanczos && shorterSide < 6) column = kCubic;
    if ((column == kCubic || column == kCatmullRom) && shorterSide < 4) column = kLinear;
    return shorterSide == 1 ? kNearest : column;
}

/// Runs the entry with a smooth edge's blends rounded in `direction`, the caller's.
void runEntry(Entry entry, Call* call, simd::Rounding direction) {
    call->bounds.blendRounding = direction;
    entry(*call);
}

}  // namespace

template <class T, class Layout>
RvxStatus remap(const T* pSrc, RvxiSize srcSize, int srcStep, RvxiRect srcRoi, const Map<T>* pxMap, int xMapStep,
                const Map<T>* pyMap, int yMapStep, T* pDst, int dstStep, RvxiSize dstRoiSize, int interpolation) {
    RVX_CHECK(notNull(pSrc, pDst, pxMap, pyMap));
    RVX_CHECK(require(srcSize.width >= 1 && srcSize.height >= 1 && srcRoi.x >= 0 && srcRoi.y >= 0 &&
                          srcRoi.width >= 1 && srcRoi.height >= 1,
                      rvxStsBadSize));
    RVX_CHECK(notEmpty(dstRoiSize));
    const bool smooth = interpolation & rvxSmoothEdge;
    const int column = columnOf(interpolation & ~rvxSmoothEdge);
    RVX_CHECK(require(column >= 0, rvxStsBadInterpolation));
    RVX_CHECK(positiveSteps(srcStep, dstStep, xMapStep, yMapStep));
    if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height) return rvxStsNoIntersection;

    const int32_t width = std::min(srcSize.width - srcRoi.x, srcRoi.width),
                  height = std::min(srcSize.height - srcRoi.y, srcRoi.height);
    Call call{pSrc,
              srcStep,
              pDst,
              dstStep,
              pxMap,
              xMapStep,
              pyMap,
              yMapStep,
              dstRoiSize.width,
              dstRoiSize.height,
              {srcRoi.x, srcRoi.y, srcRoi.x + width - 1, srcRoi.y + height - 1, srcSize.width - 1, srcSize.height - 1}};
    const int kind = lowered(column, std::min(srcSize.width, srcSize.height));
    const Entry entry = (smooth ? kTable[kind]->smooth : kTable[kind]->plain)[pixelKindOf<T, Layout>()];
    // Linear results of all types but 8u round in the caller's mode. The other kinds, and whatever a small image lowers
    // a kind to, choose pixels and weigh them alike in every mode; only a smooth edge's blend still rounds in the
    // caller's direction.
    if (column == kLinear && kind == kLinear && sizeof(T) > 1) entry(call);
    else roundingToNearestFrom<runEntry>(entry, &call);
    return rvxStsNoError;
}

// The volume remap calls these three bodies.
template RvxStatus remap<Rvx8u, C1>(const Rvx8u*, RvxiSize, int, RvxiRect, const float*, int, const float*, int, Rvx8u*,
                                    int, RvxiSize, int);
template RvxStatus remap<Rvx16u, C1>(const Rvx16u*, RvxiSize, int, RvxiRect, const float*, int, const float*, int,
                                     Rvx16u*, int, RvxiSize, int);
template RvxStatus remap<Rvx32f, C1>(const Rvx32f*, RvxiSize, int, RvxiRect, const float*, int, const float*, int,
                                     Rvx32f*, int, RvxiSize, int);

RVX_EXPORT(rvxiRemap_8u_C1R, remap<Rvx8u, C1>);
RVX_EXPORT(rvxiRemap_8u_C3R, remap<Rvx8u, C3>);
RVX_EXPORT(rvxiRemap_8u_C4R, remap<Rvx8u, C4>);
RVX_EXPORT(rvxiRemap_8u_AC4R, remap<Rvx8u, AC4>);
RVX_EXPORT(rvxiRemap_16u_C1R, remap<Rvx16u, C1>);
RVX_EXPORT(rvxiRemap_16u_C3R, remap<Rvx16u, C3>);
RVX_EXPORT(rvxiRemap_16u_C4R, remap<Rvx16u, C4>);
RVX_EXPORT(rvxiRemap_16u_AC4R, remap<Rvx16u, AC4>);
RVX_EXPORT(rvxiRemap_16s_C1R, remap<Rvx16s, C1>);
RVX_EXPORT(rvxiRemap_16s_C3R, remap<Rvx16s, C3>);
RVX_EXPORT(rvxiRemap_16s_C4R, remap<Rvx16s, C4>);
RVX_EXPORT(rvxiRemap_16s_AC4R, remap<Rvx16s, AC4>);
RVX_EXPORT(rvxiRemap_32f_C1R, remap<Rvx32f, C1>);
RVX_EXPORT(rvxiRemap_32f_C3R, remap<Rvx32f, C3>);
RVX_EXPORT(rvxiRemap_32f_C4R, remap<Rvx32f, C4>);
RVX_EXPORT(rvxiRemap_32f_AC4R, remap<Rvx32f, AC4>);
RVX_EXPORT(rvxiRemap_64f_C1R, remap<Rvx64f, C1>);
RVX_EXPORT(rvxiRemap_64f_C3R, remap<Rvx64f, C3>);
RVX_EXPORT(rvxiRemap_64f_C4R, remap<Rvx64f, C4>);
RVX_EXPORT(rvxiRemap_64f_AC4R, remap<Rvx64f, AC4>);

}  // namespace rvx::remap
