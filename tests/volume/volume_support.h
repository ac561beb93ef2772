// Volumes for the tests: planes in one guarded block, with a margin of readable voxels around them, rows and planes
// whose steps have padding of odd sizes, and both forms of access.
#pragma once

#include <cstring>
#include <vector>

#include "support/every_mode.h"
#include "support/support.h"

namespace rvx::test {

template <class T>
class TestVolume {
public:
    /// `rowPad` and `planePad` are bytes; a row pad that is no multiple of the element size misaligns the rows.
    /// Scattered planes lie at uneven distances, for the form with plane pointers only.
    TestVolume(int width, int height, int depth, int margin = 0, int rowPad = 3, int planePad = 5,
               bool scattered = false)
        : width_(width),
          height_(height),
          depth_(depth),
          margin_(margin),
          scattered_(scattered),
          rowStep_((width + 2 * margin) * int64_t{sizeof(T)} + rowPad),
          planeStep_(rowStep_ * (height + 2 * margin) + planePad),
          buffer_(planeStep_ * (scattered ? 2 : 1) * (depth + 2 * margin)) {
        for (int z = -margin; z < depth + margin; ++z) planes_.push_back(plane(z));
    }

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    int rowStep() const { return int(rowStep_); }
    int planeStep() const { return int(planeStep_); }

    /// Voxel (0, 0, 0), for the form with a plane step.
    T* origin() const { return plane(0); }
    /// The pointer of plane 0 in an array that also holds the margin's planes.
    T* const* planes() const { return planes_.data() + margin_; }
    T* plane(int64_t z) const {
        const int64_t at = scattered_ ? 2 * (z + margin_) + (z + margin_) % 2 : z + margin_;
        return reinterpret_cast<T*>(buffer_.data() + at * planeStep_ + margin_ * rowStep_) + margin_;
    }

    T at(int64_t x, int64_t y, int64_t z) const {
        T value;
        std::memcpy(&value, address(x, y, z), sizeof(T));
        return value;
    }
    void set(int64_t x, int64_t y, int64_t z, T value) { std::memcpy(address(x, y, z), &value, sizeof(T)); }

    /// Every voxel, the margin's included.
    template <class F>
    void fill(F value) {
        for (int z = -margin_; z < depth_ + margin_; ++z)
            for (int y = -margin_; y < height_ + margin_; ++y)
                for (int x = -margin_; x < width_ + margin_; ++x) set(x, y, z, value(x, y, z));
    }

    /// A copy of the bytes, to see later which have changed.
    std::vector<uint8_t> snapshot() const {
        return std::vector<uint8_t>(buffer_.data(), buffer_.data() + buffer_.size());
    }
    /// Whether the bytes outside the voxels from `first` to `last`, both included, are as in the snapshot.
    bool onlyChanged(const std::vector<uint8_t>& before, const int64_t first[3], const int64_t last[3]) const {
        for (int64_t i = 0; i < buffer_.size(); ++i) {
            if (buffer_.data()[i] == before[i]) continue;
            const int64_t inPlane = i % planeStep_, row = inPlane / rowStep_, column = inPlane % rowStep_;
            const int64_t z = i / planeStep_ - margin_, y = row - margin_, x = column / int64_t{sizeof(T)} - margin_;
            const bool inside = row < height_ + 2 * margin_ && column < (width_ + 2 * margin_) * int64_t{sizeof(T)} &&
                                x >= first[0] && x <= last[0] && y >= first[1] && y <= last[1] && z >= first[2] &&
                                z <= last[2];
            if (!inside) return false;
        }
        return true;
    }

private:
    uint8_t* address(int64_t x, int64_t y, int64_t z) const {
        return reinterpret_cast<uint8_t*>(plane(z)) + y * rowStep_ + x * int64_t{sizeof(T)};
    }

    int width_, height_, depth_, margin_;
    bool scattered_;
    int64_t rowStep_, planeStep_;
    Buffer buffer_;
    std::vector<T*> planes_;
};

/// The bytes of every voxel, plane by plane and row by row.
template <class T>
std::vector<uint8_t> bytesOf(const TestVolume<T>& volume) {
    std::vector<uint8_t> bytes;
    for (int64_t z = 0; z < volume.depth(); ++z)
        for (int64_t y = 0; y < volume.height(); ++y)
            for (int64_t x = 0; x < volume.width(); ++x) {
                const T value = volume.at(x, y, z);
                const auto* first = reinterpret_cast<const uint8_t*>(&value);
                bytes.insert(bytes.end(), first, first + sizeof(T));
            }
    return bytes;
}

}  // namespace rvx::test
