/*
 * Times normalised correlation and squared distance of a template against a source. `matches`
 * holds the common path: it derives the destination size from the algorithm word, asks for the
 * buffer size and times one call. `correlates` and `distances` only bind the matching size query
 * to it. `correlatesDirectly` does the same for small inputs and repeats the call where one alone
 * would be too short.
 */
#include <rvxip/proximity.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

/// A 32 x 32 template over the 1920 x 1080 source: 220 tiles of 128 x 128 in the valid shape.
template <class Src, class Dst, auto Query, auto Function>
void matches(Timer& timer, RvxAlgType word) {
    const Image<Src> src, tpl(1, {32, 32});
    // Positions at which the template lies wholly inside: 1920 - 31 = 1889 by 1080 - 31 = 1049.
    const RvxiSize valid = {src.size().width - 31, src.size().height - 31};
    // The mask keeps the shape bits of the word and drops the normalisation, such as 0x200. Any
    // shape but the valid one gets a destination as large as the source.
    const Image<Dst> dst(1, (word & 0xFF0000) == rvxAlgShapeValid ? valid : src.size());
    int bytes = 0;
    // The buffer size depends on the word, so the query has to get the same one as the timed call.
    Query(src.size(), tpl.size(), word, &bytes);
    const Buffer buffer(bytes);
    timer.measure(src, [&] {
        // Functions with an 8-bit destination take a scale factor, here 0, before the word. The
        // two signatures differ, so only the branch that fits may be compiled.
        if constexpr (std::is_same_v<Dst, Rvx8u>)
            return Function(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(), dst.data(),
                            dst.step(), 0, word, buffer.data());
        else
            return Function(src.data(), src.step(), src.size(), tpl.data(), tpl.step(), tpl.size(), dst.data(),
                            dst.step(), word, buffer.data());
    });
}

// Binds the buffer query of the correlation family, which has to match `Function`.
template <class Src, class Dst, auto Function>
void correlates(Timer& timer, RvxAlgType word) {
    matches<Src, Dst, rvxiCrossCorrNormGetBufferSize, Function>(timer, word);
}
// The same for squared distances, which have a buffer query of their own.
template <class Src, class Dst, auto Function>
void distances(Timer& timer, RvxAlgType word) {
    matches<Src, Dst, rvxiSqrDistanceNormGetBufferSize, Function>(timer, word);
}

// The case names show these normalisations as 0x200 and 0x100.
constexpr RvxAlgType kCoefficients = rvxAlgShapeValid | rvxAlgNormMean, kNormalised = rvxAlgShapeValid | rvxAlgNorm;

/// Coefficients that are summed directly: a 10 x 10 template over the 73 x 1080 source whose 64 x 1071 results are the
/// widest of that path, or a thousand calls of one result from a 1 x 1 template.
template <class Src, class Dst, auto Function>
void correlatesDirectly(Timer& timer, RvxiSize srcSize, RvxiSize tplSize) {
    const Image<Src> src(1, srcSize), tpl(1, tplSize);
    // 73 - 10 + 1 = 64 by 1080 - 10 + 1 = 1071 for the larger case, and 1 x 1 when source and
    // template are both one pixel.
    const RvxiSize valid = {srcSize.width - tplSize.width + 1, srcSize.height - tplSize.height + 1};
    const Image<Dst> dst(1, valid);
    int bytes = 0;
    rvxiCrossCorrNormGetBufferSize(srcSize, tplSize, kCoefficients, &bytes);
    const Buffer buffer(bytes);
    // The height tells the two cases apart: a source of full height is processed once, any other a
    // thousand times, since one call on a single pixel is too short to time well. A new source
    // size falls under the same rule.
    const int calls = srcSize.height == kFullHd.height ? 1 : 1000;
    timer.measure(src, [&] {
        RvxStatus status = rvxStsNoError;
        // The statuses are combined with OR, so a nonzero one from any of the calls is still
        // nonzero at the end.
        for (int i = 0; i < calls; ++i) {
            if constexpr (std::is_same_v<Dst, Rvx8u>)
                status |= Function(src.data(), src.step(), srcSize, tpl.data(), tpl.step(), tplSize, dst.data(),
                                   dst.step(), 0, kCoefficients, buffer.data());
            else
                status |= Function(src.data(), src.step(), srcSize, tpl.data(), tpl.step(), tplSize, dst.data(),
                                   dst.step(), kCoefficients, buffer.data());
        }
        return status;
    });
}
constexpr RvxiSize kDirectSource = {73, kFullHd.height}, kDirectTemplate = {10, 10}, kOne = {1, 1};

// The lambdas supply the word and the sizes, because a case is called with the timer alone.
const Cases kCases = {
    {"CrossCorrNorm 32f, valid, 0x200, 32 x 32", 40,
     [](Timer& t) { correlates<Rvx32f, Rvx32f, rvxiCrossCorrNorm_32f_C1R>(t, kCoefficients); }},
    {"CrossCorrNorm 8u32f, valid, 0x200, 32 x 32", 0,
     [](Timer& t) { correlates<Rvx8u, Rvx32f, rvxiCrossCorrNorm_8u32f_C1R>(t, kCoefficients); }},
    {"CrossCorrNorm 32f, valid, 0x200, 10 x 10 over 73 x 1080", 0,
     [](Timer& t) {
         correlatesDirectly<Rvx32f, Rvx32f, rvxiCrossCorrNorm_32f_C1R>(t, kDirectSource, kDirectTemplate);
     }},
    {"CrossCorrNorm 32f, valid, 0x200, one pixel, 1000 calls", 0,
     [](Timer& t) { correlatesDirectly<Rvx32f, Rvx32f, rvxiCrossCorrNorm_32f_C1R>(t, kOne, kOne); }},
    {"CrossCorrNorm 8u32f, valid, 0x200, 10 x 10 over 73 x 1080", 0,
     [](Timer& t) {
         correlatesDirectly<Rvx8u, Rvx32f, rvxiCrossCorrNorm_8u32f_C1R>(t, kDirectSource, kDirectTemplate);
     }},
    {"CrossCorrNorm 8u, valid, 0x200, one pixel, 1000 calls", 0,
     [](Timer& t) { correlatesDirectly<Rvx8u, Rvx8u, rvxiCrossCorrNorm_8u_C1RSfs>(t, kOne, kOne); }},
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
