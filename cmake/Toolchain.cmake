# clang takes its memory from malloc: glibc's allocator asking the kernel for transparent huge pages
# (where the kernel gives them on request) takes about a tenth off a sanitizer batch's compile. g++ keeps
# its own heap and gains nothing.
set(_qx_compiler_env)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(_qx_compiler_env GLIBC_TUNABLES=glibc.malloc.hugetlb=1)
endif()
# ccache keyed on paths relative to the source tree, so a fresh clone (CI) reuses the developer's cache;
# large enough to hold the optimised, sanitizer and fuzz builds at once. cmake/ccache-compile runs it,
# keying precompiled headers on their headers' own bytes.
find_program(QX_CCACHE ccache)
if(QX_CCACHE)
  set(_qx_launcher ${CMAKE_COMMAND} -E env ${_qx_compiler_env}
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
    CCACHE_NOHASHDIR=true
    CCACHE_MAXSIZE=15G
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    QX_CCACHE=${QX_CCACHE}
    ${CMAKE_SOURCE_DIR}/cmake/ccache-compile)
elseif(_qx_compiler_env)
  set(_qx_launcher ${CMAKE_COMMAND} -E env ${_qx_compiler_env})
endif()
if(_qx_launcher)
  set(CMAKE_C_COMPILER_LAUNCHER ${_qx_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_qx_launcher})
endif()
# The launcher, one argument a line, for the compiles the build does not run itself (the standalone
# check of the unity batches' sources, scripts/check_standalone.py): they land in the same cache.
string(REPLACE ";" "\n" _qx_launcher_lines "${CMAKE_CXX_COMPILER_LAUNCHER}")
file(WRITE ${CMAKE_BINARY_DIR}/compiler_launcher.txt "${_qx_launcher_lines}\n")

# GNU ld links every optimised executable. lld 14 keeps one entry per start address in .eh_frame_hdr's
# search table and may keep the empty frame description GCC leaves for a function whose cold part lost all
# its code, dropping the real one of the cold part laid at the same address: every exception thrown through
# that part then aborts in the unwinder. The eh_frame_lookup test checks every executable of the build.
# The sanitizer builds (and the fuzz targets in the asan tree) compile with clang, unoptimised, which
# splits no function into a cold part, so lld links them: their executables carry debug information,
# which GNU ld takes about three times as long to link.
if(QX_SANITIZE OR QX_BUILD_FUZZ)
  add_link_options(-fuse-ld=lld)
else()
  add_link_options(-fuse-ld=bfd)
endif()

# g++ collects its memory at every doubling of its heap past an eighth of a gigabyte. Collecting at a
# quarter gigabyte and then at every fourfold growth takes up to a tenth off a heavy unity batch compiled
# alone and a fifth off a heavy syntax check; heavy batches compiled two at a time, as on a two-core CI
# machine, 2 to 4 % (a sixth more memory at most).
set(_qx_gcc_collector --param=ggc-min-expand=300 --param=ggc-min-heapsize=262144)
add_compile_options("$<$<COMPILE_LANG_AND_ID:CXX,GNU>:${_qx_gcc_collector}>")
