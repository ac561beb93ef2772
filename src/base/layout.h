// Channel layouts, and the codes of element types.
#pragma once

#include <rvxip/types.h>

#include <type_traits>

namespace rvx {

/// A pixel of `Channels` interleaved elements, of which the first `Colors` are processed.
template <int Channels, int Colors = Channels>
struct Interleaved {
    static constexpr int kChannels = Channels;
    static constexpr int kColors = Colors;
    static constexpr bool kKeepsAlpha = Colors < Channels;
};

using C1 = Interleaved<1>;
using C2 = Interleaved<2>;
using C3 = Interleaved<3>;
using C4 = Interleaved<4>;
using AC4 = Interleaved<4, 3>;

template <class T, class Layout>
inline constexpr int kPixelBytes = sizeof(T) * Layout::kChannels;

/// 0 for a value that names no type.
constexpr int elementBytes(RvxDataType type) {
    switch (type) {
    case rvxDataType8u: return 1;
    case rvxDataType16u:
    case rvxDataType16s: return 2;
    case rvxDataType32u:
    case rvxDataType32s:
    case rvxDataType32f: return 4;
    case rvxDataType64f: return 8;
    default: return 0;
    }
}

/// The four types that most families have.
constexpr bool isCommonType(RvxDataType type) {
    return type == rvxDataType8u || type == rvxDataType16u || type == rvxDataType16s || type == rvxDataType32f;
}

template <class T>
inline constexpr RvxDataType kDataType = [] {
    if constexpr (std::is_same_v<T, Rvx8u>) return rvxDataType8u;
    if constexpr (std::is_same_v<T, Rvx16u>) return rvxDataType16u;
    if constexpr (std::is_same_v<T, Rvx16s>) return rvxDataType16s;
    if constexpr (std::is_same_v<T, Rvx32u>) return rvxDataType32u;
    if constexpr (std::is_same_v<T, Rvx32s>) return rvxDataType32s;
    if constexpr (std::is_same_v<T, Rvx32f>) return rvxDataType32f;
    if constexpr (std::is_same_v<T, Rvx64f>) return rvxDataType64f;
}();

}  // namespace rvx
