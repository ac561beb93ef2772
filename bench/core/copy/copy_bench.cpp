#include <rvxip/copy.h>

#include "support/bench.h"

namespace rvx::bench {
namespace {

void copy(Timer& timer) {
    const Image<Rvx8u> src, dst;
    timer.measure(src, [&] { return rvxiCopy_8u_C1R(src.data(), src.step(), dst.data(), dst.step(), dst.size()); });
}

const Cases kCases = {
    {"Copy 8u C1", 1.1, copy},
};

}  // namespace
}  // namespace rvx::bench
