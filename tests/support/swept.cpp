// The exports that the sweep has called, by name, for the check that every export is swept.
//
// The sweep knows a called function by its address. This table gives each export's name beside its address, which it
// takes through a weak reference: a test program links only the families that it tests, and the exports of the others
// are null here. A weak reference needs ELF, so on Windows the table is empty and nothing is recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "support/sweep.h"

#ifndef _WIN32
// Declared apart from the public headers, which give the exports their types: only their addresses are taken.
extern "C" {
#define RVX_EXPORTED(name) [[gnu::weak]] void name();
#include "exports.inc"
#undef RVX_EXPORTED
}
#endif

namespace rvx::test::sweep {
namespace {

struct Export {
    const char* name;
    void (*address)();
};

#ifndef _WIN32
const Export kExports[] = {
#define RVX_EXPORTED(name) {#name, name},
#include "exports.inc"
#undef RVX_EXPORTED
};
#else
const Export kExports[] = {{"", nullptr}};
#endif

struct Record {
    std::mutex mutex;
    std::set<const void*> addresses;
    std::set<std::string> names;
};
Record& record() {
    static auto* const kept = new Record;  // never freed: calls may be recorded until the program ends
    return *kept;
}

}  // namespace

namespace detail {
void recordCall(const void* function) {
    Record& r = record();
    const std::lock_guard lock(r.mutex);
    r.addresses.insert(function);
}
void recordCall(const std::string& name) {
    Record& r = record();
    const std::lock_guard lock(r.mutex);
    r.names.insert(name);
}
}  // namespace detail

std::vector<std::string> sweptExports() {
    Record& r = record();
    const std::lock_guard lock(r.mutex);
    std::set<std::string> called = r.names;
    for (const Export& e : kExports)
        if (e.address && r.addresses.count(reinterpret_cast<const void*>(e.address))) called.insert(e.name);
    return {called.begin(), called.end()};
}

void writeRecord(const char* program) {
    const char* folder = std::getenv("RVX_SWEEP_RECORD");
    if (!folder || GTEST_FLAG_GET(filter) != "*") return;  // a program that ran only some of its tests records nothing
    std::string name = program;
    name.erase(0, name.find_last_of("/\\") + 1);
    name = name.substr(0, name.find('.'));
    const std::string path = std::string(folder) + "/" + name + ".swept";
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::fprintf(stderr, "cannot write the sweep's record %s\n", path.c_str());
        std::exit(1);
    }
    for (const std::string& called : sweptExports()) std::fprintf(file, "%s\n", called.c_str());
    std::fclose(file);
}

}  // namespace rvx::test::sweep
