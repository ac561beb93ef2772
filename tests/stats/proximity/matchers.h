// The exports of cross-correlation and squared distance, as one table for the tests that run over them all.
#pragma once

#include <rvxip/proximity.h>

#include <functional>
#include <string>

#include "stats/proximity/matching.h"
#include "support/call.h"

namespace rvx::test {

using proximity::Family;

/// Any export of the two families, with the scale factor of the 8u forms (ignored by the others).
struct Matcher {
    std::string name;
    Family family;
    // The element sizes tell the tests which type to build behind the void pointers: 4 for float,
    // 2 for Rvx16u and 1 for Rvx8u.
    int srcBytes, dstBytes;
    // The arguments are source, step and size, the same three for the template, then destination,
    // step, scale factor, algorithm word and work buffer.
    std::function<RvxStatus(const void*, int, RvxiSize, const void*, int, RvxiSize, void*, int, int, RvxAlgType,
                            Rvx8u*)>
        call;
    RvxStatus (*query)(RvxiSize, RvxiSize, RvxAlgType, int*);
};

// Wraps a form without a scale factor. The lambda leaves the int after the destination step
// unnamed and drops it. The pointers are cast back to Src and Dst, so a caller must pass images
// whose elements have the sizes stored here.
template <class Src, class Dst>
inline Matcher matcher(const char* name, Family family,
                       RvxStatus (*f)(const Src*, int, RvxiSize, const Src*, int, RvxiSize, Dst*, int, RvxAlgType,
                                      Rvx8u*)) {
    const auto query =
        family == Family::crossCorrelation ? rvxiCrossCorrNormGetBufferSize : rvxiSqrDistanceNormGetBufferSize;
    return {
        name,
        family,
        sizeof(Src),
        sizeof(Dst),
        [f, name](const void* s, int ss, RvxiSize sz, const void* t, int ts, RvxiSize tz, void* d, int ds, int,
                  RvxAlgType a, Rvx8u* b) {
            // Named carries the export's own name along with the pointer, so the call is made
            // under that name and not as an anonymous lambda.
            const Named<RvxStatus(const Src*, int, RvxiSize, const Src*, int, RvxiSize, Dst*, int, RvxAlgType, Rvx8u*)>
                named{name, f};
            return named(static_cast<const Src*>(s), ss, sz, static_cast<const Src*>(t), ts, tz, static_cast<Dst*>(d),
                         ds, a, b);
        },
        query};
}

// Overload for the 8u forms, whose extra int before the algorithm word keeps them from matching
// the template above. Here the scale factor is passed on.
inline Matcher matcher(const char* name, Family family,
                       RvxStatus (*f)(const Rvx8u*, int, RvxiSize, const Rvx8u*, int, RvxiSize, Rvx8u*, int, int,
                                      RvxAlgType, Rvx8u*)) {
    const auto query =
        family == Family::crossCorrelation ? rvxiCrossCorrNormGetBufferSize : rvxiSqrDistanceNormGetBufferSize;
    return {name,
            family,
            1,
            1,
            [f, name](const void* s, int ss, RvxiSize sz, const void* t, int ts, RvxiSize tz, void* d, int ds, int sf,
                      RvxAlgType a, Rvx8u* b) {
                const Named<RvxStatus(const Rvx8u*, int, RvxiSize, const Rvx8u*, int, RvxiSize, Rvx8u*, int, int,
                                      RvxAlgType, Rvx8u*)>
                    named{name, f};
                return named(static_cast<const Rvx8u*>(s), ss, sz, static_cast<const Rvx8u*>(t), ts, tz,
                             static_cast<Rvx8u*>(d), ds, sf, a, b);
            },
            query};
}

// The argument is used twice, as text for the name and as the function itself, so the two cannot
// drift apart.
#define RVX_MATCHER(family, f) matcher(#f, family, f)
// Being inline, the table is one object however many sources include this header. A new export
// needs one more row.
inline const Matcher kMatchers[] = {
    RVX_MATCHER(Family::crossCorrelation, rvxiCrossCorrNorm_32f_C1R),
    RVX_MATCHER(Family::crossCorrelation, rvxiCrossCorrNorm_16u32f_C1R),
    RVX_MATCHER(Family::crossCorrelation, rvxiCrossCorrNorm_8u32f_C1R),
    RVX_MATCHER(Family::crossCorrelation, rvxiCrossCorrNorm_8u_C1RSfs),
    RVX_MATCHER(Family::squaredDistance, rvxiSqrDistanceNorm_32f_C1R),
    RVX_MATCHER(Family::squaredDistance, rvxiSqrDistanceNorm_16u32f_C1R),
    RVX_MATCHER(Family::squaredDistance, rvxiSqrDistanceNorm_8u32f_C1R),
    RVX_MATCHER(Family::squaredDistance, rvxiSqrDistanceNorm_8u_C1RSfs),
};
#undef RVX_MATCHER

}  // namespace rvx::test
