// Speed is stated in copies: the best time of a call, divided by the best time of a memcpy of its image.
#pragma once

#include <rvxcore.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <random>

namespace benchmark {
class State;
}

namespace rvx::bench {

inline constexpr RvxiSize kFullHd = {1920, 1080};

/// Aligned memory, for work buffers and specification structures.
class Buffer {
public:
    explicit Buffer(int64_t bytes) : bytes_(bytes), block_(rvxMalloc_L(bytes + 1), rvxFree) {}

    template <class T = Rvx8u>
    T* data() const {
        return static_cast<T*>(block_.get());
    }
    int64_t bytes() const { return bytes_; }

private:
    int64_t bytes_;
    std::unique_ptr<void, void (*)(void*)> block_;
};

/// Just above every value of an Image<T>.
template <class T>
constexpr int kTop = sizeof(T) == 2 ? 65536 : 256;

/// Contiguous rows of random integers, or of floating-point values between 0 and 255.
template <class T>
class Image : public Buffer {
public:
    explicit Image(int channels = 1, RvxiSize size = kFullHd)
        : Buffer(int64_t{size.width} * size.height * channels * int64_t{sizeof(T)}), size_(size) {
        static std::mt19937 bits;
        fill([] { return std::is_integral_v<T> ? T(bits()) : T((bits() + 1.0) * 0x1p-32 * 255); });
    }

    T* data() const { return Buffer::data<T>(); }
    int step() const { return int(bytes() / size_.height); }
    RvxiSize size() const { return size_; }

    void fill(const std::function<T()>& value) {
        for (int64_t i = 0; i < bytes() / int64_t{sizeof(T)}; ++i) data()[i] = value();
    }

private:
    RvxiSize size_;
};

class Timer {
public:
    explicit Timer(benchmark::State& state) : state_(state) {}

    /// Times `call` against a memcpy of `image`: the call's source, or its destination if it has none.
    void measure(const Buffer& image, const std::function<RvxStatus()>& call);

private:
    benchmark::State& state_;
};

struct Case {
    const char* name;
    double target;  ///< The most copies that the case should take; 0 where none is set.
    std::function<void(Timer&)> run;
};

/// Adds its cases to the program.
struct Cases {
    Cases(std::initializer_list<Case> cases);
};

}  // namespace rvx::bench
