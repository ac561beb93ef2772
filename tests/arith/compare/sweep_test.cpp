// Every comparison, count and binary export in the guarded sweep, each operator a path of its own.
#include <algorithm>

#include "exports.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test::compare {
namespace {

using sweep::Call;
using sweep::Path;
using sweep::PositiveStep;

/// Values of a form for each colour: the value itself for C1, else an array of one for each colour.
template <class Value, class Parameter>
Parameter valuesOf(Call& call, Layout layout, Value value) {
    // The array holds exactly one value for each colour and none for a further channel, so an
    // export has no more than layout.colors values to read.
    Value* values = call.input(layout.colors * int64_t{sizeof(Value)}).template data<Value>();
    std::fill_n(values, layout.colors, value);
    // Parameter comes from the export's signature. The choice has to be made at compile time,
    // because a pointer and a value cannot both be returned as Parameter.
    if constexpr (std::is_pointer_v<Parameter>) return values;
    else return values[0];
}

/// The operators, or a tolerance, as a name.
std::string nameOf(RvxCmpOp op) { return "operator " + std::to_string(op); }
// The sign of -0 survives in the text, so the five tolerances give five different names.
std::string nameOf(float eps) { return "tolerance " + std::to_string(eps); }

TEST(Sweep, Compare) {
    // The tables only collect paths; nothing is called until sweep::run at the end.
    std::vector<Path> paths;
    forEachImageCompare(
        [&]<class T, class Last>(Layout layout,
                                 Named<RvxStatus(const T*, int, const T*, int, Rvx8u*, int, RvxiSize, Last)> compare) {
            // Each path captures by copy, since layout, compare and last are gone by the time it
            // runs.
            for (const Last last : lastArguments<Last>())
                paths.push_back({std::string(compare.name) + ", " + nameOf(last), [=](Call& call) {
                                     // The images are requested inside the path, as their size
                                     // comes from the call and is not known when the table is
                                     // walked.
                                     auto &a = call.source<T>(call.width(), call.height(), layout.channels),
                                          &b = call.source<T>(call.width(), call.height(), layout.channels);
                                     auto& mask = call.destination<Rvx8u>(call.width(), call.height());
                                     // Only the steps are wrapped in PositiveStep; the size and
                                     // the last argument go in as they are.
                                     call(compare, a.data(), PositiveStep{a.step()}, b.data(), PositiveStep{b.step()},
                                          mask.data(), PositiveStep{mask.step()}, call.size(), last);
                                 }});
        });
    forEachConstantCompare(
        [&]<class T, class Constant, class Last>(
            Layout layout, Named<RvxStatus(const T*, int, Constant, Rvx8u*, int, RvxiSize, Last)> compare) {
            // The constants are 1 in each colour, and they too are requested from the call each
            // time the path runs.
            for (const Last last : lastArguments<Last>())
                paths.push_back({std::string(compare.name) + ", " + nameOf(last), [=](Call& call) {
                                     auto& src = call.source<T>(call.width(), call.height(), layout.channels);
                                     auto& mask = call.destination<Rvx8u>(call.width(), call.height());
                                     call(compare, src.data(), PositiveStep{src.step()},
                                          valuesOf<T, Constant>(call, layout, T(1)), mask.data(),
                                          PositiveStep{mask.step()}, call.size(), last);
                                 }});
        });
    forEachCount([&]<class T, class Counts, class Bound>(
                     Layout layout, Named<RvxStatus(const T*, int, RvxiSize, Counts, Bound, Bound)> count) {
        paths.push_back({count.name, [=](Call& call) {
                             auto& src = call.source<T>(call.width(), call.height(), layout.channels);
                             // The counts are a destination of one pixel with an int for each
                             // colour, so AC4 exports get no room for a fourth count.
                             auto& counts = call.destination<int>(1, 1, layout.colors);
                             // The bounds are 1 and 2, in rising order, because a reversed pair
                             // would be refused before any pixel is read.
                             call(count, src.data(), PositiveStep{src.step()}, call.size(), counts.data(),
                                  valuesOf<T, Bound>(call, layout, T(1)), valuesOf<T, Bound>(call, layout, T(2)));
                         }});
    });
    // The rows of bits start at an offset that the shape picks.
    forEachBinaryPair([&]<class T, class... A, class Expand>(Named<RvxStatus(const T*, A...)> pack, Expand expand) {
        // The row takes the bits before its first pixel, then its pixels, rounded up to bytes. A
        // shape of 10 by 3 has offset 13 % 9 = 4, so 14 bits need (4 + 10 + 7) / 8 = 2 bytes. The
        // return type is spelled out because a deduced one would copy the image.
        const auto bitsOf = [](Call& call, int offset, bool source) -> Image<Rvx8u>& {
            const int bytes = (offset % 8 + call.width() + 7) / 8;
            return source ? call.source<Rvx8u>(bytes, call.height()) : call.destination<Rvx8u>(bytes, call.height());
        };
        paths.push_back({pack.name, [=](Call& call) {
                             // The remainder runs from 0 to 8, so the offsets include 8, a whole
                             // byte, which bitsOf reduces to 0 while the export still receives 8.
                             const int offset = (call.width() + call.height()) % 9;
                             auto& gray = call.source<T>(call.width(), call.height());
                             auto& bits = bitsOf(call, offset, false);
                             call(pack, gray.data(), PositiveStep{gray.step()}, bits.data(), PositiveStep{bits.step()},
                                  offset, call.size(), T(1));
                         }});
        // The roles are swapped here: the bits are the source and the gray image is the
        // destination. The offset follows the same formula as for packing.
        paths.push_back({expand.name, [=](Call& call) {
                             const int offset = (call.width() + call.height()) % 9;
                             auto& bits = bitsOf(call, offset, true);
                             auto& gray = call.destination<T>(call.width(), call.height());
                             call(expand, bits.data(), PositiveStep{bits.step()}, offset, gray.data(),
                                  PositiveStep{gray.step()}, call.size(), T(0), T(1));
                         }});
    });
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test::compare
