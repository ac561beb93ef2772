#include "support/sweep.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <tuple>

#include "simd/control.h"
#include "support/call.h"
#include "support/random.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <csignal>
#endif
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace rvx::test::sweep {
namespace {

/// A case of a path: its shape and the way that its images lie, and what else it tries.
struct Case {
    int width, height, depth = 1;
    int mask = 0, anchor = 0;
    int padding = 0, oddBytes = 0;
    bool badInput = false;
    std::vector<std::pair<int, int>> tilings{};  // after the whole destination
    std::vector<int> modes{};  // of kCallerModes, in which the untiled calls are made again
};

constexpr int kLongDrawn = 30;  // times a path's cases drawn on the short setting
constexpr int kWideMask = 19;
constexpr int kFailingCases = 3;  // after which a path stops
constexpr int64_t kLongTiles = 256;  // the most tiles of a tiling on the long setting
constexpr size_t kCornerTilings = 5;  // the most tilings of a corner on the short setting
constexpr int kTamedExponent = 10;  // of the floats that the mode pass gives a call in place of noise

// The tables. Widths go to three vectors of bytes, with tails of one to three elements past a 64-byte block.
std::vector<int> imageWidths() {
    std::vector<int> widths;
    for (int w = 1; w <= 40; ++w) widths.push_back(w);
    for (int n = 3; n <= 12; ++n) widths.insert(widths.end(), {16 * n - 1, 16 * n, 16 * n + 1});
    for (int m = 2; m <= 5; ++m) widths.insert(widths.end(), {32 * m + 2, 32 * m + 3});
    return widths;
}
std::vector<int> imageHeights() {
    std::vector<int> heights;
    for (int h = 1; h <= 20; ++h) heights.push_back(h);
    heights.insert(heights.end(), {23, 31, 32, 33, 47, 64, 65, 70});
    return heights;
}
/// Primes, powers of two and their neighbours, and the widths one short of a vector of floats.
std::vector<int> transformSides() {
    std::vector<int> sides;
    for (int n = 1; n <= 130; ++n) {
        bool prime = n > 1;
        for (int d = 2; d * d <= n; ++d) prime = prime && n % d;
        const bool nearPower = ((n - 1) & (n - 2)) == 0 || (n & (n - 1)) == 0 || ((n + 1) & n) == 0;
        if (prime || nearPower || n % 16 == 15) sides.push_back(n);
    }
    return sides;
}
constexpr int kDepths[] = {1, 2, 3, 4, 5, 8, 17};

/// Shapes that every short run tries: rows ending one short of a vector with more than 16 of them, single rows and
/// columns, whole vectors.
struct Corner {
    int width, height, depth;
};
constexpr Corner kImageCorners[] = {{1, 1, 1},  {31, 17, 2}, {47, 33, 3}, {63, 20, 1},
                                    {17, 2, 5}, {193, 3, 1}, {16, 16, 8}, {3, 70, 4}};
constexpr Corner kTransformCorners[] = {{1, 1, 1},   {31, 17, 1}, {63, 20, 1}, {127, 18, 1},
                                        {47, 23, 1}, {2, 3, 1},   {16, 64, 1}, {17, 5, 1}};
constexpr int kBadInputCorner = 1;

/// Padding in elements and odd bytes between rows, in turn.
constexpr std::pair<int, int> kLayouts[] = {{0, 0}, {1, 3}, {5, 0}, {0, 1}, {16, 2}, {3, 0}};

std::vector<std::pair<int, int>> allTilings() {
    std::vector<std::pair<int, int>> tilings;
    for (int h = 1; h <= 5; ++h)
        for (int w = 1; w <= 5; ++w) tilings.emplace_back(w, h);
    tilings.insert(tilings.end(), {{7, 6}, {8, 8}, {16, 3}, {3, 16}, {13, 11}, {17, 17}});
    return tilings;
}

/// Shares the tilings out among the corners on the short setting, so that a path tries each with a few hundred calls,
/// largest tiles first: each goes to the corner that it cuts into the fewest tiles of those that it cuts at least three
/// times each way, so that it has tiles at every edge and inside; where none is left, to the corner that it cuts most
/// often on its shorter side.
void shareTilings(std::span<Case> corners, std::vector<std::pair<int, int>> tilings) {
    std::stable_sort(tilings.begin(), tilings.end(),
                     [](const auto& a, const auto& b) { return a.first * a.second > b.first * b.second; });
    for (const auto& tiling : tilings) {
        const auto rank = [&](const Case& c) {  // the lowest is taken
            const int64_t across = (c.width + tiling.first - 1) / tiling.first;
            const int64_t down = (c.height + tiling.second - 1) / tiling.second;
            const int64_t shorter = std::min(across, down);
            return shorter >= 3 ? std::tuple{0, across * down, int64_t{0}} : std::tuple{1, -shorter, -across * down};
        };
        Case* taker = nullptr;
        for (Case& c : corners)
            if (c.tilings.size() < kCornerTilings && (!taker || rank(c) < rank(*taker))) taker = &c;
        taker->tilings.push_back(tiling);
    }
}

uint64_t hashOf(const std::string& text) {
    uint64_t hash = 0xCBF29CE484222325;
    for (const char c : text) hash = (hash ^ uint8_t(c)) * 0x100000001B3;
    return hash;
}

std::vector<Case> casesOf(const Path& path) {
    const bool wide = isLong();
    std::mt19937_64 draw(hashOf(path.name) ^ seed());
    const auto pick = [&](const auto& values) { return values[draw() % std::size(values)]; };
    const std::vector<int> widths = path.table == Table::transforms ? transformSides() : imageWidths();
    const std::vector<int> heights = path.table == Table::transforms ? transformSides() : imageHeights();

    std::vector<Case> cases;
    const auto corners = path.table == Table::transforms ? std::span<const Corner>(kTransformCorners)
                                                         : std::span<const Corner>(kImageCorners);
    for (const Corner& corner : corners) cases.push_back({corner.width, corner.height, corner.depth});
    cases[kBadInputCorner].badInput = true;
    for (int drawn = wide ? kLongDrawn * std::max(path.drawn, 1) : path.drawn; drawn > 0; --drawn) {
        Case c{pick(widths), pick(heights), pick(kDepths)};
        c.badInput = wide && draw() % 8 == 0 && c.width > 3 && c.height > 2;
        cases.push_back(c);
    }
    const std::vector<std::pair<int, int>> tilings = allTilings();
    for (size_t i = 0; i < cases.size(); ++i) {
        Case& c = cases[i];
        if (path.table != Table::volumes) c.depth = 1;
        const bool corner = i < corners.size();
        std::tie(c.padding, c.oddBytes) = corner ? kLayouts[i % std::size(kLayouts)] : pick(kLayouts);
        if (path.wholeElementSteps) c.oddBytes = 0;
        if (path.masked) {
            // The corners take each mask with each anchor in turn.
            const int masks[] = {1, 3, 5, kWideMask};
            c.mask = corner ? masks[i / 2 % 4] : pick(masks);
            c.anchor = (corner ? i % 2 : draw() % 2) ? c.mask - 1 : 0;
        }
        if (!path.tiled || !wide) continue;
        // A case takes only the tilings of a few hundred tiles; the smaller cases take every tiling.
        for (const auto& [w, h] : tilings)
            if (int64_t{(c.width + w - 1) / w} * ((c.height + h - 1) / h) <= kLongTiles) c.tilings.emplace_back(w, h);
        for (int more = 0; more < 2; ++more) c.tilings.emplace_back(6 + int(draw() % 35), 6 + int(draw() % 35));
    }
    if (path.tiled && !wide) shareTilings(std::span(cases).first(corners.size()), tilings);
    // The modes take turns, so that every four cases make each once, from where the seed puts the path.
    const uint64_t firstMode = (hashOf(path.name) ^ seed()) >> 7;
    for (size_t i = 0; i < cases.size(); ++i) {
        if (wide) cases[i].modes = {0, 1, 2, 3};
        else cases[i].modes = {int((firstMode + i) % std::size(kCallerModes))};
    }
    return cases;
}

// What a fault prints: the path and the case, held where a signal handler may read it.
char faultContext[1024];

void setFaultContext(const std::string& context) {
    const size_t length = std::min(context.size(), sizeof faultContext - 1);
    std::memcpy(faultContext, context.data(), length);
    faultContext[length] = 0;
}

void printFaultContext() {
    if (!faultContext[0]) return;
    static constexpr char kHead[] = "\nThe sweep faulted in ";
#ifdef _WIN32
    std::fputs(kHead, stderr);
    std::fputs(faultContext, stderr);
    std::fputs("\n", stderr);
    std::fflush(stderr);
#else
    // Only what a signal handler may call.
    [[maybe_unused]] auto ignored = write(2, kHead, sizeof kHead - 1);
    ignored = write(2, faultContext, std::strlen(faultContext));
    ignored = write(2, "\n", 1);
#endif
    faultContext[0] = 0;  // once, though a sanitizer reports the fault after the handler
}

#ifdef _WIN32
LPTOP_LEVEL_EXCEPTION_FILTER previousFilter;

LONG WINAPI onFault(EXCEPTION_POINTERS* exception) {
    printFaultContext();
    return previousFilter ? previousFilter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

void catchFaults() {
    static const bool installed = [] { return previousFilter = SetUnhandledExceptionFilter(onFault), true; }();
    (void)installed;
}
#else
constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction previousActions[std::size(kFaults)];

// Prints the case, gives the signal back to whoever had it (a sanitizer, or the default), and returns to the
// instruction, which faults again.
void onFault(int signal, siginfo_t*, void*) {
    printFaultContext();
    for (size_t i = 0; i < std::size(kFaults); ++i)
        if (kFaults[i] == signal) sigaction(signal, &previousActions[i], nullptr);
}

void catchFaults() {
    static const bool installed = [] {
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_set_death_callback(printFaultContext);  // a sanitizer's report ends the program without a signal
#endif
        struct sigaction action {};
        action.sa_sigaction = onFault;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kFaults); ++i) sigaction(kFaults[i], &action, &previousActions[i]);
        return true;
    }();
    (void)installed;
}
#endif

int failureCount() { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

}  // namespace

bool isLong() {
    const char* setting = std::getenv("RVX_SWEEP");
    return setting && std::string_view(setting) == "long";
}

uint64_t seed() {
    static const uint64_t drawn = [] {
        if (const char* given = std::getenv("RVX_SWEEP_SEED")) return uint64_t(std::strtoull(given, nullptr, 0));
        return isLong() ? uint64_t(std::random_device{}()) << 32 | std::random_device{}() : uint64_t{0};
    }();
    return drawn;
}

/// An element of a block as the mode pass reads it: integers exactly, floats as doubles.
struct Value {
    bool isFloat;
    int64_t integer;  // also the bits of u64
    double real;
};

int bytesOf(Element element) {
    switch (element) {
    case Element::u16:
    case Element::s16: return 2;
    case Element::u32:
    case Element::s32:
    case Element::f32: return 4;
    case Element::u64:
    case Element::s64:
    case Element::f64: return 8;
    default: return 1;
    }
}

Value valueAt(Element element, const uint8_t* at) {
    const auto read = [at]<class T>(T) {
        T value;
        std::memcpy(&value, at, sizeof value);
        return value;
    };
    switch (element) {
    case Element::s8: return {false, read(int8_t{}), 0};
    case Element::u16: return {false, read(uint16_t{}), 0};
    case Element::s16: return {false, read(int16_t{}), 0};
    case Element::u32: return {false, read(uint32_t{}), 0};
    case Element::s32: return {false, read(int32_t{}), 0};
    case Element::u64: return {false, int64_t(read(uint64_t{})), 0};
    case Element::s64: return {false, read(int64_t{}), 0};
    case Element::f32: return {true, 0, read(float{})};
    case Element::f64: return {true, 0, read(double{})};
    default: return {false, read(uint8_t{}), 0};
    }
}

/// Stores v, from 0 to 1, as an element: a float as it is, an integer as that part of its range.
void putValue(Element element, uint8_t* at, double v) {
    const auto write = [at, v]<class T>(T) {
        T value;
        if constexpr (std::is_floating_point_v<T>) value = T(v);
        else {
            using Range = std::numeric_limits<T>;
            value = T(std::llround(double(Range::min()) + v * (double(Range::max()) - double(Range::min()))));
        }
        std::memcpy(at, &value, sizeof value);
    };
    switch (element) {
    case Element::u8: return write(uint8_t{});
    case Element::s8: return write(int8_t{});
    case Element::u16: return write(uint16_t{});
    case Element::s16: return write(int16_t{});
    case Element::u32: return write(uint32_t{});
    case Element::s32: return write(int32_t{});
    case Element::f32: return write(float{});
    case Element::f64: return write(double{});
    default: return;  // bytes, and 64-bit integers, keep their noise
    }
}

/// Where a float lies among the floats of its width, in order: 16 ulps apart are 16 apart.
int64_t ordinalOf(Element element, double value) {
    int64_t bits;
    if (element == Element::f32) {
        int32_t narrow;
        const float single = float(value);
        std::memcpy(&narrow, &single, sizeof narrow);
        bits = narrow;
        return bits < 0 ? -(bits & 0x7FFFFFFF) : bits;
    }
    std::memcpy(&bits, &value, sizeof bits);
    return bits < 0 ? -(bits & 0x7FFFFFFFFFFFFFFF) : bits;
}

struct Call::Impl {
    /// A block that the call is given.
    struct Block {
        Role role;
        std::shared_ptr<void> owner;
        const ImageMemory* image = nullptr;
        const Buffer* buffer = nullptr;  // that holds it
        uint8_t* first = nullptr;
        int64_t bytes = 0;
        int64_t pitch = 0, rowBytes = 0, pixelBytes = 0;
        RvxiRect region{};  // of an image, in pixels
        Element element = Element::bytes;
        bool reported = false;  // an int that a query reports
        std::vector<uint8_t> reference{};  // the bytes that it must still hold
        std::vector<uint8_t> tiles{};  // while tiles cover a destination, what their calls left in their regions
        Call::Moves moves{};  // how far a destination's path lets its elements move in the mode pass
        std::vector<double> allowed{};  // what moves gave for this pass, element by element; -1: any

        /// The first byte from `from` to `to` that differs from the reference, or -1.
        int64_t changedBetween(int64_t from, int64_t to) const {
            if (to <= from || std::memcmp(first + from, reference.data() + from, size_t(to - from)) == 0) return -1;
            return int64_t(std::mismatch(first + from, first + to, reference.data() + from).first - first);
        }

        /// The first byte outside the region that differs from the reference, or -1.
        int64_t changedOutsideRegion() const {
            int64_t from = 0;
            if (role == Role::destination)
                for (int y = region.y; y < region.y + region.height; ++y) {
                    const int64_t start = y * pitch + region.x * pixelBytes;
                    if (const int64_t at = changedBetween(from, start); at >= 0) return at;
                    from = start + region.width * pixelBytes;
                }
            return changedBetween(from, bytes);
        }

        std::string where(int64_t byte) const {
            std::ostringstream text;
            if (image && pitch) {
                const int64_t row = byte / pitch, column = byte % pitch;
                if (column < rowBytes) text << "pixel (" << column / pixelBytes << ", " << row << ")";
                else text << "the padding after row " << row;
                text << " of " << image->shape;
            } else {
                text << "byte " << byte << " of " << bytes;
            }
            return text.str();
        }

        /// The first byte of the rows of `rect` that differs from the reference, or -1.
        int64_t changedWithin(RvxiRect rect) const {
            for (int y = rect.y; y < rect.y + rect.height; ++y) {
                const int64_t start = y * pitch + rect.x * pixelBytes;
                if (const int64_t at = changedBetween(start, start + rect.width * pixelBytes); at >= 0) return at;
            }
            return -1;
        }

        void remember() { reference.assign(first, first + bytes); }
        /// Copies the rows of `rect` from one copy of the block to another.
        void copyWithin(RvxiRect rect, uint8_t* to, const uint8_t* from) const {
            for (int y = rect.y; y < rect.y + rect.height; ++y) {
                const int64_t start = y * pitch + rect.x * pixelBytes;
                std::memcpy(to + start, from + start, size_t(rect.width * pixelBytes));
            }
        }
    };

    static const char* nameOf(Role role) {
        constexpr const char* kNames[] = {"a source", "a destination", "an input", "a work block"};
        return kNames[int(role)];
    }

    const Path& path;
    const Case& shape;
    Guard guard;
    std::pair<int, int> tiling;  // 0 x 0 while the whole destination is one tile
    bool badInput;
    std::string context;
    std::vector<RvxStatus> allowed{};
    Statuses statuses{};
    std::optional<Modes> modes{};  // as Call::expectModes gives them, for every call
    std::vector<Block> blocks{};
    bool failed = false;

    // While eachTile covers destinations with this case's tiles, the calls of its tiles are checked at less than
    // the cost of every block each. Each tile's calls find the destinations as they were when the tiling began:
    // once they are made, the sweep takes what they left in the tile's regions aside and puts back what the regions
    // held, so that a tile that writes into another's region, even the value that the other leaves there, changes
    // it. Such a byte either lies in the region of a later tile, which is compared with its reference just before
    // that tile's first call, or stays changed to the end of the tiling, where every block is compared with its
    // reference; then the destinations take what the tiles left. Only a later call that wrote back the very bytes
    // of the reference would hide a change.
    std::vector<size_t> tiled{};  // the destinations' blocks, while a tiling covers them
    int tile = 0;  // the number of the tile within the tiling
    int checkedTile = -1;  // the last tile whose region has been compared
    bool tilingArmed = false;  // whether the references have held the blocks since the tiling's first call
    std::string tileContext{};

    /// Compares the blocks with their references, which then hold them as they are. With `anywhere`, nothing may have
    /// changed, not even a destination's region or a work block.
    void check(const std::string& what, bool anywhere) {
        for (size_t i = 0; i < blocks.size(); ++i) {
            Block& block = blocks[i];
            const bool free = block.role == Role::work || (block.role == Role::destination && !anywhere);
            if (block.role == Role::work && !anywhere) {
                block.remember();
                continue;
            }
            const RvxiRect region = block.region;
            if (anywhere) block.region = {};
            const int64_t at = block.changedOutsideRegion();
            block.region = region;
            if (at >= 0)
                ADD_FAILURE() << context << ": " << what << " changed " << block.where(at) << " of block " << i + 1
                              << ", " << nameOf(block.role) << (free ? ", outside its region" : "");
            // A block that held its reference still does, unless the call may write it.
            if (at >= 0 || block.role == Role::destination) block.remember();
        }
    }

    /// Before a call of a tile: the references hold the blocks, and the tile's region holds what it did when the
    /// tiling began.
    void beforeTile() {
        if (!tilingArmed) {
            for (Block& block : blocks) block.remember();
            for (const size_t d : tiled) blocks[d].tiles = blocks[d].reference;
            tilingArmed = true;
            checkedTile = tile;
            return;
        }
        for (Block& block : blocks)
            if (block.reference.size() != size_t(block.bytes)) block.remember();  // one added since
        if (checkedTile == tile) return;
        checkedTile = tile;
        for (const size_t d : tiled)
            if (const int64_t at = blocks[d].changedWithin(blocks[d].region); at >= 0) {
                ADD_FAILURE() << tileContext << ": a call of an earlier tile changed " << blocks[d].where(at)
                              << ", in this tile's region, of block " << d + 1 << ", a destination";
                blocks[d].remember();
            }
    }
    /// Once the calls of a tile are made: their regions go aside, and the regions hold what they did before.
    void endTile() {
        if (!tilingArmed) return;
        for (const size_t d : tiled) {
            Block& block = blocks[d];
            block.copyWithin(block.region, block.tiles.data(), block.first);
            block.copyWithin(block.region, block.first, block.reference.data());
        }
    }

    /// How a call made again in another mode is judged.
    struct Judgement {
        Modes modes;
        bool directed;  // rounding up, down or toward zero, rather than flushing
    };

    /// Compares block `index` as the call made again has left it with the reference, what the first call left, element
    /// by element, and reports the elements that lie too far apart: bytes between rows and elements of unknown kind
    /// must be the same.
    void judge(size_t index, const Judgement& judgement, const std::string& what) const {
        const Block& block = blocks[index];
        if (std::memcmp(block.first, block.reference.data(), size_t(block.bytes)) == 0) return;
        const Element element = block.element;
        const int64_t size = bytesOf(element);
        const int64_t pitch = block.image ? block.pitch : block.bytes,
                      rowBytes = block.image ? block.rowBytes : block.bytes;
        const auto eachElement = [&](auto visit) {
            for (int64_t row = 0; row < block.bytes; row += pitch) {
                for (int64_t at = row; at + size <= row + rowBytes; at += size) visit(at, size);
                for (int64_t at = row + rowBytes; at < std::min(row + pitch, block.bytes); ++at) visit(at, int64_t{1});
            }
        };
        const bool flushed = !judgement.directed;
        const double smallest =
            element == Element::f32 ? double(std::numeric_limits<float>::min()) : std::numeric_limits<double>::min();
        const double highest =
            element == Element::f32 ? double(std::numeric_limits<float>::max()) : std::numeric_limits<double>::max();
        const auto flush = [&](double value) { return flushed && std::fabs(value) < smallest ? 0.0 : value; };
        double largest = 0, largestInteger = 0;
        eachElement([&](int64_t at, int64_t bytes) {
            const Value value = valueAt(element, block.reference.data() + at);
            if (bytes == size && value.isFloat && std::isfinite(value.real))
                largest = std::max(largest, std::fabs(flush(value.real)));
            if (bytes == size && !value.isFloat)
                largestInteger = std::max(largestInteger, std::fabs(double(value.integer)));
        });
        double units = judgement.modes.followed ? 1 : 0;
        if (judgement.modes.followed && judgement.modes.unit == Modes::Unit::single)
            units = std::max(units, std::ldexp(largestInteger, -20));
        // Around the ends of the range of an element narrower than 64 bits.
        const bool wraps = judgement.modes.followed && judgement.modes.unit == Modes::Unit::wrapping && size < 8;
        // What the path lets an element move by; nothing for the bytes between rows.
        const auto allowance = [&](int64_t at) {
            if (block.allowed.empty() || at % pitch >= rowBytes) return 0.0;
            return block.allowed[size_t(at / pitch * (rowBytes / size) + at % pitch / size)];
        };
        const auto close = [&](const Value& was, const Value& is, int64_t at) {
            const double allowed = allowance(at);
            if (allowed < 0) return true;
            if (!was.isFloat) {
                const int64_t apart = std::llabs(was.integer - is.integer);
                return double(wraps ? std::min(apart, (int64_t{1} << 8 * size) - apart) : apart) <= units + allowed;
            }
            const double a = flush(was.real), b = flush(is.real);
            // A directed rounding keeps an overflow finite or makes one, and infinities then make NaNs.
            if (!std::isfinite(a) || !std::isfinite(b))
                return judgement.directed || (std::isnan(a) ? std::isnan(b) : a == b);
            // So does a value within 2^16 of the largest, whose steps may have overflowed.
            if (judgement.directed && std::max(std::fabs(a), std::fabs(b)) >= 0x1p-16 * highest) return true;
            if (judgement.modes.oneElement) return std::llabs(ordinalOf(element, a) - ordinalOf(element, b)) <= 16;
            // An underflow rounds to a subnormal or to zero as the direction says, and a square root makes that as
            // large as the root of the least normal value. Flushing takes subnormal squares as zero, and the root of a
            // sum of two of them stays below the root of twice the least normal value. Flushing moves nothing else:
            // no source holds a subnormal value, so an element moves only as far as the subnormal values that the call
            // makes on its way, which 1e-4 of its own magnitude bounds, whatever its neighbours.
            const double scale = judgement.directed ? largest : std::max(std::fabs(a), std::fabs(b));
            return std::fabs(a - b) <=
                   std::max({1e-4 * scale, std::sqrt(judgement.directed ? smallest : 2 * smallest), allowed});
        };
        int64_t differing = 0, compared = 0, first = -1;
        eachElement([&](int64_t at, int64_t bytes) {
            ++compared;
            const bool whole = bytes == size && element != Element::bytes;
            const bool same =
                whole ? close(valueAt(element, block.reference.data() + at), valueAt(element, block.first + at), at)
                      : block.reference[size_t(at)] == block.first[at];
            if (same) return;
            if (first < 0) first = at;
            ++differing;
        });
        if (!differing) return;
        const bool whole = (first % pitch) + size <= rowBytes && element != Element::bytes;
        const auto text = [&](const uint8_t* at) {
            std::ostringstream value;
            const Value v = valueAt(whole ? element : Element::u8, at);
            if (v.isFloat) value.precision(element == Element::f32 ? 9 : 17);
            if (v.isFloat) value << v.real;
            else value << v.integer;
            return value.str();
        };
        ADD_FAILURE() << what << ": " << differing << " of " << compared << (whole ? " elements" : " units")
                      << " of block " << index + 1 << ", " << nameOf(block.role)
                      << ", differ from what the default call left: " << block.where(first) << " holds "
                      << text(block.first + first) << " for " << text(block.reference.data() + first)
                      << (block.element == Element::bytes || !whole ? " (bytes)" : "");
    }

    /// Asks the paths' moves of each destination that has them, while every block holds what the pass's default call
    /// left.
    void allowMoves() {
        for (Block& block : blocks) {
            if (!block.moves) continue;
            block.allowed = block.moves();
            const size_t elements = size_t(block.image->height()) * size_t(block.rowBytes / bytesOf(block.element));
            if (block.allowed.size() != elements)
                ADD_FAILURE() << context << ": moves of " << block.allowed.size() << " elements for a destination of "
                              << elements;
            if (block.allowed.size() != elements) block.allowed.clear();
        }
    }

    /// Whether the pass gives the elements of `block` values of its own: the sources and destinations, which an
    /// in-place call reads, and the input blocks whose elements are given.
    static bool givenByThePass(const Block& block) {
        const bool given = block.role == Role::source || block.role == Role::destination ||
                           (block.role == Role::input && !block.reported);
        return given && block.element != Element::bytes;
    }

    /// Puts pictures into the sources and destinations, which an in-place call reads, and into the input blocks whose
    /// elements are given, of `held`, the bytes of each block: one scene of gentle waves for all of them, at each
    /// element's place in its block, with a grain of 0.15 of the range that differs from block to block: from a tenth
    /// of the range of the elements (floats from 0 to 1) to nine tenths.
    void paint(std::vector<std::vector<uint8_t>>& held) const {
        for (size_t i = 0; i < held.size(); ++i) {
            const Block& block = blocks[i];
            if (!givenByThePass(block)) continue;
            const int64_t size = bytesOf(block.element);
            const int64_t pitch = block.image ? block.pitch : block.bytes;
            const int64_t rowBytes = block.image ? block.rowBytes : block.bytes;
            const int64_t pixelBytes = block.image ? block.pixelBytes : size;
            uint64_t grain = 0x9E3779B97F4A7C15 * (i + 1);
            for (int64_t row = 0; row < block.bytes; row += pitch)
                for (int64_t at = row; at + size <= row + rowBytes; at += size) {
                    const double x = double((at - row) / pixelBytes), y = double(row / pitch);
                    const double c = double((at - row) % pixelBytes / size);
                    grain = grain * 6364136223846793005 + 1442695040888963407;
                    const double scene =
                        0.5 + 0.25 * std::sin(0.37 * x + 0.23 * y + 1.1 * c) * std::cos(0.11 * x - 0.19 * y);
                    const double v = scene + 0.15 * (double(grain >> 11) * 0x1p-52 - 1);
                    putValue(block.element, held[i].data() + at, v);
                }
        }
    }

    /// Tames the noise of `held`, the bytes of each block, where the pass gives the values: every float that still
    /// holds its noise takes an exponent from -kTamedExponent to kTamedExponent, so that it is 0 or lies from 2^-10 to
    /// below 2^11 in magnitude. A subnormal, infinite or NaN element, or one of a magnitude beyond those, takes an
    /// exponent in that range from its own bits, and keeps its sign and fraction; the others keep their bits, and so
    /// do the values that the path put there itself. Results of values that a path can take then bound what its
    /// rounding may move, and DAZ finds no subnormal value to read.
    void tame(std::vector<std::vector<uint8_t>>& held) const {
        const auto tamed = [&]<class Bits>(uint8_t* at, Bits, int fraction, int bias) {
            constexpr int kRange = 2 * kTamedExponent + 1;
            Bits bits;
            std::memcpy(&bits, at, sizeof bits);
            const Bits exponentMask = (Bits{1} << (8 * sizeof(Bits) - 1 - fraction)) - 1;
            const int exponent = int(bits >> fraction & exponentMask);
            if (Bits(bits << 1) == 0 || std::abs(exponent - bias) <= kTamedExponent) return;
            const Bits within = Bits(bias - kTamedExponent + exponent % kRange);
            bits = (bits & ~(exponentMask << fraction)) | within << fraction;
            std::memcpy(at, &bits, sizeof bits);
        };
        for (size_t i = 0; i < held.size(); ++i) {
            const Block& block = blocks[i];
            if (!givenByThePass(block) || (block.element != Element::f32 && block.element != Element::f64)) continue;
            const int64_t size = bytesOf(block.element);
            const int64_t pitch = block.image ? block.pitch : block.bytes;
            const int64_t rowBytes = block.image ? block.rowBytes : block.bytes;
            for (int64_t row = 0; row < block.bytes; row += pitch)
                for (int64_t at = row; at + size <= row + rowBytes; at += size) {
                    if (!block.buffer->isNoise(at, held[i].data() + at, size)) continue;
                    if (block.element == Element::f32) tamed(held[i].data() + at, uint32_t{}, 23, 127);
                    else tamed(held[i].data() + at, uint64_t{}, 52, 1023);
                }
        }
    }

    /// Whether the call, made at the defaults from the bytes of `before` with those of each destination complemented,
    /// changes a destination: a destination of a pixel or two may have been given the bytes that the call writes, and
    /// the call is then no set-up, whose work blocks the pass would judge.
    bool writesComplements(detail::FunctionRef<RvxStatus(int substitution, detail::Spare& spare)> call,
                           const std::vector<std::vector<uint8_t>>& before) {
        std::vector<std::vector<uint8_t>> complemented = before;
        bool given = false;
        for (size_t i = 0; i < complemented.size(); ++i) {
            if (blocks[i].role != Role::destination) continue;
            given = true;
            for (uint8_t& byte : complemented[i]) byte = uint8_t(~byte);
        }
        if (!given) return false;
        for (size_t i = 0; i < complemented.size(); ++i)
            std::memcpy(blocks[i].first, complemented[i].data(), complemented[i].size());
        {
            const FloatControlCheck control(context.c_str());
            detail::Spare none;
            call(-1, none);
        }
        for (size_t i = 0; i < complemented.size(); ++i)
            if (blocks[i].role == Role::destination &&
                std::memcmp(blocks[i].first, complemented[i].data(), complemented[i].size()) != 0)
                return true;
        return false;
    }

    /// The mode pass: makes the call again in each of the case's modes, from sources of its own (the bytes that the
    /// blocks held before the first call, `noise`, one for each block that it was given, with pictures or tamed floats
    /// in place of the noise that the pass gives values), judges what each leaves against what a call at the defaults
    /// left, and then puts back what the first call left.
    void remake(detail::FunctionRef<RvxStatus(int substitution, detail::Spare& spare)> call, RvxStatus status,
                const std::vector<std::vector<uint8_t>>& noise) {
        const size_t count = noise.size();
        bool writes = false;  // a destination: else the call is a query or a set-up
        for (size_t i = 0; i < count; ++i)
            writes = writes || (blocks[i].role == Role::destination && blocks[i].reference != noise[i]);
        const bool pictures = modes ? modes->pictures : path.modes.pictures;
        std::vector<std::vector<uint8_t>> before = noise;
        if (pictures) paint(before);
        else tame(before);
        // Where the pass's sources are not the first call's, a default call of its own makes the references, and the
        // first call's come back at the end.
        const bool own = before != noise;
        std::vector<std::vector<uint8_t>> firstReferences;
        if (own) {
            for (size_t i = 0; i < count; ++i) {
                firstReferences.push_back(std::move(blocks[i].reference));
                std::memcpy(blocks[i].first, before[i].data(), before[i].size());
            }
            {
                const FloatControlCheck control(context.c_str());
                detail::Spare none;
                status = call(-1, none);
            }
            for (size_t i = 0; i < count; ++i) {
                blocks[i].remember();
                // A destination of a few bytes may be given the bytes that it held: written, if either call changes it.
                writes = writes || (blocks[i].role == Role::destination && blocks[i].reference != before[i]);
            }
        }
        allowMoves();
        writes = writes || writesComplements(call, before);
        // The call made again may change a destination that the default call gave the bytes that it held: it writes it.
        const auto changesADestination = [&] {
            for (size_t i = 0; i < count; ++i)
                if (blocks[i].role == Role::destination &&
                    std::memcmp(blocks[i].first, before[i].data(), before[i].size()) != 0)
                    return true;
            return false;
        };
        for (const int m : shape.modes) {
            const std::string what = context + ", " + test::nameOf(kCallerModes[m]);
            for (size_t i = 0; i < count; ++i) std::memcpy(blocks[i].first, before[i].data(), before[i].size());
            setFaultContext(what);
            RvxStatus again;
            {
                const CallerState mode(kCallerModes[m]);
                const FloatControlCheck control(what.c_str());
                detail::Spare none;
                again = call(-1, none);
            }
            writes = writes || changesADestination();
            const Modes marked = modes ? *modes
                                       : Modes{.followed = writes ? path.modes.followed : path.modes.setUpFollowed,
                                               .oneElement = path.modes.oneElement,
                                               .pictures = pictures,
                                               .unit = path.modes.unit};
            const Judgement judgement{marked, kCallerModes[m] != CallerMode::flushing};
            EXPECT_EQ(again, status) << what << ": the status differs from that of the default call";
            for (size_t i = 0; i < count; ++i) {
                const Block& block = blocks[i];
                if (block.reported)
                    judge(i, {Modes{}, judgement.directed}, what);  // no header lets a reported size follow the mode
                else if (block.role != Role::work || block.element != Element::bytes) judge(i, judgement, what);
                else if (!writes && (!marked.followed || !judgement.directed))
                    judge(i, judgement, what);  // a set-up, bytewise: flushing moves none that reads no subnormal
            }
        }
        for (size_t i = 0; i < count; ++i) blocks[i].allowed.clear();
        for (size_t i = 0; i < count && own; ++i) blocks[i].reference = std::move(firstReferences[i]);
        for (size_t i = 0; i < count; ++i)
            std::memcpy(blocks[i].first, blocks[i].reference.data(), blocks[i].reference.size());
        setFaultContext(context);
    }
};

Call::Call(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Call::~Call() = default;

int Call::width() const { return impl_->shape.width; }
int Call::height() const { return impl_->shape.height; }
bool Call::checksBadInput() const { return impl_->badInput; }
int Call::depth() const { return impl_->shape.depth; }
int Call::mask() const { return impl_->shape.mask; }
int Call::anchor() const { return impl_->shape.anchor; }
int Call::tileWidth() const { return impl_->tiling.first; }
int Call::tileHeight() const { return impl_->tiling.second; }
Guard Call::guard() const { return impl_->guard; }
const std::string& Call::context() const { return impl_->context; }

void Call::allow(RvxStatus status) { impl_->allowed.push_back(status); }

Call::Allowance::Allowance(Call& call, RvxStatus status) : call_(call), status_(status) { call.allow(status); }

Call::Allowance::~Allowance() {
    std::vector<RvxStatus>& allowed = call_.impl_->allowed;
    allowed.erase(std::find(allowed.rbegin(), allowed.rend(), status_).base() - 1);
}
void Call::expect(const Statuses& statuses) { impl_->statuses = statuses; }
void Call::expectModes(const Modes& modes) { impl_->modes = modes; }
void Call::allowMoves(const ImageMemory& destination, Moves moves) {
    for (Impl::Block& block : impl_->blocks)
        if (block.image == &destination && block.role == Role::destination) {
            block.moves = std::move(moves);
            return;
        }
    ADD_FAILURE() << impl_->context << ": moves allowed to an image that is no destination of the call";
}

std::vector<double> sameMoves(const ImageMemory& destination, double move) {
    return std::vector<double>(
        size_t(destination.width()) * size_t(destination.channels) * size_t(destination.height()), move);
}

Shape Call::shapeOf(int imageWidth, int imageHeight, int elementBytes) const {
    int padding = impl_->shape.padding;
    if (impl_->path.wholeElementSteps) padding = (padding * elementBytes + 7) / 8 * 8 / elementBytes;
    EXPECT_TRUE(imageWidth > 0 && imageHeight > 0)
        << impl_->context << ": an image of " << imageWidth << " x " << imageHeight;
    return {.width = std::max(imageWidth, 1),
            .height = std::max(imageHeight, 1),
            .padding = padding,
            .guard = impl_->guard,
            .oddBytes = impl_->shape.oddBytes};
}

void Call::enroll(std::shared_ptr<ImageMemory> image, uint8_t* first, int elementBytes, Role role, Element element) {
    const ImageMemory& memory = *image;
    Impl::Block block{.role = role,
                      .owner = std::move(image),
                      .image = &memory,
                      .buffer = &memory.buffer(),
                      .first = first,
                      .element = element};
    block.pixelBytes = int64_t{elementBytes} * memory.channels;
    block.rowBytes = memory.width() * block.pixelBytes;
    block.pitch = memory.step();
    block.bytes = (memory.height() - 1) * block.pitch + block.rowBytes;
    block.region = {0, 0, memory.width(), memory.height()};
    impl_->blocks.push_back(std::move(block));
}

Buffer& Call::input(int64_t bytes) {
    auto buffer = std::make_shared<Buffer>(bytes, impl_->guard);
    Buffer& adopted = *buffer;
    impl_->blocks.push_back(
        {.role = Role::input, .owner = std::move(buffer), .buffer = &adopted, .first = adopted.data(), .bytes = bytes});
    return adopted;
}

Buffer& Call::work(int64_t bytes) {
    Buffer& adopted = input(bytes);
    impl_->blocks.back().role = Role::work;
    return adopted;
}

void Call::elementsOf(const ImageMemory& image, Element element) {
    for (Impl::Block& block : impl_->blocks)
        if (block.image == &image) block.element = element;
}

void Call::elementsOf(const Buffer& buffer, Element element) {
    for (Impl::Block& block : impl_->blocks)
        if (block.first == buffer.data() && !block.image) block.element = element;
}

Buffer& Call::work(int64_t bytes, Element element) {
    Buffer& adopted = work(bytes);
    impl_->blocks.back().element = element;
    return adopted;
}

Buffer& Call::reported(int64_t bytes, Element element) {
    Buffer& adopted = work(bytes, element);
    impl_->blocks.back().reported = true;
    return adopted;
}

void Call::freeze(Buffer& block) {
    for (Impl::Block& b : impl_->blocks)
        if (b.first == block.data()) b.role = Role::input;
}

void Call::eachTile(ImageMemory& image, std::initializer_list<Scaled> scaled,
                    const std::function<void(RvxiRect tile)>& tile) {
    Impl& s = *impl_;
    // The destinations that the tiles cover, with their scales, by index: blocks may be added by the calls.
    std::vector<std::pair<size_t, int>> covered;
    const auto cover = [&](const ImageMemory& destination, int scale) {
        const auto found = std::find_if(s.blocks.begin(), s.blocks.end(), [&](const Impl::Block& b) {
            return b.image == &destination && b.role == Role::destination;
        });
        if (found == s.blocks.end()) {
            ADD_FAILURE() << s.context << ": eachTile is given an image that is no destination of the call";
            return false;
        }
        covered.emplace_back(size_t(found - s.blocks.begin()), scale);
        return true;
    };
    if (!cover(image, 1)) return;
    for (const Scaled& destination : scaled)
        if (!cover(destination.image, destination.scale)) return;

    const bool tiles = s.tiling.first != 0;
    const int tileWidth = tiles ? s.tiling.first : image.width();
    const int tileHeight = tiles ? s.tiling.second : image.height();
    if (tiles) {
        for (const auto& destination : covered) s.tiled.push_back(destination.first);
        s.tile = 0, s.checkedTile = -1, s.tilingArmed = false;
    }
    for (int y = 0; y < image.height(); y += tileHeight)
        for (int x = 0; x < image.width(); x += tileWidth) {
            const RvxiRect rect{x, y, std::min(tileWidth, image.width() - x), std::min(tileHeight, image.height() - y)};
            for (const auto& [block, scale] : covered) {  // clipped to each image
                const ImageMemory& memory = *s.blocks[block].image;
                const int left = std::min(scale * x, memory.width()), top = std::min(scale * y, memory.height());
                s.blocks[block].region = {left, top, std::min(scale * rect.width, memory.width() - left),
                                          std::min(scale * rect.height, memory.height() - top)};
            }
            if (tiles) {
                s.tileContext.assign(s.context).append(", the tile at (" + std::to_string(x) + ", " +
                                                       std::to_string(y) + ")");  // in the last tile's capacity
                setFaultContext(s.tileContext);
            }
            tile(rect);
            if (tiles) s.endTile();
            ++s.tile;
        }
    s.tiled.clear();
    if (s.tilingArmed && !s.failed) {
        const int failuresBefore = failureCount();
        for (const auto& destination : covered) s.blocks[destination.first].region = {};  // all of it as it began
        s.check("the calls of the tiles", false);
        s.failed = failureCount() > failuresBefore;
    }
    for (const auto& destination : covered) {
        Impl::Block& block = s.blocks[destination.first];
        block.region = {0, 0, block.image->width(), block.image->height()};
        if (!block.tiles.empty()) std::memcpy(block.first, block.tiles.data(), size_t(block.bytes));
        block.tiles = {};
    }
    s.tilingArmed = false;
    setFaultContext(s.context);
}

RvxStatus Call::armed(detail::FunctionRef<RvxStatus(int substitution, detail::Spare& spare)> call, int substitutions,
                      detail::FunctionRef<detail::Bad(int substitution)> describe) {
    Impl& s = *impl_;
    if (s.failed) {
        detail::Spare none;
        return call(-1, none);
    }  // one report of an invocation is enough: the rest would follow from it
    const int failuresBefore = failureCount();
    const bool tile = !s.tiled.empty();
    // The mode pass takes the untiled calls of the first pass of guards.
    const bool remade = !tile && s.tiling.first == 0 && s.guard == Guard::behind && !s.shape.modes.empty();
    std::vector<std::vector<uint8_t>> before;
    if (tile) s.beforeTile();
    else
        for (Impl::Block& block : s.blocks) {
            block.remember();
            if (remade) before.push_back(block.reference);
        }
    RvxStatus status;
    detail::Spare none;
    {
        const FloatControlCheck control(s.context.c_str());
        status = call(-1, none);
    }
    if (!tile) s.check("the call", false);
    const bool allowed = std::find(s.allowed.begin(), s.allowed.end(), status) != s.allowed.end();
    EXPECT_TRUE(status >= 0 || allowed) << s.context << ": the call returned " << status;
    s.failed = failureCount() > failuresBefore;
    if (remade && !s.failed) {
        s.remake(call, status, before);
        s.failed = failureCount() > failuresBefore;
    }
    if (!s.badInput || s.failed || (status < 0 && !allowed)) return status;

    const uint64_t randomBefore = randomState;
    for (int substitution = 0; substitution < substitutions; ++substitution) {
        const detail::Bad bad = describe(substitution);
        RvxStatus badStatus;
        detail::Spare spare;
        setFaultContext(s.context + ", the call with " + bad.what);
        {
            const FloatControlCheck control(s.context.c_str());
            badStatus = call(substitution, spare);
        }
        const RvxStatus expected = bad.status ? bad.status : s.statuses.*bad.expected;
        EXPECT_EQ(badStatus, expected) << s.context << ": the call with " << bad.what;
        // A query that answers such input reports for it; the blocks take back what the right call reported, which
        // the rest of the case sizes its blocks by.
        if (expected >= 0)
            for (Impl::Block& block : s.blocks)
                if (block.reported && block.reference.size() == size_t(block.bytes))
                    std::memcpy(block.first, block.reference.data(), size_t(block.bytes));
        s.check("the call with " + bad.what, true);
        if (spare.block) {
            const auto [changed, _] = std::mismatch(spare.before.begin(), spare.before.end(), spare.block->data());
            if (changed != spare.before.end())
                ADD_FAILURE() << s.context << ": the call with " << bad.what << " changed byte "
                              << changed - spare.before.begin() << " of " << spare.before.size()
                              << " of the block passed in its place";
        }
    }
    randomState = randomBefore;
    setFaultContext(s.context);
    s.failed = failureCount() > failuresBefore;
    return status;
}

void run(const std::vector<Path>& paths) {
    catchFaults();
    for (const Path& path : paths) {
        int failingCases = 0;
        const std::vector<Case> cases = casesOf(path);
        for (size_t index = 0; index < cases.size() && failingCases < kFailingCases; ++index) {
            const Case& shape = cases[index];
            const int failuresBefore = failureCount();
            for (const Guard guard : {Guard::behind, Guard::inFront}) {
                std::vector<std::vector<uint8_t>> whole;  // each destination's pixels after the whole call
                std::vector<std::pair<int, int>> tilings{{0, 0}};
                tilings.insert(tilings.end(), shape.tilings.begin(), shape.tilings.end());
                for (const auto& tiling : tilings) {
                    std::ostringstream context;
                    context << path.name << ", case " << index + 1 << ": " << shape.width << " x " << shape.height;
                    if (path.table == Table::volumes) context << " x " << shape.depth;
                    if (path.masked) context << ", mask " << shape.mask << " anchored at " << shape.anchor;
                    context << ", padding of " << shape.padding << " elements and " << shape.oddBytes << " bytes, "
                            << (guard == Guard::behind ? "guarded behind" : "guarded in front");
                    if (tiling.first) context << ", tiles of " << tiling.first << " x " << tiling.second;
                    context << (isLong() ? ", long setting, seed " + std::to_string(seed()) : "");

                    auto impl = std::make_unique<Call::Impl>(
                        Call::Impl{.path = path,
                                   .shape = shape,
                                   .guard = guard,
                                   .tiling = tiling,
                                   .badInput = shape.badInput && !tiling.first && guard == Guard::behind,
                                   .context = context.str(),
                                   .statuses = path.statuses});
                    randomState = (hashOf(path.name) ^ seed()) + index;  // the same sources for every tiling
                    Call call(std::move(impl));
                    setFaultContext(call.impl_->context);
                    path.body(call);
                    setFaultContext("");

                    if (!path.tilesMatch || (tiling.first && whole.empty())) continue;
                    std::vector<std::vector<uint8_t>> pixels;
                    for (const Call::Impl::Block& block : call.impl_->blocks)
                        if (block.role == Call::Role::destination)
                            pixels.emplace_back(block.first, block.first + block.bytes);
                    if (!tiling.first) {
                        if (!call.impl_->failed) whole = std::move(pixels);
                        continue;
                    }
                    size_t d = 0;
                    for (const Call::Impl::Block& block : call.impl_->blocks) {
                        if (block.role != Call::Role::destination || d >= whole.size() || d >= pixels.size()) continue;
                        const auto [mismatch, _] = std::mismatch(whole[d].begin(), whole[d].end(), pixels[d].begin());
                        if (mismatch != whole[d].end())
                            ADD_FAILURE() << call.impl_->context << ": " << block.where(mismatch - whole[d].begin())
                                          << " of destination " << d + 1 << " differs from that of the whole call";
                        ++d;
                    }
                }
            }
            failingCases += failureCount() > failuresBefore;
        }
        if (failingCases == kFailingCases)
            ADD_FAILURE() << path.name << ": the sweep left this path after " << kFailingCases << " failing cases";
    }
}

std::string failuresOf(const Path& path) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        run({path});
    }
    std::string messages;
    for (int i = 0; i < results.size(); ++i) messages += results.GetTestPartResult(i).message() + std::string("\n");
    return messages;
}

void skewInADirection(void* first, int step, RvxiSize size) {
    if (std::fegetround() == FE_TONEAREST) return;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            uint8_t* const at = static_cast<uint8_t*>(first) + int64_t{y} * step + 4 * int64_t{x};
            float value;
            std::memcpy(&value, at, sizeof value);
            value *= 1.01F;
            std::memcpy(at, &value, sizeof value);
        }
}

}  // namespace rvx::test::sweep
