# The few kinds of target that the folders declare.

# Adds every folder at or below `root` that has a CMakeLists.txt.
function(rvx_add_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# A library that we ship. It is linked as C, so that it cannot come to need the C++ runtime.
function(rvx_shared_library name)
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
                                            $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE C INSTALL_RPATH $ORIGIN)
  if(WIN32)
    set_target_properties(${name} PROPERTIES PREFIX "")
  else()
    set_target_properties(${name} PROPERTIES SOVERSION ${PROJECT_VERSION_MAJOR})
    # Bound at load and then read-only, as the system's libraries are: no pointer into code stays writable. The
    # libraries need nothing of the C start files, whose _init some systems build without endbr64: linked in, they
    # would take the mark of control-flow enforcement from a library compiled for it.
    target_link_options(${name} PRIVATE -nostartfiles LINKER:--no-undefined,--as-needed,-z,relro,-z,now)
  endif()
endfunction()

# rvx_family(<name> SOURCES <file>... [LARGE <file>...] [USES <family>...])
# A part of the library. Its objects also form the archive rvx_<name>, so that its tests need no unrelated family.
# The LARGE sources compile in the pool rvx_large (see options.cmake).
function(rvx_family name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LARGE;USES")
  list(TRANSFORM arg_USES PREPEND rvx_)
  add_library(rvx_${name} STATIC ${arg_SOURCES})
  set(parts rvx_${name})
  if(arg_LARGE)
    add_library(rvx_${name}_large OBJECT ${arg_LARGE})
    set_target_properties(rvx_${name}_large PROPERTIES JOB_POOL_COMPILE rvx_large)
    target_sources(rvx_${name} PRIVATE $<TARGET_OBJECTS:rvx_${name}_large>)
    list(APPEND parts rvx_${name}_large)
  endif()
  # Sanitizers and emulated instructions keep vectors on the stack, so only the other builds bound its frames.
  set(bounded_frames $<NOT:$<OR:$<BOOL:${RVX_SANITIZE}>,$<STREQUAL:${RVX_ISA},avx512-emulated>>>)
  foreach(part IN LISTS parts)
    target_include_directories(${part} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${part} PUBLIC rvxcore rvx_options rvx_isa ${arg_USES})
    target_compile_options(${part} PRIVATE -fvisibility=hidden -fno-exceptions -fno-rtti
                           $<${bounded_frames}:-Wframe-larger-than=32768>)
    target_sources(rvxip PRIVATE $<TARGET_OBJECTS:${part}>)
  endforeach()
endfunction()

# rvx_instances(<variable> HEADERS <header>... NAMESPACE <namespace> PARAMETERS <name>... DECLARE <line>...
#               FOR <arguments>...)
# Writes into the build folder one source for each of the FOR entries, so that the instances of a template that takes
# long to compile do so in parallel. An entry is a list of template arguments separated by commas, which the
# PARAMETERS name in turn; its source includes the HEADERS and makes the DECLARE lines in the NAMESPACE, each @name@
# replaced by its argument. Sets <variable> to the sources, for the family to list among its own.
function(rvx_instances variable)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAMESPACE" "HEADERS;PARAMETERS;DECLARE;FOR")
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_LIST_FILE BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE origin)
  list(TRANSFORM arg_HEADERS REPLACE "(.+)" "#include \"\\1\"")
  list(JOIN arg_HEADERS "\n" includes)
  list(JOIN arg_DECLARE "\n" declarations)
  list(LENGTH arg_PARAMETERS count)
  set(units)
  foreach(entry IN LISTS arg_FOR)
    string(REPLACE "," ";" arguments "${entry}")
    list(TRANSFORM arguments STRIP)
    list(LENGTH arguments given)
    if(NOT given EQUAL count)
      message(FATAL_ERROR "rvx_instances(${variable}): '${entry}' does not give the ${count} arguments ${arg_PARAMETERS}")
    endif()
    # Substituted by name, not configured: a parameter named like a variable of this function must not shadow it.
    set(body "${declarations}")
    foreach(name value IN ZIP_LISTS arg_PARAMETERS arguments)
      string(REPLACE "@${name}@" "${value}" body "${body}")
    endforeach()
    string(MAKE_C_IDENTIFIER "${variable}_${entry}" stem)
    string(REGEX REPLACE "_+" "_" stem "${stem}")
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/${stem}.cpp)
    # Written only when it changes, so that a new configuration compiles nothing again.
    file(CONFIGURE OUTPUT ${unit} @ONLY
         CONTENT "// Written by the build from ${origin}.\n${includes}\n\nnamespace ${arg_NAMESPACE} {\n\n${body}\n\n}  // namespace ${arg_NAMESPACE}\n")
    list(APPEND units ${unit})
  endforeach()
  set(${variable} ${units} PARENT_SCOPE)
endfunction()

# rvx_test(<name> SOURCES <file>... [USES <family>...])
# The program <name>_test, linked with the families that it uses: by default the one of the same name.
# Each records in RVX_SWEEP_RECORDS the exports that its sweeps call, for the test `swept`.
set(RVX_SWEEP_RECORDS ${PROJECT_BINARY_DIR}/swept)
function(rvx_test name)
  rvx_program(${name} test ${ARGN})
  target_compile_options(${name}_test PRIVATE -O1)
  add_test(NAME ${name} COMMAND ${name}_test --gtest_brief=1)
  if(NOT WIN32)  # see tests/support/swept.cpp
    set_tests_properties(${name} PROPERTIES ENVIRONMENT RVX_SWEEP_RECORD=${RVX_SWEEP_RECORDS}
                                            FIXTURES_SETUP rvx_sweep_records)
    set_property(GLOBAL APPEND PROPERTY RVX_TEST_PROGRAMS ${name}_test)
  endif()
endfunction()

# rvx_bench(<name> SOURCES <file>... [USES <family>...])
# The program <name>_bench, likewise.
function(rvx_bench name)
  rvx_program(${name} bench ${ARGN})
  set_target_properties(${name}_bench PROPERTIES EXCLUDE_FROM_ALL ON)
  if(NOT TARGET benchmarks)
    add_custom_target(benchmarks)
  endif()
  add_dependencies(benchmarks ${name}_bench)
endfunction()

function(rvx_program name kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;USES")
  if(NOT arg_USES)
    set(arg_USES ${name})
  endif()
  list(TRANSFORM arg_USES PREPEND rvx_)
  add_executable(${name}_${kind} ${arg_SOURCES})
  target_link_libraries(${name}_${kind} PRIVATE rvx_${kind}_support ${arg_USES})
endfunction()
