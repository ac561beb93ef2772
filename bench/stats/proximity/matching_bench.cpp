#include <rvxip/proximity.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// A 32 x 32 template over the 1920 x 1080 source: 220 tiles of 128 x 128 in the valid shape.
template <class Src, class Dst, auto Query, auto Function>
void matches(Timer& timer, RvxAlgType word) {
    const Image<Src> src, tpl(1, {32, 32});
    const RvxiSize valid = {src.size().width - 31, src.size().height - 31};
    const Image<Dst> dst(1, (word & 0xFF0000) == rvxAlgShapeValid ? valid : src.size());
    int bytes = 0;
    Query(src.size(), tpl.size(), word, &bytes);
    const Buffer buffer(bytes);
    timer.measure(src, [&] {
        if constexpr (std::is_same_v<Dst, Rvx8u>)
            return Function(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(), dst.data(),
                            dst.step(), 0, word, buffer.data());
        else
            return Function(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(), dst.data(),
                            dst.step(), word, buffer.data());
    });
}

template <class Src, class Dst, auto Function>
void correlates(Timer& timer, RvxAlgType word) {
    matches<Src, Dst, rvxiCrossCorrNormGetBufferSize, Function>(timer, word);
}
template <class Src, class Dst, auto Function>
void distances(Timer& timer, RvxAlgType word) {
    matches<Src, Dst, rvxiSqrDistanceNormGetBufferSize, Function>(timer, word);
}

constexpr RvxAlgType kCoefficients = rvxAlgShapeValid | rvxAlgNormMean, kNormalised = rvxAlgShapeValid | rvxAlgNorm;

const Cases kCases = {
    {"CrossCorrNorm 32f, valid, 0x200, 32 x 32", 40,
     [](Timer& t) { correlates<Rvx32f, Rvx32f, rvxiCrossCorrNorm_32f_C1R>(t, kCoefficients); }},
    {"CrossCorrNorm 8u32f, valid, 0x200, 32 x 32", 0,
     [](Timer& t) { correlates<Rvx8u, Rvx32f, rvxiCrossCorrNorm_8u32f_C1R>(t, kCoefficients); }},
    {"CrossCorrNorm 16u32f, same, 0x100, 32 x 32", 0,
     [](Timer& t) { correlates<Rvx16u, Rvx32f, rvxiCrossCorrNorm_16u32f_C1R>(t, rvxAlgShapeSame | rvxAlgNorm); }},
    {"CrossCorrNorm 8u, valid, 0x200, 32 x 32", 0,
     [](Timer& t) { correlates<Rvx8u, Rvx8u, rvxiCrossCorrNorm_8u_C1RSfs>(t, kCoefficients); }},
    {"SqrDistanceNorm 32f, valid, 0x100, 32 x 32", 40,
     [](Timer& t) { distances<Rvx32f, Rvx32f, rvxiSqrDistanceNorm_32f_C1R>(t, kNormalised); }},
    {"SqrDistanceNorm 8u, valid, 0x100, 32 x 32", 0,
     [](Timer& t) { distances<Rvx8u, Rvx8u, rvxiSqrDistanceNorm_8u_C1RSfs>(t, kNormalised); }},
};

}  // namespace
}  // namespace rvx::bench
