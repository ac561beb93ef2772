// The exports that the sweep has called, by name, for the check that every export is swept.
//
// An export counts where a sweep's call reaches it: through a Named export, which gives its name, or through a function
// pointer that the sweep is given, which this table names. The table gives each export's name beside its address,
// which it takes through a weak reference: a test program links only the families that it tests, and the exports of
// the others are null here. A weak reference needs ELF, so on Windows the table is empty: there only Named exports are
// recorded, and nothing checks that a name is that of the function called.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <span>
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

// In the order of their names, as the list of exports sorts them.
#ifndef _WIN32
const Export kExports[] = {
#define RVX_EXPORTED(name) {#name, name},
#include "exports.inc"
#undef RVX_EXPORTED
};
constexpr std::span<const Export> kTable(kExports);
#else
constexpr std::span<const Export> kTable;
#endif

const Export* exportNamed(const char* name) {
    const auto found = std::lower_bound(kTable.begin(), kTable.end(), name,
                                        [](const Export& e, const char* n) { return std::strcmp(e.name, n) < 0; });
    return found != kTable.end() && std::strcmp(found->name, name) == 0 ? &*found : nullptr;
}

struct Record {
    std::mutex mutex;
    std::set<const void*> addresses;
    std::set<std::string> names;
};
Record& record() {
    static auto* const kept = new Record;  // never freed: calls may be recorded until the program ends
    return *kept;
}

thread_local int calling = 0;  // the sweep's calls under way on this thread

}  // namespace

namespace detail {
Calling::Calling() { ++calling; }
Calling::~Calling() { --calling; }

void recordCall(const void* function) {
    if (!calling) return;
    Record& r = record();
    const std::lock_guard lock(r.mutex);
    r.addresses.insert(function);
}

void recordCall(const char* name, const void* function) {
    if (!calling) return;
    if (!kTable.empty()) {
        const Export* named = exportNamed(name);
        if (!named) return;  // a function of the tests' own
        if (reinterpret_cast<const void*>(named->address) != function) {
            ADD_FAILURE() << "a call named " << name << " is made to another function";
            return;
        }
    }
    Record& r = record();
    const std::lock_guard lock(r.mutex);
    r.names.insert(name);
}
}  // namespace detail

std::vector<std::string> sweptExports() {
    Record& r = record();
    const std::lock_guard lock(r.mutex);
    std::set<std::string> called = r.names;
    for (const Export& e : kTable)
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
