# The top of the tree: the adapters that plug the markup layer into the host's seams. It links every
# library below it; the executable only parses its launch and hands over.
qx_library(editions DEPS markup host)
if(TARGET editions_tests)
  # The settings page's drawings are written into the build folder.
  target_compile_definitions(editions_tests PRIVATE QX_MARKUP_FIXTURES="${CMAKE_SOURCE_DIR}/tests/markup/fixtures"
                                                    QX_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}")
endif()
