#include <rvxip/frame.h>

#include "frame/export.h"
#include "version_numbers.h"

namespace rvx {
namespace {

constexpr RvxLibraryVersion kVersion = {
    .majorVersion = RVX_MAJOR_VERSION,
    .minorVersion = RVX_MINOR_VERSION,
    .majorBuildNumber = RVX_MAJOR_BUILD,
    .buildNumber = RVX_BUILD,
    .targetCode = {'q', '7'},
    .libraryName = "rvxIP AVX-512F/CD/ER/PF (q7)",
    .versionText = RVX_VERSION_TEXT,
    .buildDateText = __DATE__,
};

const RvxLibraryVersion* libraryVersion() { return &kVersion; }

}  // namespace

RVX_EXPORT(rvxiGetLibVersion, libraryVersion);

}  // namespace rvx
