# How everything is compiled: rvx_options for all our code, rvx_isa besides for code that uses the vector layer.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(RVX_CCACHE ccache)
if(RVX_CCACHE AND NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${RVX_CCACHE})
endif()

# Sources that instantiate many kernels need several GiB each to compile, most of all with the sanitizers: up to 4 GiB
# there, and 2 GiB in the other builds. The families name them LARGE, and they take turns in this pool, so that a
# parallel build cannot run the machine out of memory: one at a time for each 5 GiB of it with the sanitizers, or
# each 3 GiB without.
cmake_host_system_information(RESULT memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
if(RVX_SANITIZE)
  math(EXPR large_compiles "${memory_mib} / 5120")
else()
  math(EXPR large_compiles "${memory_mib} / 3072")
endif()
if(large_compiles LESS 1)
  set(large_compiles 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS rvx_large=${large_compiles})

set(best_isa avx2)
if(EXISTS /proc/cpuinfo)
  file(STRINGS /proc/cpuinfo cpu_flags REGEX "^flags" LIMIT_COUNT 1)
  if(cpu_flags MATCHES " avx512vbmi " AND cpu_flags MATCHES " avx512_vnni")
    set(best_isa avx512)
  endif()
endif()
set(RVX_ISA ${best_isa} CACHE STRING "The vector back end: avx512, avx2, or avx512-emulated to run avx512 on AVX2")

add_library(rvx_isa INTERFACE)
if(RVX_ISA STREQUAL avx512)
  target_compile_options(rvx_isa INTERFACE -march=x86-64-v4 -mavx512vbmi -mavx512vnni)
elseif(RVX_ISA STREQUAL avx2)
  target_compile_options(rvx_isa INTERFACE -march=x86-64-v3)
elseif(RVX_ISA STREQUAL avx512-emulated)
  # The avx512 back end with its instructions written out in portable code, for testing it where they are missing.
  # GCC notes on every 64-byte vector passed by value that its ABI differs between targets.
  target_compile_options(rvx_isa INTERFACE -march=x86-64-v3 -DRVX_EMULATED_AVX512=1 -Wno-psabi)
else()
  message(FATAL_ERROR "RVX_ISA must be avx512, avx2 or avx512-emulated, not '${RVX_ISA}'")
endif()
# GCC keeps only small structures in registers unless told otherwise; a widened vector has up to eight.
target_compile_options(rvx_isa INTERFACE --param=sra-max-scalarization-size-Ospeed=2048)
if(WIN32)
  # The stack is only 16-byte aligned there, and GCC spills vectors as if it were more.
  target_compile_options(rvx_isa INTERFACE -Wa,-muse-unaligned-vector-move)
endif()

add_library(rvx_options INTERFACE)
target_compile_options(rvx_options INTERFACE
  $<$<COMPILE_LANGUAGE:C,CXX>:-Wall -Wextra -ffp-contract=off -frounding-math -fno-math-errno -fno-strict-aliasing>)
if(RVX_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  # Scope tracking and the checks of null and aligned `this` and references would pin every vector temporary to the
  # stack, which makes the largest sources take five times as long and twice the memory to compile. A null access
  # still faults, and the tests' images lie at odd addresses, where an aligned vector access would fault too.
  target_compile_options(rvx_options INTERFACE ${sanitizers} -fno-sanitize-address-use-after-scope
                         -fno-sanitize=null,alignment,vptr,object-size,nonnull-attribute,pointer-overflow)
  target_link_options(rvx_options INTERFACE ${sanitizers})
endif()
if(WIN32)
  target_link_options(rvx_options INTERFACE -static)
  # GCC takes an inline function that it compiled out of line there for the copy that the linker keeps, and lets a
  # caller keep values in registers that its own copy leaves alone, but another copy (of a test, say) may overwrite.
  target_compile_options(rvx_options INTERFACE -fno-ipa-ra)
endif()
