/*
 * Puts the window functions and their buffer queries through the shared sweep. The test first
 * collects paths, one for each form and element type applied apart and one for each applied in
 * place, and then adds a path for the queries at sizes too large for them. The sweep runs the
 * paths later, through the callables stored in them. A window path has to ask for its work buffer
 * first, then make its images and call the function last.
 */
#include <rvxip/window.h>

#include <climits>

#include "forms.h"
#include "support/support.h"
#include "support/sweep.h"

namespace rvx::test {
namespace {

using sweep::Call, sweep::Path, sweep::PositiveStep;

// Types other than Rvx8u and Rvx16u are taken as 32f, so a fourth element type would need its own
// branch here.
template <class T>
constexpr RvxDataType kType = std::is_same_v<T, Rvx8u>    ? rvxDataType8u
                              : std::is_same_v<T, Rvx16u> ? rvxDataType16u
                                                          : rvxDataType32f;

/// The work buffer of the form's query, as the sweep's call. Sides below 3 are refused, the calls as well.
template <class T>
Rvx8u* workOf(Call& call, const WindowForm<T>& form) {
    const auto query = kQueries[2 * form.hamming + !form.separable];
    const sweep::Reported reported(call);
    const bool small = call.width() < 3 || call.height() < 3;
    // Announced before the window function is called, because that call is refused for the same
    // small sides.
    if (small) call.allow(rvxStsBadSize);
    const RvxStatus status = call(query, kType<T>, call.size(), reported.pointer());
    EXPECT_EQ(status, small ? rvxStsBadSize : rvxStsNoError) << call.context();
    // A refused query reports no size, so 64 bytes stand in. The window function still needs a
    // buffer, as a null pointer would be reported before the bad size.
    return call.work(status == rvxStsNoError ? int(reported) : 64).data();
}

template <class T>
void addForms(std::vector<Path>& paths) {
    // The callables keep a reference to the form and run after this function has returned. That
    // works because kForms lives as long as the program; a form from a local list would be gone by
    // then.
    for (const WindowForm<T>& form : kForms<T>) {
        paths.push_back({std::string(form.name) + " C1R", [&form](Call& call) {
                             Rvx8u* const work = workOf(call, form);
                             auto& src = call.source<T>(call.width(), call.height());
                             auto& dst = call.destination<T>(call.width(), call.height());
                             call(form.apart, static_cast<const T*>(src.data()), PositiveStep{src.step()}, dst.data(),
                                  PositiveStep{dst.step()}, call.size(), work);
                         }});
        paths.push_back({std::string(form.name) + " C1IR", [&form](Call& call) {
                             Rvx8u* const work = workOf(call, form);
                             // One image is both source and result.
                             auto& image = call.destination<T>(call.width(), call.height());
                             call(form.inPlace, image.data(), PositiveStep{image.step()}, call.size(), work);
                         }});
    }
    // 8u and 16u results are rounded in the caller's mode.
    for (Path& path : paths) path.modes = {.followed = true};
}

}  // namespace

TEST(Sweep, Window) {
    std::vector<Path> paths;
    addForms<Rvx8u>(paths);
    addForms<Rvx16u>(paths);
    addForms<Rvx32f>(paths);
    // Added after the forms, so the rounding setting that addForms gives to the paths in the list
    // does not reach this one.
    paths.push_back({"window size queries at their limits", [](Call& call) {
                         for (const auto query : kQueries)
                             sweep::queryTopSizes(call, RvxiSize{3, 3}, [&](RvxiSize size) {
                                 const sweep::Reported reported(call);
                                 EXPECT_EQ(call(query, rvxDataType32f, size, reported.pointer()), rvxStsSizeOverflow)
                                     << call.context();
                             });
                     }});
    sweep::run(paths);
}

}  // namespace rvx::test
