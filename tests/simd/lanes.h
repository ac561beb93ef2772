// Comparing a vector operation with scalar arithmetic, lane by lane.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <source_location>

#include "simd/simd.h"
#include "support/support.h"

namespace rvx::test {

using simd::Vec;

inline constexpr int kRounds = 100;

template <class... T, class F>
void forTypes(F check) {
    (check(T{}), ...);
}
template <class F>
void forIntegers(F check) {
    forTypes<uint8_t, int8_t, uint16_t, int16_t, uint32_t, int32_t, uint64_t, int64_t>(check);
}
template <class F>
void forFloats(F check) {
    forTypes<float, double>(check);
}
template <class F>
void forAllTypes(F check) {
    forIntegers(check), forFloats(check);
}

// Keeps one set of values in two forms: operator[] gives the scalars for an expectation, vec()
// loads the same values as the operand. A plain declaration such as `const Lanes<T> a;` already
// fills it.
template <class T, int N = simd::kLanes<T>>
struct Lanes : std::array<T, N> {
    /// Random, with the awkward values among them.
    [[gnu::noinline]] Lanes() {
        for (T& value : *this) value = hostileValue<T>();
    }
    Vec<T, N> vec() const { return simd::load<N>(this->data()); }
};

template <class T>
[[gnu::noinline]] void expectLane(T actual, T expected, int i, const std::source_location& where) {
    // Equality is bitwise, so -0.0 does not pass for 0.0; two NaNs match whatever their payloads.
    if (std::memcmp(&actual, &expected, sizeof(T)) == 0 || (std::isnan(actual) && std::isnan(expected))) return;
    // Once the test has failed, further wrong lanes stay silent, so one broken operation does not
    // report every lane.
    if (!testing::Test::HasFailure())
        ADD_FAILURE_AT(where.file_name(), int(where.line()))
            << "lane " << i << " is " << +actual << ", not " << +expected << " in " << where.function_name();
}

/// Lane i must be expected(i).
template <class T, int N, class F>
void expectLanes(Vec<T, N> v, F expected, const std::source_location& where = std::source_location::current()) {
    T lanes[N];
    simd::store(lanes, v);
    // The result of expected(i) is converted to T, so a lambda may compute in int and leave the
    // narrowing to this line.
    for (int i = 0; i < N; ++i) expectLane(lanes[i], T(expected(i)), i, where);
}

/// Calls check(a, b) with many random pairs.
template <class T, int N = simd::kLanes<T>, class F>
void forPairs(F check) {
    for (int round = 0; round < kRounds; ++round) check(Lanes<T, N>(), Lanes<T, N>());
}

}  // namespace rvx::test
