# qx_module_bench(<Name> <library> [<more libraries>...])
# A module's benchmark: bench/<Name>Bench.cpp built as <name>_bench (lower case) over the module library
# (modules-<key> or modules-<key>-screens) and Google Benchmark, with the tests' folder on its include
# path for the fakes it may drive. Declare it before the generic loop of bench/CMakeLists.txt, which then
# leaves the source alone.
function(qx_module_bench name library)
  string(TOLOWER ${name} _stem)
  set(_target ${_stem}_bench)
  add_executable(${_target} ${CMAKE_SOURCE_DIR}/bench/${name}Bench.cpp)
  target_compile_options(${_target} PRIVATE ${QX_WARNINGS})
  target_include_directories(${_target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${_target} PRIVATE ${library} ${ARGN} benchmark::benchmark)
endfunction()
