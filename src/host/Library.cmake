find_package(OpenSSL REQUIRED)
# Its tests take the built-in manifests from the editions above it.
qx_library(host DEPS application tirsane base OpenSSL::Crypto TEST_DEPS editions SANITIZERS address thread)
include(${CMAKE_CURRENT_LIST_DIR}/window/Window.cmake)
