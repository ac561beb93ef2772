// RVX_EXPORT(name, body) publishes a function that a public header declares.
//
// An export is a forwarder of two instructions that jumps through a slot holding the address of its entry: the body,
// then vzeroupper. Each lies in a section named after the export, and the linker sorts those, so both end up contiguous
// and in the order of the names. The slots are constant: the loader fills them in as it relocates the library and then
// makes them read-only (RELRO on ELF, .rdata on Windows), so that no store can redirect an export. Where the compiler
// builds for indirect-branch tracking, a forwarder begins with endbr64 besides, since a PLT or a function pointer
// reaches it by an indirect jump.
//
// The entry clears the upper halves itself because GCC's own placement of vzeroupper cannot be relied on: it places
// none at -O1, and with register allocation across calls it may call a function of ours with them in use, leave out
// the vzeroupper, and then take them as clear after the call.
//
// The body must have the declared type, and its trailing template arguments are deduced from it. A body that serves
// several element types may instead have void* where the declaration has a pointer; then nothing is deduced.
#pragma once

#include <type_traits>

#include "simd/control.h"

namespace rvx::detail {

template <class Declared, class Actual>
inline constexpr bool kPassesAs = std::is_same_v<Declared, Actual>;
template <class Declared, class Actual>
inline constexpr bool kPassesAs<Declared*, Actual*> =
    std::is_const_v<Declared> == std::is_const_v<Actual> &&
    (std::is_void_v<Actual> || kPassesAs<std::remove_const_t<Declared>, std::remove_const_t<Actual>>);

template <class Declared>
struct Slot;

template <class Result, class... Arguments>
struct Slot<Result(Arguments...)> {
    static constexpr auto holding(Result (*body)(Arguments...)) { return body; }

    template <class R, class... A>
    requires(kPassesAs<Result, R> && (kPassesAs<Arguments, A> && ...)) static constexpr auto holding(R (*body)(A...)) {
        return body;
    }

    /// What the slot holds: the body, then the upper halves cleared.
    template <auto body>
    static Result entry(Arguments... arguments) {
        if constexpr (std::is_void_v<Result>) {
            body(arguments...);
            ownClearUpperHalves();
        } else {
            const auto result = static_cast<Result>(body(arguments...));
            ownClearUpperHalves();
            return result;
        }
    }
};

}  // namespace rvx::detail

// clang-format off
#if defined(__CET__) && (__CET__ & 1)
#define RVX_BRANCH_TARGET "endbr64\n"
#else
#define RVX_BRANCH_TARGET ""
#endif

#ifdef _WIN32
#define RVX_SLOT_SECTION(name) ".rdata$rvx." name
#define RVX_OPEN_FORWARDER(name)                                       \
    ".section .drectve\n.ascii \" -export:" name "\"\n"                \
    ".section " RVX_SLOT_SECTION(name) ",\"dr3\"\n" /* 2^3-aligned */  \
    ".section .text$rvx." name ",\"x\"\n.def " name "; .scl 2; .type 32; .endef\n"
#define RVX_CLOSE_FORWARDER(name) ".text\n"
#else
#define RVX_SLOT_SECTION(name) ".rvx_slots." name
#define RVX_OPEN_FORWARDER(name)                                       \
    ".pushsection .text.sorted." name ",\"ax\",@progbits\n"            \
    ".type " name ",@function\n"
#define RVX_CLOSE_FORWARDER(name) ".size " name ",.-" name "\n.popsection\n"
#endif

#define RVX_EXPORT(name, ...)                                                                     \
    asm(RVX_OPEN_FORWARDER(#name)                                                                 \
        ".globl " #name "\n.balign 16\n" #name ":\n"                                              \
        RVX_BRANCH_TARGET                                                                         \
        "lea " #name ".slot(%rip),%r11\n"                                                         \
        "jmp *(%r11)\n"                                                                           \
        RVX_CLOSE_FORWARDER(#name));                                                              \
    static constexpr auto name##Body =                                                            \
        ::rvx::detail::Slot<decltype(::name)>::holding(__VA_ARGS__);                              \
    [[gnu::used, gnu::section(RVX_SLOT_SECTION(#name))]] static constinit const auto name##Slot   \
        asm(#name ".slot") = &::rvx::detail::Slot<decltype(::name)>::entry<name##Body>
// clang-format on
