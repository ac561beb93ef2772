// The guarded sweep. Every family registers its code paths here, once each (element type x channels x method x border
// kind), and the sweep calls each over a table of shapes around the vector widths, with every block that a call is given
// against an inaccessible page: behind its end, and in a second pass before its start. It checks that nothing faults,
// that statuses are the documented ones, that no byte outside a destination's region and no byte of a source changes,
// and, for tiled paths that promise it, that every tiling gives the bits of the whole call. Values are each family's
// own tests' business.
//
// The short table runs in every build. RVX_SWEEP=long runs far more shapes and tilings, drawn with a seed that it
// prints; RVX_SWEEP_SEED=n takes a seed back.
#pragma once

#include <rvxip/types.h>

#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "support/buffer.h"
#include "support/image.h"

namespace rvx::test::sweep {

/// Whether RVX_SWEEP=long asks for the long setting.
bool isLong();
/// The seed of this run: 0 unless the long setting draws one, or RVX_SWEEP_SEED gives one. The long setting prints it.
uint64_t seed();

/// Which table of shapes a path runs over.
enum class Table {
    images,  ///< Widths 1 to 40, n x 16 - 1, n x 16, n x 16 + 1 and rows ending 1 to 3 elements past a 64-byte block;
    ///< heights 1 to 20 and a few from 17 to 70.
    transforms,  ///< Each side a prime, a power of two or a neighbour of one.
    volumes,  ///< The image table, with depths 1 to 5 and a few larger.
};

/// The statuses that a path documents for bad input, in the order in which it checks them.
struct Statuses {
    RvxStatus null = rvxStsNullPointer;
    RvxStatus emptySize = rvxStsBadSize;  ///< A width, height or depth of 0.
    RvxStatus negativeSize = rvxStsBadSize;  ///< Of -1 or INT_MIN.
    RvxStatus badStep = rvxStsBadStep;  ///< A step of 0, -1 or 1, where a Step argument is marked.
};

/// A row or plane step argument that the bad-input calls replace by 0, -1 and 1.
struct Step {
    int64_t value;
    operator int() const { return int(value); }
    operator int64_t() const { return value; }
};

/// A pointer argument that may be null, which the bad-input calls leave alone.
template <class T>
struct MayBeNull {
    T* pointer;
    operator T*() const { return pointer; }
};

/// An array of plane pointers: the bad-input calls make the array null, and then each of its first `count` entries.
template <class T>
struct Planes {
    T* const* planes;
    int count;
    operator T* const*() const { return planes; }
};

struct Path;

/// One case of a path: its shape, and the guarded memory that the sweep checks around each call.
class Call {
public:
    int width() const;
    int height() const;
    RvxiSize size() const { return {width(), height()}; }
    int depth() const;  ///< 1 but on the volume table.
    int mask() const;  ///< For paths with masks: 1, 3, 5 or a wide one.
    int anchor() const;  ///< 0 or mask() - 1.
    int tileWidth() const;  ///< For tiled paths: the side of this case's tiles; the whole destination first.
    int tileHeight() const;
    Guard guard() const;  ///< Where this pass puts the inaccessible pages.

    /// An image of which the call may read every byte and change none.
    template <class T>
    Image<T>& source(int imageWidth, int imageHeight, int channels = 1) {
        return adopt<T>(imageWidth, imageHeight, channels, Role::source);
    }
    /// An image that the call may write only within its region: all of it, or each tile in turn under eachTile.
    template <class T>
    Image<T>& destination(int imageWidth, int imageHeight, int channels = 1) {
        return adopt<T>(imageWidth, imageHeight, channels, Role::destination);
    }
    /// A block that the call reads and must not change: a built specification, maps, kernels, border values.
    Buffer& input(int64_t bytes);
    /// A block that the call may change throughout: a work buffer, or a specification while its Init builds it.
    Buffer& work(int64_t bytes);

    /// Calls function(arguments...) with every block checked around it, and returns its status, which must not be
    /// negative unless `allowed` says so. On the cases that the sweep picks for bad input, it then calls it again with
    /// each pointer argument (but MayBeNull) null in turn, with each RvxiSize, RvxiSizeL or RvxrVolume argument 0, -1
    /// and INT_MIN on each side, and with each Step 0, -1 and 1, expecting the path's statuses and nothing written.
    template <class Result, class... Parameters, class... Arguments>
    RvxStatus operator()(Result (*function)(Parameters...), Arguments... arguments);

    /// Statuses other than errors that this case may return, such as a warning for a shape at its limit.
    void allow(RvxStatus status);

    /// Covers `image`, a destination, with the tiles of this case from its top left, calling tile() for each while
    /// the image's region is that tile.
    void eachTile(ImageMemory& image, const std::function<void(RvxiRect tile)>& tile);

private:
    friend void run(const std::vector<Path>&);
    enum class Role { source, destination, input, work };

    template <class T>
    Image<T>& adopt(int imageWidth, int imageHeight, int channels, Role role);
    void armed(const std::function<RvxStatus(int substitution)>& call, int substitutions);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// One code path of a family.
struct Path {
    std::string name;  ///< Such as "rvxiAdd_8u_C1RSfs" or "median 3x3 32f C1, replicated border".
    std::function<void(Call&)> body;
    Table table = Table::images;
    bool masked = false;  ///< Runs over the masks and anchors too.
    bool tiled = false;  ///< Runs over the tilings too.
    bool tilesMatch = false;  ///< Every tiling must leave each destination with the bits of the whole call.
    Statuses statuses{};
};

/// Runs every path over the table of this setting. A failure names the path and the case; a fault prints them too.
void run(const std::vector<Path>& paths);

}  // namespace rvx::test::sweep
