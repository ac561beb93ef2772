// Functions of a byte and a scale factor, as tables that the compiler works out.
#pragma once

#include <array>

#include "arith/basic/scaled.h"

namespace rvx::arith {

using ByteTable = std::array<Rvx8u, 256>;

/// Scale factors beyond First and Last give the results of those.
template <int First, int Last>
class ByteTables {
public:
    /// `exceeds(x, scaleFactor, k)` says whether the result for x is above k. Results must not fall as x grows.
    template <class Exceeds>
    consteval explicit ByteTables(Exceeds exceeds) {
        for (int scaleFactor = First; scaleFactor <= Last; ++scaleFactor) {
            for (int x = 0, k = 0; x < 256; ++x) {
                while (k < 255 && exceeds(x, scaleFactor, k)) ++k;
                tables_[scaleFactor - First][x] = Rvx8u(k);
            }
        }
    }

    const ByteTable& operator[](int scaleFactor) const { return tables_[std::clamp(scaleFactor, First, Last) - First]; }

private:
    alignas(64) std::array<ByteTable, Last - First + 1> tables_ = {};
};

struct LookUpByte {
    Vec<Rvx8u, 256> table;

    explicit LookUpByte(const ByteTable& entries) : table(simd::load<256>(entries.data())) {}
    RVX_INLINE Vec<Rvx8u> operator()(Vec<Rvx8u> x) const { return simd::permute(table, x); }
};

}  // namespace rvx::arith
