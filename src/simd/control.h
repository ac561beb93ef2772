// The processor's floating-point control registers. Kernels use the scopes of base/float_scope.h.
#pragma once

#include <cstdint>

namespace rvx {

namespace mxcsr {
inline constexpr uint32_t kInvalidFlag = 0x0001, kDivideByZeroFlag = 0x0004, kUnderflowFlag = 0x0010, kFlags = 0x003F;
inline constexpr uint32_t kDenormalsAreZero = 0x0040, kFlushToZero = 0x8000;
inline constexpr uint32_t kInvalidMask = 0x0080, kUnderflowMask = 0x0800, kExceptionMasks = 0x1F80;
inline constexpr uint32_t kNearest = 0x0000, kDown = 0x2000, kUp = 0x4000, kTowardZero = 0x6000, kRounding = 0x6000;
inline constexpr uint32_t kDefault = kExceptionMasks, kAll = 0xFFFF;
}  // namespace mxcsr

inline uint32_t ownGetMxcsr() {
    uint32_t value;
    asm volatile("vstmxcsr %0" : "=m"(value) : : "memory");
    return value;
}

inline void ownSetMxcsr(uint32_t value) { asm volatile("vldmxcsr %0" : : "m"(value) : "memory"); }

/// Replaces the bits of `mask` and returns the old register. Loading it is slow, so an equal value is not loaded.
inline uint32_t ownSetMxcsrMasked(uint32_t value, uint32_t mask) {
    const uint32_t old = ownGetMxcsr();
    if ((old ^ value) & mask) ownSetMxcsr((old & ~mask) | (value & mask));
    return old;
}

inline uint32_t ownSetRoundMode(uint32_t rounding) { return ownSetMxcsrMasked(rounding, mxcsr::kRounding); }

inline uint32_t ownResetMxcsr() { return ownSetMxcsrMasked(mxcsr::kDefault, mxcsr::kAll); }

inline uint32_t ownGetFpuControl() {
    uint16_t value;
    asm volatile("fnstcw %0" : "=m"(value) : : "memory");
    return value;
}

/// Replaces the bits of `mask` in the x87 control word and returns the old word.
inline uint32_t ownSetFpuControl(uint32_t value, uint32_t mask) {
    const uint32_t old = ownGetFpuControl();
    const auto word = uint16_t((old & ~mask) | (value & mask));
    asm volatile("fldcw %0" : : "m"(word) : "memory");
    return old;
}

inline uint32_t ownGetFpuStatus() {
    uint16_t value;
    asm volatile("fnstsw %0" : "=m"(value) : : "memory");
    return value;
}

/// Marks the upper halves of the vector registers clean (vzeroupper), as every export does on its way out: a caller's
/// SSE code runs slowly while they are in use. The lower 128 bits of each register, and so a float result, stay.
inline void ownClearUpperHalves() { __builtin_ia32_vzeroupper(); }

/// Returns the x87 status word and then clears its exception flags.
inline uint32_t ownClearFpuStatus() {
    const uint32_t old = ownGetFpuStatus();
    asm volatile("fnclex" : : : "memory");
    return old;
}

}  // namespace rvx
