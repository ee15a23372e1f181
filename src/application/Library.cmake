qx_library(application DEPS base)
