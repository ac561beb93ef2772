// The guarded sweep. Every family registers its code paths here, once each (element type x channels x method x border
// kind), and the sweep calls each over a table of shapes around the vector widths, with every block that a call is given
// against an inaccessible page: behind its end, and in a second pass before its start. What it sees: a read or write
// that reaches one of those pages, which faults; a status other than the documented ones, for good input and for bad
// (null pointers, empty and negative sizes, bad steps, specifications of other kinds); any byte written outside a
// destination's region, or outside the region of the tile that a call is made for, even with the value that is
// already there; any byte of a source or an input block changed; and, for tiled paths that promise it, a tiling that
// does not give the bits of the whole call. A read within a block's pages but past its end goes unseen. Values are each
// family's own tests' business.
//
// Each untiled call is then made once more under another floating-point mode of the caller (rounding up, down, toward
// zero, or with FTZ and DAZ), and judged against a call at the defaults, both from the bytes that every block held
// before the first call, but for the floats of its sources, destinations and input blocks of floats: the noise holds
// magnitudes that no result can carry, and subnormal values that DAZ reads as zero, so each of those floats that still
// holds its noise and is subnormal, not finite, or beyond 2^-10 to 2^11 in magnitude takes an exponent in that range
// from its own bits. What is judged: the same status; reported sizes the same; integer elements the same, or within a
// unit where the header says that the results follow the caller's rounding mode (a unit of the single-precision values
// that they pass through, or around the ends of the range, for paths that mark them so); float elements within 1e-4 of
// the largest magnitude of their block in a direction and of their own under flushing, or of the smallest normal value,
// or within 16 ulps for a function of one element, and any value where either is not finite or within 2^16 of the
// largest in a directed mode, which may keep an overflow finite or make one; elements that a path's arithmetic lets
// move further, as far as it says (Call::allowMoves); the caller's MXCSR and x87 control word kept. A call that writes
// no destination, such as an Init, must leave the same bytes in its work blocks, unless its set-up is marked as
// following the mode, which flushing still may not move: FTZ and DAZ act on subnormal values only, and the pass's
// sources hold none. A path marked for pictures makes the pass on them instead. Then every block takes back what the
// first call left, so that the rest of the case runs as it would have. The short setting makes one mode a case, the
// modes taking turns from one that the seed picks for each path; the long setting makes all four.
//
// Each program records the exports that its sweeps call, and the test `swept` compares them with the export list.
//
// The short table runs in every build. RVX_SWEEP=long runs far more shapes and tilings, drawn with a seed that it
// prints; RVX_SWEEP_SEED=n takes a seed back.
#pragma once

#include <rvxip/types.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/buffer.h"
#include "support/call.h"
#include "support/image.h"

namespace rvx::test::sweep {

/// Whether RVX_SWEEP=long asks for the long setting.
bool isLong();
/// The seed of this run: 0 unless the long setting draws one, or RVX_SWEEP_SEED gives one. The long setting prints it.
uint64_t seed();

/// Which table of shapes a path runs over.
enum class Table {
    images,  ///< Widths 1 to 40, n x 16 - 1, n x 16, n x 16 + 1 and rows ending 1 to 3 elements past a 64-byte block;
    ///< heights 1 to 20 and a few from 23 to 70.
    transforms,  ///< Each side a prime, a power of two or a neighbour of one.
    volumes,  ///< The image table, with depths 1 to 5 and a few larger.
};

/// The statuses that a path documents for bad input, in the order in which it checks them.
struct Statuses {
    RvxStatus null = rvxStsNullPointer;
    RvxStatus emptySize = rvxStsBadSize;  ///< A width, height or depth of 0.
    RvxStatus negativeSize = rvxStsBadSize;  ///< Of -1 or INT_MIN.
    RvxStatus badStep =
        rvxStsBadStep;  ///< A bad step, where a Step, NonzeroStep, PositiveStep or ElementStep is marked.
    RvxStatus badSpec = rvxStsBadSpec;  ///< A block of another kind, where a SpecBlock argument is marked.
};

/// A row or plane step argument that the bad-input calls replace by 0, -1 and 1.
struct Step {
    int64_t value;
    operator int() const { return int(value); }
    operator int64_t() const { return value; }
};

/// A step that only 0 makes bad: the bad-input calls replace it by 0 alone.
struct NonzeroStep {
    int64_t value;
    operator int() const { return int(value); }
    operator int64_t() const { return value; }
};

/// A step that only 0 and negative ones make bad: the bad-input calls replace it by 0 and -1.
struct PositiveStep {
    int64_t value;
    operator int() const { return int(value); }
    operator int64_t() const { return value; }
};

/// A step of either sign that must be a whole number of elements of `elementBytes`: the bad-input calls replace it by 1
/// and -1, where an element is wider than a byte.
struct ElementStep {
    int64_t value;
    int elementBytes;
    operator int() const { return int(value); }
    operator int64_t() const { return value; }
};

/// A specification or state argument of `bytes` bytes, the size that its query reported. The bad-input calls replace
/// it by null, by a block of `bytes` zeros and one of `bytes` times 0xA5, by small specifications of other families
/// (those of its own family aside), each against an inaccessible page behind and then in front, and by each of
/// `others`: blocks of its family's other kinds that the path has built, best as input blocks of the call, so that
/// they are checked too. Each expects Statuses::badSpec and nothing written, the substituted block included.
/// A block of another kind of a specification's family, with the status that refuses it where that is not the path's
/// Statuses::badSpec: the one that a header documents for a kind that it names.
struct OtherKind {
    const void* block;
    RvxStatus status = rvxStsNoError;  ///< Statuses::badSpec when 0.
    OtherKind(const void* kind, RvxStatus refusal = rvxStsNoError) : block(kind), status(refusal) {}
};

template <class T>
struct SpecBlock {
    T* pointer;
    int64_t bytes;
    std::vector<OtherKind> others{};
    operator T*() const { return pointer; }
};

/// A pointer argument that may be null, which the bad-input calls leave alone.
template <class T>
struct MayBeNull {
    T* pointer;
    operator T*() const { return pointer; }
};

/// An argument of any kind that the bad-input calls leave alone, such as a size that a path does not check.
template <class T>
struct Kept {
    T value;
    operator T() const { return value; }
};

/// An array of plane pointers: the bad-input calls make the array null, and then each of its first `count` entries.
template <class T>
struct Planes {
    T* const* planes;
    int count;
    operator T* const*() const { return planes; }
};

/// How a path's results answer to the caller's floating-point mode, as its header says.
struct Modes {
    /// The results follow the caller's rounding mode: integer elements may move by a unit. This covers the calls that
    /// write a destination.
    bool followed = false;
    /// So does the set-up of the calls that write no destination, such as the weights of an Init: their work blocks
    /// are compared under flushing alone. What a query reports into a Reported block is the same in every mode all the same.
    bool setUpFollowed = false;
    /// Each float result is a function of one source element, such as an exponential: it must lie within 16 ulps.
    bool oneElement = false;
    /// The mode pass calls on pictures rather than on the noise: every source and destination, and every input block
    /// whose elements are given, holds one smooth scene with a little grain of its own, in the range of its elements
    /// (floats from 0 to 1), as a user's images do. For results whose sums of noise cancel, so that a caller's
    /// rounding moves them by more than 1e-4 of their largest magnitude, such as normalised correlations.
    bool pictures = false;
    /// What the unit is by which a followed integer element may move.
    enum class Unit {
        type,  ///< One of its type.
        /// One in the last place of each single-precision value that it passes through, as a 32s result of a
        /// single-precision product does: up to 2^-20 of the largest magnitude of its block, where that is more.
        single,
        wrapping,  ///< One of its type, around the ends of its range, where results that leave it wrap.
    };
    Unit unit = Unit::type;
};

/// How far `roundings` steps of arithmetic in T, each of whose results lies below `bound` in magnitude, may move a
/// result from one mode to another: a step rounds by less than an ulp in a direction and by half of one to nearest, and
/// an ulp of a normal value is at most 2^(1 - digits) of it. A sum whose terms cancel keeps the moves of its terms.
template <class T>
double roundingMoves(int roundings, double bound) {
    return 1.5 * roundings * std::ldexp(bound, 1 - std::numeric_limits<T>::digits);
}

/// The largest magnitude among the elements of `image`'s rows.
template <class T>
double largestMagnitudeOf(const Image<T>& image) {
    double largest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            for (int c = 0; c < image.channels; ++c) largest = std::max(largest, std::fabs(double(image(x, y, c))));
    return largest;
}

/// `move` for every element of `destination`'s rows, as Call::Moves gives them.
std::vector<double> sameMoves(const ImageMemory& destination, double move);

struct Path;
template <class T, class E>
class ReportedOf;

namespace detail {

/// A bad argument of a substitution: which of the path's statuses it expects, and how to name it.
struct Bad {
    RvxStatus Statuses::*expected;
    std::string what;
    RvxStatus status = rvxStsNoError;  ///< Expected in place of the path's status when not 0.
};
inline constexpr int kBadSides[] = {0, -1, INT_MIN};

/// How the bad-input calls replace an argument of type A: count(argument) ways, each value(argument, k, spare), which
/// may put what it passes into `spare`, named by what(argument, k). Types that are not listed are left alone.
template <class A>
struct Substitutes {
    static int count(const A&) { return 0; }
    static A value(A argument, int, std::unique_ptr<Buffer>&) { return argument; }
    static Bad what(const A&, int) { return {}; }
};

template <class T>
struct Substitutes<T*> {
    static int count(T*) { return 1; }
    static T* value(T*, int, std::unique_ptr<Buffer>&) { return nullptr; }
    static Bad what(T*, int) { return {&Statuses::null, "null"}; }
};

template <>
struct Substitutes<Step> {
    static int count(Step) { return 3; }
    static Step value(Step, int k, std::unique_ptr<Buffer>&) { return {int64_t{1} - k}; }
    static Bad what(Step, int k) { return {&Statuses::badStep, "step " + std::to_string(1 - k)}; }
};

template <>
struct Substitutes<NonzeroStep> {
    static int count(NonzeroStep) { return 1; }
    static NonzeroStep value(NonzeroStep, int, std::unique_ptr<Buffer>&) { return {0}; }
    static Bad what(NonzeroStep, int) { return {&Statuses::badStep, "step 0"}; }
};

template <>
struct Substitutes<PositiveStep> {
    static int count(PositiveStep) { return 2; }
    static PositiveStep value(PositiveStep, int k, std::unique_ptr<Buffer>&) { return {-k}; }
    static Bad what(PositiveStep, int k) { return {&Statuses::badStep, "step " + std::to_string(-k)}; }
};

template <>
struct Substitutes<ElementStep> {
    static int count(ElementStep step) { return step.elementBytes > 1 ? 2 : 0; }
    static ElementStep value(ElementStep step, int k, std::unique_ptr<Buffer>&) {
        return {k ? -1 : 1, step.elementBytes};
    }
    static Bad what(ElementStep, int k) { return {&Statuses::badStep, k ? "step -1" : "step 1"}; }
};

template <class T>
struct Substitutes<Planes<T>> {
    static int count(const Planes<T>& planes) { return 1 + planes.count; }  // the array, then each of its entries
    static Planes<T> value(Planes<T> planes, int k, std::unique_ptr<Buffer>& spare) {
        if (k == 0) return {nullptr, planes.count};
        spare = std::make_unique<Buffer>(int64_t(planes.count * sizeof(T*)));
        std::memcpy(spare->data(), planes.planes, planes.count * sizeof(T*));
        T* const none = nullptr;
        std::memcpy(spare->data() + (k - 1) * sizeof(T*), &none, sizeof none);
        return {spare->data<T*>(), planes.count};
    }
    static Bad what(const Planes<T>&, int k) {
        return {&Statuses::null, k == 0 ? "null" : "plane " + std::to_string(k - 1) + " null"};
    }
};

/// The blocks that replace a specification `own` of `bytes` bytes, with `others` of its own family: null, then
/// blocks of zeros and of 0xA5, each small specification of another family behind and in front, and each other.
int specSubstitutes(const void* own, size_t others);
/// Substitute k, built where it needs a block of its own into `spare`.
const void* specSubstitute(const void* own, int64_t bytes, const std::vector<OtherKind>& others, int k,
                           std::unique_ptr<Buffer>& spare);
std::string specSubstituteName(const void* own, int k);
/// The status that refuses substitute k where it is not the path's.
RvxStatus specSubstituteStatus(const void* own, const std::vector<OtherKind>& others, int k);

template <class T>
struct Substitutes<SpecBlock<T>> {
    static int count(const SpecBlock<T>& block) { return specSubstitutes(block.pointer, block.others.size()); }
    static SpecBlock<T> value(SpecBlock<T> block, int k, std::unique_ptr<Buffer>& spare) {
        void* const substitute = const_cast<void*>(specSubstitute(block.pointer, block.bytes, block.others, k, spare));
        block.pointer = static_cast<T*>(substitute);
        return block;
    }
    static Bad what(const SpecBlock<T>& block, int k) {
        return {k ? &Statuses::badSpec : &Statuses::null, specSubstituteName(block.pointer, k),
                specSubstituteStatus(block.pointer, block.others, k)};
    }
};

/// Sizes: each side in turn 0, -1 and INT_MIN.
template <class Size, int kSides>
struct SideSubstitutes {
    static int count(const Size&) { return 3 * kSides; }
    static Size value(Size size, int k, std::unique_ptr<Buffer>&) {
        const int bad = kBadSides[k % 3];
        if (k / 3 == 0) size.width = bad;
        else if (k / 3 == 1) size.height = bad;
        else if constexpr (kSides == 3) size.depth = bad;
        return size;
    }
    static Bad what(const Size&, int k) {
        static constexpr const char* kNames[] = {"width", "height", "depth"};
        return {k % 3 ? &Statuses::negativeSize : &Statuses::emptySize,
                std::string(kNames[k / 3]) + " " + std::to_string(kBadSides[k % 3])};
    }
};
template <>
struct Substitutes<RvxiSize> : SideSubstitutes<RvxiSize, 2> {};
template <>
struct Substitutes<RvxiSizeL> : SideSubstitutes<RvxiSizeL, 2> {};
template <>
struct Substitutes<RvxrVolume> : SideSubstitutes<RvxrVolume, 3> {};
template <>
struct Substitutes<AnySize> : SideSubstitutes<AnySize, 2> {};

/// An argument as the function takes it: wrappers give what they hold, so that callables of any parameter types take
/// them.
template <class A>
A passed(const A& argument) {
    return argument;
}
inline int64_t passed(Step step) { return step.value; }
inline int64_t passed(NonzeroStep step) { return step.value; }
inline int64_t passed(PositiveStep step) { return step.value; }
inline int64_t passed(ElementStep step) { return step.value; }
template <class T>
T* passed(MayBeNull<T> argument) {
    return argument.pointer;
}
template <class T>
T* const* passed(Planes<T> planes) {
    return planes.planes;
}
template <class T>
T passed(Kept<T> argument) {
    return argument.value;
}
template <class T>
T* passed(const SpecBlock<T>& block) {
    return block.pointer;
}

/// A callable that outlives the call that it is given to, taken without a copy: the sweep makes a call for each tile.
template <class Signature>
class FunctionRef;
template <class Result, class... Arguments>
class FunctionRef<Result(Arguments...)> {
public:
    template <class Function>
    FunctionRef(const Function& function)
        : function_(&function), call_([](const void* f, Arguments... arguments) {
              return Result((*static_cast<const Function*>(f))(arguments...));
          }) {}
    Result operator()(Arguments... arguments) const { return call_(function_, arguments...); }

private:
    const void* function_;
    Result (*call_)(const void*, Arguments...);
};

/// Marks the calls that the sweep makes: an export counts as swept only where this thread calls it while one lives,
/// through a Named export or a function pointer that the sweep is given.
class Calling {
public:
    Calling();
    Calling(const Calling&) = delete;
    ~Calling();
};

/// Notes a call of the function at `function`, which counts as swept while a sweep makes a call.
void recordCall(const void* function);

/// Notes the function pointer that a callable holds, where it shows one: a Named export notes its own calls.
template <class Function>
void recordPointerOf(const Function&) {}
template <class Result, class... Parameters>
void recordPointerOf(const std::function<Result(Parameters...)>& function) {
    if (const auto* pointer = function.template target<Result (*)(Parameters...)>())
        recordCall(reinterpret_cast<const void*>(*pointer));
}

}  // namespace detail

/// What a block's elements are, as the mode pass compares them. A complex pair is two elements.
enum class Element : uint8_t { bytes, u8, s8, u16, s16, u32, s32, u64, s64, f32, f64 };

template <class T>
constexpr Element elementOf() {
    if constexpr (std::is_same_v<T, Rvx32fc>) return Element::f32;
    else if constexpr (std::is_same_v<T, Rvx32sc>) return Element::s32;
    else if constexpr (std::is_same_v<T, float>) return Element::f32;
    else if constexpr (std::is_same_v<T, double>) return Element::f64;
    else if constexpr (std::is_integral_v<T> && sizeof(T) <= 8) {
        constexpr Element kUnsigned[] = {Element::u8,    Element::u16,   Element::bytes, Element::u32,
                                         Element::bytes, Element::bytes, Element::bytes, Element::u64};
        constexpr Element kSigned[] = {Element::s8,    Element::s16,   Element::bytes, Element::s32,
                                       Element::bytes, Element::bytes, Element::bytes, Element::s64};
        return (std::is_signed_v<T> ? kSigned : kUnsigned)[sizeof(T) - 1];
    } else return Element::bytes;
}

namespace detail {

/// The block that a substitution passes in place of an argument, and what it held when the call began: a refusal
/// leaves it unchanged.
struct Spare {
    std::unique_ptr<Buffer> block;
    std::vector<uint8_t> before;

    void remember() {
        if (block) before.assign(block->data(), block->data() + block->size());
    }
};

}  // namespace detail

/// One case of a path: its shape, and the guarded memory that the sweep checks around each call.
class Call {
public:
    int width() const;
    int height() const;
    RvxiSize size() const { return {width(), height()}; }
    int depth() const;  ///< 1 but on the volume table.
    int mask() const;  ///< For paths with masks: 1, 3, 5 or a wide one.
    int anchor() const;  ///< 0 or mask() - 1.
    int tileWidth() const;  ///< For tiled paths: the side of this case's tiles, 0 while the whole destination is one.
    int tileHeight() const;
    Guard guard() const;  ///< Where this pass puts the inaccessible pages.
    /// Whether this case makes the bad-input calls, so that a path builds what only they use, such as blocks of other
    /// kinds, for them alone.
    bool checksBadInput() const;
    const std::string& context() const;  ///< The path and the case, as failures name them.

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
    /// Says what the elements of `image`, a source or a destination adopted as bytes, are, for the mode pass.
    void elementsOf(const ImageMemory& image, Element element);
    /// Says what the elements of `block`, an input block such as a kernel or border values, are, for the mode pass.
    void elementsOf(const Buffer& block, Element element);
    /// One that also receives results of `element`, such as the doubles of a moment state or of a query's coefficients,
    /// which the mode pass judges as those of a destination.
    Buffer& work(int64_t bytes, Element element);

    /// Calls function(arguments...) with every block checked around it, and returns its status, which must not be
    /// negative unless `allowed` says so. On the cases that the sweep picks for bad input, it then calls it again with
    /// each pointer argument (but MayBeNull) null in turn, with each RvxiSize, RvxiSizeL or RvxrVolume argument 0, -1
    /// and INT_MIN on each side, with each Step 0, -1 and 1 (a NonzeroStep 0, a PositiveStep 0 and -1, an ElementStep
    /// of elements wider than a byte 1 and -1), and with each SpecBlock replaced by blocks of other kinds, expecting the
    /// path's statuses and nothing written.
    template <class Result, class... Parameters, class... Arguments>
    RvxStatus operator()(Result (*function)(Parameters...), Arguments... arguments);
    /// The same for another callable, such as an entry of an export table, with AnySize taken as a size.
    template <class Function, class... Arguments>
    requires(!std::is_pointer_v<Function> && !std::is_function_v<Function>) RvxStatus operator()(
        const Function& function, Arguments... arguments);

    /// Statuses other than errors that the rest of this case may return, such as a warning for a shape at its limit.
    void allow(RvxStatus status);
    /// A status that the calls made while it lives may return, and no call after it: that of one query at the top of
    /// its sizes, which the case's Init and operation must not return.
    class Allowance {
    public:
        Allowance(Call& call, RvxStatus status);
        Allowance(const Allowance&) = delete;
        ~Allowance();

    private:
        Call& call_;
        RvxStatus status_;
    };
    /// The statuses that the following calls of this case document for bad input, where they differ from the path's.
    void expect(const Statuses& statuses);
    /// How the following calls of this case answer to the caller's mode, where it differs from the path's: this covers
    /// every call, whether it writes a destination or not.
    void expectModes(const Modes& modes);
    /// How far a path's arithmetic lets each element of a destination move from one mode to another, where that is more
    /// than the mode pass allows itself, such as coefficients that divide by a window's small deviation. The pass
    /// calls it once its default call is made, while every block holds what that call left, its sources those that the
    /// pass gave; it gives a value for each element of the destination's rows, in order: how far two calls' results
    /// may lie apart, or a negative value for any.
    using Moves = std::function<std::vector<double>()>;
    /// Lets the elements of `destination` move as far as `moves` says in the mode pass of the following calls.
    void allowMoves(const ImageMemory& destination, Moves moves);

    /// From here on the calls must leave `block`, a work block, unchanged: a specification once its Init has built it.
    void freeze(Buffer& block);
    /// An input block that holds a copy of `count` values: coefficients, levels, border values.
    template <class V>
    const V* inputOf(const V* values, int64_t count) {
        Buffer& block = input(count * int64_t(sizeof(V)));
        std::memcpy(block.data(), values, size_t(count) * sizeof(V));
        return block.data<const V>();
    }
    /// An input block that holds `pointers`, as a plane array.
    template <class T>
    Planes<T> planes(const std::vector<T*>& pointers) {
        Buffer& block = input(int64_t(pointers.size() * sizeof(T*)));
        std::memcpy(block.data(), pointers.data(), pointers.size() * sizeof(T*));
        return {block.data<T*>(), int(pointers.size())};
    }

    /// A further destination of the tiles' calls whose region follows each tile at `scale` times its sides, such as
    /// a luma plane beside chroma of half its sides.
    struct Scaled {
        ImageMemory& image;
        int scale;
    };
    /// Covers `image`, a destination, with the tiles of this case from its top left, calling tile() for each while
    /// the image's region is that tile, and that of each `scaled` destination the tile at its scale.
    void eachTile(ImageMemory& image, std::initializer_list<Scaled> scaled,
                  const std::function<void(RvxiRect tile)>& tile);
    void eachTile(ImageMemory& image, const std::function<void(RvxiRect tile)>& tile) { eachTile(image, {}, tile); }

    ~Call();

private:
    friend void run(const std::vector<Path>&);
    template <class T, class E>
    friend class ReportedOf;
    enum class Role { source, destination, input, work };
    struct Impl;

    explicit Call(std::unique_ptr<Impl> impl);

    template <class T>
    Image<T>& adopt(int imageWidth, int imageHeight, int channels, Role role) {
        auto image = std::make_shared<Image<T>>(shapeOf(imageWidth, imageHeight, int(sizeof(T))), channels);
        Image<T>& adopted = *image;
        enroll(image, reinterpret_cast<uint8_t*>(adopted.data()), int(sizeof(T)), role, elementOf<T>());
        return adopted;
    }
    Shape shapeOf(int imageWidth, int imageHeight, int elementBytes) const;
    void enroll(std::shared_ptr<ImageMemory> image, uint8_t* first, int elementBytes, Role role, Element element);
    /// A work block of `bytes` bytes of `element`s that a query reports.
    Buffer& reported(int64_t bytes, Element element);
    /// Makes call(-1), the call as given, then on a case for bad input call(0) to call(substitutions - 1).
    RvxStatus armed(detail::FunctionRef<RvxStatus(int substitution, detail::Spare& spare)> call, int substitutions,
                    detail::FunctionRef<detail::Bad(int substitution)> describe);

    std::unique_ptr<Impl> impl_;
};

template <class Result, class... Parameters, class... Arguments>
RvxStatus Call::operator()(Result (*function)(Parameters...), Arguments... arguments) {
    static_assert(std::is_same_v<Result, RvxStatus>, "the sweep calls functions that return a status");
    static_assert(sizeof...(Parameters) == sizeof...(Arguments), "one argument for each parameter");
    return operator()(std::function<RvxStatus(Parameters...)>(function), arguments...);
}

template <class Function, class... Arguments>
requires(!std::is_pointer_v<Function> &&
         !std::is_function_v<Function>) RvxStatus Call::operator()(const Function& function, Arguments... arguments) {
    static_assert(std::is_invocable_r_v<RvxStatus, const Function&, decltype(detail::passed(arguments))...>,
                  "a call that returns a status");
    // Substitution s replaces argument i in its way s - first[i], where first[i] <= s < first[i + 1].
    const std::array<int, sizeof...(Arguments)> counts{detail::Substitutes<Arguments>::count(arguments)...};
    std::array<int, sizeof...(Arguments) + 1> first{};
    for (size_t i = 0; i < counts.size(); ++i) first[i + 1] = first[i] + counts[i];
    const auto which = [&](int s) {
        size_t i = 0;
        while (s >= first[i + 1]) ++i;
        return i;
    };
    return armed(
        [&](int s, detail::Spare& spare) {
            return [&]<size_t... I>(std::index_sequence<I...>) {
                const std::tuple<Arguments...> given{
                    s >= first[I] && s < first[I + 1]
                        ? detail::Substitutes<Arguments>::value(arguments, s - first[I], spare.block)
                        : arguments...};
                spare.remember();
                const detail::Calling calling;
                detail::recordPointerOf(function);
                return function(detail::passed(std::get<I>(given))...);
            }
            (std::index_sequence_for<Arguments...>{});
        },
        first.back(),
        [&](int s) {
            const size_t i = which(s);
            detail::Bad bad{};
            [&]<size_t... I>(std::index_sequence<I...>) {
                ((I == i ? void(bad = detail::Substitutes<Arguments>::what(arguments, s - first[I])) : void()), ...);
            }
            (std::index_sequence_for<Arguments...>{});
            bad.what = "argument " + std::to_string(i + 1) + " " + bad.what;
            return bad;
        });
}

/// One code path of a family.
struct Path {
    std::string name;  ///< Such as "rvxiAdd_8u_C1RSfs" or "median 3x3 32f C1, replicated border".
    std::function<void(Call&)> body;
    Table table = Table::images;
    bool masked = false;  ///< Runs over the masks and anchors too.
    bool tiled = false;  ///< Runs over the tilings too.
    bool tilesMatch = false;  ///< Every tiling must leave each destination with the bits of the whole call.
    /// Cases drawn at random on the short setting, after the eight corners that every path runs; fewer for a path
    /// whose cases take long. The long setting draws 30 times as many, and 30 for a path that draws none.
    int drawn = 4;
    /// Steps must be a multiple of the element size: rows lie a multiple of 8 bytes apart, also in images of bytes that
    /// stand for wider elements.
    bool wholeElementSteps = false;
    Statuses statuses{};
    Modes modes{};
};

/// What a query reports, into a guarded block of its own, so that the mode pass judges it with the call: a T, such as
/// the 64-bit size of an _L form, or a structure of sides whose elements are E. The query writes through pointer(), and
/// what is sized by its answer reads the conversion, which bad-input calls that the query answers leave alone.
template <class T, class E = T>
class ReportedOf {
    static_assert(std::is_trivially_copyable_v<T> && std::is_integral_v<E> && sizeof(T) % sizeof(E) == 0);

public:
    explicit ReportedOf(Call& call) : block_(call.reported(sizeof(T), elementOf<E>())) {}
    T* pointer() const { return block_.data<T>(); }
    operator T() const {
        T value;
        std::memcpy(&value, block_.data(), sizeof value);
        return value;
    }

private:
    Buffer& block_;
};
/// An int that a query reports, as most do.
using Reported = ReportedOf<int>;

/// The mask of a case of a masked path as a rectangle: square where the anchor is 0, and else in turn one row or one
/// column of mask() elements, so that the kernels of single rows and columns are swept too.
inline RvxiSize maskOf(const Call& call) {
    const int m = call.mask();
    if (call.anchor() == 0) return {m, m};
    return (call.width() + call.height()) % 2 ? RvxiSize{m, 1} : RvxiSize{1, m};
}
/// The anchor of that mask: its first element, or its last.
inline RvxiPoint anchorOf(const Call& call) {
    const RvxiSize mask = maskOf(call);
    return call.anchor() ? RvxiPoint{mask.width - 1, mask.height - 1} : RvxiPoint{0, 0};
}

/// The source of a filter whose windows reach `before` pixels left of and above the ROI and `after` right of and below
/// it: the sides that `border` keeps in memory are part of the image and the others not, so that a read of a side that
/// the filter should build faults.
template <class T>
struct SidedSource {
    Image<T>& image;
    T* roi;  ///< The ROI's first element.
};
template <class T>
SidedSource<T> sidedSource(Call& call, RvxiBorderType border, RvxiPoint before, RvxiPoint after, int channels = 1) {
    const auto kept = [&](int side) { return border == rvxBorderInMem || (border & side) != 0; };
    const int left = kept(rvxBorderInMemLeft) ? before.x : 0, top = kept(rvxBorderInMemTop) ? before.y : 0;
    const int right = kept(rvxBorderInMemRight) ? after.x : 0, bottom = kept(rvxBorderInMemBottom) ? after.y : 0;
    Image<T>& image = call.source<T>(left + call.width() + right, top + call.height() + bottom, channels);
    return {image, image.data(left, top)};
}

/// Asks a size query through the call about the largest sizes of its type, each side in turn and then both, with
/// query(size): the calls of each may report rvxStsSizeOverflow, and no other call of the case. Queries of banded buffers may report less than for a smaller size,
/// so the reports are the family's own tests' business.
template <class Size, class Query>
void queryTopSizes(Call& call, Size size, Query query) {
    constexpr auto kTop = std::numeric_limits<decltype(size.width)>::max();
    Size wide = size, high = size, both = size;
    wide.width = both.width = kTop;
    high.height = both.height = kTop;
    for (const Size top : {wide, high, both}) {
        const Call::Allowance overflow(call, rvxStsSizeOverflow);
        query(top);
    }
}

/// The names of the exports that this program's sweeps have called so far: those called through a Named export, and,
/// but on Windows, those of the function pointers that they have been given.
std::vector<std::string> sweptExports();
/// Writes the exports that this program's sweeps have called into RVX_SWEEP_RECORD/<program>.swept, where that
/// folder is given and every test has run.
void writeRecord(const char* program);

/// Runs every path over the table of this setting. A failure names the path and the case; a fault prints them too.
void run(const std::vector<Path>& paths);
/// Runs `path`, and gives the failures that it reports in place of failing the test, a line each: for tests that show
/// the sweep catching a wrong kernel.
std::string failuresOf(const Path& path);
/// Makes a kernel wrong, for such tests: multiplies the floats of `size` from `first`, whose rows lie `step` bytes apart,
/// by 1.01 while the caller rounds in a direction, as a factor that the caller's mode chose would.
void skewInADirection(void* first, int step, RvxiSize size);

}  // namespace rvx::test::sweep
