find_package(OpenSSL REQUIRED)
qx_library(host DEPS application tirsane base OpenSSL::Crypto SANITIZERS address thread)
include(${CMAKE_CURRENT_LIST_DIR}/window/Window.cmake)
