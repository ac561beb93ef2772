/*
 * Allocates image memory whose rows are padded to a common byte step, and frees it again. One
 * template does the work for the exported allocators, which differ only in the bytes per pixel and
 * in whether sizes are 32 or 64 bits wide. A caller gets back the pointer and, through `pStep`,
 * the distance in bytes between rows. Both families of allocators share a single release function.
 */
#include <rvxcore.h>
#include <rvxip/frame.h>

#include "base/byte_count.h"
#include "frame/export.h"

namespace rvx {
namespace {

// With a step that is a multiple of this, each row starts at the same offset mod 64 as the first
// one.
constexpr int kRowAlignment = 64;

// The result is void* because only the pixel's size matters here: 16s_C2 and 32f_C1 share one
// instance. The export's entry casts it to the declared pointer type.
template <int PixelBytes, class Int>
void* allocateImage(Int width, Int height, Int* pStep) {
    // Must come first, since the step is written before the sizes are looked at.
    if (!pStep) return nullptr;
    *pStep = 0;
    // An empty or negative size leaves the step at 0.
    if (width < 1 || height < 1) return nullptr;

    // Three-byte pixels at width 22 take 66 bytes, so the step is 128; at width 21 they take 63,
    // so it is 64.
    const ByteCount step = (ByteCount(width) * PixelBytes).roundedUp(kRowAlignment);
    // Rounding alone can overflow: a width of 2147483647 one-byte pixels rounds up to 2147483648,
    // which no int holds.
    if (!step.fits<Int>()) return nullptr;
    *pStep = step.as<Int>();

    // The last row is padded like the others.
    const ByteCount total = step * height;
    // The step has been stored by now, so a null result can come with a nonzero step: 65536 by
    // 32768 one-byte pixels need 2^31 bytes, and the int version fails with a step of 65536.
    // Callers must test the pointer.
    if (!total.fits<Int>()) return nullptr;
    if constexpr (sizeof(Int) == sizeof(int)) return rvxMalloc(total.as<Int>());
    else return rvxMalloc_L(total.as<Int>());
}

void freeImage(void* pImage) { rvxFree(pImage); }

}  // namespace

// The first argument is channels times bytes per channel, and AC4 takes as much as C4 because
// alpha is stored too.
RVX_EXPORT(rvxiMalloc_8u_C1, allocateImage<1, int>);
RVX_EXPORT(rvxiMalloc_8u_C2, allocateImage<2, int>);
RVX_EXPORT(rvxiMalloc_8u_C3, allocateImage<3, int>);
RVX_EXPORT(rvxiMalloc_8u_C4, allocateImage<4, int>);
RVX_EXPORT(rvxiMalloc_8u_AC4, allocateImage<4, int>);
RVX_EXPORT(rvxiMalloc_16u_C1, allocateImage<2, int>);
RVX_EXPORT(rvxiMalloc_16u_C2, allocateImage<4, int>);
RVX_EXPORT(rvxiMalloc_16u_C3, allocateImage<6, int>);
RVX_EXPORT(rvxiMalloc_16u_C4, allocateImage<8, int>);
RVX_EXPORT(rvxiMalloc_16u_AC4, allocateImage<8, int>);
RVX_EXPORT(rvxiMalloc_16s_C1, allocateImage<2, int>);
RVX_EXPORT(rvxiMalloc_16s_C2, allocateImage<4, int>);
RVX_EXPORT(rvxiMalloc_16s_C3, allocateImage<6, int>);
RVX_EXPORT(rvxiMalloc_16s_C4, allocateImage<8, int>);
RVX_EXPORT(rvxiMalloc_16s_AC4, allocateImage<8, int>);
RVX_EXPORT(rvxiMalloc_32s_C1, allocateImage<4, int>);
RVX_EXPORT(rvxiMalloc_32s_C2, allocateImage<8, int>);
RVX_EXPORT(rvxiMalloc_32s_C3, allocateImage<12, int>);
RVX_EXPORT(rvxiMalloc_32s_C4, allocateImage<16, int>);
RVX_EXPORT(rvxiMalloc_32s_AC4, allocateImage<16, int>);
RVX_EXPORT(rvxiMalloc_32f_C1, allocateImage<4, int>);
RVX_EXPORT(rvxiMalloc_32f_C2, allocateImage<8, int>);
RVX_EXPORT(rvxiMalloc_32f_C3, allocateImage<12, int>);
RVX_EXPORT(rvxiMalloc_32f_C4, allocateImage<16, int>);
RVX_EXPORT(rvxiMalloc_32f_AC4, allocateImage<16, int>);
// Complex elements hold two 32-bit parts, hence 8 bytes per channel.
RVX_EXPORT(rvxiMalloc_32sc_C1, allocateImage<8, int>);
RVX_EXPORT(rvxiMalloc_32sc_C2, allocateImage<16, int>);
RVX_EXPORT(rvxiMalloc_32sc_C3, allocateImage<24, int>);
RVX_EXPORT(rvxiMalloc_32sc_C4, allocateImage<32, int>);
RVX_EXPORT(rvxiMalloc_32sc_AC4, allocateImage<32, int>);
RVX_EXPORT(rvxiMalloc_32fc_C1, allocateImage<8, int>);
RVX_EXPORT(rvxiMalloc_32fc_C2, allocateImage<16, int>);
RVX_EXPORT(rvxiMalloc_32fc_C3, allocateImage<24, int>);
RVX_EXPORT(rvxiMalloc_32fc_C4, allocateImage<32, int>);
RVX_EXPORT(rvxiMalloc_32fc_AC4, allocateImage<32, int>);

// The same pixel sizes with 64-bit width, height and step. The integer type must match the
// declaration exactly, or the export does not compile.
RVX_EXPORT(rvxiMalloc_8u_C1_L, allocateImage<1, int64_t>);
RVX_EXPORT(rvxiMalloc_8u_C2_L, allocateImage<2, int64_t>);
RVX_EXPORT(rvxiMalloc_8u_C3_L, allocateImage<3, int64_t>);
RVX_EXPORT(rvxiMalloc_8u_C4_L, allocateImage<4, int64_t>);
RVX_EXPORT(rvxiMalloc_8u_AC4_L, allocateImage<4, int64_t>);
RVX_EXPORT(rvxiMalloc_16u_C1_L, allocateImage<2, int64_t>);
RVX_EXPORT(rvxiMalloc_16u_C2_L, allocateImage<4, int64_t>);
RVX_EXPORT(rvxiMalloc_16u_C3_L, allocateImage<6, int64_t>);
RVX_EXPORT(rvxiMalloc_16u_C4_L, allocateImage<8, int64_t>);
RVX_EXPORT(rvxiMalloc_16u_AC4_L, allocateImage<8, int64_t>);
RVX_EXPORT(rvxiMalloc_16s_C1_L, allocateImage<2, int64_t>);
RVX_EXPORT(rvxiMalloc_16s_C2_L, allocateImage<4, int64_t>);
RVX_EXPORT(rvxiMalloc_16s_C3_L, allocateImage<6, int64_t>);
RVX_EXPORT(rvxiMalloc_16s_C4_L, allocateImage<8, int64_t>);
RVX_EXPORT(rvxiMalloc_16s_AC4_L, allocateImage<8, int64_t>);
RVX_EXPORT(rvxiMalloc_32s_C1_L, allocateImage<4, int64_t>);
RVX_EXPORT(rvxiMalloc_32s_C2_L, allocateImage<8, int64_t>);
RVX_EXPORT(rvxiMalloc_32s_C3_L, allocateImage<12, int64_t>);
RVX_EXPORT(rvxiMalloc_32s_C4_L, allocateImage<16, int64_t>);
RVX_EXPORT(rvxiMalloc_32s_AC4_L, allocateImage<16, int64_t>);
RVX_EXPORT(rvxiMalloc_32f_C1_L, allocateImage<4, int64_t>);
RVX_EXPORT(rvxiMalloc_32f_C2_L, allocateImage<8, int64_t>);
RVX_EXPORT(rvxiMalloc_32f_C3_L, allocateImage<12, int64_t>);
RVX_EXPORT(rvxiMalloc_32f_C4_L, allocateImage<16, int64_t>);
RVX_EXPORT(rvxiMalloc_32f_AC4_L, allocateImage<16, int64_t>);
RVX_EXPORT(rvxiMalloc_32sc_C1_L, allocateImage<8, int64_t>);
RVX_EXPORT(rvxiMalloc_32sc_C2_L, allocateImage<16, int64_t>);
RVX_EXPORT(rvxiMalloc_32sc_C3_L, allocateImage<24, int64_t>);
RVX_EXPORT(rvxiMalloc_32sc_C4_L, allocateImage<32, int64_t>);
RVX_EXPORT(rvxiMalloc_32sc_AC4_L, allocateImage<32, int64_t>);
RVX_EXPORT(rvxiMalloc_32fc_C1_L, allocateImage<8, int64_t>);
RVX_EXPORT(rvxiMalloc_32fc_C2_L, allocateImage<16, int64_t>);
RVX_EXPORT(rvxiMalloc_32fc_C3_L, allocateImage<24, int64_t>);
RVX_EXPORT(rvxiMalloc_32fc_C4_L, allocateImage<32, int64_t>);
RVX_EXPORT(rvxiMalloc_32fc_AC4_L, allocateImage<32, int64_t>);

RVX_EXPORT(rvxiFree, freeImage);

}  // namespace rvx
