#include <rvxip/wavelet.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call, sweep::Path, sweep::PositiveStep;

/// A filter of the case's mask, anchored at either end, guarded as an input.
struct Taps {
    const float* taps;
    int len, anchor;
    int before() const { return len - 1 - anchor; }
};

Taps tapsOf(Call& call, int len) {
    // Taps of a filter bank, whose sums stay within reach of the sources': a specification copies them, and the mode
    // pass finds that copy as the first call made it.
    std::vector<float> taps(static_cast<size_t>(len));
    for (float& tap : taps) tap = randomIn<float>(-2, 2);
    const float* const block = call.inputOf(taps.data(), len);
    return {block, len, call.anchor() ? len - 1 : 0};
}

/// The filter bank of a case: the low-pass filter as long as the mask, the high-pass one about half as long.
std::pair<Taps, Taps> bankOf(Call& call) {
    const Taps low = tapsOf(call, std::max(2, call.mask()));
    return {low, tapsOf(call, std::max(2, call.mask() / 2 + 1))};
}

/// The specification of a bank built as the sweep's calls and frozen, its reported size and a work buffer.
struct Built {
    void* spec;
    int bytes;
    Rvx8u* work;
};

Built build(Call& call, bool inverse, int channels, Taps low, Taps high) {
    const sweep::Reported specSize(call), workSize(call);
    call(inverse ? rvxiWTInvGetSize_32f : rvxiWTFwdGetSize_32f, channels, low.len, low.anchor, high.len, high.anchor,
         specSize.pointer(), workSize.pointer());
    Buffer& spec = call.work(specSize);
    if (inverse)
        call(channels == 1 ? rvxiWTInvInit_32f_C1R : rvxiWTInvInit_32f_C3R, spec.data<RvxiWTInvSpec>(), low.taps,
             low.len, low.anchor, high.taps, high.len, high.anchor);
    else
        call(channels == 1 ? rvxiWTFwdInit_32f_C1R : rvxiWTFwdInit_32f_C3R, spec.data<RvxiWTFwdSpec>(), low.taps,
             low.len, low.anchor, high.taps, high.len, high.anchor);
    call.freeze(spec);
    return {spec.data(), specSize, call.work(workSize).data()};
}

/// The specification of a bank, with the family's other kinds of the same bank where the case checks bad input, and a
/// work buffer.
template <class Spec>
std::pair<sweep::SpecBlock<const Spec>, Rvx8u*> prepare(Call& call, int channels, Taps low, Taps high) {
    constexpr bool kInverse = std::is_same_v<Spec, RvxiWTInvSpec>;
    const Built own = build(call, kInverse, channels, low, high);
    std::vector<sweep::OtherKind> others;
    for (const bool inverse : {false, true})
        for (const int otherChannels : {1, 3})
            if ((inverse != kInverse || otherChannels != channels) && call.checksBadInput())
                others.emplace_back(build(call, inverse, otherChannels, low, high).spec);
    return {{static_cast<const Spec*>(own.spec), own.bytes, others}, own.work};
}

// The images have exactly the borders that the filters are documented to read.
void forward(Call& call, int channels) {
    const auto [low, high] = bankOf(call);
    const auto [spec, work] = prepare<RvxiWTFwdSpec>(call, channels, low, high);
    const int before = std::max(low.before(), high.before()), after = std::max(low.anchor, high.anchor);
    const int w = call.width(), h = call.height();
    auto& src = call.source<float>(before + 2 * w - 1 + after, before + 2 * h - 1 + after, channels);
    Image<float>* bands[4];
    for (auto& band : bands) band = &call.destination<float>(w, h, channels);
    const auto at = [&](int k) { return bands[k]->data(); };
    const auto step = [&](int k) { return PositiveStep{bands[k]->step()}; };
    call(channels == 1 ? rvxiWTFwd_32f_C1R : rvxiWTFwd_32f_C3R, static_cast<const float*>(src.data(before, before)),
         PositiveStep{src.step()}, at(0), step(0), at(1), step(1), at(2), step(2), at(3), step(3), call.size(), spec,
         work);
}

void inverse(Call& call, int channels) {
    const auto [low, high] = bankOf(call);
    const auto [spec, work] = prepare<RvxiWTInvSpec>(call, channels, low, high);
    // LL, LH, HL, HH: the filter along rows sets the columns read, the one along columns the rows.
    const Taps* along[4][2] = {{&low, &low}, {&low, &high}, {&high, &low}, {&high, &high}};
    const auto before = [](const Taps* f) { return f->before() / 2; };
    const auto after = [](const Taps* f) { return (f->anchor + 1) / 2; };
    Image<float>* bands[4];
    for (int k = 0; k < 4; ++k)
        bands[k] = &call.source<float>(before(along[k][0]) + call.width() + after(along[k][0]),
                                       before(along[k][1]) + call.height() + after(along[k][1]), channels);
    const auto at = [&](int k) {
        return static_cast<const float*>(bands[k]->data(before(along[k][0]), before(along[k][1])));
    };
    const auto step = [&](int k) { return PositiveStep{bands[k]->step()}; };
    auto& dst = call.destination<float>(2 * call.width(), 2 * call.height(), channels);
    call(channels == 1 ? rvxiWTInv_32f_C1R : rvxiWTInv_32f_C3R, at(0), step(0), at(1), step(1), at(2), step(2), at(3),
         step(3), call.size(), dst.data(), PositiveStep{dst.step()}, spec, work);
}

void queryLimits(Call& call) {
    const sweep::Reported spec(call), work(call);
    call.allow(rvxStsSizeOverflow);
    for (const auto query : {rvxiWTFwdGetSize_32f, rvxiWTInvGetSize_32f})
        for (const int channels : {1, 3})
            for (const auto& [low, high] : {std::pair{INT_MAX, 2}, {2, INT_MAX}, {INT_MAX, INT_MAX}})
                EXPECT_EQ(call(query, channels, low, 0, high, 0, spec.pointer(), work.pointer()), rvxStsSizeOverflow)
                    << call.context();
}

}  // namespace

TEST(Sweep, Wavelet) {
    std::vector<Path> paths;
    for (const int channels : {1, 3}) {
        const std::string layout = channels == 1 ? "C1R" : "C3R";
        paths.push_back({.name = "rvxiWTFwd_32f_" + layout,
                         .body = [channels](Call& call) { forward(call, channels); },
                         .masked = true});
        paths.push_back({.name = "rvxiWTInv_32f_" + layout,
                         .body = [channels](Call& call) { inverse(call, channels); },
                         .masked = true});
    }
    paths.push_back({"wavelet size queries at their limits", queryLimits});
    sweep::run(paths);
}

}  // namespace rvx::test
