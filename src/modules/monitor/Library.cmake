qx_library(modules-monitor DIR modules/monitor DEPS application base SANITIZERS address thread)
