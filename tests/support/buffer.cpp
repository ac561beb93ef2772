/*
 * Hands out test memory between inaccessible pages, so that an access beyond a guarded end faults
 * at once. Buffer sets its data against one guard page and fills it, with 256 watched bytes at its
 * other end, with noise. Its destructor checks the watched bytes, then gives the mapping to a
 * locked pool that serves later buffers of the same size. zeroBlock bypasses the pool.
 */
#include "support/buffer.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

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
    // mmap reports failure as MAP_FAILED, not as null.
    if (region == MAP_FAILED || mprotect(region + kPage, bytes, PROT_READ | PROT_WRITE)) throw std::bad_alloc();
#endif
    return region + kPage;
}

void unmapGuarded(uint8_t* accessible, [[maybe_unused]] int64_t bytes) {
#ifdef _WIN32
    // MEM_RELEASE needs the base of the whole reservation and a size of 0.
    VirtualFree(accessible - kPage, 0, MEM_RELEASE);
#else
    munmap(accessible - kPage, bytes + 2 * kPage);
#endif
}

/// The mappings of freed buffers, kept for the next buffers of their size: most of a test's blocks are made again
/// and again at a few sizes, and mapping them anew costs more than filling them.
class Spares {
public:
    uint8_t* take(int64_t bytes) {
        const std::lock_guard lock(mutex_);
        for (Spare& spare : spares_)
            if (spare.bytes == bytes) {
                uint8_t* const accessible = spare.accessible;
                held_ -= bytes;
                // The last spare fills the gap, so nothing shifts; the pointer was copied out
                // first because this overwrites it.
                spare = spares_.back();
                spares_.pop_back();
                return accessible;
            }
        return mapGuarded(bytes);
    }
    void give(uint8_t* accessible, int64_t bytes) {
        {
            const std::lock_guard lock(mutex_);
            if (bytes <= kMostBytes / 8 && spares_.size() < kMost) {
                // Stops before spares_ runs empty: a block kept here is at most 8 MiB, an eighth
                // of the limit, and held_ is 0 without spares.
                while (held_ + bytes > kMostBytes) {
                    unmapGuarded(spares_.front().accessible, spares_.front().bytes);
                    held_ -= spares_.front().bytes;
                    spares_.erase(spares_.begin());
                }
                spares_.push_back({accessible, bytes});
                held_ += bytes;
                return;
            }
        }
        unmapGuarded(accessible, bytes);
    }

private:
    static constexpr size_t kMost = 64;
    static constexpr int64_t kMostBytes = int64_t{64} << 20;
    struct Spare {
        uint8_t* accessible;
        int64_t bytes;
    };
    std::mutex mutex_;
    std::vector<Spare> spares_;
    // The sum of bytes over spares_; whatever changes the list must adjust it under the same lock.
    int64_t held_ = 0;
};
Spares& spares() {
    static auto* const kept = new Spares;  // never freed, for buffers that outlive the others
    return *kept;
}

// Derives a byte from its offset and the seed alone, so a later check needs no stored copy.
uint8_t noiseOf(uint32_t offset, uint32_t seed) {
    const uint32_t mixed = (offset + seed) * 0x9E3779B1u;
    return uint8_t((mixed ^ mixed >> 15) * 0x85EBCA6Bu >> 24);
}

}  // namespace

std::shared_ptr<uint8_t[]> zeroBlock(int64_t bytes) {
    // Not taken from the spares, which keep their old contents; a new mapping starts as zeros.
    uint8_t* const block = mapGuarded(bytes);
#ifndef _WIN32
    madvise(block, bytes, MADV_HUGEPAGE);  // or most of a test's time goes into page faults
#endif
    return {block, [bytes](uint8_t* p) { unmapGuarded(p, bytes); }};
}

// For 1000 bytes, 1000 + 256 rounds up to 4096, and with Guard::behind the data starts at 3096.
Buffer::Buffer(int64_t bytes, Guard guard)
    : bytes_(bytes),
      accessibleBytes_((bytes + kWatchedBytes + kPage - 1) / kPage * kPage),
      accessible_(spares().take(accessibleBytes_)),
      data_(guard == Guard::behind ? accessible_ + accessibleBytes_ - bytes : accessible_),
      seed_(uint32_t(randomBits())) {
    // The size includes the watched bytes, so data_ equals accessible_ only when the data sits at
    // the front, and the watched bytes then follow it.
    uint8_t* const first = data_ == accessible_ ? data_ : data_ - kWatchedBytes;
    const uint32_t offset = uint32_t(first - accessible_);
    for (int64_t i = 0; i < bytes + kWatchedBytes; ++i) first[i] = noiseOf(offset + uint32_t(i), seed_);
}

Buffer::~Buffer() {
    EXPECT_TRUE(isUntouched(data_ == accessible_ ? bytes_ : -kWatchedBytes, kWatchedBytes))
        << "bytes next to a block of " << bytes_ << " were written";
    spares().give(accessible_, accessibleBytes_);
}

bool Buffer::isNoise(int64_t offset, const uint8_t* bytes, int64_t count) const {
    // Counts from the start of the mapping, as the constructor did, so a negative offset reaches
    // the bytes before the data.
    const uint32_t start = uint32_t(data_ + offset - accessible_);
    bool noise = true;
    for (int64_t i = 0; i < count; ++i) noise &= bytes[i] == noiseOf(start + uint32_t(i), seed_);
    return noise;
}

}  // namespace rvx::test
