// Changing the floating-point control state for a while, and classifying doubles without touching it.
//
// The compiler does not know that arithmetic depends on these registers and moves it across a change. Whatever runs
// under a scope must therefore be a call to a function marked RVX_OUT_OF_LINE, as mapRows makes. Where no scope is
// taken the register does not change, and a body may be inlined and specialised as any other call.
#pragma once

#include <bit>
#include <type_traits>

#include "simd/control.h"

#define RVX_OUT_OF_LINE [[gnu::noipa]]

namespace rvx {

/// Sets the `mask` bits of MXCSR to `value`, and at its end gives the `restored` bits their old values.
class [[nodiscard]] FloatScope {
public:
    FloatScope(uint32_t value, uint32_t mask, uint32_t restored = mxcsr::kAll)
        : old_(ownSetMxcsrMasked(value, mask)), restored_(restored | mask) {
        // Reading the register takes several nanoseconds, so a scope that changed no control bit, and gives back no
        // others, leaves it alone at its end.
        if (restored_ == mask && (mask & mxcsr::kFlags) == 0 && ((old_ ^ value) & mask) == 0) restored_ = 0;
    }
    FloatScope(const FloatScope&) = delete;
    ~FloatScope() {
        if (restored_ != 0) ownSetMxcsrMasked(old_, restored_);
    }

    /// The register as the scope found it.
    uint32_t previous() const { return old_; }

    /// One of mxcsr::kNearest, kDown, kUp and kTowardZero.
    static FloatScope rounding(uint32_t direction) { return {direction, mxcsr::kRounding, mxcsr::kRounding}; }

    /// The default arithmetic of roundingToNearest, for the rare body that cannot be handed to it. Whatever runs
    /// under it must be out of line.
    static FloatScope defaultArithmetic() { return {mxcsr::kNearest, kArithmeticBits, kArithmeticBits}; }
    /// The bits that the caller's arithmetic is chosen by: the rounding direction, FTZ and DAZ.
    static constexpr uint32_t kArithmeticBits = mxcsr::kRounding | mxcsr::kFlushToZero | mxcsr::kDenormalsAreZero;

    /// Subnormal results become zero, and the caller sees no underflow.
    static FloatScope flushingToZero() {
        constexpr uint32_t kBits = mxcsr::kFlushToZero | mxcsr::kUnderflowMask;
        return {kBits, kBits, mxcsr::kUnderflowFlag};
    }

private:
    uint32_t old_, restored_;
};

/// Calls kBody(arguments...) as a call of its own, which no arithmetic around it moves into or out of.
template <auto kBody, class... Arguments>
RVX_OUT_OF_LINE auto outOfLine(Arguments... arguments) {
    return kBody(arguments...);
}
/// The same for a callable, such as a lambda that works on its caller's variables.
template <class Body>
RVX_OUT_OF_LINE void outOfLine(const Body& body) {
    body();
}

class AtNearest;
namespace detail {
struct NearestCall;
}

/// Proof that a call's own steps round to nearest. A function that is right only there takes one, so that a call from
/// outside such a scope does not compile. Only roundingToNearest and roundingToNearestFrom make one, and hand it to a
/// body that takes it first.
class AtNearest {
    constexpr AtNearest() = default;
    friend detail::NearestCall;
};

namespace detail {
struct NearestCall {
    /// kBody(AtNearest, arguments...) where the body takes the proof, kBody(arguments...) where it does not.
    /// By const reference: a second copy of the arguments can cost their registers, and a body that would write
    /// through a reference, to the helper's copy, does not compile.
    template <auto kBody, class... Arguments>
    [[gnu::always_inline]] static auto call(const Arguments&... arguments) {
        if constexpr (std::is_invocable_v<decltype(kBody), AtNearest, const Arguments&...>)
            return kBody(AtNearest{}, arguments...);
        else return kBody(arguments...);
    }
};

/// Whether the caller's register, as read, already works in the default arithmetic.
constexpr bool isDefaultArithmetic(uint32_t caller) {
    return (caller & FloatScope::kArithmeticBits) == mxcsr::kNearest;
}

/// The body in the default arithmetic, then the caller's bits again: a call of its own, so that none of the caller's
/// arithmetic moves under the scope, whose body is one too, so that none of its moves out.
template <auto kBody, class... Arguments>
RVX_OUT_OF_LINE auto inDefaultArithmetic(Arguments... arguments) {
    const auto scope = FloatScope::defaultArithmetic();
    return outOfLine<&NearestCall::call<kBody, Arguments...>>(arguments...);
}
}  // namespace detail

/// kBody(arguments...) in the default arithmetic whatever the caller's mode, FTZ and DAZ, which are restored afterwards:
/// the rule for every step whose result no header ties to the caller. A body that needs the proof takes an AtNearest
/// first.
template <auto kBody, class... Arguments>
[[gnu::always_inline]] inline auto roundingToNearest(Arguments... arguments) {
    // A caller at the defaults, the usual case, needs no scope: the register is read once and not written, and the body
    // is called as it stands, so that it may be inlined. Only under a scope must it be out of line.
    if (detail::isDefaultArithmetic(ownGetMxcsr())) return detail::NearestCall::call<kBody>(arguments...);
    return detail::inDefaultArithmetic<kBody>(arguments...);
}

/// Gives long double its 64 bits of precision, which Windows does not by default, rounded to nearest whatever the
/// caller's x87 mode.
class [[nodiscard]] ExtendedPrecisionScope {
public:
    ExtendedPrecisionScope() : ExtendedPrecisionScope(kPrecision, kPrecision | kRounding) {}
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ~ExtendedPrecisionScope() { ownSetFpuControl(old_, kControl); }

    /// Only the rounding to nearest, at the caller's precision.
    static ExtendedPrecisionScope roundingToNearest() { return {0, kRounding}; }

private:
    ExtendedPrecisionScope(uint32_t value, uint32_t mask) : old_(ownSetFpuControl(value, mask)) {}

    static constexpr uint32_t kPrecision = 0x300, kRounding = 0xC00, kControl = 0xF3F;
    uint32_t old_;
};

namespace detail {
inline constexpr uint64_t kInfinityBits = 0x7FF0'0000'0000'0000;
constexpr uint64_t magnitudeBits(double value) { return std::bit_cast<uint64_t>(value) << 1 >> 1; }
}  // namespace detail

constexpr bool ownIsNan_64f(double value) { return detail::magnitudeBits(value) > detail::kInfinityBits; }
constexpr bool ownIsFinite_64f(double value) { return detail::magnitudeBits(value) < detail::kInfinityBits; }

}  // namespace rvx
