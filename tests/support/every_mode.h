// Results that are the same whatever floating-point mode the caller runs in.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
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

/// Expects `run()`, the bytes of what a call gives, to be the same under each mode of kCallerModes as at the defaults.
template <class Run>
void expectTheDefaultsInEveryMode(Run run) {
    const std::vector<uint8_t> expected = run();
    for (const CallerMode mode : kCallerModes) {
        std::vector<uint8_t> got;
        {
            const CallerState state(mode);
            got = run();
        }
        size_t first = 0;
        while (first < std::min(got.size(), expected.size()) && got[first] == expected[first]) ++first;
        EXPECT_TRUE(got == expected) << nameOf(mode) << ": byte " << first << " of " << expected.size() << " differs";
    }
}

}  // namespace rvx::test
