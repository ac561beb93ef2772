// The row view, and access to single values in callers' memory, which may have any alignment.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace rvx {

template <class T>
inline T* addBytes(T* p, int64_t bytes) {
    using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(p) + bytes);
}

template <class T>
inline T loadValue(const T* p) {
    T value;
    std::memcpy(&value, static_cast<const void*>(p), sizeof(T));
    return value;
}

template <class T>
inline void storeValue(T* p, const std::type_identity_t<T>& value) {
    std::memcpy(static_cast<void*>(p), &value, sizeof(T));
}

/// The rows of an image: its first element, and a step in bytes of any sign and parity. Read and write what its
/// pointers point at through the vector layer, loadValue and storeValue.
template <class T>
struct Rows {
    using Element = std::remove_const_t<T>;
    T* origin;
    int64_t step;

    T* operator[](int64_t y) const { return addBytes(origin, y * step); }
    /// The view that starts `elements` further along row y.
    Rows from(int64_t elements, int64_t y) const { return {(*this)[y] + elements, step}; }
    /// The same `height` rows, last first.
    Rows flipped(int64_t height) const { return {(*this)[height - 1], -step}; }
    bool isContiguous(int64_t rowElements) const { return step == rowElements * int64_t{sizeof(T)}; }

    operator Rows<const T>() const requires(!std::is_const_v<T>) { return {origin, step}; }
};

template <class T>
Rows(T*, int64_t) -> Rows<T>;

/// Views a caller's image as elements of type T.
template <class T>
inline Rows<T> rowsOf(void* origin, int64_t step) {
    return {static_cast<T*>(origin), step};
}
template <class T>
inline Rows<const T> rowsOf(const void* origin, int64_t step) {
    return {static_cast<const T*>(origin), step};
}

}  // namespace rvx
