// The image transforms of each kind of specification, as one table for the tests that run over them all.
#pragma once

#include <rvxip/fourier.h>

#include <functional>
#include <vector>

#include "support/call.h"

namespace rvx::test {

/// A transform and its in-place form, for either kind of specification, on images of floats.
struct Transform {
    const char* name;
    std::function<RvxStatus(const float*, int, float*, int, const void*, Rvx8u*)> apart;
    std::function<RvxStatus(float*, int, const void*, Rvx8u*)> inPlace;
    int floats;  ///< In a pixel: 2 for complex values.
    int colors;
};

template <class T, class Spec>
inline Transform transform(const char* name, Named<RvxStatus(const T*, int, T*, int, const Spec*, Rvx8u*)> apart,
                           Named<RvxStatus(T*, int, const Spec*, Rvx8u*)> inPlace, int floats, int colors) {
    return {name,
            [=](const float* src, int srcStep, float* dst, int dstStep, const void* spec, Rvx8u* work) {
                return apart(reinterpret_cast<const T*>(src), srcStep, reinterpret_cast<T*>(dst), dstStep,
                             static_cast<const Spec*>(spec), work);
            },
            [=](float* srcDst, int step, const void* spec, Rvx8u* work) {
                return inPlace(reinterpret_cast<T*>(srcDst), step, static_cast<const Spec*>(spec), work);
            },
            floats, colors};
}

#define RVX_TRANSFORM(apart, floats, colors) \
    transform(#apart, RVX_NAMED(apart##R), RVX_NAMED(apart##IR), floats, colors)

/// A direction of a kind of specification: FFT or DFT, complex or real.
struct Kind {
    bool fft, real;
    std::vector<Transform> forward, inverse;
};

inline const Kind kKinds[] = {
    {true, false, {RVX_TRANSFORM(rvxiFFTFwd_CToC_32fc_C1, 2, 2)}, {RVX_TRANSFORM(rvxiFFTInv_CToC_32fc_C1, 2, 2)}},
    {false, false, {RVX_TRANSFORM(rvxiDFTFwd_CToC_32fc_C1, 2, 2)}, {RVX_TRANSFORM(rvxiDFTInv_CToC_32fc_C1, 2, 2)}},
    {true,
     true,
     {RVX_TRANSFORM(rvxiFFTFwd_RToPack_32f_C1, 1, 1), RVX_TRANSFORM(rvxiFFTFwd_RToPack_32f_C3, 3, 3),
      RVX_TRANSFORM(rvxiFFTFwd_RToPack_32f_C4, 4, 4), RVX_TRANSFORM(rvxiFFTFwd_RToPack_32f_AC4, 4, 3)},
     {RVX_TRANSFORM(rvxiFFTInv_PackToR_32f_C1, 1, 1), RVX_TRANSFORM(rvxiFFTInv_PackToR_32f_C3, 3, 3),
      RVX_TRANSFORM(rvxiFFTInv_PackToR_32f_C4, 4, 4), RVX_TRANSFORM(rvxiFFTInv_PackToR_32f_AC4, 4, 3)}},
    {false,
     true,
     {RVX_TRANSFORM(rvxiDFTFwd_RToPack_32f_C1, 1, 1), RVX_TRANSFORM(rvxiDFTFwd_RToPack_32f_C3, 3, 3),
      RVX_TRANSFORM(rvxiDFTFwd_RToPack_32f_C4, 4, 4), RVX_TRANSFORM(rvxiDFTFwd_RToPack_32f_AC4, 4, 3)},
     {RVX_TRANSFORM(rvxiDFTInv_PackToR_32f_C1, 1, 1), RVX_TRANSFORM(rvxiDFTInv_PackToR_32f_C3, 3, 3),
      RVX_TRANSFORM(rvxiDFTInv_PackToR_32f_C4, 4, 4), RVX_TRANSFORM(rvxiDFTInv_PackToR_32f_AC4, 4, 3)}},
};

}  // namespace rvx::test
