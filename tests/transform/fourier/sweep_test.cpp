/*
 * Exercises the Fourier transforms, their size queries and the functions that work on spectra, by
 * collecting paths, each a name and a body that takes a Call, and handing them to sweep::run in
 * one list. A transform's body goes through a fixed order: query the sizes, take memory of those
 * sizes, initialise the specification, freeze it, then make images and transform. Bodies for
 * spectra need no specification and work at the case's own size. The bodies make their library
 * calls through the Call, and apart from the one for query limits they assert nothing themselves.
 */
#include <rvxip/fourier.h>
#include <rvxip/spectrum.h>

#include <array>
#include <bit>
#include <climits>

#include "support/support.h"
#include "support/sweep.h"
#include "transforms.h"

namespace rvx::test {
namespace {

using sweep::Call, sweep::MayBeNull, sweep::Path, sweep::PositiveStep;

/// The three sizes that a query reports.
struct Sizes {
    // Declared in the order in which the size queries take their output pointers, so that out[0],
    // out[1] and out[2] from pointers() can be passed straight on.
    sweep::Reported spec, init, work;
    explicit Sizes(Call& call) : spec(call), init(call), work(call) {}
    std::array<int*, 3> pointers() const { return {spec.pointer(), init.pointer(), work.pointer()}; }
};

/// A specification built as the sweep's calls, frozen, with the family's other kinds where the case checks bad input,
/// and a work buffer: a DFT of the case's size, or an FFT of the largest powers of two within it.
struct Prepared {
    // What sizeFor gave, which for an FFT can be smaller than the case's size. Images have to be
    // made with this size, since the specification was initialised for it.
    RvxiSize size;
    // Holds the specification, its reported size and the other kinds, a list that stays empty
    // unless the case checks bad input.
    sweep::SpecBlock<const void> spec;
    Rvx8u* work;
};

/// The size of a kind's transform for a case: the case's, or the largest powers of two within it.
RvxiSize sizeFor(const Kind& kind, RvxiSize size) {
    // bit_floor keeps the highest set bit: a case of 13 by 6 becomes 8 by 4 for an FFT, while a
    // DFT keeps 13 by 6. Zero stays zero.
    const auto power = [](int side) { return int(std::bit_floor(unsigned(side))); };
    return kind.fft ? RvxiSize{power(size.width), power(size.height)} : size;
}

/// Builds a specification of a kind for a size that it takes, and freezes it.
const void* build(Call& call, const Kind& kind, RvxiSize size, RvxFftFlag flag, const Sizes& sizes) {
    // Trailing zeros equal the base-2 logarithm just for powers of two: 8 gives 3, but 12 would
    // give 2. An FFT's size must therefore have been through sizeFor, or be a power of two already
    // like the 2 by 2 of the other kinds. The DFT branches ignore both orders.
    const int orderX = std::countr_zero(unsigned(size.width)), orderY = std::countr_zero(unsigned(size.height));
    const auto out = sizes.pointers();
    if (kind.fft)
        call(kind.real ? rvxiFFTGetSize_R_32f : rvxiFFTGetSize_C_32fc, orderX, orderY, flag, 0, out[0], out[1], out[2]);
    else call(kind.real ? rvxiDFTGetSize_R_32f : rvxiDFTGetSize_C_32fc, size, flag, 0, out[0], out[1], out[2]);
    // Has to follow the query, which reports the size that this block is made with.
    Buffer& spec = call.work(sizes.spec);
    // Without its memory, Init writes the header before it finds out.
    const MayBeNull<Rvx8u> init = {sizes.init ? call.work(sizes.init).data() : nullptr};
    // The same kind, size and flag go to Init as went to the query, since the block was sized for
    // exactly these. FFT and DFT have separate specification types, hence the separate branches.
    if (kind.fft)
        call(kind.real ? rvxiFFTInit_R_32f : rvxiFFTInit_C_32fc, orderX, orderY, flag, 0, spec.data<RvxiFftSpec2D>(),
             init);
    else call(kind.real ? rvxiDFTInit_R_32f : rvxiDFTInit_C_32fc, size, flag, 0, spec.data<RvxiDftSpec2D>(), init);
    // Comes after Init, the last call here that is meant to write the block; from now on it is
    // handed out as const.
    call.freeze(spec);
    // The buffer is held by reference from the Call and is no local of this function, so the
    // pointer can be returned.
    return spec.data();
}

// Makes the case's own specification first, then the other kinds if wanted, and the work buffer
// last, from the size that the first query reported.
Prepared prepare(Call& call, const Kind& kind) {
    // The remainder is taken before the shift, so the flag is one of 1, 2, 4 and 8. A case of 5 by
    // 4 gives 9 % 4 = 1 and so flag 2; varying sizes thus vary the flag without a loop of its own.
    const RvxFftFlag flag = 1 << (call.width() + call.height()) % 4;
    const Sizes sizes(call);
    const RvxiSize size = sizeFor(kind, call.size());
    const void* const spec = build(call, kind, size, flag, sizes);
    std::vector<sweep::OtherKind> others;
    // Kinds are told apart by address, which works because the paths pass references to elements
    // of kKinds, not copies. That leaves three others, each with its own Sizes so that the sizes
    // kept for the real specification are not overwritten. At 2 by 2, FFT and DFT kinds alike can
    // be built.
    if (call.checksBadInput())
        for (const Kind& other : kKinds)
            if (&other != &kind) others.emplace_back(build(call, other, {2, 2}, flag, Sizes(call)));
    return {size, {spec, sizes.spec, others}, call.work(sizes.work).data()};
}

// Adds two paths for each form, one between two images and one in place: 20 forms in kKinds make
// 40 paths.
void addTransforms(std::vector<Path>& paths) {
    for (const Kind& kind : kKinds)
        for (const auto* forms : {&kind.forward, &kind.inverse})
            for (const Transform& form : *forms) {
                // The table's names lack the ending, so "R" or "IR" completes the name of the
                // function. The body captures references, which stay valid when the sweep runs
                // later because kKinds has static storage.
                paths.push_back({std::string(form.name) + "R",
                                 [&kind, &form](Call& call) {
                                     const auto [size, spec, work] = prepare(call, kind);
                                     // The third argument counts floats in a pixel, so a complex
                                     // image is made as one with 2 floats, and the wrappers in the
                                     // table cast the pointers to the complex type.
                                     auto& src = call.source<float>(size.width, size.height, form.floats);
                                     auto& dst = call.destination<float>(size.width, size.height, form.floats);
                                     call(form.apart, static_cast<const float*>(src.data()), PositiveStep{src.step()},
                                          dst.data(), PositiveStep{dst.step()}, spec, work);
                                 },
                                 sweep::Table::transforms});
                // In place, the noise that the transform reads counts for no source's magnitude, though its sums
                // round by it.
                paths.push_back({.name = std::string(form.name) + "IR",
                                 .body =
                                     [&kind, &form](Call& call) {
                                         const auto [size, spec, work] = prepare(call, kind);
                                         // One image serves as input and output, so no source is
                                         // made.
                                         auto& image = call.destination<float>(size.width, size.height, form.floats);
                                         call(form.inPlace, image.data(), PositiveStep{image.step()}, spec, work);
                                     },
                                 .table = sweep::Table::transforms,
                                 .modes = {.pictures = true}});
            }
}

/// The queries at the top of their types: a length beyond the engine, or sizes whose bytes do not fit an int.
void addQueryLimits(std::vector<Path>& paths) {
    paths.push_back(
        {"image transform size queries at their limits", [](Call& call) {
             const auto out = Sizes(call).pointers();
             // Appends the arguments that both families of queries share, so that the same lambda
             // serves FFT queries, which take two orders, and DFT queries, which take one size.
             const auto expect = [&](RvxStatus expected, auto query, auto... arguments) {
                 // The status is allowed before the call that returns it; the comparison then
                 // accepts this status and no other.
                 call.allow(expected);
                 EXPECT_EQ(call(query, arguments..., rvxFftNoDiv, 0, out[0], out[1], out[2]), expected);
             };
             for (const auto query : {rvxiFFTGetSize_C_32fc, rvxiFFTGetSize_R_32f}) {
                 expect(rvxStsBadFftOrder, query, INT_MAX, 0);
                 expect(rvxStsBadFftOrder, query, 0, INT_MAX);
                 expect(rvxStsBadFftOrder, query, INT_MIN, 0);
                 // Order 25 is a side of 1 << 25, expected to pass as an order and to fail on the
                 // sizes in bytes. The DFT queries below get the same 1 by 1 << 25 as a size.
                 expect(rvxStsSizeOverflow, query, 0, 25);
             }
             for (const auto query : {rvxiDFTGetSize_C_32fc, rvxiDFTGetSize_R_32f}) {
                 expect(rvxStsBadSize, query, RvxiSize{INT_MAX, INT_MAX});
                 expect(rvxStsBadSize, query, RvxiSize{1, INT_MAX});
                 // Unlike INT_MAX, which is odd, 1 << 30 is a power of two, and the status
                 // expected for it is the one about orders.
                 expect(rvxStsBadFftOrder, query, RvxiSize{1 << 30, 1});
                 expect(rvxStsSizeOverflow, query, RvxiSize{1, 1 << 25});
             }
             for (const auto query : {rvxiMagnitudePackGetBufferSize_32f, rvxiPhasePackGetBufferSize_32f}) {
                 // These queries take the channels first and report a single size, so they need a
                 // lambda of their own. The height is INT_MAX throughout, which must not matter to
                 // the result: the statuses below follow from the width and channels.
                 const auto expectOf = [&](RvxStatus expected, int channels, int width) {
                     call.allow(expected);
                     EXPECT_EQ(call(query, channels, sweep::Kept<RvxiSize>{{width, INT_MAX}}, out[0]), expected);
                 };
                 expectOf(rvxStsSizeOverflow, 3, INT_MAX);
                 expectOf(rvxStsSizeOverflow, 1, INT_MAX);
                 expectOf(rvxStsBadSize, 1, INT_MIN);
                 expectOf(rvxStsBadChannelCount, INT_MAX, 1);
             }
         }});
}

// The function types below differ in where the size stands and in how many sources and steps they
// take, so each group of functions has its own list and its own call in addSpectra.
template <class Function>
using Forms = std::vector<Named<Function>>;
using Product = RvxStatus(const Rvx32f*, int, const Rvx32f*, int, Rvx32f*, int, RvxiSize);
using ProductInPlace = RvxStatus(const Rvx32f*, int, Rvx32f*, int, RvxiSize);
using Reduction = RvxStatus(const Rvx32fc*, int, Rvx32f*, int, RvxiSize);
using PackReduction = RvxStatus(const Rvx32f*, int, Rvx32f*, int, RvxiSize, Rvx8u*);

/// Forms of one and of three channels, and of four where there are such.
const std::pair<Forms<Product>, Forms<ProductInPlace>> kProducts[] = {
    {{RVX_NAMED(rvxiMulPack_32f_C1R), RVX_NAMED(rvxiMulPack_32f_C3R), RVX_NAMED(rvxiMulPack_32f_C4R),
      RVX_NAMED(rvxiMulPack_32f_AC4R)},
     {RVX_NAMED(rvxiMulPack_32f_C1IR), RVX_NAMED(rvxiMulPack_32f_C3IR), RVX_NAMED(rvxiMulPack_32f_C4IR),
      RVX_NAMED(rvxiMulPack_32f_AC4IR)}},
    {{RVX_NAMED(rvxiMulPackConj_32f_C1R), RVX_NAMED(rvxiMulPackConj_32f_C3R), RVX_NAMED(rvxiMulPackConj_32f_C4R),
      RVX_NAMED(rvxiMulPackConj_32f_AC4R)},
     {RVX_NAMED(rvxiMulPackConj_32f_C1IR), RVX_NAMED(rvxiMulPackConj_32f_C3IR), RVX_NAMED(rvxiMulPackConj_32f_C4IR),
      RVX_NAMED(rvxiMulPackConj_32f_AC4IR)}}};
const Forms<Reduction> kReductions[] = {{RVX_NAMED(rvxiMagnitude_32fc32f_C1R), RVX_NAMED(rvxiMagnitude_32fc32f_C3R)},
                                        {RVX_NAMED(rvxiPhase_32fc32f_C1R), RVX_NAMED(rvxiPhase_32fc32f_C3R)}};
// Each operation is paired with its own query, because the work buffer of a form must be sized by
// the query that belongs to it.
const std::pair<Forms<PackReduction>, RvxStatus (*)(int, RvxiSize, int*)> kPackReductions[] = {
    {{RVX_NAMED(rvxiMagnitudePack_32f_C1R), RVX_NAMED(rvxiMagnitudePack_32f_C3R)}, rvxiMagnitudePackGetBufferSize_32f},
    {{RVX_NAMED(rvxiPhasePack_32f_C1R), RVX_NAMED(rvxiPhasePack_32f_C3R)}, rvxiPhasePackGetBufferSize_32f}};
const Forms<RvxStatus(const Rvx32fc*, int, RvxiSize, Rvx32f*, int)> kToPack = {
    RVX_NAMED(rvxiCplxExtendToPack_32fc32f_C1R), RVX_NAMED(rvxiCplxExtendToPack_32fc32f_C3R)};
const Forms<RvxStatus(const Rvx32f*, const Rvx32f*, int, RvxiSize, Rvx32fc*, int)> kPolar = {
    RVX_NAMED(rvxiPolarToCart_32fc_C1R), RVX_NAMED(rvxiPolarToCart_32fc_C3R)};

// Floats, or complex values, in a pixel for the form at the same index in the lists above: C1, C3,
// C4, AC4. AC4 pixels also hold four values, hence the second 4. Lists with two forms use the
// first two entries, so a new form must keep to this order.
constexpr int kChannels[] = {1, 3, 4, 4};

// Views an image of floats as complex values, which requires it to have been made with twice as
// many floats in a pixel; the step is passed on unchanged. The pointer is mutable so that
// destinations can use it, and sources add const at the call.
Rvx32fc* complexIn(const Image<float>& image) { return reinterpret_cast<Rvx32fc*>(image.data()); }

// Adds 29 paths. The bodies copy their function and channel count, since they run after the loops
// here have ended.
void addSpectra(std::vector<Path>& paths) {
    // Both lists of a pair are walked with one index bounded by the first, so they must have the
    // same length and the same order of layouts.
    for (const auto& [aparts, inPlaces] : kProducts)
        for (size_t i = 0; i < aparts.size(); ++i) {
            const int channels = kChannels[i];
            paths.push_back({aparts[i].name, [f = aparts[i], channels](Call& call) {
                                 auto &a = call.source<float>(call.width(), call.height(), channels),
                                      &b = call.source<float>(call.width(), call.height(), channels);
                                 auto& dst = call.destination<float>(call.width(), call.height(), channels);
                                 call(f, static_cast<const float*>(a.data()), PositiveStep{a.step()},
                                      static_cast<const float*>(b.data()), PositiveStep{b.step()}, dst.data(),
                                      PositiveStep{dst.step()}, call.size());
                             }});
            paths.push_back({inPlaces[i].name, [f = inPlaces[i], channels](Call& call) {
                                 auto& src = call.source<float>(call.width(), call.height(), channels);
                                 // Second factor and result at once, so it is made as a
                                 // destination although the function reads it too.
                                 auto& srcDst = call.destination<float>(call.width(), call.height(), channels);
                                 call(f, static_cast<const float*>(src.data()), PositiveStep{src.step()}, srcDst.data(),
                                      PositiveStep{srcDst.step()}, call.size());
                             }});
        }
    for (const auto& forms : kReductions)
        for (size_t i = 0; i < forms.size(); ++i)
            paths.push_back({forms[i].name, [f = forms[i], channels = kChannels[i]](Call& call) {
                                 // Two floats for each complex value: the C3 form reads 6 floats
                                 // in a pixel and writes 3.
                                 auto& src = call.source<float>(call.width(), call.height(), 2 * channels);
                                 auto& dst = call.destination<float>(call.width(), call.height(), channels);
                                 call(f, static_cast<const Rvx32fc*>(complexIn(src)), PositiveStep{src.step()},
                                      dst.data(), PositiveStep{dst.step()}, call.size());
                             }});
    for (const auto& [forms, query] : kPackReductions)
        for (size_t i = 0; i < forms.size(); ++i)
            paths.push_back({forms[i].name, [f = forms[i], query, channels = kChannels[i]](Call& call) {
                                 // The query ignores the height, and its limits are tried on their own.
                                 const sweep::Reported reported(call);
                                 // Must come before call.work below, which takes the size that
                                 // this query reports.
                                 call(query, channels, sweep::Kept<RvxiSize>{call.size()}, reported.pointer());
                                 auto& src = call.source<float>(call.width(), call.height(), channels);
                                 auto& dst = call.destination<float>(call.width(), call.height(), channels);
                                 call(f, static_cast<const float*>(src.data()), PositiveStep{src.step()}, dst.data(),
                                      PositiveStep{dst.step()}, call.size(), call.work(reported).data());
                             }});
    paths.push_back({"rvxiPackToCplxExtend_32f32fc_C1R", [](Call& call) {
                         auto& src = call.source<float>(call.width(), call.height());
                         auto& dst = call.destination<float>(call.width(), call.height(), 2);
                         // The size stands between the source pointer and its step here, whereas
                         // rvxiCplxExtendToPack takes it after the source's step.
                         call(rvxiPackToCplxExtend_32f32fc_C1R, static_cast<const float*>(src.data()), call.size(),
                              PositiveStep{src.step()}, complexIn(dst), PositiveStep{dst.step()});
                     }});
    for (size_t i = 0; i < kToPack.size(); ++i)
        paths.push_back({kToPack[i].name, [f = kToPack[i], channels = kChannels[i]](Call& call) {
                             auto& src = call.source<float>(call.width(), call.height(), 2 * channels);
                             auto& dst = call.destination<float>(call.width(), call.height(), channels);
                             call(f, static_cast<const Rvx32fc*>(complexIn(src)), PositiveStep{src.step()}, call.size(),
                                  dst.data(), PositiveStep{dst.step()});
                         }});
    // Magnitudes and phases share a step.
    for (size_t i = 0; i < kPolar.size(); ++i)
        paths.push_back({kPolar[i].name, [f = kPolar[i], channels = kChannels[i]](Call& call) {
                             // Only the step of the magnitudes is passed, so both images have to
                             // be made with the same width and channels.
                             auto &magnitude = call.source<float>(call.width(), call.height(), channels),
                                  &phase = call.source<float>(call.width(), call.height(), channels);
                             auto& dst = call.destination<float>(call.width(), call.height(), 2 * channels);
                             call(f, static_cast<const float*>(magnitude.data()),
                                  static_cast<const float*>(phase.data()), PositiveStep{magnitude.step()}, call.size(),
                                  complexIn(dst), PositiveStep{dst.step()});
                         }});
}

}  // namespace

// Runs all the paths in one sweep: 40 for transforms, one for the limits of the queries and 29 for
// spectra.
TEST(Sweep, Fourier) {
    std::vector<Path> paths;
    addTransforms(paths);
    addQueryLimits(paths);
    addSpectra(paths);
    sweep::run(paths);
}

}  // namespace rvx::test
