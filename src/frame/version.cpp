/*
 * Keeps the library's version record as one constant, filled in at build time, and exports a
 * function that returns its address.
 */
#include <rvxip/frame.h>

#include "frame/export.h"
#include "simd/target.h"
#include "version_numbers.h"

namespace rvx {
namespace {

// __DATE__ gives the day this unit was compiled, not linked.
constexpr RvxLibraryVersion kVersion = {
    .majorVersion = RVX_MAJOR_VERSION,
    .minorVersion = RVX_MINOR_VERSION,
    .majorBuildNumber = RVX_MAJOR_BUILD,
    .buildNumber = RVX_BUILD,
    .targetCode = RVX_TARGET_CODE,
    .libraryName = "rvxIP " RVX_TARGET_EXTENSIONS " (" RVX_TARGET_CODE ")",
    .versionText = RVX_VERSION_TEXT,
    .buildDateText = __DATE__,
};

const RvxLibraryVersion* libraryVersion() { return &kVersion; }

}  // namespace

RVX_EXPORT(rvxiGetLibVersion, libraryVersion);

}  // namespace rvx
