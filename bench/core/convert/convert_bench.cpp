/*
 * Times conversions between sample types, with and without scaling. The factories converting and
 * scaling take a library function, deduce both sample types from its signature and return a
 * closure for the kCases table. When run, the closure goes through measureWith, which creates the
 * two images and passes them to the inner lambda that makes the call.
 */
#include <rvxip/convert.h>
#include <rvxip/scale.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// Against a copy of the larger of the two images.
template <class Src, class Dst, class Call>
void measureWith(Timer& timer, int channels, Call call) {
    const Image<Src> src(channels);
    const Image<Dst> dst(channels);
    // Sizes are compared per sample, as both images have the same pixels and channels: for 8u32f 1
    // < 4 selects dst, for 32f8u or equal sizes it is src. The cast to the base class gives the
    // two branches a common type, since Image<Src> and Image<Dst> are otherwise unrelated.
    timer.measure(sizeof(Src) < sizeof(Dst) ? static_cast<const Buffer&>(dst) : src, [&] { return call(src, dst); });
}

// Parameters is deduced from the function pointer alone, because std::type_identity_t blocks
// deduction from the arguments. The arguments then convert to the declared types; without this,
// literals such as 10 and 200 would be deduced as int and clash with any other parameter type.
template <class Src, class Dst, class... Parameters>
auto converting(RvxStatus (*function)(const Src*, int, Dst*, int, RvxiSize, Parameters...), int channels,
                std::type_identity_t<Parameters>... arguments) {
    return [=](Timer& timer) {
        measureWith<Src, Dst>(timer, channels, [=](auto& src, auto& dst) {
            return function(src.data(), src.step(), dst.data(), dst.step(), dst.size(), arguments...);
        });
    };
}

template <class Src, class Dst>
auto scaling(RvxStatus (*function)(const Src*, int, double, double, Dst*, int, RvxiSize, RvxHint), RvxHint hint) {
    // The closure outlives this call, so function and hint are captured by value.
    return [=](Timer& timer) {
        measureWith<Src, Dst>(timer, 1, [=](auto& src, auto& dst) {
            return function(src.data(), src.step(), 1.3, -7.5, dst.data(), dst.step(), dst.size(), hint);
        });
    };
}

const Cases kCases = {
    {"Convert 32f8u C1, toward zero", 1.0, converting(rvxiConvert_32f8u_C1R, 1, rvxRndZero)},
    {"Convert 32f8u C1, nearest", 1.0, converting(rvxiConvert_32f8u_C1R, 1, rvxRndNear)},
    {"Convert 32f8u C1, financial", 1.0, converting(rvxiConvert_32f8u_C1R, 1, rvxRndFinancial)},
    {"Convert 16u8u C1", 1.0, converting(rvxiConvert_16u8u_C1R, 1)},
    {"Convert 32s16s C1 Sfs", 1.0, converting(rvxiConvert_32s16s_C1RSfs, 1, rvxRndNear, 15)},
    {"Convert 8u32f C1", 1.0, converting(rvxiConvert_8u32f_C1R, 1)},
    {"ScaleC 8u32f, fast", 1.0, scaling(rvxiScaleC_8u32f_C1R, rvxHintFast)},
    {"ScaleC 8u, fast", 4, scaling(rvxiScaleC_8u_C1R, rvxHintFast)},
    {"Convert 32f8u AC4, financial", 0, converting(rvxiConvert_32f8u_AC4R, 4, rvxRndFinancial)},
    {"Convert 8u32f AC4", 0, converting(rvxiConvert_8u32f_AC4R, 4)},
    {"Convert 8u16u C3", 0, converting(rvxiConvert_8u16u_C3R, 3)},
    {"Convert 8s64f C1", 0, converting(rvxiConvert_8s64f_C1R, 1)},
    {"Convert 8u8s C1 Sfs", 0, converting(rvxiConvert_8u8s_C1RSfs, 1, rvxRndNear, 1)},
    {"Convert 32f32u C1 Sfs", 0, converting(rvxiConvert_32f32u_C1RSfs, 1, rvxRndNear, -8)},
    {"Convert 64f8u C1 Sfs", 0, converting(rvxiConvert_64f8u_C1RSfs, 1, rvxRndFinancial, 1)},
    {"ScaleC 8u, accurate", 0, scaling(rvxiScaleC_8u_C1R, rvxHintAccurate)},
    {"ScaleC 16s, accurate", 0, scaling(rvxiScaleC_16s_C1R, rvxHintAccurate)},
    {"ScaleC 8u64f, accurate", 0, scaling(rvxiScaleC_8u64f_C1R, rvxHintAccurate)},
    {"ScaleC 64f8u, fast", 0, scaling(rvxiScaleC_64f8u_C1R, rvxHintFast)},
    {"Scale 16u8u C1, accurate", 0, converting(rvxiScale_16u8u_C1R, 1, rvxHintAccurate)},
    {"Scale 8u32s C1", 0, converting(rvxiScale_8u32s_C1R, 1)},
    {"Scale 32f8u C1", 0, converting(rvxiScale_32f8u_C1R, 1, 10, 200)},
};

}  // namespace
}  // namespace rvx::bench
