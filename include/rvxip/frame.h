/** @file
 * The library's version, and memory for images.
 */
#ifndef RVXIP_FRAME_H
#define RVXIP_FRAME_H

#include "types.h"

RVX_BEGIN_DECLS

/** Which build of the library this is. `libraryName` is "rvxIP", the instruction-set extensions that the build's
 * code uses, and `targetCode` in parentheses. Each back end has one name:
 * - "rvxIP AVX-512F/CD/BW/DQ/VL/VBMI/VNNI (q7)": the 512-bit back end, on processors with those extensions;
 * - "rvxIP AVX/AVX2/BMI1/BMI2/F16C/FMA/LZCNT/MOVBE (v3)": the back end of two 256-bit halves to a vector;
 * - "rvxIP AVX/AVX2/BMI1/BMI2/F16C/FMA/LZCNT/MOVBE (e3)": the 512-bit back end written out in AVX2 instructions,
 *   which gives its bits where its extensions are missing.
 * All three give the same results. */
typedef struct RvxLibraryVersion {
    int32_t majorVersion;
    int32_t minorVersion;
    int32_t majorBuildNumber;
    int32_t buildNumber;
    char targetCode[4]; /**< The code of the processor target, zero-terminated. */
    const char* libraryName;
    const char* versionText; /**< The four numbers, as in "5.1.2 (r300)". */
    const char* buildDateText; /**< As in "Mar 17 2027". */
} RvxLibraryVersion;

/** Returns the same constant record on every call. */
const RvxLibraryVersion* rvxiGetLibVersion(void);

/** @name Image allocators
 * Allocate `height` rows of `width` pixels, each row starting at a multiple of 64 bytes. The pixels are not cleared.
 * `*pStep` receives the row's bytes rounded up to a multiple of 64. Release the image with rvxiFree().
 *
 * The result is null when, in this order:
 * - `pStep` is null;
 * - a size is below 1, or the step does not fit its type (`*pStep` is then 0);
 * - the image's bytes do not fit the step's type, or there is no memory (`*pStep` is still the step).
 * @{ */
Rvx8u* rvxiMalloc_8u_C1(int width, int height, int* pStep);
Rvx8u* rvxiMalloc_8u_C2(int width, int height, int* pStep);
Rvx8u* rvxiMalloc_8u_C3(int width, int height, int* pStep);
Rvx8u* rvxiMalloc_8u_C4(int width, int height, int* pStep);
Rvx8u* rvxiMalloc_8u_AC4(int width, int height, int* pStep);
Rvx16u* rvxiMalloc_16u_C1(int width, int height, int* pStep);
Rvx16u* rvxiMalloc_16u_C2(int width, int height, int* pStep);
Rvx16u* rvxiMalloc_16u_C3(int width, int height, int* pStep);
Rvx16u* rvxiMalloc_16u_C4(int width, int height, int* pStep);
Rvx16u* rvxiMalloc_16u_AC4(int width, int height, int* pStep);
Rvx16s* rvxiMalloc_16s_C1(int width, int height, int* pStep);
Rvx16s* rvxiMalloc_16s_C2(int width, int height, int* pStep);
Rvx16s* rvxiMalloc_16s_C3(int width, int height, int* pStep);
Rvx16s* rvxiMalloc_16s_C4(int width, int height, int* pStep);
Rvx16s* rvxiMalloc_16s_AC4(int width, int height, int* pStep);
Rvx32s* rvxiMalloc_32s_C1(int width, int height, int* pStep);
Rvx32s* rvxiMalloc_32s_C2(int width, int height, int* pStep);
Rvx32s* rvxiMalloc_32s_C3(int width, int height, int* pStep);
Rvx32s* rvxiMalloc_32s_C4(int width, int height, int* pStep);
Rvx32s* rvxiMalloc_32s_AC4(int width, int height, int* pStep);
Rvx32f* rvxiMalloc_32f_C1(int width, int height, int* pStep);
Rvx32f* rvxiMalloc_32f_C2(int width, int height, int* pStep);
Rvx32f* rvxiMalloc_32f_C3(int width, int height, int* pStep);
Rvx32f* rvxiMalloc_32f_C4(int width, int height, int* pStep);
Rvx32f* rvxiMalloc_32f_AC4(int width, int height, int* pStep);
Rvx32sc* rvxiMalloc_32sc_C1(int width, int height, int* pStep);
Rvx32sc* rvxiMalloc_32sc_C2(int width, int height, int* pStep);
Rvx32sc* rvxiMalloc_32sc_C3(int width, int height, int* pStep);
Rvx32sc* rvxiMalloc_32sc_C4(int width, int height, int* pStep);
Rvx32sc* rvxiMalloc_32sc_AC4(int width, int height, int* pStep);
Rvx32fc* rvxiMalloc_32fc_C1(int width, int height, int* pStep);
Rvx32fc* rvxiMalloc_32fc_C2(int width, int height, int* pStep);
Rvx32fc* rvxiMalloc_32fc_C3(int width, int height, int* pStep);
Rvx32fc* rvxiMalloc_32fc_C4(int width, int height, int* pStep);
Rvx32fc* rvxiMalloc_32fc_AC4(int width, int height, int* pStep);

Rvx8u* rvxiMalloc_8u_C1_L(int64_t width, int64_t height, int64_t* pStep);
Rvx8u* rvxiMalloc_8u_C2_L(int64_t width, int64_t height, int64_t* pStep);
Rvx8u* rvxiMalloc_8u_C3_L(int64_t width, int64_t height, int64_t* pStep);
Rvx8u* rvxiMalloc_8u_C4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx8u* rvxiMalloc_8u_AC4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx16u* rvxiMalloc_16u_C1_L(int64_t width, int64_t height, int64_t* pStep);
Rvx16u* rvxiMalloc_16u_C2_L(int64_t width, int64_t height, int64_t* pStep);
Rvx16u* rvxiMalloc_16u_C3_L(int64_t width, int64_t height, int64_t* pStep);
Rvx16u* rvxiMalloc_16u_C4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx16u* rvxiMalloc_16u_AC4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx16s* rvxiMalloc_16s_C1_L(int64_t width, int64_t height, int64_t* pStep);
Rvx16s* rvxiMalloc_16s_C2_L(int64_t width, int64_t height, int64_t* pStep);
Rvx16s* rvxiMalloc_16s_C3_L(int64_t width, int64_t height, int64_t* pStep);
Rvx16s* rvxiMalloc_16s_C4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx16s* rvxiMalloc_16s_AC4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32s* rvxiMalloc_32s_C1_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32s* rvxiMalloc_32s_C2_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32s* rvxiMalloc_32s_C3_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32s* rvxiMalloc_32s_C4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32s* rvxiMalloc_32s_AC4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32f* rvxiMalloc_32f_C1_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32f* rvxiMalloc_32f_C2_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32f* rvxiMalloc_32f_C3_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32f* rvxiMalloc_32f_C4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32f* rvxiMalloc_32f_AC4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32sc* rvxiMalloc_32sc_C1_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32sc* rvxiMalloc_32sc_C2_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32sc* rvxiMalloc_32sc_C3_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32sc* rvxiMalloc_32sc_C4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32sc* rvxiMalloc_32sc_AC4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32fc* rvxiMalloc_32fc_C1_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32fc* rvxiMalloc_32fc_C2_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32fc* rvxiMalloc_32fc_C3_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32fc* rvxiMalloc_32fc_C4_L(int64_t width, int64_t height, int64_t* pStep);
Rvx32fc* rvxiMalloc_32fc_AC4_L(int64_t width, int64_t height, int64_t* pStep);
/** @} */

/** Releases an image from any of the allocators. A null pointer is ignored. */
void rvxiFree(void* pImage);

RVX_END_DECLS

#endif
