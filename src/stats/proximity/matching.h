// Template matching: the plan that sizes its tiles and work buffer, and the drivers that carry it out.
#pragma once

#include <rvxip/proximity.h>

#include "base/geometry.h"
#include "base/rows.h"

namespace rvx::proximity {

enum class Family { crossCorrelation, squaredDistance };

inline int32_t algorithmOf(RvxAlgType word) { return word & 0xFF; }
inline int32_t normalisationOf(RvxAlgType word) { return word & 0xFF00; }
inline int32_t shapeOf(RvxAlgType word) { return word & 0xFF0000; }

/// Sizes in, tiles and buffer pieces out. The buffer holds, from its first byte and unaligned: the FFT specification,
/// its initialisation buffer, the work area, the statistics image (step.width x step.height floats), the template tile,
/// the source tile (each fft.width x fft.height floats) and 64 spare bytes.
struct Plan {
    RvxAlgType algType = 0;
    Size src = {}, tpl = {};

    Size fft = {}, dst = {};
    Size step = {};  ///< the destination columns and rows of one tile
    int orderX = 0, orderY = 0;
    int64_t specSize = 0, initSize = 0, workSize = 0, statSize = 0, tileBytes = 0;

    int64_t total() const { return specSize + initSize + workSize + statSize + tileBytes + 64; }
    /// Whether one tile yields the whole full-shape destination, its windows running past the tile's edges.
    bool isOneFullTile() const {
        return shapeOf(algType) == rvxAlgShapeFull && fft.width >= dst.width && fft.height >= dst.height;
    }
};

/// Fills the output fields, or returns rvxStsBadAlgType or rvxStsBadFftOrder.
RvxStatus makePlan(Family family, Plan& plan);

/// The image arguments of a call, as bytes; the factor f is 2^scaleFactor for 8u destinations.
struct Call {
    const void* pSrc;
    int64_t srcStep;
    const void* pTpl;
    int64_t tplStep;
    void* pDst;
    int64_t dstStep;
    float factor;
    uint8_t* pBuffer;
};

/// Whether a valid-shape coefficient call of these sizes is summed directly (32f and 8u sources).
bool takesDirectPath(const Plan& plan);

template <class Src, class Dst>
RvxStatus matchDirectly(const Plan& plan, const Call& call);

template <Family F, class Src, class Dst>
RvxStatus matchInTiles(const Plan& plan, const Call& call, int scaleFactor);

}  // namespace rvx::proximity
