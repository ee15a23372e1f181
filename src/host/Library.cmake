find_package(OpenSSL REQUIRED)
qx_library(host DEPS application tirsane base OpenSSL::Crypto)
