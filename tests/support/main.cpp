#include <gtest/gtest.h>

#include <cfenv>
#include <optional>

#include "simd/control.h"
#include "support/call.h"
#include "support/random.h"

namespace rvx::test {
namespace {

uint64_t floatControl() { return uint64_t{ownGetFpuControl()} << 32 | (ownGetMxcsr() & ~mxcsr::kFlags); }

/// Makes each test independent of those before it.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        randomState = 0;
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

}  // namespace rvx::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new rvx::test::FreshStart);
    return RUN_ALL_TESTS();
}
