# The top of the tree: the adapters that plug the markup layer into the host's seams. It links every
# library below it; the executable only parses its launch and hands over.
qx_library(editions DEPS markup host)
if(TARGET editions_tests)
  target_compile_definitions(editions_tests PRIVATE QX_MARKUP_FIXTURES="${CMAKE_SOURCE_DIR}/tests/markup/fixtures")
endif()
