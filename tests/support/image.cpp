/*
 * Lays test images out in guarded memory, watches the gaps between their rows and compares their
 * elements with expected values. The constructor fixes the row size and pitch on which the copying
 * and the destructor's check both rely. A comparison goes through the elements in order and
 * reports the first mismatch as a test failure.
 */
#include "support/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

namespace rvx::test {

std::ostream& operator<<(std::ostream& out, const Shape& shape) {
    return out << shape.width << " x " << shape.height << " (padding " << shape.padding << " elements and "
               << shape.oddBytes << " bytes" << (shape.bottomUp ? ", bottom up)" : ")");
}

// Members initialise in the order of their declaration, so each size can use those before it. The
// last row gets no padding: 17 x 3 floats with 5 of padding have rows of 68 bytes, a pitch of 88
// and a block of 2 * 88 + 68 = 244.
ImageMemory::ImageMemory(Shape imageShape, int channelCount, int elementBytes)
    : shape(imageShape),
      channels(channelCount),
      elementBytes_(elementBytes),
      rowBytes_(shape.width * channels * elementBytes),
      pitch_(rowBytes_ + shape.padding * elementBytes + shape.oddBytes),
      buffer_(int64_t{shape.height - 1} * pitch_ + rowBytes_, shape.guard) {}

// Rows count in memory order here, so in a bottom-up image row 0 is the one with the highest y.
ImageMemory::~ImageMemory() {
    for (int64_t row = 0; row + 1 < shape.height; ++row) {
        if (buffer_.isUntouched(row * pitch_ + rowBytes_, pitch_ - rowBytes_)) continue;
        ADD_FAILURE() << "the padding after row " << row << " of " << shape << " was written";
        break;
    }
}

// Goes row by row to keep this image's own padding noise, which its destructor checks. Both images
// must agree in shape, channels and element size.
void ImageMemory::copyPixels(const ImageMemory& from) {
    for (int y = 0; y < shape.height; ++y) std::memcpy(address(0, y, 0), from.address(0, y, 0), rowBytes_);
}

namespace {

template <class T>
bool matches(T actual, T expected, Match match) {
    if (std::memcmp(&actual, &expected, sizeof(T)) == 0) return true;
    if (match.anyNan && std::isnan(actual) && std::isnan(expected)) return true;
    // Without the test for a tolerance above 0, 0.0 would pass for -0.0 by default, and so would
    // 2^53 + 1 for 2^53, as both round to the same double.
    return match.tolerance > 0 && std::abs(double(actual) - double(expected)) <= match.tolerance;
}

template <class T>
std::string describe(T value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    std::ostringstream text;
    // The plus promotes 8-bit types, which would otherwise print as characters: an int8_t of -1
    // gives "-1 (0xff)".
    text << std::setprecision(std::numeric_limits<T>::max_digits10) << +value << " (0x" << std::hex << bits << ")";
    return text.str();
}

template <class T>
using Expected = std::function<T(int, int, int)>;

}  // namespace

template <class T>
bool expectPixels(std::string_view what, const Image<T>& actual, const std::type_identity_t<Expected<T>>& expected,
                  Match match) {
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            for (int c = 0; c < actual.channels; ++c) {
                const T wanted = expected(x, y, c);
                if (matches(actual(x, y, c), wanted, match)) continue;
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") channel " << c << " of " << actual.shape
                              << " is " << describe(actual(x, y, c)) << ", not " << describe(wanted);
                return false;
            }
    return true;
}

// The template's body is visible only here, so another element type needs its own line to link.
template bool expectPixels(std::string_view, const Image<uint8_t>&, const Expected<uint8_t>&, Match);
template bool expectPixels(std::string_view, const Image<int8_t>&, const Expected<int8_t>&, Match);
template bool expectPixels(std::string_view, const Image<uint16_t>&, const Expected<uint16_t>&, Match);
template bool expectPixels(std::string_view, const Image<int16_t>&, const Expected<int16_t>&, Match);
template bool expectPixels(std::string_view, const Image<uint32_t>&, const Expected<uint32_t>&, Match);
template bool expectPixels(std::string_view, const Image<int32_t>&, const Expected<int32_t>&, Match);
template bool expectPixels(std::string_view, const Image<uint64_t>&, const Expected<uint64_t>&, Match);
template bool expectPixels(std::string_view, const Image<int64_t>&, const Expected<int64_t>&, Match);
template bool expectPixels(std::string_view, const Image<float>&, const Expected<float>&, Match);
template bool expectPixels(std::string_view, const Image<double>&, const Expected<double>&, Match);

}  // namespace rvx::test
