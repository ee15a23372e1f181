# The top of the tree: the manifests, one composition per module key (compositions/) and the adapters
# that plug markup and the modules into the host's seams. It links every library below it, the modules'
# screen libraries among them; the executable only parses its launch and hands over.
get_property(_qx_screens GLOBAL PROPERTY QX_SCREEN_LIBRARIES)
qx_library(editions DEPS markup host modules-monitor ${_qx_screens} TEST_DEPS editions_test_support
  modules-datafactory_test_support modules-monitor_test_support)
qx_editions_test_support()
if(TARGET editions_tests)
  # The settings page's drawings are written into the build folder.
  target_compile_definitions(editions_tests PRIVATE QX_MARKUP_FIXTURES="${CMAKE_SOURCE_DIR}/tests/markup/fixtures")
  qx_test_output(editions_tests)
endif()
# The modules' carried design contracts beside the editions tests, which compose them, and beside every
# module's screens tests, whose walks compose a whole edition (Haulvane's user edition holds Accounting).
qx_carry_contracts(editions_tests)
foreach(_lib IN LISTS _qx_screens)
  qx_carry_contracts(${_lib}_tests)
endforeach()
