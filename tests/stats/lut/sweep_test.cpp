// Look-up tables and palettes in the guarded sweep: each type, layout and interpolation, apart and in place.
#include <rvxip/lut.h>

#include <algorithm>

#include "curves.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Path;
using sweep::PositiveStep;

/// A look-up refuses a block of another kind as a bad argument.
constexpr sweep::Statuses kStatuses{.badSpec = rvxStsBadArgument};

constexpr std::pair<RvxiInterpolationType, const char*> kInterpolations[] = {
    {rvxInterpNearest, "nearest"}, {rvxInterpLinear, "linear"}, {rvxInterpCubic3, "cubic"}};

/// Rising levels across the element type and a little beyond, so that every segment and the elements outside them
/// are met; counts from 2 to a few hundred, which choose among the kernels.
template <class T>
std::vector<LevelOf<T>> levelsOf(int count) {
    // For 8u the levels span -8 to 263, so 4 of them are -8, 82, 172 and 263 after truncation. The
    // division by count - 1 needs at least two levels.
    const double low = std::is_integral_v<T> ? double(std::numeric_limits<T>::lowest()) - 8 : -2,
                 high = std::is_integral_v<T> ? double(std::numeric_limits<T>::max()) + 8 : 2;
    std::vector<LevelOf<T>> levels(count);
    for (int k = 0; k < count; ++k) levels[k] = LevelOf<T>(low + (high - low) * k / (count - 1));
    return levels;
}

/// A specification of another kind than the path's, built into an input block of the call.
template <class T>
sweep::OtherKind otherKind(Call& call, RvxiInterpolationType interpolation, const LutForm<T>& form) {
    // The same four levels serve each channel, and also as the values, since this block is only
    // meant to be refused. Four is enough for a cubic to stay cubic.
    const std::vector<LevelOf<T>> levels = levelsOf<T>(4);
    const LevelOf<T>* curves[] = {levels.data(), levels.data(), levels.data(), levels.data()};
    const int counts[] = {4, 4, 4, 4};
    int bytes = 0;
    // Called directly instead of through `call`: this is preparation, and it has to succeed before
    // the refusal can mean anything.
    EXPECT_EQ(rvxiLUT_GetSize(interpolation, kDataType<T>, form.code, {1, 1}, counts, &bytes), rvxStsNoError);
    Buffer& block = call.input(bytes);
    EXPECT_EQ(kInit<T>(interpolation, form.code, {1, 1}, curves, curves, counts, block.data<RvxiLutSpec>()),
              rvxStsNoError);
    return {block.data()};
}

/// A specification built by the sweep's calls into a block of the reported size, and frozen; on the cases of bad
/// input, with a specification of each other type and layout, which a look-up refuses whatever its interpolation.
template <class T>
sweep::SpecBlock<const RvxiLutSpec> specOf(Call& call, RvxiInterpolationType interpolation, const LutForm<T>& form) {
    // Counts 2 and 3 are too short for a cubic, and the long ones make the search work. The size
    // of the call picks one: 5 x 2 gives 17 % 7 = 3, hence 5 levels.
    constexpr int kCounts[] = {2, 3, 4, 5, 17, 40, 257};
    const int count = kCounts[(call.width() * 3 + call.height()) % std::size(kCounts)];
    const int colors = form.colors();
    Buffer& counts = call.input(colors * int64_t(sizeof(int)));
    std::vector<const LevelOf<T>*> levels, values;
    for (int c = 0; c < colors; ++c) {
        // From a count of 3, three colors get 3, 4 and 5 levels, so one channel is too short for a
        // cubic while the others are not.
        const int channelCount = count + c;  // the channels differ
        std::memcpy(counts.data() + c * sizeof(int), &channelCount, sizeof(int));
        const auto rising = levelsOf<T>(channelCount);
        // Each block has exactly the bytes its channel needs, so reading one level too many leaves
        // the block.
        Buffer& levelBlock = call.input(channelCount * int64_t(sizeof(LevelOf<T>)));
        std::memcpy(levelBlock.data(), rising.data(), rising.size() * sizeof(LevelOf<T>));
        levels.push_back(levelBlock.data<const LevelOf<T>>());
        Buffer& valueBlock = call.input(channelCount * int64_t(sizeof(LevelOf<T>)));
        call.elementsOf(valueBlock, sweep::elementOf<LevelOf<T>>());  // noise whose subnormal values DAZ reads as 0
        values.push_back(valueBlock.data<const LevelOf<T>>());
    }
    // The steps depend on each other: the query fills in the size, the size determines the work
    // block, and the initialisation builds the specification there. Both calls have to get the
    // same counts and region, or the block may not fit.
    const sweep::Reported bytes(call);
    call(rvxiLUT_GetSize, interpolation, kDataType<T>, form.code, call.size(), counts.data<const int>(),
         bytes.pointer());
    Buffer& spec = call.work(bytes);
    // The values come before the levels here. The two have the same type, so the compiler would
    // not notice a swap.
    call(kInit<T>, interpolation, form.code, call.size(), call.planes(values), call.planes(levels),
         counts.data<const int>(), spec.data<RvxiLutSpec>());
    // Only now, as the initialisation still writes to the block; from here on the look-ups get it
    // as const.
    call.freeze(spec);

    std::vector<sweep::OtherKind> others;
    if (call.checksBadInput()) {
        const auto addType = [&]<class U> {
            // The forms of different types are unrelated classes, so their addresses are compared
            // as void pointers. This leaves out just the form under test.
            for (const LutForm<U>& other : kForms<U>)
                if (static_cast<const void*>(&other) != &form) others.push_back(otherKind(call, interpolation, other));
        };
        // The lambda has no parameter from which to deduce U, so the type has to be named in an
        // explicit call of its operator.
        addType.template operator()<Rvx8u>(), addType.template operator()<Rvx16u>(),
            addType.template operator()<Rvx16s>(), addType.template operator()<Rvx32f>();
    }
    // The pointer travels with its reported size and the blocks to be refused, and the paths pass
    // all of it as the specification argument.
    return {spec.data<const RvxiLutSpec>(), bytes, others};
}

// Adds two paths for each interpolation and form, one from source to destination and one in place.
// The bodies run later, after these loops have ended: they copy the interpolation, and their
// reference to the form names an element of kForms, not a loop variable.
template <class T>
void addLookUps(std::vector<Path>& paths) {
    for (const auto& [interpolation, method] : kInterpolations)
        for (const LutForm<T>& form : kForms<T>) {
            const std::string name = std::string("look-up ") + form.name + ", " + method;
            paths.push_back({
                .name = name,
                .body =
                    [interpolation, &form](Call& call) {
                        auto& src = call.source<T>(call.width(), call.height(), form.channels);
                        auto& dst = call.destination<T>(call.width(), call.height(), form.channels);
                        const auto spec = specOf<T>(call, interpolation, form);
                        // Look-ups refuse bottom-up images with rvxStsBadStep, hence PositiveStep
                        // for both images.
                        call(form.apart, static_cast<const T*>(src.data()), PositiveStep{src.step()}, dst.data(),
                             PositiveStep{dst.step()}, call.size(), spec);
                    },
                .statuses = kStatuses,
            });
            paths.push_back({.name = name + ", in place",
                             .body =
                                 [interpolation, &form](Call& call) {
                                     // A single image is both input and output, so it is taken as
                                     // a destination, which the look-up may write.
                                     auto& image = call.destination<T>(call.width(), call.height(), form.channels);
                                     const auto spec = specOf<T>(call, interpolation, form);
                                     call(form.inPlace, image.data(), PositiveStep{image.step()}, call.size(), spec);
                                 },
                             .statuses = kStatuses});
        }
}

/// The size query at the top of its counts. Integer specifications hold tables of every element, and only the 16-bit
/// ones that search small regions grow with the levels; those of floats always do.
void addQueryLimits(std::vector<Path>& paths) {
    paths.push_back({"look-up size query at its limits", [](Call& call) {
                         Buffer& counts = call.input(4 * sizeof(int));
                         // Four counts are enough for the largest layout queried below; layouts
                         // with fewer colors use the first ones.
                         for (int c = 0; c < 4; ++c) std::memcpy(counts.data() + c * sizeof(int), &kTopSides[c], 4);
                         const sweep::Reported reported(call);
                         // Has to precede the queries. It permits the overflow without demanding
                         // it, as integer specifications may still fit; the check below demands it
                         // for floats.
                         call.allow(rvxStsSizeOverflow);
                         for (const auto& [interpolation, method] : kInterpolations)
                             for (const int code : {1, 3, 4, int(rvxChannelsAC4)})
                                 for (const RvxDataType type : {rvxDataType8u, rvxDataType16s, rvxDataType32f}) {
                                     const RvxStatus status =
                                         call(rvxiLUT_GetSize, interpolation, type, code, call.size(),
                                              counts.data<const int>(), reported.pointer());
                                     if (type == rvxDataType32f) {
                                         EXPECT_EQ(status, rvxStsSizeOverflow)
                                             << call.context() << ", " << method << ", channels " << code;
                                     }
                                 }
                     }});
}

template <class T, class Out, class Table>
using Palette = Named<RvxStatus(const T*, int, Out*, int, RvxiSize, Table, int)>;

/// A palette of 2^bits entries of `parts` elements for each of `colors` channels; the bits run over the source's.
template <class T, class Out, class Table>
void addPalette(std::vector<Path>& paths, Palette<T, Out, Table> f, int channels, int colors = 1, int parts = 1) {
    // The body captures everything by value, because it runs only after this function has
    // returned.
    paths.push_back({.name = f.name,
                     .body =
                         [f, channels, colors, parts](Call& call) {
                             // Gives 1 to 8 bits for 8u and 1 to 16 for 16u: a 3 x 2 call on 8u
                             // has 1 + 13 % 8 = 6 bits, hence 64 entries.
                             const int bits = 1 + (call.width() + 5 * call.height()) % int(8 * sizeof(T));
                             std::vector<const Out*> palettes;
                             // Each table ends with its last entry: 6 bits take 64 bytes for 8u
                             // and 3 * 64 = 192 for 24u. An index that kept higher bits of the
                             // source could therefore read outside the block. The size is computed
                             // in 64 bits, before the shift.
                             for (int c = 0; c < colors; ++c)
                                 palettes.push_back(
                                     call.input((int64_t{parts} << bits) * int64_t(sizeof(Out))).data<const Out>());
                             auto& src = call.source<T>(call.width(), call.height(), channels);
                             auto& dst = call.destination<Out>(call.width(), call.height(), channels * parts);
                             const auto step = [](const ImageMemory& image) { return sweep::Step{image.step()}; };
                             // With several colors the function takes an array of table pointers,
                             // otherwise the table itself. Only the branch that matches the
                             // signature is compiled, as the other would not convert.
                             if constexpr (std::is_same_v<Table, const Out* const*>)
                                 call(f, static_cast<const T*>(src.data()), step(src), dst.data(), step(dst),
                                      call.size(), call.planes(palettes), bits);
                             else
                                 call(f, static_cast<const T*>(src.data()), step(src), dst.data(), step(dst),
                                      call.size(), palettes[0], bits);
                         },
                     .wholeElementSteps = true});
}

TEST(Sweep, Lut) {
    // The paths are only collected here, and the single run at the end works through all of them.
    std::vector<Path> paths;
    addLookUps<Rvx8u>(paths);
    addLookUps<Rvx16u>(paths);
    addLookUps<Rvx16s>(paths);
    addLookUps<Rvx32f>(paths);
    addQueryLimits(paths);
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_8u_C1R), 1);
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_8u_C3R), 3, 3);
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_8u_C4R), 4, 4);
    // Four channels but three tables: the last channel has no palette. The 24u forms below differ
    // in the last number instead, with one table whose entries have three elements.
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_8u_AC4R), 4, 3);
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_8u24u_C1R), 1, 1, 3);
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_8u32u_C1R), 1);
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_16u_C1R), 1);
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_16u_C3R), 3, 3);
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_16u_C4R), 4, 4);
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_16u_AC4R), 4, 3);
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_16u8u_C1R), 1);
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_16u24u_C1R), 1, 1, 3);
    addPalette(paths, RVX_NAMED(rvxiLUTPalette_16u32u_C1R), 1);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
