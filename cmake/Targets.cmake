# qx_library(<name> [DIR <folder under src>] [DEPS <targets...>] [TEST_DEPS <targets...>]
#            [SANITIZERS <address|thread>...] [STANDARD_HEADERS_ONLY])
# One static library per top folder of src/, built from every .cpp below it, and one test executable
# from every .cpp below tests/<folder>, registered with CTest under the label of the library.
# SANITIZERS names the sanitizer builds that run the library's tests again (the code with threads,
# coroutines or parsers): in such a build its tests join the target `sanitized_tests` and the CTest
# label "sanitized", which is all CI builds and runs there. STANDARD_HEADERS_ONLY compiles the library
# against the precompiled standard headers alone (cmake/pch.h) rather than with base's most used headers
# too (cmake/pch_base.h): base itself, whose headers' warnings show only where it compiles them, and the
# toolkit, which uses few of them.
# g++ 12 reports false array-bounds, stringop-overflow, restrict and maybe-uninitialized faults in inlined
# std::string and std::optional code once optimising (and more so under the sanitizers).
set(QX_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND QX_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict -Wno-maybe-uninitialized)
endif()
# clang (the sanitizer presets' compiler; the asan tree also builds the fuzz targets) names libstdc++
# 12's own call of the deprecated std::get_temporary_buffer (inside std::stable_sort) at every sort of
# ours; warns that the generated catalogue declares every class with `class` (a Microsoft ABI matter
# only); and that a record's defaulted == is deleted where a member has none (as g++ leaves it, unused).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND QX_WARNINGS -Wno-deprecated-declarations -Wno-mismatched-tags -Wno-defaulted-function-deleted)
endif()
# CI's builds (the ci, asan and tsan presets) compile every target in unity batches of thirty-two
# sources. Any two sources of one target may then share a batch, so a file-local helper needs a name
# no other source of its target gives to one of its own, and a test helper namespace must not be
# called `testing` (gtest's). scripts/check_standalone.py compiles each batched source alone in CI,
# as the default preset compiles it, so a source that leans on another's includes fails there too.
# In a unity batch every source but the first reads to g++ as a header, so a class of one source with
# a member of that source's anonymous namespace draws a warning meant for headers.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND QX_WARNINGS -Wno-subobject-linkage)
endif()
# Warnings fail the build only where the project chose the flags (the presets): another compiler or
# optimisation level raises false warnings the project never saw, and that must not stop a packager.
if(QX_WARNINGS_AS_ERRORS)
  list(APPEND QX_WARNINGS -Werror)
endif()

# The tests' own sources (not the libraries they test) may compile at another optimisation level: CI
# builds the program's code as the default preset ships it and its tests' code at -O0 (a third less than
# -O1 on the heaviest test sources, which -O2 took a fifth longer again) without changing a line of what
# runs in the program.
set(QX_TEST_OPTIMISATION "" CACHE STRING "An optimisation flag for the test sources only (e.g. -O0); empty: the build type's")
set(QX_TEST_OPTIONS ${QX_WARNINGS} ${QX_TEST_OPTIMISATION})

add_custom_target(sanitized_tests)
# A suppression that names a function matches only a symbolised frame. g++'s sanitizer runtimes
# symbolise by themselves; clang's run llvm-symbolizer and, finding none, report bare addresses, so
# every suppression of cmake/tsan.supp but the library ones stops matching and a known false report
# fails the run. Under clang the tests are handed the symbolizer of the compiler's own release (the
# set-up installs it), and a sanitizer tree without one does not configure.
set(_qx_symbolizer "")
if(QX_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  string(REGEX MATCH "^[0-9]+" _qx_clang_major "${CMAKE_CXX_COMPILER_VERSION}")
  find_program(QX_LLVM_SYMBOLIZER NAMES llvm-symbolizer-${_qx_clang_major} llvm-symbolizer
               HINTS /usr/lib/llvm-${_qx_clang_major}/bin)
  if(NOT QX_LLVM_SYMBOLIZER)
    message(FATAL_ERROR "The ${QX_SANITIZE} sanitizer tree under clang needs llvm-symbolizer "
                        "(llvm-${_qx_clang_major}; scripts/setup installs it): without it the "
                        "suppressions in cmake/tsan.supp cannot match.")
  endif()
  set(_qx_symbolizer " external_symbolizer_path=${QX_LLVM_SYMBOLIZER}")
endif()
# The sanitizers' options for every test run under them: leaks detected, fontconfig's own lifetime
# allocations suppressed, the first report fatal.
set(QX_SANITIZER_ENV
  "TSAN_OPTIONS=halt_on_error=1 suppressions=${CMAKE_SOURCE_DIR}/cmake/tsan.supp${_qx_symbolizer}"
  "ASAN_OPTIONS=detect_leaks=1${_qx_symbolizer}" "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp"
  "UBSAN_OPTIONS=print_stacktrace=1 halt_on_error=1${_qx_symbolizer}")

# Helpers shared by every test executable: the fake servers the tests talk to.
function(qx_test_support)
  if(QX_BUILD_TESTS AND NOT TARGET test_support)
    find_package(OpenSSL REQUIRED)
    file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
    add_library(test_support STATIC ${_support})
    target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(test_support PRIVATE ${QX_TEST_OPTIONS} -Wno-deprecated-declarations)
    target_link_libraries(test_support PUBLIC base PkgConfig::httplib OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
    # The entry of every test executable that can draw elements (one that links the toolkit): an
    # element changed off its scene's drawing thread fails the running test. The others keep gtest's.
    add_library(test_main STATIC ${CMAKE_SOURCE_DIR}/tests/support/main/TestMain.cpp)
    target_include_directories(test_main PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(test_main PRIVATE ${QX_TEST_OPTIONS})
    target_link_libraries(test_main PUBLIC tirsane GTest::gmock GTest::gtest)
  endif()
endfunction()

# The gtest entry a test executable of library `name` (on `deps`) links, in `out`: test_main where the
# library is the toolkit or stands on it, gtest's own elsewhere. A library stands on the toolkit when one
# of its dependencies does; the libraries are declared in their order, so each dependency is known.
function(qx_test_main name deps out)
  set(_main GTest::gtest_main)
  foreach(_dep IN LISTS name deps)
    get_property(_draws GLOBAL PROPERTY "QX_DRAWS_ELEMENTS_${_dep}")
    if(_dep STREQUAL "tirsane" OR _draws)
      set(_main test_main)
    endif()
  endforeach()
  if(_main STREQUAL "test_main")
    set_property(GLOBAL PROPERTY "QX_DRAWS_ELEMENTS_${name}" ON)
  endif()
  set(${out} ${_main} PARENT_SCOPE)
endfunction()

# One precompiled header per header file for the whole build: the first target to name it compiles it
# and every later one reuses it (the targets share their flags), so a cold build compiles each once
# rather than once per library and test executable.
# A target left out of the build (QX_CHECKED_ONLY) never compiles one: it reads the header a built target
# compiles, named once every target is declared.
function(qx_precompiled_headers target header)
  get_target_property(_checked_only ${target} QX_CHECKED_ONLY)
  if(_checked_only)
    get_property(_late GLOBAL PROPERTY QX_PCH_LATE_READERS)
    if(NOT _late)
      cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _qx_late_precompiled_headers)
    endif()
    set_property(GLOBAL APPEND PROPERTY QX_PCH_LATE_READERS "${target}|${header}")
    return()
  endif()
  get_property(_owner GLOBAL PROPERTY "QX_PCH_OWNER_${header}")
  if(_owner)
    target_precompile_headers(${target} REUSE_FROM ${_owner})
  else()
    target_precompile_headers(${target} PRIVATE ${header})
    set_property(GLOBAL PROPERTY "QX_PCH_OWNER_${header}" ${target})
  endif()
endfunction()

function(_qx_late_precompiled_headers)
  get_property(_late GLOBAL PROPERTY QX_PCH_LATE_READERS)
  foreach(_reader IN LISTS _late)
    string(REPLACE "|" ";" _reader "${_reader}")
    list(GET _reader 0 _target)
    list(GET _reader 1 _header)
    get_property(_owner GLOBAL PROPERTY "QX_PCH_OWNER_${_header}")
    if(NOT _owner)
      message(FATAL_ERROR
        "${_target} reads the precompiled ${_header}, which no target of the build compiles")
    endif()
    target_precompile_headers(${_target} REUSE_FROM ${_owner})
  endforeach()
endfunction()

# A target of the program's own code carries libFuzzer's coverage where the fuzz targets are built
# (QX_FUZZ_COVERAGE); every target that shares the program's precompiled headers (cmake/pch.h,
# cmake/pch_base.h) must, as clang refuses a precompiled header built with other sanitizer flags.
function(qx_fuzz_coverage target)
  if(QX_FUZZ_COVERAGE)
    target_compile_options(${target} PRIVATE ${QX_FUZZ_COVERAGE})
  endif()
endfunction()

function(qx_library name)
  cmake_parse_arguments(QX "STANDARD_HEADERS_ONLY" "DIR" "DEPS;TEST_DEPS;SANITIZERS" ${ARGN})
  if(NOT QX_DIR)
    set(QX_DIR ${name})
  endif()
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${QX_DIR}/*.cpp)
  # A business module's screens/ folder is a library of its own (qx_module_screens), so the module's
  # logic keeps its sanitizer suites and the pages stay out of them.
  set(_module OFF)
  if(QX_DIR MATCHES "^modules/[^/]+$")
    set(_module ON)
    list(FILTER _sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${QX_DIR}/screens/")
  endif()
  add_library(${name} STATIC ${_sources})
  qx_fuzz_coverage(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${QX_WARNINGS})
  target_link_libraries(${name} PUBLIC ${QX_DEPS})
  qx_test_main(${name} "${QX_DEPS};${QX_TEST_DEPS}" _test_main)
  if(QX_STANDARD_HEADERS_ONLY)
    qx_precompiled_headers(${name} ${CMAKE_SOURCE_DIR}/cmake/pch.h)
  else()
    qx_precompiled_headers(${name} ${CMAKE_SOURCE_DIR}/cmake/pch_base.h)
  endif()

  file(GLOB_RECURSE _tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${QX_DIR}/*.cpp)
  if(_module)
    list(FILTER _tests EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/${QX_DIR}/(screens|support)/")
    qx_module_test_support(${name} ${QX_DIR} ${QX_TEST_DEPS})
  endif()
  # Without a sanitizer, a library that AddressSanitizer covers may leave its tests to that build: the
  # test executable is then declared but left out of the build and of CTest, so that its sources still
  # stand in the compile database, where the check of sources compiled alone reads them with this
  # build's compiler. The host's tests always run optimised too: they throw through the code the
  # program ships.
  set(_checked_only OFF)
  if(QX_ASAN_COVERED_TESTS_IN_ASAN_ONLY AND NOT QX_SANITIZE AND "address" IN_LIST QX_SANITIZERS
     AND NOT name STREQUAL "host")
    set(_checked_only ON)
  endif()
  if(QX_BUILD_TESTS AND _tests)
    if(_checked_only)
      add_executable(${name}_tests EXCLUDE_FROM_ALL ${_tests})
      set_target_properties(${name}_tests PROPERTIES QX_CHECKED_ONLY ON)
    else()
      add_executable(${name}_tests ${_tests})
    endif()
    target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_options(${name}_tests PRIVATE ${QX_TEST_OPTIONS})
    target_link_libraries(${name}_tests PRIVATE ${name} ${QX_TEST_DEPS} test_support GTest::gmock GTest::gtest ${_test_main})
    if(TARGET ${name}_test_support)
      target_link_libraries(${name}_tests PRIVATE ${name}_test_support)
    endif()
    qx_precompiled_headers(${name}_tests ${CMAKE_SOURCE_DIR}/cmake/pch_tests.h)
    qx_test_output(${name}_tests)
    if(NOT _checked_only)
      add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1
               WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
      set(_env "QX_SOURCE_DIR=${CMAKE_SOURCE_DIR}" ${QX_SANITIZER_ENV})
      set(_labels ${name})
      if(QX_SANITIZE AND QX_SANITIZE IN_LIST QX_SANITIZERS)
        list(APPEND _labels sanitized)
        add_dependencies(sanitized_tests ${name}_tests)
      endif()
      set_tests_properties(${name} PROPERTIES LABELS "${_labels}" TIMEOUT 600 ENVIRONMENT "${_env}")
    endif()
  endif()
  if(_module)
    qx_module_screens(${name} ${QX_DIR})
  endif()
endfunction()

# Page tests write their PNGs to one known folder of the build.
function(qx_test_output target)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output)
  target_compile_definitions(${target} PRIVATE QX_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
endfunction()

# A module's screens (pages, shell, hosted module and the module's own registration, src/<dir>/screens)
# as the library <module>-screens on the module, markup, the toolkit and the host, with its test
# executable from tests/<dir>/screens and no sanitizer suites. Nothing is declared for a module without
# screen sources. The editions library links every screen library through QX_SCREEN_LIBRARIES.
function(qx_module_screens module dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/screens/*.cpp)
  if(NOT _sources)
    return()
  endif()
  set(_name ${module}-screens)
  add_library(${_name} STATIC ${_sources})
  qx_fuzz_coverage(${_name})
  target_include_directories(${_name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${_name} PRIVATE ${QX_WARNINGS})
  target_link_libraries(${_name} PUBLIC ${module} markup tirsane host)
  qx_precompiled_headers(${_name} ${CMAKE_SOURCE_DIR}/cmake/pch_base.h)
  set_property(GLOBAL APPEND PROPERTY QX_SCREEN_LIBRARIES ${_name})

  file(GLOB_RECURSE _tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/screens/*.cpp)
  if(QX_BUILD_TESTS AND _tests)
    add_executable(${_name}_tests ${_tests})
    # The module's scripted install and other test helpers (tests/<dir>/support) serve its page tests too.
    if(TARGET ${module}_test_support)
      target_link_libraries(${_name}_tests PRIVATE ${module}_test_support)
    endif()
    target_include_directories(${_name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_options(${_name}_tests PRIVATE ${QX_TEST_OPTIONS})
    # The scripted install and the headless admin edition need the whole tree: editions_test_support.
    target_link_libraries(${_name}_tests PRIVATE ${_name} editions_test_support test_support GTest::gmock
                                                 GTest::gtest test_main)
    qx_precompiled_headers(${_name}_tests ${CMAKE_SOURCE_DIR}/cmake/pch_tests.h)
    qx_test_output(${_name}_tests)
    add_test(NAME ${_name} COMMAND ${_name}_tests --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(${_name} PROPERTIES LABELS "${_name};screens" TIMEOUT 600
                                             ENVIRONMENT "QX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  endif()
endfunction()

# A module's test helpers (tests/<dir>/support: its scripted install, recording ports): one library,
# compiled once for the module's tests, its page tests and any other module's page tests that compose it,
# rather than once in each of them.
function(qx_module_test_support module dir)
  file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/support/*.cpp)
  if(NOT QX_BUILD_TESTS OR NOT _support)
    return()
  endif()
  add_library(${module}_test_support STATIC ${_support})
  target_include_directories(${module}_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${module}_test_support PRIVATE ${QX_TEST_OPTIONS})
  target_link_libraries(${module}_test_support PUBLIC ${module} ${ARGN} test_support GTest::gmock GTest::gtest)
  # The tests' precompiled header, which holds the test executables' definitions too.
  qx_test_output(${module}_test_support)
  qx_precompiled_headers(${module}_test_support ${CMAKE_SOURCE_DIR}/cmake/pch_tests.h)
endfunction()

# Test helpers that compose a whole edition (tests/support/editions): linked by the editions tests and
# every module's screen tests, never by the lower libraries' tests.
function(qx_editions_test_support)
  if(QX_BUILD_TESTS AND NOT TARGET editions_test_support)
    file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/editions/*.cpp)
    add_library(editions_test_support STATIC ${_support})
    target_include_directories(editions_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(editions_test_support PRIVATE ${QX_TEST_OPTIONS})
    target_link_libraries(editions_test_support PUBLIC editions test_support)
  endif()
endfunction()

# qx_carried_contracts(<module folder>) in a module's Library.cmake: the module carries design contracts,
# kept at contracts/<module>/ at the top of the tree as design files, not code. The program reads them
# from contracts/<module>/ beside its executable, so the folder is copied there for the module's screens
# tests now and, through qx_carry_contracts, for every later executable that composes the module (the
# program, the editions tests, the benchmarks). A changed file is copied again at the next build.
function(qx_carried_contracts module)
  set_property(GLOBAL APPEND PROPERTY QX_CARRIED_MODULES ${module})
  string(REPLACE "/" "-" _stem "modules/${module}")
  _qx_copy_contracts(${module} ${_stem}-screens_tests)
endfunction()

# Copies every carrying module's contracts beside <target>'s executable; nothing for a missing target.
function(qx_carry_contracts target)
  get_property(_modules GLOBAL PROPERTY QX_CARRIED_MODULES)
  foreach(_module IN LISTS _modules)
    _qx_copy_contracts(${_module} ${target})
  endforeach()
endfunction()

function(_qx_copy_contracts module target)
  # A target carries a module's contracts once, however many calls ask for them.
  if(NOT TARGET ${target} OR TARGET ${target}_${module}_contracts)
    return()
  endif()
  file(GLOB _files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/contracts/${module}/*.json)
  get_target_property(_dir ${target} BINARY_DIR)
  set(_outputs)
  foreach(_file IN LISTS _files)
    get_filename_component(_name ${_file} NAME)
    set(_out ${_dir}/contracts/${module}/${_name})
    add_custom_command(OUTPUT ${_out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_file} ${_out}
                       DEPENDS ${_file} VERBATIM)
    list(APPEND _outputs ${_out})
  endforeach()
  add_custom_target(${target}_${module}_contracts DEPENDS ${_outputs})
  add_dependencies(${target} ${target}_${module}_contracts)
endfunction()
