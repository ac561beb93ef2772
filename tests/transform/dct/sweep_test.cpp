/*
 * Registers the DCT functions as paths for the shared sweep: a path pairs a name with a closure
 * that takes a Call, asks it for sources, destinations and work memory, and makes the call under
 * test. The image transforms need a specification, so their closures go through size query, Init
 * and freeze in prepare before the transform itself. The 8 x 8 transforms need none and draw only
 * blocks or small image sides. The test at the end gathers the paths in one vector and hands it to
 * sweep::run, so no transform is called while paths are being added.
 */
#include <rvxip/dct.h>

#include <climits>

#include "forms.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call, sweep::Kept, sweep::MayBeNull, sweep::Path, sweep::PositiveStep;

/// A specification of a direction for a size, built as the sweep's calls and frozen, its reported size and a work
/// buffer.
struct Built {
    // Untyped, because build fills it for either direction and the two directions have different
    // specification types.
    const void* spec;
    int bytes;
    Rvx8u* work;
};

// The order is fixed: the query gives three sizes, the sizes give the buffers, Init fills the
// specification, and only then is it frozen. The work buffer is taken last, as Init does not use
// it.
Built build(Call& call, bool inverse, RvxiSize size) {
    const sweep::Reported specSize(call), initSize(call), workSize(call);
    call(inverse ? rvxiDCTInvGetSize_32f : rvxiDCTFwdGetSize_32f, size, specSize.pointer(), initSize.pointer(),
         workSize.pointer());
    Buffer& spec = call.work(specSize);
    // When the reported init size is zero, no buffer is requested and Init gets null, which is a
    // legitimate argument in that case.
    const MayBeNull<Rvx8u> init = {initSize ? call.work(initSize).data() : nullptr};
    if (inverse) call(rvxiDCTInvInit_32f, spec.data<RvxiDctInvSpec2D>(), size, init);
    else call(rvxiDCTFwdInit_32f, spec.data<RvxiDctFwdSpec2D>(), size, init);
    // Freezing has to follow Init, which still writes the block. From here on the block is handed
    // out as a pointer to const.
    call.freeze(spec);
    return {spec.data(), specSize, call.work(workSize).data()};
}

/// A specification of the case's size, with one of the other direction where the case checks bad input, and a work
/// buffer.
std::pair<sweep::SpecBlock<const void>, Rvx8u*> prepare(Call& call, bool inverse) {
    const Built own = build(call, inverse, call.size());
    std::vector<sweep::OtherKind> others;
    // The other block is fully initialized too, so it is a real specification of the wrong
    // direction and not just garbage. Its 2 x 2 size does not depend on the case, and without
    // bad-input checks the list stays empty.
    if (call.checksBadInput()) others.emplace_back(build(call, !inverse, {2, 2}).spec);
    return {{own.spec, own.bytes, others}, own.work};
}

void addImageTransforms(std::vector<Path>& paths) {
    // Each form yields four paths: two directions, each once with separate images and once in
    // place.
    for (const DctForm& form : kDctForms)
        for (const bool inverse : {false, true}) {
            const std::string name = std::string(inverse ? "rvxiDCTInv_32f_" : "rvxiDCTFwd_32f_") + form.name + "R";
            // This binds to the member inside kDctForms, not to a local copy. The closures below
            // capture it by reference and run after this function has returned, so the table must
            // outlive them; inverse is a loop variable and is therefore captured by value.
            const Apply& apply = inverse ? form.inverse : form.forward;
            paths.push_back({name,
                             [&form, &apply, inverse](Call& call) {
                                 const auto [spec, work] = prepare(call, inverse);
                                 auto& src = call.source<float>(call.width(), call.height(), form.channels);
                                 auto& dst = call.destination<float>(call.width(), call.height(), form.channels);
                                 call(apply, static_cast<const float*>(src.data()), PositiveStep{src.step()},
                                      dst.data(), PositiveStep{dst.step()}, spec, work);
                             },
                             sweep::Table::transforms});
            // The source may be the destination.
            paths.push_back({name + " in place",
                             [&form, &apply, inverse](Call& call) {
                                 const auto [spec, work] = prepare(call, inverse);
                                 // Only a destination is requested: the transform reads it before
                                 // writing it, so its initial contents are the input.
                                 auto& image = call.destination<float>(call.width(), call.height(), form.channels);
                                 call(apply, static_cast<const float*>(image.data()), Kept<int>{image.step()},
                                      image.data(), PositiveStep{image.step()}, spec, work);
                             },
                             sweep::Table::transforms});
        }
    paths.push_back({"DCT size queries at their limits", [](Call& call) {
                         const sweep::Reported a(call), b(call), c(call);
                         // A side of INT_MAX is refused as a bad size on either axis. A side of 1
                         // << 27 passes that check, but the square then has 2^54 pixels, far
                         // beyond what the int sizes of the query can report, hence the other
                         // status.
                         const std::pair<RvxiSize, RvxStatus> limits[] = {{{INT_MAX, 1}, rvxStsBadSize},
                                                                          {{1, INT_MAX}, rvxStsBadSize},
                                                                          {{INT_MAX, INT_MAX}, rvxStsBadSize},
                                                                          {{1 << 27, 1 << 27}, rvxStsSizeOverflow}};
                         for (const auto query : {rvxiDCTFwdGetSize_32f, rvxiDCTInvGetSize_32f})
                             for (const auto& [size, status] : limits) {
                                 // The expected failure is declared before the call that returns
                                 // it. Two queries by four limits make eight calls, which share
                                 // the same three outputs.
                                 call.allow(status);
                                 EXPECT_EQ(call(query, size, a.pointer(), b.pointer(), c.pointer()), status)
                                     << call.context();
                             }
                     }});
}

/// The 8 x 8 forms by their signatures: blocks of 64 elements, and image sides of 8 rows at a step.
template <class T>
using BlockToBlock = Named<RvxStatus(const T*, T*)>;
template <class T>
using InPlace = Named<RvxStatus(T*)>;

// The zigzag reorderings share the signature of the block transforms, so they sit in this table;
// the in-place table has no counterpart for them.
const BlockToBlock<Rvx16s> kBlocks16[] = {
    RVX_NAMED(rvxiDCT8x8Fwd_16s_C1),      RVX_NAMED(rvxiDCT8x8Inv_16s_C1),     RVX_NAMED(rvxiDCT8x8Inv_2x2_16s_C1),
    RVX_NAMED(rvxiDCT8x8Inv_4x4_16s_C1),  RVX_NAMED(rvxiDCT8x8Inv_A10_16s_C1), RVX_NAMED(rvxiDCT8x8To2x2Inv_16s_C1),
    RVX_NAMED(rvxiDCT8x8To4x4Inv_16s_C1), RVX_NAMED(rvxiZigzagFwd8x8_16s_C1),  RVX_NAMED(rvxiZigzagInv8x8_16s_C1)};
const InPlace<Rvx16s> kInPlace16[] = {RVX_NAMED(rvxiDCT8x8Fwd_16s_C1I),     RVX_NAMED(rvxiDCT8x8Inv_16s_C1I),
                                      RVX_NAMED(rvxiDCT8x8Inv_2x2_16s_C1I), RVX_NAMED(rvxiDCT8x8Inv_4x4_16s_C1I),
                                      RVX_NAMED(rvxiDCT8x8Inv_A10_16s_C1I), RVX_NAMED(rvxiDCT8x8To2x2Inv_16s_C1I),
                                      RVX_NAMED(rvxiDCT8x8To4x4Inv_16s_C1I)};
const BlockToBlock<Rvx32f> kBlocks32[] = {RVX_NAMED(rvxiDCT8x8Fwd_32f_C1), RVX_NAMED(rvxiDCT8x8Inv_32f_C1)};
const InPlace<Rvx32f> kInPlace32[] = {RVX_NAMED(rvxiDCT8x8Fwd_32f_C1I), RVX_NAMED(rvxiDCT8x8Inv_32f_C1I)};

template <class T>
const T* blockIn(Call& call) {
    // The size is in bytes here, 128 for Rvx16s and 256 for Rvx32f, while blockOut asks for 64
    // elements as a 64 x 1 image.
    return call.input(64 * sizeof(T)).template data<T>();
}
template <class T>
T* blockOut(Call& call) {
    return call.destination<T>(64, 1).data();
}

// N and M are deduced, so a function added to a table is picked up with no count to update. T is
// deduced from both tables, which must agree on it.
template <class T, size_t N, size_t M>
void addBlocks(std::vector<Path>& paths, const BlockToBlock<T> (&apart)[N], const InPlace<T> (&inPlace)[M]) {
    for (const auto& f : apart)
        paths.push_back({f.name, [f](Call& call) { call(f, blockIn<T>(call), blockOut<T>(call)); }});
    // The one argument is both input and output, so it comes from blockOut, and the input is
    // whatever that destination holds at the start.
    for (const auto& f : inPlace) paths.push_back({f.name, [f](Call& call) { call(f, blockOut<T>(call)); }});
}

void addBlockTransforms(std::vector<Path>& paths) {
    addBlocks(paths, kBlocks16, kInPlace16);
    addBlocks(paths, kBlocks32, kInPlace32);
    // The image sides lie at the case's step, which may be any from 1 up.
    const auto pixels = [](Call & call) -> auto& { return call.source<Rvx8u>(8, 8); };
    paths.push_back({"rvxiDCT8x8Fwd_16s_C1R", [](Call& call) {
                         auto& src = call.source<Rvx16s>(8, 8);
                         call(rvxiDCT8x8Fwd_16s_C1R, static_cast<const Rvx16s*>(src.data()), PositiveStep{src.step()},
                              blockOut<Rvx16s>(call));
                     }});
    // The helper is a local variable, so closures that outlive this function must hold it by
    // value.
    paths.push_back({"rvxiDCT8x8Fwd_8u16s_C1R", [pixels](Call& call) {
                         auto& src = pixels(call);
                         call(rvxiDCT8x8Fwd_8u16s_C1R, static_cast<const Rvx8u*>(src.data()), PositiveStep{src.step()},
                              blockOut<Rvx16s>(call));
                     }});
    paths.push_back({"rvxiDCT8x8FwdLS_8u16s_C1R", [pixels](Call& call) {
                         auto& src = pixels(call);
                         // The last argument is -128, the shift that takes 8-bit samples 0..255 to
                         // -128..127; the LSClip path below passes the opposite, 128.
                         call(rvxiDCT8x8FwdLS_8u16s_C1R, static_cast<const Rvx8u*>(src.data()),
                              PositiveStep{src.step()}, blockOut<Rvx16s>(call), Rvx16s(-128));
                     }});
    paths.push_back({"rvxiDCT8x8Inv_16s_C1R", [](Call& call) {
                         auto& dst = call.destination<Rvx16s>(8, 8);
                         call(rvxiDCT8x8Inv_16s_C1R, blockIn<Rvx16s>(call), dst.data(), PositiveStep{dst.step()});
                     }});
    paths.push_back({"rvxiDCT8x8Inv_16s8u_C1R", [](Call& call) {
                         auto& dst = call.destination<Rvx8u>(8, 8);
                         call(rvxiDCT8x8Inv_16s8u_C1R, blockIn<Rvx16s>(call), dst.data(), PositiveStep{dst.step()});
                     }});
    paths.push_back({"rvxiDCT8x8InvLSClip_16s8u_C1R", [](Call& call) {
                         auto& dst = call.destination<Rvx8u>(8, 8);
                         // The bounds 16 and 235 lie strictly inside 0..255, so clipping to them
                         // differs from plain saturation to Rvx8u.
                         call(rvxiDCT8x8InvLSClip_16s8u_C1R, blockIn<Rvx16s>(call), dst.data(),
                              PositiveStep{dst.step()}, Rvx16s(128), Rvx8u(16), Rvx8u(235));
                     }});
}

}  // namespace

TEST(Sweep, Dct) {
    std::vector<Path> paths;
    addImageTransforms(paths);
    addBlockTransforms(paths);
    sweep::run(paths);
}

}  // namespace rvx::test
