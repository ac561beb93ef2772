#include <rvxip.h>

#include <regex>

#include "simd/vec.h"
#include "support/support.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace rvx::test {
namespace {

template <class T, class Int>
void checkAllocator(int pixelBytes, T* (*allocate)(Int, Int, Int*)) {
    Int step = 0;
    T* image = allocate(65, 3, &step);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(step, 64 * (pixelBytes + 1));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(image) % 64, 0u);
    std::memset(image, 0, 3 * step);
    rvxiFree(image);
}

void checkAllocators(int pixelBytes, auto narrow, auto wide) {
    checkAllocator(pixelBytes, narrow);
    checkAllocator(pixelBytes, wide);
}

TEST(Malloc, AlignsEveryRow) {
    checkAllocators(1, rvxiMalloc_8u_C1, rvxiMalloc_8u_C1_L);
    checkAllocators(2, rvxiMalloc_8u_C2, rvxiMalloc_8u_C2_L);
    checkAllocators(3, rvxiMalloc_8u_C3, rvxiMalloc_8u_C3_L);
    checkAllocators(4, rvxiMalloc_8u_C4, rvxiMalloc_8u_C4_L);
    checkAllocators(4, rvxiMalloc_8u_AC4, rvxiMalloc_8u_AC4_L);
    checkAllocators(2, rvxiMalloc_16u_C1, rvxiMalloc_16u_C1_L);
    checkAllocators(4, rvxiMalloc_16u_C2, rvxiMalloc_16u_C2_L);
    checkAllocators(6, rvxiMalloc_16u_C3, rvxiMalloc_16u_C3_L);
    checkAllocators(8, rvxiMalloc_16u_C4, rvxiMalloc_16u_C4_L);
    checkAllocators(8, rvxiMalloc_16u_AC4, rvxiMalloc_16u_AC4_L);
    checkAllocators(2, rvxiMalloc_16s_C1, rvxiMalloc_16s_C1_L);
    checkAllocators(4, rvxiMalloc_16s_C2, rvxiMalloc_16s_C2_L);
    checkAllocators(6, rvxiMalloc_16s_C3, rvxiMalloc_16s_C3_L);
    checkAllocators(8, rvxiMalloc_16s_C4, rvxiMalloc_16s_C4_L);
    checkAllocators(8, rvxiMalloc_16s_AC4, rvxiMalloc_16s_AC4_L);
    checkAllocators(4, rvxiMalloc_32s_C1, rvxiMalloc_32s_C1_L);
    checkAllocators(8, rvxiMalloc_32s_C2, rvxiMalloc_32s_C2_L);
    checkAllocators(12, rvxiMalloc_32s_C3, rvxiMalloc_32s_C3_L);
    checkAllocators(16, rvxiMalloc_32s_C4, rvxiMalloc_32s_C4_L);
    checkAllocators(16, rvxiMalloc_32s_AC4, rvxiMalloc_32s_AC4_L);
    checkAllocators(4, rvxiMalloc_32f_C1, rvxiMalloc_32f_C1_L);
    checkAllocators(8, rvxiMalloc_32f_C2, rvxiMalloc_32f_C2_L);
    checkAllocators(12, rvxiMalloc_32f_C3, rvxiMalloc_32f_C3_L);
    checkAllocators(16, rvxiMalloc_32f_C4, rvxiMalloc_32f_C4_L);
    checkAllocators(16, rvxiMalloc_32f_AC4, rvxiMalloc_32f_AC4_L);
    checkAllocators(8, rvxiMalloc_32sc_C1, rvxiMalloc_32sc_C1_L);
    checkAllocators(16, rvxiMalloc_32sc_C2, rvxiMalloc_32sc_C2_L);
    checkAllocators(24, rvxiMalloc_32sc_C3, rvxiMalloc_32sc_C3_L);
    checkAllocators(32, rvxiMalloc_32sc_C4, rvxiMalloc_32sc_C4_L);
    checkAllocators(32, rvxiMalloc_32sc_AC4, rvxiMalloc_32sc_AC4_L);
    checkAllocators(8, rvxiMalloc_32fc_C1, rvxiMalloc_32fc_C1_L);
    checkAllocators(16, rvxiMalloc_32fc_C2, rvxiMalloc_32fc_C2_L);
    checkAllocators(24, rvxiMalloc_32fc_C3, rvxiMalloc_32fc_C3_L);
    checkAllocators(32, rvxiMalloc_32fc_C4, rvxiMalloc_32fc_C4_L);
    checkAllocators(32, rvxiMalloc_32fc_AC4, rvxiMalloc_32fc_AC4_L);
}

template <class T, class Int>
void checkLimits(T* (*allocate)(Int, Int, Int*)) {
    constexpr Int kLargestStep = std::numeric_limits<Int>::max() - 63, kWidest = kLargestStep / (4 * sizeof(T));
    const struct {
        Int width, height, step;
    } refused[] = {
        {0, 1, 0}, {1, -1, 0}, {kWidest + 1, 1, 0}, {kWidest, 2, kLargestStep}, {1, kLargestStep / 64 + 1, 64}};
    for (const auto& [width, height, expectedStep] : refused) {
        Int step = -1;
        EXPECT_EQ(allocate(width, height, &step), nullptr) << width << " x " << height;
        EXPECT_EQ(step, expectedStep) << width << " x " << height;
    }
    EXPECT_EQ(allocate(1, 1, nullptr), nullptr);
}

TEST(Malloc, RefusesWhatDoesNotFit) {
    checkLimits(rvxiMalloc_32fc_C4);
    checkLimits(rvxiMalloc_8u_AC4_L);
    rvxiFree(nullptr);
}

TEST(Version, TextsAgreeWithNumbers) {
    const RvxLibraryVersion* version = rvxiGetLibVersion();
    EXPECT_EQ(version, rvxiGetLibVersion());
    // The name of the back end that these tests were built with.
    const char* const code = RVX_EMULATED_AVX512 ? "e3" : RVX_AVX512 ? "q7" : "v3";
    const std::string extensions = RVX_AVX512 && !RVX_EMULATED_AVX512 ? "AVX-512F/CD/BW/DQ/VL/VBMI/VNNI"
                                                                      : "AVX/AVX2/BMI1/BMI2/F16C/FMA/LZCNT/MOVBE";
    EXPECT_STREQ(version->targetCode, code);
    EXPECT_EQ(version->targetCode[2], '\0');
    EXPECT_EQ(version->targetCode[3], '\0');
    EXPECT_EQ(version->libraryName, "rvxIP " + extensions + " (" + code + ")");
    std::ostringstream text;
    text << version->majorVersion << '.' << version->minorVersion << '.' << version->majorBuildNumber << " (r"
         << version->buildNumber << ')';
    EXPECT_EQ(version->versionText, text.str());
    char month[4];
    int day, year;
    EXPECT_TRUE(std::sscanf(version->buildDateText, "%3[A-Za-z] %2d %4d", month, &day, &year) == 3 && year > 2000);
}

/// The library's own address of an export, not that of a stub in the program that reaches it.
const unsigned char* exportedCode(const char* name) {
#ifdef _WIN32
    return reinterpret_cast<const unsigned char*>(GetProcAddress(GetModuleHandleA("rvxip.dll"), name));
#else
    return static_cast<const unsigned char*>(dlsym(dlopen("librvxip.so.0", RTLD_NOW | RTLD_NOLOAD), name));
#endif
}

/// The slot that an export's forwarder jumps through, which its lea addresses relative to the next instruction.
void* const* slotOf(const char* name) {
    constexpr unsigned char kBranchTarget[] = {0xF3, 0x0F, 0x1E, 0xFA}, kLeaR11[] = {0x4C, 0x8D, 0x1D};
    const unsigned char* code = exportedCode(name);
    if (!code) return nullptr;
    if (std::memcmp(code, kBranchTarget, sizeof kBranchTarget) == 0) code += sizeof kBranchTarget;
    if (std::memcmp(code, kLeaR11, sizeof kLeaR11) != 0) return nullptr;
    int32_t displacement;
    std::memcpy(&displacement, code + sizeof kLeaR11, sizeof displacement);
    return reinterpret_cast<void* const*>(code + sizeof kLeaR11 + sizeof displacement + displacement);
}

#if GTEST_HAS_DEATH_TEST
TEST(ExportsDeathTest, TableFaultsOnAStore) {
    void* const* add = slotOf("rvxiAdd_32f_C1R");
    void* const* subtract = slotOf("rvxiSub_32f_C1R");
    ASSERT_TRUE(add && subtract);
    ASSERT_NE(*add, *subtract);
    // Were the store to succeed, Add would subtract from here on.
    EXPECT_DEATH(*const_cast<void* volatile*>(add) = *subtract, "");
}
#endif

#ifdef _WIN32
TEST(Version, ResourceRepeatsTheText) {
    std::vector<char> resource(GetFileVersionInfoSizeA("rvxip.dll", nullptr));
    ASSERT_TRUE(GetFileVersionInfoA("rvxip.dll", 0, DWORD(resource.size()), resource.data()));
    void* text = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(resource.data(), "\\StringFileInfo\\040904B0\\ProductVersion", &text, &length));
    EXPECT_STREQ(static_cast<const char*>(text), rvxiGetLibVersion()->versionText);
}
#endif

}  // namespace
}  // namespace rvx::test
