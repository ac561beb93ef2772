#include "geometry/resize/ring_body.h"
#include "geometry/resize/row_filters.h"

namespace rvx::resize {
namespace {

template <class T>
struct Nearest : RowFilter<T, T, float, 1> {
    static constexpr int kWeights = 0;

    /// The ring body puts the picked pixels straight into the destination.
    RVX_INLINE static simd::Vec<T> across(auto tap, auto) { return simd::bitCast<T>(tap(0)); }
};

}  // namespace

template <class T>
void ownResizeNearest(const Block<T>& block) {
    resample(block, Nearest<T>{});
}

template void ownResizeNearest(const Block<uint8_t>&);
template void ownResizeNearest(const Block<uint16_t>&);
template void ownResizeNearest(const Block<uint32_t>&);

}  // namespace rvx::resize
