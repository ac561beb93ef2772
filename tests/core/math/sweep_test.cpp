/*
 * Lists the three bodies of several elementwise math rows as separate paths and hands the list to
 * the sweep runner. Building the list runs no row: each path is a closure that, when called, asks
 * the Call for sources and destinations one row high and as wide as the case, then invokes one
 * function pointer through it. The one-element mode is set on all of them, since each result
 * depends on the elements at its own place alone.
 */
#include "support/sweep.h"
#include "core/math/rows.h"
#include "support/support.h"

namespace rvx::test {
namespace {

using sweep::Call;
using sweep::Path;

// Rows are as long as the case is wide. Each of a function's three bodies is a path, whose results are each a function
// of the elements at their place.
template <class Row, class Body>
void addBodies(std::vector<Path>& paths, const std::string& name, const OwnVmDispatch<Row>& dispatch, Body body) {
    const char* const kNames[] = {"A", "B", "C"};
    // The closures below copy their pointer out of this array, which is gone by the time a path
    // runs. Slot 1 of exp becomes the path "exp 32f, body B".
    Row* const bodies[] = {dispatch.bodyA, dispatch.bodyB, dispatch.bodyC};
    for (int slot = 0; slot < 3; ++slot)
        paths.push_back({.name = name + ", body " + kNames[slot],
                         .body = [row = bodies[slot], body](Call& call) { body(call, row); },
                         .modes = {.oneElement = true}});
}

template <class T>
void addUnary(std::vector<Path>& paths, const std::string& name, const OwnVmDispatch<UnaryMathRow<T>>& dispatch) {
    addBodies(paths, name, dispatch, [](Call& call, UnaryMathRow<T>* row) {
        auto& src = call.source<T>(call.width(), 1);
        auto& dst = call.destination<T>(call.width(), 1);
        call(row, src.data(), dst.data(), int64_t{call.width()});
    });
}

TEST(Sweep, MathRows) {
    std::vector<Path> paths;
    addUnary(paths, "exp 32f", kExpDispatch_32f);
    addUnary(paths, "ln 32f", kLnDispatch_32f);
    addUnary(paths, "sin 32f", kSinDispatch_32f);
    addUnary(paths, "cos 32f", kCosDispatch_32f);
    addUnary(paths, "cos 64f", kCosDispatch_64f);
    addBodies(paths, "atan2 32f", kAtan2Dispatch_32f, [](Call& call, Atan2Row* row) {
        auto &y = call.source<float>(call.width(), 1), &x = call.source<float>(call.width(), 1);
        auto& dst = call.destination<float>(call.width(), 1);
        call(row, y.data(), x.data(), dst.data(), int64_t{call.width()});
    });
    // One source feeds two destinations, which the row takes in the order sines, cosines.
    addBodies(paths, "sincos 32f", kSinCosDispatch_32f, [](Call& call, SinCosRow* row) {
        auto& src = call.source<float>(call.width(), 1);
        auto &sines = call.destination<float>(call.width(), 1), &cosines = call.destination<float>(call.width(), 1);
        call(row, src.data(), sines.data(), cosines.data(), int64_t{call.width()});
    });
    sweep::run(paths);
}

}  // namespace
}  // namespace rvx::test
