qx_library(tirsane DEPS base PkgConfig::cairo PkgConfig::harfbuzz PkgConfig::freetype PkgConfig::fontconfig)
if(TARGET tirsane_tests)
  # The tests pin their fonts with their own fontconfig file (tests/tirsane/fonts.conf).
  target_compile_definitions(tirsane_tests PRIVATE QX_TIRSANE_TEST_DIR="${CMAKE_SOURCE_DIR}/tests/tirsane")
endif()
