qx_library(platform-client DIR platform-client DEPS host application base SANITIZERS address)
