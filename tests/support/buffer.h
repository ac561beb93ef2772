#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace rvx::test {

/// The end of a block that touches an inaccessible page. Sanitizers do not see masked loads and gathers; this does.
enum class Guard { behind, inFront };

/// A block of exactly the given size, full of noise. The test fails if bytes around it have changed when it is freed.
/// Guarded behind, it starts wherever its size makes it, so odd sizes also try odd addresses.
class Buffer {
public:
    explicit Buffer(int64_t bytes, Guard guard = Guard::behind);
    Buffer(const Buffer&) = delete;
    ~Buffer();

    template <class T = uint8_t>
    T* data() const {
        return reinterpret_cast<T*>(data_);
    }
    int64_t size() const { return bytes_; }

    /// Whether `count` bytes from `offset` on still hold the noise that they started with.
    bool isUntouched(int64_t offset, int64_t count) const { return isNoise(offset, data_ + offset, count); }
    bool isUntouched() const { return isUntouched(0, bytes_); }
    /// Whether `count` bytes at `bytes`, such as a copy of the block's, are the noise that it started with from `offset`
    /// on.
    bool isNoise(int64_t offset, const uint8_t* bytes, int64_t count) const;

private:
    int64_t bytes_, accessibleBytes_;
    uint8_t *accessible_, *data_;
    uint32_t seed_;
};

/// Gigabytes of zeros, which take memory only where they are written.
std::shared_ptr<uint8_t[]> zeroBlock(int64_t bytes);

}  // namespace rvx::test
