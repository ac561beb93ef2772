// Runs exports of any two element types against a model in long double, which holds every value of every type.
#pragma once

#include <cmath>
#include <string>

#include "base/rows.h"
#include "support/support.h"

namespace rvx::test {

using Real = long double;

struct ElementType {
    int bytes;
    bool isFloat;
    Real lowest, highest;
    Real (*read)(const void* p);
    void (*write)(void* p, Real value);
    Real (*hostile)();

    Real clamp(Real value) const { return std::min(std::max(value, lowest), highest); }
};

template <class T>
constexpr ElementType kTypeOf = {sizeof(T),
                                 std::is_floating_point_v<T>,
                                 std::numeric_limits<T>::lowest(),
                                 std::numeric_limits<T>::max(),
                                 [](const void* p) -> Real { return loadValue(static_cast<const T*>(p)); },
                                 [](void* p, Real value) { storeValue(static_cast<T*>(p), T(value)); },
                                 []() -> Real { return hostileValue<T>(); }};

/// An export takes those that it has parameters for.
struct Arguments {
    int32_t modeOrHint = 0;
    int scaleFactor = 0;
    double mVal = 2, aVal = 0;
    float vMin = 0, vMax = 1;
};

struct Export {
    using Call = std::function<RvxStatus(const void* pSrc, int srcStep, void* pDst, int dstStep, RvxiSize size,
                                         const Arguments&)>;

    std::string name;
    ElementType src, dst;
    Call call;

    template <class Src, class Dst, class... Rest>
    Export(Named<RvxStatus(const Src*, int, Dst*, int, RvxiSize, Rest...)> f)
        : name(f.name), src(kTypeOf<Src>), dst(kTypeOf<Dst>) {
        call = [f](const void* pSrc, int srcStep, void* pDst, int dstStep, RvxiSize size, const Arguments& a) {
            const auto with = [&](auto... rest) {
                return f(static_cast<const Src*>(pSrc), srcStep, static_cast<Dst*>(pDst), dstStep, size, rest...);
            };
            if constexpr (sizeof...(Rest) == 0) return with();
            else if constexpr (sizeof...(Rest) == 1) return with(a.modeOrHint);
            else if constexpr ((std::is_integral_v<Rest> && ...)) return with(a.modeOrHint, a.scaleFactor);
            else return with(a.vMin, a.vMax);
        };
    }

    template <class Src, class Dst>
    Export(Named<RvxStatus(const Src*, int, double, double, Dst*, int, RvxiSize, RvxHint)> f)
        : name(f.name), src(kTypeOf<Src>), dst(kTypeOf<Dst>) {
        call = [f](const void* pSrc, int srcStep, void* pDst, int dstStep, RvxiSize size, const Arguments& a) {
            return f(static_cast<const Src*>(pSrc), srcStep, a.mVal, a.aVal, static_cast<Dst*>(pDst), dstStep, size,
                     a.modeOrHint);
        };
    }

    /// Whether the name holds any of these.
    bool is(std::initializer_list<const char*> parts) const;
    int channels() const { return is({"C4"}) ? 4 : is({"C3"}) ? 3 : 1; }
    /// What the export makes of one value.
    Real resultOf(Real value, const Arguments& arguments = {}) const;
};

/// Expects model(x) for every colour element x, and alpha unchanged. Half of the sources come from `source`, clamped to
/// the source type; the others are hostile values.
void expectModel(const Export& e, const Shape& shape, const Arguments& arguments,
                 const std::function<Real(Real)>& model, const std::function<Real()>& source);

struct Checks {
    bool steps = true, widthFirst = false;
};

/// Expects each bad argument's status in the right order, and nothing written.
void expectChecks(const Export& e, Checks checks, const Arguments& arguments = {});

/// Whether a conversion refuses bad steps.
inline bool checksSteps(const Export& e) {
    return !e.is({"Rs", "RSfs", "_8s16s", "_16u32u", "_16u32s", "_16s32s", "_32u32f", "_32s32f"});
}

/// The exports of convert.h, but for the one in place.
extern const std::vector<Export> kConversions;
/// The exports of scale.h: by constants, and between integer or float ranges.
extern const std::vector<Export> kScaleC, kIntegerRanges, kFloatRanges;

}  // namespace rvx::test
