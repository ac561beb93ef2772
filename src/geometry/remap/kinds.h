// The kernel tables: for each kind of interpolation, an entry for each element type and layout, plain and smooth-edge.
#pragma once

#include <tuple>

#include "geometry/remap/pixels.h"

namespace rvx::remap {

using Types = std::tuple<Rvx8u, Rvx16u, Rvx16s, Rvx32f, Rvx64f>;
using Layouts = std::tuple<C1, C3, C4, AC4>;
inline constexpr int kPixelKinds = std::tuple_size_v<Types> * std::tuple_size_v<Layouts>;

struct KindEntries {
    Entry plain[kPixelKinds], smooth[kPixelKinds];
};

/// The row of the tables that serves type T in a layout.
template <class T, class Layout>
constexpr int pixelKindOf() {
    constexpr int kType = [] {
        int i = 0, found = 0;
        std::apply([&](auto... types) { ((std::is_same_v<decltype(types), T> ? found = i : 0, ++i), ...); }, Types{});
        return found;
    }();
    constexpr int kLayout = [] {
        int i = 0, found = 0;
        std::apply([&](auto... layouts) { ((std::is_same_v<decltype(layouts), Layout> ? found = i : 0, ++i), ...); },
                   Layouts{});
        return found;
    }();
    return kType * int(std::tuple_size_v<Layouts>) + kLayout;
}

/// The entries Kernel<T, Layout, Smooth>::run of every type and layout.
template <template <class, class, bool> class Kernel>
constexpr KindEntries entriesOf() {
    KindEntries entries{};
    constexpr int kLayoutCount = std::tuple_size_v<Layouts>;
    [&]<int... I>(std::integer_sequence<int, I...>) {
        const auto fill = [&]<int Row>(std::integral_constant<int, Row>) {
            using T = std::tuple_element_t<Row / kLayoutCount, Types>;
            using Layout = std::tuple_element_t<Row % kLayoutCount, Layouts>;
            entries.plain[Row] = Kernel<T, Layout, false>::run;
            entries.smooth[Row] = Kernel<T, Layout, true>::run;
        };
        (fill(std::integral_constant<int, I>{}), ...);
    }
    (std::make_integer_sequence<int, kPixelKinds>{});
    return entries;
}

extern const KindEntries kNearestEntries, kLinearEntries, kCubicEntries, kCatmullRomEntries, kLanczosEntries;

}  // namespace rvx::remap
