/*
 * Filters one image through a single shared specification, first alone and then from several
 * threads, and expects the same pixels each time. Each run writes to its own result and work
 * buffer, so the specification and the source are all that the runs share.
 */
#include "support/threads.h"

#include <deque>

#include "harness.h"

namespace rvx::test {
namespace {

template <class T, class K>
void checkSharing(const Export<T>& filter, const Call<K>& call) {
    int specBytes = 0, bufferBytes = 0;
    rvxiFilterBorderGetSize(call.size, call.roi, kDataType<T>, kDataType<K>, filter.channels, &specBytes, &bufferBytes);
    const Buffer block(specBytes);
    auto* const spec = block.data<RvxiFilterBorderSpec>();
    ASSERT_EQ(init(call, kDataType<T>, filter.channels, spec), rvxStsNoError);

    const Image<T> src({call.roi.width, call.roi.height}, filter.channels, randomValue<T>);
    std::deque<Image<T>> results;
    std::deque<Buffer> buffers;
    for (int i = 0; i <= kThreads; ++i) results.emplace_back(src), buffers.emplace_back(bufferBytes);
    const auto run = [&](int i) {
        // The border value may be null because the calls below use only mirrored and replicated
        // borders.
        filter.call(src.data(), src.step(), results[i].data(), results[i].step(), call.roi, call.border, nullptr, spec,
                    buffers[i].data());
    };

    runAloneThenTogether(run, 20);
    expectAsAlone(filter.call.name, results);
}

TEST(FilterThreads, ShareOneSpecification) {
    // The coefficients add up to the divisor, 11, so the filter keeps the level of the image.
    checkSharing(k8u[0], Call<Rvx16s>{{131, 70}, {3, 2}, {1, 2, 3, -1, 4, 2}, rvxBorderMirror, rvxRndZero, 11});
    checkSharing(k16s[1], Call<float>{{131, 70}, {2, 3}, {0.1f, 0.2f, 0.3f, -0.1f, 0.4f, 0.1f}, rvxBorderReplicate});
    checkSharing(k64f, Call<double>{{131, 70}, {3, 1}, {0.3, 0.5, 0.2}, rvxBorderMirror});
}

}  // namespace
}  // namespace rvx::test
