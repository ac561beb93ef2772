// Results that are the same whatever floating-point mode the caller runs in.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>
#include <vector>

#include "support/call.h"
#include "support/image.h"

namespace rvx::test {

/// The bytes of every element of an image, row by row, which compare floats by their bits.
template <class T>
std::vector<uint8_t> bytesOf(const Image<T>& image) {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint8_t*>(image.data(0, y));
        bytes.insert(bytes.end(), row, row + int64_t{image.width()} * image.channels * int64_t{sizeof(T)});
    }
    return bytes;
}

/// A number, or a record whose bytes are all its value's.
template <class T>
concept Plain = std::is_arithmetic_v<T> || std::has_unique_object_representations_v<T>;

template <Plain T>
std::vector<uint8_t> bytesOf(const T& value) {
    std::vector<uint8_t> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

template <Plain T>
std::vector<uint8_t> bytesOf(const std::vector<T>& values) {
    std::vector<uint8_t> bytes(values.size() * sizeof(T));
    if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

/// The bytes of each part in turn.
template <class... Parts>
requires(sizeof...(Parts) > 1) std::vector<uint8_t> bytesOf(const Parts&... parts) {
    std::vector<uint8_t> bytes;
    for (const std::vector<uint8_t>& part : {bytesOf(parts)...}) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

/// Calls `check(mode, got)` for each mode of kCallerModes, where `got` is what `run()` gives in that mode. `check`
/// runs in the test's own mode, so that `run` may build a set-up alone and `check` use it.
template <class Run, class Check>
void inEveryCallerMode(Run run, Check check) {
    for (const CallerMode mode : kCallerModes) {
        auto got = [&] {
            const CallerState state(mode);
            return run();
        }();
        check(mode, got);
    }
}

/// Expects `run()` to give under each mode of kCallerModes what it gives at the defaults, as far as
/// `check(mode, got, expected)` tells.
template <class Run, class Check>
void expectTheDefaultsInEveryMode(Run run, Check check) {
    const auto expected = run();
    inEveryCallerMode(run, [&](CallerMode mode, const auto& got) { check(mode, got, expected); });
}

namespace detail {
template <class T>
constexpr bool kIsImage = false;
template <class T>
constexpr bool kIsImage<Image<T>> = true;
}  // namespace detail

/// Expects `run()` to give under each mode of kCallerModes the bits that it gives at the defaults: an image's, or the
/// bytes of what bytesOf takes.
template <class Run>
void expectTheDefaultsInEveryMode(Run run) {
    expectTheDefaultsInEveryMode(run, [](CallerMode mode, const auto& got, const auto& expected) {
        if constexpr (detail::kIsImage<std::remove_cvref_t<decltype(got)>>) {
            expectPixels(nameOf(mode), got, [&](int x, int y, int c) { return expected(x, y, c); });
        } else {
            const std::vector<uint8_t> a = bytesOf(got), b = bytesOf(expected);
            size_t first = 0;
            while (first < std::min(a.size(), b.size()) && a[first] == b[first]) ++first;
            EXPECT_TRUE(a == b) << nameOf(mode) << ": byte " << first << " of " << b.size() << " differs";
        }
    });
}

}  // namespace rvx::test
