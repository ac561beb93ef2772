// The check around each call: a call that returns with the upper halves of vector registers in use fails, whether it is
// made by name or by the sweep.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/call.h"
#include "support/sweep.h"

// Functions written out in assembly, since the compiler would clear the upper halves after its own use of them. The
// second leaves the upper half of ymm0 all ones, as code that has no vzeroupper on its way out does.
extern "C" RvxStatus rvx_test_clears_upper_halves();
extern "C" RvxStatus rvx_test_leaves_upper_halves();
asm(".text\n"
    ".globl rvx_test_clears_upper_halves\n"
    "rvx_test_clears_upper_halves:\n"
    "  vpcmpeqd %ymm0, %ymm0, %ymm0\n"
    "  vzeroupper\n"
    "  xor %eax, %eax\n"
    "  ret\n"
    ".globl rvx_test_leaves_upper_halves\n"
    "rvx_test_leaves_upper_halves:\n"
    "  vpcmpeqd %ymm0, %ymm0, %ymm0\n"
    "  xor %eax, %eax\n"
    "  ret\n");

namespace rvx::test {
namespace {

RvxStatus usesNoVector() { return rvxStsNoError; }

std::string failuresOf(const std::function<void()>& calls) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        calls();
    }
    std::string messages;
    for (int i = 0; i < results.size(); ++i) messages += results.GetTestPartResult(i).message() + std::string("\n");
    return messages;
}

TEST(CallCheck, FindsUpperHalvesLeftInUse) {
    const struct {
        const char* what;
        RvxStatus (*function)();
        bool leavesThemInUse;
    } kCases[] = {
        {"a call that uses no vector register", usesNoVector, false},
        {"a call that clears the upper halves that it used", rvx_test_clears_upper_halves, false},
        {"a call that leaves them in use", rvx_test_leaves_upper_halves, true},
    };
    for (const auto& c : kCases) {
        const std::string byName = failuresOf([&] { Named<RvxStatus()>{c.what, c.function}(); });
        const std::string bySweep = failuresOf(
            [&] { sweep::run({{.name = c.what, .body = [&](sweep::Call& call) { call(c.function); }, .drawn = 0}}); });
        for (const std::string& messages : {byName, bySweep}) {
            const bool found = messages.find("returned with the upper halves") != std::string::npos;
            EXPECT_EQ(found, c.leavesThemInUse && seesUpperHalves()) << c.what << ":\n" << messages;
            EXPECT_EQ(messages.empty(), !found) << messages;
        }
    }
}

}  // namespace
}  // namespace rvx::test
