find_package(OpenSSL REQUIRED)
# The tests that compose a built-in edition live with the editions tests above it.
qx_library(host DEPS application tirsane base SANITIZERS address thread)
include(${CMAKE_CURRENT_LIST_DIR}/window/Window.cmake)
