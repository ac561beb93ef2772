/** @file
 * Copies of images.
 */
#ifndef RVXIP_COPY_H
#define RVXIP_COPY_H

#include "types.h"

RVX_BEGIN_DECLS

/** @name Copy
 * Copies the region bit for bit. The two regions are either the same or do not overlap.
 *
 * Steps are not checked: a negative one walks upward, and a source step of 0 repeats one row. Statuses, in this order:
 * #rvxStsNullPointer, #rvxStsBadSize.
 * @{ */
RvxStatus rvxiCopy_8u_C1R(const Rvx8u* pSrc, int srcStep, Rvx8u* pDst, int dstStep, RvxiSize roiSize);
/** @} */

RVX_END_DECLS

#endif
