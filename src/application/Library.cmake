qx_library(application DEPS base SANITIZERS address thread)
# The relay reports this build's version to explain contract mismatches.
target_compile_definitions(application PRIVATE QX_APP_VERSION="${PROJECT_VERSION}")
