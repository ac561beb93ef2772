// Guarded test images, and their comparison with expected values.
#pragma once

#include <rvxip/types.h>

#include <cstring>
#include <functional>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "support/buffer.h"
#include "support/random.h"

namespace rvx::test {

/// The size of an image and the way that it lies in memory.
struct Shape {
    int width, height;
    int padding = 0;  ///< Elements between rows.
    Guard guard = Guard::behind;
    int oddBytes = 0;  ///< Further bytes between rows, which misalign them.
    bool bottomUp = false;  ///< The step is negative.

    /// Another size that lies in the same way.
    constexpr Shape resized(int newWidth, int newHeight) const {
        return {newWidth, newHeight, padding, guard, oddBytes, bottomUp};
    }
};
std::ostream& operator<<(std::ostream& out, const Shape& shape);

/// Tails, whole vectors, contiguous rows and rows long enough to be aligned, with steps that every function accepts.
inline const std::vector<Shape> kPlainShapes = {{1, 1}, {17, 3, 5, Guard::inFront}, {67, 4}, {64, 2, 1}, {531, 2, 3}};
/// Those, and steps that are no multiple of the element.
inline const std::vector<Shape> kOddShapes = [] {
    auto shapes = kPlainShapes;
    shapes.push_back({.width = 35, .height = 3, .oddBytes = 1});
    return shapes;
}();
/// Those, and negative steps.
inline const std::vector<Shape> kAllShapes = [] {
    auto shapes = kOddShapes;
    shapes.push_back({.width = 21, .height = 3, .padding = 2, .guard = Guard::inFront, .bottomUp = true});
    return shapes;
}();

/// What an image is apart from its element type.
class ImageMemory {
public:
    ImageMemory(Shape shape, int channels, int elementBytes);
    /// Fails the test if the padding between rows has changed.
    ~ImageMemory();

    const Shape shape;
    const int channels;

    int width() const { return shape.width; }
    int height() const { return shape.height; }
    RvxiSize size() const { return {shape.width, shape.height}; }
    RvxiSizeL sizeL() const { return {shape.width, shape.height}; }
    int step() const { return shape.bottomUp ? -pitch_ : pitch_; }
    /// Whether the image still holds the noise that it started with.
    bool isUntouched() const { return buffer_.isUntouched(); }
    /// The block that holds its rows.
    const Buffer& buffer() const { return buffer_; }

protected:
    uint8_t* address(int x, int y, int c) const {
        return buffer_.data() + int64_t{shape.bottomUp ? shape.height - 1 - y : y} * pitch_ +
               (int64_t{x} * channels + c) * elementBytes_;
    }
    void copyPixels(const ImageMemory& from);

private:
    int elementBytes_, rowBytes_, pitch_;
    Buffer buffer_;
};

/// An image with no byte to spare before its first row or after its last. It starts as noise.
template <class T>
class Image : public ImageMemory {
public:
    explicit Image(Shape imageShape, int channelCount = 1) : ImageMemory(imageShape, channelCount, sizeof(T)) {}
    /// Filled with value(), such as randomValue<T>, or with value(x, y, c).
    template <class F>
    Image(Shape imageShape, int channelCount, F value) : Image(imageShape, channelCount) {
        fill(value);
    }
    Image(const Image& other) : Image(other.shape, other.channels) { copyPixels(other); }

    T* data(int x = 0, int y = 0, int c = 0) const { return reinterpret_cast<T*>(address(x, y, c)); }

    T operator()(int x, int y, int c = 0) const {
        T value;
        std::memcpy(&value, address(x, y, c), sizeof value);
        return value;
    }
    void set(int x, int y, int c, T value) { std::memcpy(address(x, y, c), &value, sizeof value); }

    template <class F>
    void fill(F value) {
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                for (int c = 0; c < channels; ++c) {
                    if constexpr (std::is_invocable_v<F>) set(x, y, c, T(value()));
                    else set(x, y, c, T(value(x, y, c)));
                }
    }
};

/// How close a value must come. By default it must have the same bits.
struct Match {
    bool anyNan = false;  ///< One NaN is as good as another.
    double tolerance = 0;  ///< An absolute difference that is accepted.
};

/// Fails the test at the first element that is not expected(x, y, c), naming `what`, the place and both values.
/// Returns whether all matched. Exists for the ten arithmetic element types.
template <class T>
bool expectPixels(std::string_view what, const Image<T>& actual,
                  const std::type_identity_t<std::function<T(int x, int y, int c)>>& expected, Match match = {});

}  // namespace rvx::test
