// The warp exports behind one signature, and specifications in blocks of exactly the reported size.
#pragma once

#include <rvxip/warp.h>

#include <memory>
#include <sstream>

#include "base/layout.h"
#include "geometry/warp/spec.h"
#include "support/support.h"

namespace rvx::test {

// Bracing only the six coefficients, as in {{{1, 0, 2}, {0, 1, 3}}}, leaves the direction
// backward.
struct Map {
    double c[2][3];
    RvxiWarpDirection direction = rvxWarpBackward;
};

struct Area {
    // Callers brace an area without naming its members, so this order must stay as it is.
    int x, y, width, height;
    // The right and bottom edges are exclusive: with x 2 and width 3, columns 2, 3 and 4 are
    // inside and 5 is not. An area of zero width or height contains nothing.
    bool contains(int column, int row) const {
        return column >= x && column < x + width && row >= y && row < y + height;
    }
};

// Hides whether an export takes 32-bit or 64-bit steps, offsets and sizes. The constructor reads
// that from the export's signature, so a table row gives only the export, its interpolation and
// its channel count. Nothing here compares those last two with the export, yet Warp chooses the
// set-up by them, so they must match it.
template <class T>
struct Form {
    using Element = T;
    const char* name;
    RvxiInterpolationType interpolation;
    int channels;
    bool isL;
    std::function<RvxStatus(const T*, int64_t, T*, int64_t, Area, const RvxiWarpSpec*, Rvx8u*)> call;
    /// The export itself, in the one of the two that it is.
    RvxStatus (*narrow)(const T*, int, T*, int, RvxiPoint, RvxiSize, const RvxiWarpSpec*, Rvx8u*) = nullptr;
    RvxStatus (*wide)(const T*, int64_t, T*, int64_t, RvxiPointL, RvxiSizeL, const RvxiWarpSpec*, Rvx8u*) = nullptr;

    // Not explicit, with every template argument deduced from the Named one, so that a braced
    // table row can become a form.
    template <class Step, class Offset, class Extent>
    Form(Named<RvxStatus(const T*, Step, T*, Step, Offset, Extent, const RvxiWarpSpec*, Rvx8u*)> function,
         RvxiInterpolationType kind, int channelCount)
        : name(function.name), interpolation(kind), channels(channelCount), isL(sizeof(Step) == 8) {
        // The choice must fall at compile time, because a pointer to an export of one width does
        // not convert to the type of the other.
        if constexpr (sizeof(Step) == 8) wide = function.function;
        else narrow = function.function;
        // Captured by value, since the constructor's argument is gone by the time a test makes the
        // call.
        call = [function](const T* src, int64_t srcStep, T* dst, int64_t dstStep, Area tile, const RvxiWarpSpec* spec,
                          Rvx8u* buffer) {
            // A 32-bit form narrows both steps to int, so they must fit in one. The braces build
            // whichever point and size types the export takes.
            return function(src, Step(srcStep), dst, Step(dstStep), {tile.x, tile.y}, {tile.width, tile.height}, spec,
                            buffer);
        };
    }

    bool isLinear() const { return interpolation == rvxInterpLinear; }
    bool isCubic() const { return interpolation == rvxInterpCubic3; }
    /// What a tile gets that the source misses, when the border samples nothing.
    RvxStatus missStatus() const {
        // Linear 8u and 64f forms report no error. Linear 16u, 16s and 32f forms report that
        // nothing was covered, as do nearest and cubic forms of every type.
        return isLinear() && (sizeof(T) == 1 || sizeof(T) == 8) ? rvxStsNoError : rvxStsNothingCovered;
    }
};

/// Calls each(form) for every export that warps a tile, until the test has failed.
template <class F>
void forEachForm(F each) {
    // Generic because each table holds forms of another pixel type; `each` must accept all of them
    // for the same reason.
    const auto check = [&](const auto& forms) {
        // The forms live in a temporary vector, so whatever refers to one, such as a Warp, must
        // not be kept after `each` returns. A failure stops further calls, though the later tables
        // are still built.
        for (const auto& form : forms)
            if (!testing::Test::HasFailure()) each(form);
    };
    // The tables hold sixty exports: five pixel types, two interpolations, three channel counts
    // and two widths. The channel count repeats the C1, C3 or C4 of the name, while _L needs no
    // entry because the signature shows it.
    check(std::vector<Form<Rvx8u>>{
        {RVX_NAMED(rvxiWarpAffineNearest_8u_C1R), rvxInterpNearest, 1},
        {RVX_NAMED(rvxiWarpAffineNearest_8u_C3R), rvxInterpNearest, 3},
        {RVX_NAMED(rvxiWarpAffineNearest_8u_C4R), rvxInterpNearest, 4},
        {RVX_NAMED(rvxiWarpAffineNearest_8u_C1R_L), rvxInterpNearest, 1},
        {RVX_NAMED(rvxiWarpAffineNearest_8u_C3R_L), rvxInterpNearest, 3},
        {RVX_NAMED(rvxiWarpAffineNearest_8u_C4R_L), rvxInterpNearest, 4},
        {RVX_NAMED(rvxiWarpAffineLinear_8u_C1R), rvxInterpLinear, 1},
        {RVX_NAMED(rvxiWarpAffineLinear_8u_C3R), rvxInterpLinear, 3},
        {RVX_NAMED(rvxiWarpAffineLinear_8u_C4R), rvxInterpLinear, 4},
        {RVX_NAMED(rvxiWarpAffineLinear_8u_C1R_L), rvxInterpLinear, 1},
        {RVX_NAMED(rvxiWarpAffineLinear_8u_C3R_L), rvxInterpLinear, 3},
        {RVX_NAMED(rvxiWarpAffineLinear_8u_C4R_L), rvxInterpLinear, 4},
    });
    check(std::vector<Form<Rvx16u>>{
        {RVX_NAMED(rvxiWarpAffineNearest_16u_C1R), rvxInterpNearest, 1},
        {RVX_NAMED(rvxiWarpAffineNearest_16u_C3R), rvxInterpNearest, 3},
        {RVX_NAMED(rvxiWarpAffineNearest_16u_C4R), rvxInterpNearest, 4},
        {RVX_NAMED(rvxiWarpAffineNearest_16u_C1R_L), rvxInterpNearest, 1},
        {RVX_NAMED(rvxiWarpAffineNearest_16u_C3R_L), rvxInterpNearest, 3},
        {RVX_NAMED(rvxiWarpAffineNearest_16u_C4R_L), rvxInterpNearest, 4},
        {RVX_NAMED(rvxiWarpAffineLinear_16u_C1R), rvxInterpLinear, 1},
        {RVX_NAMED(rvxiWarpAffineLinear_16u_C3R), rvxInterpLinear, 3},
        {RVX_NAMED(rvxiWarpAffineLinear_16u_C4R), rvxInterpLinear, 4},
        {RVX_NAMED(rvxiWarpAffineLinear_16u_C1R_L), rvxInterpLinear, 1},
        {RVX_NAMED(rvxiWarpAffineLinear_16u_C3R_L), rvxInterpLinear, 3},
        {RVX_NAMED(rvxiWarpAffineLinear_16u_C4R_L), rvxInterpLinear, 4},
    });
    check(std::vector<Form<Rvx16s>>{
        {RVX_NAMED(rvxiWarpAffineNearest_16s_C1R), rvxInterpNearest, 1},
        {RVX_NAMED(rvxiWarpAffineNearest_16s_C3R), rvxInterpNearest, 3},
        {RVX_NAMED(rvxiWarpAffineNearest_16s_C4R), rvxInterpNearest, 4},
        {RVX_NAMED(rvxiWarpAffineNearest_16s_C1R_L), rvxInterpNearest, 1},
        {RVX_NAMED(rvxiWarpAffineNearest_16s_C3R_L), rvxInterpNearest, 3},
        {RVX_NAMED(rvxiWarpAffineNearest_16s_C4R_L), rvxInterpNearest, 4},
        {RVX_NAMED(rvxiWarpAffineLinear_16s_C1R), rvxInterpLinear, 1},
        {RVX_NAMED(rvxiWarpAffineLinear_16s_C3R), rvxInterpLinear, 3},
        {RVX_NAMED(rvxiWarpAffineLinear_16s_C4R), rvxInterpLinear, 4},
        {RVX_NAMED(rvxiWarpAffineLinear_16s_C1R_L), rvxInterpLinear, 1},
        {RVX_NAMED(rvxiWarpAffineLinear_16s_C3R_L), rvxInterpLinear, 3},
        {RVX_NAMED(rvxiWarpAffineLinear_16s_C4R_L), rvxInterpLinear, 4},
    });
    check(std::vector<Form<Rvx32f>>{
        {RVX_NAMED(rvxiWarpAffineNearest_32f_C1R), rvxInterpNearest, 1},
        {RVX_NAMED(rvxiWarpAffineNearest_32f_C3R), rvxInterpNearest, 3},
        {RVX_NAMED(rvxiWarpAffineNearest_32f_C4R), rvxInterpNearest, 4},
        {RVX_NAMED(rvxiWarpAffineNearest_32f_C1R_L), rvxInterpNearest, 1},
        {RVX_NAMED(rvxiWarpAffineNearest_32f_C3R_L), rvxInterpNearest, 3},
        {RVX_NAMED(rvxiWarpAffineNearest_32f_C4R_L), rvxInterpNearest, 4},
        {RVX_NAMED(rvxiWarpAffineLinear_32f_C1R), rvxInterpLinear, 1},
        {RVX_NAMED(rvxiWarpAffineLinear_32f_C3R), rvxInterpLinear, 3},
        {RVX_NAMED(rvxiWarpAffineLinear_32f_C4R), rvxInterpLinear, 4},
        {RVX_NAMED(rvxiWarpAffineLinear_32f_C1R_L), rvxInterpLinear, 1},
        {RVX_NAMED(rvxiWarpAffineLinear_32f_C3R_L), rvxInterpLinear, 3},
        {RVX_NAMED(rvxiWarpAffineLinear_32f_C4R_L), rvxInterpLinear, 4},
    });
    check(std::vector<Form<Rvx64f>>{
        {RVX_NAMED(rvxiWarpAffineNearest_64f_C1R), rvxInterpNearest, 1},
        {RVX_NAMED(rvxiWarpAffineNearest_64f_C3R), rvxInterpNearest, 3},
        {RVX_NAMED(rvxiWarpAffineNearest_64f_C4R), rvxInterpNearest, 4},
        {RVX_NAMED(rvxiWarpAffineNearest_64f_C1R_L), rvxInterpNearest, 1},
        {RVX_NAMED(rvxiWarpAffineNearest_64f_C3R_L), rvxInterpNearest, 3},
        {RVX_NAMED(rvxiWarpAffineNearest_64f_C4R_L), rvxInterpNearest, 4},
        {RVX_NAMED(rvxiWarpAffineLinear_64f_C1R), rvxInterpLinear, 1},
        {RVX_NAMED(rvxiWarpAffineLinear_64f_C3R), rvxInterpLinear, 3},
        {RVX_NAMED(rvxiWarpAffineLinear_64f_C4R), rvxInterpLinear, 4},
        {RVX_NAMED(rvxiWarpAffineLinear_64f_C1R_L), rvxInterpLinear, 1},
        {RVX_NAMED(rvxiWarpAffineLinear_64f_C3R_L), rvxInterpLinear, 3},
        {RVX_NAMED(rvxiWarpAffineLinear_64f_C4R_L), rvxInterpLinear, 4},
    });
}

// Unlike the forms of the tables, these two last as long as the program, so a Warp may refer to
// them from anywhere. This one takes the 32-bit path.
inline const Form<Rvx8u> kNearest8u{RVX_NAMED(rvxiWarpAffineNearest_8u_C1R), rvxInterpNearest, 1};
// The _L export, so this form takes the 64-bit path through set-up, buffer query and call.
inline const Form<Rvx32f> kLinear32f{RVX_NAMED(rvxiWarpAffineLinear_32f_C1R_L), rvxInterpLinear, 1};

/// Calls each(form) for every export of the cubic warp, until the test has failed.
template <class F>
void forEachCubicForm(F each) {
    // Stops at the first failure as forEachForm does, and its forms are just as short-lived.
    const auto check = [&](const auto& forms) {
        for (const auto& form : forms)
            if (!testing::Test::HasFailure()) each(form);
    };
    constexpr RvxiInterpolationType kCubic = rvxInterpCubic3;
    // Thirty exports here: the same pixel types, channel counts and widths, with the one
    // interpolation.
    check(std::vector<Form<Rvx8u>>{
        {RVX_NAMED(rvxiWarpAffineCubic_8u_C1R), kCubic, 1},
        {RVX_NAMED(rvxiWarpAffineCubic_8u_C3R), kCubic, 3},
        {RVX_NAMED(rvxiWarpAffineCubic_8u_C4R), kCubic, 4},
        {RVX_NAMED(rvxiWarpAffineCubic_8u_C1R_L), kCubic, 1},
        {RVX_NAMED(rvxiWarpAffineCubic_8u_C3R_L), kCubic, 3},
        {RVX_NAMED(rvxiWarpAffineCubic_8u_C4R_L), kCubic, 4},
    });
    check(std::vector<Form<Rvx16u>>{
        {RVX_NAMED(rvxiWarpAffineCubic_16u_C1R), kCubic, 1},
        {RVX_NAMED(rvxiWarpAffineCubic_16u_C3R), kCubic, 3},
        {RVX_NAMED(rvxiWarpAffineCubic_16u_C4R), kCubic, 4},
        {RVX_NAMED(rvxiWarpAffineCubic_16u_C1R_L), kCubic, 1},
        {RVX_NAMED(rvxiWarpAffineCubic_16u_C3R_L), kCubic, 3},
        {RVX_NAMED(rvxiWarpAffineCubic_16u_C4R_L), kCubic, 4},
    });
    check(std::vector<Form<Rvx16s>>{
        {RVX_NAMED(rvxiWarpAffineCubic_16s_C1R), kCubic, 1},
        {RVX_NAMED(rvxiWarpAffineCubic_16s_C3R), kCubic, 3},
        {RVX_NAMED(rvxiWarpAffineCubic_16s_C4R), kCubic, 4},
        {RVX_NAMED(rvxiWarpAffineCubic_16s_C1R_L), kCubic, 1},
        {RVX_NAMED(rvxiWarpAffineCubic_16s_C3R_L), kCubic, 3},
        {RVX_NAMED(rvxiWarpAffineCubic_16s_C4R_L), kCubic, 4},
    });
    check(std::vector<Form<Rvx32f>>{
        {RVX_NAMED(rvxiWarpAffineCubic_32f_C1R), kCubic, 1},
        {RVX_NAMED(rvxiWarpAffineCubic_32f_C3R), kCubic, 3},
        {RVX_NAMED(rvxiWarpAffineCubic_32f_C4R), kCubic, 4},
        {RVX_NAMED(rvxiWarpAffineCubic_32f_C1R_L), kCubic, 1},
        {RVX_NAMED(rvxiWarpAffineCubic_32f_C3R_L), kCubic, 3},
        {RVX_NAMED(rvxiWarpAffineCubic_32f_C4R_L), kCubic, 4},
    });
    check(std::vector<Form<Rvx64f>>{
        {RVX_NAMED(rvxiWarpAffineCubic_64f_C1R), kCubic, 1},
        {RVX_NAMED(rvxiWarpAffineCubic_64f_C3R), kCubic, 3},
        {RVX_NAMED(rvxiWarpAffineCubic_64f_C4R), kCubic, 4},
        {RVX_NAMED(rvxiWarpAffineCubic_64f_C1R_L), kCubic, 1},
        {RVX_NAMED(rvxiWarpAffineCubic_64f_C3R_L), kCubic, 3},
        {RVX_NAMED(rvxiWarpAffineCubic_64f_C4R_L), kCubic, 4},
    });
}

// One value for each channel, all different, so that swapped channels show. Each is a whole number
// from 0 to 255, which every pixel type of the tables holds exactly.
inline constexpr double kBorderValue[4] = {77, 3, 250, 128};

/// The parameters of a cubic filter: Catmull-Rom unless a test says otherwise.
struct CubicFilter {
    // Read only when a cubic form is set up; the other set-ups take no filter.
    double b = 0, c = 0.5;
};

// Owns one specification: the constructor queries its size, allocates the block and runs the
// set-up that fits the form, after which the object can be called for any number of tiles. It
// keeps a reference to the form, which must therefore outlive it, and it cannot be copied because
// it owns its block.
template <class T>
class Warp {
public:
    Warp(const Form<T>& form, RvxiSize src, RvxiSize dst, const Map& map, RvxiBorderType border,
         const double* value = kBorderValue, int smoothEdge = 0, CubicFilter filter = {})
        : form_(form) {
        int bytes = 0, initBytes = 0;
        // The forms of both widths share this query. Positive statuses pass as warnings, and a
        // negative one is recorded without leaving the constructor.
        EXPECT_GE(rvxiWarpAffineGetSize(src, dst, kDataType<T>, map.c, form.interpolation, map.direction, border,
                                        &bytes, &initBytes),
                  0);
        // For a specification of 1000 bytes the block has 1001, and bytes 1 to 1000 are the
        // specification. The block must exist before either lambda below runs, since both write
        // through spec().
        block_ = std::make_unique<Buffer>(bytes + 1);  // The odd byte goes in front, to misalign the specification.
        // Generic because the set-ups of the two widths take different size types, which the
        // braces build.
        const auto init = [&](auto function) {
            status = function({src.width, src.height}, {dst.width, dst.height}, kDataType<T>, map.c, map.direction,
                              form.channels, border, value, smoothEdge, spec());
        };
        const auto initCubic = [&](auto function) {
            // Lives only until the set-up returns, so the warp itself never has this memory to
            // work with.
            const Buffer initBuffer(initBytes);
            status = function({src.width, src.height}, {dst.width, dst.height}, kDataType<T>, map.c, map.direction,
                              form.channels, filter.b, filter.c, border, value, smoothEdge, spec(), initBuffer.data());
        };
        // Each width needs a call of its own, as the two signatures differ. Within one width, the
        // linear and nearest set-ups share a type, so a conditional expression can choose between
        // them.
        if (form.isCubic() && form.isL) initCubic(RVX_NAMED(rvxiWarpAffineCubicInit_L));
        else if (form.isCubic()) initCubic(RVX_NAMED(rvxiWarpAffineCubicInit));
        else if (form.isL)
            init(form.isLinear() ? RVX_NAMED(rvxiWarpAffineLinearInit_L) : RVX_NAMED(rvxiWarpAffineNearestInit_L));
        else init(form.isLinear() ? RVX_NAMED(rvxiWarpAffineLinearInit) : RVX_NAMED(rvxiWarpAffineNearestInit));
        EXPECT_GE(status, 0);
        std::ostringstream text;
        // Only the border prints in hexadecimal; std::hex leaves the floating-point coefficients
        // alone. The text has the map's first row only, so maps that differ in the second look
        // alike in a message.
        text << form.name << ", border 0x" << std::hex << border << ", map " << map.c[0][0] << ' ' << map.c[0][1] << ' '
             << map.c[0][2];
        what = text.str();
    }

    // The offset skips the odd byte in front and must agree with the allocation in the
    // constructor.
    RvxiWarpSpec* spec() const { return reinterpret_cast<RvxiWarpSpec*>(block_->data() + 1); }
    warp::Spec contents() const { return warp::Spec::of(spec()); }

    // Makes a new work buffer for each call, sized by the query for just this tile. The status
    // returned is the warp's own, apart from the member `status` of the set-up.
    RvxStatus operator()(const T* src, int64_t srcStep, T* dst, int64_t dstStep, Area tile) const {
        int narrow = 0;
        int64_t wide = 0;
        EXPECT_GE(form_.isL ? rvxiWarpGetBufferSize_L(spec(), {tile.width, tile.height}, &wide)
                            : rvxiWarpGetBufferSize(spec(), {tile.width, tile.height}, &narrow),
                  0);
        // Only one query runs, so the other size stays 0 and the sum is the reported one. A report
        // of 640 gives 641 bytes, and the export gets the last 640, misaligned by one.
        const Buffer buffer(narrow + wide + 1);
        return form_.call(src, srcStep, dst, dstStep, tile, spec(), buffer.data() + 1);
    }
    /// `dst` holds just the tile that starts at (x, y).
    RvxStatus operator()(const Image<T>& src, const Image<T>& dst, int x = 0, int y = 0) const {
        // The source pointer is that of the whole image, while the destination pointer is that of
        // the tile's first pixel. The tile takes its size from `dst`.
        return (*this)(src.data(), src.step(), dst.data(), dst.step(), {x, y, dst.width(), dst.height()});
    }

    // What the set-up returned, kept so that a test can tell a warning from plain success.
    RvxStatus status;
    std::string what;

private:
    // A reference, not a copy: a form built as a temporary argument would be gone before the first
    // call.
    const Form<T>& form_;
    std::unique_ptr<Buffer> block_;
};

/// A source pixel's channel, with a constant or a replicated border.
template <class T>
T tapOf(const Image<T>& src, double x, double y, int c, bool constant) {
    // Clamping moves a position outside to the nearest edge pixel, and a changed coordinate is
    // what marks it as outside. In a source 4 wide, x = -1 becomes column 0: a constant border
    // then gives the channel's border value, a replicated one the pixel at column 0. The source
    // needs at least one pixel, or the clamp's bounds cross.
    const double column = std::clamp<double>(x, 0, src.width() - 1), row = std::clamp<double>(y, 0, src.height() - 1);
    return constant && (column != x || row != y) ? T(kBorderValue[c]) : src(int(column), int(row), c);
}

}  // namespace rvx::test
