qx_library(platform-client DIR platform-client DEPS base TEST_DEPS host application SANITIZERS address)
