// The levels and values of look-up tables, and their set-up.
#pragma once

#include <rvxip/lut.h>

#include <optional>
#include <type_traits>
#include <vector>

#include "base/layout.h"
#include "support/support.h"

namespace rvx::test {

template <class T>
using LevelOf = std::conditional_t<std::is_integral_v<T>, int32_t, float>;

/// The levels and values of one channel.
template <class T>
struct Curve {
    std::vector<LevelOf<T>> levels, values;

    int count() const { return int(levels.size()); }
    /// Whether no level lies below the one before it, or is NaN.
    bool inOrder() const {
        for (int k = 1; k < count(); ++k)
            if (!(levels[k - 1] <= levels[k])) return false;
        return true;
    }
    /// Whether segment k holds x.
    bool holds(int k, double x) const { return x >= levels[k] && levels[k + 1] > x; }
};

template <class T>
constexpr auto kInit = std::is_same_v<T, Rvx8u>    ? rvxiLUT_Init_8u
                       : std::is_same_v<T, Rvx16u> ? rvxiLUT_Init_16u
                                                   : rvxiLUT_Init_16s;
template <>
constexpr auto kInit<Rvx32f> = rvxiLUT_Init_32f;

/// A layout's two forms.
template <class T>
struct LutForm {
    const char* name;
    RvxStatus (*apart)(const T*, int, T*, int, RvxiSize, const RvxiLutSpec*);
    RvxStatus (*inPlace)(T*, int, RvxiSize, const RvxiLutSpec*);
    int channels, code;

    int colors() const { return code == rvxChannelsAC4 ? 3 : channels; }
};

template <class T>
constexpr LutForm<T> kForms[] = {
    {"8u C1", rvxiLUT_8u_C1R, rvxiLUT_8u_C1IR, 1, 1},
    {"8u C3", rvxiLUT_8u_C3R, rvxiLUT_8u_C3IR, 3, 3},
    {"8u C4", rvxiLUT_8u_C4R, rvxiLUT_8u_C4IR, 4, 4},
    {"8u AC4", rvxiLUT_8u_AC4R, rvxiLUT_8u_AC4IR, 4, rvxChannelsAC4},
};
template <>
constexpr LutForm<Rvx16u> kForms<Rvx16u>[] = {
    {"16u C1", rvxiLUT_16u_C1R, rvxiLUT_16u_C1IR, 1, 1},
    {"16u C3", rvxiLUT_16u_C3R, rvxiLUT_16u_C3IR, 3, 3},
    {"16u C4", rvxiLUT_16u_C4R, rvxiLUT_16u_C4IR, 4, 4},
    {"16u AC4", rvxiLUT_16u_AC4R, rvxiLUT_16u_AC4IR, 4, rvxChannelsAC4},
};
template <>
constexpr LutForm<Rvx16s> kForms<Rvx16s>[] = {
    {"16s C1", rvxiLUT_16s_C1R, rvxiLUT_16s_C1IR, 1, 1},
    {"16s C3", rvxiLUT_16s_C3R, rvxiLUT_16s_C3IR, 3, 3},
    {"16s C4", rvxiLUT_16s_C4R, rvxiLUT_16s_C4IR, 4, 4},
    {"16s AC4", rvxiLUT_16s_AC4R, rvxiLUT_16s_AC4IR, 4, rvxChannelsAC4},
};
template <>
constexpr LutForm<Rvx32f> kForms<Rvx32f>[] = {
    {"32f C1", rvxiLUT_32f_C1R, rvxiLUT_32f_C1IR, 1, 1},
    {"32f C3", rvxiLUT_32f_C3R, rvxiLUT_32f_C3IR, 3, 3},
    {"32f C4", rvxiLUT_32f_C4R, rvxiLUT_32f_C4IR, 4, 4},
    {"32f AC4", rvxiLUT_32f_AC4R, rvxiLUT_32f_AC4IR, 4, rvxChannelsAC4},
};

/// Where a specification lies: the region its size is asked for, and its offset in a block that ends at `guard`.
/// By default at an address that leaves the least room behind its arrays.
struct Placement {
    RvxiSize roi = {1, 1};
    int offset = 33;
    Guard guard = Guard::inFront;
};

/// A specification built in a block of exactly the reported size.
template <class T>
class Spec {
public:
    Spec(RvxiInterpolationType interpolation, int code, const std::vector<Curve<T>>& curves, Placement at = {}) {
        std::vector<const LevelOf<T>*> levels, values;
        std::vector<int> counts;
        for (const auto& curve : curves)
            levels.push_back(curve.levels.data()), values.push_back(curve.values.data()),
                counts.push_back(curve.count());
        int bytes = 0;
        EXPECT_EQ(rvxiLUT_GetSize(interpolation, kDataType<T>, code, at.roi, counts.data(), &bytes), rvxStsNoError);
        block_.emplace(bytes + at.offset, at.guard);
        spec_ = reinterpret_cast<RvxiLutSpec*>(block_->data() + at.offset);
        EXPECT_EQ(kInit<T>(interpolation, code, at.roi, values.data(), levels.data(), counts.data(), spec_),
                  rvxStsNoError);
    }

    const RvxiLutSpec* get() const { return spec_; }

    /// Its bytes, which a look-up must leave as they are.
    std::vector<uint8_t> bytes() const {
        const uint8_t *first = reinterpret_cast<const uint8_t*>(spec_), *end = block_->data() + block_->size();
        return std::vector<uint8_t>(first, end);
    }

private:
    std::optional<Buffer> block_;
    RvxiLutSpec* spec_;
};

}  // namespace rvx::test
