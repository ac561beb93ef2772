// The filter-based resize in the guarded sweep: both windows, over enlargements and reductions of each destination.
#include <rvxip/resize_filter.h>

#include "geometry/resize/sweep_sources.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Path;
using sweep::PositiveStep;

/// The specification block also holds the call's work area, so the call may write it throughout.
void resize(Call& call, RvxiResizeFilterType filter) {
    // The sweep chooses the destination size; the source follows from it by a separate ratio for
    // each axis.
    const SourceRatio ratio = sourceRatioOf(call);
    const RvxiSize dst = call.size();
    const RvxiSize src = {sourceSide(dst.width, ratio.x), sourceSide(dst.height, ratio.y)};
    const sweep::Reported reported(call);
    const auto ask = [&](RvxiSize from, RvxiSize to) {
        return call(rvxiResizeFilterGetSize_8u_C1R, from, to, filter, reported.pointer());
    };
    ask(src, dst);
    // Copied out at once, because the top-size queries below share the same result slot.
    const int bytes = reported;
    Buffer& spec = call.work(bytes);
    // Repeats the size query with extreme sources and then extreme destinations, the other size
    // staying ordinary.
    sweep::queryTopSizes(call, src, [&](RvxiSize top) { return ask(top, dst); });
    sweep::queryTopSizes(call, dst, [&](RvxiSize top) { return ask(src, top); });
    auto* pSpec = spec.data<RvxiResizeFilterSpec>();
    // Must come before the resize, which reads the specification from this same block.
    call(rvxiResizeFilterInit_8u_C1R, pSpec, src, dst, filter);
    Image<Rvx8u>& source = call.source<Rvx8u>(src.width, src.height);
    Image<Rvx8u>& destination = call.destination<Rvx8u>(dst.width, dst.height);
    // The block is passed with its byte count, so the sweep knows the extent of what the pointer
    // refers to.
    call(rvxiResizeFilter_8u_C1R, source.data(), PositiveStep{source.step()}, src, destination.data(),
         PositiveStep{destination.step()}, dst, sweep::SpecBlock<RvxiResizeFilterSpec>{pSpec, bytes});
}

TEST(Sweep, ResizeFilter) {
    std::vector<Path> paths;
    // The lambda copies the filter, since the paths run after this loop has ended.
    for (const auto& [filter, name] : {std::pair{rvxResizeFilterHann, "Hann"}, {rvxResizeFilterLanczos, "Lanczos"}})
        paths.push_back({.name = std::string("rvxiResizeFilter_8u_C1R, ") + name,
                         .body = [filter = filter](Call& call) { resize(call, filter); }});
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
