/*
 * Times resizing by nearest, linear, cubic and Lanczos interpolation, with and without
 * antialiasing, and the set-up by itself. A closure goes through a fixed order: ask for the sizes,
 * allocate, run `init` on the spec, ask the filled spec for the work size, then time the calls.
 * `antialiased` is `resize` with the source fixed and the flag set. `init` is shared by the resize
 * and set-up cases, so both use the same filter parameters.
 */
#include <rvxip/resize.h>

#include "base/layout.h"
#include "support/bench.h"

namespace rvx::bench {
namespace {

// From 1920 x 1080, kHd is a reduction by 3:2 on both axes and kThumbnail one by 6:1.
constexpr RvxiSize kHd = {1280, 720}, kThumbnail = {320, 180};
constexpr RvxiInterpolationType kNearest = rvxInterpNearest, kLinear = rvxInterpLinear, kCubic = rvxInterpCubic3,
                                kLanczos = rvxInterpLanczos;

// Picks the set-up function for a kind. The size query must have been made with the same kind,
// flag, sizes and type, since the blocks passed in were allocated from its answer.
RvxStatus init(RvxiInterpolationType kind, bool antialiasing, RvxiSizeL from, RvxiSizeL to, RvxDataType type,
               RvxiResizeSpec* pSpec, Rvx8u* pInitBuf) {
    // There is no antialiasing branch for kNearest: it would fall through to Lanczos, so callers
    // pair the flag with the other three kinds.
    if (antialiasing) {
        if (kind == kLinear) return rvxiResizeAntialiasingLinearInit_L(from, to, type, pSpec, pInitBuf);
        // 0 and 0.5 are the B and C of the Catmull-Rom cubic; the branch without antialiasing has
        // to use the same pair for the two to be comparable.
        if (kind == kCubic) return rvxiResizeAntialiasingCubicInit_L(from, to, type, 0, 0.5f, pSpec, pInitBuf);
        // The 3 is the number of lobes of the Lanczos kernel.
        return rvxiResizeAntialiasingLanczosInit_L(from, to, type, 3, pSpec, pInitBuf);
    }
    // Without antialiasing, nearest and linear take no initialisation buffer, so `pInitBuf` goes
    // unused for them.
    if (kind == kNearest) return rvxiResizeNearestInit_L(from, to, type, pSpec);
    if (kind == kLinear) return rvxiResizeLinearInit_L(from, to, type, pSpec);
    if (kind == kCubic) return rvxiResizeCubicInit_L(from, to, type, 0, 0.5f, pSpec, pInitBuf);
    return rvxiResizeLanczosInit_L(from, to, type, 3, pSpec, pInitBuf);
}

/// Counts copies of the larger image.
template <class T, class... Rest>
auto resize(RvxStatus (*function)(const T*, Rest...), RvxiInterpolationType kind, int channels, RvxiSize from = kFullHd,
            RvxiSize to = kHd, bool antialiasing = false) {
    // Captured by value, because the closure is kept in a table long after the arguments of this
    // call are gone.
    return [=](Timer& timer) {
        const Image<T> src(channels, from), dst(channels, to);
        const RvxiSizeL srcSize = {from.width, from.height}, dstSize = {to.width, to.height};
        int64_t specBytes = 0, initBytes = 0, workBytes = 0;
        // kDataType<T> derives the type code from the pixel type, so it can't disagree with the
        // function's pointers.
        rvxiResizeGetSize_L(srcSize, dstSize, kDataType<T>, kind, antialiasing, &specBytes, &initBytes);
        const Buffer spec(specBytes), initBuffer(initBytes);
        auto* pSpec = spec.data<RvxiResizeSpec>();
        init(kind, antialiasing, srcSize, dstSize, kDataType<T>, pSpec, initBuffer.data());
        // The work size is read from the spec, so this must come after `init`.
        rvxiResizeGetBufferSize_L(pSpec, dstSize, channels, &workBytes);
        const Buffer work(workBytes);
        // The two forms of signature differ just by the border arguments before the spec. The pack
        // drops them in or leaves them out, and `nullptr` keeps its own type until it converts to
        // the function's pointer parameter.
        const auto call = [&](auto... border) {
            return function(src.data(), src.step(), dst.data(), dst.step(), {0, 0}, dstSize, border..., pSpec,
                            work.data());
        };
        // Width alone decides which image is larger: 1920 to 1280 counts copies of `src`, 1280 to
        // 1920 copies of `dst`. Equal widths would pick `dst`.
        timer.measure(from.width > to.width ? src : dst, [&] {
            // Rest holds the parameters after the source pointer. Without a border these are
            // seven: source step, destination, its step, offset, size, spec and buffer. A border
            // type and value make nine. It has to be `if constexpr`, as the call with the wrong
            // count would not compile.
            if constexpr (sizeof...(Rest) == 7) return call();
            else return call(rvxBorderReplicate, nullptr);
        });
    };
}

const Cases kCases = {
    {"Resize nearest 8u C1", 1.5, resize(rvxiResizeNearest_8u_C1R_L, kNearest, 1)},
    {"Resize nearest 8u C3", 1.5, resize(rvxiResizeNearest_8u_C3R_L, kNearest, 3)},
    {"Resize nearest 32f C1", 1, resize(rvxiResizeNearest_32f_C1R_L, kNearest, 1)},
    {"Resize nearest 16u C3", 0, resize(rvxiResizeNearest_16u_C3R_L, kNearest, 3)},
    {"Resize linear 8u C1", 4, resize(rvxiResizeLinear_8u_C1R_L, kLinear, 1)},
    {"Resize linear 8u C3", 5, resize(rvxiResizeLinear_8u_C3R_L, kLinear, 3)},
    {"Resize linear 32f C1", 2, resize(rvxiResizeLinear_32f_C1R_L, kLinear, 1)},
    {"Resize linear 16s C4", 0, resize(rvxiResizeLinear_16s_C4R_L, kLinear, 4)},
    {"Resize linear 64f C1", 0, resize(rvxiResizeLinear_64f_C1R_L, kLinear, 1)},
    {"Resize cubic 8u C1", 10, resize(rvxiResizeCubic_8u_C1R_L, kCubic, 1)},
    {"Resize cubic 8u C3", 14, resize(rvxiResizeCubic_8u_C3R_L, kCubic, 3)},
    {"Resize cubic 32f C1", 4, resize(rvxiResizeCubic_32f_C1R_L, kCubic, 1)},
    {"Resize cubic 16u C3", 0, resize(rvxiResizeCubic_16u_C3R_L, kCubic, 3)},
    {"Resize Lanczos 8u C1", 15, resize(rvxiResizeLanczos_8u_C1R_L, kLanczos, 1)},
    {"Resize Lanczos 8u C3", 20, resize(rvxiResizeLanczos_8u_C3R_L, kLanczos, 3)},
    {"Resize Lanczos 32f C1", 6, resize(rvxiResizeLanczos_32f_C1R_L, kLanczos, 1)},
    {"Resize Lanczos 32f C3", 0, resize(rvxiResizeLanczos_32f_C3R_L, kLanczos, 3)},
    {"Resize linear 8u C3, enlarging", 5, resize(rvxiResizeLinear_8u_C3R_L, kLinear, 3, kHd, kFullHd)},
    {"Resize cubic 8u C3, enlarging", 12, resize(rvxiResizeCubic_8u_C3R_L, kCubic, 3, kHd, kFullHd)},
    {"Resize linear 8u C3, to a sixth", 0, resize(rvxiResizeLinear_8u_C3R_L, kLinear, 3, kFullHd, kThumbnail)},
    {"Resize cubic 32f C1, to a sixth", 0, resize(rvxiResizeCubic_32f_C1R_L, kCubic, 1, kFullHd, kThumbnail)},
    {"Resize cubic 8u C1, 96 to 64 square", 0, resize(rvxiResizeCubic_8u_C1R_L, kCubic, 1, {96, 96}, {64, 64})},
};

/// Antialiasing, to half, a third and an eighth of full HD.
constexpr RvxiSize kHalf = {960, 540}, kThird = {640, 360}, kEighth = {240, 135};
// F is passed on untouched, so that `resize` can deduce the pixel type and the parameter list from
// it.
template <class F>
auto antialiased(F function, RvxiInterpolationType kind, int channels, RvxiSize to) {
    return resize(function, kind, channels, kFullHd, to, true);
}

/// The set-up alone, against a copy of the block that it fills.
auto setUp(RvxiInterpolationType kind, bool antialiasing, RvxiSizeL from, RvxiSizeL to) {
    // The block size is queried outside the timed part; the timed `init` rewrites the same spec on
    // each run, with one initialisation buffer reused throughout.
    return [=](Timer& timer) {
        int64_t specBytes = 0, initBytes = 0;
        rvxiResizeGetSize_L(from, to, rvxDataType8u, kind, antialiasing, &specBytes, &initBytes);
        const Buffer spec(specBytes), initBuffer(initBytes);
        timer.measure(spec, [&] {
            return init(kind, antialiasing, from, to, rvxDataType8u, spec.data<RvxiResizeSpec>(), initBuffer.data());
        });
    };
}

// Two sizes treat the axes differently: 640 x 480 reduces by 3 across and 2.25 down, and 960 x
// 1080 halves the width while the height stays as it is.
const Cases kAntialiasingCases = {
    {"Antialiasing linear 8u C1", 7, antialiased(rvxiResizeAntialiasing_8u_C1R_L, kLinear, 1, kHalf)},
    {"Antialiasing linear 8u C3", 7, antialiased(rvxiResizeAntialiasing_8u_C3R_L, kLinear, 3, kHalf)},
    {"Antialiasing linear 32f C1", 2.5, antialiased(rvxiResizeAntialiasing_32f_C1R_L, kLinear, 1, kHalf)},
    {"Antialiasing cubic 8u C1", 14, antialiased(rvxiResizeAntialiasing_8u_C1R_L, kCubic, 1, kThird)},
    {"Antialiasing cubic 32f C1", 5, antialiased(rvxiResizeAntialiasing_32f_C1R_L, kCubic, 1, kThird)},
    {"Antialiasing Lanczos 8u C1", 15, antialiased(rvxiResizeAntialiasing_8u_C1R_L, kLanczos, 1, kEighth)},
    {"Antialiasing Lanczos 8u C4", 15, antialiased(rvxiResizeAntialiasing_8u_C4R_L, kLanczos, 4, kEighth)},
    {"Antialiasing Lanczos 16s C3", 0, antialiased(rvxiResizeAntialiasing_16s_C3R_L, kLanczos, 3, kEighth)},
    {"Antialiasing cubic 8u C3, to 640 x 480", 0, antialiased(rvxiResizeAntialiasing_8u_C3R_L, kCubic, 3, {640, 480})},
    {"Antialiasing linear 16u C1, to 960 x 1080", 0,
     antialiased(rvxiResizeAntialiasing_16u_C1R_L, kLinear, 1, {960, 1080})},
    {"AntialiasingInit Lanczos 8u, 8 x 8 to 3 x 3", 0, setUp(kLanczos, true, {8, 8}, {3, 3})},
    {"AntialiasingInit Lanczos 8u, 1920 x 1080 to 1000 x 600", 0, setUp(kLanczos, true, {1920, 1080}, {1000, 600})},
};

}  // namespace
}  // namespace rvx::bench
