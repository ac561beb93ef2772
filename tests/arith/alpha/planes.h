// Running the AP4 functions on four-channel test images.
#pragma once

#include "support/support.h"

namespace rvx::test {

/// The planes of a four-channel image. Changes to them reach the image when they go away.
template <class T>
class Planes {
public:
    explicit Planes(const Image<T>& pixels) : pixels_(pixels) {
        planes_.reserve(4);
        for (int c = 0; c < 4; ++c)
            pointers_[c] =
                planes_.emplace_back(pixels.shape, 1, [&](int x, int y, int) { return pixels(x, y, c); }).data();
    }
    ~Planes() {
        for (int y = 0; y < pixels_.height(); ++y)
            for (int i = 0; i < 4 * pixels_.width(); ++i)
                std::memcpy(pixels_.data(0, y, i), planes_[i % 4].data(i / 4, y), sizeof(T));
    }

    T* const* data() const { return pointers_; }
    int step() const { return planes_[0].step(); }

private:
    const Image<T>& pixels_;
    std::vector<Image<T>> planes_;
    T* pointers_[4];
};

/// The element type, and the form in which an image is passed, of a function whose first parameter is a P.
template <class P>
struct ImageParameter;
template <class T>
struct ImageParameter<const T*> {
    using Element = T;
    using Argument = const Image<T>&;
    static constexpr bool kPlanar = false;
};
template <class T>
struct ImageParameter<const T* const*> {
    using Element = T;
    using Argument = const Planes<T>;
    static constexpr bool kPlanar = true;
};

}  // namespace rvx::test
