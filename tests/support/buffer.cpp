#include "support/buffer.h"

#include <gtest/gtest.h>

#include "support/random.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace rvx::test {
namespace {

constexpr int64_t kPage = 4096;
constexpr int64_t kWatchedBytes = 256;  // at the end that has no guard page

/// Maps `bytes` between two inaccessible pages.
uint8_t* mapGuarded(int64_t bytes) {
#ifdef _WIN32
    auto* region = static_cast<uint8_t*>(VirtualAlloc(nullptr, bytes + 2 * kPage, MEM_RESERVE, PAGE_NOACCESS));
    if (!region || !VirtualAlloc(region + kPage, bytes, MEM_COMMIT, PAGE_READWRITE)) throw std::bad_alloc();
#else
    auto* region =
        static_cast<uint8_t*>(mmap(nullptr, bytes + 2 * kPage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (region == MAP_FAILED || mprotect(region + kPage, bytes, PROT_READ | PROT_WRITE)) throw std::bad_alloc();
#endif
    return region + kPage;
}

void unmapGuarded(uint8_t* accessible, [[maybe_unused]] int64_t bytes) {
#ifdef _WIN32
    VirtualFree(accessible - kPage, 0, MEM_RELEASE);
#else
    munmap(accessible - kPage, bytes + 2 * kPage);
#endif
}

}  // namespace

std::shared_ptr<uint8_t[]> zeroBlock(int64_t bytes) {
    uint8_t* const block = mapGuarded(bytes);
#ifndef _WIN32
    madvise(block, bytes, MADV_HUGEPAGE);  // or most of a test's time goes into page faults
#endif
    return {block, [bytes](uint8_t* p) { unmapGuarded(p, bytes); }};
}

Buffer::Buffer(int64_t bytes, Guard guard)
    : bytes_(bytes),
      accessibleBytes_((bytes + kWatchedBytes + kPage - 1) / kPage * kPage),
      accessible_(mapGuarded(accessibleBytes_)),
      data_(guard == Guard::behind ? accessible_ + accessibleBytes_ - bytes : accessible_),
      seed_(uint32_t(randomBits())) {
    uint8_t* const first = data_ == accessible_ ? data_ : data_ - kWatchedBytes;
    for (uint8_t* p = first; p < first + bytes + kWatchedBytes; ++p) *p = noiseAt(p);
}

Buffer::~Buffer() {
    EXPECT_TRUE(isUntouched(data_ == accessible_ ? bytes_ : -kWatchedBytes, kWatchedBytes))
        << "bytes next to a block of " << bytes_ << " were written";
    unmapGuarded(accessible_, accessibleBytes_);
}

bool Buffer::isUntouched(int64_t offset, int64_t count) const {
    for (const uint8_t* p = data_ + offset; p < data_ + offset + count; ++p)
        if (*p != noiseAt(p)) return false;
    return true;
}

uint8_t Buffer::noiseAt(const uint8_t* p) const {
    const uint32_t mixed = (uint32_t(p - accessible_) + seed_) * 0x9E3779B1u;
    return uint8_t((mixed ^ mixed >> 15) * 0x85EBCA6Bu >> 24);
}

}  // namespace rvx::test
