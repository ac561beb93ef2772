#include <cpuid.h>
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

// The register states in use (XGETBV with ECX = 1) whose upper halves slow the caller's SSE code down: those of
// ymm0-15 (bit 2) and of zmm0-15 (bit 6). Those of the mask registers and of zmm16-31 (bits 5 and 7) hold nothing
// that SSE code reaches, and vzeroupper leaves them as they are.
constexpr uint64_t kUpperHalves = 1u << 2 | 1u << 6;

// Clears the upper halves and reads what is then in use, with nothing between the two.
uint64_t clearUpperHalves() {
    uint32_t low, high;
    asm volatile("vzeroupper\n\txgetbv"
                 : "=a"(low), "=d"(high)
                 : "c"(1)
                 : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11",
                   "xmm12", "xmm13", "xmm14", "xmm15");
    return uint64_t{high} << 32 | low;
}

uint64_t upperHalvesInUse() {
    uint32_t low, high;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return uint64_t{high} << 32 | low;
}

/// Makes each test independent of those before it. The random values are the same in every run but on the sweep's
/// long setting, which draws them from its seed.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        randomState = sweep::seed();
        check_.emplace(test.name(), FloatControlCheck::Around::test);
    }
    void OnTestEnd(const testing::TestInfo&) override { check_.reset(); }

    std::optional<FloatControlCheck> check_;
};

}  // namespace

bool seesUpperHalves() {
#if defined(__SANITIZE_ADDRESS__) || defined(RVX_EMULATED_AVX512)
    // The sanitized build compiles the tests at -O1, where GCC places no vzeroupper, and in the emulated one the tests'
    // own vector code around a call leaves the upper halves in use as well: there the check would tell nothing of the
    // call.
    return false;
#else
    // XGETBV needs OSXSAVE (leaf 1, ECX bit 27), and takes ECX = 1 where leaf 0xD, subleaf 1 sets EAX bit 2.
    static const bool sees = [] {
        uint32_t a, b, c, d;
        return __get_cpuid(1, &a, &b, &c, &d) && (c & bit_OSXSAVE) && __get_cpuid_count(0xD, 1, &a, &b, &c, &d) &&
               (a & 1u << 2);
    }();
    return sees;
#endif
}

FloatControlCheck::FloatControlCheck(const char* what, Around around)
    : what_(what),
      control_(floatControl()),
      checksUpperHalves_(around == Around::call && seesUpperHalves()),
      upperHalves_(checksUpperHalves_ ? clearUpperHalves() & kUpperHalves : 0) {}

FloatControlCheck::~FloatControlCheck() {
    // Read first, before any code of ours can use a vector register.
    const uint64_t upperHalves = checksUpperHalves_ ? upperHalvesInUse() & kUpperHalves & ~upperHalves_ : 0;
    EXPECT_EQ(floatControl(), control_) << what_ << " changed the floating-point control state";
    if (upperHalves)
        ADD_FAILURE() << what_ << " returned with the upper halves of vector registers in use (states 0x" << std::hex
                      << upperHalves << std::dec << ")";
}

CallerRounding::CallerRounding(int direction) : old_(std::fegetround()) { std::fesetround(direction); }

CallerRounding::~CallerRounding() { std::fesetround(old_); }

CallerState::CallerState(CallerMode mode) : mxcsr_(ownGetMxcsr()), fpu_(ownGetFpuControl()) {
    constexpr int kDirections[] = {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    constexpr uint32_t kFlushing = mxcsr::kFlushToZero | mxcsr::kDenormalsAreZero;
    if (mode == CallerMode::flushing) ownSetMxcsrMasked(kFlushing, kFlushing);
    else std::fesetround(kDirections[int(mode)]);
}

CallerState::~CallerState() {
    ownSetMxcsrMasked(mxcsr_, mxcsr::kAll & ~mxcsr::kFlags);
    ownSetFpuControl(fpu_, 0xFFFF);
}

const char* nameOf(CallerMode mode) {
    constexpr const char* kNames[] = {"rounding up", "rounding down", "rounding toward zero", "with FTZ and DAZ"};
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
