/** @file
 * rvxIP: image-processing primitives. This header declares all of them; rvxip/types.h says what they have in common.
 */
#ifndef RVXIP_H
#define RVXIP_H

#include "rvxip/add_sub.h"
#include "rvxip/alpha.h"
#include "rvxip/bilinear.h"
#include "rvxip/border.h"
#include "rvxip/compare.h"
#include "rvxip/convert.h"
#include "rvxip/copy.h"
#include "rvxip/dct.h"
#include "rvxip/fill.h"
#include "rvxip/filter.h"
#include "rvxip/fixed_filter.h"
#include "rvxip/fourier.h"
#include "rvxip/frame.h"
#include "rvxip/generate.h"
#include "rvxip/gradient.h"
#include "rvxip/histogram.h"
#include "rvxip/logic.h"
#include "rvxip/lut.h"
#include "rvxip/median.h"
#include "rvxip/mirror.h"
#include "rvxip/moments.h"
#include "rvxip/mul_div.h"
#include "rvxip/norm.h"
#include "rvxip/perspective.h"
#include "rvxip/remap.h"
#include "rvxip/resize.h"
#include "rvxip/restoration.h"
#include "rvxip/scale.h"
#include "rvxip/spectrum.h"
#include "rvxip/statistics.h"
#include "rvxip/threshold.h"
#include "rvxip/unary.h"
#include "rvxip/volume.h"
#include "rvxip/warp.h"
#include "rvxip/wavelet.h"
#include "rvxip/window.h"

#endif
