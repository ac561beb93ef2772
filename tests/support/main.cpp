#include <gtest/gtest.h>

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "simd/control.h"
#include "support/call.h"
#include "support/random.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

uint64_t floatControl() { return uint64_t{ownGetFpuControl()} << 32 | (ownGetMxcsr() & ~mxcsr::kFlags); }

/// Makes each test independent of those before it. The random values are the same in every run but on the sweep's
/// long setting, which draws them from its seed.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        randomState = sweep::seed();
        check_.emplace(test.name());
    }
    void OnTestEnd(const testing::TestInfo&) override { check_.reset(); }

    std::optional<FloatControlCheck> check_;
};

}  // namespace

FloatControlCheck::FloatControlCheck(const char* what) : what_(what), control_(floatControl()) {}

FloatControlCheck::~FloatControlCheck() {
    EXPECT_EQ(floatControl(), control_) << what_ << " changed the floating-point control state";
}

CallerRounding::CallerRounding(int direction) : old_(std::fegetround()) { std::fesetround(direction); }

CallerRounding::~CallerRounding() { std::fesetround(old_); }

namespace {
constexpr uint32_t kFlushingBits = mxcsr::kFlushToZero | mxcsr::kDenormalsAreZero;
}

CallerState::CallerState(CallerMode mode) : oldRounding_(std::fegetround()), oldFlushing_(ownGetMxcsr()) {
    if (mode == CallerMode::flushing) ownSetMxcsrMasked(kFlushingBits, kFlushingBits);
    else std::fesetround(mode == CallerMode::up ? FE_UPWARD : mode == CallerMode::down ? FE_DOWNWARD : FE_TOWARDZERO);
}

CallerState::~CallerState() {
    std::fesetround(oldRounding_);
    ownSetMxcsrMasked(oldFlushing_, kFlushingBits);
}

const char* nameOf(CallerMode mode) {
    constexpr const char* kNames[] = {"rounding up", "rounding down", "rounding toward zero", "flushing to zero"};
    return kNames[int(mode)];
}

}  // namespace rvx::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (rvx::test::sweep::isLong() || std::getenv("RVX_SWEEP_SEED"))
        std::printf("Random values and the sweep's shapes from seed %llu: RVX_SWEEP_SEED=%llu repeats them\n",
                    static_cast<unsigned long long>(rvx::test::sweep::seed()),
                    static_cast<unsigned long long>(rvx::test::sweep::seed()));
    testing::UnitTest::GetInstance()->listeners().Append(new rvx::test::FreshStart);
    const int failed = RUN_ALL_TESTS();
    rvx::test::sweep::writeRecord(argv[0]);
    return failed;
}
