// Calling the exports that move bits from one table, whatever their element types. Their names tell their formats.
#pragma once

#include <algorithm>
#include <string>

#include "support/call.h"
#include "support/image.h"

namespace rvx::test {

/// Passes as a pointer of any type, or as the value that it points at.
struct AnyData {
    const void* address;

    AnyData(const void* p) : address(p) {}
    AnyData(std::nullptr_t) : address(nullptr) {}

    template <class T>
    operator T() const {
        T value;
        std::memcpy(&value, std::is_pointer_v<T> ? &address : address, sizeof value);
        return value;
    }
};

/// One side of an export. Its test images have a channel for each byte of a pixel.
struct Pixel {
    int elementBytes, channels, colors;

    int bytes() const { return elementBytes * channels; }
    bool isAlpha(int byte) const { return byte >= elementBytes * colors; }
    Image<uint8_t> image(Shape shape) const { return Image<uint8_t>(shape, bytes()); }
};

struct Form {
    std::string name;
    Pixel src{}, dst{};

    /// From a name such as rvxiCopy_16u_AC4C3R.
    explicit Form(const char* exportName) : name(exportName) {
        const size_t type = name.find('_') + 1, layouts = name.find('_', type);
        const auto pixelAt = [&](size_t digit) {
            const int channels = name[digit] - '0';
            return Pixel{std::stoi(name.substr(type)) / 8, channels, name[digit - 2] == 'A' ? 3 : channels};
        };
        src = pixelAt(name.find_first_of("134", layouts));
        dst = pixelAt(name.find_last_of("134"));
    }

    bool has(const char* part) const { return name.find(part) != std::string::npos; }
};

template <class... Arguments>
struct AnyExport : Form, std::function<RvxStatus(Arguments...)> {
    template <class Function>
    AnyExport(Named<Function> named) : Form(named.name), std::function<RvxStatus(Arguments...)>(named) {}
};

}  // namespace rvx::test
