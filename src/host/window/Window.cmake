# The window host: GLFW for the window and its input, OpenGL (its few functions resolved through GLFW)
# to draw the canvas layer's surface into it.
target_link_libraries(host PUBLIC glfw)
# Xlib for the window's first picture, shown through the window system while OpenGL gets ready.
find_package(X11 REQUIRED)
target_link_libraries(host PRIVATE X11::X11)
# Xlib's macros (None, Bool, Status…) must not reach the sources after it in a unity batch.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/WindowBackdrop.cpp ${CMAKE_CURRENT_LIST_DIR}/DisplayWatchdog.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/DialogPlacement.cpp ${CMAKE_CURRENT_LIST_DIR}/AreaShow.cpp
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# Tests that open a window need an X server: they build into their own executable under the "gl"
# label, so they can be left out (ctest -LE gl) only where no X server can start. Everything else
# under tests/host/window runs with the other host tests.
# They are built even where the other host tests are left to the sanitizer build.
if(TARGET host_tests)
  get_target_property(_host_test_sources host_tests SOURCES)
  list(FILTER _host_test_sources EXCLUDE REGEX "/tests/host/window/gl/")
  set_target_properties(host_tests PROPERTIES SOURCES "${_host_test_sources}")
endif()
if(QX_BUILD_TESTS)
  file(GLOB _window_gl_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/host/window/gl/*.cpp)
  if(_window_gl_tests)
    add_executable(host_window_tests ${_window_gl_tests})
    target_include_directories(host_window_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_options(host_window_tests PRIVATE ${QX_TEST_OPTIONS})
    target_compile_definitions(host_window_tests PRIVATE QX_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    qx_test_output(host_window_tests)
    target_link_libraries(host_window_tests PRIVATE host editions X11::X11 GTest::gmock GTest::gtest test_main)
    # Its own: it links no fake servers, so it lacks their definitions the shared header was built with.
    target_precompile_headers(host_window_tests PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_tests.h)
    # Xlib's macros (None, Bool, Status, KeyPress…) must not reach the sources after it in a unity batch.
    set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/host/window/gl/HeldDisplay.cpp
                                ${CMAKE_SOURCE_DIR}/tests/host/window/gl/WindowBackdropTest.cpp
                                TARGET_DIRECTORY host_window_tests PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    add_test(NAME host_window COMMAND host_window_tests --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    # The suite's tests share one X display: another test's window mapped or gone sends this one expose and
    # focus events, which draw frames. Tests that open windows hold the display in turn.
    set_tests_properties(host_window PROPERTIES LABELS "gl" TIMEOUT 300 ENVIRONMENT "QX_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                                                RESOURCE_LOCK x_display)
  endif()
endif()
