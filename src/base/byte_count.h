#pragma once

#include <cstdint>
#include <limits>

#include "base/checks.h"
#include "base/rows.h"

namespace rvx {

/// A size that cannot wrap: once a step of its computation has left 64 bits, it fits no type.
class ByteCount {
public:
    constexpr ByteCount(int64_t value = 0) : value_(value) {}

    friend constexpr ByteCount operator+(ByteCount a, ByteCount b) {
        a.overflowed_ |= b.overflowed_ | __builtin_add_overflow(a.value_, b.value_, &a.value_);
        return a;
    }
    friend constexpr ByteCount operator*(ByteCount a, ByteCount b) {
        a.overflowed_ |= b.overflowed_ | __builtin_mul_overflow(a.value_, b.value_, &a.value_);
        return a;
    }
    constexpr ByteCount& operator+=(ByteCount other) { return *this = *this + other; }

    friend constexpr ByteCount max(ByteCount a, ByteCount b) {
        return a.overflowed_ || (!b.overflowed_ && a.value_ > b.value_) ? a : b;
    }

    /// The next multiple of `unit`.
    constexpr ByteCount roundedUp(int64_t unit) const { return *this + (unit - value_ % unit) % unit; }
    /// The multiple of `unit` at or below a count that is not negative.
    constexpr ByteCount roundedDown(int64_t unit) const {
        ByteCount down = *this;
        down.value_ -= value_ % unit;
        return down;
    }

    /// Whether the count is one that an `Int` can report: not negative, and no larger than its largest value.
    template <class Int>
    constexpr bool fits() const {
        return !overflowed_ && value_ >= 0 && value_ <= std::numeric_limits<Int>::max();
    }
    /// For a count that fits.
    template <class Int = int64_t>
    constexpr Int as() const {
        return Int(value_);
    }

private:
    int64_t value_;
    bool overflowed_ = false;
};

/// Writes a size that fits an int. One that does not is reported as 0, with rvxStsSizeOverflow.
inline RvxStatus report(ByteCount bytes, int* pSize) {
    storeValue(pSize, bytes.fits<int>() ? bytes.as<int>() : 0);
    return require(bytes.fits<int>(), rvxStsSizeOverflow);
}

}  // namespace rvx
