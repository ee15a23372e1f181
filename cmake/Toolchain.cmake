# ccache keyed on paths relative to the source tree, so a fresh clone (CI) reuses the developer's cache;
# large enough to hold the optimised, sanitizer and fuzz builds at once.
find_program(QX_CCACHE ccache)
if(QX_CCACHE)
  set(_qx_launcher ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
    CCACHE_NOHASHDIR=true
    CCACHE_MAXSIZE=15G
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${QX_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${_qx_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_qx_launcher})
endif()

# lld links the large test executables in about two thirds of the default linker's time.
find_program(QX_LLD ld.lld)
if(QX_LLD)
  add_link_options(-fuse-ld=lld)
endif()
