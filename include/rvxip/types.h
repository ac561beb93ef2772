/** @file
 * The types and conventions that all functions share.
 *
 * An image argument is a pointer to the first pixel of the region of interest (ROI) and a step: the distance in bytes
 * from one row to the next. Neither needs any alignment unless a function says so.
 *
 * A name gives the operation, the element types (source first) and the form:
 * - `C1` to `C4`: interleaved channels. `AC4`: four, of which the last, alpha, keeps its value in the destination.
 *   `P3`, `P4`, `AP4`: separate planes.
 * - `I`: in place. `M`: under a mask. `R`: on a region.
 * - `Sfs`: the exact result is multiplied by 2^-scaleFactor, rounded and saturated.
 * - `_L`: sizes and steps have 64 bits.
 *
 * Functions keep no state, and any number of threads may call them. While a call runs, no other thread may write to
 * the rows of its destination region, not even to channels or pixels that the call leaves as they are.
 *
 * A call hands back the control bits of MXCSR and the x87 control word as it found them. The caller's rounding mode
 * reaches the arithmetic of float results, which can differ in their last bits from one mode to another, and what a
 * header says rounds in the caller's or the current mode or direction, or as the thread's floating-point control says
 * (in add_sub.h, alpha.h, bilateral.h, bilinear.h, box.h, convert.h, convolution.h, dct.h, filter.h, generate.h,
 * mul_div.h, perspective.h, proximity.h, remap.h, resize.h, resize_yuv.h, restoration.h, scale.h, volume.h, warp.h and
 * window.h), where an integer result moves by a unit at most: of its type, also around the ends of its range where a
 * result wraps, or, for a 32s result that ScaleC forms in single precision, in the last place of each float that it
 * passes through, which can be many integers. Everything else is the same in every mode: every other integer result,
 * the choice of a nearest pixel, positions, weights, specifications, reported sizes and statuses. Flush-to-zero and
 * denormals-are-zero act on subnormal values only: a result differs under them only where a subnormal value is read or
 * made.
 */
#ifndef RVXIP_TYPES_H
#define RVXIP_TYPES_H

#include <stdint.h>

#include "status.h"

/* clang-format off */
#ifdef __cplusplus
#define RVX_BEGIN_DECLS extern "C" {
#define RVX_END_DECLS }
#else
#define RVX_BEGIN_DECLS
#define RVX_END_DECLS
#endif

typedef uint8_t Rvx8u;
typedef int8_t Rvx8s;
typedef uint16_t Rvx16u;
typedef int16_t Rvx16s;
typedef uint32_t Rvx32u;
typedef int32_t Rvx32s;
typedef uint64_t Rvx64u;
typedef int64_t Rvx64s;
typedef float Rvx32f;
typedef double Rvx64f;
typedef struct Rvx32sc { Rvx32s re, im; } Rvx32sc;
typedef struct Rvx32fc { Rvx32f re, im; } Rvx32fc;

typedef struct RvxiSize { int32_t width, height; } RvxiSize;
typedef struct RvxiSizeL { int64_t width, height; } RvxiSizeL;
typedef struct RvxiPoint { int32_t x, y; } RvxiPoint;
typedef struct RvxiPointL { int64_t x, y; } RvxiPointL;
typedef struct RvxiRect { int32_t x, y, width, height; } RvxiRect;
typedef struct RvxiRectL { int64_t x, y, width, height; } RvxiRectL;
typedef struct RvxrVolume { int32_t width, height, depth; } RvxrVolume;
typedef struct RvxrCuboid { int32_t x, y, z, width, height, depth; } RvxrCuboid;
typedef struct RvxrPoint { int32_t x, y, z; } RvxrPoint;
/* clang-format on */

/** Names an element type to a set-up or size function. */
typedef int32_t RvxDataType;
enum {
    rvxDataType8u = 1,
    rvxDataType16u = 5,
    rvxDataType16s = 7,
    rvxDataType32u = 9,
    rvxDataType32s = 11,
    rvxDataType32f = 13,
    rvxDataType64f = 19,
};

/** Stands for `AC4` where a function takes a number of channels. */
enum { rvxChannelsAC4 = 9 };

/** What lies beyond the source region: a kind, with flags for the sides whose pixels are in memory and are read. */
typedef int32_t RvxiBorderType;
enum {
    rvxBorderReplicate = 1, /**< The edge pixel, repeated. */
    rvxBorderMirror = 3, /**< The image reflected about its edge pixel, which is not repeated. */
    rvxBorderConst = 6, /**< A constant for each channel. */
    rvxBorderTransparent = 7, /**< Warps only: pixels that map outside the source are not written. */
    rvxBorderInMemTop = 0x10,
    rvxBorderInMemBottom = 0x20,
    rvxBorderInMemLeft = 0x40,
    rvxBorderInMemRight = 0x80,
    rvxBorderInMem = 0xF0, /**< All four sides; needs no kind. */
};

typedef int32_t RvxiInterpolationType;
enum {
    rvxInterpNearest = 1,
    rvxInterpLinear = 2,
    rvxInterpCubic = 4,
    rvxInterpCubic2 = 5, /**< Volumes only. */
    rvxInterpCubic3 = 6, /**< The cubic kind of look-up tables, resizes and warps. */
    rvxInterpCubic4 = 7, /**< Volumes only. */
    rvxInterpSuper = 8, /**< Super-sampling. */
    rvxInterpLanczos = 16,
    rvxSmoothEdge = INT32_MIN, /**< A flag. */
};

typedef int32_t RvxRoundMode;
enum {
    rvxRndZero = 0, /**< Toward zero. */
    rvxRndNear = 1, /**< To nearest, halves to even. */
    rvxRndFinancial = 2, /**< To nearest, halves away from zero. */
    rvxRndAccurateFlag = 16, /**< A flag of the general linear filter. */
};

/** Chooses between a fast and an accurate algorithm. No value is rejected. */
typedef int32_t RvxHint;
enum {
    rvxHintFast = 1,
    rvxHintAccurate = 2,
};

typedef int32_t RvxCmpOp;
enum {
    rvxCmpLess = 0,
    rvxCmpLessEq = 1,
    rvxCmpEq = 2,
    rvxCmpGreaterEq = 3,
    rvxCmpGreater = 4,
};

typedef int32_t RvxiAxis;
enum {
    rvxAxisHorizontal = 0, /**< Mirroring reverses the order of the rows. */
    rvxAxisVertical = 1, /**< Mirroring reverses the order of the columns. */
    rvxAxisBoth = 2,
    rvxAxisDiagonal = 3,
    rvxAxisAntiDiagonal = 4,
};

/** The digit of the width, then that of the height. */
typedef int32_t RvxiMaskSize;
enum {
    rvxMaskSize1x3 = 13,
    rvxMaskSize1x5 = 15,
    rvxMaskSize3x1 = 31,
    rvxMaskSize3x3 = 33,
    rvxMaskSize5x1 = 51,
    rvxMaskSize5x5 = 55,
};

/** The norm of a gradient's magnitude: 2 or 4. */
typedef int32_t RvxNormType;
enum {
    rvxNormL1 = 2, /**< |x| + |y| */
    rvxNormL2 = 4, /**< the Euclidean length */
};

/** A word of three bytes, from the lowest: the algorithm, the normalisation and the shape of the output. */
typedef int32_t RvxAlgType;

typedef int32_t RvxAlphaType;
enum {
    rvxAlphaOver = 0,
    rvxAlphaIn = 1,
    rvxAlphaOut = 2,
    rvxAlphaATop = 3,
    rvxAlphaXor = 4,
    rvxAlphaPlus = 5,
    rvxAlphaOverPremul = 6, /**< This and the rest take premultiplied sources. */
    rvxAlphaInPremul = 7,
    rvxAlphaOutPremul = 8,
    rvxAlphaATopPremul = 9,
    rvxAlphaXorPremul = 10,
    rvxAlphaPlusPremul = 11,
};

/** How a Fourier transform of N points is normalised. */
typedef int32_t RvxFftFlag;
enum {
    rvxFftDivFwdByN = 1,
    rvxFftDivInvByN = 2,
    rvxFftDivBySqrtN = 4, /**< Both directions. */
    rvxFftNoDiv = 8,
};

typedef int32_t RvxiWarpDirection;
enum {
    rvxWarpForward = 0, /**< The coefficients map the source to the destination. */
    rvxWarpBackward = 1,
};

typedef int32_t RvxiWarpTransform;
enum {
    rvxWarpTransformAffine = 0,
    rvxWarpTransformPerspective = 1,
};

#endif
