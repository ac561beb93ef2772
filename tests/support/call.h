// Calling exports from tables of cases.
#pragma once

#include <rvxip/types.h>

#include <cstdint>

namespace rvx::test {

namespace sweep::detail {
/// Notes a call of the export `name` at `function`, which counts as swept while a sweep makes a call.
void recordCall(const char* name, const void* function);
}  // namespace sweep::detail

/// Fails the test if the floating-point control state at its end is not the one at its start. Around a call, it also
/// fails if the call returns with the upper halves of vector registers in use: it clears them as it begins, so make
/// the call right after it, and let it end right after the call.
class FloatControlCheck {
public:
    enum class Around { call, test };
    explicit FloatControlCheck(const char* what, Around around = Around::call);
    ~FloatControlCheck();

private:
    const char* what_;
    uint64_t control_;
    bool checksUpperHalves_;
    uint64_t upperHalves_;  ///< those in use as the call began
};

/// Whether the processor tells FloatControlCheck which upper halves are in use. Where it doesn't, that check passes.
bool seesUpperHalves();

/// Rounds in one of the directions of <cfenv> while it lives.
class CallerRounding {
public:
    explicit CallerRounding(int direction);
    ~CallerRounding();

private:
    int old_;
};

/// The caller's states that a result may follow only where its header says so.
enum class CallerMode { up, down, towardZero, flushing };
inline constexpr CallerMode kCallerModes[] = {CallerMode::up, CallerMode::down, CallerMode::towardZero,
                                              CallerMode::flushing};

/// Puts the processor in a mode of the caller while it lives: the rounding of both MXCSR and the x87 unit, as
/// fesetround does, or MXCSR's flushing of subnormal results and operands. It hands back both control words as it found
/// them, and leaves the flags that were raised meanwhile.
class CallerState {
public:
    explicit CallerState(CallerMode mode);
    CallerState(const CallerState&) = delete;
    ~CallerState();

private:
    uint32_t mxcsr_, fpu_;
};

const char* nameOf(CallerMode mode);

/// A size for a parameter of either width.
struct AnySize {
    int64_t width, height;
    operator RvxiSize() const { return {int32_t(width), int32_t(height)}; }
    operator RvxiSizeL() const { return {width, height}; }
};

/// A function with its name. A call through it also checks that the floating-point control state is kept, and is
/// what the record of swept exports counts.
template <class Function>
struct Named;

template <class Result, class... Arguments>
struct Named<Result(Arguments...)> {
    const char* name;
    Result (*function)(Arguments...);

    Result operator()(Arguments... arguments) const {
        sweep::detail::recordCall(name, reinterpret_cast<const void*>(function));
        const FloatControlCheck check(name);
        return function(arguments...);
    }
};

}  // namespace rvx::test

#define RVX_NAMED(function) (::rvx::test::Named<decltype(function)>{#function, function})
