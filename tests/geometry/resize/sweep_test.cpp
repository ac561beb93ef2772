// Resizing in the guarded sweep: every interpolation, element type, channel layout and border kind, over enlargements
// and reductions of each destination, whole and in tiles.
#include <cstring>
#include <optional>

#include "antialiased.h"
#include "forms.h"
#include "support/sweep.h"
#include "sweep_sources.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Path;

struct Method {
    const char* name;
    RvxiInterpolationType interpolation;
    Filter antialiasing;  ///< Its kernel, for antialiasing methods.
    bool isAntialiasing = false;
    uint32_t lobes = 0;  ///< For Lanczos.
    bool bordered = true;  ///< Takes a border kind.
};

const Method kNearestMethod = {"nearest", rvxInterpNearest, {}, false, 0, false};
const Method kLinearMethod = {"linear", rvxInterpLinear, {}};
const Method kCubicMethod = {"cubic", rvxInterpCubic3, {}};
// Two lobes take the kernels of cubic resizing.
const Method kLanczosMethod = {"Lanczos", rvxInterpLanczos, {}, false, 3};
const Method kSuperMethod = {"super-sampling", rvxInterpSuper, {}, false, 0, false};
const Method kAntialiasingMethods[] = {{"antialiasing linear", rvxInterpLinear, kTriangle, true},
                                       {"antialiasing cubic", rvxInterpCubic3, kCatmullRom, true},
                                       {"antialiasing Lanczos", rvxInterpLanczos, kLanczosOf3, true}};

constexpr std::pair<RvxiBorderType, const char*> kBorderKinds[] = {
    {rvxBorderReplicate, "replicated border"},
    {rvxBorderInMem, "border in memory"},
    {rvxBorderReplicate | rvxBorderInMemTop | rvxBorderInMemLeft, "replicated border, top and left in memory"},
    {rvxBorderReplicate | rvxBorderInMemBottom | rvxBorderInMemRight, "replicated border, bottom and right in memory"}};

/// The least source side that a method takes: super-sampling only reduces, and the others refuse sources shorter than
/// their taps.
int leastSourceSide(int side, const Method& method) {
    if (method.isAntialiasing) return 4;
    if (method.interpolation == rvxInterpLanczos) return int(2 * method.lobes);
    if (method.interpolation == rvxInterpCubic3) return 4;
    if (method.interpolation == rvxInterpLinear) return 2;
    return method.interpolation == rvxInterpSuper ? side : 1;
}

/// Which of two NaNs a sum keeps may differ between tilings, so a source of floats holds none: each takes another
/// exponent instead.
template <class T>
void keepNoNans(Image<T>& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            for (int c = 0; c < image.channels; ++c)
                if (std::isnan(image(x, y, c))) *image.data(x, y, c) = std::copysign(T(1.5), image(x, y, c));
}

/// A kind of specification of the resize families: the element type that its Init was given tells the three kinds of
/// linear resizing apart, and serves the others only to build them.
struct SpecKind {
    RvxiInterpolationType interpolation;
    bool antialiasing;
    RvxDataType builtFor;
    bool wide;
};
constexpr SpecKind kSpecKinds[] = {
    {rvxInterpNearest, false, rvxDataType8u, false}, {rvxInterpLinear, false, rvxDataType8u, false},
    {rvxInterpLinear, false, rvxDataType16u, false}, {rvxInterpLinear, false, rvxDataType64f, false},
    {rvxInterpCubic3, false, rvxDataType16s, false}, {rvxInterpLanczos, false, rvxDataType32f, false},
    {rvxInterpSuper, false, rvxDataType8u, false},   {rvxInterpLinear, true, rvxDataType32f, false},
};

/// Builds a specification of `kind` for small images in an input block of the call.
const RvxiResizeSpec* buildKind(Call& call, SpecKind kind) {
    const RvxiSize src = {8, 6}, dst = {4, 3};
    const RvxiSizeL srcL = {8, 6}, dstL = {4, 3};
    int64_t bytes[2] = {};
    EXPECT_EQ(rvxiResizeGetSize_L(srcL, dstL, kind.builtFor, kind.interpolation, kind.antialiasing, bytes, bytes + 1),
              rvxStsNoError);
    auto* spec = call.input(bytes[0]).data<RvxiResizeSpec>();
    const Buffer init(bytes[1]);
    const RvxDataType type = kind.builtFor;
    RvxStatus status;
    if (kind.antialiasing)
        status = kind.wide ? rvxiResizeAntialiasingLinearInit_L(srcL, dstL, type, spec, init.data())
                           : rvxiResizeAntialiasingLinearInit(src, dst, spec, init.data());
    else if (kind.interpolation == rvxInterpNearest)
        status = kind.wide ? rvxiResizeNearestInit_L(srcL, dstL, type, spec) : rvxiResizeNearestInit_8u(src, dst, spec);
    else if (kind.interpolation == rvxInterpLinear && !kind.wide)
        status = type == rvxDataType8u    ? rvxiResizeLinearInit_8u(src, dst, spec)
                 : type == rvxDataType64f ? rvxiResizeLinearInit_64f(src, dst, spec)
                                          : rvxiResizeLinearInit_16u(src, dst, spec);
    else if (kind.interpolation == rvxInterpLinear) status = rvxiResizeLinearInit_L(srcL, dstL, type, spec);
    else if (kind.interpolation == rvxInterpCubic3)
        status = kind.wide ? rvxiResizeCubicInit_L(srcL, dstL, type, 0, 0.5f, spec, init.data())
                           : rvxiResizeCubicInit_16s(src, dst, 0, 0.5f, spec, init.data());
    else if (kind.interpolation == rvxInterpLanczos)
        status = kind.wide ? rvxiResizeLanczosInit_L(srcL, dstL, type, 3, spec, init.data())
                           : rvxiResizeLanczosInit_32f(src, dst, 3, spec, init.data());
    else status = kind.wide ? rvxiResizeSuperInit_L(srcL, dstL, type, spec) : rvxiResizeSuperInit_8u(src, dst, spec);
    EXPECT_EQ(status, rvxStsNoError);
    return spec;
}

/// The weights that linear resizing keeps for images of a type: fixed point for 8u, doubles for 64f, else floats.
constexpr int weightsOf(RvxDataType type) { return type == rvxDataType8u ? 0 : type == rvxDataType64f ? 2 : 1; }

/// How a function for images of `type` of the form `wide` refuses a specification of `other`, where it does: one of
/// the other form first; the queries for 64f images with 32-bit sizes one for other images; the resizes for 64f images
/// one for other images, and the other resizes with 64-bit sizes one for 64f images; then an antialiasing resize a
/// plain specification and the other resizes an antialiasing one, as not supported. A query (`method` null) takes
/// every other kind of its form.
std::optional<RvxStatus> refusalOf(SpecKind other, const Method* method, RvxDataType type, bool wide) {
    const bool for64f = type == rvxDataType64f, other64f = other.builtFor == rvxDataType64f;
    if (other.wide != wide) return rvxStsBadSpec;
    if (!method) return !wide && for64f && !other64f ? std::optional(rvxStsBadSpec) : std::nullopt;
    if (!method->isAntialiasing && (for64f ? !other64f : wide && other64f)) return rvxStsBadSpec;
    if (other.antialiasing != method->isAntialiasing) return rvxStsNotSupported;
    if (method->isAntialiasing) return std::nullopt;
    const bool sameWeights = other.interpolation != rvxInterpLinear || weightsOf(other.builtFor) == weightsOf(type);
    if (other.interpolation == method->interpolation && sameWeights) return std::nullopt;
    return rvxStsBadSpec;
}

/// The specification as an argument of a resize (with its method) or a query, with the other kinds that it refuses.
sweep::SpecBlock<const RvxiResizeSpec> specArgument(
    const RvxiResizeSpec* spec, int64_t bytes, const std::vector<std::pair<SpecKind, const RvxiResizeSpec*>>& kinds,
    const Method* method, RvxDataType type, bool wide) {
    sweep::SpecBlock<const RvxiResizeSpec> argument{spec, bytes};
    for (const auto& [kind, block] : kinds)
        if (const auto refusal = refusalOf(kind, method, type, wide)) argument.others.push_back({block, *refusal});
    return argument;
}

/// Builds the specification and the work buffer through the queries, and resizes the destination tile by tile, each
/// from the source offset that the query gives.
template <class T>
void resize(Call& call, const Export<T>& form, const Method& method, RvxiBorderType border) {
    const TypedExports& typed = kExportsOf<T>;
    const bool wide = form.wide;
    const int channels = form.channels;
    const SourceRatio ratio = sourceRatioOf(call);
    const bool isSuper = method.interpolation == rvxInterpSuper;
    const AnySize dst = {call.width(), call.height()};
    const AnySize src = {sourceSide(call.width(), ratio.x, leastSourceSide(call.width(), method), isSuper),
                         sourceSide(call.height(), ratio.y, leastSourceSide(call.height(), method), isSuper)};
    const auto interpolation = method.interpolation;
    const Rvx32u antialiasing = method.isAntialiasing;
    const sweep::Statuses resizeStatuses = {.emptySize = rvxStsNoOperation};
    call.expect(resizeStatuses);

    const sweep::Reported specNarrow(call), initNarrow(call);
    const sweep::ReportedOf<int64_t> specWide(call), initWide(call);
    const auto ask = [&](AnySize from, AnySize to) {
        return wide ? call(rvxiResizeGetSize_L, RvxiSizeL(from), RvxiSizeL(to), typed.type, interpolation, antialiasing,
                           specWide.pointer(), initWide.pointer())
                    : call(typed.getSize, RvxiSize(from), RvxiSize(to), interpolation, antialiasing,
                           specNarrow.pointer(), initNarrow.pointer());
    };
    ask(src, dst);
    const int64_t specBytes = wide ? int64_t(specWide) : specNarrow, initBytes = wide ? int64_t(initWide) : initNarrow;
    Buffer& specBlock = call.work(specBytes);
    Buffer& initBlock = call.work(initBytes);
    const auto askTop = [&](auto size, bool isSource) {
        sweep::queryTopSizes(call, size, [&](auto top) {
            const AnySize any = {top.width, top.height};
            return isSource ? ask(any, dst) : ask(src, any);
        });
    };
    // Super-sampling refuses a destination larger than the source.
    for (const bool isSource : {true, false}) {
        if (!isSource && interpolation == rvxInterpSuper) continue;
        if (wide) askTop(RvxiSizeL(isSource ? src : dst), isSource);
        else askTop(RvxiSize(isSource ? src : dst), isSource);
    }
    auto* spec = specBlock.data<RvxiResizeSpec>();
    Rvx8u* init = initBlock.data();
    const RvxiSizeL srcL = src, dstL = dst;
    const RvxiSize srcS = src, dstS = dst;
    if (method.isAntialiasing) {
        const Filter& f = method.antialiasing;
        switch (f.shape) {
        case Kernel::triangle:
            wide ? call(rvxiResizeAntialiasingLinearInit_L, srcL, dstL, typed.type, spec, init)
                 : call(rvxiResizeAntialiasingLinearInit, srcS, dstS, spec, init);
            break;
        case Kernel::cubic:
            wide ? call(rvxiResizeAntialiasingCubicInit_L, srcL, dstL, typed.type, f.valueB, f.valueC, spec, init)
                 : call(rvxiResizeAntialiasingCubicInit, srcS, dstS, f.valueB, f.valueC, spec, init);
            break;
        case Kernel::lanczos:
            wide ? call(rvxiResizeAntialiasingLanczosInit_L, srcL, dstL, typed.type, f.lobes, spec, init)
                 : call(rvxiResizeAntialiasingLanczosInit, srcS, dstS, f.lobes, spec, init);
        }
    } else if (interpolation == rvxInterpNearest) {
        wide ? call(rvxiResizeNearestInit_L, srcL, dstL, typed.type, spec) : call(typed.nearestInit, srcS, dstS, spec);
    } else if (interpolation == rvxInterpLinear) {
        wide ? call(rvxiResizeLinearInit_L, srcL, dstL, typed.type, spec) : call(typed.linearInit, srcS, dstS, spec);
    } else if (interpolation == rvxInterpCubic3) {
        wide ? call(rvxiResizeCubicInit_L, srcL, dstL, typed.type, 0.0f, 0.5f, spec, init)
             : call(typed.cubicInit, srcS, dstS, 0.0f, 0.5f, spec, init);
    } else if (interpolation == rvxInterpLanczos) {
        wide ? call(rvxiResizeLanczosInit_L, srcL, dstL, typed.type, method.lobes, spec, init)
             : call(typed.lanczosInit, srcS, dstS, method.lobes, spec, init);
    } else {
        wide ? call(rvxiResizeSuperInit_L, srcL, dstL, typed.type, spec) : call(typed.superInit, srcS, dstS, spec);
    }
    call.freeze(specBlock);
    call.freeze(initBlock);
    std::vector<std::pair<SpecKind, const RvxiResizeSpec*>> kinds;
    for (const bool kindWide : {false, true})
        for (SpecKind kind : kSpecKinds) {
            kind.wide = kindWide;
            kinds.emplace_back(kind, buildKind(call, kind));
        }
    const auto argument = [&](const Method* of) { return specArgument(spec, specBytes, kinds, of, typed.type, wide); };

    // The source holds the border on the sides that are in memory, and no more.
    RvxiBorderSize margins = {};
    if (method.bordered) {
        const sweep::ReportedOf<RvxiBorderSize, Rvx32u> reported(call);
        wide ? call(rvxiResizeGetBorderSize_L, argument(nullptr), reported.pointer())
             : call(typed.getBorderSize, argument(nullptr), reported.pointer());
        margins = reported;
        const auto kept = [&](RvxiBorderType side) { return border == rvxBorderInMem || (border & side); };
        if (!kept(rvxBorderInMemLeft)) margins.borderLeft = 0;
        if (!kept(rvxBorderInMemTop)) margins.borderTop = 0;
        if (!kept(rvxBorderInMemRight)) margins.borderRight = 0;
        if (!kept(rvxBorderInMemBottom)) margins.borderBottom = 0;
    }
    const int left = int(margins.borderLeft), top = int(margins.borderTop);
    Image<T>& source = call.source<T>(int(left + src.width + margins.borderRight),
                                      int(top + src.height + margins.borderBottom), channels);
    Image<T>& destination = call.destination<T>(call.width(), call.height(), channels);
    if constexpr (std::is_floating_point_v<T>) keepNoNans(source);

    const AnySize tile = {call.tileWidth() ? call.tileWidth() : dst.width,
                          call.tileHeight() ? call.tileHeight() : dst.height};
    const sweep::Reported workNarrow(call);
    const sweep::ReportedOf<int64_t> workWide(call);
    const auto askWork = [&](AnySize size) {
        return wide ? call(rvxiResizeGetBufferSize_L, argument(nullptr), RvxiSizeL(size), Rvx32u(channels),
                           workWide.pointer())
                    : call(typed.getBufferSize, argument(nullptr), RvxiSize(size), Rvx32u(channels),
                           workNarrow.pointer());
    };
    askWork(tile);
    Buffer& work = call.work(wide ? int64_t(workWide) : workNarrow);
    if (wide)
        sweep::queryTopSizes(call, RvxiSizeL(tile), [&](RvxiSizeL top) { return askWork({top.width, top.height}); });
    else sweep::queryTopSizes(call, RvxiSize(tile), [&](RvxiSize top) { return askWork({top.width, top.height}); });

    // Each tile asks for its source offset and region, into blocks of the sizes that the queries write.
    const auto resizing = argument(&method);
    const sweep::ReportedOf<RvxiPoint, int32_t> offset(call), regionOffset(call);
    const sweep::ReportedOf<RvxiSize, int32_t> regionSize(call);
    const sweep::ReportedOf<RvxiPointL, int64_t> offsetL(call), regionOffsetL(call);
    const sweep::ReportedOf<RvxiSizeL, int64_t> regionSizeL(call);
    call.eachTile(destination, [&](RvxiRect at) {
        call.expect({});
        int64_t offsetX, offsetY;
        if (wide) {
            call(rvxiResizeGetSrcOffset_L, argument(nullptr), RvxiPointL{at.x, at.y}, offsetL.pointer());
            call(rvxiResizeGetSrcRoi_L, argument(nullptr), RvxiPointL{at.x, at.y}, RvxiSizeL{at.width, at.height},
                 regionOffsetL.pointer(), regionSizeL.pointer());
            const RvxiPointL from = offsetL;
            offsetX = from.x, offsetY = from.y;
        } else {
            call(typed.getSrcOffset, argument(nullptr), RvxiPoint{at.x, at.y}, offset.pointer());
            call(typed.getSrcRoi, argument(nullptr), RvxiPoint{at.x, at.y}, RvxiSize{at.width, at.height},
                 regionOffset.pointer(), regionSize.pointer());
            const RvxiPoint from = offset;
            offsetX = from.x, offsetY = from.y;
        }
        const int x = left + int(offsetX), y = top + int(offsetY);
        call.expect(resizeStatuses);
        call(form.call, source.data(x, y), sweep::ElementStep{source.step(), sizeof(T)}, destination.data(at.x, at.y),
             sweep::ElementStep{destination.step(), sizeof(T)}, RvxiPoint{at.x, at.y}, AnySize{at.width, at.height},
             border, resizing, work.data());
    });
}

/// What the headers let follow the caller's rounding mode: the super-sampling weights and means, and the integer results
/// of all but nearest and 8u linear resizing.
template <class T>
sweep::Modes modesOf(const Method& method) {
    const bool isSuper = method.interpolation == rvxInterpSuper;
    const bool fixedPoint = method.interpolation == rvxInterpLinear && !method.isAntialiasing && sizeof(T) == 1;
    return {.followed = method.interpolation != rvxInterpNearest && !fixedPoint, .setUpFollowed = isSuper};
}

template <class T>
void add(std::vector<Path>& paths, const Method& method, const std::vector<Export<T>>& forms) {
    const bool isSuper = method.interpolation == rvxInterpSuper;
    for (const Export<T>& form : forms)
        for (size_t b = 0; b < std::size(kBorderKinds); ++b) {
            const auto& [border, kind] = kBorderKinds[b];
            // The forms with 64-bit sizes enter the same kernels: they take the replicated border alone. Each
            // layout of the others takes it and one of the others in turn, which keeps the sweep within its time.
            const int layout = form.channels == 1 ? 1 : form.channels - 1;
            if (b > 0 && (!method.bordered || form.wide || int(b) != layout)) continue;
            paths.push_back(
                {.name = std::string(form.name) + ", " + method.name +
                         (method.bordered ? std::string(", ") + kind : std::string()),
                 .body = [form, &method, border = border](Call& call) { resize(call, form, method, border); },
                 .tiled = true,
                 // Super-sampling's fixed periods may round a pixel otherwise at the ends of a tile.
                 .tilesMatch = !isSuper,
                 .drawn = 0,
                 .wholeElementSteps = sizeof(T) > 1,
                 .modes = modesOf<T>(method)});
        }
}

template <class T>
void addType(std::vector<Path>& paths) {
    add(paths, kNearestMethod, nearestForms<T>());
    add(paths, kLinearMethod, linearForms<T>());
    add(paths, kCubicMethod, cubicForms<T>());
    add(paths, kLanczosMethod, lanczosForms<T>());
    add(paths, kSuperMethod, superForms<T>());
    for (const Method& m : kAntialiasingMethods) add(paths, m, antialiasingForms<T>());
}

TEST(Sweep, Resize) {
    std::vector<Path> paths;
    addType<Rvx8u>(paths);
    addType<Rvx16u>(paths);
    addType<Rvx16s>(paths);
    addType<Rvx32f>(paths);
    add(paths, kLinearMethod, linearForms<Rvx64f>());
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
