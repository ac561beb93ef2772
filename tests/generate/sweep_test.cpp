/*
 * Lists the noise and pattern exports as paths for the sweep, which runs them all in one test.
 * addNoise and addPatterns wrap each export in a lambda that asks the Call for its destinations
 * and then calls the export through it. Afterwards they mark by name the paths whose results
 * follow the caller's rounding mode, so the names given here decide how a path is judged.
 */
#include "support/sweep.h"
#include "exports.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Path;
using sweep::PositiveStep;

template <class T>
void addNoise(std::vector<Path>& paths, const std::vector<Noise<T>>& forms, T low, T high) {
    for (const auto& f : forms)
        paths.push_back({f.name, [f, low, high](Call& call) {
                             auto& image = call.destination<T>(call.width(), call.height(), f.dst.channels);
                             // The seed is handed out as a destination, just like the image.
                             auto& seed = call.destination<uint32_t>(1, 1);
                             call(f, image.data(), PositiveStep{image.step()}, image.size(), low, high, seed.data());
                         }});
    // Uniform noise rounds integers in the caller's mode.
    for (Path& path : paths)
        if (path.name.find("Uniform") != std::string::npos) path.modes = {.followed = true};
}

template <class T>
void addPatterns(std::vector<Path>& paths, const Patterns<T>& patterns) {
    for (const auto& f : patterns.jaehne)
        paths.push_back({f.name, [f](Call& call) {
                             auto& image = call.destination<T>(call.width(), call.height(), f.dst.channels);
                             call(f, image.data(), PositiveStep{image.step()}, image.size());
                         }});
    // The axis value is the index here, and the loop at the end finds horizontal ramps by this
    // same word at the end of the name.
    constexpr const char* kAxes[] = {"horizontal", "vertical", "both"};
    for (const RvxiAxis axis : {rvxAxisHorizontal, rvxAxisVertical, rvxAxisBoth})
        for (const auto& f : patterns.ramps)
            paths.push_back({f.name + ", " + kAxes[axis], [f, axis](Call& call) {
                                 auto& image = call.destination<T>(call.width(), call.height(), f.dst.channels);
                                 call(f, image.data(), PositiveStep{image.step()}, image.size(), -3.5f, 0.2f, axis);
                             }});
    // A horizontal ramp rounds to integers in the caller's mode.
    for (Path& path : paths)
        if (path.name.find("Ramp") != std::string::npos && path.name.ends_with(kAxes[rvxAxisHorizontal]))
            path.modes = {.followed = true};
}

TEST(Sweep, Generate) {
    std::vector<Path> paths;
    addNoise<Rvx8u>(paths, kNoise8u, 3, 40);
    // The low bound is above the high one here, so reversed bounds are run too.
    addNoise<Rvx16u>(paths, kNoise16u, 60000, 40000);
    addNoise<Rvx16s>(paths, kNoise16s, -9000, 2000);
    addNoise<Rvx32f>(paths, kNoise32f, -0.1f, 700.3f);
    addPatterns(paths, k8u);
    addPatterns(paths, k16u);
    addPatterns(paths, k16s);
    addPatterns(paths, k32f);
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
