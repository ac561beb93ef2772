// The exports of generate.h, in tables by their element types.
#pragma once

#include <rvxip/generate.h>

#include "support/any_export.h"
#include "support/support.h"

namespace rvx::test {

template <class T>
using Noise = AnyExport<T*, int, RvxiSize, T, T, uint32_t*>;

inline const std::vector<Noise<Rvx8u>> kNoise8u = {
    RVX_NAMED(rvxiAddRandUniform_8u_C1IR), RVX_NAMED(rvxiAddRandUniform_8u_C3IR),
    RVX_NAMED(rvxiAddRandUniform_8u_C4IR), RVX_NAMED(rvxiAddRandUniform_8u_AC4IR),
    RVX_NAMED(rvxiAddRandGauss_8u_C1IR),   RVX_NAMED(rvxiAddRandGauss_8u_C3IR),
    RVX_NAMED(rvxiAddRandGauss_8u_C4IR),   RVX_NAMED(rvxiAddRandGauss_8u_AC4IR),
};
inline const std::vector<Noise<Rvx16u>> kNoise16u = {
    RVX_NAMED(rvxiAddRandUniform_16u_C1IR), RVX_NAMED(rvxiAddRandUniform_16u_C3IR),
    RVX_NAMED(rvxiAddRandUniform_16u_C4IR), RVX_NAMED(rvxiAddRandUniform_16u_AC4IR),
    RVX_NAMED(rvxiAddRandGauss_16u_C1IR),   RVX_NAMED(rvxiAddRandGauss_16u_C3IR),
    RVX_NAMED(rvxiAddRandGauss_16u_C4IR),   RVX_NAMED(rvxiAddRandGauss_16u_AC4IR),
};
inline const std::vector<Noise<Rvx16s>> kNoise16s = {
    RVX_NAMED(rvxiAddRandUniform_16s_C1IR), RVX_NAMED(rvxiAddRandUniform_16s_C3IR),
    RVX_NAMED(rvxiAddRandUniform_16s_C4IR), RVX_NAMED(rvxiAddRandUniform_16s_AC4IR),
    RVX_NAMED(rvxiAddRandGauss_16s_C1IR),   RVX_NAMED(rvxiAddRandGauss_16s_C3IR),
    RVX_NAMED(rvxiAddRandGauss_16s_C4IR),   RVX_NAMED(rvxiAddRandGauss_16s_AC4IR),
};
inline const std::vector<Noise<Rvx32f>> kNoise32f = {
    RVX_NAMED(rvxiAddRandUniform_32f_C1IR), RVX_NAMED(rvxiAddRandUniform_32f_C3IR),
    RVX_NAMED(rvxiAddRandUniform_32f_C4IR), RVX_NAMED(rvxiAddRandUniform_32f_AC4IR),
    RVX_NAMED(rvxiAddRandGauss_32f_C1IR),   RVX_NAMED(rvxiAddRandGauss_32f_C3IR),
    RVX_NAMED(rvxiAddRandGauss_32f_C4IR),   RVX_NAMED(rvxiAddRandGauss_32f_AC4IR),
};

template <class T>
struct Patterns {
    std::vector<AnyExport<T*, int, RvxiSize>> jaehne;
    std::vector<AnyExport<T*, int, RvxiSize, float, float, RvxiAxis>> ramps;
};

inline const Patterns<Rvx8u> k8u = {{
                                        RVX_NAMED(rvxiImageJaehne_8u_C1R),
                                        RVX_NAMED(rvxiImageJaehne_8u_C3R),
                                        RVX_NAMED(rvxiImageJaehne_8u_C4R),
                                        RVX_NAMED(rvxiImageJaehne_8u_AC4R),
                                    },
                                    {
                                        RVX_NAMED(rvxiImageRamp_8u_C1R),
                                        RVX_NAMED(rvxiImageRamp_8u_C3R),
                                        RVX_NAMED(rvxiImageRamp_8u_C4R),
                                        RVX_NAMED(rvxiImageRamp_8u_AC4R),
                                    }};
inline const Patterns<Rvx16u> k16u = {{
                                          RVX_NAMED(rvxiImageJaehne_16u_C1R),
                                          RVX_NAMED(rvxiImageJaehne_16u_C3R),
                                          RVX_NAMED(rvxiImageJaehne_16u_C4R),
                                          RVX_NAMED(rvxiImageJaehne_16u_AC4R),
                                      },
                                      {
                                          RVX_NAMED(rvxiImageRamp_16u_C1R),
                                          RVX_NAMED(rvxiImageRamp_16u_C3R),
                                          RVX_NAMED(rvxiImageRamp_16u_C4R),
                                          RVX_NAMED(rvxiImageRamp_16u_AC4R),
                                      }};
inline const Patterns<Rvx16s> k16s = {{
                                          RVX_NAMED(rvxiImageJaehne_16s_C1R),
                                          RVX_NAMED(rvxiImageJaehne_16s_C3R),
                                          RVX_NAMED(rvxiImageJaehne_16s_C4R),
                                          RVX_NAMED(rvxiImageJaehne_16s_AC4R),
                                      },
                                      {
                                          RVX_NAMED(rvxiImageRamp_16s_C1R),
                                          RVX_NAMED(rvxiImageRamp_16s_C3R),
                                          RVX_NAMED(rvxiImageRamp_16s_C4R),
                                          RVX_NAMED(rvxiImageRamp_16s_AC4R),
                                      }};
inline const Patterns<Rvx32f> k32f = {{
                                          RVX_NAMED(rvxiImageJaehne_32f_C1R),
                                          RVX_NAMED(rvxiImageJaehne_32f_C3R),
                                          RVX_NAMED(rvxiImageJaehne_32f_C4R),
                                          RVX_NAMED(rvxiImageJaehne_32f_AC4R),
                                      },
                                      {
                                          RVX_NAMED(rvxiImageRamp_32f_C1R),
                                          RVX_NAMED(rvxiImageRamp_32f_C3R),
                                          RVX_NAMED(rvxiImageRamp_32f_C4R),
                                          RVX_NAMED(rvxiImageRamp_32f_AC4R),
                                      }};

}  // namespace rvx::test
