/*
 * Describes the copies, fills, mirrors and swaps as named paths and runs them all in one sweep.
 * Each add function appends to a shared vector. The body of a path asks its Call for the sizes and
 * for source, destination and input blocks, then invokes the form through that same Call rather
 * than directly. Steps and pointers with a rule of their own are wrapped in types such as
 * PositiveStep, NonzeroStep or Kept, so an argument's type has to match what the form accepts.
 */
#include <variant>

#include "exports.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Kept;
using sweep::NonzeroStep;
using sweep::Path;
using sweep::PositiveStep;

// Paired by index with the names below, so both arrays must keep the same order and length.
constexpr RvxiAxis kFlips[] = {rvxAxisHorizontal, rvxAxisVertical, rvxAxisBoth};
constexpr const char* kFlipNames[] = {"rows reversed", "columns reversed", "both reversed"};

// Width counts pixels, with pixel.bytes() bytes to each, so that every element type goes through
// one kind of byte image.
Image<uint8_t>& sourceOf(Call& call, Pixel pixel, int width, int height) {
    return call.source<uint8_t>(width, height, pixel.bytes());
}
// In-place paths also get their single image from here, though the form reads it too.
Image<uint8_t>& destinationOf(Call& call, Pixel pixel, int width, int height) {
    return call.destination<uint8_t>(width, height, pixel.bytes());
}

void addCopies(std::vector<Path>& paths) {
    // The bodies run later, from sweep::run, so each takes its own copy of the form.
    for (const auto& f : kColorCopies)
        paths.push_back(
            {f.name, [f](Call& call) {
                 auto &src = sourceOf(call, f.src, call.width(), call.height()),
                      &dst = destinationOf(call, f.dst, call.width(), call.height());
                 call(f, src.data(), src.step(), dst.data(), dst.step(), AnySize{call.width(), call.height()});
             }});
    // With three channels of two bytes the start is byte 4 of 6, so a six-byte access at the last
    // pixel of a row would reach four bytes beyond it.
    for (const auto& f : kChannelCopies)
        paths.push_back({f.name, [f](Call& call) {
                             auto &src = sourceOf(call, f.src, call.width(), call.height()),
                                  &dst = destinationOf(call, f.dst, call.width(), call.height());
                             // the last channel, from which whole pixels would overrun the image
                             call(f, src.data(0, 0, f.src.bytes() - f.src.elementBytes), src.step(),
                                  dst.data(0, 0, f.dst.bytes() - f.dst.elementBytes), dst.step(),
                                  AnySize{call.width(), call.height()});
                         }});
    for (const auto& f : kMaskedCopies)
        paths.push_back({f.name, [f](Call& call) {
                             auto &src = sourceOf(call, f.src, call.width(), call.height()),
                                  &dst = destinationOf(call, f.dst, call.width(), call.height());
                             // The mask has one byte per pixel whatever the pixel type, and is one
                             // more source with a step of its own.
                             auto& mask = call.source<uint8_t>(call.width(), call.height());
                             call(f, src.data(), src.step(), dst.data(), dst.step(),
                                  AnySize{call.width(), call.height()}, mask.data(), mask.step());
                         }});
    // Each way of touching memory takes a loop of its own; unknown bits are ignored.
    for (const int flags : {int(rvxCopyTemporal), int(rvxCopyNonTemporalStore), int(rvxCopyNonTemporalLoad),
                            rvxCopyNonTemporalStore | rvxCopyNonTemporalLoad, ~0})
        paths.push_back({"rvxiCopyManaged_8u_C1R, flags " + std::to_string(flags), [flags](Call& call) {
                             auto &src = call.source<uint8_t>(call.width(), call.height()),
                                  &dst = call.destination<uint8_t>(call.width(), call.height());
                             call(RVX_NAMED(rvxiCopyManaged_8u_C1R), src.data(), src.step(), dst.data(), dst.step(),
                                  call.size(), flags);
                         }});
    // Planes of one size lie alike, so that one step serves them all.
    for (const bool split : {true, false})
        for (const auto& f : split ? kSplits : kMerges)
            paths.push_back({f.name, [f, split](Call& call) {
                                 const int w = call.width(), h = call.height();
                                 // A plane pixel is a single element of the same size: a
                                 // three-channel 16u image has 6 bytes per pixel and goes with
                                 // three planes of 2 bytes per pixel.
                                 const Pixel pixel = split ? f.src : f.dst, plane{pixel.elementBytes, 1, 1};
                                 // Splitting reads the image and writes the planes; merging turns
                                 // the roles round, so the two kinds of block are asked for the
                                 // other way about.
                                 auto& image = split ? sourceOf(call, pixel, w, h) : destinationOf(call, pixel, w, h);
                                 std::vector<void*> planes;
                                 int planeStep = 0;
                                 for (int c = 0; c < pixel.channels; ++c) {
                                     auto& one = split ? destinationOf(call, plane, w, h) : sourceOf(call, plane, w, h);
                                     planes.push_back(one.data());
                                     // Overwritten on each pass, so the step of the last plane
                                     // stands for all of them.
                                     planeStep = one.step();
                                 }
                                 // The form takes an array of plane pointers, which can be built
                                 // once every plane exists.
                                 const auto array = call.planes(planes);
                                 if (split) call(f, image.data(), image.step(), array, planeStep, AnySize{w, h});
                                 else call(f, array, planeStep, image.data(), image.step(), AnySize{w, h});
                             }});
}

void addFills(std::vector<Path>& paths) {
    // A form with one channel, or that sets one, takes the value itself.
    const auto value = [](Call& call, const Form& f) -> std::variant<AnyData, Kept<AnyData>> {
        // Just as large as the value: three 32f colors give 12 bytes, so a form that loaded 16
        // would read beyond the block.
        const AnyData pointer = call.input(int64_t{f.dst.colors} * f.dst.elementBytes).data();
        if (f.dst.channels == 1 || f.has("CR")) return Kept<AnyData>{pointer};
        // Choosing the alternative by index keeps the result independent of which conversions
        // AnyData allows.
        return std::variant<AnyData, Kept<AnyData>>(std::in_place_index<0>, pointer);
    };
    for (const auto& forms : {kFills, kChannelFills})
        for (const auto& f : forms)
            paths.push_back({f.name, [f, value](Call& call) {
                                 auto& dst = destinationOf(call, f.dst, call.width(), call.height());
                                 // Forms that set one channel start at the last one, where a write
                                 // of a whole pixel would run past the end of the row.
                                 uint8_t* const first =
                                     dst.data(0, 0, f.has("CR") ? f.dst.bytes() - f.dst.elementBytes : 0);
                                 // The generic lambda is compiled once for each alternative, so
                                 // the call receives the pointer with its own type, wrapped or
                                 // plain.
                                 std::visit(
                                     [&](auto v) {
                                         call(f, v, first, dst.step(), AnySize{call.width(), call.height()});
                                     },
                                     value(call, f));
                             }});
    for (const auto& f : kMaskedFills)
        paths.push_back({f.name, [f, value](Call& call) {
                             auto& dst = destinationOf(call, f.dst, call.width(), call.height());
                             auto& mask = call.source<uint8_t>(call.width(), call.height());
                             std::visit(
                                 [&](auto v) {
                                     call(f, v, dst.data(), dst.step(), AnySize{call.width(), call.height()},
                                          mask.data(), mask.step());
                                 },
                                 value(call, f));
                         }});
}

void addMirrors(std::vector<Path>& paths) {
    // An index rather than a range loop, because it also selects the matching name.
    for (size_t i = 0; i < std::size(kFlips); ++i) {
        const RvxiAxis flip = kFlips[i];
        for (const auto& f : kMirrors)
            paths.push_back({f.name + ", " + kFlipNames[i], [f, flip](Call& call) {
                                 auto &src = sourceOf(call, f.src, call.width(), call.height()),
                                      &dst = destinationOf(call, f.dst, call.width(), call.height());
                                 call(f, src.data(), src.step(), dst.data(), dst.step(),
                                      AnySize{call.width(), call.height()}, flip);
                             }});
        for (const auto& f : kInPlaceMirrors)
            paths.push_back({f.name + ", " + kFlipNames[i], [f, flip](Call& call) {
                                 auto& image = destinationOf(call, f.dst, call.width(), call.height());
                                 call(f, image.data(), image.step(), AnySize{call.width(), call.height()}, flip);
                             }});
    }
    // The one-channel forms also transpose, with the size of the destination and checked steps.
    for (const RvxiAxis flip : {rvxAxisDiagonal, rvxAxisAntiDiagonal})
        for (const auto& f : kMirrors) {
            // Forms with more channels refuse the diagonal axes, so they would have no valid call
            // to sweep.
            if (f.src.channels != 1) continue;
            // These forms reject a step that is not a multiple of the element size, such as 5
            // bytes for 16u, so the path asks for steps of whole elements.
            paths.push_back({.name = f.name + (flip == rvxAxisDiagonal ? ", diagonal" : ", anti-diagonal"),
                             .body =
                                 [f, flip](Call& call) {
                                     // Sides are exchanged for the source alone: a destination 7
                                     // wide and 3 high needs a source 3 wide and 7 high.
                                     auto &src = sourceOf(call, f.src, call.height(), call.width()),
                                          &dst = destinationOf(call, f.dst, call.width(), call.height());
                                     call(f, src.data(), PositiveStep{src.step()}, dst.data(), PositiveStep{dst.step()},
                                          AnySize{call.width(), call.height()}, flip);
                                 },
                             .wholeElementSteps = true});
        }
    for (const auto& f : kTransposes)
        paths.push_back(
            {f.name, [f](Call& call) {
                 // The reverse of the diagonal mirrors above: the size describes the source, and
                 // the destination has its sides exchanged.
                 auto &src = sourceOf(call, f.src, call.width(), call.height()),
                      &dst = destinationOf(call, f.dst, call.height(), call.width());
                 call(f, src.data(), src.step(), dst.data(), dst.step(), AnySize{call.width(), call.height()});
             }});
    for (const auto& f : kInPlaceTransposes)
        paths.push_back({f.name, [f](Call& call) {
                             // In-place transposition refuses anything but a square, so the width
                             // serves for both sides and the height of the call is not used.
                             auto& image = destinationOf(call, f.dst, call.width(), call.width());
                             call(f, image.data(), image.step(), AnySize{call.width(), call.width()});
                         }});
}

/// Each channel from the one across: the highest entry that a form takes first.
const int* orderFor(Call& call, const Form& f, int highest) {
    // One int for each destination color and no more, so a form with three colors that read a
    // fourth entry would leave the block.
    Buffer& block = call.input(int64_t{f.dst.colors} * sizeof(int));
    for (int c = 0; c < f.dst.colors; ++c) {
        // Counts down and stops at zero: a highest entry of 3 over four colors gives 3, 2, 1, 0,
        // and a highest of 2 gives 2, 1, 0, 0.
        const int entry = std::max(highest - c, 0);
        std::memcpy(block.data() + c * sizeof(int), &entry, sizeof entry);
    }
    return block.data<const int>();
}

void addSwaps(std::vector<Path>& paths) {
    for (const auto& f : kSwaps)
        paths.push_back({f.name, [f](Call& call) {
                             auto &src = sourceOf(call, f.src, call.width(), call.height()),
                                  &dst = destinationOf(call, f.dst, call.width(), call.height());
                             // Swaps refuse a zero step, so both steps are wrapped accordingly.
                             // The order starts at the last source color, the highest entry that
                             // these forms accept.
                             call(f, src.data(), NonzeroStep{src.step()}, dst.data(), NonzeroStep{dst.step()},
                                  AnySize{call.width(), call.height()}, orderFor(call, f, f.src.colors - 1));
                         }});
    for (const auto& f : kWideningSwaps)
        paths.push_back({f.name, [f](Call& call) {
                             auto &src = sourceOf(call, f.src, call.width(), call.height()),
                                  &dst = destinationOf(call, f.dst, call.width(), call.height());
                             // A highest entry of 3 makes the first destination channel take the
                             // constant value, so that the path reads it as well as the source.
                             // The value's block is a single element, which is all that a form may
                             // load from it.
                             call(f, src.data(), NonzeroStep{src.step()}, dst.data(), NonzeroStep{dst.step()},
                                  AnySize{call.width(), call.height()}, orderFor(call, f, 3),
                                  Kept<AnyData>{call.input(f.dst.elementBytes).data()});
                         }});
    for (const auto& f : kInPlaceSwaps)
        paths.push_back({f.name, [f](Call& call) {
                             auto& image = destinationOf(call, f.dst, call.width(), call.height());
                             // The single step is both the one read with and the one written with,
                             // and zero is refused here too.
                             call(f, image.data(), NonzeroStep{image.step()}, AnySize{call.width(), call.height()},
                                  orderFor(call, f, f.src.colors - 1));
                         }});
}

TEST(Sweep, Copy) {
    // Gathering runs none of the forms; the bodies are called once the list is complete.
    std::vector<Path> paths;
    addCopies(paths);
    addFills(paths);
    addMirrors(paths);
    addSwaps(paths);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
