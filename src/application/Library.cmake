qx_library(application DEPS base SANITIZERS address thread)
# The relay reports this build's version to explain contract mismatches. A definition of the one source
# that reads it, so that the library's flags stay those of the precompiled header it shares.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/relay/RelayVersion.cpp
                            PROPERTIES COMPILE_DEFINITIONS QX_APP_VERSION="${PROJECT_VERSION}")
