// Laying arrays out in a caller's block.
#pragma once

#include "base/rows.h"

namespace rvx {

/// The distance from p up to the next multiple of a power of two.
inline int64_t bytesToAlignment(const void* p, int64_t alignment = 64) {
    return int64_t(-reinterpret_cast<uintptr_t>(p) & uintptr_t(alignment - 1));
}

template <class T>
inline T* alignedUp(T* p, int64_t alignment = 64) {
    return addBytes(p, bytesToAlignment(p, alignment));
}

/// Hands out consecutive arrays from a work buffer or a specification structure. The size that the family reports must
/// allow for the padding, which is below `alignment` bytes an array.
class Carver {
public:
    explicit Carver(void* block) : next_(static_cast<char*>(block)) {}

    template <class T>
    T* take(int64_t count, int64_t alignment = 64) {
        char* array = alignedUp(next_, alignment);
        next_ = array + count * int64_t{sizeof(T)};
        return reinterpret_cast<T*>(array);
    }

private:
    char* next_;
};

}  // namespace rvx
